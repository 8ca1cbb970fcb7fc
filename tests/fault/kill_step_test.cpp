// SPDX-License-Identifier: GPL-3.0-or-later
// The write-back killed at exact steps, by having strace deliver SIGKILL when the writer enters
// a given system call for the n-th time. Where the random kills show that no moment mixes the
// old and new file, this shows what each moment leaves behind: nothing, as the new content has
// no name until the rename, but for the one step between naming it and the rename.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/fault/child_process.h"
#include "tests/fault/fault_content.h"
#include "tests/fault/fault_files.h"
#include "tests/support/real_files.h"

namespace {

using meshfold::fault::ChildProcess;
using meshfold::fault::isTemporaryFor;
using meshfold::fault::listedModels;
using meshfold::fault::modelFile;
using meshfold::fault::sameBytes;
using meshfold::testing::namesIn;
using meshfold::testing::readBytes;
using meshfold::testing::TempFolder;

// Over 8 MB, so the writer's early start of the disk writes runs at least once.
constexpr std::size_t kLines = 400'000;
const std::string kTarget = "model.obj";

enum class Left { Nothing, WholeTemporary };

struct KillStep {
    const char* name;
    const char* syscall;  // SIGKILL on entering it ...
    int when;             // ... for this time
    bool replaced;        // the file holds the new version afterwards
    Left left;
};

void PrintTo(const KillStep& s, std::ostream* os) { *os << s.name; }

bool straceWorks() {
    return std::system("strace -qq -o /dev/null -e trace=none true >/dev/null 2>&1") == 0;
}

class WriteBackKilledAt : public ::testing::TestWithParam<KillStep> {
protected:
    std::string target() const { return folder_.file(kTarget); }
    std::vector<std::string> temporaries() const {
        std::vector<std::string> found;
        for (const std::string& name : namesIn(folder_.path()))
            if (name != kTarget) found.push_back(name);
        return found;
    }

    TempFolder folder_;
};

TEST_P(WriteBackKilledAt, LeavesTheOldOrNewFileAndAHiddenTemporaryAtMost) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace here; exact kill steps not tested";
    const KillStep& step = GetParam();
    const std::string oldBytes = modelFile(0, kLines);
    const std::string newBytes = modelFile(1, kLines);
    meshfold::testing::writeBytes(target(), oldBytes);

    const std::string inject =
        std::string(step.syscall) + ":signal=KILL:when=" + std::to_string(step.when);
    ChildProcess writer({"/usr/bin/strace", "-qq", "-o", "/dev/null", "-e",
                         std::string("trace=") + step.syscall, "-e", "inject=" + inject,
                         MESHFOLD_WRITE_BACK_DRIVER, target(), "1", std::to_string(kLines)});
    ASSERT_TRUE(writer.started());
    writer.waitForStep("done");
    EXPECT_NE(writer.wait(), 0) << "the writer was not killed at " << inject;

    EXPECT_TRUE(sameBytes(readBytes(target()), step.replaced ? newBytes : oldBytes));
    const auto left = temporaries();
    if (step.left == Left::Nothing) {
        EXPECT_TRUE(left.empty()) << left.front();
    } else {
        ASSERT_EQ(left.size(), 1u);
        EXPECT_TRUE(isTemporaryFor(left[0], kTarget)) << left[0];
        EXPECT_EQ(std::filesystem::file_size(std::filesystem::path(folder_.path()) / left[0]),
                  newBytes.size());
    }
    EXPECT_EQ(listedModels(folder_.path()), std::set<std::string>{kTarget});

    // A later save is not in the way of what the dead one left.
    ChildProcess again({MESHFOLD_WRITE_BACK_DRIVER, target(), "0", std::to_string(kLines)});
    again.waitForStep("done");
    EXPECT_EQ(again.wait(), 0);
    EXPECT_TRUE(sameBytes(readBytes(target()), oldBytes));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WriteBackKilledAt,
    ::testing::Values(KillStep{"OnSettingThePermissions", "fchmod", 1, false, Left::Nothing},
                      KillStep{"BeforeTheFirstLine", "write", 2, false, Left::Nothing},
                      KillStep{"HalfwayThroughTheLines", "write", 7, false, Left::Nothing},
                      KillStep{"OnStartingTheDiskWrites", "sync_file_range", 1, false,
                               Left::Nothing},
                      KillStep{"OnFlushingToDisk", "fsync", 1, false, Left::Nothing},
                      KillStep{"OnTakingTheLock", "flock", 1, false, Left::Nothing},
                      KillStep{"OnNamingTheNewContent", "linkat", 1, false, Left::Nothing},
                      KillStep{"OnTheRename", "renameat", 1, false, Left::WholeTemporary},
                      KillStep{"OnSyncingTheFolder", "fsync", 2, true, Left::Nothing}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
