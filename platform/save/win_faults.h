// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "platform/save/save_system.h"

namespace meshfold::platform {

// A Windows error code as the save machine acts on it, with the system's words (for a
// sharing violation: the file is open in another program).
SysError faultOf(DWORD code);
// The same for GetLastError().
SysError lastFault();
// Nothing when `done`, else lastFault().
SysError failedUnless(bool done);

}  // namespace meshfold::platform
