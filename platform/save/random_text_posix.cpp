// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_util.h"
#include "platform/save/random_text.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// getrandom() where the kernel has it, else /dev/urandom; a source that gives nothing ends the
// attempt instead of spinning on it.
bool fillRandom(unsigned char* bytes, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = retryInterrupted([&] { return ::getrandom(bytes + got, size - got, 0); });
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got == size) return true;
    const UniqueFd source(::open("/dev/urandom", O_RDONLY | O_CLOEXEC));
    while (source && got < size) {
        const ssize_t n =
            retryInterrupted([&] { return ::read(source.get(), bytes + got, size - got); });
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return got == size;
}

}  // namespace meshfold::platform
