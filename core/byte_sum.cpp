// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/byte_sum.h"

#include <vector>

namespace meshfold {

// Folds the source into one running value through a 64 KiB block, so memory use does not grow with
// its size.
std::optional<std::uint64_t> sumOfBytes(ByteSource& source) {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t sum = kOffsetBasis;
    std::vector<char> block(std::size_t{1} << 16);
    for (;;) {
        const std::ptrdiff_t got = source.read(block.data(), block.size());
        if (got < 0) return std::nullopt;
        if (got == 0) return sum;
        for (std::ptrdiff_t i = 0; i < got; ++i) {
            // Unsigned first, or a byte from 0x80 up would be sign-extended and flip the sum's
            // upper bits.
            sum ^= static_cast<unsigned char>(block[static_cast<std::size_t>(i)]);
            sum *= kPrime;
        }
    }
}

}  // namespace meshfold
