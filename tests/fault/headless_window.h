/*
 * Stands in for the window by keeping its state in public fields: a caller sets the folder,
 * entries and selection, runs the code under test, then reads the listings, status and errors. The
 * overrides only pass values to and from those fields, and refreshing, event processing and
 * closing do nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "core/converter_window.h"
#include "core/listing.h"

namespace meshfold::fault {

// The window values the loader and the write-back use, without a screen.
class HeadlessWindow final : public ConverterWindow {
public:
    Listing summary;
    Listing output;
    int check1 = 1;
    bool command1Enabled = true;
    std::string status = "Idle";
    std::string dir;
    std::vector<std::string> entries;
    int selected = 0;
    std::vector<std::string> errors;

    Listing& list1() override { return summary; }
    Listing& list2() override { return output; }
    int check1Value() const override { return check1; }
    void setCommand1Enabled(bool enabled) override { command1Enabled = enabled; }
    void setStatusText(std::string_view text) override { status = text; }
    std::string dir1Path() const override { return dir; }
    int file1ListIndex() const override { return selected; }
    // An index outside the entries, such as -1 or the default 0 with no entries, gives an empty
    // string.
    std::string file1Entry(int index) const override {
        if (index < 0 || index >= static_cast<int>(entries.size())) return {};
        return entries[static_cast<std::size_t>(index)];
    }
    void refreshListings() override {}
    void processEvents() override {}
    // Keeps the message and drops the first argument; errors pile up in order, as nothing here
    // clears them.
    void showError(std::string_view, std::string_view message) override {
        errors.emplace_back(message);
    }
    void closeNow() override {}
};

}  // namespace meshfold::fault
