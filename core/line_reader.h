// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_source.h"
#include "core/text_model.h"

namespace meshfold {

// A stretch of one line's bytes. A line longer than the reader's block comes in several
// pieces; the first one starts the line (and holds its first byte, which decides its class)
// and the last one ends it. A line that fits a block is one piece that does both.
struct LinePiece {
    std::string_view bytes;
    bool startsLine = false;
    bool endsLine = false;
};

// Reads text lines. A line ends at CR LF, at LF alone or at CR alone; the end of the input ends
// the last line, and a final terminator gives no empty line after it. Every other byte is passed
// through untouched (8-bit bytes, invalid UTF-8, a UTF-8 byte-order mark). An input that is not
// a text model (see TextModelCheck) fails the read as soon as that shows, with refused() set.
class LineReader {
public:
    virtual ~LineReader() = default;
    // The next piece of a line, valid until the next call; false at the end or on a failure.
    // Holds no more than one block, whatever the length of the line.
    virtual bool nextPiece(LinePiece& piece) = 0;
    virtual bool failed() const = 0;
    // The read failed because the input is not a text model; error() says why.
    virtual bool refused() const = 0;
    virtual std::string error() const = 0;
    virtual std::optional<std::uint64_t> sizeHint() const = 0;
    // Whether the file was written to since it was opened; asked once the read has ended.
    virtual bool changedSinceOpened() const { return false; }
    // Whether the input ended with a DOS end-of-file mark, ^Z: that byte belongs to no line,
    // and a write-back puts it last again.
    virtual bool endOfFileMark() const = 0;
};

// A LineReader over any ByteSource, reading it in blocks of a fixed size.
class BufferedLineReader final : public LineReader {
public:
    // Small enough to stay in the processor's cache from the read to the listing, which makes
    // a load faster than with a larger block.
    static constexpr std::size_t kDefaultBlock = std::size_t{64} << 10;

    explicit BufferedLineReader(std::unique_ptr<ByteSource> source,
                                std::size_t blockSize = kDefaultBlock);

    bool nextPiece(LinePiece& piece) override;
    bool failed() const override { return failed_; }
    bool refused() const override { return check_.refused(); }
    std::string error() const override {
        return check_.refused() ? check_.problem() : source_->error();
    }
    std::optional<std::uint64_t> sizeHint() const override { return source_->sizeHint(); }
    bool changedSinceOpened() const override { return source_->changedSinceOpened(); }
    bool endOfFileMark() const override { return atEof_ && !failed_ && heldMark_; }

private:
    bool refill();
    void holdMark();
    bool endOfInput(LinePiece& piece);
    void cutPiece(LinePiece& piece);
    std::size_t afterLineEnd(std::size_t at);

    std::unique_ptr<ByteSource> source_;
    TextModelCheck check_;
    std::vector<char> buffer_;
    std::size_t blockSize_;
    std::size_t begin_ = 0;  // start of the unread bytes
    std::size_t end_ = 0;    // end of the bytes read so far
    bool atEof_ = false;
    bool failed_ = false;
    bool skipLineFeed_ = false;  // a CR ended the last block: an LF that follows belongs to it
    bool inLine_ = false;        // a piece of the current line has been handed out
    bool heldMark_ = false;      // the last byte read was a ^Z, held back from the lines
};

}  // namespace meshfold
