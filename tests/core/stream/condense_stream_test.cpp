// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stream/condense_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/core/stream/piece_lines.h"
#include "tests/core/stream/stream_cases.h"
#include "tests/core/text_rule_cases.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/memory_byte_source.h"

namespace meshfold::stream::testing {
namespace {

using std::string_literals::operator""s;

using meshfold::testing::MemoryByteSource;
using meshfold::testing::ViewedByteSource;

// What a viewed source finds wrong in the stream's use of its views fails the test.
void failTest(std::string_view problem) { ADD_FAILURE() << problem; }

class Collected final : public LineWriter {
public:
    // A writer that takes its time with each gathered write, so the stream runs far ahead.
    explicit Collected(std::chrono::microseconds pause = {}) : pause_(pause) {}
    void writeLine(std::string_view line) override { bytes.append(line).append("\r\n"); }
    void writeBytes(std::string_view more) override {
        bytes.append(more);
        ++writes;
    }
    void writeGathered(const std::string_view* pieces, std::size_t count) override {
        if (pause_.count() > 0) std::this_thread::sleep_for(pause_);
        gathered.push_back({bytes.size(), count});
        for (std::size_t i = 0; i < count; ++i) bytes.append(pieces[i]);
        ++writes;
    }
    struct Gathered {
        std::size_t at;  // where in the output the write started
        std::size_t pieces;
    };
    std::vector<Gathered> gathered;
    bool commit() override { return true; }
    std::string error() const override { return {}; }
    std::string bytes;
    int writes = 0;

private:
    std::chrono::microseconds pause_;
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
const std::vector<std::string> kSummary = {"# exported by Modeller", "g hull", "# second comment",
                                           "G deck"};

std::string longLine(char first) { return first + std::string(5000, 'x'); }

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
    // The scan also stops at 0x03 and 0x07, which never reach it: text holds no such byte.
    {"LookalikeBytesAfterLineEnds",
     "v\r\nOz\r\n\x7fO\r\n",
     false,
     false,
     "v\r\nOz\r\n\x7fO\r\n" + kEnd,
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
    for (const std::size_t chunk : {block, std::size_t{3}, std::size_t{1}}) {
        SCOPED_TRACE("reads of at most " + std::to_string(chunk));
        MemoryByteSource source(row.input, {chunk, std::nullopt, false});
        auto clock = fixedClock();
        Collected output;
        PieceLines summary;
        const StreamResult result = condenseStream(source, clock, row.keepComments, row.foldObjects,
                                                   &output, summary, block);
        EXPECT_EQ(result.outcome, StreamOutcome::Done) << result.error;
        EXPECT_EQ(output.bytes, row.output);
        EXPECT_EQ(summary.lines, row.summary);
    }
    // Shown in views of many sizes, read in blocks of the same.
    for (const std::size_t viewSize :
         {std::max(block, std::size_t{2}), std::size_t{2}, std::size_t{3}}) {
        SCOPED_TRACE("views of " + std::to_string(viewSize));
        ViewedByteSource source(row.input, failTest);
        auto clock = fixedClock();
        Collected output;
        PieceLines summary;
        const StreamResult result = condenseStream(source, clock, row.keepComments, row.foldObjects,
                                                   &output, summary, block, viewSize);
        EXPECT_EQ(result.outcome, StreamOutcome::Done) << result.error;
        EXPECT_EQ(output.bytes, row.output);
        EXPECT_EQ(summary.lines, row.summary);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Streams,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(1u, 2u, 3u, 5u, 16u, 4096u,
                                                              std::size_t{1} << 20)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_Block" +
                                    std::to_string(std::get<1>(row.param));
                         });

class TextRule
    : public ::testing::TestWithParam<std::tuple<meshfold::testing::TextRuleCase, std::size_t>> {};

// The loader's rule of what is a text model, in blocks and reads of many sizes and in views: a
// text model streams, its lines as they are (a ^Z that ends it last again), anything else stops
// with the reason before a byte of the block or view that shows it goes out.
TEST_P(TextRule, DecidesWhatTheStreamTakes) {
    const auto& [row, block] = GetParam();
    std::string expected;
    for (const std::string& line : row.lines) expected += line + "\r\n";
    expected += kEnd + row.tail;
    const auto check = [&](ByteSource& source, std::size_t viewSize) {
        auto clock = fixedClock();
        Collected output;
        PieceLines summary;
        const StreamResult result =
            condenseStream(source, clock, true, false, &output, summary, block, viewSize);
        if (row.reason.empty()) {
            EXPECT_EQ(result.outcome, StreamOutcome::Done) << result.error;
            EXPECT_EQ(output.bytes, expected);
            return;
        }
        EXPECT_EQ(result.outcome, StreamOutcome::NotText);
        EXPECT_EQ(result.error, "not a text model: " + row.reason);
        EXPECT_EQ(output.bytes.find("# OBJ File End"), std::string::npos);
    };
    for (const std::size_t chunk : {block, std::size_t{1}}) {
        SCOPED_TRACE("reads of at most " + std::to_string(chunk));
        MemoryByteSource source(row.bytes, {chunk, std::nullopt, false});
        check(source, kStreamView);
    }
    for (const std::size_t viewSize : {std::max(block, std::size_t{2}), std::size_t{4096}}) {
        SCOPED_TRACE("views of " + std::to_string(viewSize));
        ViewedByteSource source(row.bytes, failTest);
        check(source, viewSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TextRule,
                         ::testing::Combine(::testing::ValuesIn(meshfold::testing::textRuleCases()),
                                            ::testing::Values(1u, 7u, 4096u, std::size_t{1} << 16)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_Block" +
                                    std::to_string(std::get<1>(row.param));
                         });

// Long runs of unchanged CR LF lines go on as whole blocks, not line by line.
TEST(Stream, CopiesUnchangedLinesInWholeBlocks) {
    std::string input = "# c\r\n";
    while (input.size() < (8u << 20)) input += "v 1.0 2.0 3.0\r\nf 1 2 3\r\n";
    MemoryByteSource source(input, {std::size_t{1} << 20, std::nullopt, false});
    auto clock = fixedClock();
    Collected output;
    PieceLines summary;
    ASSERT_EQ(condenseStream(source, clock, false, false, &output, summary).outcome,
              StreamOutcome::Done);
    EXPECT_EQ(output.bytes, kHeader + input.substr(5) + kEnd);
    EXPECT_LE(output.writes, static_cast<int>(input.size() / kStreamBlock) + 4)
        << "8 MB should take one write a block";
}

// A long run of a view goes out from the view; short ones, and the lines the stream makes, are
// copied. Every gathered write but the last ends on a whole 64 KB step of the output and takes
// at most 1024 pieces, whatever the view size and however the dropped lines cut the runs.
struct GatherCase {
    const char* name;
    std::string line;  // repeated, each followed by a dropped comment when `cut`
    bool cut;
    std::size_t viewSize;
};

void PrintTo(const GatherCase& row, std::ostream* out) { *out << row.name; }

class GatheredWrites : public ::testing::TestWithParam<GatherCase> {};

TEST_P(GatheredWrites, EndOnWholeStepsAndStayBounded) {
    const GatherCase& row = GetParam();
    std::string input = "# c\r\n";
    std::string expected = kHeader;
    while (input.size() < (3u << 20)) {
        input += row.line;
        expected += row.line;
        if (row.cut) input += "# dropped\r\n";
    }
    input += "v 1";  // no line end: the last write is no whole step
    expected += "v 1\r\n" + kEnd;
    ViewedByteSource source(input, failTest);
    auto clock = fixedClock();
    Collected output;
    PieceLines summary;
    ASSERT_EQ(
        condenseStream(source, clock, false, false, &output, summary, kStreamBlock, row.viewSize)
            .outcome,
        StreamOutcome::Done);
    EXPECT_EQ(output.bytes, expected);
    ASSERT_FALSE(output.gathered.empty());
    EXPECT_GE(source.views, static_cast<int>(input.size() / row.viewSize));
    for (std::size_t i = 0; i < output.gathered.size(); ++i) {
        const std::size_t end =
            i + 1 < output.gathered.size() ? output.gathered[i + 1].at : output.bytes.size();
        EXPECT_LE(output.gathered[i].pieces, 1024u) << "write " << i;
        if (i + 1 < output.gathered.size()) {
            EXPECT_EQ(end % (std::size_t{64} << 10), 0u) << "write " << i << " ends at " << end;
        }
    }
    EXPECT_NE(output.bytes.size() % (std::size_t{64} << 10), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GatheredWrites,
    ::testing::Values(
        // Runs of thousands of lines, long enough to go out from the view.
        GatherCase{"LongRuns", "v 1.0 2.0 3.0\r\n", false, std::size_t{1} << 20},
        // A dropped line after each long line: one piece a line, so the pieces fill up.
        GatherCase{"ManyPieces", "v " + std::string(600, '1') + "\r\n", true, std::size_t{4} << 20},
        // Short runs between dropped lines: all copied.
        GatherCase{"ShortRuns", "v 1.0 2.0 3.0\r\n", true, std::size_t{1} << 20},
        // Views that end anywhere, some inside a CR LF.
        GatherCase{"OddViews", "v 1.0 2.0 3.0\r\n", false, 99999},
        GatherCase{"OddViewsShortRuns", "vt 0.5 0.25\r\n", true, 4097}),
    [](const auto& row) { return std::string(row.param.name); });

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
    MemoryByteSource source(row.input, {1024, row.failAt, false});
    auto clock = fixedClock();
    Collected output;
    PieceLines summary;
    const StreamResult result = condenseStream(source, clock, false, false, &output, summary, 1024);
    EXPECT_EQ(result.outcome, row.outcome);
    EXPECT_EQ(result.error, row.error);
    EXPECT_EQ(output.bytes.find('\0'), std::string::npos);
    EXPECT_EQ(output.bytes.find("# OBJ File End"), std::string::npos);
    if (row.failAt) return;  // a failed read is a read's
    // The same in views: nothing of the view that shows the NUL byte goes out.
    ViewedByteSource views(row.input, failTest);
    Collected viewed;
    const StreamResult viewResult =
        condenseStream(views, clock, false, false, &viewed, summary, 1024, 1024);
    EXPECT_EQ(viewResult.outcome, row.outcome);
    EXPECT_EQ(viewResult.error, row.error);
    EXPECT_EQ(viewed.bytes.find('\0'), std::string::npos);
    EXPECT_EQ(viewed.bytes.find("# OBJ File End"), std::string::npos);
}

std::string manyLinesThen(const std::string& tail) {
    std::string input;
    while (input.size() < 10000) input += "v 1 2 3\r\n";
    return input + tail;
}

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
                      FailureCase{"ControlByte",
                                  "v 1\r\n\x02\r\n",
                                  {},
                                  StreamOutcome::NotText,
                                  "not a text model: binary data (control byte 0x02 at offset 5)"}),
    [](const auto& row) { return std::string(row.param.name); });

// A file that becomes shorter under its view fails as a read does, with the source's reason,
// and not as binary data for the zeros it then shows; nothing of that view goes out.
TEST(Stream, AFileThatShrinksUnderItsViewFailsTheRead) {
    for (const std::size_t shrinkAt : {std::size_t{0}, std::size_t{5000}, std::size_t{10003}}) {
        SCOPED_TRACE("shrinks at " + std::to_string(shrinkAt));
        ViewedByteSource source(manyLinesThen("v 4 5 6\r\n"), failTest, shrinkAt);
        auto clock = fixedClock();
        Collected output;
        PieceLines summary;
        const StreamResult result =
            condenseStream(source, clock, false, false, &output, summary, 1024, 4096);
        EXPECT_EQ(result.outcome, StreamOutcome::ReadFailed);
        EXPECT_EQ(result.error, "the file became shorter while it was read");
        EXPECT_EQ(output.bytes.find('\0'), std::string::npos);
        EXPECT_LE(output.bytes.size(), shrinkAt / 4096 * 4096 + kHeader.size());
        EXPECT_EQ(output.bytes.find("# OBJ File End"), std::string::npos);
    }
}

// A few megabytes of lines of every kind, with LF line ends: the same output and summary as
// the same lines with CR LF, which go another way (views, runs written from where they lie)
// while LF lines are copied with their CRs put in; and the same again when an LF alone ends
// a line now and then among CR LF ones, in views. Read in the tool's blocks and in reads that
// end anywhere, and with objects folded or not.
TEST(Stream, LineFeedModelsCondenseLikeTheirCrLfTwins) {
    std::mt19937 random(7);
    std::string lf, crLf, mixed;
    while (lf.size() < (3u << 20)) {
        std::string line;
        switch (random() % 40) {
            case 0:
                line = "g part" + std::to_string(random() % 100);
                break;
            case 1:
                line = "# note " + std::to_string(random());
                break;
            case 2:
                line = "o body";
                break;
            case 3:
                line = "";
                break;
            case 4:
                line = std::string(70000 + random() % 1000, 'w');
                break;
            case 5:
                line = "v 1\r2";
                break;  // a CR alone inside a line
            default:
                line = "v " + std::string(random() % 120, '1');
                break;
        }
        lf += line + "\n";
        crLf += line + "\r\n";
        // Mostly CR LF with an LF alone now and then: shown in views, as CR LF models are.
        mixed += line + (random() % 8 == 0 ? "\n" : "\r\n");
    }
    for (const bool fold : {false, true}) {
        auto clock = fixedClock();
        Collected twin;
        PieceLines twinSummary;
        ViewedByteSource viewed(crLf, failTest);
        ASSERT_EQ(condenseStream(viewed, clock, false, fold, &twin, twinSummary).outcome,
                  StreamOutcome::Done);
        for (const std::size_t chunk : {kStreamBlock, std::size_t{4093}}) {
            SCOPED_TRACE("reads of " + std::to_string(chunk) + (fold ? ", folding" : ""));
            MemoryByteSource source(lf, {chunk, std::nullopt, false});
            Collected output;
            PieceLines summary;
            ASSERT_EQ(condenseStream(source, clock, false, fold, &output, summary).outcome,
                      StreamOutcome::Done);
            EXPECT_TRUE(output.bytes == twin.bytes) << "the outputs differ";
            EXPECT_EQ(summary.lines, twinSummary.lines);
        }
        ViewedByteSource mixedViews(mixed, failTest);
        Collected output;
        PieceLines summary;
        ASSERT_EQ(condenseStream(mixedViews, clock, false, fold, &output, summary).outcome,
                  StreamOutcome::Done);
        EXPECT_GT(mixedViews.views, 1) << "the mixed model was not shown in views";
        EXPECT_TRUE(output.bytes == twin.bytes) << "the mixed model's output differs";
        EXPECT_EQ(summary.lines, twinSummary.lines);
    }
}

// A slow writer: the stream runs ahead of it by a few batches and views, and gives back no
// view before the writes that come from it are done (a view given back too soon is
// overwritten, which shows in the output).
TEST(Stream, GivesBackNoViewBeforeItsBytesAreWritten) {
    std::string input = "# c\r\n";
    std::string expected = kHeader;
    for (int i = 0; input.size() < (2u << 20); ++i) {
        const std::string line = "v " + std::to_string(i) + " 2.0 3.0\r\n";
        input += line;
        expected += line;
        if (i % 500 == 0) input += "g part\r\n";
        if (i == 0) expected += "g Main\r\n";
    }
    expected += kEnd;
    for (const std::size_t viewSize : {std::size_t{4097}, std::size_t{1} << 20}) {
        SCOPED_TRACE("views of " + std::to_string(viewSize));
        ViewedByteSource source(input, failTest);
        auto clock = fixedClock();
        Collected output(std::chrono::microseconds(300));
        PieceLines summary;
        ASSERT_EQ(
            condenseStream(source, clock, false, false, &output, summary, kStreamBlock, viewSize)
                .outcome,
            StreamOutcome::Done);
        EXPECT_TRUE(output.bytes == expected) << "the output differs";
        EXPECT_GT(source.mostHeld, 1u) << "the stream never ran ahead of the writes";
    }
}

// Memory that runs out in a write, on the writing thread, reaches the caller as it would have
// from a write of its own, so the tool can say so; nothing is written after it.
TEST(Stream, AWriteThatRunsOutOfMemoryThrowsToTheCaller) {
    class RunsOut final : public LineWriter {
    public:
        void writeLine(std::string_view) override {}
        void writeBytes(std::string_view) override {}
        void writeGathered(const std::string_view*, std::size_t) override {
            if (++writes == 3) throw std::bad_alloc();
        }
        bool commit() override { return true; }
        std::string error() const override { return {}; }
        int writes = 0;
    };
    std::string input;
    while (input.size() < (4u << 20)) input += "v 1.0 2.0 3.0\r\n";
    ViewedByteSource source(input, failTest);
    auto clock = fixedClock();
    RunsOut output;
    PieceLines summary;
    EXPECT_THROW(condenseStream(source, clock, false, false, &output, summary), std::bad_alloc);
    EXPECT_EQ(output.writes, 3);
}

}  // namespace
}  // namespace meshfold::stream::testing
