// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/file_system.h"
#include "platform/save/save_system.h"

namespace meshfold::platform {

// The small acts several steps share, each over the seam alone.

// Copies `size` bytes of `from` over the start of `to` through `block`; an error, Io when
// `from` turned out shorter.
SysError copyBytes(SaveSystem& sys, SysFile& from, SysFile& to, std::uint64_t size,
                   std::vector<char>& block);
// A block for that, made before the first step that must not fail for want of memory.
std::vector<char> copyBlock();

// The stamp of an open file, with its content's sum where its times are too coarse to see a
// write; nothing when it cannot be looked at.
std::optional<FileStamp> stampWithSum(SaveSystem& sys, SysFile& file);

// Takes the lock of `file`, waiting for another program that holds it at most kLockPatience,
// less when `wait` gives up; Held then. A file system without locks counts as locked.
SysError lockWaiting(SaveSystem& sys, SysFile& file, bool exclusive, const std::string& name,
                     const LockWait& wait);

}  // namespace meshfold::platform
