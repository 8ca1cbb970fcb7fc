// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/converter.h"

#include <new>
#include <utility>

#include "core/clock.h"
#include "core/condenser.h"
#include "core/converter_window.h"
#include "core/file_system.h"
#include "core/held_cost.h"
#include "core/listing.h"
#include "core/piece_router.h"
#include "core/time_slice.h"
#include "core/translation.h"
#include "core/window_texts.h"

namespace meshfold {

namespace {

// Each message is looked up whole, with its values put in afterwards (core/translation.h).
using text::arg;
using text::translated;

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// A file that keeps changing under the question is asked about this often at most.
constexpr int kMostAsks = 3;

// Whole megabytes, rounded up, so a file just over the limit never reads as equal to it.
std::string megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
    return arg(translated("Converter", "%1 MB"),
               {std::to_string(bytes / kMegabyte + (bytes % kMegabyte != 0 ? 1 : 0))});
}

}  // namespace

Converter::Converter(ConverterWindow& window, FileSystem& files, Clock& clock)
    : window_(window), files_(files), clock_(clock) {
    files_.setLockWait(
        [this](const std::string& name, bool first) { return waitFor(name, first); });
}

Converter::~Converter() { files_.setLockWait({}); }

// Another program holds the file: the window stays served meanwhile, and the wait ends as soon
// as the user turns to something else (another click, a close) or the load is cancelled.
bool Converter::waitFor(const std::string& name, bool first) {
    // The file system has one wait for all its callers: a wait on another thread is that
    // thread's, and the window is no one else's to touch.
    if (std::this_thread::get_id() != windowThread_)
        return !otherThreadsWait_ || otherThreadsWait_(name, first);
    if (first) {
        queuedWhenWaitBegan_ = queued_.size();
        window_.setStatusText(
            arg(translated("Converter", "Waiting for another program to release %1"), {name}));
        waited_ = true;
    }
    const bool goOn = yieldToEvents();
    return goOn && !closing_ && queued_.size() == queuedWhenWaitBegan_;
}

// After a wait, the status says again what runs.
void Converter::statusAfterWait(std::string_view status) {
    if (std::exchange(waited_, false)) window_.setStatusText(status);
}

void Converter::load() { request(Operation::Load); }

void Converter::write() { request(Operation::Write); }

bool Converter::requestClose() {
    if (!busy()) return true;
    closing_ = true;
    cancelLoad_ = true;  // a running write ignores it and finishes
    return false;
}

void Converter::optionsChanged() {
    if (closing_) return;
    if (busy()) {
        optionsChangedMeanwhile_ = true;
        return;
    }
    if (const std::optional<Request> reload = reloadRequest()) {
        run(*reload);
        runQueued();
    }
}

std::optional<Converter::Request> Converter::reloadRequest() const {
    if (!completeLoad_ || *completeLoad_ != sourcePath()) return std::nullopt;
    return Request{Operation::Load, -1, {}, true};
}

void Converter::releaseClicks(HeldClicks held) {
    if (holds_ > 0) --holds_;
    if (holds_ > 0) return;
    if (held == HeldClicks::Drop) {
        queued_.clear();
        return;
    }
    // A running operation runs the queue itself once it ends.
    if (!busy()) runQueued();
}

void Converter::request(Operation operation) {
    if (closing_) return;
    Request asked{operation, -1, {}};
    if (operation == Operation::Write) {
        asked.index = window_.selectedFileIndex();
        asked.path = sourcePath();
    }
    if (busy() || holds_ > 0) {
        // Called from inside the running operation's yield, or while held: remember it, run it
        // afterwards. A held click cancels no running reload, as it would wait anyway.
        if (operation == Operation::Load && running_ == Operation::Load && holds_ == 0)
            cancelLoad_ = true;
        const bool sameAsLast = !queued_.empty() && queued_.back().operation == operation;
        if (!(operation == Operation::Load && sameAsLast)) queued_.push_back(std::move(asked));
        return;
    }
    run(asked);
    runQueued();
}

