// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/cli_cases.h"
#include "tests/support/real_files.h"

namespace meshfold::cli::testing {
namespace {

using meshfold::testing::namesIn;
using meshfold::testing::readBytes;
using meshfold::testing::TempFolder;
using meshfold::testing::writeBytes;

struct Outcome {
    int status = -1;  // -1 when a signal ended it
    std::string out;
    std::string err;
    int signal = 0;  // the signal that ended it, if one did
};

// Standard output as a pipe whose reading end is already closed; in the second, the program
// is started with SIGPIPE ignored, as some shells and services start theirs.
const std::string kClosedPipe = "<closed pipe>";
const std::string kClosedPipeSignalIgnored = "<closed pipe, SIGPIPE ignored>";

// Runs the built meshfold-cli in `folder` with `input` on its standard input and its standard
// output going to `outputFile` (a file of the folder when empty, or kClosedPipe), its address
// space limited to `addressSpace` bytes when that is not 0.
Outcome runBinary(const TempFolder& folder, const std::vector<std::string>& arguments,
                  const std::string& input = {}, const std::string& outputFile = {},
                  rlim_t addressSpace = 0) {
    const std::string in = folder.file(".stdin"),
                      out = outputFile.empty() ? folder.file(".stdout") : outputFile,
                      err = folder.file(".stderr");
    writeBytes(in, input);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
        ::dup2(::open(in.c_str(), O_RDONLY), STDIN_FILENO);
        if (out == kClosedPipe || out == kClosedPipeSignalIgnored) {
            int ends[2];
            if (::pipe(ends) != 0) ::_exit(126);
            ::close(ends[0]);
            ::dup2(ends[1], STDOUT_FILENO);
            // An ignored signal stays ignored across exec.
            if (out == kClosedPipeSignalIgnored) ::signal(SIGPIPE, SIG_IGN);
        } else {
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        }
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        if (addressSpace != 0) {
            const rlimit limit{addressSpace, addressSpace};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(MESHFOLD_CLI_BINARY)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            outputFile.empty() ? readBytes(out) : std::string(), readBytes(err),
            WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

std::size_t lineCount(const std::string& text) {
    // Counts line ends, not lines: "a\nb" gives 1, because the unfinished "b" adds nothing.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The real clock's date line, "# DATE TIME" with seconds, swapped for the tests' fixed one.
std::string withFixedDate(const std::string& text) {
    // The "# Meshfold" line before it pins down the date line, so no other comment is swapped. The
    // date may take any form, but a time with seconds must follow: "# 02/01/2026 03:04:05"
    // matches, while a time of "03:04" does not. Any text after the seconds is swallowed too.
    static const std::regex dateLine(
        R"((# Meshfold \r\n)# [^\r\n]+ \d{1,2}\D\d{2}\D\d{2}[^\r\n]*\r\n)");
    // "$1" puts the line before the date back. kDateLine starts with "#", so no digit follows to
    // make it another group number. Text without a match, such as the version or a dry run's
    // summary, comes back unchanged.
    return std::regex_replace(text, dateLine, "$1" + kDateLine + "\r\n",
                              std::regex_constants::format_first_only);
}

struct BinaryCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;  // on standard input
    // In the table 0 is success, 1 a file that failed and 2 a wrong command line.
    int status;
    std::string out;  // on standard output, date line fixed
    std::string errPart;
};

void PrintTo(const BinaryCase& row, std::ostream* out) { *out << row.name; }

// The plain TEST cases below share this name but not this fixture. The table's tests run as
// Table/TheBinary, so the two groups stay apart.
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
        BinaryCase{"Version",
                   {"--version"},
                   "",
                   0,
                   "meshfold-cli (Meshfold II) 1.00\n"
                   "Copyright (C) 2026 The Meshfold Project\n"
                   "License GPLv3+: GNU GPL version 3 or later "
                   "<https://gnu.org/licenses/gpl.html>.\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.\n",
                   ""},
        BinaryCase{"NoFileReadsRedirectedStandardInput", {}, kSource, 0, kClean, ""},
        BinaryCase{
            "NoFileWithOptionsReadsRedirectedInput", {"--keep-comments"}, kSourceLf, 0, kKept, ""},
        BinaryCase{"OutputAsOptionValue", {"--output=-", "a.obj"}, "", 0, kClean, ""},
        BinaryCase{"OutputAsPrefixWithValue", {"--out", "-", "a.obj"}, "", 0, kClean, ""},
        BinaryCase{"AbbreviatedDryRun", {"--dry", "-"}, kSource, 0, summary("-"), ""},
        BinaryCase{"AmbiguousPrefix", {"--keep", "a.obj"}, "", 2, "", "ambiguous"},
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
    // /dev/full opens like any file but fails every write with "No space left on device".
    const Outcome outcome = runBinary(folder, {"-o", "-", "a.obj"}, "", "/dev/full");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              "meshfold-cli: a.obj: could not write to standard output: No space left on device\n");
    EXPECT_EQ(readBytes(folder.file("a.obj")), kSource);
}

struct LostOutputCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string output;   // /dev/full, kClosedPipe or kClosedPipeSignalIgnored
    int status;           // -1: ended by a signal
    int signal;           // that signal
    std::string errPart;  // empty: nothing said
};

void PrintTo(const LostOutputCase& row, std::ostream* out) { *out << row.name; }

class LosesItsStandardOutput : public ::testing::TestWithParam<LostOutputCase> {};

// Every write to standard output is checked: a full disk fails with one line; a pipe whose
// reader has gone ends the program quietly by SIGPIPE, as it ends a filter, and with the
// signal ignored from the start fails with one line, as a filter then does. No file is
// changed either way.
TEST_P(LosesItsStandardOutput, AsAFilterDoes) {
    const LostOutputCase& row = GetParam();
    TempFolder folder;
    writeBytes(folder.file("a.obj"), kSource);
    writeBytes(folder.file("b.obj"), kSource);
    const Outcome outcome = runBinary(folder, row.arguments, "", row.output);
    EXPECT_EQ(outcome.status, row.status) << outcome.err;
    EXPECT_EQ(outcome.signal, row.signal) << outcome.err;
    if (row.errPart.empty()) {
        EXPECT_EQ(outcome.err, "");
    } else {
        EXPECT_EQ(lineCount(outcome.err), 1u) << outcome.err;
        EXPECT_NE(outcome.err.find("meshfold-cli: " + row.errPart), std::string::npos)
            << outcome.err;
    }
    EXPECT_EQ(readBytes(folder.file("a.obj")), kSource);
    EXPECT_EQ(readBytes(folder.file("b.obj")), kSource);
}

const std::string kBrokenPipe = "could not write to standard output: Broken pipe";

INSTANTIATE_TEST_SUITE_P(
    Table, LosesItsStandardOutput,
    ::testing::Values(
        LostOutputCase{"DryRunIntoAFullDisk",
                       {"--dry-run", "a.obj"},
                       "/dev/full",
                       1,
                       0,
                       "a.obj: could not write to standard output: No space left on device"},
        LostOutputCase{"DryRunOfTwoIntoAFullDisk",
                       {"--dry-run", "a.obj", "b.obj"},
                       "/dev/full",
                       1,
                       0,
                       "a.obj: could not write to standard output: No space left on device"},
        LostOutputCase{"VersionIntoAFullDisk",
                       {"--version"},
                       "/dev/full",
                       1,
                       0,
                       "could not write to standard output: No space left on device"},
        LostOutputCase{"HelpIntoAClosedPipe", {"--help"}, kClosedPipe, -1, SIGPIPE, ""},
        LostOutputCase{
            "DryRunIntoAClosedPipe", {"--dry-run", "a.obj"}, kClosedPipe, -1, SIGPIPE, ""},
        LostOutputCase{"DryRunOfTwoIntoAClosedPipe",
                       {"--dry-run", "a.obj", "b.obj"},
                       kClosedPipe,
                       -1,
                       SIGPIPE,
                       ""},
        LostOutputCase{
            "CondensedTextIntoAClosedPipe", {"-o", "-", "a.obj"}, kClosedPipe, -1, SIGPIPE, ""},
        LostOutputCase{"HelpIntoAClosedPipeSignalIgnored",
                       {"--help"},
                       kClosedPipeSignalIgnored,
                       1,
                       0,
                       kBrokenPipe},
        LostOutputCase{"DryRunIntoAClosedPipeSignalIgnored",
                       {"--dry-run", "a.obj"},
                       kClosedPipeSignalIgnored,
                       1,
                       0,
                       "a.obj: " + kBrokenPipe},
        LostOutputCase{"CondensedTextIntoAClosedPipeSignalIgnored",
                       {"-o", "-", "a.obj"},
                       kClosedPipeSignalIgnored,
                       1,
                       0,
                       "a.obj: " + kBrokenPipe}),
    [](const auto& row) { return std::string(row.param.name); });

// A FILE that is not written to standard output fails in words whatever became of standard
// output: its failure is not taken for the end of a filter (the next FILE's is).
TEST(TheBinary, ReportsAFileFailureThoughItsStandardOutputIsAClosedPipe) {
    TempFolder folder;
    const Outcome outcome = runBinary(folder, {"missing.obj", "-"}, kSource, kClosedPipe);
    EXPECT_EQ(outcome.signal, SIGPIPE);
    EXPECT_NE(outcome.err.find("meshfold-cli: missing.obj: cannot read"), std::string::npos)
        << outcome.err;
}

// /dev/stdin would be the file the shell opened: condensed in place, that file would be
// rewritten and the redirected output left empty.
TEST(TheBinary, RefusesDevStdinWithAHintToUseADash) {
    TempFolder folder;
    writeBytes(folder.file("a.obj"), kSource);
    // Passed as the output file, so outcome.out stays empty and the test reads the file itself.
    const std::string out = folder.file("b.obj");
    const Outcome outcome = runBinary(folder, {"/dev/stdin"}, kSource, out);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              "meshfold-cli: /dev/stdin: names a standard stream or a file of a process, not a "
              "model; give standard input as -\n");
    EXPECT_EQ(readBytes(folder.file(".stdin")), kSource) << "the file behind it was rewritten";
    EXPECT_EQ(readBytes(out), "");
}

