#pragma once

#include <cstdint>

namespace meshfold {

// What tells two paths to one file apart from two files: the device and the file's number on it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A file as it was at one moment: which file, how large, and when its content and its
// metadata last changed. Equal stamps taken before and after a read mean nothing wrote to the
// file in between, as far as the file system's clock can tell.
struct FileStamp {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

}  // namespace meshfold
