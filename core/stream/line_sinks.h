// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

namespace meshfold {

// The block in which the command line reads a model and gathers small writes: small enough to
// stay in the processor's cache between the read, the scan and the write, which makes it
// faster than a larger one.
inline constexpr std::size_t kStreamBlock = std::size_t{64} << 10;
// The stretch of a mapped model the command line looks at and writes from in one go: large
// enough that mapping it costs little per byte, small enough to keep memory flat.
inline constexpr std::size_t kStreamView = std::size_t{1} << 20;

// Receives lines that may come in pieces: each piece, and whether it ends its line.
class PieceSink {
public:
    virtual ~PieceSink() = default;
    virtual void put(std::string_view piece, bool endsLine) = 0;
    void putLine(std::string_view line) { put(line, true); }
};

// Lines nobody asked for: the summary of a real run.
class DiscardSink final : public PieceSink {
public:
    void put(std::string_view, bool) override {}
};

// Lines for a person to read: each ended by the terminal's LF. A failed write shows on the
// stream's state, which the caller checks.
class TextSink final : public PieceSink {
public:
    explicit TextSink(std::ostream& out) : out_(out) {}
    void put(std::string_view piece, bool endsLine) override {
        out_.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        if (endsLine) out_.put('\n');
    }

private:
    std::ostream& out_;
};

}  // namespace meshfold
