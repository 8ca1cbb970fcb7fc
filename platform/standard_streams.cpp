#include "platform/standard_streams.h"

#include <string>
#include <string_view>

#include "core/translation.h"
#include "platform/error_text.h"
#include "platform/write_buffer.h"

namespace meshfold::platform {

namespace {

// Standard output has nothing to replace: lines go out as they come, flushed at the end.
class StandardOutputWriter final : public LineWriter {
    // Where the buffer's blocks go; first in the class, as the members below use its type.
    auto out() {
        return [this](const char* data, std::size_t size) {
            if (error_.empty() && !writeStandardOutput(data, size))
                error_ =
                    text::arg(text::translated("Job", "could not write to standard output: %1"),
                              {errnoText()});
        };
    }

public:
    void writeLine(std::string_view line) override {
        buffer_.appendLine(line.data(), line.size(), out());
    }
    void writeBytes(std::string_view bytes) override {
        buffer_.append(bytes.data(), bytes.size(), out());
    }
    void writeGathered(const std::string_view* pieces, std::size_t count) override {
        buffer_.flush(out());
        if (error_.empty() && !writeStandardOutputGathered(pieces, count))
            error_ = text::arg(text::translated("Job", "could not write to standard output: %1"),
                               {errnoText()});
    }
    bool commit() override {
        buffer_.flush(out());
        return error_.empty();
    }
    std::string error() const override { return error_; }

private:
    WriteBuffer buffer_;
    std::string error_;
};

}  // namespace

std::unique_ptr<LineWriter> standardOutputWriter() {
    return std::make_unique<StandardOutputWriter>();
}

}  // namespace meshfold::platform
