#include "core/text_model.h"

#include <cstring>

namespace meshfold {

namespace {

enum class Start { Undecided, Plain, Utf16, Utf32 };

// What the first bytes say. FF FE opens both UTF-16 and UTF-32 (little-endian), so it waits
// for two more bytes; a start cut short by the end of the input is judged on what there is.
Start startOf(const unsigned char* b, std::size_t n, bool ended) {
    if (n == 0) return ended ? Start::Plain : Start::Undecided;
    switch (b[0]) {
        case 0xFE:
            if (n < 2) return ended ? Start::Plain : Start::Undecided;
            return b[1] == 0xFF ? Start::Utf16 : Start::Plain;
        case 0xFF:
            if (n < 2) return ended ? Start::Plain : Start::Undecided;
            if (b[1] != 0xFE) return Start::Plain;
            if (n < 4) {
                if ((n > 2 && b[2] != 0) || ended) return Start::Utf16;
                return Start::Undecided;
            }
            return b[2] == 0 && b[3] == 0 ? Start::Utf32 : Start::Utf16;
        case 0x00: {
            static constexpr unsigned char kUtf32Be[4] = {0x00, 0x00, 0xFE, 0xFF};
            for (std::size_t i = 1; i < n && i < 4; ++i)
                if (b[i] != kUtf32Be[i]) return Start::Plain;
            if (n < 4) return ended ? Start::Plain : Start::Undecided;
            return Start::Utf32;
        }
        default:
            return Start::Plain;
    }
}

}  // namespace

bool TextModelCheck::feed(const char* data, std::size_t size) {
    if (refused()) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const std::uint64_t base = offset_;
    offset_ += size;
    std::size_t used = 0;
    while (!startJudged_ && used < size) {
        start_[startSize_++] = bytes[used++];
        judgeStart(false);
    }
    if (!refused() && startJudged_) findNul(bytes + used, size - used, base + used);
    return !refused();
}

bool TextModelCheck::finish() {
    if (!startJudged_ && !refused()) judgeStart(true);
    return !refused();
}

void TextModelCheck::judgeStart(bool ended) {
    switch (startOf(start_, startSize_, ended)) {
        case Start::Undecided:
            return;
        case Start::Utf16:
            problem_ = "not a text model: UTF-16 text; save it as UTF-8";
            break;
        case Start::Utf32:
            problem_ = "not a text model: UTF-32 text; save it as UTF-8";
            break;
        case Start::Plain:
            findNul(start_, startSize_, 0);
            break;
    }
    startJudged_ = true;
}

void TextModelCheck::findNul(const unsigned char* data, std::size_t size, std::uint64_t offset) {
    if (size == 0) return;
    const void* nul = std::memchr(data, 0, size);
    if (nul == nullptr) return;
    const auto at =
        offset + static_cast<std::uint64_t>(static_cast<const unsigned char*>(nul) - data);
    problem_ = "not a text model: binary data (NUL byte at offset " + std::to_string(at) + ")";
}

}  // namespace meshfold
