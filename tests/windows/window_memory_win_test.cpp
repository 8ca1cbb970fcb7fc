// SPDX-License-Identifier: GPL-3.0-or-later
// The window's limits in the 32-bit process, with the real memory figures and real files: a
// model of tiny lines near the load limit is refused early with the message, and one of the
// same size in longer lines loads.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/converter.h"
#include "platform/disk_file_system.h"
#include "platform/system_memory.h"
#include "tests/support/fake_window.h"
#include "tests/support/fixed_clock.h"
#include "tests/windows/win_files.h"
#include "ui/load_limit.h"

namespace meshfold::testing {
namespace {

// A model of `size` bytes of one line repeated, written in blocks.
void writeModelOf(const std::string& path, const std::string& line, std::uint64_t size) {
    // Holds whole lines only, up to 1 MB: the 5-byte line "f 1\r\n" fits 209,715 times, giving
    // 1,048,575 bytes.
    std::string block;
    while (block.size() + line.size() <= (std::size_t{1} << 20)) block += line;
    const HANDLE file =
        ::CreateFileW(widePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // Writes whole blocks and stops before passing `size`, so the file may fall short by less than
    // one block but never exceeds it.
    for (std::uint64_t written = 0; written + block.size() <= size; written += block.size()) {
        DWORD put = 0;
        ASSERT_TRUE(
            ::WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &put, nullptr));
    }
    ::CloseHandle(file);
}

void expectLoaded(const FakeWindow& window) {
    // The message after << is evaluated only when the check fails, that is when there is an error,
    // so errors[0] is not touched on an empty list.
    EXPECT_TRUE(window.errors.empty()) << window.errors[0];
    EXPECT_GT(window.output.count(), 1000u);
}

void expectRefused(const FakeWindow& window) {
    // Must stop here on a wrong count, because the lines below read errors[0].
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("its lines need about"), std::string::npos) << window.errors[0];
    EXPECT_NE(window.errors[0].find("meshfold-cli condenses files of any size"), std::string::npos)
        << window.errors[0];
    EXPECT_LT(window.output.storageBytes(), 1024u) << "what was read is given back";
}

struct NearTheLimit {
    const char* name;
    const char* line;
    bool loads;
};

void PrintTo(const NearTheLimit& row, std::ostream* out) { *out << row.name; }

class WinWindowMemory : public ::testing::TestWithParam<NearTheLimit> {};

TEST_P(WinWindowMemory, AModelNearTheLimitLoadsOrIsRefusedByWhatItCostsToHold) {
    const std::uint64_t memory = platform::physicalMemoryBytes();
    const std::uint64_t limit = ui::loadLimitFor(memory);
    WinTempFolder folder;
    // Nine tenths of the load limit: a limit of 1000 MB gives a model of at most 900 MB. The
    // file's size alone is thus within the limit, and a refusal has to come from what its lines
    // cost in memory.
    writeModelOf(folder.file("m.obj"), GetParam().line, limit - limit / 10);
    std::printf("load limit %llu MB, hold limit %llu MB, model %llu MB\n",
                static_cast<unsigned long long>(limit >> 20),
                static_cast<unsigned long long>(ui::holdLimitFor(memory) >> 20),
                static_cast<unsigned long long>((limit - limit / 10) >> 20));

    FakeWindow window;
    window.dir = folder.path();
    window.entries = {"m.obj"};
    window.selected = 0;
    platform::DiskFileSystem files;
    FixedClock clock;
    Converter converter{window, files, clock};
    // Both limits are set before load, which is to judge the model by them.
    converter.setLoadLimit(limit);
    converter.setHoldLimit(ui::holdLimitFor(memory));
    converter.load();
    // The window must come back to rest whether the model was loaded or refused; writeEnabled then
    // tells the two apart.
    EXPECT_EQ(window.status(), "Idle");
    EXPECT_EQ(window.writeEnabled, GetParam().loads);
    if (GetParam().loads)
        expectLoaded(window);
    else
        expectRefused(window);
}

// Both files come out at nearly the same size, but the short line has 5 bytes and the long one 94,
// so the first model has almost 19 times as many lines to hold.
INSTANTIATE_TEST_SUITE_P(
    Table, WinWindowMemory,
    ::testing::Values(NearTheLimit{"TinyLinesAreRefused", "f 1\r\n", false},
                      NearTheLimit{"LongerLinesLoad",
                                   "v 0.123456789 0.123456789 0.123456789 0.1234567890123456 "
                                   "0.123456789 0.123456789 0.123456789\r\n",
                                   true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::testing
