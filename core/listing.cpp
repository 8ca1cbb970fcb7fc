// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listing.h"

namespace meshfold {

namespace {

// Storage kept when it is at most twice what is needed, plus a little for small listings.
template <typename Storage>
void keepRoomFor(Storage& storage, std::size_t needed) {
    constexpr std::size_t kSmallListing = std::size_t{1} << 16;
    if (storage.empty() && storage.capacity() > 2 * needed + kSmallListing) Storage().swap(storage);
    storage.reserve(needed);
}

}  // namespace

void Listing::clear() {
    bytes_.clear();
    ends_.clear();
    ++generation_;
}

void Listing::reserve(std::size_t bytes, std::size_t lines) {
    keepRoomFor(bytes_, bytes);
    // With no line count, assume short lines rather than grow the offsets by doubling, which
    // copies them and touches twice their memory. Room never used is never touched, so a
    // generous guess costs address space, not memory.
    constexpr std::size_t kShortLine = 16;
    keepRoomFor(ends_, lines != 0 ? lines : bytes / kShortLine);
}

std::string_view Listing::at(std::size_t index) const {
    if (index >= ends_.size()) return {};
    // Offsets are 64-bit everywhere, and within the buffer, so they fit a size_t.
    const auto begin = static_cast<std::size_t>(index == 0 ? 0 : ends_[index - 1]);
    return std::string_view(bytes_).substr(begin, static_cast<std::size_t>(ends_[index]) - begin);
}

}  // namespace meshfold
