// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace meshfold::preview {

namespace {

// Reads integers and decimals by hand at a position in a text, moving `at` past what was used.
// readInteger builds its value directly, while readCoordinate relies on readNumber, which gathers
// all digits into one integer mantissa, adds up the powers of ten and scales once at the end. Text
// without a number gives 0 and no error.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void skipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
}

bool readSign(std::string_view text, std::size_t& at) {
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) return text[at++] == '-';
    return false;
}

// Digits into a mantissa; digits beyond what it holds only scale it.
struct Digits {
    std::uint64_t mantissa = 0;
    int scale = 0;  // power of ten to apply
    bool any = false;
};

// Called for the whole part and then for the fraction on the same Digits: "12.5" ends as mantissa
// 125 and scale -1. Once the mantissa is full, further whole digits raise the scale and further
// fraction digits are dropped.
void readDigits(std::string_view text, std::size_t& at, Digits& digits, bool fraction) {
    constexpr std::uint64_t kFull = 100000000000000000ULL;  // 10^17: one more digit still fits
    for (; at < text.size() && isDigit(text[at]); ++at) {
        digits.any = true;
        if (digits.mantissa < kFull) {
            digits.mantissa = digits.mantissa * 10 + static_cast<std::uint64_t>(text[at] - '0');
            if (fraction) --digits.scale;
        } else if (!fraction) {
            ++digits.scale;
        }
    }
}

int readExponent(std::string_view text, std::size_t& at) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) return 0;
    // Looks ahead on a copy, so that "1e" or "1e+" leaves `at` on the 'e' and counts as having no
    // exponent.
    std::size_t probe = at + 1;
    const bool negative = readSign(text, probe);
    if (probe >= text.size() || !isDigit(text[probe])) return 0;
    // Growth stops at 10000 or above, so the value stays at most 99999 and cannot overflow, yet
    // every digit is still passed over.
    int exponent = 0;
    for (; probe < text.size() && isDigit(text[probe]); ++probe)
        if (exponent < 10000) exponent = exponent * 10 + (text[probe] - '0');
    at = probe;
    return negative ? -exponent : exponent;
}

// Powers of ten as exact as a double holds them, for the exponents coordinates use.
constexpr int kTablePower = 40;

double powerOfTen(int power) {
    // Built on first use, which C++ makes safe across threads. Index 0 holds 10^-40 and index 40
    // holds 1.
    static const auto kTable = [] {
        std::array<double, 2 * kTablePower + 1> powers{};
        for (std::size_t i = 0; i < powers.size(); ++i)
            powers[i] = std::pow(10.0, static_cast<int>(i) - kTablePower);
        return powers;
    }();
    if (power < -kTablePower || power > kTablePower) return std::pow(10.0, power);
    const int index = power + kTablePower;
    return kTable[static_cast<std::size_t>(index)];
}

float readNumber(std::string_view text, std::size_t& at) {
    const bool negative = readSign(text, at);
    Digits digits;
    readDigits(text, at, digits, false);
    if (at < text.size() && text[at] == '.') {
        ++at;
        readDigits(text, at, digits, true);
    }
    if (!digits.any) return 0.0f;
    const int power = digits.scale + readExponent(text, at);
    double value = static_cast<double>(digits.mantissa);
    // A zero mantissa is not scaled: "0e999" would multiply 0 by infinity and give NaN.
    if (value != 0.0) value *= powerOfTen(power);
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The sign is applied after the clamp, so "-1e99" becomes the lowest finite float.
    if (!(value <= kLargest)) value = kLargest;  // also catches NaN, which cannot arise
    return static_cast<float>(negative ? -value : value);
}

}  // namespace

std::int64_t readInteger(std::string_view text, std::size_t& at) {
    skipBlanks(text, at);
    const bool negative = readSign(text, at);
    // Any value below this still fits after one more digit. From there on digits are consumed but
    // ignored, so neither the product nor the negation can overflow.
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / 10 - 1;
    std::int64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        if (value < kMost) value = value * 10 + (text[at] - '0');
    return negative ? -value : value;
}

float readCoordinate(std::string_view text, std::size_t& at) {
    skipBlanks(text, at);
    const float value = readNumber(text, at);
    // A field runs to the next blank, whatever it holds past its number.
    while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r') ++at;
    return value;
}

}  // namespace meshfold::preview
