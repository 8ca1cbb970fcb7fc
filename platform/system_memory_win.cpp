// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/system_memory.h"

namespace meshfold::platform {

// A 32-bit process can use no more than its own address space, however much the machine has:
// 2 GiB, or 4 GiB for a program marked large-address-aware on 64-bit Windows.
std::uint64_t physicalMemoryBytes() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status)) return 0;
    std::uint64_t usable = status.ullTotalPhys;
    if (status.ullTotalVirtual != 0 && status.ullTotalVirtual < usable)
        usable = status.ullTotalVirtual;
    return usable;
}

}  // namespace meshfold::platform
