#include "cli/job.h"

#include <memory>
#include <optional>

#include "cli/condense_stream.h"
#include "core/condenser.h"
#include "core/window_texts.h"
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

// What the save of the output must hold to: the file read, and the backup asked for.
struct Input {
    std::unique_ptr<LineReader> reader;
    std::optional<FileIdentity> identity;
};

Input openInput(const Job& job, std::vector<std::string>& notes, std::string& error) {
    if (job.input == kStandardStream) return {DiskFileSystem::standardInput(), std::nullopt};
    DiskFileSystem files;
    Opened<LineReader> opened = files.openForReading(job.input);
    if (!opened.notice.empty()) notes.push_back(job.input + ": " + opened.notice);
    if (!opened.file) error = inputName(job) + ": cannot read: " + opened.error;
    return {std::move(opened.file), opened.identity};
}

std::unique_ptr<LineWriter> openOutput(const Job& job, const Input& input,
                                       std::vector<std::string>& notes, std::string& error) {
    if (job.destination == Job::Destination::StandardOutput) return DiskFileSystem::standardOutput();
    ReplaceOptions options;
    options.backup = job.backup;
    // In place, the file replaced must be the very file read; -o PATH is held to the file that
    // PATH names when the save starts.
    if (job.destination == Job::Destination::InPlace) options.expected = input.identity;
    DiskFileSystem files;
    Opened<LineWriter> opened = files.openForSaving(job.outputPath, options);
    if (!opened.notice.empty()) notes.push_back(job.outputPath + ": " + opened.notice);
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
    // How a real run would reach the file: replaced, or written in place and why.
    if (job.outputPath != kStandardStream)
        summary.put("save: " + DiskFileSystem::saveMethod(job.outputPath));
    return true;
}

}  // namespace

bool runJob(const Job& job, Clock& clock, std::ostream& out, std::vector<std::string>& notes,
            std::string& error) {
    Input input = openInput(job, notes, error);
    if (!input.reader) return false;
    LineReader* reader = input.reader.get();
    if (job.destination == Job::Destination::Nowhere)
        return dryRun(job, *reader, clock, out, error);

    const std::unique_ptr<LineWriter> writer = openOutput(job, input, notes, error);
    if (!writer) return false;
    WriterSink output(*writer);
    DiscardSink summary;
    if (!condenseStream(*reader, clock, job.keepComments, job.foldObjects, output, summary)) {
        error = inputName(job) + ": cannot read: " + reader->error() + unchangedNote(job);
        return false;
    }
    // Closed before the rename, so the old file is freed at once rather than kept as an orphan.
    input.reader.reset();
    if (!writer->commit()) {
        error = job.destination == Job::Destination::StandardOutput
                    ? inputName(job) + ": " + writer->error()
                    : job.outputPath + ": cannot save: " + writer->error() +
                          (writer->leftAsItWas() ? unchangedNote(job) : std::string());
        return false;
    }
    if (!writer->notice().empty()) notes.push_back(job.outputPath + ": saved, but " + writer->notice());
    return true;
}

}  // namespace meshfold::cli
