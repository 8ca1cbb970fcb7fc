// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

#include "platform/save/open_files_win.h"

namespace meshfold::platform {

// A file a save makes on Windows: named `prefix` and random letters in `folder`, hidden, held
// unshared but for deletion (its name can be taken, never its bytes), and marked to be removed
// when its handle closes, so that nothing of it outlives the process however the process
// ends (killed, the console closed) until it is kept.
struct Scratch {
    UniqueHandle handle;
    std::wstring path;
    std::string name;
};
Scratch makeScratch(const WinFolder& folder, const std::string& prefix, SysError& error);

}  // namespace meshfold::platform
