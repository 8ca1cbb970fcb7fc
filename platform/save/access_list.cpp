// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/access_list.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace meshfold::platform {

namespace {

// The kernel's form of `system.posix_acl_access`: a version, then entries sorted by tag and id.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr std::uint32_t kVersion = 2;
constexpr std::uint16_t kUserObject = 0x01;
constexpr std::uint16_t kUser = 0x02;
constexpr std::uint16_t kGroupObject = 0x04;
constexpr std::uint16_t kGroup = 0x08;
constexpr std::uint16_t kMask = 0x10;
constexpr std::uint16_t kOther = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFFu;

struct Entry {
    std::uint16_t tag;
    std::uint16_t perms;
    std::uint32_t id;
};

bool unsupported(int code) { return code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS; }

// The list the file has, or the one its mode stands for.
bool entriesOf(int fd, std::vector<Entry>& entries) {
    std::vector<char> value(4 + 8 * 64);
    const ssize_t got = ::fgetxattr(fd, kAccessList, value.data(), value.size());
    if (got >= 4 && (got - 4) % 8 == 0) {
        for (ssize_t at = 4; at < got; at += 8) {
            Entry entry{};
            std::memcpy(&entry.tag, value.data() + at, 2);
            std::memcpy(&entry.perms, value.data() + at + 2, 2);
            std::memcpy(&entry.id, value.data() + at + 4, 4);
            entries.push_back(entry);
        }
        return true;
    }
    if (got >= 0 || (errno != ENODATA && !unsupported(errno))) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    const auto bits = [&info](int shift) {
        return static_cast<std::uint16_t>((info.st_mode >> shift) & 07);
    };
    entries = {
        {kUserObject, bits(6), kNoId}, {kGroupObject, bits(3), kNoId}, {kOther, bits(0), kNoId}};
    return true;
}

// The mask the list has; a list without one masks nothing but the group's own entry.
std::uint16_t maskOf(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries)
        if (entry.tag == kMask) return entry.perms;
    for (const Entry& entry : entries)
        if (entry.tag == kGroupObject) return entry.perms;
    return 0;
}

std::vector<Entry> withUser(std::vector<Entry> entries, std::uint32_t user, std::uint16_t perms) {
    const std::uint16_t mask = maskOf(entries);
    std::erase_if(entries, [user](const Entry& e) {
        return e.tag == kMask || (e.tag == kUser && e.id == user);
    });
    for (Entry& entry : entries)
        if (entry.tag == kUser || entry.tag == kGroup) entry.perms &= mask;
    entries.push_back({kUser, perms, user});
    entries.push_back({kMask, static_cast<std::uint16_t>(mask | perms), kNoId});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.tag != b.tag ? a.tag < b.tag : a.id < b.id;
    });
    return entries;
}

}  // namespace

bool letUserIn(int fd, uid_t owner, unsigned perms) {
    std::vector<Entry> entries;
    if (!entriesOf(fd, entries)) return unsupported(errno);
    const std::vector<Entry> list = withUser(std::move(entries), static_cast<std::uint32_t>(owner),
                                             static_cast<std::uint16_t>(perms & 06));
    std::vector<char> value(4 + 8 * list.size());
    std::memcpy(value.data(), &kVersion, 4);
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::memcpy(value.data() + 4 + 8 * i, &list[i].tag, 2);
        std::memcpy(value.data() + 4 + 8 * i + 2, &list[i].perms, 2);
        std::memcpy(value.data() + 4 + 8 * i + 4, &list[i].id, 4);
    }
    return ::fsetxattr(fd, kAccessList, value.data(), value.size(), 0) == 0 || unsupported(errno);
}

}  // namespace meshfold::platform
