#include "core/converter.h"

#include <utility>

#include "core/clock.h"
#include "core/condenser.h"
#include "core/converter_window.h"
#include "core/file_system.h"
#include "core/listing.h"
#include "core/piece_router.h"
#include "core/time_slice.h"
#include "core/window_texts.h"

namespace meshfold {

namespace {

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
    const Outcome outcome = request.operation == Operation::Load ? load() : write(request);
    // A cancelled load is no end: the load or the close that cancelled it takes over.
    if (outcome != Outcome::Cancelled) end(request.operation, outcome);
    running_ = Operation::None;
}

// The window goes back to idle and shows the listings as they are before it reports a failure:
// the message box runs events, and the user reads it over the final listings.
void Converter::end(Operation operation, Outcome outcome) {
    window_.setStatusText(text::kIdle);
    if (operation == Operation::Load && outcome == Outcome::Done) window_.setCommand1Enabled(true);
    window_.operationEnded();
    std::string message = outcome == Outcome::Failed ? std::exchange(failure_, {}) : std::string();
    if (!notes_.empty())
        message = std::exchange(notes_, {}) + (message.empty() ? "" : "\n\n" + message);
    if (!message.empty()) window_.showError(text::kCaption, message);
}

void Converter::note(const std::string& message) {
    if (!notes_.empty()) notes_ += "\n";
    notes_ += message;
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

Converter::Outcome Converter::fail(std::string message) {
    failure_ = std::move(message);
    return Outcome::Failed;
}

Converter::Outcome Converter::load() {
    Listing& summary = window_.list1();
    Listing& output = window_.list2();
    completeLoad_.reset();
    loadedIdentity_.reset();
    window_.loadStarting();
    SummaryPlaces* places = window_.summaryPlaces();
    if (places) places->clear();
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
    if (!opened.notice.empty()) note(quoted(path) + ": " + opened.notice + ".");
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
    // In pieces, so a line of any length is held only in the listings.
    PieceRouter router(condenser);
    router.notePlacesIn(places);
    LinePiece piece;
    while (reader.nextPiece(piece)) {
        router.take(piece, dropComments, foldObjects, output, summary);
        if (slice.due(piece.bytes.size())) {
            if (!yieldToEvents()) return Outcome::Cancelled;
            slice.restart();
        }
    }
    if (reader.refused())
        return fail("Could not load " + quoted(path) + ": " + reader.error() +
                    ". It was left as it was.");
    if (reader.failed())
        return fail("Could not read " + quoted(path) + ": " + reader.error() +
                    ". The listing is incomplete and will not be written.");

    summary.append(text::kBlank);
    summary.append(text::kSummaryDone);
    condenser.finish(output);
    completeLoad_ = path;
    loadedIdentity_ = opened.identity;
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
    if (!completeLoad_)
        return fail("Nothing was written to " + quoted(path) +
                    ": no file has been loaded completely.");
    // The listing belongs to one file. A click on another file while a write ran loads that
    // file only after a write queued before it; such a write must not land on it.
    if (path != *completeLoad_)
        return fail("Nothing was written to " + quoted(path) + ": the listing shown is of " +
                    quoted(*completeLoad_) + ".");

    // The file written over is the file loaded: one put in its place since is left alone.
    Opened<LineWriter> opened = files_.openForSaving(path, ReplaceOptions{loadedIdentity_});
    if (!opened.notice.empty()) note(quoted(path) + ": " + opened.notice + ".");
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
                    (writer.leftAsItWas() ? ". The file was left as it was." : "."));
    if (!writer.notice().empty()) note("Saved " + quoted(path) + ", but " + writer.notice() + ".");
    return Outcome::Done;
}

}  // namespace meshfold