void Converter::runQueued() {
    while (!closing_ && holds_ == 0) {
        // Options changed during the last operation: the listing is read again after it, unless
        // a load already waits, which reads with them anyway.
        if (queued_.empty() && std::exchange(optionsChangedMeanwhile_, false)) {
            if (const std::optional<Request> reload = reloadRequest()) queued_.push_back(*reload);
        }
        if (queued_.empty()) break;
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
    Outcome outcome = Outcome::Failed;
    try {
        outcome =
            request.operation == Operation::Load ? runLoad(request.reload) : runWrite(request);
    } catch (const std::bad_alloc&) {
        // Everything the operation held is given back on the way here (a save's new file
        // included), and the window goes on.
        outcome = outOfMemory(request);
    }
    // A cancelled load is no end: the load or the close that cancelled it takes over.
    if (outcome != Outcome::Cancelled) end(request, outcome);
    running_ = Operation::None;
}

// The window goes back to idle and shows the listings as they are before it reports a failure:
// the message box runs events, and the user reads it over the final listings.
void Converter::end(const Request& request, Outcome outcome) {
    const Operation operation = request.operation;
    window_.setStatusText(translated("CoreTexts", text::kIdle));
    if (operation == Operation::Load && outcome == Outcome::Done) window_.setWriteEnabled(true);
    window_.operationEnded();
    if (operation == Operation::Write)
        window_.writeEnded(request.path, outcome == Outcome::Done
                                             ? std::string()
                                             : std::exchange(writeFailure_, {}));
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
    return window_.sourceFolder() + std::string(files_.separator()) +
           window_.listedFile(window_.selectedFileIndex());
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

Converter::Outcome Converter::failWrite(std::string reason, std::string message) {
    writeFailure_ = std::move(reason);
    return fail(std::move(message));
}

Converter::Outcome Converter::outOfMemory(const Request& request) {
    const std::string why = translated("CoreTexts", text::kNotEnoughMemory);
    if (request.operation == Operation::Write)
        return failWrite(why, saveFailure(request.path, SaveOutcome::Io, why, true));
    releaseOutput();
    return fail(
        arg(translated("Converter", "Could not load %1: %2."), {quoted(loadingPath_), why}));
}

void Converter::releaseOutput() {
    Listing& output = window_.outputListing();
    output.clear();
    output.reserve(0, 0);
    window_.refreshListings();
}

Converter::Outcome Converter::runLoad(bool reload) {
    // This load reads the options as they are now; only a change from here on counts.
    optionsChangedMeanwhile_ = false;
    Listing& summary = window_.summaryListing();
    Listing& output = window_.outputListing();
    completeLoad_.reset();
    loadedStamp_.reset();
    loadedEndOfFileMark_ = false;
    if (reload) window_.reloadStarting();
    window_.loadStarting();
    SummaryPlaces* places = window_.summaryPlaces();
    if (places) places->clear();
    summary.clear();
    output.clear();
    const std::string path = sourcePath();
    loadingPath_ = path;
    summary.append(path);
    summary.append(text::kBlank);
    Condenser condenser(clock_);
    window_.setWriteEnabled(false);
    window_.operationStarted(reload ? OperationKind::Reload : OperationKind::Load);
    const std::string reading = translated("CoreTexts", text::kReading);
    window_.setStatusText(reading);

    Opened<LineReader> opened = files_.openForReading(path);
    statusAfterWait(reading);
    if (cancelLoad_) return Outcome::Cancelled;
    if (opened.unfinished) {
        if (!settleUnfinishedSave(path, opened)) return Outcome::Failed;
        if (cancelLoad_) return Outcome::Cancelled;
    }
    // Room for this file's lines, and what an earlier, larger file held is given back.
    const std::uint64_t size = opened.file ? opened.file->sizeHint().value_or(0) : 0;
    output.reserve(size <= loadLimit_ ? static_cast<std::size_t>(size) + 256 : 0, 0);
    if (!opened.file)
        return fail(
            arg(translated("Converter", "Could not open %1: %2."), {quoted(path), opened.error}));
    LineReader& reader = *opened.file;
    if (size > loadLimit_) {
        return fail(
            arg(translated("Converter",
                           "Could not load %1: the file is %2, more than the %3 this window "
                           "can hold. meshfold-cli condenses files of any size."),
                {quoted(path), megabytes(size), megabytes(loadLimit_)}));
    }

    const auto dropComments = [this] { return window_.cleanFileChecked(); };
    const auto foldObjects = [this] { return window_.foldObjectsChecked(); };
    TimeSlice slice(clock_);
    HeldCost cost(size);
    // In pieces, so a line of any length is held only in the listings.
    PieceRouter router(condenser);
    router.notePlacesIn(places);
    LinePiece piece;
    while (reader.nextPiece(piece)) {
        router.take(piece, dropComments, foldObjects, output, summary);
        cost.read(piece);
        if (cost.foreseen(output.count()) > holdLimit_) {
            const std::uint64_t needed = cost.foreseen(output.count());
            releaseOutput();
            return fail(arg(translated("Converter",
                                       "Could not load %1: its lines need about %2 to hold, more "
                                       "than the %3 this window can hold. meshfold-cli condenses "
                                       "files of any size."),
                            {quoted(path), megabytes(needed), megabytes(holdLimit_)}));
        }
        if (slice.due(piece.bytes.size())) {
            if (!yieldToEvents()) return Outcome::Cancelled;
            slice.restart();
        }
    }
    if (reader.refused())
        return fail(arg(translated("Converter", "Could not load %1: %2. It was left as it was."),
                        {quoted(path), reader.error()}));
    if (reader.failed())
        return fail(arg(translated("Converter",
                                   "Could not read %1: %2. The listing is incomplete and will not "
                                   "be written."),
                        {quoted(path), reader.error()}));
    // Written to by another program while it was read, the listing may be a mix of both.
    if (reader.changedSinceOpened())
        return fail(arg(translated("Converter",
                                   "Could not load %1: %2. Click it in the file list to load it "
                                   "again."),
                        {quoted(path), translated("FileSystem", kChangedWhileRead)}));

    summary.append(text::kBlank);
    summary.append(translated("CoreTexts", text::kSummaryDone));
    condenser.finish(output);
    completeLoad_ = path;
    loadedStamp_ = opened.stamp;
    loadedEndOfFileMark_ = reader.endOfFileMark();
    return Outcome::Done;
}

Converter::Outcome Converter::runWrite(const Request& request) {
    Listing& summary = window_.summaryListing();
    const std::string& path = request.path;
    summary.append(std::to_string(request.index));
    summary.append(path);
    window_.operationStarted(OperationKind::WriteBack);
    const std::string writing = translated("CoreTexts", text::kWriting);
    window_.setStatusText(writing);
    // With no entry selected the path is the folder's: say what to do, not what went wrong.
    if (request.index < 0)
        return failWrite(translated("Converter", "no file is selected"),
                         arg(translated("Converter",
                                        "Nothing was written to %1: no file is selected. Select a "
                                        "model in the file list first."),
                             {quoted(path)}));
    if (!completeLoad_)
        return failWrite(translated("Converter", "no file has been loaded completely"),
                         arg(translated("Converter",
                                        "Nothing was written to %1: no file has been loaded "
                                        "completely."),
                             {quoted(path)}));
    // The listing belongs to one file. A click on another file while a write ran loads that
    // file only after a write queued before it; such a write must not land on it.
    if (path != *completeLoad_)
        return failWrite(
            translated("Converter", "the listing shown is of another file"),
            arg(translated("Converter", "Nothing was written to %1: the listing shown is of %2."),
                {quoted(path), quoted(*completeLoad_)}));

    // Held to the load's stamp: a file put in its place since, or written to by another
    // program, is left alone rather than overwritten with a listing of other content.
    ReplaceOptions options;
    options.expected = loadedStamp_;
    options.backup = window_.keepBackupChecked();
    Opened<LineWriter> opened = files_.openForSaving(path, options);
    if (!opened.file)
        return failWrite(opened.error, saveFailure(path, opened.outcome, opened.error, true));
    LineWriter& writer = *opened.file;
    KeptCopy kept = keepBeforeWrite(path);
    const bool saved = writeListing(writer, kept);
    settleKept(kept, saved, &writer);
    statusAfterWait(writing);
    if (!saved)
        return failWrite(writer.error(),
                         saveFailure(path, writer.outcome(), writer.error(), writer.leftAsItWas()));
    if (!writer.notice().empty())
        note(arg(translated("Converter", "Saved %1, but %2."), {quoted(path), writer.notice()}));
    if (!kept.kept() && !kept.failure.empty())
        note(arg(translated("Converter",
                            "Saved %1, but its earlier content could not be kept for Undo "
                            "Convert: %2."),
                 {quoted(path), kept.failure}));
    // The file is now what this window wrote: a second click writes the listing again.
    loadedStamp_ = writer.savedStamp();
    return Outcome::Done;
}

bool Converter::writeListing(LineWriter& writer, KeptCopy& kept) {
    const Listing& output = window_.outputListing();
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
    if (loadedEndOfFileMark_) writer.writeBytes(text::kEndOfFileMark);
    if (kept.kept()) {
        keeper_->finishCopy(kept);
        holdToLoaded(kept);
    }
    return writer.commit();
}

// Begun once the save has begun, so a save refused at its start leaves nothing to drop; the
// copy is made while the listing is written.
KeptCopy Converter::keepBeforeWrite(const std::string& path) {
    // A model gone since it was loaded is made anew: there is no earlier content to keep.
    if (!keeper_ || !files_.regularFileFacts(path)) return {};
    return keeper_->keepBefore(keeper_->beginConversion(), path);
}

void Converter::holdToLoaded(KeptCopy& kept) {
    if (!kept.kept() || kept.read == loadedStamp_) return;
    keeper_->notSaved(kept);
    kept = KeptCopy{0, std::nullopt, "it changed since it was loaded"};
}

void Converter::settleKept(const KeptCopy& kept, bool saved, const LineWriter* writer) {
    if (!keeper_ || !kept.kept()) return;
    const std::optional<FileStamp> now = writer ? writer->savedStamp() : std::nullopt;
    if (saved && now && loadedStamp_)
        keeper_->saved(kept, *loadedStamp_, *now);
    else
        keeper_->notSaved(kept);
}

void Converter::fileRewritten(const std::string& path) {
    if (!completeLoad_ || *completeLoad_ != path) return;
    optionsChanged();
}

std::string Converter::saveFailure(const std::string& path, SaveOutcome outcome,
                                   const std::string& error, bool leftAsItWas) const {
    if (outcome == SaveOutcome::ChangedWhileRead)
        return arg(translated("Converter",
                              "Could not save %1: the file has changed since it was loaded. Click "
                              "it in the file list to load it again. The file was left as it "
                              "was."),
                   {quoted(path)});
    return arg(leftAsItWas
                   ? translated("Converter", "Could not save %1: %2. The file was left as it was.")
                   : translated("Converter", "Could not save %1: %2."),
               {quoted(path), error});
}

bool Converter::settleUnfinishedSave(const std::string& path, Opened<LineReader>& opened) {
    UnfinishedSaveQuestion question = askAboutUnfinishedSave(files_, path, *opened.unfinished);
    UnfinishedSaveChoice choice = window_.askAboutUnfinishedSave(question);
    // A choice is made on the file as the question showed it: changed meanwhile (another
    // program, another user), it is asked about again as it now is.
    for (int asked = 1; choice != UnfinishedSaveChoice::LeaveAlone; ++asked) {
        UnfinishedSaveQuestion now = askAboutUnfinishedSave(files_, path, *opened.unfinished);
        if (stillAsAsked(question, now)) break;
        if (asked == kMostAsks) {
            failure_ = arg(translated("Converter",
                                      "Could not settle %1: it kept changing while you were "
                                      "asked. It was left as it was."),
                           {quoted(path)});
            return false;
        }
        question = std::move(now);
        question.changedMeanwhile = true;
        choice = window_.askAboutUnfinishedSave(question);
    }
    // Left alone: the user has just said so, and the window notes it; a message box on top of
    // the question would tell nothing new.
    if (choice == UnfinishedSaveChoice::LeaveAlone) {
        window_.unfinishedSaveSettled(question, choice);
        return false;
    }
    const bool restore = choice == UnfinishedSaveChoice::Restore;
    Settled settled;
    if (restore && !question.before)
        settled.error = translated("Converter", "its earlier content is gone");
    else
        settled = restore ? files_.restoreEarlierContent(path) : files_.keepAsItIs(path);
    if (!settled.done) {
        failure_ =
            settled.leftAsItWas
                ? arg(restore ? translated("Converter",
                                           "Could not restore %1: %2. It was left as it was.")
                              : translated("Converter",
                                           "Could not keep %1: %2. It was left as it was."),
                      {quoted(path), settled.error})
                : arg(restore ? translated("Converter", "Could not restore %1: %2.")
                              : translated("Converter", "Could not keep %1: %2."),
                      {quoted(path), settled.error});
        return false;
    }
    // A copy the question already said was gone needs no second word.
    if (!settled.notice.empty() && question.before)
        note(arg(restore ? translated("Converter", "Restored %1, but %2.")
                         : translated("Converter", "Kept %1, but %2."),
                 {quoted(path), settled.notice}));
    window_.unfinishedSaveSettled(question, choice);
    opened = files_.openForReading(path);
    return true;
}

}  // namespace meshfold
