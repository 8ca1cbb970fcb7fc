// The way meshfold-cli saves a file, as the user sees it: hard links kept, the dry run naming
// the way, an interrupted in-place save finished with a note, leftovers of killed saves gone.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"
#include "core/clock.h"
#include "platform/file_identity.h"
#include "platform/save_journal.h"
#include "tests/cli/cli_cases.h"
#include "tests/platform/test_support.h"

namespace meshfold::cli::testing {
namespace {

namespace fs = std::filesystem;
using meshfold::testing::namesIn;
using meshfold::testing::readBytes;
using meshfold::testing::TempFolder;
using meshfold::testing::writeBytes;

struct Ran {
    int status;
    std::string out;
    std::string err;
};

class SaveWay : public ::testing::Test {
protected:
    void SetUp() override {
        char cwd[PATH_MAX];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        previous_ = cwd;
        ASSERT_EQ(::chdir(folder_.path().c_str()), 0);
        ::setenv("XDG_STATE_HOME", state_.path().c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_STATE_HOME");
        ASSERT_EQ(::chdir(previous_.c_str()), 0);
    }
    Ran runWith(const std::vector<std::string>& arguments) {
        FixedClock clock;
        std::ostringstream out;
        std::ostringstream err;
        const int status = run(arguments, clock, out, err);
        return {status, out.str(), err.str()};
    }
    std::string stateFolder() const { return state_.path() + "/meshfold"; }

    TempFolder folder_;
    TempFolder elsewhere_;
    TempFolder state_;
    std::string previous_;
};

TEST_F(SaveWay, AHardLinkedModelKeepsEveryName) {
    writeBytes("a.obj", kSource);
    const std::string other = elsewhere_.file("deployed.obj");
    ASSERT_EQ(::link("a.obj", other.c_str()), 0);

    const Ran dry = runWith({"--dry-run", "a.obj"});
    EXPECT_EQ(dry.out, summary("a.obj",
                               "save: in place, guarded: the file has 2 names (hard links), "
                               "which replacing it would split\n"));
    const Ran ran = runWith({"--backup", "a.obj"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(readBytes("a.obj"), kClean);
    EXPECT_EQ(readBytes(other), kClean);
    EXPECT_EQ(readBytes("a.obj.bak"), kSource);
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"a.obj", "a.obj.bak"}));
}

// What a save killed in the middle of its overwrite leaves: a part-written model, its complete
// new content in the guard copy and the record naming both. The next run finishes it first,
// says so, and then does its own work on the finished file.
TEST_F(SaveWay, AnInterruptedInPlaceSaveIsFinishedWithANote) {
    writeBytes("m.obj", "# half new, half old: a mix\r\ng one\r\n");
    struct stat info {};
    ASSERT_EQ(::stat("m.obj", &info), 0);
    const FileIdentity identity{static_cast<std::uint64_t>(info.st_dev),
                                static_cast<std::uint64_t>(info.st_ino)};
    std::string statePath;
    const platform::UniqueFd state = platform::openStateFolder(statePath);
    ASSERT_TRUE(state.valid());
    const std::string guard = statePath + "/" + platform::guardName(identity);
    writeBytes(guard, kSource);
    ASSERT_TRUE(platform::writeRecord(
        state.get(), platform::recordName(identity),
        {folder_.file("m.obj"), identity, kSource.size(), guard}));

    const Ran ran = runWith({"m.obj"});
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.err, "meshfold-cli: m.obj: a save of it was stopped while it wrote the file in "
                       "place; it has been finished from its guard copy\n");
    EXPECT_EQ(readBytes("m.obj"), kClean);
    EXPECT_EQ(namesIn(stateFolder()), std::vector<std::string>{});
}

TEST_F(SaveWay, LeftoversOfKilledSavesAreFoundByName) {
    writeBytes("a.obj", kSource);
    writeBytes(".a.obj.meshfold-saving", "part of a killed save");
    writeBytes(".a.obj.meshfold-backup", "part of a killed backup");
    const Ran ran = runWith({"a.obj"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(readBytes("a.obj"), kClean);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"a.obj"});
    EXPECT_FALSE(fs::exists(stateFolder())) << "a save that needs no guard makes no state folder";
}

TEST_F(SaveWay, ANewFileInAnAppendOnlyFolderIsRefusedTruly) {
    if (::geteuid() != 0) GTEST_SKIP() << "chattr +a needs root";
    writeBytes("a.obj", kSource);
    fs::create_directory("drop");
    if (std::system("chattr +a drop 2>/dev/null") != 0)
        GTEST_SKIP() << "this file system has no append-only folders";
    const Ran ran = runWith({"-o", "drop/new.obj", "a.obj"});
    const auto names = namesIn("drop");
    EXPECT_EQ(std::system("chattr -a drop"), 0);
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "meshfold-cli: drop/new.obj: cannot save: its folder lets no file be "
                       "renamed into place (append-only); nothing was changed\n");
    EXPECT_EQ(names, std::vector<std::string>{});
}

}  // namespace
}  // namespace meshfold::cli::testing
