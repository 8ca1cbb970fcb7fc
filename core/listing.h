// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_sink.h"

namespace meshfold {

// An ordered list of text lines kept as raw bytes: one byte buffer and the end offset of each
// line, so that millions of lines cost a few bytes each beyond their text.
class Listing final : public LineSink {
public:
    // Empties the listing but keeps its storage, so a refill of about the same size neither
    // hands memory back nor faults it in again; reserve() gives back what the next content
    // will not need.
    void clear();
    void append(std::string_view line) {
        bytes_.append(line);
        ends_.push_back(bytes_.size());
    }
    void put(std::string_view line) override { append(line); }
    // Adds bytes to the end of the last line: a long line read in pieces.
    void extendLast(std::string_view more) {
        if (ends_.empty()) return append(more);
        bytes_.append(more);
        ends_.back() = bytes_.size();
    }

    // Makes room ahead of a load whose size is known, so appends never copy the buffer, and
    // gives back storage far beyond it.
    void reserve(std::size_t bytes, std::size_t lines);

    std::size_t count() const { return ends_.size(); }
    std::string_view at(std::size_t index) const;
    // The memory held for lines, used or not.
    std::size_t storageBytes() const {
        return bytes_.capacity() + ends_.capacity() * sizeof(std::uint64_t);
    }

    // Changes on every clear, so a view can tell a refill from growth.
    std::uint64_t generation() const { return generation_; }

private:
    std::string bytes_;
    std::vector<std::uint64_t> ends_;
    std::uint64_t generation_ = 0;
};

}  // namespace meshfold
