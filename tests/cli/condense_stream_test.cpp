/*
 * Feeds condenseStream models held in memory and compares what it writes, what it lists and how it
 * ends with tables of expected results. Source hands out the input in short reads and can fail at
 * a chosen byte, Collected gathers the output, and SummaryLines joins the listed pieces back into
 * lines. The Streams table repeats each model over many block and read sizes, since neither may
 * change the result.
 */
#include "cli/condense_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/cli/cli_cases.h"

namespace meshfold::cli::testing {
namespace {

using std::string_literals::operator""s;

// Constant because the header carries the date and the output is compared byte for byte; it has to
// agree with kDateLine.
class FixedClock final : public Clock {
public:
    std::string dateText() override { return "02/01/2026"; }
    std::string timeText() override { return "03:04:05"; }
    std::chrono::steady_clock::time_point now() override { return {}; }
};

// Bytes from memory, at most `chunk` a read, failing once `failAt` is reached.
class Source final : public ByteSource {
public:
    Source(std::string bytes, std::size_t chunk, std::optional<std::size_t> failAt = {})
        : bytes_(std::move(bytes)), chunk_(chunk), failAt_(failAt) {}
    std::ptrdiff_t read(char* buffer, std::size_t capacity) override {
        // Bytes ahead of failAt are still delivered: with failAt 20 and reads of 1024, the first
        // read returns 20 and the second returns -1.
        if (failAt_ && position_ >= *failAt_) return -1;
        std::size_t n = std::min({capacity, chunk_, bytes_.size() - position_});
        if (failAt_) n = std::min(n, *failAt_ - position_);
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }
    std::string error() const override { return "Input/output error"; }

private:
    std::string bytes_;
    std::size_t chunk_;
    std::optional<std::size_t> failAt_;
    std::size_t position_ = 0;
};

// Both calls append to the same string, so it holds the output in the order it was written. writes
// counts the writeBytes calls alone, which is what the whole-block test limits.
class Collected final : public LineWriter {
public:
    void writeLine(std::string_view line) override { bytes.append(line).append("\r\n"); }
    void writeBytes(std::string_view more) override {
        bytes.append(more);
        ++writes;
    }
    bool commit() override { return true; }
    std::string error() const override { return {}; }
    std::string bytes;
    int writes = 0;
};

// A line may come in several pieces; put starts a new entry only after a piece that ended the last
// line. For example ("g ", false) then ("hull", true) gives the one entry "g hull".
class SummaryLines final : public PieceSink {
public:
    void put(std::string_view piece, bool endsLine) override {
        if (!open_) lines.emplace_back();
        lines.back().append(piece);
        open_ = !endsLine;
    }
    std::vector<std::string> lines;

private:
    bool open_ = false;
};

struct StreamCase {
    const char* name;
    std::string input;
    bool keepComments;
    bool foldObjects;
    std::string output;
    std::vector<std::string> summary;
};

void PrintTo(const StreamCase& row, std::ostream* out) { *out << row.name; }

const std::string kHeader =
    "# Wavefront OBJ file \r\n# Converted by Quorvel's\r\n# Meshfold \r\n" + kDateLine + "\r\n";
const std::string kEnd = "# OBJ File End\r\n";
// The summary holds the lines as the source has them, so a group is listed by its own name
// although the output says "g Main".
const std::vector<std::string> kSummary = {"# exported by Modeller", "g hull", "# second comment",
                                           "G deck"};

// Comes to 5001 bytes, more than the 4096-byte block, so only the largest block size can hold such
// a line whole.
std::string longLine(char first) { return first + std::string(5000, 'x'); }

// In these rows the first comment gives way to the header, even with comments kept, and a model
// without comments gets no header. CR, LF and CR LF each count as one line end, so "a\r\r\nb" is
// a, an empty line, then b. With folding, "o ship" becomes "g Main" and the later "o boat" is
// dropped, while "O big" stays because only the lower-case letter counts.
const StreamCase kCases[] = {
    {"CrLf", kSource, false, false, kClean, kSummary},
    {"LfOnly", kSourceLf, false, false, kClean, kSummary},
    {"KeepingComments", kSourceLf, true, false, kKept, kSummary},
    {"CrOnly",
     "v 1\rg a\r# c\r\rv 2",
     false,
     false,
     "v 1\r\ng Main\r\n" + kHeader + "\r\nv 2\r\n" + kEnd,
     {"g a", "# c"}},
    {"CrCrLfAndLfCr", "a\r\r\nb\n\rc", false, false, "a\r\n\r\nb\r\n\r\nc\r\n" + kEnd, {}},
    {"Empty", "", false, false, kEnd, {}},
    {"OnlyLineEnds", "\r\n\n\r", false, false, "\r\n\r\n\r\n" + kEnd, {}},
    {"FoldingObjects",
     "o ship\r\nv 1\r\no boat\r\nO big\r\n",
     false,
     true,
     "g Main\r\nv 1\r\nO big\r\n" + kEnd,
     {"o ship", "o boat"}},
    {"ObjectsNotFolded", "o ship\r\ng x\r\n", false, false, "o ship\r\ng Main\r\n" + kEnd, {"g x"}},
    {"LookalikeBytesAfterLineEnds",
     "v\r\n\x03 x\r\n\x07y\r\nOz\r\n",
     false,
     false,
     "v\r\n\x03 x\r\n\x07y\r\nOz\r\n" + kEnd,
     {}},
    {"LongLinesOfEveryKind",
     longLine('v') + "\n" + longLine('#') + "\r\n" + longLine('g') + "\r" + longLine('#') + "\n" +
         longLine('v'),
     true,
     false,
     longLine('v') + "\r\n" + kHeader + "g Main\r\n" + longLine('#') + "\r\n" + longLine('v') +
         "\r\n" + kEnd,
     {longLine('#'), longLine('g'), longLine('#')}},
};

class Streams : public ::testing::TestWithParam<std::tuple<StreamCase, std::size_t>> {};

// Every case in blocks and reads of many sizes, so that every line end, CR LF pairs included,
// and every first byte of a line falls on a block edge somewhere.
TEST_P(Streams, TheWayTheRulesSay) {
    const auto& [row, block] = GetParam();
    // A read may return less than a block, so the result must not depend on how many reads fill
    // one.
    for (const std::size_t chunk : {block, std::size_t{3}, std::size_t{1}}) {
        SCOPED_TRACE("reads of at most " + std::to_string(chunk));
        Source source(row.input, chunk);
        FixedClock clock;
        Collected output;
        SummaryLines summary;
        const StreamResult result = condenseStream(source, clock, row.keepComments, row.foldObjects,
                                                   &output, summary, block);
        EXPECT_EQ(result.outcome, StreamOutcome::Done) << result.error;
        EXPECT_EQ(output.bytes, row.output);
        EXPECT_EQ(summary.lines, row.summary);
    }
}

// Makes 77 tests, 11 models by 7 block sizes. Block 1 puts an edge after every byte, while 1 << 20
// holds the longest model, about 25,000 bytes, in one block.
INSTANTIATE_TEST_SUITE_P(Table, Streams,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(1u, 2u, 3u, 5u, 16u, 4096u,
                                                              std::size_t{1} << 20)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_Block" +
                                    std::to_string(std::get<1>(row.param));
                         });

// Long runs of unchanged CR LF lines go on as whole blocks, not line by line.
TEST(Stream, CopiesUnchangedLinesInWholeBlocks) {
    // These 5 bytes are the only line that changes: the header takes their place, and the input
    // from byte 5 on must come out as it went in.
    std::string input = "# c\r\n";
    while (input.size() < (8u << 20)) input += "v 1.0 2.0 3.0\r\nf 1 2 3\r\n";
    Source source(input, std::size_t{1} << 20);
    FixedClock clock;
    Collected output;
    SummaryLines summary;
    ASSERT_EQ(condenseStream(source, clock, false, false, &output, summary).outcome,
              StreamOutcome::Done);
    EXPECT_EQ(output.bytes, kHeader + input.substr(5) + kEnd);
    // The input has about 700,000 lines, so a write per line would go far past this limit, which
    // grows with the number of blocks.
    EXPECT_LE(output.writes, static_cast<int>(input.size() / kStreamBlock) + 4)
        << "8 MB should take one write a block";
}

struct FailureCase {
    const char* name;
    std::string input;
    std::optional<std::size_t> failAt;
    StreamOutcome outcome;
    std::string error;
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class StopsStreaming : public ::testing::TestWithParam<FailureCase> {};

// A failed read or a file that is not a text model stops the stream with the reason; nothing
// of the block that shows a NUL byte is written.
TEST_P(StopsStreaming, WithTheReason) {
    const FailureCase& row = GetParam();
    Source source(row.input, 1024, row.failAt);
    FixedClock clock;
    Collected output;
    SummaryLines summary;
    const StreamResult result = condenseStream(source, clock, false, false, &output, summary, 1024);
    EXPECT_EQ(result.outcome, row.outcome);
    EXPECT_EQ(result.error, row.error);
    EXPECT_EQ(output.bytes.find('\0'), std::string::npos);
    // The end marker must be missing, so that a model cut short does not look complete.
    EXPECT_EQ(output.bytes.find("# OBJ File End"), std::string::npos);
}

// Whole 9-byte lines are added until the size reaches 10000, which takes 1112 lines or 10008
// bytes; the NUL in "v\0" then sits at offset 10009, in the tenth block of 1024.
std::string manyLinesThen(const std::string& tail) {
    std::string input;
    while (input.size() < 10000) input += "v 1 2 3\r\n";
    return input + tail;
}

// The s suffix keeps the bytes after a NUL, where a plain literal would end. A UTF-16 byte order
// mark is reported ahead of the NUL that follows it, and is enough by itself.
INSTANTIATE_TEST_SUITE_P(
    Table, StopsStreaming,
    ::testing::Values(FailureCase{"ReadFails", kSource, 20, StreamOutcome::ReadFailed,
                                  "Input/output error"},
                      FailureCase{"NulFirst",
                                  "\0v 1\r\n"s,
                                  {},
                                  StreamOutcome::NotText,
                                  "not a text model: binary data (NUL byte at offset 0)"},
                      FailureCase{"LateNul",
                                  manyLinesThen("v\0\r\n"s),
                                  {},
                                  StreamOutcome::NotText,
                                  "not a text model: binary data (NUL byte at offset 10009)"},
                      FailureCase{"Utf16",
                                  "\xfe\xff\0#"s,
                                  {},
                                  StreamOutcome::NotText,
                                  "not a text model: UTF-16 text; save it as UTF-8"},
                      FailureCase{"Utf16MarkAlone",
                                  "\xff\xfe",
                                  {},
                                  StreamOutcome::NotText,
                                  "not a text model: UTF-16 text; save it as UTF-8"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::cli::testing
