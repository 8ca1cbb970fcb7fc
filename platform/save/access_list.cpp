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
constexpr std::uint32_t kNoId = 0xFFFFFFFFu;
constexpr std::size_t kEntrySize = 8;

struct KernelTag {
    std::uint16_t tag;
    AccessKind kind;
};
// Searched both ways: by tag when reading a list, by kind when writing one. The tags also give the
// order in which entries are written.
constexpr KernelTag kTags[] = {{0x01, AccessKind::Owner},       {0x02, AccessKind::User},
                               {0x04, AccessKind::OwningGroup}, {0x08, AccessKind::Group},
                               {0x10, AccessKind::Mask},        {0x20, AccessKind::Other}};

// A file that merely has no list gives another error, ENODATA, which must not count as a lack of
// support.
bool unsupported(int code) { return code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS; }

bool named(AccessKind kind) { return kind == AccessKind::User || kind == AccessKind::Group; }

// Entries start after the 4-byte version and take 8 bytes each: tag at 0, rights at 2, id at 4. A
// value of 44 bytes thus holds five. Tags missing from the table are dropped, and ids are kept
// only for named users and groups.
std::vector<AccessEntry> entriesOf(const std::vector<char>& value, std::size_t size) {
    std::vector<AccessEntry> entries;
    for (std::size_t at = 4; at + kEntrySize <= size; at += kEntrySize) {
        std::uint16_t tag = 0;
        std::uint16_t perms = 0;
        std::uint32_t id = 0;
        std::memcpy(&tag, value.data() + at, 2);
        std::memcpy(&perms, value.data() + at + 2, 2);
        std::memcpy(&id, value.data() + at + 4, 4);
        for (const KernelTag& known : kTags)
            if (known.tag == tag)
                entries.push_back({known.kind, named(known.kind) ? id : 0,
                                   static_cast<std::uint8_t>(perms & 07)});
    }
    return entries;
}

}  // namespace

AccessList accessListOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return AccessList{};
    // The mode's three entries are the starting point and stay unless a well-formed list replaces
    // them; owner, group and special bits come from here in either case.
    AccessList list = listOfMode(info.st_uid, info.st_gid, info.st_mode);
    std::vector<char> value(4 + kEntrySize * 256);
    const ssize_t got = ::fgetxattr(fd, kAccessList, value.data(), value.size());
    if (got < 0) {
        list.namedEntries = !unsupported(errno);
        return list;
    }
    // The size must be the version plus whole entries, or the value is not decoded.
    if (got >= 4 && (got - 4) % kEntrySize == 0)
        list.entries = entriesOf(value, static_cast<std::size_t>(got));
    return list;
}

// Takes only the entries from `list`; its owner, group and special bits are not applied here. A
// false result also covers a failed write of the attribute, so the caller must still see to the
// mode.
bool setAccessList(int fd, const AccessList& list) {
    bool extended = false;
    // Owner, owning group and other fit in a mode; a named entry or a mask is what needs the
    // attribute.
    for (const AccessEntry& entry : list.entries)
        extended = extended || named(entry.kind) || entry.kind == AccessKind::Mask;
    if (!extended) {
        // A list inherited from the folder's default goes: the mode alone says who may.
        if (::fgetxattr(fd, kAccessList, nullptr, 0) > 0) ::fremovexattr(fd, kAccessList);
        return false;
    }
    const auto tagOf = [](AccessKind kind) {
        for (const KernelTag& known : kTags)
            if (known.kind == kind) return known.tag;
        return std::uint16_t{0};
    };
    // The kernel takes the entries sorted by its tag, then by id.
    std::vector<AccessEntry> sorted = list.entries;
    // Ids matter only between entries of one tag: users 1000 and 1001 stand in that order, and
    // both come before the owning group, as 0x02 is below 0x04.
    std::sort(sorted.begin(), sorted.end(), [&tagOf](const AccessEntry& a, const AccessEntry& b) {
        return tagOf(a.kind) != tagOf(b.kind) ? tagOf(a.kind) < tagOf(b.kind) : a.id < b.id;
    });
    // Five entries need 4 + 8 * 5 = 44 bytes, the same layout that entriesOf reads.
    std::vector<char> value(4 + kEntrySize * sorted.size());
    std::memcpy(value.data(), &kVersion, 4);
    std::size_t at = 4;
    for (const AccessEntry& entry : sorted) {
        const std::uint16_t tag = tagOf(entry.kind);
        const std::uint16_t perms = entry.bits;
        // Entries that name nobody carry the all-ones id in the kernel's form, though AccessEntry
        // holds 0 for them after reading.
        const std::uint32_t id = named(entry.kind) ? entry.id : kNoId;
        std::memcpy(value.data() + at, &tag, 2);
        std::memcpy(value.data() + at + 2, &perms, 2);
        std::memcpy(value.data() + at + 4, &id, 4);
        at += kEntrySize;
    }
    // Flag 0 creates the attribute or replaces one already there, so a list inherited from the
    // folder needs no removal first.
    return ::fsetxattr(fd, kAccessList, value.data(), value.size(), 0) == 0;
}

}  // namespace meshfold::platform
