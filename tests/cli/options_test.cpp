// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace meshfold::cli {
namespace {

// The flags come last and default to false, so a row gives them by position up to the last one it
// sets: Flags sets keepComments, backup and dryRun, and FoldObjects must spell out three false
// values first. A new field belongs at the end, or the values in existing rows shift.
struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> files;
    std::string output;  // "" when no -o
    bool keepComments = false;
    bool backup = false;
    bool dryRun = false;
    bool foldObjects = false;
};

// GoogleTest picks this up by argument lookup and prints the row's name in failures, not its
// bytes.
void PrintTo(const ParseCase& row, std::ostream* out) { *out << row.name; }

class ParsesArguments : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsesArguments, IntoOptions) {
    const ParseCase& row = GetParam();
    // Leaves out the standard input argument; with the default, an empty command line is refused,
    // as the NoFile row below shows.
    const ParsedArguments parsed = parseArguments(row.arguments);
    // Stops at a usage error, so the options are compared only for an accepted command line.
    ASSERT_EQ(parsed.usageError, "");
    EXPECT_EQ(parsed.options.files, row.files);
    // No output and an empty one look alike here, but an empty PATH is refused as a usage error,
    // so "" can only mean that no -o was given.
    EXPECT_EQ(parsed.options.output.value_or(""), row.output);
    EXPECT_EQ(parsed.options.keepComments, row.keepComments);
    EXPECT_EQ(parsed.options.backup, row.backup);
    EXPECT_EQ(parsed.options.dryRun, row.dryRun);
    EXPECT_EQ(parsed.options.foldObjects, row.foldObjects);
}

// Options and files may come in either order until "--", after which each argument is a file, even
// "--backup". The path of -o may be joined to it or be the next argument, and a lone - is taken as
// a FILE or PATH, not as an option.
INSTANTIATE_TEST_SUITE_P(
    Table, ParsesArguments,
    ::testing::Values(
        ParseCase{"OneFile", {"a.obj"}, {"a.obj"}, ""},
        ParseCase{"SeveralFiles", {"a.obj", "b.obj"}, {"a.obj", "b.obj"}, ""},
        ParseCase{"OutputPath", {"-o", "out.obj", "a.obj"}, {"a.obj"}, "out.obj"},
        ParseCase{"OutputJoined", {"-oout.obj", "a.obj"}, {"a.obj"}, "out.obj"},
        ParseCase{"OutputAfterFile", {"a.obj", "-o", "-"}, {"a.obj"}, "-"},
        ParseCase{"StandardInput", {"-"}, {"-"}, ""},
        ParseCase{"Flags",
                  {"--keep-comments", "--backup", "--dry-run", "a"},
                  {"a"},
                  "",
                  true,
                  true,
                  true},
        ParseCase{
            "FoldObjects", {"a.obj", "--fold-objects"}, {"a.obj"}, "", false, false, false, true},
        ParseCase{"DashDashEndsOptions", {"--", "-x.obj", "--backup"}, {"-x.obj", "--backup"}, ""},
        ParseCase{"FlagsAfterFiles", {"a.obj", "--backup"}, {"a.obj"}, "", false, true}),
    [](const auto& row) { return std::string(row.param.name); });

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* error;  // part of the message
};

void PrintTo(const UsageCase& row, std::ostream* out) { *out << row.name; }

class RefusesArguments : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RefusesArguments, WithAUsageError) {
    const ParsedArguments parsed = parseArguments(GetParam().arguments);
    // An accepted command line fails here too: its usageError is empty, and none of the expected
    // texts can be found in an empty string.
    EXPECT_NE(parsed.usageError.find(GetParam().error), std::string::npos) << parsed.usageError;
}

