#include "cli/job.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "cli/discarding_writer.h"
#include "cli/options.h"
#include "core/condenser.h"
#include "core/stream/condense_stream.h"
#include "core/stream/line_sinks.h"
#include "core/window_texts.h"
#include "platform/file_byte_source.h"
#include "platform/null_device.h"
#include "platform/standard_streams.h"

namespace meshfold::cli {

namespace {

// A file destination is replaced only on success, so a failure leaves it as it was; what went
// to standard output before a failure is already out.
std::string unchangedNote(const Job& job) {
    return job.destination == Job::Destination::StandardOutput
               ? std::string()
               : std::string("; nothing was changed");
}

std::string inputName(const Job& job) {
    return job.input == kStandardStream ? std::string("standard input") : job.input;
}

constexpr std::string_view kProcessName =
    ": names a standard stream or a file of a process, not a model; ";

// What the save of the output must hold to: the file read, as it was when it was opened.
struct Input {
    std::unique_ptr<ByteSource> source;
    std::optional<FileStamp> stamp;
};

std::string settleHint(const Job& job) {
    return "; run " + std::string(kProgramName) + " --restore " + job.input +
           " to put it back, or --keep-as-is " + job.input + " to keep the file as it is";
}

Input openInput(const Job& job, FileSystem& files, std::string& error) {
    if (job.input == kStandardStream) return {platform::standardInputByteSource(), std::nullopt};
    // /dev/stdin names the file the shell opened, not standard input: condensed "in place" it
    // would rewrite that file and leave the redirected output empty.
    if (platform::isProcessStreamPath(job.input)) {
        error = job.input + std::string(kProcessName) + "give standard input as -";
        return {};
    }
    Opened<ByteSource> opened = files.openBytesForReading(job.input);
    if (opened.unfinished)
        error = inputName(job) + ": " + opened.error + settleHint(job) + unchangedNote(job);
    else if (!opened.file)
        error = inputName(job) + ": cannot read: " + opened.error;
    return {std::move(opened.file), opened.stamp};
}

std::unique_ptr<LineWriter> openOutput(const Job& job, FileSystem& files, const Input& input,
                                       std::string& error) {
    if (job.destination == Job::Destination::StandardOutput)
        return platform::standardOutputWriter();
    if (job.destination == Job::Destination::Discard) return std::make_unique<DiscardingWriter>();
    if (job.destination == Job::Destination::File &&
        platform::isProcessStreamPath(job.outputPath)) {
        error = job.outputPath + std::string(kProcessName) + "write to standard output with -o -" +
                unchangedNote(job);
        return nullptr;
    }
    ReplaceOptions options;
    options.backup = job.backup;
    // In place, the file replaced must be the very file read; -o PATH is held to the file that
    // PATH names when the save starts.
    if (job.destination == Job::Destination::InPlace) options.expected = input.stamp;
    Opened<LineWriter> opened = files.openForSaving(job.outputPath, options);
    if (!opened.file)
        error = job.outputPath + ": cannot save: " + opened.error + unchangedNote(job);
    return std::move(opened.file);
}

// The message of a stream that did not reach its end.
std::string streamError(const Job& job, const StreamResult& result) {
    if (result.outcome == StreamOutcome::NotText)
        return inputName(job) + ": " + result.error + unchangedNote(job);
    return inputName(job) + ": cannot read: " + result.error + unchangedNote(job);
}

bool dryRun(const Job& job, FileSystem& files, ByteSource& source, Clock& clock, std::ostream& out,
            std::string& error) {
    errno = 0;
    TextSink summary(out);
    summary.putLine(job.input);
    summary.putLine(text::kBlank);
    const StreamResult result =
        condenseStream(source, clock, job.keepComments, job.foldObjects, nullptr, summary);
    if (result.outcome != StreamOutcome::Done) {
        error = streamError(job, result);
        return false;
    }
    summary.putLine(text::kBlank);
    summary.putLine(text::kSummaryDone);
    // How a real run would reach the file: replaced, or written in place and why.
    if (platform::isNullDevice(job.outputPath))
        summary.putLine("save: none: the output goes to the null device");
    else if (job.outputPath != kStandardStream)
        summary.putLine("save: " + files.describeSave(job.outputPath));
    out.flush();
    if (!out) {
        error = inputName(job) + ": " + standardOutputFailure();
        return false;
    }
    return true;
}

// Written to by another program while it was read, the input may have been read as a mix.
bool readUnchanged(const Job& job, const ByteSource& source, std::string& error) {
    if (!source.changedSinceOpened()) return true;
    error = inputName(job) + ": " + kChangedWhileRead + unchangedNote(job);
    return false;
}

bool condense(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
              std::vector<std::string>& notes, std::string& error) {
    Input input = openInput(job, files, error);
    if (!input.source) return false;
    if (job.destination == Job::Destination::Nowhere)
        return dryRun(job, files, *input.source, clock, out, error) &&
               readUnchanged(job, *input.source, error);

    const std::unique_ptr<LineWriter> writer = openOutput(job, files, input, error);
    if (!writer) return false;
    DiscardSink summary;
    const StreamResult result = condenseStream(*input.source, clock, job.keepComments,
                                               job.foldObjects, writer.get(), summary);
    if (result.outcome != StreamOutcome::Done) {
        error = streamError(job, result);
        return false;
    }
    if (!readUnchanged(job, *input.source, error)) return false;
    // Closed before the save: the old file is freed at once rather than kept as an orphan,
    // and Windows renames nothing over a file that is still open.
    input.source.reset();
    if (!writer->commit()) {
        error = job.destination == Job::Destination::StandardOutput
                    ? inputName(job) + ": " + writer->error()
                    : job.outputPath + ": cannot save: " + writer->error() +
                          (writer->leftAsItWas() ? unchangedNote(job) : std::string());
        return false;
    }
    if (!writer->notice().empty())
        notes.push_back(job.outputPath + ": saved, but " + writer->notice());
    return true;
}

}  // namespace

std::string standardOutputFailure() {
    const int code = errno;
    return std::string("could not write to standard output") +
           (code != 0 ? std::string(": ") + std::strerror(code) : std::string());
}

bool settle(const Job& job, FileSystem& files, std::vector<std::string>& notes,
            std::string& error) {
    const bool restoring = job.action == Job::Action::Restore;
    const Settled settled =
        restoring ? files.restoreEarlierContent(job.input) : files.keepAsItIs(job.input);
    if (!settled.notice.empty())
        notes.push_back(job.input + (restoring ? ": restored, but " : ": kept as it is, but ") +
                        settled.notice);
    if (settled.done) return true;
    error = job.input + (restoring ? ": cannot restore: " : ": cannot keep as it is: ") +
            settled.error + "; nothing was changed";
    return false;
}

bool runJob(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
            std::vector<std::string>& notes, std::string& error) {
    if (job.action != Job::Action::Condense) return settle(job, files, notes, error);
    try {
        return condense(job, files, clock, out, notes, error);
    } catch (const std::bad_alloc&) {
        // Everything the job held is released on the way here, its temporary file included.
        error = inputName(job) + ": out of memory" + unchangedNote(job);
        return false;
    }
}

}  // namespace meshfold::cli
