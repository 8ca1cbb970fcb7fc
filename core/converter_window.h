// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/summary_places.h"
#include "core/unfinished_question.h"

namespace meshfold {

class Listing;

// The operations a converter runs. A reload reads the file of the listing again because an
// option the listing is made with changed: the window keeps its lists where they were.
enum class OperationKind { Load, Reload, WriteBack };

// What the user chose for a file whose save was stopped halfway.
enum class UnfinishedSaveChoice { Restore, KeepAsItIs, LeaveAlone };

// Exactly the window values the loader and the write-back read and change. The main window
// implements it over its controls; tests implement it with plain members.
class ConverterWindow {
public:
    virtual ~ConverterWindow() = default;

    virtual Listing& summaryListing() = 0;
    virtual Listing& outputListing() = 0;
    // "Clean File": ticked, comment lines are left out of the output.
    virtual bool cleanFileChecked() const = 0;
    // "Fold Objects" of the Options menu: ticked, object lines fold into the one group line.
    // A window without that menu never folds.
    virtual bool foldObjectsChecked() const { return false; }
    // "Keep a Backup" of the Options menu: ticked, a write-back keeps the file's old content as
    // NAME.bak. A window without that menu keeps none.
    virtual bool keepBackupChecked() const { return false; }
    // Whether "Convert This File" can be clicked: only once a load has ended well.
    virtual void setWriteEnabled(bool enabled) = 0;
    virtual void setStatusText(std::string_view text) = 0;
    // The folder the file list shows, the entry selected in it (-1 for none) and the name of
    // an entry ("" for -1): together, the source path a load reads and a write-back replaces.
    virtual std::string sourceFolder() const = 0;
    virtual int selectedFileIndex() const = 0;
    virtual std::string listedFile(int index) const = 0;

    // Where a load notes the places of its summary lines among the output's; null: not noted.
    virtual SummaryPlaces* summaryPlaces() { return nullptr; }
    // A load is about to empty the listings: whatever still reads them lets go first.
    virtual void loadStarting() {}
    // The listings are about to be read again from the same file (for changed options): what
    // they show is still there to be noted, before loadStarting().
    virtual void reloadStarting() {}

    // A load or a write-back starts; its status text follows. The window is told which one
    // here, never from the text it shows.
    virtual void operationStarted(OperationKind kind) { static_cast<void>(kind); }
    // Shows what the listings hold now, or soon; called before every yield.
    virtual void refreshListings() = 0;
    // A load or a write-back has ended, done or failed, and the status is back to idle: shows
    // the final listings at once. Comes before the failure's showError. A load cancelled by a
    // newer click or by a close does not end here; what cancelled it takes over. A window that
    // shows its listings in full at every refresh has nothing to do.
    virtual void operationEnded() {}
    // Handles every pending event (clicks, ticks, repaints) and returns.
    virtual void processEvents() = 0;
    // Asks what to do with a file whose save was stopped halfway: put back its content from
    // before that save (only when `question.before` says it can be), keep it as it is, or
    // leave it alone for now. A window that cannot ask leaves it alone.
    virtual UnfinishedSaveChoice askAboutUnfinishedSave(const UnfinishedSaveQuestion& question) {
        static_cast<void>(question);
        return UnfinishedSaveChoice::LeaveAlone;
    }
    // The choice has been carried out (restored, or kept as it is) and the load goes on; or, for
    // LeaveAlone, nothing was done and the load ends there, with no message of its own.
    virtual void unfinishedSaveSettled(const UnfinishedSaveQuestion& question,
                                       UnfinishedSaveChoice choice) {
        static_cast<void>(question);
        static_cast<void>(choice);
    }
    // A write-back of `path` has ended: saved when `reason` is empty, else not saved for that
    // reason (short, without the path). Comes after operationEnded(), before any showError.
    virtual void writeEnded(const std::string& /*path*/, const std::string& /*reason*/) {}
    // Tells the user of a failure; the operation has already ended.
    virtual void showError(std::string_view title, std::string_view message) = 0;
    // Carries out a close that was held back until the running operation ended.
    virtual void closeNow() = 0;
};

}  // namespace meshfold
