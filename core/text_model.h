// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace meshfold {

// The bytes text holds. Of the C0 control bytes, text uses only TAB, LF, VT, FF and CR; any
// other one (NUL included) marks binary data: pictures, archives, binary models. A DOS
// end-of-file mark, ^Z, is text too as the very last byte of a file, where old editors put it.
namespace text_bytes {
inline constexpr unsigned char kLastControl = 0x1F;
inline constexpr unsigned char kFirstTextControl = '\t';
inline constexpr unsigned char kLastTextControl = '\r';
inline constexpr unsigned char kEndOfFile = 0x1A;

constexpr bool marksBinary(unsigned char c) {
    return c <= kLastControl && (c < kFirstTextControl || c > kLastTextControl);
}
}  // namespace text_bytes

// Tells a text model from a file that only looks like one to a line reader. Rewriting line
// ends is harmless in text and ruinous in anything else, so a file is refused when it holds a
// byte that text never holds (see text_bytes). When such a file begins with a UTF-16 or
// UTF-32 byte-order mark and its first bytes bear the mark out (a NUL byte where the mark puts
// the zero half of a character, as every ASCII character has one), the reason says it is wide
// text to be saved as UTF-8. A mark alone refuses nothing: Latin-1 text may begin with "ÿþ".
// A UTF-8 byte-order mark and 8-bit bytes are text and stay accepted.
//
// Fed the bytes front to back in pieces of any size; the verdict never depends on where the
// pieces were cut.
class TextModelCheck {
public:
    // The first bytes in which a byte-order mark is borne out or not.
    static constexpr std::size_t kMarkWindow = 4096;

    // Takes the next bytes. False once they show the input is not a text model; the reason is
    // then in problem() and further bytes change nothing.
    bool feed(const char* data, std::size_t size);
    // The input has ended: judges a start too short to have been judged yet.
    bool finish();

    bool refused() const { return !problem_.empty(); }
    // Whether the first bytes have been judged: up to then the reason a refusal would give is
    // not known, so nothing of them should be used. At most kMarkWindow bytes, and only those
    // of an input that begins with a byte-order mark, wait for it.
    bool startJudged() const { return startJudged_; }
    // Whether these first bytes of an input are enough to judge its start.
    static bool judgesStart(std::string_view first);
    // Why the input is refused, as a message ends with it after the file's name:
    // "not a text model: binary data (NUL byte at offset 7)",
    // "not a text model: binary data (control byte 0x1B at offset 7)" or
    // "not a text model: UTF-16 text; save it as UTF-8".
    const std::string& problem() const { return problem_; }

private:
    enum class Mark { Undecided, None, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

    void judgeStart(const unsigned char* data, std::size_t size, std::uint64_t offset, bool ended);
    void findEvidence(const unsigned char* data, std::size_t size, std::uint64_t offset);
    void findBinary(const unsigned char* data, std::size_t size, std::uint64_t offset);
    void judge();

    unsigned char start_[4] = {};
    std::size_t startSize_ = 0;
    Mark mark_ = Mark::Undecided;
    bool evidence_ = false;  // the first bytes bear the mark out
    bool startJudged_ = false;
    std::uint64_t offset_ = 0;  // bytes taken so far
    struct Found {
        std::uint64_t offset;
        unsigned char byte;
    };
    std::optional<Found> binary_;           // the first byte that text never holds
    std::optional<std::uint64_t> endMark_;  // a ^Z that was the last byte so far
    std::string problem_;
};

}  // namespace meshfold
