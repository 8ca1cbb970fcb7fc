// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/random_text.h"

#include <vector>

namespace meshfold::platform {

namespace {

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
