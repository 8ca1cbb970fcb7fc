// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/watched_source.h"

namespace meshfold {

bool WatchedByteSource::stopped() {
    if (!stopped_ && watch_ && watch_->cancelled()) stopped_ = true;
    return stopped_;
}

std::ptrdiff_t WatchedByteSource::read(char* buffer, std::size_t capacity) {
    if (stopped()) return -1;
    const std::ptrdiff_t got = source_.read(buffer, capacity);
    if (got > 0) {
        read_ += static_cast<std::uint64_t>(got);
        tell(read_);
    }
    return got;
}

std::optional<std::string_view> WatchedByteSource::view(std::uint64_t offset, std::size_t size) {
    if (stopped()) return std::nullopt;
    std::optional<std::string_view> shown = source_.view(offset, size);
    if (shown) tell(offset + shown->size());
    return shown;
}

// A first view given back unread is read again in blocks from the start: the watch hears of
// the furthest point reached, so its progress never goes back.
void WatchedByteSource::tell(std::uint64_t reached) {
    if (reached <= furthest_ || !watch_) return;
    furthest_ = reached;
    watch_->progressed(furthest_);
}

std::string WatchedByteSource::error() const {
    return stopped_ ? std::string("stopped") : source_.error();
}

}  // namespace meshfold
