// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/file_metadata.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

#include "core/translation.h"
#include "platform/posix_util.h"
#include "platform/save/save_marker.h"

namespace meshfold::platform {

namespace {

// Attribute names and values are read into a buffer sized by asking first; a list that grows
// in between is asked again.
std::vector<char> attributeNames(int fd) {
    // Four tries at most, so a list that keeps changing cannot hold the caller here; only ERANGE,
    // a buffer now too small, earns another.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0) return {};
        std::vector<char> names(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            // The list may have shrunk since it was sized; the cut keeps stray zero bytes from
            // being read as empty names.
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

}  // namespace

bool writeAllAt(int to, const char* data, std::size_t size, std::uint64_t at) {
    std::size_t put = 0;
    while (put < size) {
        // Each round writes at its own offset and leaves the descriptor's position alone. With 10
        // bytes for offset 100, a write of 4 leaves 6 to go at 104.
        const ssize_t wrote = retryInterrupted(
            [&] { return ::pwrite(to, data + put, size - put, static_cast<off_t>(at + put)); });
        if (wrote < 0) return false;
        put += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string copyAttributes(int from, int to) {
    const std::vector<char> names = attributeNames(from);
    std::string refused;
    std::vector<char> value;
    // The names lie end to end, each closed by a zero byte. For user.a and user.bc the list is 15
    // bytes, and at goes 0, 7, 15.
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.data() + at;
        const std::string text = name;
        at += text.size() + 1;
        // Not the access list: the new file may have another owner or group, so accessFor makes it.
        if (text.empty() || isSaveAttribute(text) || text.starts_with("system.posix_acl_") ||
            !attributeValue(from, name, value))
            continue;
        // Flags of 0 create the attribute or replace one already there; a refusal is noted and the
        // rest are still tried.
        if (::fsetxattr(to, name, value.data(), value.size(), 0) == 0) continue;
        if (!refused.empty()) refused += ", ";
        refused += text + " (" + errnoText() + ")";
    }
    return refused.empty()
               ? refused
               : text::arg(text::translated("Save", "could not keep the extended attributes %1"),
                           {refused});
}

bool forEachBlock(int from, std::uint64_t size, std::vector<char>& block,
                  const std::function<bool(const char*, std::size_t, std::uint64_t)>& take) {
    std::uint64_t done = 0;
    while (done < size) {
        // The last block is cut to what is left: a block of 64 and a size of 100 give reads of 64,
        // then 36. The block must not be empty, or a read of 0 bytes would pass for a file cut
        // short.
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - done));
        const ssize_t got = retryInterrupted(
            [&] { return ::pread(from, block.data(), want, static_cast<off_t>(done)); });
        if (got <= 0) {
            if (got == 0) errno = EIO;  // shorter than it was
            return false;
        }
        // take gets the offset before done moves on, and a short read is handed over at its true
        // length.
        if (!take(block.data(), static_cast<std::size_t>(got), done)) return false;
        done += static_cast<std::uint64_t>(got);
    }
    return true;
}

bool copyBytes(int from, int to, std::uint64_t size, std::vector<char>& block) {
    // Nothing is truncated: where the target is longer than size, its bytes past size stay.
    return forEachBlock(from, size, block,
                        [to](const char* data, std::size_t got, std::uint64_t at) {
                            return writeAllAt(to, data, got, at);
                        });
}

}  // namespace meshfold::platform
