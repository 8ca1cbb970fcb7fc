// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "core/file_identity.h"
#include "core/file_system.h"
#include "core/undo/conversion_keeper.h"

namespace meshfold {

class Clock;
class ConverterWindow;

// The condensing loader and the write-back of the main window, and the one guard that keeps
// them from tangling: both yield to the event queue while they run, so a click, a tick or a
// close can arrive in the middle of either.
//  - A load asked for while a load runs cancels the running one; the new one starts afresh.
//  - A load or write-back asked for while a write-back runs waits for it to end, and so does one
//    asked for while the window holds the clicks.
//  - A close during a load ends the load; during a write-back it waits for the write to end.
class Converter {
public:
    Converter(ConverterWindow& window, FileSystem& files, Clock& clock);
    ~Converter();
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Condenses the selected file into the listings (a click on an entry of the file list).
    void load();
    // Writes the output listing over the selected file ("Convert This File").
    void write();

    // Another operation of the window writes models meanwhile (a Convert All run, an undo):
    // clicks wait for it as they wait for a write-back, and run in their order once it has
    // ended, a row of file clicks as the last of them. Holds nest.
    void holdClicks() { ++holds_; }
    // A hold ends. The last one runs the clicks held (after the running operation, if one runs),
    // or forgets them when the window is closing.
    enum class HeldClicks { Run, Drop };
    void releaseClicks(HeldClicks held);

    // Clean File or Fold Objects changed. The file the listing is a complete load of, while it
    // is still the one selected, is read again with the options as they now are: at once, or
    // when the running operation ends, so the listing written is always the one ticked.
    void optionsChanged();

    // Asked when the window is about to close. True: close now. False: an operation is running
    // and the window will be told through ConverterWindow::closeNow() once it has ended.
    bool requestClose();

    bool busy() const { return running_ != Operation::None; }
    // Whether the output listing is the complete load of the file selected when it was read.
    bool listingComplete() const { return completeLoad_.has_value(); }

    // The wait on another program's lock that runs when the file system waits on a thread other
    // than the window's (Convert All's), where the window may not be touched; none just waits.
    void setLockWaitOnOtherThreads(LockWait wait) { otherThreadsWait_ = std::move(wait); }

    // Keeps each model's content before a write-back replaces it, so that it can be undone;
    // none keeps nothing.
    void setKeeper(ConversionKeeper* keeper) { keeper_ = keeper; }
    // The file `path` was written by someone else than this converter (an undo): if it is the
    // file the listing shows and still selected, it is read again, as for changed options.
    void fileRewritten(const std::string& path);

    // Files larger than this are refused before anything is read, with a message.
    void setLoadLimit(std::uint64_t bytes) { loadLimit_ = bytes; }
    // A file whose bytes and lines would take more than this to hold (see HeldCost) is refused
    // as soon as that shows, with a message, and what was read is given back.
    void setHoldLimit(std::uint64_t bytes) { holdLimit_ = bytes; }

private:
    enum class Operation { None, Load, Write };
    enum class Outcome { Done, Failed, Cancelled };

    // A write names its file when it is clicked: a queued write must not follow the selection
    // to a file whose listing it does not hold. A load reads the selection when it runs.
    struct Request {
        Operation operation = Operation::None;
        int index = -1;
        std::string path;
        bool reload = false;  // a load of the listing's file again, for changed options
    };

    void request(Operation operation);
    void runQueued();
    void run(const Request& request);
    void end(const Request& request, Outcome outcome);
    Outcome runLoad(bool reload);
    // The load that reads the listing's file again, if the file is still the one selected.
    std::optional<Request> reloadRequest() const;
    // An allocation that failed in the middle of an operation: it ends with a message.
    Outcome outOfMemory(const Request& request);
    // Empties the output listing and gives back its memory.
    void releaseOutput();
    Outcome runWrite(const Request& request);
    // Writes the listing through `writer` and commits it, once the copy of the model being
    // kept is whole; false when the save failed.
    bool writeListing(LineWriter& writer, KeptCopy& kept);
    // What is kept of the model before the write-back replaces it, and what becomes of it.
    KeptCopy keepBeforeWrite(const std::string& path);
    void settleKept(const KeptCopy& kept, bool saved, const LineWriter* writer);
    // Drops a copy that does not hold the file as loaded, which the save is held to.
    void holdToLoaded(KeptCopy& kept);
    std::string sourcePath() const;
    bool yieldToEvents();
    Outcome fail(std::string message);
    std::string saveFailure(const std::string& path, SaveOutcome outcome, const std::string& error,
                            bool leftAsItWas) const;
    bool waitFor(const std::string& name, bool first);
    void statusAfterWait(std::string_view status);
    // Asks what to do with a file whose save was stopped halfway, and does it; false when the
    // load is not to go on, with failure_ set unless the user chose to leave it alone.
    bool settleUnfinishedSave(const std::string& path, Opened<LineReader>& opened);
    // A write-back's failure: `reason` for the status bar, `message` for the message box.
    Outcome failWrite(std::string reason, std::string message);
    void note(const std::string& message);

    ConverterWindow& window_;
    FileSystem& files_;
    Clock& clock_;
    Operation running_ = Operation::None;
    std::deque<Request> queued_;
    int holds_ = 0;  // see holdClicks()
    bool cancelLoad_ = false;
    bool closing_ = false;
    bool waited_ = false;
    std::size_t queuedWhenWaitBegan_ = 0;
    bool optionsChangedMeanwhile_ = false;  // during the running operation
    std::string failure_;                   // what the failed operation tells the user
    std::string writeFailure_;              // why the write-back failed, in a few words
    // The file whose whole, successful load the output listing holds; none while a load runs
    // or after one failed. Only this file is written.
    std::optional<std::string> completeLoad_;
    // The stamp of the file that load read, or of this window's last write of it: what the
    // next save is held to.
    std::optional<FileStamp> loadedStamp_;
    bool loadedEndOfFileMark_ = false;  // that file ended with a ^Z, written last again
    // What the user must hear of though the operation did not fail (an interrupted save that
    // was finished, an attribute that could not be kept); shown when it ends.
    std::string notes_;
    std::uint64_t loadLimit_ = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t holdLimit_ = std::numeric_limits<std::uint64_t>::max();
    std::string loadingPath_;  // the file of the latest load, for a message after it failed
    ConversionKeeper* keeper_ = nullptr;
    const std::thread::id windowThread_ = std::this_thread::get_id();
    LockWait otherThreadsWait_;
};

}  // namespace meshfold
