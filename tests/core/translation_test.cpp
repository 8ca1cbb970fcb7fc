// SPDX-License-Identifier: GPL-3.0-or-later
// The core's words in the user's language: the lookup a program hands the core, the values put
// into a translated pattern, and the converter's messages and status going through both.
#include "core/translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "core/converter.h"
#include "tests/core/fakes.h"

namespace meshfold::testing {
namespace {

// Runs text::arg over a table of patterns, then checks text::translated and a whole Converter load
// while a small bracketing lookup is installed. The lookup is state shared by the process: the
// fixture sets it before each of its tests and clears it afterwards. A text passes from its
// context and source through the lookup, and only then do the values replace the markers. The
// brackets show which texts took that path.
struct ArgCase {
    const char* name;
    const char* pattern;
    std::vector<std::string_view> values;
    const char* expected;
};

void PrintTo(const ArgCase& c, std::ostream* os) { *os << c.name; }

class ArgCases : public ::testing::TestWithParam<ArgCase> {};

TEST_P(ArgCases, PutsEachValueWhereItsNumberStands) {
    const ArgCase& c = GetParam();
    std::string got;
    // The values go to text::arg as a braced list, whose length is fixed in the source, so each
    // size needs its own call. A row must hold one to three values: the default branch reads three
    // without checking.
    switch (c.values.size()) {
        case 1:
            got = text::arg(c.pattern, {c.values[0]});
            break;
        case 2:
            got = text::arg(c.pattern, {c.values[0], c.values[1]});
            break;
        default:
            got = text::arg(c.pattern, {c.values[0], c.values[1], c.values[2]});
    }
    EXPECT_EQ(got, c.expected);
}

// MarkerWithoutAValue has two values, so %1 becomes "a" while %3 stays as typed. ThreeValues gives
// "abc" because %3 comes first and takes the third value. The names become test names, so they
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ArgCases,
    ::testing::Values(
        ArgCase{"InOrder",
                "Could not open %1: %2.",
                {"\"a.obj\"", "gone"},
                "Could not open \"a.obj\": gone."},
        ArgCase{"AnotherOrder", "%2 ist weg: %1", {"a.obj", "Datei"}, "Datei ist weg: a.obj"},
        ArgCase{"Twice",
                "%1 --restore %2 or %1 --keep-as-is %2",
                {"cli", "f"},
                "cli --restore f or cli --keep-as-is f"},
        // A value is put in as it is, never read as a pattern itself.
        ArgCase{"ValueHoldsAMarker", "%1 and %2", {"50%2", "x"}, "50%2 and x"},
        ArgCase{"MarkerWithoutAValue", "%1 of %3", {"a", "b"}, "a of %3"},
        ArgCase{"PercentNotAMarker", "100% of %1 (%n)", {"it"}, "100% of it (%n)"},
        ArgCase{"MarkerAtTheEnd", "ends in %", {"x"}, "ends in %"},
        ArgCase{"ThreeValues", "%3%2%1", {"c", "b", "a"}, "abc"}),
    [](const ::testing::TestParamInfo<ArgCase>& param) { return std::string(param.param.name); });

// A stand-in for the program's translation: a few texts, each in brackets.
std::string bracketed(const char* context, const char* source) {
    // The first entry swaps the markers: the reason, %2, comes before the path, %1. A message in
    // that order proves the values went into the translation, not the source.
    static const std::map<std::pair<std::string, std::string>, std::string> kTexts{
        {{"Converter", "Could not open %1: %2."}, "[%2 / %1]"},
        {{"CoreTexts", "Idle"}, "[Idle]"},
        {{"CoreTexts", "Reading File"}, "[Reading]"},
    };
    const auto found = kTexts.find({context, source});
    return found == kTexts.end() ? std::string() : found->second;
}

class WithLookup : public ::testing::Test {
protected:
    void SetUp() override { text::setLookup(&bracketed); }
    // Without this, later tests in the same process would get bracketed texts.
    void TearDown() override { text::setLookup(nullptr); }
};

TEST_F(WithLookup, GivesTheTranslationOrTheTextAsWritten) {
    EXPECT_EQ(text::translated("CoreTexts", "Idle"), "[Idle]");
    EXPECT_EQ(text::translated("Converter", "Idle"), "Idle") << "another context";
    // The view ends inside a longer literal, with no terminator after "Idle". The lookup takes a C
    // string, so handing it the view's pointer would ask for "Idle, and more" and miss.
    EXPECT_EQ(text::translated("CoreTexts", std::string_view("Idle, and more").substr(0, 4)),
              "[Idle]");
    text::setLookup(nullptr);
    EXPECT_EQ(text::translated("CoreTexts", "Idle"), "Idle");
}

TEST_F(WithLookup, ReachesTheConvertersMessagesAndStatus) {
    FakeWindow window;
    // Listed but absent from the file system, so the load fails on opening it.
    window.entries = {"gone.obj"};
    window.selected = 0;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter(window, files, clock);
    converter.load();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].substr(0, 1), "[") << window.errors[0];
    EXPECT_NE(window.errors[0].find("/ \"/models/gone.obj\"]"), std::string::npos)
        << window.errors[0];
    EXPECT_EQ(window.status(), "[Idle]");
    // The history is searched because the reading status has given way to "[Idle]" by the end of
    // the load.
    EXPECT_NE(std::find(window.statusHistory.begin(), window.statusHistory.end(), "[Reading]"),
              window.statusHistory.end());
}

}  // namespace
}  // namespace meshfold::testing
