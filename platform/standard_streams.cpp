#include "platform/standard_streams.h"

#include <string>
#include <string_view>

#ifdef _WIN32
#include "platform/win_util.h"
#else
#include "platform/posix_util.h"
#endif

namespace meshfold::platform {

namespace {

// Standard output has nothing to replace: lines go out as they come, flushed at the end.
class StandardOutputWriter final : public LineWriter {
public:
    void writeLine(std::string_view line) override {
        buffer_.append(line);
        buffer_.append("\r\n");
        if (buffer_.size() >= kBufferSize) flush();
    }
    // A whole block goes out as it is, without a copy into the buffer.
    void writeBytes(std::string_view bytes) override {
        if (bytes.size() < kDirectWrite) {
            buffer_.append(bytes);
            if (buffer_.size() >= kBufferSize) flush();
            return;
        }
        flush();
        if (error_.empty() && !writeStandardOutput(bytes.data(), bytes.size()))
            error_ = "could not write to standard output: " + errnoText();
    }
    bool commit() override {
        flush();
        return error_.empty();
    }
    std::string error() const override { return error_; }

private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
    static constexpr std::size_t kDirectWrite = std::size_t{64} << 10;

    void flush() {
        if (buffer_.empty()) return;
        if (error_.empty() && !writeStandardOutput(buffer_.data(), buffer_.size()))
            error_ = "could not write to standard output: " + errnoText();
        buffer_.clear();
    }

    std::string buffer_;
    std::string error_;
};

}  // namespace

std::unique_ptr<LineWriter> standardOutputWriter() {
    return std::make_unique<StandardOutputWriter>();
}

}  // namespace meshfold::platform
