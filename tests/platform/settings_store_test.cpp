// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/real_files.h"

namespace meshfold::testing {
namespace {

namespace fs = std::filesystem;

// The test main points XDG_CONFIG_HOME at a fresh folder before any settings are made.
std::string configHome() { return std::getenv("XDG_CONFIG_HOME"); }

// Runs the settings store against real files. A key that was never written reads as the caller's
// default, a written one comes back from the same store or a fresh one, and a store whose file
// cannot be made reports it. The tests share one XDG_CONFIG_HOME for the whole run, so each keeps
// to keys or application names the others do not write: MainLeft under Meshfold has to stay
// unwritten.
TEST(QtSettingsStore, GivesTheDefaultForAMissingKey) {
    platform::QtSettingsStore store;
    EXPECT_EQ(store.read("Meshfold", "Settings", "MainLeft", "1000"), "1000");
    EXPECT_EQ(store.read("Meshfold", "Settings", "NoSuchKey", ""), "");
}

TEST(QtSettingsStore, ReadsBackWhatItWroteUnderTheUsersConfigFolder) {
    platform::QtSettingsStore store;
    std::string error;
    ASSERT_TRUE(store.write("Meshfold", "Settings", "MainWidth", "7200", error)) << error;
    ASSERT_TRUE(store.write("Meshfold", "Settings", "MainTop", "-15", error)) << error;
    EXPECT_EQ(store.read("Meshfold", "Settings", "MainWidth", "6500"), "7200");
    // Read through a second store, so the value cannot hang on the first object. The default of
    // 1000 differs from -15, so a lost write would show.
    EXPECT_EQ(platform::QtSettingsStore().read("Meshfold", "Settings", "MainTop", "1000"), "-15");
    EXPECT_TRUE(fs::exists(configHome() + "/Meshfold/Meshfold.conf"));
}

// Each case blocks the settings file in its own way: as root, permissions would not.
enum class Blocker { FileInPlaceOfTheFolder, FolderInPlaceOfTheFile, FifoInPlaceOfTheFile };

struct BlockedCase {
    const char* name;
    const char* application;
    Blocker blocker;
};

void PrintTo(const BlockedCase& row, std::ostream* out) { *out << row.name; }

// Builds the same kind of path the test above finds for Meshfold: a folder and a .conf file both
// named after the application. A failing ASSERT_EQ returns from this function only, and the
// calling test goes on.
void block(const BlockedCase& row) {
    const std::string application = row.application;
    const std::string folder = configHome() + "/" + application;
    const std::string file = folder + "/" + application + ".conf";
    switch (row.blocker) {
        case Blocker::FileInPlaceOfTheFolder:
            writeBytes(folder, "in the way");
            break;
        case Blocker::FolderInPlaceOfTheFile:
            fs::create_directories(file);
            break;
        case Blocker::FifoInPlaceOfTheFile:
            fs::create_directories(folder);
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
            break;
    }
}

class UnwritableSettings : public ::testing::TestWithParam<BlockedCase> {};

// Run in a child with a time limit: a pipe opened as the settings file must not hang.
TEST_P(UnwritableSettings, AreReportedAsAFailureWithoutWaiting) {
    const BlockedCase& row = GetParam();
    block(row);
    // The lambda answers by number because a failed EXPECT in a child process would not count in
    // this one.
    const int outcome = runInChild(
        [&] {
            platform::QtSettingsStore store;
            if (store.read(row.application, "Settings", "MainLeft", "1000") != "1000") return 1;
            std::string error;
            if (store.write(row.application, "Settings", "MainLeft", "1200", error)) return 2;
            // The application's name is part of the folder and of the file, so an error that gives
            // either path passes.
            return error.find(row.application) != std::string::npos ? 0 : 3;
        },
        false, 20);
    EXPECT_EQ(outcome, 0) << "1: no default read, 2: written, 3: the error names no file, "
                             "-1: it hung";
}

// Each row has an application name of its own, so what one row leaves in the way cannot block
// another.
INSTANTIATE_TEST_SUITE_P(Table, UnwritableSettings,
                         ::testing::Values(BlockedCase{"FileInPlaceOfTheFolder", "BlockedByFile",
                                                       Blocker::FileInPlaceOfTheFolder},
                                           BlockedCase{"FolderInPlaceOfTheFile", "BlockedByFolder",
                                                       Blocker::FolderInPlaceOfTheFile},
                                           BlockedCase{"FifoInPlaceOfTheFile", "BlockedByFifo",
                                                       Blocker::FifoInPlaceOfTheFile}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::testing
