// SPDX-License-Identifier: GPL-3.0-or-later
// The guarded in-place save (a model with hard links) killed at exact steps and at random
// moments. Afterwards every name of the model holds exactly the old bytes or exactly the new
// ones, or the model carries the mark of the stopped save, which keeps every reader from
// taking it for whole and names a complete copy of the old bytes; never a mix that nothing
// knows of. Reading a marked model changes nothing; --restore puts the old bytes back.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/file_byte_source.h"
#include "platform/file_identity.h"
#include "platform/save/atomic_file.h"
#include "platform/save/save_marker.h"
#include "tests/fault/child_process.h"
#include "tests/fault/fault_content.h"
#include "tests/fault/fault_files.h"
#include "tests/support/real_files.h"

namespace {

using meshfold::fault::ChildProcess;
using meshfold::fault::modelFile;
using meshfold::fault::sameBytes;
using meshfold::testing::namesIn;
using meshfold::testing::readBytes;
using meshfold::testing::TempFolder;
using Duration = ChildProcess::Clock::duration;

constexpr std::size_t kLines = 400'000;  // over 8 MB, about 11 MB
const std::string kTarget = "model.obj";

enum class Left { Old, New, Marked };

bool carriesTheMark(const std::string& path) {
    return ::getxattr(path.c_str(), meshfold::platform::kUnfinishedSaveAttribute, nullptr, 0) >= 0;
}

// A reader of a marked file is told, and reads (and writes) nothing.
void expectRefusedByReaders(const std::string& path) {
    std::string error;
    std::optional<meshfold::UnfinishedSave> unfinished;
    EXPECT_EQ(meshfold::platform::openFileByteSource(path, error, &unfinished), nullptr);
    ASSERT_TRUE(unfinished.has_value()) << error;
    EXPECT_NE(error.find("stopped halfway"), std::string::npos) << error;
}

// A model with a second name in another folder, and a state folder of the test's own.
class GuardedSave : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_STATE_HOME", state_.path().c_str(), 1);
        meshfold::testing::writeBytes(target(), versions_[0]);
        ASSERT_EQ(::link(target().c_str(), otherName().c_str()), 0);
        written_ = meshfold::platform::regularFileFacts(target());
    }
    void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }

    std::string target() const { return folder_.file(kTarget); }
    std::string otherName() const { return deployed_.file("deployed.obj"); }
    std::filesystem::path stateFolder() const {
        return std::filesystem::path(state_.path()) / "meshfold";
    }
    // Copies of earlier content left by a save killed after it cleared the mark, before it
    // removed the copy: hidden, named at random, whole.
    std::size_t strayCopies(const std::filesystem::path& folder) const {
        std::size_t stray = 0;
        if (!std::filesystem::exists(folder)) return stray;
        for (const std::string& name : namesIn(folder))
            if (name.find(".meshfold-earlier-") != std::string::npos ||
                name.starts_with("earlier-"))
                ++stray;
        return stray;
    }
    ChildProcess start(int version, const std::vector<std::string>& prefix = {}) const {
        std::vector<std::string> command = prefix;
        command.insert(command.end(), {MESHFOLD_WRITE_BACK_DRIVER, target(),
                                       std::to_string(version), std::to_string(kLines)});
        return ChildProcess(command);
    }

    // What a kill left, told by the bytes and the mark. A marked file is refused by readers,
    // changed by none of them, and put back whole by a restore, here as the user would.
    Left judge(int oldVersion, int newVersion) {
        const std::string bytes = readBytes(target());
        EXPECT_TRUE(sameBytes(readBytes(otherName()), bytes)) << "the names were split";
        if (carriesTheMark(target())) {
            expectRefusedByReaders(target());
            EXPECT_TRUE(sameBytes(readBytes(target()), bytes)) << "a reader wrote";
            expectRestoredTo(oldVersion);
            return Left::Marked;
        }
        if (bytes == versions_[newVersion]) return Left::New;
        EXPECT_TRUE(sameBytes(bytes, versions_[oldVersion])) << "a mix with no mark on it";
        return Left::Old;
    }

    void expectRestoredTo(int oldVersion) {
        const meshfold::Settled restored = meshfold::platform::restoreEarlierContent(target());
        EXPECT_TRUE(restored.done) << restored.error;
        EXPECT_TRUE(sameBytes(readBytes(target()), versions_[oldVersion]));
        EXPECT_TRUE(sameBytes(readBytes(otherName()), versions_[oldVersion]));
        EXPECT_FALSE(carriesTheMark(target()));
    }

    // Whether the user nobody, in a child, restores the model.
    bool restoredAsNobody() {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(120);
            ::_exit(meshfold::platform::restoreEarlierContent(target()).done ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // The same, where the earlier content is in the user nobody's state folder: only nobody
    // restores it, in a child.
    Left judgeAsNobody(int oldVersion, int newVersion) {
        if (!carriesTheMark(target())) {
            const std::string bytes = readBytes(target());
            if (bytes == versions_[newVersion]) return Left::New;
            EXPECT_TRUE(sameBytes(bytes, versions_[oldVersion])) << "a mix with no mark on it";
            return Left::Old;
        }
        expectRefusedByReaders(target());
        EXPECT_TRUE(restoredAsNobody()) << "not restored";
        EXPECT_TRUE(sameBytes(readBytes(target()), versions_[oldVersion]));
        EXPECT_FALSE(carriesTheMark(target()));
        return Left::Marked;
    }

    TempFolder folder_;
    TempFolder deployed_;
    TempFolder state_;
    std::optional<meshfold::FileFacts> written_;  // the model as SetUp wrote it
    const std::string versions_[2] = {modelFile(0, kLines), modelFile(1, kLines)};
};

struct KillStep {
    const char* name;
    const char* syscall;  // SIGKILL on entering it ...
    int when;             // ... for this time
    Left left;
    bool strayCopy = false;  // the copy of the earlier content outlives the save
};

void PrintTo(const KillStep& s, std::ostream* os) { *os << s.name; }

bool straceWorks() {
    return std::system("strace -qq -o /dev/null -e trace=none true >/dev/null 2>&1") == 0;
}

class GuardedSaveKilledAt : public GuardedSave, public ::testing::WithParamInterface<KillStep> {
protected:
    // A later save is not in the way of what the dead one left, and removes the copy bound to
    // the model that no mark names.
    void expectALaterSaveSettlesIt() {
        ChildProcess again = start(0);
        again.waitForStep("done");
        EXPECT_EQ(again.wait(), 0);
        EXPECT_TRUE(sameBytes(readBytes(otherName()), versions_[0]));
        EXPECT_FALSE(carriesTheMark(target()));
        EXPECT_EQ(namesIn(folder_.path()), std::vector<std::string>{kTarget});
    }
};

TEST_P(GuardedSaveKilledAt, LeavesOldNewOrMarked) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace here; exact kill steps not tested";
    const KillStep& step = GetParam();
    const std::string inject =
        std::string(step.syscall) + ":signal=KILL:when=" + std::to_string(step.when);
    ChildProcess writer =
        start(1, {"/usr/bin/strace", "-qq", "-o", "/dev/null", "-e",
                  std::string("trace=") + step.syscall, "-e", "inject=" + inject});
    ASSERT_TRUE(writer.started());
    writer.waitForStep("done");
    EXPECT_NE(writer.wait(), 0) << "the writer was not killed at " << inject;
    // The earlier content is offered with the time it was written, not the save's.
    if (step.left == Left::Marked) {
        EXPECT_EQ(meshfold::platform::boundEarlierContent(target()), written_);
    }
    EXPECT_EQ(judge(0, 1), step.left);
    EXPECT_EQ(namesIn(deployed_.path()), std::vector<std::string>{"deployed.obj"});
    EXPECT_EQ(namesIn(folder_.path()).size(), 1 + strayCopies(folder_.path()));
    EXPECT_EQ(strayCopies(folder_.path()), step.strayCopy ? 1u : 0u);

    expectALaterSaveSettlesIt();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GuardedSaveKilledAt,
    ::testing::Values(KillStep{"WritingTheNewContent", "write", 4, Left::Old},
                      KillStep{"OnFlushingTheNewContent", "fsync", 1, Left::Old},
                      KillStep{"OnClaimingTheRoom", "fallocate", 1, Left::Old},
                      KillStep{"CopyingTheEarlierContent", "pwrite64", 5, Left::Old},
                      KillStep{"OnTimingTheEarlierContent", "utimensat", 1, Left::Old},
                      KillStep{"OnFlushingTheEarlierContent", "fsync", 2, Left::Old},
                      KillStep{"OnNamingTheEarlierContent", "linkat", 1, Left::Old},
                      // The first two bind the new content and the copy, both still unnamed.
                      KillStep{"OnBindingTheNewContent", "fsetxattr", 1, Left::Old},
                      KillStep{"OnBindingTheEarlierContent", "fsetxattr", 2, Left::Old},
                      KillStep{"OnMarkingTheFile", "fsetxattr", 3, Left::Old, true},
                      KillStep{"OnFlushingTheMark", "fsync", 4, Left::Marked},
                      KillStep{"HalfwayThroughTheOverwrite", "pwrite64", 16, Left::Marked},
                      KillStep{"OnCuttingToSize", "ftruncate", 1, Left::Marked},
                      KillStep{"OnFlushingTheFile", "fsync", 5, Left::Marked},
                      KillStep{"OnClearingTheMark", "fremovexattr", 1, Left::Marked},
                      KillStep{"OnRemovingTheEarlierContent", "unlinkat", 1, Left::New, true}),
    [](const auto& param) { return std::string(param.param.name); });

