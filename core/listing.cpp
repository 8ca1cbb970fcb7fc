#include "listing.h"

namespace meshfold {

void Listing::clear() {
    // Swap the storage away so a large listing gives its memory back at once.
    std::string().swap(bytes_);
    std::vector<std::uint64_t>().swap(ends_);
    ++generation_;
}

void Listing::reserve(std::size_t bytes, std::size_t lines) {
    bytes_.reserve(bytes);
    // With no line count, assume short lines rather than grow the offsets by doubling, which
    // copies them and touches twice their memory. Room never used is never touched, so a
    // generous guess costs address space, not memory.
    constexpr std::size_t kShortLine = 16;
    ends_.reserve(lines != 0 ? lines : bytes / kShortLine);
}

std::string_view Listing::at(std::size_t index) const {
    if (index >= ends_.size()) return {};
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_).substr(begin, ends_[index] - begin);
}

std::vector<std::string> Listing::toStrings() const {
    std::vector<std::string> lines;
    lines.reserve(count());
    for (std::size_t i = 0; i < count(); ++i) lines.emplace_back(at(i));
    return lines;
}

}  // namespace meshfold
