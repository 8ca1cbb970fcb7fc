#include "cli/run.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/file_arguments.h"
#include "cli/job_report.h"
#include "cli/options.h"
#include "core/batch/same_file.h"
#include "core/translation.h"

namespace meshfold::cli {

namespace {

// The tool's words are looked up whole, in the user's language, with their values put in
// afterwards (core/translation.h).
using text::arg;
using text::translated;

Job::Destination destinationOf(const Options& options, const std::string& input,
                               FileSystem& files) {
    if (options.dryRun) return Job::Destination::Nowhere;
    if (options.output) {
        // The null device is no file to replace: a save over it would fail as over any device.
        if (files.isNullDevice(*options.output)) return Job::Destination::Discard;
        return *options.output == kStandardStream ? Job::Destination::StandardOutput
                                                  : Job::Destination::File;
    }
    // Standard input has no file to replace.
    return input == kStandardStream ? Job::Destination::StandardOutput : Job::Destination::InPlace;
}

Job jobFor(const Options& options, const std::string& input, FileSystem& files) {
    Job job;
    job.input = input;
    job.destination = destinationOf(options, input, files);
    job.outputPath = options.output ? *options.output : input;
    job.keepComments = options.keepComments;
    job.foldObjects = options.foldObjects;
    job.backup = options.backup;
    if (options.restore) job.action = Job::Action::Restore;
    if (options.keepAsIs) job.action = Job::Action::KeepAsItIs;
    return job;
}

// A name may hold any byte but "/" and NUL: control characters are shown escaped, so that a
// name with a newline in it still gives one line per failure.
std::string escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        }
    }
    return shown;
}

void report(std::ostream& err, const std::string& message) {
    err << kProgramName << ": " << escaped(message) << '\n';
}

// Text asked for on standard output, checked: a full disk or a closed pipe is a failure.
int print(std::ostream& out, std::ostream& err, std::string_view text) {
    errno = 0;
    out << text;
    out.flush();
    if (out) return kAllDone;
    report(err, standardOutputFailure());
    return kSomeFailed;
}

int usageError(std::ostream& err, const std::string& message) {
    report(err, message);
    err << arg(translated("CommandLine", "Try '%1 --help' for more information."), {kProgramName})
        << '\n';
    return kUsageError;
}

}  // namespace

int run(std::span<const std::string> arguments, FileSystem& files, Clock& clock, std::ostream& out,
        std::ostream& err, const std::vector<bool>& expand, StandardInput standardInput) {
    const ParsedArguments parsed = parseArguments(arguments, standardInput);
    if (!parsed.usageError.empty()) return usageError(err, parsed.usageError);
    Options options = parsed.options;
    if (options.help) return print(out, err, helpText());
    if (options.version) return print(out, err, versionText());
    const ExpandedFiles expanded = expandFiles(options, expand);
    options.files = expanded.files;
    if (options.output && options.files.size() > 1)
        return usageError(err, translated("CommandLine", "-o takes exactly one FILE"));

    // Said once a wait, on standard error: a run that seems to hang is waiting for another
    // program, which then has the time the wait allows to let go.
    files.setLockWait([&err](const std::string& name, bool first) {
        if (first)
            report(err,
                   arg(translated("CommandLine", "%1: waiting for another program to release it"),
                       {name}));
        return true;
    });
    int status = kAllDone;
    const auto earlier = earlierNames(options.files, files);
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const std::string& input = options.files[i];
        if (expanded.missing[i]) {
            report(err, arg(translated("CommandLine", "%1: cannot read: %2"),
                            {input, std::strerror(ENOENT)}));
            status = kSomeFailed;
            continue;
        }
        if (earlier[i]) {
            report(err, arg(translated("CommandLine", "%1: the same file as %2, done once"),
                            {input, *earlier[i]}));
            continue;
        }
        std::string error;
        std::vector<std::string> notes;
        const bool done =
            runReported(jobFor(options, input, files), files, clock, out, notes, error);
        for (const std::string& note : notes) report(err, note);
        if (!done) {
            report(err, error);
            status = kSomeFailed;
        }
        // Once standard output is lost, so is every later summary: stop with the one message.
        out.flush();
        if (!out) {
            if (error.empty()) report(err, standardOutputFailure());
            status = kSomeFailed;
            break;
        }
    }
    return status;
}

}  // namespace meshfold::cli
