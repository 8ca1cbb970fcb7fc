// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/findings.h"

#include <cstdio>

namespace meshfold::fuzz {

namespace {

// Collects check results without stopping the caller: each expectation builds a message only on a
// mismatch, and the first message recorded is kept. Input bytes are escaped and cut at this many
// source bytes, so a message stays short and readable in a terminal.
constexpr std::size_t kShownBytes = 80;

}  // namespace

std::string printable(std::string_view bytes) {
    std::string shown = "\"";
    for (std::size_t i = 0; i < bytes.size() && i < kShownBytes; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The quote and backslash are escaped too, so an escape in the output cannot be mistaken
        // for literal text.
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            shown += static_cast<char>(c);
        } else {
            // Room for the backslash, the x, two hex digits and the closing NUL.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    shown += bytes.size() > kShownBytes ? "\"..." : "\"";
    return shown;
}

void Findings::fail(std::string what) {
    // Later failures are dropped, as they often follow from the first.
    if (!first_) first_ = std::move(what);
}

void Findings::expectTrue(bool condition, std::string_view what) {
    if (!condition) fail(std::string(what));
}

void Findings::expectEqual(std::string_view what, std::string_view actual,
                           std::string_view expected) {
    if (actual == expected) return;
    fail(std::string(what) + ": got " + printable(actual) + ", expected " + printable(expected));
}

void Findings::expectLines(std::string_view what, const std::vector<std::string>& actual,
                           const std::vector<std::string>& expected) {
    if (actual == expected) return;
    // Counts from 0. For "a", "b" against "a" alone it stops at 1, reporting "b" against "(no
    // line)".
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    const std::string got = i < actual.size() ? printable(actual[i]) : "(no line)";
    const std::string want = i < expected.size() ? printable(expected[i]) : "(no line)";
    fail(std::string(what) + ": " + std::to_string(actual.size()) + " lines, expected " +
         std::to_string(expected.size()) + "; first difference at line " + std::to_string(i) +
         ": got " + got + ", expected " + want);
}

}  // namespace meshfold::fuzz