// A NUL byte far into a large model is found only once much of it is out: to standard output,
// what was written stays (and is right so far), and the message and status say it failed; in
// place, nothing is changed.
TEST(TheBinary, AbandonsAStreamAtALateNulByte) {
    TempFolder folder;
    std::string model = "# model\r\n";
    while (model.size() < (4u << 20)) model += "v 1.0 2.0 3.0\r\n";
    // Three bytes, "f 1", come before the NUL in the line added next.
    const std::size_t nulAt = model.size() + 3;
    // The length is given because a plain literal would end at the NUL: three bytes, the NUL, a
    // space, "2", CR and LF make 8.
    model += std::string("f 1\0 2\r\n", 8);
    writeBytes(folder.file("late.obj"), model);

    const Outcome toStdout = runBinary(folder, {"-o", "-", "late.obj"});
    EXPECT_EQ(toStdout.status, 1);
    EXPECT_EQ(toStdout.err,
              "meshfold-cli: late.obj: not a text model: binary data (NUL byte at "
              "offset " +
                  std::to_string(nulAt) + ")\n");
    const std::string header = "# Wavefront OBJ file \r\n";
    ASSERT_FALSE(toStdout.out.empty()) << "the blocks before the NUL byte were written";
    EXPECT_TRUE(toStdout.out.starts_with(header));
    // The end line is written last, so its absence shows that the output was broken off.
    EXPECT_EQ(toStdout.out.find("# OBJ File End"), std::string::npos);
    EXPECT_EQ(toStdout.out.find('\0'), std::string::npos);

    const Outcome inPlace = runBinary(folder, {"late.obj"});
    EXPECT_EQ(inPlace.status, 1);
    EXPECT_NE(inPlace.err.find("late.obj: not a text model: binary data"), std::string::npos);
    EXPECT_NE(inPlace.err.find("; nothing was changed"), std::string::npos);
    // Compared inside EXPECT_TRUE so that a failure does not print 4 MB of model.
    EXPECT_TRUE(readBytes(folder.file("late.obj")) == model) << "the model was changed";
    // The three dot files are runBinary's own; anything more would be a temporary left behind.
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{".stderr", ".stdin", ".stdout", "late.obj"}));
}

