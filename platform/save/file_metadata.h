// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/save/save_ops.h"

namespace meshfold::platform {

// Copies every extended attribute `from` holds (the access list among them) onto `to`, but for
// the mark of an unfinished save, which belongs to the file it was set on. Gives a sentence
// naming those that could not be kept and why; empty when all were.
std::string copyAttributes(int from, int to);

// The one loop that reads a file in blocks: `size` bytes of `from` from its start, each block
// handed to `take` with its offset; false with errno, EIO when `from` turned out shorter, or
// when `take` failed.
bool forEachBlock(int from, std::uint64_t size, std::vector<char>& block,
                  const std::function<bool(const char*, std::size_t, std::uint64_t)>& take);
// Writes every byte at `at`, through short writes and interruptions; false with errno.
bool writeAllAt(int to, const char* data, std::size_t size, std::uint64_t at);
// Copies `size` bytes of `from` (from its start) over the start of `to`, through `block`.
bool copyBytes(int from, int to, std::uint64_t size, std::vector<char>& block);

}  // namespace meshfold::platform
