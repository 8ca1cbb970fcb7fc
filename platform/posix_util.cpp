// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix_util.h"

#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

namespace meshfold::platform {

// Wraps the system calls that may stop early and the small conversions around them. Both writers
// loop until all bytes are out, while the read is a single call whose caller must loop. The path
// helpers only cut text and never ask the file system.
bool posixWriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = retryInterrupted([&] { return ::write(fd, data, size); });
        if (written < 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Only the array position and `skip` carry over between rounds, and the vectors are rebuilt from
// them. For pieces of 3 and 5 bytes with 4 written, the first is passed, `skip` becomes 1, and the
// next call sends the last 4 bytes of the second.
bool posixWriteGathered(int fd, const std::string_view* pieces, std::size_t count) {
    constexpr std::size_t kStep = 1024;  // IOV_MAX on Linux and the BSDs
    struct iovec vectors[kStep];
    std::size_t skip = 0;  // bytes of pieces[0] already written
    while (count > 0) {
        const std::size_t n = count < kStep ? count : kStep;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t from = i == 0 ? skip : 0;
            vectors[i].iov_base = const_cast<char*>(pieces[i].data() + from);
            vectors[i].iov_len = pieces[i].size() - from;
        }
        const ssize_t written =
            retryInterrupted([&] { return ::writev(fd, vectors, static_cast<int>(n)); });
        if (written < 0) return false;
        // Past the pieces written whole; a piece written in part is taken up again.
        auto left = static_cast<std::size_t>(written);
        // The comparison includes equality so that empty pieces are passed even when nothing was
        // written; otherwise a batch of them would loop forever.
        while (count > 0 && left >= pieces[0].size() - skip) {
            left -= pieces[0].size() - skip;
            skip = 0;
            ++pieces;
            --count;
        }
        skip += left;
    }
    return true;
}

long posixRead(int fd, char* buffer, std::size_t capacity) {
    return static_cast<long>(retryInterrupted([&] { return ::read(fd, buffer, capacity); }));
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // Without this case "/a" would give an empty folder instead of the root.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::int64_t nanosecondsOf(const struct timespec& time) {
    // The seconds are widened before the multiplication, so the product is formed in 64 bits.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileFacts factsOf(const struct stat& info) {
    return FileFacts{static_cast<std::uint64_t>(info.st_size), nanosecondsOf(info.st_mtim)};
}

mode_t defaultFileMode() {
    // umask can be read only by setting it, so the old value is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace meshfold::platform
