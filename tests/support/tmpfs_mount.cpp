// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/tmpfs_mount.h"

#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace meshfold::testing {

namespace {

// No device files and no set-user-ID programs: the tests need neither.
constexpr unsigned long kFlags = MS_NOSUID | MS_NODEV;

}  // namespace

TmpfsMount::TmpfsMount(std::string folder, std::string options)
    : folder_(std::move(folder)), options_(std::move(options)) {
    // The options go to tmpfs as its mount data. On failure the constructor doesn't throw: it
    // records the reason and leaves mounted_ false.
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", kFlags, options_.c_str()) != 0) {
        error_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        return;
    }
    // Set only once the mount holds, so the destructor never unmounts a folder this object didn't
    // cover. The chmod must follow the mount, as it then changes the top of the tmpfs, not the
    // folder beneath.
    mounted_ = true;
    ::chmod(folder_.c_str(), 0777);
}

TmpfsMount::~TmpfsMount() {
    // MNT_DETACH lets the unmount succeed while files in it are still open.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool TmpfsMount::remount(const std::string& options) {
    if (!remountWith(MS_REMOUNT | kFlags, options, "cannot remount: ")) return false;
    // Kept only on success, since remountReadOnly passes options_ again.
    options_ = options;
    return true;
}

bool TmpfsMount::remountReadOnly() {
    return remountWith(MS_REMOUNT | MS_RDONLY | kFlags, options_, "cannot remount read-only: ");
}

bool TmpfsMount::remountWith(unsigned long flags, const std::string& options, const char* what) {
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", flags, options.c_str()) == 0) return true;
    error_ = what + std::string(std::strerror(errno));
    return false;
}

}  // namespace meshfold::testing
