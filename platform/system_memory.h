// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace meshfold::platform {

// The machine's physical memory in bytes, 0 when it cannot be told.
std::uint64_t physicalMemoryBytes();

}  // namespace meshfold::platform
