// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/lock_wait.h"

#include <mutex>
#include <thread>
#include <utility>

namespace meshfold::platform {

namespace {

// The LockWait of the thread that set it: a read on another thread (a Convert All run) waits
// without telling it, as it may touch the window.
struct ThreadsWait {
    std::mutex mutex;
    LockWait wait;
    std::thread::id owner;
};

ThreadsWait& theLockWait() {
    static ThreadsWait wait;
    return wait;
}

}  // namespace

void setLockWait(LockWait wait) {
    ThreadsWait& told = theLockWait();
    const std::lock_guard lock(told.mutex);
    told.wait = std::move(wait);
    told.owner = std::this_thread::get_id();
}

bool goOnWaiting(const std::string& name, bool first) {
    ThreadsWait& told = theLockWait();
    LockWait wait;
    {
        const std::lock_guard lock(told.mutex);
        if (told.owner != std::this_thread::get_id()) return true;
        wait = told.wait;
    }
    return !wait || wait(name, first);
}

}  // namespace meshfold::platform
