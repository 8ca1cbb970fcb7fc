// SPDX-License-Identifier: GPL-3.0-or-later
// The write-back killed with SIGKILL at random moments of replacing a large file: afterwards
// the file holds exactly the old bytes or exactly the new ones, and whatever temporary file the
// dead writer left is hidden from the file list, and removed by the next save.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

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
using Duration = ChildProcess::Clock::duration;

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kLines = 400'000;  // about 11 MB: the instrumented writer is slow
#else
constexpr std::size_t kLines = 2'000'000;  // about 66 MB
#endif
constexpr unsigned kSeed = 20261222;
const std::string kTarget = "model.obj";
using Perms = std::filesystem::perms;
// Readable by its group only: a private model must stay private through every kill.
constexpr Perms kMode = Perms::owner_read | Perms::owner_write | Perms::group_read;

Perms permissionsOf(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions();
}

// The step a kill aims at: a random moment after the driver reports reaching it, within the
// time the step took in an undisturbed run.
struct Aim {
    const char* after;  // the driver's report to wait for; "" for the start of the process
    const char* until;  // the report that ends the step
    int runs;
};

const Aim kAims[] = {
    {"", "open", 4},
    {"open", "writing", 6},
    {"writing", "commit", 12},
    {"commit", "done", 14},
};

// What the folder says about the moment the writer died.
std::string momentOfDeath(bool killed, bool replaced, const std::vector<std::string>& newTemps,
                          std::size_t tempSize, std::size_t fullSize) {
    if (!killed) return "had finished";
    if (replaced) return "after the rename";
    if (newTemps.empty()) return "before the rename, nothing left";
    if (tempSize < fullSize) return "a part-written temporary left";
    return "named for the rename, left";
}

class WriteBackKill : public ::testing::Test {
protected:
    std::string target() const { return folder_.file(kTarget); }

    std::vector<std::string> temporaries() const {
        std::vector<std::string> found;
        for (const std::string& name : namesIn(folder_.path()))
            if (name != kTarget) found.push_back(name);
        return found;
    }

    ChildProcess start(int version) const {
        return ChildProcess({MESHFOLD_WRITE_BACK_DRIVER, target(), std::to_string(version),
                             std::to_string(kLines)});
    }

    // The time each report came in an undisturbed run.
    std::map<std::string, Duration> timeSteps(int version) const {
        ChildProcess child = start(version);
        child.waitForStep("done");
        EXPECT_EQ(child.wait(), 0);
        std::map<std::string, Duration> at{{"", Duration::zero()}};
        for (std::size_t i = 0; i < child.steps().size(); ++i)
            at[child.steps()[i]] = child.stepTimes()[i];
        return at;
    }

    TempFolder folder_;
    const std::string versions_[2] = {modelFile(0, kLines), modelFile(1, kLines)};
};

TEST_F(WriteBackKill, LeavesTheOldFileOrTheNewNeverAMix) {
    meshfold::testing::writeBytes(target(), versions_[0]);
    std::filesystem::permissions(target(), kMode);
    const auto steps = timeSteps(1);
    ASSERT_TRUE(sameBytes(readBytes(target()), versions_[1])) << "an undisturbed write-back failed";
    ASSERT_TRUE(temporaries().empty());
    ASSERT_EQ(steps.size(), 5u) << "the driver did not report every step";

    std::mt19937 random(kSeed);
    int current = 1;
    std::map<std::string, std::map<std::string, int>> table;  // aim -> moment -> kills
    int leftBehind = 0;
    // Names an earlier kill left stay (no later save of this kind lists the folder): each
    // kill is judged by what it left itself.
    std::vector<std::string> leftEarlier;
    for (const Aim& aim : kAims) {
        const Duration length = steps.at(aim.until) - steps.at(aim.after);
        for (int run = 0; run < aim.runs; ++run) {
            const int next = 1 - current;
            std::uniform_int_distribution<Duration::rep> pick(0, length.count());
            ChildProcess child = start(next);
            ASSERT_TRUE(child.started());
            if (*aim.after != '\0') {
                ASSERT_TRUE(child.waitForStep(aim.after));
            }
            const auto from = *aim.after != '\0' ? ChildProcess::Clock::now() : child.startTime();
            child.readStepsUntil(from + Duration(pick(random)));
            const bool killed = child.kill();
            const int status = child.wait();

            const std::string bytes = readBytes(target());
            const bool old = bytes == versions_[current];
            const bool replaced = bytes == versions_[next];
            ASSERT_TRUE(old || replaced)
                << "a mix after a kill aimed after \"" << aim.after << "\": " << bytes.size()
                << " bytes, old " << versions_[current].size() << ", new "
                << versions_[next].size();
            if (!killed) {
                EXPECT_EQ(status, 0);
            }

            // The new content has a name only between two system calls before the rename, so
            // a kill leaves nothing, bar the rare one that lands there.
            std::vector<std::string> left;
            for (const std::string& name : temporaries())
                if (std::find(leftEarlier.begin(), leftEarlier.end(), name) == leftEarlier.end())
                    left.push_back(name);
            EXPECT_LE(left.size(), 1u);
            for (const std::string& name : left)
                EXPECT_TRUE(isTemporaryFor(name, kTarget)) << "unexpected file " << name;
            for (const std::string& name : left)
                EXPECT_EQ(permissionsOf(std::filesystem::path(folder_.path()) / name) & ~kMode,
                          Perms::none)
                    << "a dead writer's copy is open to more than the model is";
            EXPECT_EQ(permissionsOf(target()), kMode) << "the model lost its permissions";
            const std::size_t tempSize =
                left.empty() ? 0
                             : std::filesystem::file_size(std::filesystem::path(folder_.path()) /
                                                          left.front());
            ++table[aim.after]
                   [momentOfDeath(killed, replaced, left, tempSize, versions_[next].size())];
            if (!left.empty()) ++leftBehind;
            leftEarlier.insert(leftEarlier.end(), left.begin(), left.end());
            if (replaced) current = next;
        }
    }

    // Whatever the dead writers left is hidden from the file list and in the way of no save.
    EXPECT_EQ(listedModels(folder_.path()), std::set<std::string>{kTarget});
    const int last = 1 - current;
    ChildProcess after = start(last);
    after.waitForStep("done");
    EXPECT_EQ(after.wait(), 0);
    EXPECT_TRUE(sameBytes(readBytes(target()), versions_[last])) << "a save after the kills failed";
    EXPECT_EQ(table["writing"]["a part-written temporary left"], 0);
    EXPECT_GT(table["writing"]["before the rename, nothing left"], 0)
        << "no kill landed while the new content was being written";

    std::printf("write-back of %zu bytes killed at random moments (seed %u):\n",
                versions_[0].size(), kSeed);
    for (const auto& [aim, moments] : table)
        for (const auto& [moment, kills] : moments)
            std::printf("  aimed after %-9s %-38s %3d\n",
                        aim.empty() ? "start" : ("\"" + aim + "\"").c_str(), moment.c_str(), kills);
    std::printf("  kills that left a temporary file: %d (one at most, hidden, none listed)\n",
                leftBehind);
}

}  // namespace
