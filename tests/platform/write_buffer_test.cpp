// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/write_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace meshfold::platform {
namespace {

using Buffer = WriteBuffer;

// What reached the write call, piece by piece, and whether each piece came straight from the
// caller's memory (no copy) or from the buffer's block.
struct Recorder {
    // Copies, because the test fills the same string anew for each piece and a kept pointer would
    // show later bytes.
    std::vector<std::string> writes;
    std::vector<bool> direct;
    const char* callerData = nullptr;

    // The callback holds a pointer to this Recorder and reads callerData at the moment of a write,
    // so the Recorder must outlive it and callerData must be set before each append.
    auto out() {
        return [this](const char* data, std::size_t size) {
            writes.emplace_back(data, size);
            direct.push_back(data == callerData);
        };
    }
};

std::string joined(const std::vector<std::string>& pieces) {
    std::string all;
    for (const std::string& piece : pieces) all += piece;
    return all;
}

struct Piece {
    std::size_t size;
    bool line;  // appendLine: CR LF follows
};

struct BufferCase {
    const char* name;
    std::vector<Piece> pieces;
    std::size_t writesBeforeFlush;  // block writes the pieces cause before the final flush
    bool lastPieceDirect;           // the last piece went out from the caller's memory
};

void PrintTo(const BufferCase& c, std::ostream* os) { *os << c.name; }

class WriteBufferCases : public ::testing::TestWithParam<BufferCase> {};

TEST_P(WriteBufferCases, PassesEveryByteOnInOrderAndWritesBigPiecesWithoutACopy) {
    const BufferCase& c = GetParam();
    Buffer buffer;
    Recorder recorder;
    std::string expected;
    char fill = 'a';
    std::string piece;
    for (const Piece& p : c.pieces) {
        // Each piece gets its own letter, so pieces swapped or lost show up in the joined text.
        piece.assign(p.size, fill++);
        // Taken after the assign, which may move the string's memory.
        recorder.callerData = piece.data();
        if (p.line)
            buffer.appendLine(piece.data(), piece.size(), recorder.out());
        else
            buffer.append(piece.data(), piece.size(), recorder.out());
        expected += piece + (p.line ? "\r\n" : "");
    }
    EXPECT_EQ(recorder.writes.size(), c.writesBeforeFlush);
    // back() needs at least one write; in rows with none, lastPieceDirect goes unchecked.
    if (c.writesBeforeFlush > 0) {
        EXPECT_EQ(recorder.direct.back(), c.lastPieceDirect);
    }
    recorder.callerData = nullptr;
    buffer.flush(recorder.out());
    buffer.flush(recorder.out());  // nothing left: no empty write
    EXPECT_EQ(joined(recorder.writes), expected);
    for (const std::string& write : recorder.writes) EXPECT_FALSE(write.empty());
}

constexpr std::size_t kBlock = WriteBuffer::kSize;
constexpr std::size_t kDirect = WriteBuffer::kDirectWrite;

// The sizes are set around the bytes left in the block. 10 and kBlock - 20 leave 10 free, so a
// kDirect piece causes two writes: the block, then the piece itself. 10 and kBlock - 11 leave one
// byte, too few for a line of 5. 10 and kBlock - 16 leave six, enough for the 5 but not for CR LF
// as well. kBlock - 2 with its CR LF fills the block exactly and causes no write. The rows need
// kDirect above 10 and kDirect + 10 within kBlock.
INSTANTIATE_TEST_SUITE_P(
    Pieces, WriteBufferCases,
    ::testing::Values(
        BufferCase{"SmallLinesStayInTheBlock", {{10, true}, {0, true}, {20, false}}, 0, false},
        BufferCase{"ABigPieceWithNothingGatheredGoesStraightOut", {{kDirect, false}}, 1, true},
        BufferCase{"ABigPieceAfterSmallOnesIsGatheredWhileItFits",
                   {{10, false}, {kDirect, false}},
                   0,
                   false},
        BufferCase{"APieceThatDoesNotFitFlushesTheBlockFirst",
                   {{10, false}, {kBlock - 20, false}, {kDirect, false}},
                   2,
                   true},
        BufferCase{"ALineThatDoesNotFitStartsTheNextBlock",
                   {{10, false}, {kBlock - 11, false}, {5, true}},
                   1,
                   false},
        BufferCase{"ALineWhoseEndDoesNotFitIsSplitAcrossBlocks",
                   {{10, false}, {kBlock - 16, false}, {5, true}},
                   1,
                   false},
        BufferCase{"ALineFillingTheBlockExactlyStaysUntilTheFlush", {{kBlock - 2, true}}, 0, false},
        BufferCase{"APieceLargerThanTheBlockGoesOutWhole", {{kBlock + 7, false}}, 1, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::platform
