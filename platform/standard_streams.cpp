// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/standard_streams.h"

#include <string>
#include <string_view>

#include "core/translation.h"
#include "platform/buffered_line_writer.h"
#include "platform/error_text.h"

namespace meshfold::platform {

namespace {

// Standard output has nothing to replace: lines go out as they come, flushed at the end.
class StandardOutputWriter final : public BufferedLineWriter<StandardOutputWriter> {
public:
    bool commit() override {
        // A failure during this last flush also ends up in error_, so the result is taken only
        // afterwards.
        flushBuffer();
        return error_.empty();
    }
    std::string error() const override { return error_; }

private:
    friend BufferedLineWriter<StandardOutputWriter>;

    void writeBlock(std::string_view block) {
        // After the first failure nothing more is written, so no later block follows a gap and
        // error_ keeps the first cause.
        if (error_.empty() && !writeStandardOutput(block.data(), block.size())) failed();
    }
    void writePieces(const std::string_view* pieces, std::size_t count) {
        if (error_.empty() && !writeStandardOutputGathered(pieces, count)) failed();
    }
    // Runs directly after the failed write, before another call can change errno.
    void failed() {
        error_ = text::arg(text::translated("Job", "could not write to standard output: %1"),
                           {errnoText()});
    }

    // Doubles as the failure flag: empty until a write fails, and never cleared, so each later
    // commit() returns false too.
    std::string error_;
};

}  // namespace

std::unique_ptr<LineWriter> standardOutputWriter() {
    return std::make_unique<StandardOutputWriter>();
}

}  // namespace meshfold::platform
