// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/save/save_system.h"

namespace meshfold::platform {

// The save machine's seam over this platform's own file system (save_system_posix.cpp,
// save_system_win.cpp). One for each save: what it holds (stops held back) is that save's.
std::unique_ptr<SaveSystem> makeDiskSaveSystem();

}  // namespace meshfold::platform
