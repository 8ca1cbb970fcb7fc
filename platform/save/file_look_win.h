// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/save/save_system.h"
#include "platform/win_util.h"

namespace meshfold::platform {

// What a file on Windows is, as the save machine looks at it.

// The owners the seam tells apart: this user, and another. Where it can tell none (FAT and
// exFAT keep no owners), a file is kNoUser's: nobody's this program may take for its own.
inline constexpr std::uint32_t kThisUser = 1;
inline constexpr std::uint32_t kAnotherUser = 2;

// Opens `path` for a look at it alone (its attributes and owner, which no sharing mode stands
// in the way of), a link as itself. Invalid with `error` clear when nothing is there.
UniqueHandle openForLook(const std::wstring& path, SysError& error);
// What the open file is: its kind, its key (volume serial and file index), its names, stamp,
// owner and read-only attribute.
FileLook lookAt(HANDLE file, SysError& error);
// Whether two open handles are of one file (its volume and index).
bool sameFile(HANDLE a, HANDLE b);
// The owner of the open file, as above.
std::uint32_t ownerOf(HANDLE file);

}  // namespace meshfold::platform
