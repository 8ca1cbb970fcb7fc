#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/cli/cli_cases.h"
#include "tests/platform/test_support.h"

namespace meshfold::cli::testing {
namespace {

using meshfold::testing::readBytes;
using meshfold::testing::TempFolder;
using meshfold::testing::writeBytes;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built meshfold-cli in `folder` with `input` on its standard input and its standard
// output going to `outputFile` (a file of the folder when empty).
Outcome runBinary(const TempFolder& folder, const std::vector<std::string>& arguments,
                  const std::string& input = {}, const std::string& outputFile = {}) {
    const std::string in = folder.file(".stdin"),
                      out = outputFile.empty() ? folder.file(".stdout") : outputFile,
                      err = folder.file(".stderr");
    writeBytes(in, input);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
        ::dup2(::open(in.c_str(), O_RDONLY), STDIN_FILENO);
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(MESHFOLD_CLI_BINARY)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            outputFile.empty() ? readBytes(out) : std::string(), readBytes(err)};
}

// The real clock's date line, "# DATE TIME" with seconds, swapped for the tests' fixed one.
std::string withFixedDate(const std::string& text) {
    static const std::regex dateLine(
        R"((# Meshfold \r\n)# [^\r\n]+ \d{1,2}\D\d{2}\D\d{2}[^\r\n]*\r\n)");
    return std::regex_replace(text, dateLine, "$1" + kDateLine + "\r\n",
                              std::regex_constants::format_first_only);
}

struct BinaryCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;  // on standard input
    int status;
    std::string out;  // on standard output, date line fixed
    std::string errPart;
};

void PrintTo(const BinaryCase& row, std::ostream* out) { *out << row.name; }

class TheBinary : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(TheBinary, ExitsAndPrintsAsExpected) {
    const BinaryCase& row = GetParam();
    TempFolder folder;
    writeBytes(folder.file("a.obj"), kSource);
    const Outcome outcome = runBinary(folder, row.arguments, row.input);
    EXPECT_EQ(outcome.status, row.status) << outcome.err;
    EXPECT_EQ(withFixedDate(outcome.out), row.out);
    if (row.errPart.empty())
        EXPECT_EQ(outcome.err, "");
    else
        EXPECT_NE(outcome.err.find(row.errPart), std::string::npos) << outcome.err;
    EXPECT_EQ(readBytes(folder.file("a.obj")), kSource) << "none of these writes the input";
}

INSTANTIATE_TEST_SUITE_P(
    Table, TheBinary,
    ::testing::Values(
        BinaryCase{"StandardInputToStandardOutput", {"-"}, kSource, 0, kClean, ""},
        BinaryCase{
            "StandardInputKeepingComments", {"--keep-comments", "-"}, kSourceLf, 0, kKept, ""},
        BinaryCase{"FileToStandardOutput", {"-o", "-", "a.obj"}, "", 0, kClean, ""},
        BinaryCase{"DryRunOfStandardInput", {"--dry-run", "-"}, kSource, 0, summary("-"), ""},
        BinaryCase{"Version", {"--version"}, "", 0, "1.00\n", ""},
        BinaryCase{"BadOption", {"--frobnicate", "a.obj"}, "", 2, "", "unknown option"},
        BinaryCase{
            "OutputWithTwoInputs", {"-o", "x.obj", "a.obj", "a.obj"}, "", 2, "", "exactly one"},
        BinaryCase{
            "MissingFile", {"-o", "-", "missing.obj"}, "", 1, "", "missing.obj: cannot read"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TheBinary, WritesStandardInputToAFile) {
    TempFolder folder;
    const Outcome outcome = runBinary(folder, {"-o", "out.obj", "-"}, kSource);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(withFixedDate(readBytes(folder.file("out.obj"))), kClean);
}

TEST(TheBinary, ReportsAStandardOutputThatCannotBeWritten) {
    TempFolder folder;
    writeBytes(folder.file("a.obj"), kSource);
    const Outcome outcome = runBinary(folder, {"-o", "-", "a.obj"}, "", "/dev/full");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              "meshfold-cli: a.obj: could not write to standard output: No space left on device\n");
    EXPECT_EQ(readBytes(folder.file("a.obj")), kSource);
}

TEST(TheBinary, CondensesInPlaceWithTheRealClockAndGoesOnAfterAFailure) {
    TempFolder folder;
    writeBytes(folder.file("a.obj"), kSource);
    writeBytes(folder.file("-b.obj"), kSourceLf);
    const Outcome outcome = runBinary(folder, {"a.obj", "missing.obj", "--", "-b.obj"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "meshfold-cli: missing.obj: cannot read: No such file or directory\n");
    const std::string a = readBytes(folder.file("a.obj"));
    EXPECT_NE(withFixedDate(a), a) << "the header carries a date line with the time";
    EXPECT_EQ(withFixedDate(a), kClean);
    EXPECT_EQ(withFixedDate(readBytes(folder.file("-b.obj"))), kClean);
}

}  // namespace
}  // namespace meshfold::cli::testing
