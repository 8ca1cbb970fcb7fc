#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace meshfold::platform {

// What tells two paths to one file apart from two files: the device and the file's number on it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file `path` names, through symbolic links; nothing when it names none.
std::optional<FileIdentity> fileIdentity(const std::string& path);

}  // namespace meshfold::platform
