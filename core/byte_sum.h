// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "core/byte_source.h"

namespace meshfold {

// A checksum of every byte of `source` (64-bit FNV-1a), to tell two versions of a file apart
// or find them the same; nothing when the source cannot be read to its end.
std::optional<std::uint64_t> sumOfBytes(ByteSource& source);

}  // namespace meshfold
