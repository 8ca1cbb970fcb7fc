// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/line_reader.h"

namespace meshfold {

// What a load will cost the window to hold: the file's bytes, and for every line the offset of
// its end with room for the offsets to grow. A model of tiny lines costs several times its size,
// so the lines count as well as the bytes. The lines to come are foreseen from those read so
// far, and a load that will not fit is stopped early, before it has taken the memory.
class HeldCost {
public:
    // Each line's offset (8 bytes) and as much again for the growth of the list of offsets.
    static constexpr std::uint64_t kBytesPerLine = 16;

    explicit HeldCost(std::uint64_t fileSize) : fileSize_(fileSize) {}

    void read(const LinePiece& piece) {
        // A line end counts as CR LF, which the piece no longer holds.
        bytesRead_ += piece.bytes.size() + (piece.endsLine ? 2 : 0);
    }

    // The cost once the whole file is held, foreseen after `lines` lines.
    std::uint64_t foreseen(std::size_t lines) const {
        std::uint64_t total = lines;
        // Too little read to go by, the lines so far are all that is known.
        if (bytesRead_ >= kSample && bytesRead_ < fileSize_) {
            const double perByte = static_cast<double>(lines) / static_cast<double>(bytesRead_);
            const auto ahead = static_cast<std::uint64_t>(perByte * static_cast<double>(fileSize_));
            if (ahead > total) total = ahead;
        }
        return fileSize_ + total * kBytesPerLine;
    }

private:
    static constexpr std::uint64_t kSample = std::uint64_t{1} << 20;

    std::uint64_t fileSize_;
    std::uint64_t bytesRead_ = 0;
};

}  // namespace meshfold
