// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_reader.h"

#include "core/line_end.h"

namespace meshfold {

BufferedLineReader::BufferedLineReader(std::unique_ptr<ByteSource> source, std::size_t blockSize)
    : source_(std::move(source)), blockSize_(blockSize == 0 ? 1 : blockSize) {
    // Room for a whole block on top of the longest start the text check may wait for, so every
    // read takes a whole block.
    buffer_.resize(blockSize_ + TextModelCheck::kMarkWindow);
}

bool BufferedLineReader::refill() {
    if (atEof_ || failed_) return false;
    begin_ = 0;
    end_ = 0;
    // Nothing is handed out before the start of the input is judged, since a byte-order mark
    // borne out names the reason for all of it; after that, one read a block.
    do {
        const std::size_t room = buffer_.size() - end_;
        const std::ptrdiff_t got =
            source_->read(buffer_.data() + end_, room < blockSize_ ? room : blockSize_);
        if (got < 0) {
            failed_ = true;
            end_ = 0;
            return false;
        }
        if (got == 0) {
            atEof_ = true;
            if (!check_.finish()) {
                failed_ = true;
                end_ = 0;
            }
            holdMark();
            return end_ > 0;
        }
        // Refused before any of these bytes is handed out, so not one line of a binary file's
        // block goes further; lines of earlier blocks are out already, as with any failed read.
        if (!check_.feed(buffer_.data() + end_, static_cast<std::size_t>(got))) {
            failed_ = true;
            end_ = 0;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
    } while (!check_.startJudged());
    holdMark();
    return true;
}

// A ^Z that ends the bytes read so far is held back: it is text only as the last byte of the
// input, and then the input's end-of-file mark, not a line's. Were more to follow, the check
// refuses them all.
void BufferedLineReader::holdMark() {
    if (end_ == 0) return;  // nothing new: a mark held before stays held
    heldMark_ = buffer_[end_ - 1] == static_cast<char>(text_bytes::kEndOfFile);
    if (heldMark_) --end_;
}

bool BufferedLineReader::nextPiece(LinePiece& piece) {
    for (;;) {
        if (begin_ == end_ && !refill()) return endOfInput(piece);
        if (begin_ == end_) continue;  // the block was a ^Z alone, held back
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (buffer_[begin_] == '\n') {
                ++begin_;
                continue;
            }
        }
        cutPiece(piece);
        return true;
    }
}

// Nothing more to read: the input ended inside a line (that line ends here), or between lines
// (no piece), or the read failed (no piece).
bool BufferedLineReader::endOfInput(LinePiece& piece) {
    skipLineFeed_ = false;
    if (failed_ || !inLine_) return false;
    inLine_ = false;
    piece = LinePiece{{}, false, true};
    return true;
}

// Hands out the bytes from begin_ up to the next line end, or all there are.
void BufferedLineReader::cutPiece(LinePiece& piece) {
    const char* base = buffer_.data();
    const char* from = base + begin_;
    const char* stop = findLineEnd(from, base + end_);
    piece.bytes = std::string_view(from, static_cast<std::size_t>(stop - from));
    piece.startsLine = !inLine_;
    piece.endsLine = stop != base + end_;
    inLine_ = !piece.endsLine;
    begin_ = piece.endsLine ? afterLineEnd(static_cast<std::size_t>(stop - base)) : end_;
}

// Where the next line starts after the line end at `at`: past a CR LF as one end. A CR that is
// the last byte read leaves its LF, if any, to the next block.
std::size_t BufferedLineReader::afterLineEnd(std::size_t at) {
    const std::size_t after = at + 1;
    if (buffer_[at] != '\r') return after;
    if (after == end_) {
        skipLineFeed_ = true;
        return after;
    }
    return buffer_[after] == '\n' ? after + 1 : after;
}

}  // namespace meshfold
