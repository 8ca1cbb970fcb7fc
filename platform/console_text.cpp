// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console_text.h"

#include <cstdint>

namespace meshfold::platform {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';
// More than this waits no longer for a line end.
constexpr std::size_t kMostPending = 4096;

// The length of the character a byte starts, 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    // C0 and C1 could only begin too long a form of an ASCII character, and F5 and above only a
    // value past U+10FFFF, so they start nothing.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void appendCodePoint(std::uint32_t code, std::u16string& out) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
        return;
    }
    // A surrogate pair carries 20 bits: U+1F600 leaves 0xF600, which gives 0xD83D and then 0xDE00.
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

}  // namespace

std::size_t appendUtf16(std::string_view utf8, std::u16string& out) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = sequenceLength(lead);
        if (length == 0) {
            out += kReplacement;
            ++at;
            continue;
        }
        if (length == 1) {
            out += static_cast<char16_t>(lead);
            ++at;
            continue;
        }
        // The mask drops the length bits of the lead: C3 A9 starts as 0x03, and (0x03 << 6) | 0x29
        // makes it 0xE9.
        std::uint32_t code = lead & (0x7F >> length);
        std::size_t taken = 1;
        for (; taken < length && at + taken < utf8.size(); ++taken) {
            const auto next = static_cast<unsigned char>(utf8[at + taken]);
            if (!isContinuation(next)) break;
            code = (code << 6) | (next & 0x3F);
        }
        // Only input that ran out waits; a wrong byte in the middle falls through to the
        // replacement below.
        if (taken < length && at + taken == utf8.size()) return utf8.size() - at;  // the rest later
        // Cut short, too long a form of a shorter character, a surrogate or past U+10FFFF:
        // the lead byte is no character, and the scan goes on after it.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (taken < length || code < least[length] || (code >= 0xD800 && code <= 0xDFFF) ||
            code > 0x10FFFF) {
            out += kReplacement;
            ++at;
            continue;
        }
        appendCodePoint(code, out);
        at += length;
    }
    return 0;
}

Utf16ConsoleBuffer::int_type Utf16ConsoleBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize Utf16ConsoleBuffer::xsputn(const char* data, std::streamsize size) {
    const std::string_view bytes(data, static_cast<std::size_t>(size));
    pending_.append(bytes);
    // A failed show is reported as 0 bytes taken, which overflow turns into eof.
    if ((bytes.find('\n') != std::string_view::npos || pending_.size() > kMostPending) &&
        !showPending())
        return 0;
    return size;
}

int Utf16ConsoleBuffer::sync() { return showPending() ? 0 : -1; }

bool Utf16ConsoleBuffer::showPending() {
    text_.clear();
    const std::size_t left = appendUtf16(pending_, text_);
    // Erased before showing, so text that show_ refuses is not offered again. An incomplete tail
    // alone leaves text_ empty, which counts as success.
    pending_.erase(0, pending_.size() - left);
    return text_.empty() || show_(text_.data(), text_.size());
}

}  // namespace meshfold::platform
