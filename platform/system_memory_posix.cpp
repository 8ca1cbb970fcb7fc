// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include "platform/system_memory.h"

namespace meshfold::platform {

// Multiplies physical pages by page size, both widened to 64 bits first because the product can
// exceed a 32-bit long.
std::uint64_t physicalMemoryBytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf() returns -1 on failure, which the unsigned casts would turn into a huge number.
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace meshfold::platform
