// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace meshfold {

// What tells two paths to one file apart from two files: the device and the file's number on it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A file as it was at one moment: which file, how large, and when its content and its
// metadata last changed. Equal stamps taken before and after a read mean nothing wrote to the
// file in between, as far as the file system's clock can tell. Where that clock is too coarse
// to tell, the stamp of a file read also holds a checksum of its bytes, and two stamps that
// both hold one are equal only with equal sums.
struct FileStamp {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::optional<std::uint64_t> contentSum;
    bool operator==(const FileStamp& other) const {
        return identity == other.identity && size == other.size && modifiedNs == other.modifiedNs &&
               changedNs == other.changedNs &&
               (!contentSum || !other.contentSum || *contentSum == *other.contentSum);
    }
};

}  // namespace meshfold
