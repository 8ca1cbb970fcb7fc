// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace meshfold::platform {
namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    std::size_t left;  // bytes of a character still to come
};

void PrintTo(const Utf8Case& row, std::ostream* out) { *out << row.name; }

class ToUtf16 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ToUtf16, GivesTheCharactersAndLeavesAStartedOne) {
    const Utf8Case& row = GetParam();
    std::u16string out = u"<";
    EXPECT_EQ(appendUtf16(row.utf8, out), row.left);
    EXPECT_EQ(out, u"<" + row.utf16);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToUtf16,
    ::testing::Values(
        Utf8Case{"Ascii", "cannot read: a.obj\n", u"cannot read: a.obj\n", 0},
        Utf8Case{"TwoBytes", "caf\xC3\xA9", u"caf\u00E9", 0},
        Utf8Case{"Cyrillic", "\xD0\xBC\xD0\xBE\xD0\xB4.obj", u"\u043C\u043E\u0434.obj", 0},
        Utf8Case{"ThreeBytes", "\xE2\x82\xAC 5", u"\u20AC 5", 0},
        Utf8Case{"FourBytesAPair", "\xF0\x9D\x84\x9E", u"\U0001D11E", 0},
        Utf8Case{"StartedTwo", "a\xC3", u"a", 1},
        Utf8Case{"StartedThreeAfterTwo", "a\xE2\x82", u"a", 2},
        Utf8Case{"StartedFour", "\xF0\x9D\x84", u"", 3},
        // Bytes that start no character each become one U+FFFD, and the rest still reads.
        Utf8Case{"LoneContinuation",
                 "a\x80"
                 "b",
                 u"a\uFFFDb", 0},
        Utf8Case{"InvalidLead", "\xFF\xFEx", u"\uFFFD\uFFFDx", 0},
        Utf8Case{"CutShort", "\xE2\x82x", u"\uFFFD\uFFFDx", 0},
        Utf8Case{"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD", 0},
        Utf8Case{"OverlongThree", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", 0},
        Utf8Case{"Surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", 0},
        Utf8Case{"PastTheLast", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Through a stream, as std::cerr writes: shown at each line end and flush, a character split
// between writes shown once it is whole, and nothing shown twice or lost.
TEST(Utf16ConsoleBuffer, ShowsWholeCharactersAtLineEndsAndFlushes) {
    std::vector<std::u16string> shown;
    Utf16ConsoleBuffer buffer([&](const char16_t* text, std::size_t size) {
        shown.emplace_back(text, size);
        return true;
    });
    std::ostream stream(&buffer);
    stream << "meshfold-cli: \xD0\xBC\xD0";  // the second letter's first byte only
    EXPECT_TRUE(shown.empty()) << "nothing before a line end or a flush";
    stream << "\xBE\xD0\xB4.obj: cannot read\n";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], u"meshfold-cli: \u043C\u043E\u0434.obj: cannot read\n");
    stream << "\xE2\x82";
    stream.flush();
    EXPECT_EQ(shown.size(), 1u) << "half a character is not shown";
    stream << '\xAC';
    stream.flush();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], u"\u20AC");
}

// A console that takes nothing makes the stream fail, as a failed write to a file does.
TEST(Utf16ConsoleBuffer, AConsoleThatTakesNothingFailsTheStream) {
    Utf16ConsoleBuffer buffer([](const char16_t*, std::size_t) { return false; });
    std::ostream stream(&buffer);
    stream << "a line\n";
    EXPECT_FALSE(stream.good());
}

}  // namespace
}  // namespace meshfold::platform
