// SPDX-License-Identifier: GPL-3.0-or-later
// A run of many models (the window's Convert All, on a thread of its own) that meets a model
// another program holds locked: it waits on its own, tells nobody else's LockWait from its
// thread, and a cancel ends the wait at once, leaving the model as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "core/batch/batch_run.h"
#include "platform/disk_file_system.h"
#include "platform/save/lock_wait.h"
#include "platform/unique_fd.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/real_files.h"

namespace {

using namespace std::chrono_literals;
using meshfold::testing::readBytes;
using meshfold::testing::writeBytes;

constexpr const char* kModel = "# a model\r\ng one\r\nv 1 2 3\r\ng two\r\nf 1 1 1\r\n";

// Records which threads told of a wait.
struct WaitRecorder {
    std::mutex mutex;
    std::vector<std::thread::id> callers;
    meshfold::LockWait wait() {
        return [this](const std::string&, bool) {
            const std::lock_guard lock(mutex);
            callers.push_back(std::this_thread::get_id());
            return true;
        };
    }
};

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(LockedBatch, WaitsOnItsOwnAndACancelEndsTheWaitAtOnce) {
    meshfold::testing::TempFolder folder;
    const std::string free = folder.file("a.obj");
    const std::string held = folder.file("b.obj");
    writeBytes(free, kModel);
    writeBytes(held, kModel);
    // Another program's hold: a shared lock on its own open file.
    const meshfold::platform::UniqueFd holder(::open(held.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(holder.get(), LOCK_SH), 0);

    meshfold::platform::DiskFileSystem files;
    WaitRecorder window;
    files.setLockWait(window.wait());
    meshfold::testing::FixedClock clock;
    meshfold::BatchRun run({{free, 0}, {held, 0}}, {}, files, clock);
    run.start();
    // At the held model: the first is done, the second waits.
    ASSERT_TRUE(waitUntil([&] { return run.progress().finished >= 1; }, 20s));
    std::this_thread::sleep_for(200ms);
    const auto cancelled = std::chrono::steady_clock::now();
    run.cancel();
    ASSERT_TRUE(waitUntil([&] { return run.ended(); }, 10s)) << "the cancel did not end the wait";
    const auto took = std::chrono::steady_clock::now() - cancelled;
    EXPECT_LT(took, std::chrono::duration_cast<std::chrono::nanoseconds>(
                        meshfold::platform::kLockPatience / 2))
        << "the wait ran on after the cancel";

    EXPECT_TRUE(window.callers.empty()) << "the run told the window's LockWait from its thread";
    ASSERT_EQ(run.results().size(), 2u);
    EXPECT_EQ(run.results()[0].job.outcome, meshfold::JobOutcome::Done);
    EXPECT_NE(run.results()[1].job.outcome, meshfold::JobOutcome::Done);
    EXPECT_EQ(readBytes(held), kModel) << "the held model was changed";
    files.setLockWait({});
}

}  // namespace