// A save given a path relative to its working folder, stopped in the overwrite, is restored by
// a run from another folder: the mark names the earlier content by its whole path.
TEST_F(GuardedSave, AStoppedSaveOfARelativePathIsRestoredFromElsewhere) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace here";
    ChildProcess writer({"/usr/bin/env", "--chdir=" + folder_.path(), "/usr/bin/strace", "-qq",
                         "-o", "/dev/null", "-e", "trace=pwrite64", "-e",
                         "inject=pwrite64:signal=KILL:when=16", MESHFOLD_WRITE_BACK_DRIVER, kTarget,
                         "1", std::to_string(kLines)});
    ASSERT_TRUE(writer.started());
    writer.waitForStep("done");
    EXPECT_NE(writer.wait(), 0);
    EXPECT_EQ(judge(0, 1), Left::Marked);
}

// Random moments, many times, alternating the versions: for a model with a second name, and
// for a writable model in a folder its user (nobody) may not write, whose guard copy and
// record go to that user's state folder.
enum class Why { HardLinked, UnwritableFolder };

class GuardedSaveKilledAtRandom : public GuardedSave, public ::testing::WithParamInterface<Why> {
protected:
    void SetUp() override {
        GuardedSave::SetUp();
        if (GetParam() != Why::UnwritableFolder) return;
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the save as nobody";
        ASSERT_EQ(::unlink(otherName().c_str()), 0);
        ASSERT_EQ(::chmod(target().c_str(), 0666), 0);
        ASSERT_EQ(::chown(state_.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);
        asNobody_ = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    }
    void TearDown() override {
        ::chmod(folder_.path().c_str(), 0755);
        GuardedSave::TearDown();
    }
    bool linked() const { return GetParam() == Why::HardLinked; }

    static constexpr uid_t kNobody = 65534;
    std::vector<std::string> asNobody_;
};

TEST_P(GuardedSaveKilledAtRandom, NeverLeavesAnUnknownMix) {
    ChildProcess undisturbed = start(1, asNobody_);
    undisturbed.waitForStep("done");
    ASSERT_EQ(undisturbed.wait(), 0);
    ASSERT_TRUE(sameBytes(readBytes(target()), versions_[1]));
    const Duration length = undisturbed.stepTimes().back();

    std::mt19937 random(20261222);
    std::uniform_int_distribution<Duration::rep> pick(0, length.count());
    int current = 1;
    std::map<Left, int> table;
    for (int run = 0; run < 30; ++run) {
        const int next = 1 - current;
        ChildProcess child = start(next, asNobody_);
        ASSERT_TRUE(child.started());
        child.readStepsUntil(child.startTime() + Duration(pick(random)));
        child.kill();
        child.wait();
        const Left left = linked() ? judge(current, next) : judgeAsNobody(current, next);
        ++table[left];
        if (left == Left::New) current = next;
    }
    const std::size_t stray = strayCopies(folder_.path()) + strayCopies(stateFolder());
    std::printf(
        "guarded in-place save (%s) of %zu bytes killed at random moments: old %d, "
        "new %d, marked and restored %d; stray copies of earlier content %zu\n",
        linked() ? "hard-linked" : "unwritable folder", versions_[0].size(), table[Left::Old],
        table[Left::New], table[Left::Marked], stray);
    EXPECT_GT(table[Left::Old] + table[Left::Marked], 0) << "no kill landed before the end";
    // Only the moment between clearing the mark and removing the copy can leave one.
    EXPECT_LE(stray, 3u);
    EXPECT_EQ(namesIn(folder_.path()).size(), 1 + strayCopies(folder_.path()));

    ChildProcess last = start(1 - current, asNobody_);
    last.waitForStep("done");
    EXPECT_EQ(last.wait(), 0);
    EXPECT_TRUE(sameBytes(readBytes(target()), versions_[1 - current]));
}

INSTANTIATE_TEST_SUITE_P(Why, GuardedSaveKilledAtRandom,
                         ::testing::Values(Why::HardLinked, Why::UnwritableFolder),
                         [](const auto& param) {
                             return param.param == Why::HardLinked ? "HardLinked"
                                                                   : "UnwritableFolder";
                         });

}  // namespace
