// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_model.h"

#include <gtest/gtest.h>

#include <string>

namespace meshfold::testing {
namespace {

// The check's scan takes sixty-four bytes a step, then sixteen, then one: every byte value, at
// every kind of place in a step and past the steps, is judged as the rule says.
TEST(TextModelCheck, JudgesEveryByteValueWherever) {
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        for (const std::size_t at : {0u, 1u, 15u, 16u, 33u, 63u, 64u, 127u, 128u, 140u, 141u}) {
            std::string bytes(142, 'v');
            bytes[at] = static_cast<char>(byte);
            TextModelCheck check;
            const bool text = check.feed(bytes.data(), bytes.size()) && check.finish();
            const bool last = at + 1 == bytes.size();
            const bool expected =
                !text_bytes::marksBinary(byte) || (byte == text_bytes::kEndOfFile && last);
            EXPECT_EQ(text, expected) << "byte " << value << " at offset " << at;
            if (!text) {
                EXPECT_NE(check.problem().find("at offset " + std::to_string(at) + ")"),
                          std::string::npos)
                    << check.problem();
            }
        }
    }
}

}  // namespace
}  // namespace meshfold::testing
