#include "settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace meshfold::testing {
namespace {

namespace fs = std::filesystem;

// The test main points XDG_CONFIG_HOME at a fresh folder before any settings are made.
std::string configHome() { return std::getenv("XDG_CONFIG_HOME"); }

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
    EXPECT_EQ(platform::QtSettingsStore().read("Meshfold", "Settings", "MainTop", "1000"), "-15");
    EXPECT_TRUE(fs::exists(configHome() + "/Meshfold/Meshfold.conf"));
}

// Each case blocks the settings file in its own way: as root, permissions would not.
struct BlockedCase {
    const char* name;
    const char* application;
    bool folderIsAFile;  // else: the settings file is a folder
};

void PrintTo(const BlockedCase& row, std::ostream* out) { *out << row.name; }

class UnwritableSettings : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(UnwritableSettings, AreReportedAsAFailure) {
    const BlockedCase& testCase = GetParam();
    const std::string application = testCase.application;
    const std::string folder = configHome() + "/" + application;
    if (testCase.folderIsAFile) {
        writeBytes(folder, "in the way");
    } else {
        fs::create_directories(folder + "/" + application + ".conf");
    }
    platform::QtSettingsStore store;
    std::string error;
    EXPECT_FALSE(store.write(application, "Settings", "MainLeft", "1200", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(store.read(application, "Settings", "MainLeft", "1000"), "1000");
}

INSTANTIATE_TEST_SUITE_P(Table, UnwritableSettings,
                         ::testing::Values(BlockedCase{"FolderIsAFile", "BlockedByFile", true},
                                           BlockedCase{"FileIsAFolder", "BlockedByFolder", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::testing
