#pragma once

// A stand-in for the window, for running the loader and the write-back on fuzzed bytes without
// a disk or a screen; the files and the clock are the shared ones.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/converter_window.h"
#include "core/file_system.h"
#include "core/listing.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/memory_byte_source.h"
#include "tests/support/memory_file_system.h"

namespace meshfold::fuzz {

using testing::FixedClock;
using testing::MemoryByteSource;
using testing::MemoryFileSystem;
using testing::ReadSettings;

// What the window showed each time an operation let events through.
struct YieldSnapshot {
    std::string status;
    bool command1Enabled;
};

class FakeWindow final : public ConverterWindow {
public:
    Listing summary;
    Listing output;
    std::function<int(std::size_t)> check1Script;  // the value for the k-th reading
    mutable std::size_t check1Reads = 0;
    bool command1Enabled = true;
    std::string status = "Idle";
    std::string dir = "/models";
    std::vector<std::string> entries{"a.obj", "b.obj"};
    int selected = 0;
    std::vector<std::string> errors;
    std::vector<YieldSnapshot> yields;
    int closes = 0;
    std::function<void()> onFirstYield;  // what the user does the first time events run
    bool foldObjects = false;

    SummaryPlaces places;
    Listing& list1() override { return summary; }
    Listing& list2() override { return output; }
    SummaryPlaces* summaryPlaces() override { return &places; }
    int check1Value() const override { return check1Script ? check1Script(check1Reads++) : 0; }
    bool mnuOptionsFoldObjectsChecked() const override { return foldObjects; }
    void setCommand1Enabled(bool enabled) override { command1Enabled = enabled; }
    void setStatusText(std::string_view text) override { status = text; }
    std::string dir1Path() const override { return dir; }
    int file1ListIndex() const override { return selected; }
    std::string file1Entry(int index) const override;
    void refreshListings() override {}
    void processEvents() override;
    void showError(std::string_view, std::string_view message) override {
        errors.emplace_back(message);
    }
    void closeNow() override { ++closes; }
};

}  // namespace meshfold::fuzz
