// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/save/atomic_file.h"
#include "platform/save/save_files_win.h"
#include "platform/win_util.h"
#include "platform/write_buffer.h"

namespace meshfold::platform {

// What both ways of saving a file on Windows share: the new content written beside the file
// through one buffer, and the account of how the save went, which each way fills in.
class WinSaveBase : public AtomicFile {
    // Where the buffer's blocks go; first in the class, as the members below use its type.
    auto out() {
        return [this](const char* data, std::size_t size) { writeAll(data, size); };
    }

public:
    explicit WinSaveBase(SaveSetup setup) : s_(std::move(setup)) {}

    void writeBytes(std::string_view bytes) override {
        buffer_.append(bytes.data(), bytes.size(), out());
    }

    void writeLine(std::string_view line) override {
        buffer_.appendLine(line.data(), line.size(), out());
    }

    std::string error() const override { return error_; }
    SaveOutcome outcome() const override { return outcome_; }
    std::string notice() const override { return notice_; }
    bool leftAsItWas() const override { return leftAsItWas_; }
    std::optional<FileStamp> savedStamp() const override { return saved_; }

protected:
    // The buffer's last block written; the first failure of a write is kept in `error_`.
    void flushBuffer() { buffer_.flush(out()); }

    SaveSetup s_;
    std::uint64_t written_ = 0;  // bytes of new content written beside the file
    std::string error_;
    std::string notice_;
    std::optional<FileStamp> saved_;
    SaveOutcome outcome_ = SaveOutcome::Saved;
    bool leftAsItWas_ = true;

private:
    void writeAll(const char* data, std::size_t size) {
        if (!error_.empty()) return;
        if (!writeWhole(s_.content.file.get(), data, size)) {
            error_ = lastErrorText();
            return;
        }
        written_ += size;
    }

    WriteBuffer buffer_;
};

}  // namespace meshfold::platform
