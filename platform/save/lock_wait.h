// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

#include "core/file_system.h"
#include "core/translation.h"

namespace meshfold::platform {

// Told while this process waits for another program to release a file it reads (see LockWait),
// on the thread that set it; a wait on another thread just waits. A save is told by the
// LockWait its caller gives it (ReplaceOptions::wait).
void setLockWait(LockWait wait);

// The longest this process waits for another program to let go of a file, on every platform.
inline constexpr std::chrono::seconds kLockPatience{20};

// Tells the LockWait that `name` is still waited for; false when it gives up.
bool goOnWaiting(const std::string& name, bool first);

// Takes the lock of `fd` (exclusive, or shared), waiting for another program that holds it for
// at most kLockPatience, less when the LockWait gives up; false with errno EWOULDBLOCK then.
// `name` is the file's, for whoever is told of the wait. A file system without locks counts as
// locked. (POSIX only.)
bool lockWaiting(int fd, const std::string& name, bool exclusive = true);

// Why a file could not be had: another program held it all the while.
inline constexpr const char* kStillHeld = MESHFOLD_TRANSLATE_NOOP(
    "Save", "another program holds the file (a save of it may still be running)");

}  // namespace meshfold::platform
