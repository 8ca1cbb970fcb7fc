// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/file_system.h"

namespace meshfold::platform {

// A plain file of this user's alone, written as it comes; nothing is flushed, as it serves
// this run only. `File` is the platform's open file: writeAll(bytes) and close() give the
// error text, empty when all went.
template <typename File>
class KeptFile final : public LineWriter {
public:
    explicit KeptFile(File file) : file_(std::move(file)) {}

    void writeLine(std::string_view line) override {
        writeBytes(line);
        writeBytes("\r\n");
    }
    void writeBytes(std::string_view bytes) override {
        if (error_.empty() && !bytes.empty()) error_ = file_.writeAll(bytes);
    }
    bool commit() override {
        if (error_.empty()) error_ = file_.close();
        return error_.empty();
    }
    std::string error() const override { return error_; }

private:
    File file_;
    std::string error_;
};

}  // namespace meshfold::platform
