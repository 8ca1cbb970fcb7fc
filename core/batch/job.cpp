// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/job.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "core/batch/discarding_writer.h"
#include "core/batch/watched_source.h"
#include "core/stream/condense_stream.h"
#include "core/stream/line_sinks.h"
#include "core/translation.h"
#include "core/window_texts.h"

namespace meshfold {

namespace {

JobResult failed(JobOutcome outcome, std::string reason = {}) {
    return {outcome, std::move(reason), true, {}, {}, {}};
}

// The file read and its stamp when it was opened, which the save of the output is held to.
struct Input {
    std::unique_ptr<ByteSource> source;
    std::optional<FileStamp> stamp;
};

Input openInput(const Job& job, FileSystem& files, JobResult& result) {
    if (job.input == kStandardStream) {
        std::unique_ptr<ByteSource> source = files.openStandardInput();
        if (!source)
            result = failed(JobOutcome::CannotOpen, text::translated("Job", "no standard input"));
        return {std::move(source), std::nullopt};
    }
    // /dev/stdin names the file the shell opened, not standard input: condensed "in place" it
    // would rewrite that file and leave the redirected output empty.
    if (files.isProcessStream(job.input)) {
        result = failed(JobOutcome::InputIsProcessStream);
        return {};
    }
    Opened<ByteSource> opened = files.openBytesForReading(job.input);
    if (opened.unfinished)
        result = failed(JobOutcome::Unfinished, opened.error);
    else if (!opened.file)
        result = failed(JobOutcome::CannotOpen, opened.error);
    return {std::move(opened.file), opened.stamp};
}

std::unique_ptr<LineWriter> openOutput(const Job& job, FileSystem& files, const Input& input,
                                       JobWatch* watch, JobResult& result) {
    if (job.destination == Job::Destination::StandardOutput) {
        std::unique_ptr<LineWriter> writer = files.openStandardOutput();
        if (!writer)
            result =
                failed(JobOutcome::CannotStartSave, text::translated("Job", "no standard output"));
        return writer;
    }
    if (job.destination == Job::Destination::Discard) return std::make_unique<DiscardingWriter>();
    if (job.destination == Job::Destination::File && files.isProcessStream(job.outputPath)) {
        result = failed(JobOutcome::OutputIsProcessStream);
        return nullptr;
    }
    ReplaceOptions options;
    options.backup = job.backup;
    // A watched job waits for another program's hold only until it is cancelled, and tells
    // nobody else: it may run on a thread of its own.
    if (watch != nullptr)
        options.wait = [watch](const std::string& name, bool first) {
            return watch->lockWaiting(name, first);
        };
    // In place, a file replaced or written to since it was read would lose what was written;
    // -o PATH is held to the file that PATH names when the save starts.
    if (job.destination == Job::Destination::InPlace) options.expected = input.stamp;
    Opened<LineWriter> opened = files.openForSaving(job.outputPath, options);
    if (!opened.file) result = failed(JobOutcome::CannotStartSave, opened.error);
    return std::move(opened.file);
}

// The result of a stream that did not reach its end: stopped on purpose, or a failure.
JobResult streamFailure(const StreamResult& stream, const JobWatch* watch) {
    if (watch && watch->cancelled()) return failed(JobOutcome::Cancelled);
    return failed(
        stream.outcome == StreamOutcome::NotText ? JobOutcome::NotText : JobOutcome::ReadFailed,
        stream.error);
}

// Written to by another program while it was read, the input may have been read as a mix.
bool readUnchanged(const ByteSource& source, JobResult& result) {
    if (!source.changedSinceOpened()) return true;
    result =
        failed(JobOutcome::ChangedWhileRead, text::translated("FileSystem", kChangedWhileRead));
    return false;
}

JobResult dryRun(const Job& job, FileSystem& files, ByteSource& source, Clock& clock,
                 std::ostream& out) {
    errno = 0;
    TextSink summary(out);
    summary.putLine(job.input);
    summary.putLine(text::kBlank);
    const StreamResult stream =
        condenseStream(source, clock, job.keepComments, job.foldObjects, nullptr, summary);
    if (stream.outcome != StreamOutcome::Done) return streamFailure(stream, nullptr);
    summary.putLine(text::kBlank);
    summary.putLine(text::kSummaryDone);
    // How a real run would reach the file: replaced, or written in place and why.
    if (files.isNullDevice(job.outputPath))
        summary.putLine("save: none: the output goes to the null device");
    else if (job.outputPath != kStandardStream)
        summary.putLine("save: " + files.describeSave(job.outputPath));
    out.flush();
    if (!out) return failed(JobOutcome::SummaryNotWritten, standardOutputFailure());
    JobResult result;
    readUnchanged(source, result);
    return result;
}

JobResult save(LineWriter& writer, const std::optional<FileStamp>& read) {
    if (!writer.commit())
        return {JobOutcome::SaveFailed, writer.error(), writer.leftAsItWas(), {}, {}, {}};
    return {JobOutcome::Done, {}, true, writer.notice(), read, writer.savedStamp()};
}

JobResult condense(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
                   JobWatch* watch) {
    JobResult result;
    Input input = openInput(job, files, result);
    if (!input.source) return result;
    if (job.destination == Job::Destination::Nowhere)
        return dryRun(job, files, *input.source, clock, out);

    const std::unique_ptr<LineWriter> writer = openOutput(job, files, input, watch, result);
    if (!writer) return result;
    WatchedByteSource watched(*input.source, watch);
    ByteSource& source = watch ? static_cast<ByteSource&>(watched) : *input.source;
    DiscardSink summary;
    const StreamResult stream =
        condenseStream(source, clock, job.keepComments, job.foldObjects, writer.get(), summary);
    if (stream.outcome != StreamOutcome::Done) return streamFailure(stream, watch);
    if (!readUnchanged(*input.source, result)) return result;
    // Asked to stop before the save began, the file is left as it was; once begun, the save
    // is finished.
    if (watch && watch->cancelled()) return failed(JobOutcome::Cancelled);
    // Closed before the save: the old file is freed at once rather than kept as an orphan,
    // and Windows renames nothing over a file that is still open.
    input.source.reset();
    if (watch) watch->aboutToSave();
    return save(*writer, job.destination == Job::Destination::InPlace ? input.stamp : std::nullopt);
}

JobResult settle(const Job& job, FileSystem& files) {
    const Settled settled = job.action == Job::Action::Restore
                                ? files.restoreEarlierContent(job.input)
                                : files.keepAsItIs(job.input);
    if (!settled.done) {
        JobResult failure = failed(JobOutcome::SettleFailed, settled.error);
        failure.leftAsItWas = settled.leftAsItWas;
        return failure;
    }
    JobResult result;
    result.notice = settled.notice;
    return result;
}

}  // namespace

std::string standardOutputFailure() {
    const int code = errno;
    if (code == 0) return text::translated("Job", "could not write to standard output");
    return text::arg(text::translated("Job", "could not write to standard output: %1"),
                     {std::strerror(code)});
}

JobResult runJob(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
                 JobWatch* watch) {
    if (job.action != Job::Action::Condense) return settle(job, files);
    try {
        return condense(job, files, clock, out, watch);
    } catch (const std::bad_alloc&) {
        // Everything the job held is released on the way here, its temporary file included.
        return failed(JobOutcome::OutOfMemory);
    }
}

}  // namespace meshfold