// -x.obj is refused without "--" because its leading dash makes it an option. -o allows exactly
// one FILE, must have a path that is not empty and may be given once; - may also be named only
// once among the files.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusesArguments,
    ::testing::Values(UsageCase{"NoFile", {}, "no FILE"},
                      UsageCase{"OnlyFlags", {"--backup"}, "no FILE"},
                      UsageCase{"UnknownOption", {"--bogus", "a.obj"}, "unknown option '--bogus'"},
                      UsageCase{"LeadingDashNameWithoutDashDash", {"-x.obj"}, "unknown option"},
                      UsageCase{"OutputWithTwoFiles", {"-o", "o.obj", "a", "b"}, "exactly one"},
                      UsageCase{"OutputWithoutPath", {"a.obj", "-o"}, "-o needs a PATH"},
                      UsageCase{"OutputEmpty",
                                {"-o", "", "a.obj"},
                                "option '-o' has an empty PATH: give a file's path, or - for "
                                "standard output"},
                      UsageCase{"OutputTwice", {"-o", "x", "-o", "y", "a"}, "more than once"},
                      UsageCase{"StandardInputTwice", {"-", "-"}, "only once"}),
    [](const auto& row) { return std::string(row.param.name); });

// Help and version lift the rule that a FILE is needed, so both leave usageError empty.
TEST(ParseArguments, HelpAndVersionNeedNoFile) {
    EXPECT_EQ(parseArguments(std::vector<std::string>{"--help"}).usageError, "");
    EXPECT_TRUE(parseArguments(std::vector<std::string>{"--help"}).options.help);
    EXPECT_TRUE(parseArguments(std::vector<std::string>{"-h"}).options.help);
    EXPECT_EQ(parseArguments(std::vector<std::string>{"--version"}).usageError, "");
    EXPECT_TRUE(parseArguments(std::vector<std::string>{"--version"}).options.version);
}

// Windows' way of asking for help is never a file, even among files; after "--" it is one.
TEST(ParseArguments, EverySpellingOfHelpWinsOverTheFiles) {
    // Each spelling comes after a.obj, so a file already seen must not keep the parser from
    // turning to help.
    for (const char* help : {"--help", "-h", "-?", "/?"}) {
        const ParsedArguments parsed = parseArguments(std::vector<std::string>{"a.obj", help});
        EXPECT_EQ(parsed.usageError, "") << help;
        EXPECT_TRUE(parsed.options.help) << help;
    }
    // "--" turns /? into a plain name, which leaves a way to pass a file so called.
    const ParsedArguments literal = parseArguments(std::vector<std::string>{"--", "/?"});
    EXPECT_FALSE(literal.options.help);
    EXPECT_EQ(literal.options.files, std::vector<std::string>{"/?"});
}

// The long options as getopt_long takes them: --name=VALUE, and any prefix of a name that
// names no other; and standard input as the FILE when none is given and it is redirected.
struct LongFormCase {
    const char* name;
    std::vector<std::string> arguments;
    // Whether standard input is a terminal or redirected is passed in, so the rows do not depend
    // on how the tests are started.
    StandardInput input;
    std::vector<std::string> files;
    std::string output;  // "" when none
    bool dryRun = false;
    bool keepComments = false;
    bool help = false;
};

void PrintTo(const LongFormCase& row, std::ostream* out) { *out << row.name; }

class TakesLongForms : public ::testing::TestWithParam<LongFormCase> {};

TEST_P(TakesLongForms, AsGetoptLongDoes) {
    const LongFormCase& row = GetParam();
    const ParsedArguments parsed = parseArguments(row.arguments, row.input);
    ASSERT_EQ(parsed.usageError, "");
    EXPECT_EQ(parsed.options.files, row.files);
    EXPECT_EQ(parsed.options.output.value_or(""), row.output);
    EXPECT_EQ(parsed.options.dryRun, row.dryRun);
    EXPECT_EQ(parsed.options.keepComments, row.keepComments);
    EXPECT_EQ(parsed.options.help, row.help);
}

constexpr StandardInput kTerminal = StandardInput::Terminal;
constexpr StandardInput kRedirected = StandardInput::Redirected;

