// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

namespace meshfold::platform {

// One block of memory in front of a write call, so a model of millions of short lines costs a
// few large writes. Small pieces are gathered and handed on a block at a time; a piece of
// kDirectWrite bytes or more, with nothing gathered before it, goes straight through without
// a copy. `write` is any callable taking (const char* data, std::size_t size); the owner
// passes its own on each call, so nothing is stored and the gathering path stays inline.
class WriteBuffer {
public:
    static constexpr std::size_t kSize = std::size_t{1} << 20;
    static constexpr std::size_t kDirectWrite = std::size_t{64} << 10;

    // Takes its block at once: out of memory, the owner hears of it before it starts.
    // Not cleared: a small save touches only the pages it fills.
    WriteBuffer() : block_(std::make_unique_for_overwrite<char[]>(kSize)) {}

    template <typename Write>
    void append(const char* data, std::size_t size, Write&& write) {
        if (size < kSize - used_ && (used_ != 0 || size < kDirectWrite)) {
            std::memcpy(block_.get() + used_, data, size);
            used_ += size;
            return;
        }
        flush(write);
        if (size >= kDirectWrite) {
            write(data, size);
            return;
        }
        std::memcpy(block_.get(), data, size);
        used_ = size;
    }

    // Appends `size` bytes and then CR LF.
    template <typename Write>
    void appendLine(const char* data, std::size_t size, Write&& write) {
        if (size + 2 <= kSize - used_) {
            char* out = block_.get() + used_;
            std::memcpy(out, data, size);
            out[size] = '\r';
            out[size + 1] = '\n';
            used_ += size + 2;
            return;
        }
        append(data, size, write);
        append("\r\n", 2, write);
    }

    template <typename Write>
    void flush(Write&& write) {
        if (used_ == 0) return;
        write(block_.get(), used_);
        used_ = 0;
    }

private:
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;
};

}  // namespace meshfold::platform
