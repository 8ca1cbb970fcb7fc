// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "platform/disk_file_system.h"
#include "tests/cli/cli_cases.h"
#include "tests/support/real_files.h"
#include "tests/support/tmpfs_mount.h"

namespace meshfold::cli::testing {
namespace {

namespace fs = std::filesystem;
using meshfold::testing::namesIn;
using meshfold::testing::readBytes;
using meshfold::testing::TempFolder;
using meshfold::testing::TmpfsMount;
using meshfold::testing::writeBytes;

// An entry of the working folder: a file with its bytes, or one of these kinds.
const std::string kFolder = "<folder>";
// The markers share the content field with real bytes, so a regular file holding exactly these
// characters could not be told from a FIFO here. No row may use a marker's text as file content.
const std::string kFifo = "<fifo>";
// Builds the content that stands for a symbolic link, so linkTo("a.obj") gives "<link to a.obj>".
// create() takes this text apart by fixed lengths, so the wording here and the numbers there must
// change together.
std::string linkTo(const std::string& target) { return "<link to " + target + ">"; }

// One name in the working folder with all that is checked about it. Tables use the same type for
// what to create and for what must be there afterwards, so an entry repeated on both sides means
// that the command left it alone.
struct Entry {
    std::string name;
    std::string content;
    // EXPECT_EQ on two vectors of entries needs this. The vectors are compared position by
    // position, so the expected entries must stand in the order in which describeFolder() returns
    // them.
    bool operator==(const Entry&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when it reports a mismatch. PrintToString
// quotes and escapes the bytes, so a difference of "\r\n" against "\n" shows in the message
// instead of vanishing into the terminal.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name << ": " << ::testing::PrintToString(entry.content);
}

// Makes one entry under its relative name, so the working folder must already be the temporary
// one, which the fixture's SetUp sees to. Content that is none of the markers is taken as the
// bytes of a regular file.
void create(const Entry& entry) {
    if (entry.content == kFolder) {
        fs::create_directory(entry.name);
    } else if (entry.content == kFifo) {
        ::mkfifo(entry.name.c_str(), 0644);
    } else if (entry.content.starts_with("<link to ")) {
        // The prefix "<link to " has 9 characters and the closing ">" adds one, hence 9 and 10.
        // For "<link to a.obj>", 15 characters long, this takes 5 characters from position 9,
        // "a.obj". The target need not exist, which lets rows make a dangling link or a link to
        // itself.
        fs::create_symlink(entry.content.substr(9, entry.content.size() - 10), entry.name);
    } else {
        // Empty content ends up here too and makes a file of zero bytes, as the EmptyFile row
        // needs.
        writeBytes(entry.name, entry.content);
    }
}

// The reverse of create(): turns what is on the disk back into entries with the same markers, so
// that the state after a run can be compared with a table row in one step. Names the row does not
// expect, such as a leftover scratch file, make the comparison fail.
std::vector<Entry> describeFolder() {
    std::vector<Entry> entries;
    for (const std::string& name : namesIn(".")) {
        // symlink_status looks at the link itself. Following it would show a link to a.obj as a
        // regular file, hiding whether a save wrote through the link or replaced it, and the row
        // with a link to itself has no target to look at.
        const fs::file_status status = fs::symlink_status(name);
        if (fs::is_symlink(status))
            entries.push_back({name, linkTo(fs::read_symlink(name).string())});
        else if (fs::is_directory(status))
            entries.push_back({name, kFolder});
        else if (fs::is_fifo(status))
            entries.push_back({name, kFifo});
        else
            entries.push_back({name, readBytes(name)});
    }
    return entries;
}

// Splits at newlines. A newline at the end adds no empty line, and empty text gives an empty
// vector, so a row with no expected error lines demands that nothing at all was written to
// standard error.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// One run of the command: the folder before, the arguments, and all that can be seen afterwards.
// Rows are filled in by position, so a new field in the middle shifts the meaning of every row.
struct RunCase {
    const char* name;
    std::vector<Entry> before;
    // Without the program's name: the first element is already the first option or file.
    std::vector<std::string> arguments;
    // In this table 0 means that all went well, even if a note was written, as when the same file
    // is given twice. 1 means that some file failed while the others were still done, and 2 that
    // the command line was rejected, in which case the folder stays as it was.
    int status;
    std::vector<Entry> after;  // the whole folder afterwards, sorted by name
    // Compared in full, unlike the error lines, of which a part is enough.
    std::string out;
    std::vector<std::string> errLines;  // a part of each line expected on standard error
};

// Shows a row by its name in GoogleTest's output, instead of a dump of the struct's bytes.
void PrintTo(const RunCase& row, std::ostream* out) { *out << row.name; }

// Runs the command in a folder of its own, so that the names are the ones a user types.
template <typename Case>
class RunsTheCommandIn : public ::testing::TestWithParam<Case> {
protected:
    // The current folder has to be noted before it is left. Both checks are fatal because
    // GoogleTest then skips the test body; otherwise create() and the command would work on files
    // in the folder the tests were started from.
    void SetUp() override {
        char cwd[PATH_MAX];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        previous_ = cwd;
        ASSERT_EQ(::chdir(folder_.path().c_str()), 0);
    }
    // The working folder belongs to the whole process, so it is put back before folder_ is
    // destroyed, which happens after TearDown. Without this the next test would start in this
    // test's folder and note that one as the place to return to.
    void TearDown() override { ASSERT_EQ(::chdir(previous_.c_str()), 0); }