// Memory stays flat whatever the line length; where it runs out all the same, the tool says so
// in one line and leaves the file and no temporary behind, instead of aborting.
TEST(TheBinary, UnderAMemoryLimitCondensesALongLineOrFailsCleanly) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer reserves more address space than any limit allows";
#endif
    TempFolder folder;
    // At 40 MB the line is longer than the 32 MB of extra room tried at most, so a run that
    // succeeds cannot have held the whole line in that room.
    const std::string line = "v " + std::string(std::size_t{40} << 20, '7');
    writeBytes(folder.file("long.obj"), line + "\n");
    // The smallest address space the tool starts in at all, to the nearest half megabyte.
    constexpr rlim_t kStep = rlim_t{1} << 19;
    rlim_t base = rlim_t{16} << 20;
    // Climbs from 16 MB until --version exits with 0. Any other end, be it a failed start or a
    // signal, counts as too little.
    while (base < (rlim_t{1} << 30) && runBinary(folder, {"--version"}, "", {}, base).status != 0)
        base += kStep;
    ASSERT_LT(base, rlim_t{1} << 30) << "the tool does not start under any limit tried";

    bool sawOutOfMemory = false;
    // Goes up in steps of 2 MB from the bare minimum and stops at the first limit under which the
    // tool succeeds. Each run that fails must leave the file as it was, so the next one starts
    // from the same input.
    for (rlim_t extra = 0; extra <= (rlim_t{32} << 20); extra += 4 * kStep) {
        SCOPED_TRACE("limit " + std::to_string(base + extra) + " bytes");
        const Outcome outcome = runBinary(folder, {"long.obj"}, "", {}, base + extra);
        EXPECT_EQ(namesIn(folder.path()),
                  (std::vector<std::string>{".stderr", ".stdin", ".stdout", "long.obj"}));
        if (outcome.status == 0) {
            // The model holds no comment, so no header is expected; its LF has become CR LF and
            // the end line follows.
            EXPECT_EQ(readBytes(folder.file("long.obj")), line + "\r\n# OBJ File End\r\n");
            EXPECT_EQ(outcome.err, "");
            break;
        }
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "meshfold-cli: long.obj: out of memory; nothing was changed\n");
        EXPECT_EQ(readBytes(folder.file("long.obj")), line + "\n");
        // Fails only in the last round, where extra has reached 32 MB and the tool has still run
        // out.
        EXPECT_LT(extra, rlim_t{32} << 20) << "32 MB more than it starts in are not enough";
        sawOutOfMemory = true;
    }
    // Guards the test itself: had the first limit been enough, the failure branch would never have
    // been tried.
    EXPECT_TRUE(sawOutOfMemory) << "the tool never ran out of memory, so the check proves little";
}

