// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/disk_file_system.h"
#include "platform/file_byte_source.h"
#include "tests/support/read_lines.h"
#include "tests/support/real_files.h"

namespace meshfold::testing {
namespace {

using Lines = std::vector<std::string>;
using std::string_literals::operator""s;

// Writes byte patterns to real files in temporary folders and checks how they are split into
// lines, and which files are refused. The table tests read a row back through DiskFileSystem, or
// through a BufferedLineReader over a file byte source with a chosen block size, and compare the
// lines. Tests that expect success collect through readAll, which drains the reader before it asks
// failed(), so that an error met partway is noticed too. The test of refused content calls
// readLines directly, because a failure is its expected outcome. Paths that cannot be read are
// tried in a child process, so a hang shows up as a failed test.
Lines readAll(LineReader& reader) {
    Lines lines = readLines(reader);
    EXPECT_FALSE(reader.failed()) << reader.error();
    return lines;
}

struct ReadCase {
    const char* name;
    // Most rows fill this from a plain literal, which ends at its first NUL; a row that needs a
    // NUL byte must use the ""s suffix, as the table of refused texts does.
    std::string bytes;
    Lines lines;
};

// The expected lines carry no terminators. "\r\n\n\r\r\n" holds four ends (CR LF, LF, CR, CR LF)
// and so four empty lines, while in "a\r\r\nb" the first CR ends "a" and the CR LF pair ends one
// empty line. A UTF-8 byte-order mark stays in the first line, and bytes that are not valid UTF-8
// pass through unchanged.
const ReadCase kReadCases[] = {
    {"Empty", "", {}},
    {"CrLf", "v 1\r\nf 1\r\n", {"v 1", "f 1"}},
    {"LfAlone", "v 1\nf 1\n", {"v 1", "f 1"}},
    {"CrAlone", "v 1\rf 1\r", {"v 1", "f 1"}},
    {"Mixed", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
    {"NoFinalTerminator", "a\r\nlast", {"a", "last"}},
    {"FinalTerminatorGivesNoEmptyLine", "only\r\n", {"only"}},
    {"EmptyLines", "\r\n\n\r\r\n", {"", "", "", ""}},
    {"LfThenCrAreTwoEnds", "a\n\rb", {"a", "", "b"}},
    {"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
    {"EightBitBytes", "# caf\xe9 \x80\xff\r\n\xa0g\r\n", {"# caf\xe9 \x80\xff", "\xa0g"}},
    {"TextControlBytes", "a\x0b\x0c\tb\r\n\x7f\r\n", {"a\x0b\x0c\tb", "\x7f"}},
    {"EndOfFileMarkLast", "v 1\r\n\x1a", {"v 1"}},
    {"EndOfFileMarkEndsALine", "v 1\x1a", {"v 1"}},
    {"Latin1StartLikeAUtf16Mark", "\xff\xfe\n", {"\xff\xfe"}},
    {"HalfAByteOrderMark", "\xff# x\r\n\xfe\r\n", {"\xff# x", "\xfe"}},
    {"ByteOrderMarkLookalikeAlone", "\xfe", {"\xfe"}},
    {"ByteOrderMark", "\xef\xbb\xbf# model\r\nv 1\r\n", {"\xef\xbb\xbf# model", "v 1"}},
    {"InvalidUtf8",
     "\xc3\x28 \xa0\xa1 \xf0\x28\x8c\x28\r\n",
     {"\xc3\x28 \xa0\xa1 \xf0\x28\x8c\x28"}},
    {"BlanksAndTabsKept", " \tg x \t\r\n", {" \tg x \t"}},
};

// gtest finds this overload by argument-dependent lookup; without it a failing row would be
// printed as the raw bytes of the struct.
void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.name; }

// Each case through the file layer's own reader, and through a reader with tiny blocks so
// that every line end, CR LF pairs included, falls on a block boundary somewhere.
class ReadsLines : public ::testing::TestWithParam<std::tuple<ReadCase, std::size_t>> {};

TEST_P(ReadsLines, FromARealFile) {
    const auto& [testCase, blockSize] = GetParam();
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    writeBytes(path, testCase.bytes);

    // Zero is no block size here: it selects the file layer's own reader, which picks its block
    // itself.
    if (blockSize == 0) {
        platform::DiskFileSystem files;
        auto opened = files.openForReading(path);
        ASSERT_TRUE(opened.file) << opened.error;
        // The hint counts bytes of the file, terminators and a final ^Z included: "v 1\r\n\x1a"
        // gives 6 although its one line has three characters.
        EXPECT_EQ(opened.file->sizeHint(), testCase.bytes.size());
        EXPECT_EQ(readAll(*opened.file), testCase.lines);
    } else {
        std::string error;
        auto source = platform::openFileByteSource(path, error);
        ASSERT_TRUE(source) << error;
        BufferedLineReader reader(std::move(source), blockSize);
        // The file is read to its end before endOfFileMark() is asked, as the mark can only be the
        // last byte.
        EXPECT_EQ(readAll(reader), testCase.lines);
        // A ^Z that ends the file is no line's byte, but its end-of-file mark.
        EXPECT_EQ(reader.endOfFileMark(),
                  !testCase.bytes.empty() && testCase.bytes.back() == '\x1a');
    }
}

// Twenty rows with five sizes give 100 tests. For "v 1\r\nf 1\r\n" the first CR is at offset 3:
// blocks of 2 end with it and leave its LF to the next block, blocks of 3 start with it, and
// blocks of 1 part every pair.
INSTANTIATE_TEST_SUITE_P(Table, ReadsLines,
                         ::testing::Combine(::testing::ValuesIn(kReadCases),
                                            ::testing::Values(0u, 1u, 2u, 3u, 7u)),
                         [](const auto& row) {
                             // Test names must be unique within the suite and use only letters,
                             // digits and underscores, hence forms such as CrLf_Block2.
                             const std::size_t block = std::get<1>(row.param);
                             return std::string(std::get<0>(row.param).name) +
                                    (block == 0 ? "_FileLayer" : "_Block" + std::to_string(block));
                         });

TEST(LineReader, ReadsALineOfSeveralMegabytes) {
    TempFolder folder;
    const std::string path = folder.file("long.obj");
    // 5 << 20 is 5,242,880 digits, so the line has 5,242,882 characters with its "f ". The short
    // lines on both sides show that its start and end are found exactly.
    const std::string longLine = "f " + std::string(5 << 20, '7');
    writeBytes(path, "v 1\r\n" + longLine + "\r\nv 2");
    platform::DiskFileSystem files;
    auto opened = files.openForReading(path);
    ASSERT_TRUE(opened.file) << opened.error;
    const Lines lines = readAll(*opened.file);
    // This has to stop the test on a wrong count, since the lines are indexed next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "v 1");
    EXPECT_EQ(lines[1], longLine);
    EXPECT_EQ(lines[2], "v 2");
}

struct BoundaryCase {
    const char* name;
    std::string afterCr;  // the bytes that start the second block
    Lines tail;           // the lines after the first one
};

void PrintTo(const BoundaryCase& row, std::ostream* out) { *out << row.name; }

class CrEndsAMegabyteBlock : public ::testing::TestWithParam<BoundaryCase> {};

// The reader takes a file in blocks: a CR that is the block's last byte and the LF that opens
// the next one are still one line end.
TEST_P(CrEndsAMegabyteBlock, PairsWithWhatFollows) {
    const BoundaryCase& testCase = GetParam();
    constexpr std::size_t kBlock = BufferedLineReader::kDefaultBlock;
    TempFolder folder;
    const std::string path = folder.file("edge.obj");
    // One byte short of a block, so the CR lands at offset kBlock - 1, the block's last byte, and
    // afterCr opens the second block. This holds as long as the file layer reads with
    // kDefaultBlock; with another size the test would pass without touching the boundary.
    const std::string first(kBlock - 1, 'v');
    writeBytes(path, first + "\r" + testCase.afterCr);
    platform::DiskFileSystem files;
    auto opened = files.openForReading(path);
    ASSERT_TRUE(opened.file) << opened.error;
    Lines expected{first};
    expected.insert(expected.end(), testCase.tail.begin(), testCase.tail.end());
    EXPECT_EQ(readAll(*opened.file), expected);
}

// With "\nnext" the LF completes the pair and adds no empty line. With "\r\nnext" the first CR
// stands alone and the second block's own pair ends an empty line. A file that stops after the CR,
// or after its LF, has no further line.
INSTANTIATE_TEST_SUITE_P(Table, CrEndsAMegabyteBlock,
                         ::testing::Values(BoundaryCase{"LfInNextBlock", "\nnext", {"next"}},
                                           BoundaryCase{"LineInNextBlock", "next", {"next"}},
                                           BoundaryCase{"EmptyLineNext", "\r\nnext", {"", "next"}},
                                           BoundaryCase{"EndOfFile", "", {}},
                                           BoundaryCase{"OnlyLf", "\n", {}}),
                         [](const auto& row) { return std::string(row.param.name); });

struct NotTextCase {
    const char* name;
    std::string bytes;
    // Only the part after the prefix "not a text model: ", which the test adds itself.
    std::string reason;
};

void PrintTo(const NotTextCase& row, std::ostream* out) { *out << row.name; }

class RefusesWhatIsNoText : public ::testing::TestWithParam<std::tuple<NotTextCase, std::size_t>> {
};

// A byte text never holds fails the read with the reason (wide text where a byte-order mark is
// borne out), whatever the block size; no line of the block that shows it is handed out.
TEST_P(RefusesWhatIsNoText, AndSaysWhy) {
    const auto& [testCase, blockSize] = GetParam();
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    writeBytes(path, testCase.bytes);
    std::string error;
    auto source = platform::openFileByteSource(path, error);
    ASSERT_TRUE(source) << error;
    // Size 0 stands for a block of 1 MiB, larger than any row, so the whole file is judged before
    // a line can be given.
    BufferedLineReader reader(std::move(source), blockSize == 0 ? std::size_t{1} << 20 : blockSize);
    const Lines lines = readLines(reader);
    EXPECT_TRUE(reader.failed());
    EXPECT_TRUE(reader.refused());
    EXPECT_EQ(reader.error(), "not a text model: " + testCase.reason);
    // Smaller blocks may hand out lines that ended before the bad byte was seen. With blocks of 3,
    // "v 1" and its line end come before the NUL at offset 6, so the exact lines are checked only
    // for the single block.
    if (blockSize == 0) {
        EXPECT_EQ(lines, Lines{}) << "all of it is one block";
    }
    for (const std::string& given : lines)
        EXPECT_EQ(given.find('\0'), std::string::npos) << "a NUL byte was handed out";
}

// The ""s suffix keeps the NUL bytes that a plain literal would lose. Offsets count from the start
// of the file, marks included: in "\xff\xfe\0v" the NUL is at 2. The UTF-32 little-endian mark
// begins with the UTF-16 one, so the longer mark has to be told apart first, and a three-byte
// "\0\0\xfe" is too short for a mark and is reported as a NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusesWhatIsNoText,
    ::testing::Combine(
        ::testing::Values(
            NotTextCase{"NulInALine", "v 1\r\nv\0 2\r\n"s, "binary data (NUL byte at offset 6)"},
            NotTextCase{"NulFirst", "\0v 1\r\n"s, "binary data (NUL byte at offset 0)"},
            NotTextCase{"NulLast", "v 1\r\n\0"s, "binary data (NUL byte at offset 5)"},
            NotTextCase{"Utf16Le", "\xff\xfeg\0\r\0\n\0"s, "UTF-16 text; save it as UTF-8"},
            NotTextCase{"Utf16Be", "\xfe\xff\0g\0\n"s, "UTF-16 text; save it as UTF-8"},
            NotTextCase{"Utf32Le", "\xff\xfe\0\0g\0\0\0"s, "UTF-32 text; save it as UTF-8"},
            NotTextCase{"Utf32Be", "\0\0\xfe\xff\0\0\0g"s, "UTF-32 text; save it as UTF-8"},
            NotTextCase{"Utf32BeCutShort", "\0\0\xfe"s, "binary data (NUL byte at offset 0)"},
            NotTextCase{"Utf16MarkNotBorneOut", "\xff\xfe\0v\r\n"s,
                        "binary data (NUL byte at offset 2)"},
            NotTextCase{"EscapeByte", "v 1\r\nv\x1b[0m\r\n"s,
                        "binary data (control byte 0x1B at offset 6)"},
            NotTextCase{"EndOfFileMarkNotLast", "v 1\x1a\r\n"s,
                        "binary data (control byte 0x1A at offset 3)"}),
        ::testing::Values(0u, 1u, 2u, 3u, 5u)),
    [](const auto& row) {
        const std::size_t block = std::get<1>(row.param);
        return std::string(std::get<0>(row.param).name) +
               (block == 0 ? "_OneBlock" : "_Block" + std::to_string(block));
    });

struct RefusedCase {
    // Also decides what the test creates at the path: "Folder" and "Fifo" are compared as text,
    // and any other name leaves the path empty. Renaming a row means changing those comparisons
    // too.
    const char* name;
    const char* reason;  // part of the error text
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class RefusesToRead : public ::testing::TestWithParam<RefusedCase> {};

// Names that are no regular file are refused at once: a FIFO with no writer would otherwise
// wait for ever.
TEST_P(RefusesToRead, WithAReasonAndWithoutWaiting) {
    const RefusedCase& testCase = GetParam();
    TempFolder folder;
    const std::string name = testCase.name;
    const std::string path = folder.file("target");
    if (name == "Folder") {
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    } else if (name == "Fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    // A blocked open cannot be abandoned from inside the test, so it runs in a child whose result
    // comes back as a number: 0 for the expected refusal, 1 if the file was opened, 2 for another
    // reason.
    const int outcome = runInChild(
        [&] {
            platform::DiskFileSystem files;
            auto opened = files.openForReading(path);
            if (opened.file) return 1;
            return opened.error.find(testCase.reason) != std::string::npos ? 0 : 2;
        },
        false, 10);
    EXPECT_EQ(outcome, 0) << "1: it was opened, 2: another reason, -1: it hung";
}

INSTANTIATE_TEST_SUITE_P(Table, RefusesToRead,
                         ::testing::Values(RefusedCase{"Missing", "No such file or directory"},
                                           RefusedCase{"Folder", "folder"},
                                           RefusedCase{"Fifo", "not a regular file"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LineReader, ReadsThroughDoubledSeparators) {
    TempFolder folder;
    writeBytes(folder.file("model.obj"), "v 1\r\n");
    platform::DiskFileSystem files;
    // The file is written under its normal path and opened with a doubled separator, so success
    // means both spellings reach the same file.
    auto opened = files.openForReading(folder.path() + "//model.obj");
    ASSERT_TRUE(opened.file) << opened.error;
    EXPECT_EQ(readAll(*opened.file), Lines{"v 1"});
}

}  // namespace
}  // namespace meshfold::testing
