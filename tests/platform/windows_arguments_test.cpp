/*
 * Splits whole command lines by the Windows quoting rules and compares the arguments and their
 * pattern marks with a table. The program's name is parsed by simpler rules and is not among the
 * results. Each argument carries its text with the quoting removed and a mark that tells whether
 * it holds a wildcard outside quotes; after the removal the text alone could no longer show this.
 */
#include "platform/windows_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace meshfold::platform {
namespace {

struct SplitCase {
    const char* name;
    // Raw literals keep the backslashes as they are typed; rows with tabs or byte escapes need
    // ordinary literals. In the program's name a backslash escapes nothing, and a name that starts
    // without a quote ends at the first blank, so C:\m\cli.exe\" x leaves just x.
    const char* line;  // the whole command line, the program's name first
    // Backslashes count in pairs only before a quote. Three of them and a quote give one backslash
    // and a literal quote; four give two backslashes, and the quote then opens or closes a
    // stretch.
    std::vector<std::string> texts;
    // Runs parallel to texts, one entry for each argument. "*.obj" in quotes gives false, while
    // "my models"\*.obj gives true, since its star stands after the closing quote.
    std::vector<bool> patterns;
};

void PrintTo(const SplitCase& row, std::ostream* out) { *out << row.name; }

class SplitsLikeWindows : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitsLikeWindows, IntoTextsAndPatterns) {
    const std::vector<SplitArgument> split = splitWindowsCommandLine(GetParam().line);
    // The result is taken apart into two lists so that a failure shows the texts and the marks
    // separately. Comparing whole lists also catches a missing or an extra argument, such as a
    // lost empty "".
    std::vector<std::string> texts;
    std::vector<bool> patterns;
    for (const SplitArgument& argument : split) {
        texts.push_back(argument.text);
        patterns.push_back(argument.pattern);
    }
    EXPECT_EQ(texts, GetParam().texts);
    EXPECT_EQ(patterns, GetParam().patterns);
}

// The first rows are the examples of Microsoft's documentation of the rules.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitsLikeWindows,
    ::testing::Values(
        SplitCase{"QuotedAndPlain", R"(p "abc" d e)", {"abc", "d", "e"}, {false, false, false}},
        SplitCase{"BackslashesBeforeOtherCharacters",
                  R"(p a\\\b d"e f"g h)",
                  {R"(a\\\b)", "de fg", "h"},
                  {false, false, false}},
        SplitCase{"OddBackslashesBeforeAQuote",
                  R"(p a\\\"b c d)",
                  {R"(a\"b)", "c", "d"},
                  {false, false, false}},
        SplitCase{"EvenBackslashesBeforeAQuote",
                  R"(p a\\\\"b c" d e)",
                  {R"(a\\b c)", "d", "e"},
                  {false, false, false}},
        SplitCase{"ThirdQuoteInARowIsAQuote",
                  R"(p a"b"" c d)",
                  {"ab\"", "c", "d"},
                  {false, false, false}},
        SplitCase{"UnquotedWildcards",
                  "p *.obj a?.obj b.obj",
                  {"*.obj", "a?.obj", "b.obj"},
                  {true, true, false}},
        SplitCase{"QuotedWildcardsAreLiteral",
                  R"(p "*.obj" "my ?.obj")",
                  {"*.obj", "my ?.obj"},
                  {false, false}},
        // A backslash before the quote makes it a character: the stretch stays open.
        SplitCase{"EscapedQuoteKeepsTheStretchOpen",
                  R"(p "my models\"*.obj)",
                  {R"(my models"*.obj)"},
                  {false}},
        SplitCase{"QuotedFolderClosedThenAPattern",
                  R"(p "my models"\*.obj)",
                  {R"(my models\*.obj)"},
                  {true}},
        SplitCase{"ProgramNameInQuotesWithBlanks",
                  R"("C:\Program Files\m\meshfold-cli.exe" -o NUL *.obj)",
                  {"-o", "NUL", "*.obj"},
                  {false, false, true}},
        SplitCase{"ProgramNameKeepsItsBackslashes", R"(C:\m\cli.exe\" x)", {"x"}, {false}},
        SplitCase{"EmptyQuotedArgument", R"(p a "" b)", {"a", "", "b"}, {false, false, false}},
        SplitCase{"BlanksAndTabsBetween", "p \t a \t\t b  ", {"a", "b"}, {false, false}},
        SplitCase{"NoArguments", "p", {}, {}},
        SplitCase{"AnOpenQuoteRunsToTheEnd", R"(p "a b *)", {"a b *"}, {false}},
        SplitCase{"WideNameAsUtf8", "p \xE8\x88\xB9*.obj", {"\xE8\x88\xB9*.obj"}, {true}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::platform
