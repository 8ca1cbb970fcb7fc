// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include "platform/disk_file_system.h"
#include "platform/file_identity.h"
#include "platform/posix_util.h"

namespace meshfold::platform {

// Both lookups make a single stat call on the normalized path, which follows symbolic links, and
// any failure becomes an empty result, so a caller cannot tell a missing file from one that could
// not be reached.
std::optional<FileIdentity> fileIdentity(const std::string& path) {
    struct stat info {};
    if (::stat(normalizedPath(path).c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<FileFacts> regularFileFacts(const std::string& path) {
    struct stat info {};
    if (::stat(normalizedPath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return factsOf(info);
}

}  // namespace meshfold::platform
