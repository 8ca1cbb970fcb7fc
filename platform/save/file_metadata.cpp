// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/file_metadata.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

#include "platform/posix_util.h"
#include "platform/save/access_list.h"
#include "platform/save/save_marker.h"

namespace meshfold::platform {

namespace {

// Attribute names and values are read into a buffer sized by asking first; a list that grows
// in between is asked again.
std::vector<char> attributeNames(int fd) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0) return {};
        std::vector<char> names(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return names;
        }
        if (errno != ERANGE) return {};
    }
    return {};
}

bool attributeValue(int fd, const char* name, std::vector<char>& value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

constexpr std::size_t kCopyBlock = std::size_t{1} << 20;

bool writeAllAt(int to, const char* data, std::size_t size, std::uint64_t at) {
    std::size_t put = 0;
    while (put < size) {
        const ssize_t wrote = retryInterrupted(
            [&] { return ::pwrite(to, data + put, size - put, static_cast<off_t>(at + put)); });
        if (wrote < 0) return false;
        put += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

std::string copyAttributes(int from, int to) {
    const std::vector<char> names = attributeNames(from);
    std::string refused;
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.data() + at;
        const std::string text = name;
        at += text.size() + 1;
        if (text.empty() || isSaveAttribute(text) || !attributeValue(from, name, value)) continue;
        if (::fsetxattr(to, name, value.data(), value.size(), 0) == 0) continue;
        if (!refused.empty()) refused += ", ";
        refused += text + " (" + errnoText() + ")";
    }
    return refused.empty() ? refused : "could not keep the extended attributes " + refused;
}

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

// A step the file system does not take (FAT, exFAT, many FUSE forms) is skipped, never a
// reason to refuse the save: such a file system has no owners or permissions of its own to
// keep.
bool notSupported(int code) {
    return code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS || code == EPERM;
}

// Gives `fd` the group of `info` where this user may; true when the file then has that group.
bool giveGroup(int fd, const struct stat& info) {
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_gid == info.st_gid) return true;
    return ::fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0;
}

// The permission bits, less what the group would get where the file could not be given the
// model's group: the group it has is not the one the model lets read.
bool giveMode(int fd, mode_t mode, bool groupKept) {
    if (!groupKept) mode &= ~static_cast<mode_t>(S_IRWXG);
    return ::fchmod(fd, mode) == 0 || notSupported(errno);
}

bool copyAccessList(int from, int to) {
    std::vector<char> value;
    if (!attributeValue(from, kAccessList, value)) return true;  // none, or none to have
    return ::fsetxattr(to, kAccessList, value.data(), value.size(), 0) == 0 || notSupported(errno);
}

}  // namespace

bool copyMetadata(int from, int fd, const struct stat& info, std::string& notice) {
    const bool owned = ::fchown(fd, info.st_uid, info.st_gid) == 0;
    // An ordinary user keeps the group where it is one of theirs.
    const bool groupKept = owned || giveGroup(fd, info);
    // After the owner, whose change drops a file capability; before the mode, which would
    // otherwise be cut by a change of owner.
    if (from >= 0) notice = copyAttributes(from, fd);
    return giveMode(fd, info.st_mode & 07777, groupKept);
}

bool givePermissionsOf(int from, int fd, const struct stat& info) {
    const bool groupKept = giveGroup(fd, info);
    // The access list first: the mode after it sets the list's mask, as the model's mode does.
    if (!copyAccessList(from, fd) || !giveMode(fd, info.st_mode & 0666, groupKept)) return false;
    // The copy is the saver's: the file's owner, when that is someone else, is let in by name.
    struct stat copy {};
    if (::fstat(fd, &copy) != 0) return false;
    if (copy.st_uid == info.st_uid) return true;
    return letUserIn(fd, info.st_uid, (info.st_mode >> 6) & 06);
}

void giveTimesOf(int fd, const struct stat& info) {
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ::futimens(fd, times);
}

bool forEachBlock(int from, std::uint64_t size, std::vector<char>& block,
                  const std::function<bool(const char*, std::size_t, std::uint64_t)>& take) {
    std::uint64_t done = 0;
    while (done < size) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - done));
        const ssize_t got = retryInterrupted(
            [&] { return ::pread(from, block.data(), want, static_cast<off_t>(done)); });
        if (got <= 0) {
            if (got == 0) errno = EIO;  // shorter than it was
            return false;
        }
        if (!take(block.data(), static_cast<std::size_t>(got), done)) return false;
        done += static_cast<std::uint64_t>(got);
    }
    return true;
}

bool copyBytes(int from, int to, std::uint64_t size, std::vector<char>& block) {
    return forEachBlock(from, size, block,
                        [to](const char* data, std::size_t got, std::uint64_t at) {
                            return writeAllAt(to, data, got, at);
                        });
}

std::vector<char> copyBlock() { return std::vector<char>(kCopyBlock); }

}  // namespace meshfold::platform
