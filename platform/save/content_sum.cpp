// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/content_sum.h"

#include <sys/vfs.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/posix_util.h"
#include "platform/save/file_metadata.h"

namespace meshfold::platform {

namespace {

constexpr long kMsdosMagic = 0x4d44;
constexpr long kExfatMagic = 0x2011BAB0;
constexpr long kFuseMagic = 0x65735546;
constexpr std::int64_t kSecond = 1000000000;

// Eight bytes a step, each word mixed in by a multiply and a rotation, the length last: every
// byte counts, a moved byte changes the sum, and however the bytes arrive in blocks (a short
// read included) the words fall on the same bytes.
class Sum {
public:
    void take(const char* data, std::size_t size) {
        length_ += size;
        while (size > 0) {
            const std::size_t step = std::min(size, sizeof carry_ - carried_);
            std::memcpy(carry_ + carried_, data, step);
            carried_ += step;
            data += step;
            size -= step;
            if (carried_ == sizeof carry_) mixCarry();
        }
    }
    std::uint64_t value() {
        if (carried_ > 0) {
            std::memset(carry_ + carried_, 0, sizeof carry_ - carried_);
            mixCarry();
        }
        mix(length_);
        return state_ ^ (state_ >> 29);
    }

private:
    void mix(std::uint64_t word) {
        state_ ^= word * 0xC2B2AE3D27D4EB4Full;
        state_ = ((state_ << 31) | (state_ >> 33)) * 0x9E3779B97F4A7C15ull;
    }
    void mixCarry() {
        std::uint64_t word = 0;
        std::memcpy(&word, carry_, sizeof word);
        mix(word);
        carried_ = 0;
    }

    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
    std::uint64_t length_ = 0;
    char carry_[8] = {};
    std::size_t carried_ = 0;
};

}  // namespace

bool timesTooCoarse(int fd, const struct stat& info) {
    const std::int64_t modified = nanosecondsOf(info.st_mtim);
    const std::int64_t changed = nanosecondsOf(info.st_ctim);
    if (modified % kSecond == 0 && changed % kSecond == 0) return true;
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0) return false;
    const long type = static_cast<long>(system.f_type);
    if (type == kMsdosMagic || type == kExfatMagic) return true;
    return type == kFuseMagic && modified == changed;
}

std::optional<std::uint64_t> contentSum(int fd, std::uint64_t size) {
    std::vector<char> block = copyBlock();
    Sum sum;
    const bool read =
        forEachBlock(fd, size, block, [&sum](const char* data, std::size_t got, std::uint64_t) {
            sum.take(data, got);
            return true;
        });
    if (!read) return std::nullopt;
    return sum.value();
}

}  // namespace meshfold::platform
