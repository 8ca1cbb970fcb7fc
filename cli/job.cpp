#include "cli/job.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "cli/condense_stream.h"
#include "cli/line_sinks.h"
#include "cli/options.h"
#include "core/condenser.h"
#include "core/window_texts.h"
#include "platform/disk_file_system.h"
#include "platform/file_byte_source.h"
#include "platform/file_identity.h"

namespace meshfold::cli {

namespace {

using platform::DiskFileSystem;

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

std::unique_ptr<ByteSource> openInput(const Job& job, std::string& error) {
    if (job.input == kStandardStream) return platform::standardInputByteSource();
    // /dev/stdin names the file the shell opened, not standard input: condensed "in place" it
    // would rewrite that file and leave the redirected output empty.
    if (platform::isProcessStreamPath(job.input)) {
        error = job.input +
                ": names a standard stream or a file of a process, not a model; "
                "give standard input as -";
        return nullptr;
    }
    std::string reason;
    auto source = platform::openFileByteSource(platform::normalizedPath(job.input), reason);
    if (!source) error = inputName(job) + ": cannot read: " + reason;
    return source;
}

bool backUp(const Job& job, std::string& error) {
    // Only an existing file is about to be lost; a new -o PATH has nothing to keep.
    if (!job.backup || !platform::fileIdentity(job.outputPath)) return true;
    std::string reason;
    if (platform::backUpFile(job.outputPath, reason)) return true;
    error = job.outputPath + ": cannot back up to " + job.outputPath + ".bak: " + reason +
            unchangedNote(job);
    return false;
}

std::unique_ptr<LineWriter> openOutput(const Job& job, std::string& error) {
    if (job.destination == Job::Destination::StandardOutput) return DiskFileSystem::standardOutput();
    if (job.destination == Job::Destination::File && platform::isProcessStreamPath(job.outputPath)) {
        error = job.outputPath +
                ": names a standard stream or a file of a process, not a model; "
                "write to standard output with -o -" + unchangedNote(job);
        return nullptr;
    }
    if (!backUp(job, error)) return nullptr;
    DiskFileSystem files;
    Opened<LineWriter> opened = files.openForReplacing(job.outputPath);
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

bool dryRun(const Job& job, ByteSource& source, Clock& clock, std::ostream& out,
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
    out.flush();
    if (!out) {
        error = inputName(job) + ": " + standardOutputFailure();
        return false;
    }
    return true;
}

bool condense(const Job& job, Clock& clock, std::ostream& out, std::string& error) {
    const std::unique_ptr<ByteSource> source = openInput(job, error);
    if (!source) return false;
    if (job.destination == Job::Destination::Nowhere)
        return dryRun(job, *source, clock, out, error);

    const std::unique_ptr<LineWriter> writer = openOutput(job, error);
    if (!writer) return false;
    DiscardSink summary;
    const StreamResult result =
        condenseStream(*source, clock, job.keepComments, job.foldObjects, writer.get(), summary);
    if (result.outcome != StreamOutcome::Done) {
        error = streamError(job, result);
        return false;
    }
    if (!writer->commit()) {
        error = job.destination == Job::Destination::StandardOutput
                    ? inputName(job) + ": " + writer->error()
                    : job.outputPath + ": cannot save: " + writer->error() + unchangedNote(job);
        return false;
    }
    return true;
}

}  // namespace

std::string standardOutputFailure() {
    const int code = errno;
    return std::string("could not write to standard output") +
           (code != 0 ? std::string(": ") + std::strerror(code) : std::string());
}

bool runJob(const Job& job, Clock& clock, std::ostream& out, std::string& error) {
    try {
        return condense(job, clock, out, error);
    } catch (const std::bad_alloc&) {
        // Everything the job held is released on the way here, its temporary file included.
        error = inputName(job) + ": out of memory" + unchangedNote(job);
        return false;
    }
}

}  // namespace meshfold::cli
