// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/binary_scan.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_model.h"

namespace meshfold::testing {
namespace {

// A buffer of text with one byte put at `at`, long enough for several 64-byte steps.
std::string textWith(unsigned char byte, std::size_t at, std::size_t size = 300) {
    std::string bytes(size, 'v');
    bytes[at] = static_cast<char>(byte);
    return bytes;
}

const unsigned char* begin(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// The scan finds exactly the first byte the one-byte rule marks, wherever it stands in a step,
// at a step's edges and in the tail past the last whole step.
TEST(BinaryScan, FindsTheFirstMarkedByteWherever) {
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        for (const std::size_t at : {0u, 31u, 32u, 63u, 64u, 65u, 191u, 192u, 255u, 256u, 299u}) {
            const std::string bytes = textWith(byte, at);
            const auto* found = firstBinary(begin(bytes), begin(bytes) + bytes.size());
            const std::size_t expected = text_bytes::marksBinary(byte) ? at : bytes.size();
            EXPECT_EQ(static_cast<std::size_t>(found - begin(bytes)), expected)
                << "byte " << value << " at offset " << at;
        }
    }
}

// Where the processor has AVX2, its skip stops at the step that holds the byte and never past
// it, and skips every whole step of text.
TEST(BinaryScan, TheWideSkipStopsAtTheStepThatHoldsTheByte) {
#ifdef MESHFOLD_AVX2_SCAN
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "this processor has no AVX2";
    for (const std::size_t at : {0u, 63u, 64u, 127u, 128u, 255u, 256u, 299u}) {
        const std::string bytes = textWith(0x00, at);
        const auto* stop = skipTextAvx2(begin(bytes), begin(bytes) + bytes.size());
        EXPECT_EQ(static_cast<std::size_t>(stop - begin(bytes)),
                  std::min<std::size_t>(at / 64 * 64, 256))
            << "NUL at offset " << at;
    }
#else
    GTEST_SKIP() << "built without the AVX2 scan";
#endif
}

}  // namespace
}  // namespace meshfold::testing
