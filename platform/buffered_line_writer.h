// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "core/file_system.h"
#include "platform/write_buffer.h"

namespace meshfold::platform {

// LineWriter's writes over a WriteBuffer, for a writer whose system call is dear: `Derived`
// gives writeBlock(std::string_view) for a block and writePieces(pieces, count) for a gathered
// write, which goes straight on once the block before it is out. `Base` is LineWriter or an
// interface that extends it. Derived's calls are resolved at compile time, so the path that
// only gathers stays inline.
template <typename Derived, typename Base = LineWriter>
class BufferedLineWriter : public Base {
public:
    void writeLine(std::string_view line) final {
        buffer_.appendLine(line.data(), line.size(), out());
    }
    void writeBytes(std::string_view bytes) final {
        buffer_.append(bytes.data(), bytes.size(), out());
    }
    void writeGathered(const std::string_view* pieces, std::size_t count) final {
        flushBuffer();
        self().writePieces(pieces, count);
    }

protected:
    void flushBuffer() { buffer_.flush(out()); }

private:
    auto out() {
        return [this](const char* data, std::size_t size) {
            self().writeBlock(std::string_view(data, size));
        };
    }
    Derived& self() { return static_cast<Derived&>(*this); }

    WriteBuffer buffer_;
};

}  // namespace meshfold::platform
