#include "core/line_reader.h"

#include <cstring>

#include "core/line_end.h"

namespace meshfold {

BufferedLineReader::BufferedLineReader(std::unique_ptr<ByteSource> source, std::size_t blockSize)
    : source_(std::move(source)), blockSize_(blockSize == 0 ? 1 : blockSize) {}

bool BufferedLineReader::refill() {
    if (atEof_ || failed_) return false;
    // Keep the unfinished line, move it to the front, and grow only when one line fills it all.
    const std::size_t pending = end_ - begin_;
    if (begin_ > 0) {
        if (pending > 0) std::memmove(buffer_.data(), buffer_.data() + begin_, pending);
        begin_ = 0;
        end_ = pending;
    }
    if (buffer_.size() - end_ < blockSize_) buffer_.resize(end_ + blockSize_);
    const std::ptrdiff_t got = source_->read(buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0) {
        failed_ = true;
        return false;
    }
    if (got == 0) {
        atEof_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

bool BufferedLineReader::next(std::string_view& line) {
    for (;;) {
        if (skipLineFeed_) {
            if (begin_ == end_ && !refill()) {
                skipLineFeed_ = false;
                if (failed_) return false;
                continue;
            }
            skipLineFeed_ = false;
            if (buffer_[begin_] == '\n') ++begin_;
        }
        const char* base = buffer_.data();
        const char* stop = findLineEnd(base + begin_ + scanned_, base + end_);
        if (stop != base + end_) {
            line =
                std::string_view(base + begin_, static_cast<std::size_t>(stop - (base + begin_)));
            std::size_t after = static_cast<std::size_t>(stop - base) + 1;
            if (*stop == '\r') {
                if (after < end_) {
                    if (buffer_[after] == '\n') ++after;
                } else {
                    skipLineFeed_ = true;  // the LF, if any, is in the next block
                }
            }
            begin_ = after;
            scanned_ = 0;
            return true;
        }
        scanned_ = end_ - begin_;
        if (!refill()) {
            if (failed_) return false;
            if (begin_ == end_) return false;
            line = std::string_view(buffer_.data() + begin_, end_ - begin_);
            begin_ = end_;
            scanned_ = 0;
            return true;
        }
    }
}

}  // namespace meshfold
