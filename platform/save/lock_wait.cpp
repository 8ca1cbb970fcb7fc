// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/lock_wait.h"

#include <utility>

namespace meshfold::platform {

namespace {

LockWait& theLockWait() {
    static LockWait wait;
    return wait;
}

}  // namespace

void setLockWait(LockWait wait) { theLockWait() = std::move(wait); }

bool goOnWaiting(const std::string& name, bool first) {
    const LockWait& told = theLockWait();
    return !told || told(name, first);
}

}  // namespace meshfold::platform
