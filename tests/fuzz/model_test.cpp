// SPDX-License-Identifier: GPL-3.0-or-later
// The model the fuzzer trusts, checked against cases worked out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fuzz/condense_model.h"

namespace {

using meshfold::fuzz::condenseModel;
using meshfold::fuzz::linesBeforeFailure;
using meshfold::fuzz::splitLines;
using meshfold::fuzz::textsOf;

// Pins the line-splitting and condensing model to results written out literally. Splitting runs
// through a table of byte strings, while failed reads, the header, comments and object lines have
// tests that hand the model lines held in memory. The tick is passed as a function of an index,
// and here it gives a constant answer. Output and summary are compared whole, so a line that is
// extra, missing or out of order fails the test.
struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup and names the case instead of dumping the
// bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class ModelSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ModelSplit, EndsLinesAtCrLfLfAndCr) {
    // The model's texts are views, the table's are strings, so they are copied into strings before
    // the comparison.
    const auto texts = textsOf(splitLines(GetParam().bytes));
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()), GetParam().lines);
}

// In CrCrLf the first CR ends a line by itself and the CR LF pair ends the second, so there are
// two empty lines, not three. The row with the NUL passes its length of 7, because a plain literal
// would stop at its first byte.
INSTANTIATE_TEST_SUITE_P(Cases, ModelSplit,
                         ::testing::Values(SplitCase{"Empty", "", {}},
                                           SplitCase{"NoTerminator", "v 1", {"v 1"}},
                                           SplitCase{"FinalCrLf", "a\r\nb\r\n", {"a", "b"}},
                                           SplitCase{"Mixed", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
                                           SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                                           SplitCase{"OnlyCr", "\r\r\r", {"", "", ""}},
                                           SplitCase{"CrCrLf", "\r\r\n", {"", ""}},
                                           SplitCase{"NulAndHighBytes",
                                                     std::string("\0\xff\n\xef\xbb\xbf#", 7),
                                                     {std::string("\0\xff", 2), "\xef\xbb\xbf#"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ModelFailure, KeepsOnlyLinesWhoseEndWasRead) {
    // The CR of the first line is byte 2. A failure at 2 has read just "ab", without its end; at 3
    // the CR is in and the line counts. At 9 the whole text was read, yet "ef" has no terminator
    // and is left out.
    const auto lines = splitLines("ab\r\ncd\ref");
    EXPECT_EQ(linesBeforeFailure(lines, 2), std::vector<std::string_view>{});
    EXPECT_EQ(linesBeforeFailure(lines, 3), std::vector<std::string_view>{"ab"});
    EXPECT_EQ(linesBeforeFailure(lines, 9), (std::vector<std::string_view>{"ab", "cd"}));
}

TEST(ModelCondense, FollowsTheWorkedExample) {
    const std::vector<std::string_view> source = {"# made by hand", "v 0 0 0",       "g wheel",
                                                  "f 1 2 3",        "# second",      "G body",
                                                  "f 3 2 1",        " # blank first"};
    for (const bool ticked : {false, true}) {
        const auto result =
            condenseModel(source, {"/m/x.obj", "D", "T", [ticked](std::size_t) { return ticked; }});
        // The header stands in place of the leading comment, the first group line turns into g
        // Main and the second is dropped. The line that begins with a blank is no comment to the
        // model, so it stays even when ticked.
        std::vector<std::string> output = {"# Wavefront OBJ file ",
                                           "# Converted by Quorvel's",
                                           "# Meshfold ",
                                           "# D T",
                                           "v 0 0 0",
                                           "g Main",
                                           "f 1 2 3"};
        if (!ticked) output.emplace_back("# second");
        output.insert(output.end(), {"f 3 2 1", " # blank first", "# OBJ File End"});
        EXPECT_EQ(result.output, output) << "ticked " << ticked;
        // The same summary is expected for both ticks: a comment taken out of the output is still
        // listed here.
        EXPECT_EQ(result.summary,
                  (std::vector<std::string>{"/m/x.obj", " ", "# made by hand", "g wheel",
                                            "# second", "G body", " ", "OBJ File Completed"}));
    }
}

TEST(ModelCondense, EmptySourceAndFailedRead) {
    const auto never = [](std::size_t) { return false; };
    const auto empty = condenseModel({}, {"/p", "D", "T", never});
    EXPECT_EQ(empty.output, std::vector<std::string>{"# OBJ File End"});
    EXPECT_EQ(empty.summary, (std::vector<std::string>{"/p", " ", " ", "OBJ File Completed"}));
    // The trailing false marks the read as incomplete, so the closing lines are missing from both
    // listings. The renamed group line keeps the case of its letter: G a gives G Main.
    const auto failed = condenseModel({"G a", "g b"}, {"/p", "D", "T", never, false});
    EXPECT_EQ(failed.output, std::vector<std::string>{"G Main"});
    EXPECT_EQ(failed.summary, (std::vector<std::string>{"/p", " ", "G a", "g b"}));
}

TEST(ModelCondense, FoldsObjectLinesOnlyWhenAsked) {
    const auto never = [](std::size_t) { return false; };
    const std::vector<std::string_view> source = {"o Hull", "v 1",         "g hull_paint",
                                                  "o Deck", " o indented", "O upper"};
    // The last two flags are a complete read and folding. o Hull comes first and becomes g Main,
    // so the later g and o lines are dropped; the indented and the upper-case one are copied as
    // they are.
    const auto folded = condenseModel(source, {"/p", "D", "T", never, true, true});
    EXPECT_EQ(folded.output, (std::vector<std::string>{"g Main", "v 1", " o indented", "O upper",
                                                       "# OBJ File End"}));
    EXPECT_EQ(folded.summary, (std::vector<std::string>{"/p", " ", "o Hull", "g hull_paint",
                                                        "o Deck", " ", "OBJ File Completed"}));
    // Without folding the o lines pass through and g hull_paint is the first group line.
    const auto kept = condenseModel(source, {"/p", "D", "T", never});
    EXPECT_EQ(kept.output, (std::vector<std::string>{"o Hull", "v 1", "g Main", "o Deck",
                                                     " o indented", "O upper", "# OBJ File End"}));
}

}  // namespace
