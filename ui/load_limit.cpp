// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/load_limit.h"

namespace meshfold::ui {

std::uint64_t loadLimitFor(std::uint64_t physicalMemory) {
    constexpr std::uint64_t kUnknownMemoryLimit = std::uint64_t{1} << 30;
    return physicalMemory == 0 ? kUnknownMemoryLimit : physicalMemory / 4;
}

std::uint64_t holdLimitFor(std::uint64_t physicalMemory) {
    // A memory size of 0, meaning unknown, gives 2 GiB here; 16 GiB gives a load limit of 4 GiB
    // and 8 GiB here.
    return 2 * loadLimitFor(physicalMemory);
}

}  // namespace meshfold::ui
