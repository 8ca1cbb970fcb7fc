#pragma once

#include <string>
#include <string_view>

#include "core/summary_places.h"

namespace meshfold {

class Listing;

// Exactly the window values the loader and the write-back read and change. The main window
// implements it over its controls; tests implement it with plain members.
class ConverterWindow {
public:
    virtual ~ConverterWindow() = default;

    virtual Listing& list1() = 0;  // the summary listing
    virtual Listing& list2() = 0;  // the output listing
    virtual int check1Value() const = 0;
    // "Fold Objects" of the Options menu: ticked, object lines fold into the one group line.
    // A window without that menu never folds.
    virtual bool mnuOptionsFoldObjectsChecked() const { return false; }
    virtual void setCommand1Enabled(bool enabled) = 0;
    virtual void setStatusText(std::string_view text) = 0;
    virtual std::string dir1Path() const = 0;
    virtual int file1ListIndex() const = 0;
    virtual std::string file1Entry(int index) const = 0;  // "" for -1

    // Where a load notes the places of its summary lines among the output's; null: not noted.
    virtual SummaryPlaces* summaryPlaces() { return nullptr; }
    // A load is about to empty the listings: whatever still reads them lets go first.
    virtual void loadStarting() {}

    // Shows what the listings hold now, or soon; called before every yield.
    virtual void refreshListings() = 0;
    // A load or a write-back has ended, done or failed, and the status is back to idle: shows
    // the final listings at once. Comes before the failure's showError. A load cancelled by a
    // newer click or by a close does not end here; what cancelled it takes over. A window that
    // shows its listings in full at every refresh has nothing to do.
    virtual void operationEnded() {}
    // Handles every pending event (clicks, ticks, repaints) and returns.
    virtual void processEvents() = 0;
    // Tells the user of a failure; the operation has already ended.
    virtual void showError(std::string_view title, std::string_view message) = 0;
    // Carries out a close that was held back until the running operation ended.
    virtual void closeNow() = 0;
};

}  // namespace meshfold
