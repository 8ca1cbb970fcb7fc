#include "cli/job.h"

#include <memory>

#include "cli/condense_stream.h"
#include "core/condenser.h"
#include "core/window_texts.h"
#include "platform/file_identity.h"
#include "cli/line_sinks.h"
#include "cli/options.h"
#include "platform/disk_file_system.h"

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

std::unique_ptr<LineReader> openInput(const Job& job, std::string& error) {
    if (job.input == kStandardStream) return DiskFileSystem::standardInput();
    DiskFileSystem files;
    Opened<LineReader> opened = files.openForReading(job.input);
    if (!opened.file) error = inputName(job) + ": cannot read: " + opened.error;
    return std::move(opened.file);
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
    if (!backUp(job, error)) return nullptr;
    DiskFileSystem files;
    Opened<LineWriter> opened = files.openForReplacing(job.outputPath);
    if (!opened.file)
        error = job.outputPath + ": cannot save: " + opened.error + unchangedNote(job);
    return std::move(opened.file);
}

bool dryRun(const Job& job, LineReader& reader, Clock& clock, std::ostream& out,
            std::string& error) {
    DiscardSink output;
    TextSink summary(out);
    summary.put(job.input);
    summary.put(text::kBlank);
    if (!condenseStream(reader, clock, job.keepComments, job.foldObjects, output, summary)) {
        error = inputName(job) + ": cannot read: " + reader.error();
        return false;
    }
    summary.put(text::kBlank);
    summary.put(text::kSummaryDone);
    return true;
}

}  // namespace

bool runJob(const Job& job, Clock& clock, std::ostream& out, std::string& error) {
    const std::unique_ptr<LineReader> reader = openInput(job, error);
    if (!reader) return false;
    if (job.destination == Job::Destination::Nowhere)
        return dryRun(job, *reader, clock, out, error);

    const std::unique_ptr<LineWriter> writer = openOutput(job, error);
    if (!writer) return false;
    WriterSink output(*writer);
    DiscardSink summary;
    if (!condenseStream(*reader, clock, job.keepComments, job.foldObjects, output, summary)) {
        error = inputName(job) + ": cannot read: " + reader->error() + unchangedNote(job);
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

}  // namespace meshfold::cli
