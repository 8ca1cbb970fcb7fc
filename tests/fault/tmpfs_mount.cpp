/*
 * Mounts a tmpfs on the given folder for the object's lifetime, keeping the reason for a refusal
 * in error_ instead of throwing.
 */
#include "tests/fault/tmpfs_mount.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace meshfold::fault {

TmpfsMount::TmpfsMount(std::string folder, const std::string& options)
    : folder_(std::move(folder)) {
    mounted_ =
        ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    if (!mounted_) error_ = std::strerror(errno);
}

TmpfsMount::~TmpfsMount() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool TmpfsMount::remount(const std::string& options) {
    // The remount repeats MS_NOSUID and MS_NODEV, since leaving them out would clear them.
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV,
                   options.c_str()) == 0;
}

}  // namespace meshfold::fault
