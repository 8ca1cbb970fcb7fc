#include "core/batch/watched_source.h"

namespace meshfold {

bool WatchedByteSource::stopped() {
    if (!stopped_ && watch_ && watch_->cancelled()) stopped_ = true;
    return stopped_;
}

std::ptrdiff_t WatchedByteSource::read(char* buffer, std::size_t capacity) {
    if (stopped()) return -1;
    const std::ptrdiff_t got = source_.read(buffer, capacity);
    if (got > 0 && watch_) {
        read_ += static_cast<std::uint64_t>(got);
        watch_->progressed(read_);
    }
    return got;
}

std::optional<std::string_view> WatchedByteSource::view(std::uint64_t offset, std::size_t size) {
    if (stopped()) return std::nullopt;
    std::optional<std::string_view> shown = source_.view(offset, size);
    if (shown && watch_) watch_->progressed(offset + shown->size());
    return shown;
}

std::string WatchedByteSource::error() const {
    return stopped_ ? std::string("stopped") : source_.error();
}

}  // namespace meshfold
