#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/posix_util.h"
#include "platform/save/random_text.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

namespace {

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

std::optional<std::string> randomText(std::size_t count, const char* alphabet,
                                      std::size_t letters) {
    std::vector<unsigned char> bytes(count);
    if (!fillRandom(bytes.data(), bytes.size())) return std::nullopt;
    std::string text;
    for (const unsigned char byte : bytes) text += alphabet[byte % letters];
    return text;
}

}  // namespace

std::optional<std::string> randomLetters(std::size_t count) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    return randomText(count, kLetters, sizeof kLetters - 1);
}

std::optional<std::string> randomToken() {
    // Each byte gives one of sixteen digits, four bits, unbiased: 32 digits are 128 bits.
    static constexpr char kDigits[] = "0123456789abcdef";
    return randomText(32, kDigits, 16);
}

}  // namespace meshfold::platform