// The argument splits at its first = only, so --output=x=y gives x=y. A separate value is taken as
// it stands: after --output, --dry-run is the path and dryRun stays false. --dry is enough because
// it fits no other option. With no FILE, redirected input adds - to the files, but a named file or
// --help prevents that.
INSTANTIATE_TEST_SUITE_P(
    Table, TakesLongForms,
    ::testing::Values(
        LongFormCase{"OutputWithEquals", {"--output=out.obj", "a"}, kTerminal, {"a"}, "out.obj"},
        LongFormCase{"OutputSeparate", {"--output", "out.obj", "a"}, kTerminal, {"a"}, "out.obj"},
        LongFormCase{"OutputValueWithEquals", {"--output=x=y", "a"}, kTerminal, {"a"}, "x=y"},
        LongFormCase{"OutputValueLikeAnOption",
                     {"--output", "--dry-run", "a"},
                     kTerminal,
                     {"a"},
                     "--dry-run"},
        LongFormCase{"OutputPrefix", {"--o=-", "a"}, kTerminal, {"a"}, "-"},
        LongFormCase{"DryRunPrefix", {"--dry", "a"}, kTerminal, {"a"}, "", true},
        LongFormCase{"KeepCommentsPrefix", {"--keep-c", "a"}, kTerminal, {"a"}, "", false, true},
        LongFormCase{"HelpPrefix", {"--he"}, kTerminal, {}, "", false, false, true},
        LongFormCase{"NoFileRedirected", {}, kRedirected, {"-"}, ""},
        LongFormCase{"NoFileRedirectedToAFile", {"-o", "out.obj"}, kRedirected, {"-"}, "out.obj"},
        LongFormCase{"AFileRedirected", {"a"}, kRedirected, {"a"}, ""},
        LongFormCase{
            "HelpRedirectedReadsNothing", {"--help"}, kRedirected, {}, "", false, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

struct LongFormUsageCase {
    const char* name;
    std::vector<std::string> arguments;
    StandardInput input;
    const char* error;  // part of the message
};

void PrintTo(const LongFormUsageCase& row, std::ostream* out) { *out << row.name; }

class RefusesLongForms : public ::testing::TestWithParam<LongFormUsageCase> {};

TEST_P(RefusesLongForms, WithAUsageError) {
    const ParsedArguments parsed = parseArguments(GetParam().arguments, GetParam().input);
    EXPECT_NE(parsed.usageError.find(GetParam().error), std::string::npos) << parsed.usageError;
}

// --keep fits both --keep-comments and --keep-as-is, so it is refused, while --keep-c fits one.
// --dryer goes beyond what it shares with --dry-run, so it is no prefix of it. An empty name is
// reported as unknown, not ambiguous, although it begins every name. Messages give a shortened
// option its full name, as --dry=1 shows with '--dry-run'. -o and --output count as one option
// when repeats are looked for. --restore without a FILE does not fall back on redirected input.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusesLongForms,
    ::testing::Values(
        LongFormUsageCase{"AmbiguousPrefix",
                          {"--keep", "a"},
                          kTerminal,
                          "'--keep' is ambiguous; possibilities: '--keep-comments' '--keep-as-is'"},
        LongFormUsageCase{
            "PrefixOfNoOption", {"--dryer", "a"}, kTerminal, "unknown option '--dryer'"},
        LongFormUsageCase{"EmptyName", {"--=x", "a"}, kTerminal, "unknown option '--'"},
        LongFormUsageCase{
            "SwitchWithValue", {"--backup=yes", "a"}, kTerminal, "'--backup' takes no value"},
        LongFormUsageCase{
            "PrefixedSwitchWithValue", {"--dry=1", "a"}, kTerminal, "'--dry-run' takes no value"},
        LongFormUsageCase{
            "OutputWithoutPath", {"a", "--output"}, kTerminal, "--output needs a PATH"},
        LongFormUsageCase{"OutputEmptyValue",
                          {"--output=", "a"},
                          kTerminal,
                          "option '--output=' has an empty PATH: give a file's path, or - for "
                          "standard output"},
        LongFormUsageCase{"OutputPrefixEmptyValue",
                          {"--out=", "a"},
                          kTerminal,
                          "option '--output=' has an empty PATH"},
        LongFormUsageCase{"OutputEmptyNextArgument",
                          {"--output", "", "a"},
                          kTerminal,
                          "option '--output' has an empty PATH"},
        LongFormUsageCase{
            "OutputBothForms", {"-o", "x", "--output=y", "a"}, kTerminal, "more than once"},
        LongFormUsageCase{"NoFileOnATerminal", {"--dry-run"}, kTerminal, "no FILE"},
        LongFormUsageCase{"RestoreOfRedirectedInput",
                          {"--restore"},
                          kRedirected,
                          "--restore needs a FILE, not standard input"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::cli
