// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "platform/paths.h"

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

// Text asked for on standard output, checked: a full disk is a failure, a pipe whose reader
// has gone the quiet end of a filter.
int print(std::ostream& out, std::ostream& err, const FileSystem& files, std::string_view text) {
    errno = 0;
    out << text;
    out.flush();
    if (out) return AllDone;
    if (files.standardOutputReaderGone()) return ReaderGone;
    report(err, standardOutputFailure());
    return SomeFailed;
}

// The last part of a path: the file's name in its folder.
std::string_view nameInFolder(std::string_view path) {
    std::size_t start = path.size();
    while (start > 0 && !platform::isPathSeparator(path[start - 1])) --start;
    return path.substr(start);
}

// The path of the running job's file whose name in its folder is `name` (its output, or its
// input), as the user typed it; `name` itself when neither is.
std::string asTyped(const std::string& name, const Job* running) {
    if (running) {
        for (const std::string* path : {&running->outputPath, &running->input})
            if (nameInFolder(*path) == name) return *path;
    }
    return name;
}

// Whether a job writes to standard output, and so may fail because its reader has gone.
bool writesStandardOutput(const Job& job) {
    return job.destination == Job::Destination::StandardOutput ||
           job.destination == Job::Destination::Nowhere;
}

int usageError(std::ostream& err, const std::string& message) {
    report(err, message);
    err << arg(translated("CommandLine", "Try '%1 --help' for more information."), {kProgramName})
        << '\n';
    return UsageError;
}

// How one FILE ended, for the run to go on or stop.
enum class FileEnd { Done, Failed, OutputLost, ReaderGone };

// Runs the job of one FILE and tells what became of it on `err`.
FileEnd runFile(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
                std::ostream& err) {
    std::string error;
    std::vector<std::string> notes;
    const bool done = runReported(job, files, clock, out, notes, error);
    for (const std::string& note : notes) report(err, note);
    out.flush();
    // Its reader gone, the output is no more wanted: the end of a filter, without a word.
    if (((!done && writesStandardOutput(job)) || !out) && files.standardOutputReaderGone())
        return FileEnd::ReaderGone;
    if (!done) report(err, error);
    // Once standard output is lost, so is every later summary: stop with the one message.
    if (!out) {
        if (error.empty()) report(err, standardOutputFailure());
        return FileEnd::OutputLost;
    }
    return done ? FileEnd::Done : FileEnd::Failed;
}

}  // namespace

int refuseSourceDateEpoch(std::ostream& err, const std::string& value) {
    report(err, "SOURCE_DATE_EPOCH is \"" + value +
                    "\", not a number of seconds since 1970 (the header's date, such as "
                    "1700000000); unset it or give one");
    return UsageError;
}

int run(std::span<const std::string> arguments, FileSystem& files, Clock& clock, std::ostream& out,
        std::ostream& err, const std::vector<bool>& expand, StandardInput standardInput) {
    const ParsedArguments parsed = parseArguments(arguments, standardInput);
    if (!parsed.usageError.empty()) return usageError(err, parsed.usageError);
    Options options = parsed.options;
    if (options.help) return print(out, err, files, helpText());
    if (options.version) return print(out, err, files, versionText());
    const ExpandedFiles expanded = expandFiles(options, expand);
    options.files = expanded.files;
    if (options.output && options.files.size() > 1)
        return usageError(err, translated("CommandLine", "-o takes exactly one FILE"));

    // Said once a wait, on standard error: a run that seems to hang is waiting for another
    // program, which then has the time the wait allows to let go. The file system names the
    // file by its name in its folder; the note gives the path as it was typed.
    const Job* running = nullptr;
    files.setLockWait([&err, &running](const std::string& name, bool first) {
        if (first)
            report(err,
                   arg(translated("CommandLine", "%1: waiting for another program to release it"),
                       {asTyped(name, running)}));
        return true;
    });
    int status = AllDone;
    const auto earlier = earlierNames(options.files, files);
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const std::string& input = options.files[i];
        if (expanded.missing[i]) {
            report(err, arg(translated("CommandLine", "%1: cannot read: %2"),
                            {input, std::strerror(ENOENT)}));
            status = SomeFailed;
            continue;
        }
        if (earlier[i]) {
            report(err, arg(translated("CommandLine", "%1: the same file as %2, done once"),
                            {input, *earlier[i]}));
            continue;
        }
        const Job job = jobFor(options, input, files);
        running = &job;
        const FileEnd end = runFile(job, files, clock, out, err);
        running = nullptr;
        if (end == FileEnd::ReaderGone) return ReaderGone;
        if (end != FileEnd::Done) status = SomeFailed;
        if (end == FileEnd::OutputLost) break;
    }
    return status;
}

}  // namespace meshfold::cli
