#include "core/converter.h"

#include "core/clock.h"
#include "core/condenser.h"
#include "core/converter_window.h"
#include "core/file_system.h"
#include "core/listing.h"
#include "core/time_slice.h"

namespace meshfold {

namespace {

constexpr std::string_view kTitle = "Meshfold II";

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// Whole megabytes, rounded up, so a file just over the limit never reads as equal to it.
std::string megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
    return std::to_string(bytes / kMegabyte + (bytes % kMegabyte != 0 ? 1 : 0)) + " MB";
}

}  // namespace

Converter::Converter(ConverterWindow& window, FileSystem& files, Clock& clock)
    : window_(window), files_(files), clock_(clock) {}

void Converter::File1_Click() { request(Operation::Load); }

void Converter::Command1_Click() { request(Operation::Write); }

bool Converter::requestClose() {
    if (!busy()) return true;
    closing_ = true;
    cancelLoad_ = true;  // a running write ignores it and finishes
    return false;
}

void Converter::request(Operation operation) {
    if (closing_) return;
    Request asked{operation, -1, {}};
    if (operation == Operation::Write) {
        asked.index = window_.file1ListIndex();
        asked.path = sourcePath();
    }
    if (busy()) {
        // Called from inside the running operation's yield: remember it, run it afterwards.
        if (operation == Operation::Load && running_ == Operation::Load) cancelLoad_ = true;
        const bool sameAsLast = !queued_.empty() && queued_.back().operation == operation;
        if (!(operation == Operation::Load && sameAsLast)) queued_.push_back(std::move(asked));
        return;
    }
    run(asked);
    runQueued();
}

void Converter::runQueued() {
    while (!queued_.empty() && !closing_) {
        const Request next = std::move(queued_.front());
        queued_.pop_front();
        run(next);
    }
    if (closing_) {
        queued_.clear();
        window_.closeNow();
    }
}

void Converter::run(const Request& request) {
    running_ = request.operation;
    cancelLoad_ = false;
    if (request.operation == Operation::Load)
        load();
    else
        write(request);
    running_ = Operation::None;
}

std::string Converter::sourcePath() const {
    return window_.dir1Path() + std::string(files_.separator()) +
           window_.file1Entry(window_.file1ListIndex());
}

bool Converter::yieldToEvents() {
    window_.refreshListings();
    window_.processEvents();
    return !(running_ == Operation::Load && cancelLoad_);
}

Converter::Outcome Converter::fail(std::string_view message) {
    window_.setStatusText(text::kIdle);
    window_.refreshListings();
    window_.showError(kTitle, message);
    return Outcome::Failed;
}

Converter::Outcome Converter::load() {
    Listing& summary = window_.list1();
    Listing& output = window_.list2();
    outputComplete_ = false;
    loadedPath_.clear();
    summary.clear();
    output.clear();
    const std::string path = sourcePath();
    summary.append(path);
    summary.append(text::kBlank);
    Condenser condenser(clock_);
    window_.setCommand1Enabled(false);
    window_.setStatusText(text::kReading);

    Opened<LineReader> opened = files_.openForReading(path);
    // Room for this file's lines, and what an earlier, larger file held is given back.
    const std::uint64_t size = opened.file ? opened.file->sizeHint().value_or(0) : 0;
    output.reserve(size <= loadLimit_ ? static_cast<std::size_t>(size) + 256 : 0, 0);
    if (!opened.file) return fail("Could not open " + quoted(path) + ": " + opened.error + ".");
    LineReader& reader = *opened.file;
    if (size > loadLimit_) {
        return fail("Could not load " + quoted(path) + ": the file is " + megabytes(size) +
                    ", more than the " + megabytes(loadLimit_) +
                    " this window can hold. meshfold-cli condenses files of any size.");
    }

    const auto dropComments = [this] { return window_.check1Value() != 0; };
    const auto foldObjects = [this] { return window_.mnuOptionsFoldObjectsChecked(); };
    TimeSlice slice(clock_);
    std::string_view line;
    while (reader.next(line)) {
        if (condenser.take(line, dropComments, foldObjects, output)) summary.append(line);
        if (slice.due(line.size())) {
            if (!yieldToEvents()) return Outcome::Cancelled;
            slice.restart();
        }
    }
    if (reader.failed())
        return fail("Could not read " + quoted(path) + ": " + reader.error() +
                    ". The listing is incomplete and will not be written.");

    summary.append(text::kBlank);
    summary.append(text::kSummaryDone);
    condenser.finish(output);
    outputComplete_ = true;
    loadedPath_ = path;
    window_.setStatusText(text::kIdle);
    window_.setCommand1Enabled(true);
    window_.refreshListings();
    return Outcome::Done;
}

Converter::Outcome Converter::write(const Request& request) {
    Listing& summary = window_.list1();
    const Listing& output = window_.list2();
    const std::string& path = request.path;
    summary.append(std::to_string(request.index));
    summary.append(path);
    window_.setStatusText(text::kWriting);
    // With no entry selected the path is the folder's: say what to do, not what went wrong.
    if (request.index < 0)
        return fail("Nothing was written to " + quoted(path) +
                    ": no file is selected. Select a model in the file list first.");
    if (!outputComplete_)
        return fail("Nothing was written to " + quoted(path) +
                    ": no file has been loaded completely.");
    // The listing belongs to one file. A click on another file while a write ran loads that
    // file only after a write queued before it; such a write must not land on it.
    if (path != loadedPath_)
        return fail("Nothing was written to " + quoted(path) + ": the listing shown is of " +
                    quoted(loadedPath_) + ".");

    Opened<LineWriter> opened = files_.openForReplacing(path);
    if (!opened.file)
        return fail("Could not save " + quoted(path) + ": " + opened.error +
                    ". The file was left as it was.");
    LineWriter& writer = *opened.file;

    // Loads wait while this runs, so the listing cannot change under the loop.
    TimeSlice slice(clock_);
    for (std::size_t written = 0; written < output.count(); ++written) {
        const std::string_view line = output.at(written);
        writer.writeLine(line);
        if (slice.due(line.size() + 2)) {
            yieldToEvents();
            slice.restart();
        }
    }
    if (!writer.commit())
        return fail("Could not save " + quoted(path) + ": " + writer.error() +
                    ". The file was left as it was.");
    window_.setStatusText(text::kIdle);
    window_.refreshListings();
    return Outcome::Done;
}

}  // namespace meshfold
