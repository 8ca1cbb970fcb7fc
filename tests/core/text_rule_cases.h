// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bytes that are a text model and bytes that are not, with the reason given: one table for the
// window's loader and meshfold-cli's streaming condenser, so both are held to the same rule.
// Every line of the texts is an ordinary one, so condensing keeps each as it is.

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace meshfold::testing {

using namespace std::string_literals;

struct TextRuleCase {
    const char* name;
    std::string bytes;
    std::string reason;              // after "not a text model: "; empty for a text model
    std::vector<std::string> lines;  // a text model's lines, as condensed
    std::string tail = {};           // what the condensed file has after its end marker
};

inline void PrintTo(const TextRuleCase& c, std::ostream* os) { *os << c.name; }

// Bytes of every value but NUL, none of them chosen: a file that is no text model by chance.
inline std::string randomBytesWithoutNul(std::size_t size) {
    std::mt19937 random(16);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() % 255 + 1);
    return bytes;
}

// The reason for bytes whose first byte below 0x20 that is no TAB, LF, VT, FF or CR decides.
inline std::string firstControlByte(const std::string& bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c >= 0x20 || (c >= 0x09 && c <= 0x0D)) continue;
        static const char kHex[] = "0123456789ABCDEF";
        const std::string byte =
            c == 0 ? "NUL byte"s : "control byte 0x"s + kHex[c >> 4] + kHex[c & 0x0F];
        return "binary data (" + byte + " at offset " + std::to_string(at) + ")";
    }
    return {};
}

// A UTF-16 text with its first NUL byte, the high half of a character, at `nulAt`.
inline std::string utf16LeWithFirstNulAt(std::size_t nulAt) {
    std::string bytes = "\xff\xfe" + std::string(nulAt - 2, 'v');
    return bytes + "\0 \0\r\0\n\0"s;
}

inline const std::vector<TextRuleCase>& textRuleCases() {
    static const std::vector<TextRuleCase> cases{
        // Text: the control bytes text uses, a ^Z that ends the file, 8-bit bytes.
        {"TabVtFfCrLf", "v\t1\v2\f3\r\nv 4\nv 5\r", "", {"v\t1\v2\f3", "v 4", "v 5"}},
        // A ^Z last is the file's end-of-file mark, and ends the condensed file again.
        {"EndOfFileMarkLast", "v 1\r\n\x1a", "", {"v 1"}, "\x1a"},
        {"EndOfFileMarkEndsTheLastLine", "v 1\r\nv 2\x1a", "", {"v 1", "v 2"}, "\x1a"},
        {"EndOfFileMarkAfterAGroupLine", "g a\r\nv 1\r\ng b\x1a", "", {"g Main", "v 1"}, "\x1a"},
        {"EndOfFileMarkAlone", "\x1a", "", {}, "\x1a"},
        {"DeleteAndEightBitBytes", "v \x7f\x80\xff\xa0\r\n", "", {"v \x7f\x80\xff\xa0"}},
        // Latin-1 text that opens with the bytes of a byte-order mark, "ÿþ" or "þÿ".
        {"Latin1LikeAUtf16Mark", "\xff\xfe caf\xe9\r\nv 1\r\n", "", {"\xff\xfe caf\xe9", "v 1"}},
        {"Latin1LikeAUtf16BigEndianMark", "\xfe\xff\r\n", "", {"\xfe\xff"}},
        {"Latin1LikeAUtf16MarkAlone", "\xff\xfe", "", {"\xff\xfe"}},
        // Binary: one row for each kind of control byte.
        {"Nul", "v 1\r\nv\0 2\r\n"s, "binary data (NUL byte at offset 6)", {}},
        {"StartOfHeading", "v 1\r\nv\x01 2\r\n", "binary data (control byte 0x01 at offset 6)", {}},
        {"Backspace", "v\x08\r\n", "binary data (control byte 0x08 at offset 1)", {}},
        {"ShiftOut", "\x0ev\r\n", "binary data (control byte 0x0E at offset 0)", {}},
        {"Escape", "v 1\r\n\x1b[0m\r\n", "binary data (control byte 0x1B at offset 5)", {}},
        {"UnitSeparator", "v 1\r\nv 2\x1f", "binary data (control byte 0x1F at offset 8)", {}},
        {"EndOfFileMarkInside",
         "v 1\x1av 2\r\n",
         "binary data (control byte 0x1A at offset 3)",
         {}},
        {"EndOfFileMarkBeforeTheLastLineEnd",
         "v 1\x1a\r\n",
         "binary data (control byte 0x1A at offset 3)",
         {}},
        {"TwoEndOfFileMarks", "v 1\r\n\x1a\x1a", "binary data (control byte 0x1A at offset 5)", {}},
        {"RandomBytesWithoutNul",
         randomBytesWithoutNul(3000),
         firstControlByte(randomBytesWithoutNul(3000)),
         {}},
        // A byte-order mark borne out by the NUL bytes of the characters after it.
        {"Utf16", "\xff\xfeg\0 \0a\0\r\0\n\0"s, "UTF-16 text; save it as UTF-8", {}},
        {"Utf16BigEndian", "\xfe\xff\0g\0 \0a\0\r\0\n"s, "UTF-16 text; save it as UTF-8", {}},
        {"Utf32", "\xff\xfe\0\0g\0\0\0"s, "UTF-32 text; save it as UTF-8", {}},
        {"Utf32BigEndian", "\0\0\xfe\xff\0\0\0g"s, "UTF-32 text; save it as UTF-8", {}},
        {"Utf16BorneOutLateInTheWindow",
         utf16LeWithFirstNulAt(4095),
         "UTF-16 text; save it as UTF-8",
         {}},
        // A mark not borne out: the first byte text does not hold says why.
        {"Utf16MarkPastTheWindow",
         utf16LeWithFirstNulAt(4097),
         "binary data (NUL byte at offset 4097)",
         {}},
        {"Utf16MarkNulOnTheOtherHalf",
         "\xff\xfe\0v\r\n"s,
         "binary data (NUL byte at offset 2)",
         {}},
        {"Utf16MarkThenAControlByte",
         "\xff\xfe\x01v\r\n",
         "binary data (control byte 0x01 at offset 2)",
         {}},
        {"Utf32MarkCutShort", "\0\0\xfe"s, "binary data (NUL byte at offset 0)", {}},
    };
    return cases;
}

}  // namespace meshfold::testing
