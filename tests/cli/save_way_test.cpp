// SPDX-License-Identifier: GPL-3.0-or-later
// The way meshfold-cli saves a file, as the user sees it: hard links kept, the dry run naming
// the way, a file whose save in place was stopped refused until the user restores or keeps
// it, names planted beside a model left alone.

#include <fcntl.h>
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
#include "platform/disk_file_system.h"
#include "platform/file_identity.h"
#include "platform/save/held_folder.h"
#include "platform/save/save_marker.h"
#include "tests/cli/cli_cases.h"
#include "tests/support/real_files.h"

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
        platform::DiskFileSystem disk;
        auto clock = fixedClock();
        std::ostringstream out;
        std::ostringstream err;
        const int status = run(arguments, disk, clock, out, err);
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

// What a save killed in the middle of its overwrite leaves: a part-written model marked as
// such, and a whole copy of its earlier content beside it that the mark names.
class StoppedSave : public SaveWay {
protected:
    void SetUp() override {
        SaveWay::SetUp();
        writeBytes("m.obj", kPartWritten);
        writeBytes(kEarlier, kSource);
        mark(kEarlier);
    }
    static void mark(const std::string& earlierName) {
        platform::UniqueFd copy(::open(earlierName.c_str(), O_RDWR | O_CLOEXEC));
        platform::UniqueFd model(::open("m.obj", O_RDWR | O_CLOEXEC));
        ASSERT_TRUE(platform::markStoppedSave(model.get(), copy.get(), earlierName,
                                              platform::KeptIn::BesideTheFile));
    }
    static constexpr const char* kEarlier = ".m.obj.meshfold-earlier-abc123";
    const std::string kPartWritten = "# half new, half old: a mix\r\ng one\r\n";
};

// Reading it writes nothing: every way of reading fails that file with the message, names the
// earlier content and the way to settle it, and leaves both files as they are.
TEST_F(StoppedSave, IsRefusedByEveryReadAndChangedByNone) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"m.obj"},
                                                      {"--dry-run", "m.obj"},
                                                      {"-o", "-", "m.obj"},
                                                      {"-o", "out.obj", "m.obj"},
                                                      {"--backup", "m.obj"}}) {
        const Ran ran = runWith(arguments);
        EXPECT_EQ(ran.status, 1) << arguments.front();
        EXPECT_EQ(ran.out, "");
        EXPECT_NE(ran.err.find("m.obj: a save of it was stopped halfway, so it may be incomplete; "
                               "its content from before that save is kept in " +
                               folder_.file(kEarlier)),
                  std::string::npos)
            << ran.err;
        EXPECT_NE(ran.err.find("--restore m.obj"), std::string::npos) << ran.err;
        EXPECT_EQ(readBytes("m.obj"), kPartWritten);
        EXPECT_EQ(readBytes(kEarlier), kSource);
        EXPECT_EQ(namesIn("."), (std::vector<std::string>{kEarlier, "m.obj"}));
    }
}

struct SettleCase {
    const char* name;
    const char* option;
    bool restores;  // the earlier content comes back; else the file stays as it is
};

class SettleStoppedSave : public StoppedSave, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettleStoppedSave, ThenTheFileIsReadAsUsual) {
    const Ran settled = runWith({GetParam().option, "m.obj"});
    EXPECT_EQ(settled.status, 0) << settled.err;
    EXPECT_EQ(readBytes("m.obj"), GetParam().restores ? kSource : kPartWritten);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"m.obj"}) << "the earlier copy is gone";
    const Ran again = runWith({GetParam().option, "m.obj"});
    EXPECT_EQ(again.status, 1) << "there is nothing left to settle";
    const Ran ran = runWith({"m.obj"});
    EXPECT_EQ(ran.status, 0) << ran.err;
}

INSTANTIATE_TEST_SUITE_P(Choices, SettleStoppedSave,
                         ::testing::Values(SettleCase{"Restore", "--restore", true},
                                           SettleCase{"KeepAsItIs", "--keep-as-is", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Saving over a marked file from elsewhere (-o) would lose the word of where its earlier
// content is: refused until the stopped save is settled.
TEST_F(StoppedSave, IsNotSavedOverUntilItIsSettled) {
    writeBytes("other.obj", kSource);
    const Ran ran = runWith({"-o", "m.obj", "other.obj"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("before saving over it"), std::string::npos) << ran.err;
    EXPECT_EQ(readBytes("m.obj"), kPartWritten);
    EXPECT_EQ(readBytes(kEarlier), kSource);
}

// A mark is only as good as the binding of the copy it names: a file put under that name
// (another user's private file, renamed there) is no copy of this file. Restoring uses nothing
// of it; keeping the file as it is removes the mark alone and says so.
TEST_F(StoppedSave, AFileThatIsNotTheBoundCopyIsNeitherUsedNorRemoved) {
    fs::remove(kEarlier);
    writeBytes(kEarlier, "private");
    const Ran restored = runWith({"--restore", "m.obj"});
    EXPECT_EQ(restored.status, 1);
    EXPECT_NE(restored.err.find("names no copy of this file"), std::string::npos) << restored.err;
    EXPECT_EQ(readBytes("m.obj"), kPartWritten);
    const Ran kept = runWith({"--keep-as-is", "m.obj"});
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_NE(kept.err.find("only the mark was removed"), std::string::npos) << kept.err;
    EXPECT_EQ(readBytes(kEarlier), "private");
    EXPECT_EQ(readBytes("m.obj"), kPartWritten);
    EXPECT_EQ(runWith({"-o", "-", "m.obj"}).status, 0) << "the file reads as any other now";
}

// Names another user may put beside a model, where a save once kept its scratch files, neither
// stop a save nor are touched by it.
TEST_F(SaveWay, NamesPlantedBesideAModelAreLeftAlone) {
    writeBytes("a.obj", kSource);
    writeBytes(".a.obj.meshfold-saving", "planted");
    writeBytes(".a.obj.meshfold-backup", "planted");
    fs::create_symlink(elsewhere_.file("target"), ".a.obj.meshfold-record");
    const Ran ran = runWith({"--backup", "a.obj"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(readBytes("a.obj"), kClean);
    EXPECT_EQ(readBytes("a.obj.bak"), kSource);
    EXPECT_EQ(readBytes(".a.obj.meshfold-saving"), "planted");
    EXPECT_EQ(readBytes(".a.obj.meshfold-backup"), "planted");
    EXPECT_EQ(namesIn("."),
              (std::vector<std::string>{".a.obj.meshfold-backup", ".a.obj.meshfold-record",
                                        ".a.obj.meshfold-saving", "a.obj", "a.obj.bak"}));
    EXPECT_FALSE(fs::exists(elsewhere_.file("target")));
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
    EXPECT_EQ(ran.err,
              "meshfold-cli: drop/new.obj: cannot save: its folder lets no file be "
              "renamed into place (append-only); nothing was changed\n");
    EXPECT_EQ(names, std::vector<std::string>{});
}

}  // namespace
}  // namespace meshfold::cli::testing
