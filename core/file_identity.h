#pragma once

#include <cstdint>

namespace meshfold {

// What tells two paths to one file apart from two files: the device and the file's number on it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

}  // namespace meshfold
