#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_source.h"

namespace meshfold {

// Reads text lines. A line ends at CR LF, at LF alone or at CR alone; the end of the input ends
// the last line, and a final terminator gives no empty line after it. Every other byte is passed
// through untouched (8-bit bytes, NUL, invalid UTF-8, a byte-order mark).
class LineReader {
public:
    virtual ~LineReader() = default;
    // The next line, valid until the next call; false at the end or on a failure.
    virtual bool next(std::string_view& line) = 0;
    virtual bool failed() const = 0;
    virtual std::string error() const = 0;
    virtual std::optional<std::uint64_t> sizeHint() const = 0;
};

// A LineReader over any ByteSource, reading it in large blocks.
class BufferedLineReader final : public LineReader {
public:
    explicit BufferedLineReader(std::unique_ptr<ByteSource> source,
                                std::size_t blockSize = std::size_t{1} << 20);

    bool next(std::string_view& line) override;
    bool failed() const override { return failed_; }
    std::string error() const override { return source_->error(); }
    std::optional<std::uint64_t> sizeHint() const override { return source_->sizeHint(); }

private:
    bool refill();

    std::unique_ptr<ByteSource> source_;
    std::vector<char> buffer_;
    std::size_t blockSize_;
    std::size_t begin_ = 0;    // start of the unread bytes
    std::size_t end_ = 0;      // end of the bytes read so far
    std::size_t scanned_ = 0;  // bytes after begin_ already known to hold no line end
    bool atEof_ = false;
    bool failed_ = false;
    bool skipLineFeed_ = false;  // a CR ended the last block: an LF that follows belongs to it
};

}  // namespace meshfold