    // GoogleTest builds a new fixture object for each row, so no row sees the files of another.
    TempFolder folder_;
    std::string previous_;
};

// Fixes the row type of the shared fixture. TEST_P and INSTANTIATE_TEST_SUITE_P need a plain class
// name to paste into the names they generate, which a template with its argument is not.
class RunsTheCommand : public RunsTheCommandIn<RunCase> {};

// Sets up the row's folder, calls the command once and compares status, folder and both output
// streams. A new behaviour is usually covered by adding a row rather than another test.
TEST_P(RunsTheCommand, AndLeavesTheFolderAsExpected) {
    const RunCase& row = GetParam();
    // Entries are made in the order of the row.
    for (const Entry& entry : row.before) create(entry);
    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    std::ostringstream out;
    std::ostringstream err;
    // The command runs inside this process with string streams in place of the standard ones,
    // while the files are real ones on the disk. The parameter for expansion marks is left at its
    // default here; ExpandsPatterns passes it.
    const int status = run(row.arguments, disk, clock, out, err);

    EXPECT_EQ(status, row.status);
    // This and its neighbours are non-fatal checks, so a failing row reports its status, its
    // folder and its output together instead of stopping at the first difference.
    EXPECT_EQ(describeFolder(), row.after);
    EXPECT_EQ(out.str(), row.out);
    const std::vector<std::string> errLines = lines(err.str());
    // Fatal, because the loop below uses one index for both vectors and would read past the end of
    // row.errLines if the command wrote more lines than expected. The full error text goes into
    // the message, since the count alone tells little.
    ASSERT_EQ(errLines.size(), row.errLines.size()) << err.str();
    for (std::size_t i = 0; i < errLines.size(); ++i) {
        // The program's prefix is demanded of the first line alone, as i > 0 lets the later ones
        // pass. A rejected command line gives two lines, the complaint and then a pointer to
        // --help, and the second need not carry the prefix.
        EXPECT_TRUE(errLines[i].starts_with("meshfold-cli: ") || i > 0) << errLines[i];
        // Line i must contain part i, so the order of the messages counts but the text around the
        // part does not. For the second line of a rejected command line it is enough that "--help"
        // occurs somewhere.
        EXPECT_NE(errLines[i].find(row.errLines[i]), std::string::npos) << errLines[i];
    }
}

// The usual input of the table. Where a row lists it again in its expected folder, the input must
// have kept its bytes, as with -o to another file or a dry run.
const Entry kA{"a.obj", kSource};
// Holds the same bytes as a.obj on purpose or not, but is a separate file: the SeveralFiles row
// expects both to be condensed without a note, so equal content alone must not count as "the same
// file".
const Entry kB{"b.obj", kSource};

INSTANTIATE_TEST_SUITE_P(
    Table, RunsTheCommand,
    ::testing::Values(
        RunCase{"InPlace", {kA}, {"a.obj"}, 0, {{"a.obj", kClean}}, "", {}},
        RunCase{"InPlaceFromLfLineEnds",
                {{"a.obj", kSourceLf}},
                {"a.obj"},
                0,
                {{"a.obj", kClean}},
                "",
                {}},
        RunCase{
            "EmptyFile", {{"e.obj", ""}}, {"e.obj"}, 0, {{"e.obj", "# OBJ File End\r\n"}}, "", {}},
        RunCase{"KeepComments", {kA}, {"--keep-comments", "a.obj"}, 0, {{"a.obj", kKept}}, "", {}},
        RunCase{"SeveralFiles",
                {kA, kB},
                {"a.obj", "b.obj"},
                0,
                {{"a.obj", kClean}, {"b.obj", kClean}},
                "",
                {}},
        RunCase{
            "OutputPath", {kA}, {"-o", "out.obj", "a.obj"}, 0, {kA, {"out.obj", kClean}}, "", {}},
        RunCase{
            "OutputSameAsInput", {kA}, {"-o", "a.obj", "a.obj"}, 0, {{"a.obj", kClean}}, "", {}},
        RunCase{"OutputThroughALinkToTheInput",
                {kA, {"l.obj", linkTo("a.obj")}},
                {"-o", "l.obj", "a.obj"},
                0,
                {{"a.obj", kClean}, {"l.obj", linkTo("a.obj")}},
                "",
                {}},
        RunCase{"Backup",
                {kA},
                {"--backup", "a.obj"},
                0,
                {{"a.obj", kClean}, {"a.obj.bak", kSource}},
                "",
                {}},
        RunCase{"BackupReplacesAnOlderOne",
                {kA, {"a.obj.bak", "older"}},
                {"--backup", "a.obj"},
                0,
                {{"a.obj", kClean}, {"a.obj.bak", kSource}},
                "",
                {}},
        RunCase{"BackupOfTheOutputItReplaces",
                {kA, {"out.obj", "old"}},
                {"--backup", "-o", "out.obj", "a.obj"},
                0,
                {kA, {"out.obj", kClean}, {"out.obj.bak", "old"}},
                "",
                {}},
        RunCase{"BackupOfANewOutputIsNone",
                {kA},
                {"--backup", "-o", "new.obj", "a.obj"},
                0,
                {kA, {"new.obj", kClean}},
                "",
                {}},
        RunCase{"DryRun", {kA}, {"--dry-run", "a.obj"}, 0, {kA}, summary("a.obj"), {}},
        RunCase{"DryRunOfTwoFilesKeepingComments",
                {kA, kB},
                {"--dry-run", "--keep-comments", "a.obj", "b.obj"},
                0,
                {kA, kB},
                summary("a.obj") + summary("b.obj"),
                {}},
        RunCase{"DryRunWithOutputWritesNothing",
                {kA},
                {"--dry-run", "-o", "out.obj", "a.obj"},
                0,
                {kA},
                summary("a.obj", kCreatedSave),
                {}},
        RunCase{"MissingFileAmongGoodOnes",
                {kA, kB},
                {"a.obj", "missing.obj", "b.obj"},
                1,
                {{"a.obj", kClean}, {"b.obj", kClean}},
                "",
                {"missing.obj: cannot read: No such file or directory"}},
        RunCase{"Folder",
                {kA, {"sub", kFolder}},
                {"sub", "a.obj"},
                1,
                {{"a.obj", kClean}, {"sub", kFolder}},
                "",
                {"sub: cannot read: it is a folder, not a file"}},
        RunCase{"Fifo",
                {kA, {"p.obj", kFifo}},
                {"p.obj", "a.obj"},
                1,
                {{"a.obj", kClean}, {"p.obj", kFifo}},
                "",
                {"p.obj: cannot read: it is not a regular file"}},
        RunCase{"SameFileTwiceIsDoneOnce",
                {kA},
                {"--keep-comments", "a.obj", "./a.obj"},
                0,
                {{"a.obj", kKept}},
                "",
                {"./a.obj: the same file as a.obj, done once"}},
        RunCase{"SameFileThroughALink",
                {kA, {"l.obj", linkTo("a.obj")}},
                {"a.obj", "l.obj"},
                0,
                {{"a.obj", kClean}, {"l.obj", linkTo("a.obj")}},
                "",
                {"l.obj: the same file as a.obj"}},
        RunCase{"LeadingDashNameAfterDashDash",
                {{"-x.obj", kSource}},
                {"--", "-x.obj"},
                0,
                {{"-x.obj", kClean}},
                "",
                {}},
        RunCase{"LeadingDashNameWithoutDashDash",
                {{"-x.obj", kSource}},
                {"-x.obj"},
                2,
                {{"-x.obj", kSource}},
                "",
                {"unknown option '-x.obj'", "--help"}},
        RunCase{"OutputWithTwoInputs",
                {kA, kB},
                {"-o", "out.obj", "a.obj", "b.obj"},
                2,
                {kA, kB},
                "",
                {"-o takes exactly one FILE", "--help"}},
        RunCase{"BadOptionDoesNothing",
                {kA},
                {"a.obj", "--bogus"},
                2,
                {kA},
                "",
                {"unknown option '--bogus'", "--help"}},
        RunCase{"NoFile", {}, {}, 2, {}, "", {"no FILE given", "--help"}},
        // /proc/self/mem reads as a file whose reading fails, /dev/stdin as whatever the shell
        // opened: names of the process file system are refused before anything is read.
        RunCase{"AProcessFileIsRefused",
                {kA, {"out.obj", "old"}},
                {"-o", "out.obj", "/proc/self/mem"},
                1,
                {kA, {"out.obj", "old"}},
                "",
                {"/proc/self/mem: names a standard stream or a file of a process, not a model; "
                 "give standard input as -"}},
        RunCase{"DevStdinIsRefused",
                {kA},
                {"/dev/stdin", "a.obj"},
                1,
                {{"a.obj", kClean}},
                "",
                {"/dev/stdin: names a standard stream or a file of a process, not a model; give "
                 "standard input as -"}},
        RunCase{"ALinkToDevStdinIsRefused",
                {kA, {"in.obj", linkTo("/dev/fd/0")}},
                {"in.obj"},
                1,
                {kA, {"in.obj", linkTo("/dev/fd/0")}},
                "",
                {"in.obj: names a standard stream"}},
        RunCase{"DevStdoutAsOutputIsRefused",
                {kA},
                {"-o", "/dev/stdout", "a.obj"},
                1,
                {kA},
                "",
                {"/dev/stdout: names a standard stream or a file of a process, not a model; "
                 "write to standard output with -o -; nothing was changed"}},
        RunCase{"ALoopOfLinksAsOutput",
                {kA, {"l", linkTo("l")}},
                {"-o", "l", "a.obj"},
                1,
                {kA, {"l", linkTo("l")}},
                "",
                {"l: cannot save: Too many levels of symbolic links; nothing was changed"}},
        RunCase{"ALinkToNothingAsOutput",
                {kA, {"l", linkTo("gone.obj")}},
                {"-o", "l", "a.obj"},
                1,
                {kA, {"l", linkTo("gone.obj")}},
                "",
                {"l: cannot save: it is a symbolic link to a file that does not exist"}},
        RunCase{"ANameWithANewlineStaysOneLine",
                {kA},
                {"new\nline.obj", "tab\tand\x01.obj", "a.obj"},
                1,
                {{"a.obj", kClean}},
                "",
                {"new\\nline.obj: cannot read: No such file or directory",
                 "tab\\tand\\x01.obj: cannot read: No such file or directory"}},
        RunCase{"ABinaryFileIsRefusedAndTheOthersDone",
                {kA, {"t.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}},
                {"t.png", "a.obj"},
                1,
                {{"a.obj", kClean}, {"t.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}},
                "",
                {"t.png: not a text model: binary data (control byte 0x1A at offset 6); "
                 "nothing was changed"}},
        RunCase{"AUtf16FileIsRefused",
                {{"u.obj", std::string("\xff\xfe#\0\r\0\n\0", 8)}},
                {"u.obj"},
                1,
                {{"u.obj", std::string("\xff\xfe#\0\r\0\n\0", 8)}},
                "",
                {"u.obj: not a text model: UTF-16 text; save it as UTF-8; nothing was changed"}},
        RunCase{"AUtf32FileIsRefusedInADryRun",
                {{"u.obj", std::string("\0\0\xfe\xff\0\0\0#", 8)}},
                {"--dry-run", "u.obj"},
                1,
                {{"u.obj", std::string("\0\0\xfe\xff\0\0\0#", 8)}},
                "u.obj\n \n",
                {"u.obj: not a text model: UTF-32 text; save it as UTF-8; nothing was changed"}},
        RunCase{"Utf8MarkAndEightBitBytesStayAsRead",
                {{"m.obj", "\xef\xbb\xbfv 1\nv caf\xe9 \x0b\x7f\n"}},
                {"m.obj"},
                0,
                {{"m.obj", "\xef\xbb\xbfv 1\r\nv caf\xe9 \x0b\x7f\r\n# OBJ File End\r\n"}},
                "",
                {}},
        RunCase{"OutputToAFolder",
                {kA, {"sub", kFolder}},
                {"-o", "sub", "a.obj"},
                1,
                {kA, {"sub", kFolder}},
                "",
                {"sub: cannot save: it is a folder, not a file; nothing was changed"}},
        RunCase{"OutputIntoAVanishedFolder",
                {kA},
                {"-o", "gone/out.obj", "a.obj"},
                1,
                {kA},
                "",
                {"gone/out.obj: cannot save: No such file or directory"}},
        // The null device takes the output and keeps nothing: the model is condensed in full
        // (and refused if it is no text model), and no file or backup is made.
        RunCase{"OutputToTheNullDeviceIsDiscarded",
                {kA},
                {"--backup", "-o", "/dev/null", "a.obj"},
                0,
                {kA},
                "",
                {}},
        RunCase{"OutputToALinkToTheNullDevice",
                {kA, {"n", linkTo("/dev/null")}},
                {"-o", "n", "a.obj"},
                0,
                {kA, {"n", linkTo("/dev/null")}},
                "",
                {}},
        RunCase{
            "ABinaryFileToTheNullDeviceStillFails",
            {{"t.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}},
            {"-o", "/dev/null", "t.png"},
            1,
            {{"t.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}},
            "",
            {"t.png: not a text model: binary data (control byte 0x1A at offset 6); nothing was "
             "changed"}},
        RunCase{"DryRunWithTheNullDevice",
                {kA},
                {"--dry-run", "-o", "/dev/null", "a.obj"},
                0,
                {kA},
                summary("a.obj", "save: none: the output goes to the null device\n"),
                {}},
        RunCase{"OutputToAnotherDeviceIsRefused",
                {kA},
                {"-o", "/dev/zero", "a.obj"},
                1,
                {kA},
                "",
                {"/dev/zero: cannot save:"}},
        RunCase{"Version", {}, {"--version"}, 0, {}, versionText(), {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Arguments that the command line marks for expansion (Windows' unquoted wildcards).
struct ExpandCase {
    const char* name;
    std::vector<Entry> before;
    std::vector<std::string> arguments;
    // One mark for each argument, at the same index. With {"--keep-comments", "a.obj", "?.obj"}
    // and {false, false, true}, the last argument alone may be expanded. A mark does not force
    // expansion: on the value of -o it has no effect, so "out?.obj" is created under that very
    // name although out1.obj would match.
    std::vector<bool> expand;
    int status;
    std::vector<Entry> after;
    // Parts of the expected lines, matched in order as in RunCase. There is no field for standard
    // output, which this table leaves unchecked.
    std::vector<std::string> errLines;
};

void PrintTo(const ExpandCase& row, std::ostream* out) { *out << row.name; }

// Uses the same change of folder as the other table, which matters twice here: a relative pattern
// such as "*.obj" must meet the files of the row and not those of the folder the tests were
// started from.
class ExpandsPatterns : public RunsTheCommandIn<ExpandCase> {};

// The same course as for RunsTheCommand, with the marks passed along. What a pattern matched is
// not looked at directly; it shows in which files were changed and which were not.
TEST_P(ExpandsPatterns, AndLeavesTheFolderAsExpected) {
    const ExpandCase& row = GetParam();
    for (const Entry& entry : row.before) create(entry);
    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    std::ostringstream out;
    std::ostringstream err;
    // The marks go in as the last argument, beside the unchanged list of arguments, so expansion
    // is the command's own work and takes place in the current folder.
    EXPECT_EQ(run(row.arguments, disk, clock, out, err, row.expand), row.status);
    EXPECT_EQ(describeFolder(), row.after);
    const std::vector<std::string> errLines = lines(err.str());
    // Guards the loop's shared index, as in the test above.
    ASSERT_EQ(errLines.size(), row.errLines.size()) << err.str();
    for (std::size_t i = 0; i < errLines.size(); ++i)
        EXPECT_NE(errLines[i].find(row.errLines[i]), std::string::npos) << errLines[i];
}

// The file that "*.obj" must pass over. Condensing would alter it, since a condensed file ends in
// "# OBJ File End", so finding its bytes unchanged shows that the pattern did not take it in.
const Entry kText{"notes.txt", "# not a model\n"};

INSTANTIATE_TEST_SUITE_P(
    Table, ExpandsPatterns,
    ::testing::Values(ExpandCase{"EveryMatchIsCondensed",
                                 {kA, kB, kText},
                                 {"*.obj"},
                                 {true},
                                 0,
                                 {{"a.obj", kClean}, {"b.obj", kClean}, kText},
                                 {}},
                      ExpandCase{"AQuotedPatternIsAName",
                                 {kA},
                                 {"*.obj"},
                                 {false},
                                 1,
                                 {kA},
                                 {"*.obj: cannot read: No such file or directory"}},
                      ExpandCase{"APatternMatchingNothingIsAMissingFile",
                                 {kA},
                                 {"*.3ds", "a.obj"},
                                 {true, false},
                                 1,
                                 {{"a.obj", kClean}},
                                 {"*.3ds: cannot read: No such file or directory"}},
                      ExpandCase{"AFileNamedAlsoByAPatternIsDoneOnce",
                                 {kA},
                                 {"--keep-comments", "a.obj", "?.obj"},
                                 {false, false, true},
                                 0,
                                 {{"a.obj", kKept}},
                                 {"a.obj: the same file as a.obj, done once"}},
                      ExpandCase{"TheValueOfAnOptionIsNotExpanded",
                                 {kA, {"out1.obj", "old"}},
                                 {"-o", "out?.obj", "a.obj"},
                                 {false, true, false},
                                 0,
                                 {kA, {"out1.obj", "old"}, {"out?.obj", kClean}},
                                 {}},
                      ExpandCase{"OutputWithAPatternOfTwoFiles",
                                 {kA, kB},
                                 {"-o", "out.obj", "*.obj"},
                                 {false, false, true},
                                 2,
                                 {kA, kB},
                                 {"-o takes exactly one FILE", "--help"}},
                      ExpandCase{"OutputWithAPatternOfOneFile",
                                 {kA},
                                 {"-o", "out.obj", "*.obj"},
                                 {false, false, true},
                                 0,
                                 {kA, {"out.obj", kClean}},
                                 {}},
                      ExpandCase{"AfterDashDashToo",
                                 {{"-x.obj", kSource}},
                                 {"--", "-*.obj"},
                                 {false, true},
                                 0,
                                 {{"-x.obj", kClean}},
                                 {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Checks the help by its parts and its width instead of its full text, so that the wording can
// change without touching this test.
TEST(Run, HelpDescribesTheOptions) {
    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    std::ostringstream out;
    std::ostringstream err;
    // Succeeds although no FILE is given, whereas an empty command line gives 2.
    EXPECT_EQ(run(std::vector<std::string>{"--help"}, disk, clock, out, err), 0);
    // Each piece must occur exactly as written, including the comma and space in "-o,
    // --output=PATH". The list is kept by hand: an option added to the command is not checked
    // until it is added here.
    for (const char* option :
         {"Usage: meshfold-cli [options] FILE...", "-o, --output=PATH", "--keep-comments",
          "--fold-objects", "--backup", "--dry-run", "--version", "--help"})
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    // Help that was asked for is ordinary output, so nothing may go to standard error.
    EXPECT_EQ(err.str(), "");
    // An 80-column console wraps a line of 80 characters.
    std::istringstream lines(out.str());
    // The local stream named lines hides the helper function of that name within this test.
    // getline drops the newline, so 79 is the length of the visible text; it counts bytes, which
    // equals columns as long as the help is plain ASCII.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

// A file that cannot be replaced fails alone and stays as it was; the others are still done.
TEST(Run, AReadOnlyFileFailsAndTheOthersAreDone) {
    // Declared before the mount, so the mount object is destroyed first and the folder holding its
    // mount point after it.
    TempFolder folder;
    const std::string mountPoint = folder.file("ro");
    fs::create_directory(mountPoint);
    TmpfsMount mount(mountPoint, "size=1m");
    // Mounting needs rights that many test environments lack, so the test is skipped there, with
    // the reason, instead of failing.
    if (!mount.mounted()) GTEST_SKIP() << mount.error();
    const std::string locked = mountPoint + "/locked.obj";
    // Must be written while the mount is still writable; the remount that follows is what locks
    // it.
    writeBytes(locked, kSource);
    // A read-only mount refuses root as well. Permission bits would not do, since root may write
    // regardless of them, and a file without write permission can still be replaced by a rename if
    // its folder is writable.
    if (!mount.remountReadOnly()) GTEST_SKIP() << mount.error();
    // Lies outside the mount and so stays writable.
    const std::string good = folder.file("good.obj");
    writeBytes(good, kSource);

    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    std::ostringstream out;
    std::ostringstream err;
    // The locked file comes first, so the good one can be done only if the command carries on
    // after a failure. The status still reports that failure.
    EXPECT_EQ(run(std::vector<std::string>{locked, good}, disk, clock, out, err), 1);
    EXPECT_EQ(readBytes(locked), kSource);
    EXPECT_EQ(namesIn(mountPoint), std::vector<std::string>{"locked.obj"});
    EXPECT_EQ(readBytes(good), kClean);
    // Compared as a whole, which also shows that the good file added no message of its own.
    EXPECT_EQ(err.str(), "meshfold-cli: " + locked +
                             ": cannot save: Read-only file system; nothing was changed\n");
}

// The disk's files, where every save first waits once for another program to let go of the
// file, as the save layer tells of it: by the file's name in its folder.
class WaitingFileSystem final : public FileSystem {
public:
    std::string_view separator() const override { return disk_.separator(); }
    // Reading goes straight to the disk without announcing a wait, so a note in the output of
    // these tests stems from a save.
    Opened<LineReader> openForReading(const std::string& path) override {
        return disk_.openForReading(path);
    }
    Opened<ByteSource> openBytesForReading(const std::string& path) override {
        return disk_.openBytesForReading(path);
    }
    Opened<LineWriter> openForSaving(const std::string& path,
                                     const ReplaceOptions& options) override {
        // Passes on the bare file name: for "par/m1.obj" the callback gets "m1.obj". The command
        // therefore has to find the typed path again by itself, which is what the tests below
        // check. The test for an empty wait_ covers use before setLockWait was called.
        if (wait_) wait_(fs::path(path).filename().string(), true);
        // The save itself is a real one, with the path and options unchanged; the wait before it
        // is merely announced and takes no time.
        return disk_.openForSaving(path, options);
    }
    // The questions about paths are answered by the real disk, so the command takes the same
    // decisions as it would without this wrapper.
    bool isProcessStream(const std::string& path) override { return disk_.isProcessStream(path); }
    bool isNullDevice(const std::string& path) override { return disk_.isNullDevice(path); }
    std::optional<FileIdentity> identity(const std::string& path) override {
        return disk_.identity(path);
    }
    FolderListing listFolder(const std::string& folder, FolderEntryKind kind) override {
        return disk_.listFolder(folder, kind);
    }
    bool canListFolder(const std::string& folder, std::string& error) override {
        return disk_.canListFolder(folder, error);
    }
    std::optional<std::uint64_t> regularFileSize(const std::string& path) override {
        return disk_.regularFileSize(path);
    }
    // Keeps the callback here and does not hand it to disk_. The announcements thus come from
    // openForSaving alone, one for each call, and the exact comparison of the error text can hold.
    void setLockWait(LockWait wait) override { wait_ = std::move(wait); }

private:
    platform::DiskFileSystem disk_;
    LockWait wait_;
};

// Needs no folder contents, unlike the other rows: each case starts from the same single file,
// par/m1.obj.
struct WaitCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string waitedFor;  // as the note must name it
};

void PrintTo(const WaitCase& row, std::ostream* out) { *out << row.name; }

// Stands apart from RunsTheCommandIn, so the test changes the working folder and returns by
// itself.
class TellsOfAWait : public ::testing::TestWithParam<WaitCase> {};

// The note of a wait names the file as the user typed it, folders and all.
TEST_P(TellsOfAWait, ByThePathAsTyped) {
    TempFolder folder;
    const std::string here = fs::current_path().string();
    fs::current_path(folder.path());
    // The model has to lie in a subfolder. For a file in the current folder the bare name and the
    // typed path would be the same, and the test could not tell which one the note used.
    fs::create_directory("par");
    writeBytes("par/m1.obj", kSource);
    WaitingFileSystem files;
    auto clock = fixedClock();
    std::ostringstream out;
    std::ostringstream err;
    // The wrapper takes the place of the disk through the FileSystem interface, so the command's
    // own handling of a wait is what runs.
    const int status = run(GetParam().arguments, files, clock, out, err);
    // Goes back before the results are checked and before the temporary folder object is
    // destroyed, so later tests start from the original folder whatever the outcome here.
    fs::current_path(here);
    EXPECT_EQ(status, 0) << err.str();
    // The exact text allows one note and no more. "./par/m1.obj" must keep its "./", and with -o
    // the note names the output being saved, par/out.obj, and not the input.
    EXPECT_EQ(err.str(), "meshfold-cli: " + GetParam().waitedFor +
                             ": waiting for another program to release it\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, TellsOfAWait,
    ::testing::Values(WaitCase{"InPlace", {"par/m1.obj"}, "par/m1.obj"},
                      WaitCase{"InPlaceFromTheCurrentFolder", {"./par/m1.obj"}, "./par/m1.obj"},
                      WaitCase{
                          "ToAnotherFile", {"-o", "par/out.obj", "par/m1.obj"}, "par/out.obj"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::cli::testing
