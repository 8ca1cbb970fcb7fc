// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>

namespace meshfold::platform {

// Whether the file system's times are too coarse to see a write: FAT and exFAT (2 s and 10 ms,
// the change time equal to the modification time), a FUSE file system whose two times are one,
// or times without a fraction of a second. A write into such a file within its clock's step
// and of its size leaves the stamp as it was.
bool timesTooCoarse(int fd, const struct stat& info);

// A checksum of the first `size` bytes of `fd`, read from its start; nothing with errno when
// they could not be read. Fast rather than strong: it tells a change, not an attack (whoever
// may write the file may write it anyway).
std::optional<std::uint64_t> contentSum(int fd, std::uint64_t size);

}  // namespace meshfold::platform
