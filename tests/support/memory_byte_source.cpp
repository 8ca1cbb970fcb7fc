// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memory_byte_source.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace meshfold::testing {

// Hands out bytes held in memory in two ways: as copies read front to back, cut short or failing
// where asked, and as views the stream must give back. Reads move a position, while views take
// their own offset and leave it alone. Records of shown views are kept after release, so a wrong
// release can be told from a right one.
MemoryByteSource::MemoryByteSource(std::string bytes, MemoryReads reads)
    : bytes_(std::move(bytes)), reads_(reads) {}

std::ptrdiff_t MemoryByteSource::read(char* buffer, std::size_t capacity) {
    // Tested before the end of the bytes, so failAt equal to the size makes the read at the end
    // fail instead of returning 0.
    if (reads_.failAt && position_ >= *reads_.failAt) {
        if (reads_.outOfMemory) throw std::bad_alloc();
        error_ = "Input/output error";
        return -1;
    }
    std::size_t n = std::min(capacity, bytes_.size() - position_);
    if (reads_.chunk != 0) n = std::min(n, reads_.chunk);
    // Stops just before the failing byte: with failAt 10 and chunk 4, reads give 4, 4 and 2 bytes,
    // then fail. The check above keeps the subtraction from wrapping.
    if (reads_.failAt) n = std::min(n, *reads_.failAt - position_);
    if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return static_cast<std::ptrdiff_t>(n);
}

std::optional<std::uint64_t> MemoryByteSource::sizeHint() const {
    if (!reads_.tellsSize) return std::nullopt;
    return bytes_.size();
}

ViewedByteSource::ViewedByteSource(std::string bytes, std::function<void(std::string_view)> problem,
                                   std::optional<std::size_t> shrinkAt)
    : bytes_(std::move(bytes)), problem_(std::move(problem)), shrinkAt_(shrinkAt) {}

std::ptrdiff_t ViewedByteSource::read(char* buffer, std::size_t capacity) {
    const std::size_t n = std::min(capacity, bytes_.size() - position_);
    if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return static_cast<std::ptrdiff_t>(n);
}

std::optional<std::string_view> ViewedByteSource::view(std::uint64_t offset, std::size_t size) {
    if (offset > bytes_.size()) {
        problem_("the stream asked for a view beyond the end");
        return std::string_view();
    }
    const auto from = static_cast<std::size_t>(offset);
    // Held by pointer so the bytes keep their address when shown_ grows; release() finds a view by
    // that address.
    auto shown = std::make_unique<std::string>(bytes_.substr(from, size));
    if (shrinkAt_ && from + shown->size() > *shrinkAt_) {
        // A view from 8 of 8 bytes with shrinkAt 12 keeps its first 4 bytes and zeroes the rest;
        // one starting past shrinkAt is all zeros.
        std::fill(shown->begin() + static_cast<std::ptrdiff_t>(std::max(from, *shrinkAt_) - from),
                  shown->end(), '\0');
        shrunk_ = true;
    }
    ++views;
    // An empty view is counted in views but not held, so it must not be released.
    if (shown->empty()) return std::string_view();
    if (held_ >= kMostViews) problem_("the stream held more views than shown at once");
    shown_.push_back({std::move(shown), false});
    ++held_;
    mostHeld = std::max(mostHeld, held_);
    return std::string_view(*shown_.back().bytes);
}

void ViewedByteSource::release(std::string_view view) {
    for (Shown& shown : shown_)
        if (!shown.released && view.data() == shown.bytes->data()) {
            // Overwritten but not freed, so no later view can get the same address and be mistaken
            // for this one.
            std::fill(shown.bytes->begin(), shown.bytes->end(), '\x7f');
            shown.released = true;
            --held_;
            return;
        }
    problem_("the stream gave back a view twice, or one it was never shown");
}

bool ViewedByteSource::viewsIntact() {
    if (shrunk_) error_ = "the file became shorter while it was read";
    return !shrunk_;
}

}  // namespace meshfold::testing