TEST(TheBinary, CondensesInPlaceWithTheRealClockAndGoesOnAfterAFailure) {
    TempFolder folder;
    writeBytes(folder.file("a.obj"), kSource);
    writeBytes(folder.file("-b.obj"), kSourceLf);
    // After "--" a name that begins with a dash is taken as a file, not as an option. The missing
    // file stands in the middle, so -b.obj shows that the run goes on after it, though the status
    // is still 1.
    const Outcome outcome = runBinary(folder, {"a.obj", "missing.obj", "--", "-b.obj"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "meshfold-cli: missing.obj: cannot read: No such file or directory\n");
    const std::string a = readBytes(folder.file("a.obj"));
    // withFixedDate changes a text only where it finds a date line with seconds, so a difference
    // proves that the tool wrote one.
    EXPECT_NE(withFixedDate(a), a) << "the header carries a date line with the time";
    EXPECT_EQ(withFixedDate(a), kClean);
    EXPECT_EQ(withFixedDate(readBytes(folder.file("-b.obj"))), kClean);
}

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(TheBinary, DatesTheHeaderBySourceDateEpochInUtc) {
    TempFolder folder;
    const ScopedVariable epoch("SOURCE_DATE_EPOCH", "1700000000");  // 2023-11-14 22:13:20 UTC
    const ScopedVariable zone("TZ", "Asia/Tokyo");                  // 07:13:20 there, a day on
    const ScopedVariable locale("LC_ALL", "C");
    const Outcome first = runBinary(folder, {"-"}, kSource);
    const Outcome second = runBinary(folder, {"-"}, kSource);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out) << "two runs at one SOURCE_DATE_EPOCH differ";
    EXPECT_NE(first.out.find("# Meshfold \r\n# 14 Nov 2023 22:13:20\r\n"), std::string::npos)
        << first.out;
    EXPECT_EQ(withFixedDate(first.out), kClean);
}

class RefusesSourceDateEpoch : public ::testing::TestWithParam<const char*> {};

// A SOURCE_DATE_EPOCH that is no number of seconds is refused in one line naming it, with the
// usage error's status, before any FILE is touched: a build that set it wrong hears of it
// instead of getting the time now in its models.
TEST_P(RefusesSourceDateEpoch, BeforeAnyFileIsTouched) {
    TempFolder folder;
    writeBytes(folder.file("a.obj"), kSource);
    const ScopedVariable epoch("SOURCE_DATE_EPOCH", GetParam());
    const Outcome outcome = runBinary(folder, {"a.obj"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, std::string("meshfold-cli: SOURCE_DATE_EPOCH is \"") + GetParam() +
                               "\", not a number of seconds since 1970 (the header's date, "
                               "such as 1700000000); unset it or give one\n");
    EXPECT_EQ(readBytes(folder.file("a.obj")), kSource);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusesSourceDateEpoch,
                         ::testing::Values("abc", "-1", "1e9", "253402300800"),
                         [](const auto& row) {
                             std::string name;
                             for (const char c : std::string(row.param))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return "Value_" + name;
                         });

TEST(TheBinary, WithNoFileAndATerminalForInputIsAUsageError) {
    TempFolder folder;
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string side = ::ptsname(terminal);
    const std::string err = folder.file(".stderr");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(::open(side.c_str(), O_RDWR | O_NOCTTY), STDIN_FILENO);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        char* argv[] = {const_cast<char*>(MESHFOLD_CLI_BINARY), nullptr};
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(readBytes(err).find("no FILE given"), std::string::npos) << readBytes(err);
}

}  // namespace
}  // namespace meshfold::cli::testing
