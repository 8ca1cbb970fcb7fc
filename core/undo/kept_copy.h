// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/byte_source.h"
#include "core/file_system.h"

namespace meshfold {

// Writes every byte of `source` to `kept`, shown where the source lies (a mapped file) when it
// can be, read in blocks otherwise; `copied` counts them. Why it failed, or empty: a source that
// is cut short, fails or is written to meanwhile is no copy of what was opened.
std::string copyAllBytes(ByteSource& source, LineWriter& kept, std::uint64_t& copied);

// Writes the `size` bytes of `source` from `offset` on to `out`, calling `yield` now and then;
// why it failed, or empty.
std::string copyRange(ByteSource& source, std::uint64_t offset, std::uint64_t size, LineWriter& out,
                      const std::function<void()>& yield);

}  // namespace meshfold
