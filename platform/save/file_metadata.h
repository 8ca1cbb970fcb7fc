// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace meshfold::platform {

// Copies every extended attribute `from` holds (the access list among them) onto `to`, but for
// the mark of an unfinished save, which belongs to the file it was set on. Gives a sentence
// naming those that could not be kept and why; empty when all were.
std::string copyAttributes(int from, int to);

// Gives `fd` what can be kept of the file `info` describes: its owner and group (else the
// group alone), the extended attributes of `from` (when it is open, -1 otherwise; `notice`
// names those refused), and then its permission bits, setuid and setgid included, which a
// change of owner would have cleared. Where the group could not be kept, the group gets no
// permission. A step its file system does not support is skipped. False with errno when the
// permissions could not be set.
bool copyMetadata(int from, int fd, const struct stat& info, std::string& notice);

// For the copy of a file's earlier content, before it has a name: the file's group, its access
// list (from `from`) and its read and write bits, so that it is never more readable than the
// file, and whoever may read the file by any of these may read the copy. The group gets
// nothing where the copy could not be given the file's group. False with errno.
bool givePermissionsOf(int from, int fd, const struct stat& info);

// Gives `fd` the access and modification times `info` holds, so that a copy of the file's
// earlier content is shown with the time that content was last written. Best effort: the
// times are for a person, and a file system may refuse them.
void giveTimesOf(int fd, const struct stat& info);

// The one loop that reads a file in blocks: `size` bytes of `from` from its start, each block
// handed to `take` with its offset; false with errno, EIO when `from` turned out shorter, or
// when `take` failed.
bool forEachBlock(int from, std::uint64_t size, std::vector<char>& block,
                  const std::function<bool(const char*, std::size_t, std::uint64_t)>& take);
// Copies `size` bytes of `from` (from its start) over the start of `to`, through `block`.
bool copyBytes(int from, int to, std::uint64_t size, std::vector<char>& block);
// A block for those, made before a save's first step that must not fail for want of memory.
std::vector<char> copyBlock();

}  // namespace meshfold::platform
