#pragma once

// In-memory stand-ins for the file system, the window and the clock, for running the loader and
// the write-back on fuzzed bytes without a disk or a screen.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/byte_source.h"
#include "core/clock.h"
#include "core/converter_window.h"
#include "core/file_system.h"
#include "core/listing.h"

namespace meshfold::fuzz {

// Bytes from memory, in reads of at most `chunk` bytes (0: as many as asked), failing for good
// once `failAt` is reached.
class MemoryByteSource final : public ByteSource {
public:
    MemoryByteSource(std::string bytes, std::size_t chunk, std::optional<std::size_t> failAt,
                     bool tellsSize);

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override;
    std::string error() const override { return error_; }
    std::optional<std::uint64_t> sizeHint() const override;

private:
    std::string bytes_;
    std::size_t position_ = 0;
    std::size_t chunk_;
    std::optional<std::size_t> failAt_;
    bool tellsSize_;
    std::string error_;
};

struct ReadSettings {
    std::size_t blockSize = 1;
    std::size_t chunk = 0;
    bool tellsSize = false;
    std::optional<std::size_t> failAt;
};

class MemoryFileSystem final : public FileSystem {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, ReadSettings> readSettings;  // per path; defaults otherwise
    int readOpens = 0;
    int replaceOpens = 0;

    std::string_view separator() const override { return "/"; }
    Opened<LineReader> openForReading(const std::string& path) override;
    Opened<LineWriter> openForSaving(const std::string& path,
                                     const ReplaceOptions& options) override;
};

class FixedClock final : public Clock {
public:
    std::string date;
    std::string time;

    FixedClock(std::string dateText, std::string timeOfDay)
        : date(std::move(dateText)), time(std::move(timeOfDay)) {}
    std::string dateText() override { return date; }
    std::string timeText() override { return time; }
    // A whole second per reading, so every check of a time slice finds it used up and yields.
    std::chrono::steady_clock::time_point now() override {
        return current_ += std::chrono::seconds(1);
    }

private:
    std::chrono::steady_clock::time_point current_{};
};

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
