// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second, deliberately plain statement of the reading and condensing rules, written without
// the core's code, so the fuzzer can compare the two on any bytes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meshfold::fuzz {

struct SourceLine {
    std::string_view text;
    std::size_t terminatorAt;    // offset of its CR or LF; the input's size for the last line
    std::size_t terminatorSize;  // 2 for CR LF, 1 for CR or LF alone, 0 at the end
};

// Lines end at CR LF, LF or CR; the end of the bytes ends the last line, and a final
// terminator gives no empty line.
std::vector<SourceLine> splitLines(std::string_view bytes);

// A ^Z as the last byte is a DOS end-of-file mark: no line holds it, and the condensed file
// ends with it again, after the end marker.
inline constexpr std::string_view kEndOfFileMark = "\x1a";
bool endsWithMark(std::string_view bytes);
// The bytes without that mark: the ones that make the lines.
std::string_view withoutMark(std::string_view bytes);

// The lines a reader hands over before a read fails at byte `failAt`: those whose terminator
// starts before it. An unterminated tail is never a line then.
std::vector<std::string_view> linesBeforeFailure(const std::vector<SourceLine>& lines,
                                                 std::size_t failAt);

std::vector<std::string_view> textsOf(const std::vector<SourceLine>& lines);

// What a reader that hands out lines in pieces has given when reading stops at byte `stop`:
// the lines whose terminator starts before it, then the part of the next line read so far.
std::vector<std::string_view> piecesBeforeStop(std::string_view bytes,
                                               const std::vector<SourceLine>& lines,
                                               std::size_t stop);

// Whether bytes are a text model. A byte below 0x20 but TAB, LF, VT, FF and CR anywhere says
// they are not, but for 0x1A (^Z) as the very last byte. The reason is UTF-16 or UTF-32 text
// when they begin with FE FF or FF FE (UTF-16), or FF FE 00 00 or 00 00 FE FF (UTF-32), and a
// NUL byte in the first 4096, past the mark, stands where the mark puts a zero: an odd offset
// after FF FE, an even one after FE FF, any but a multiple of four after FF FE 00 00, any but
// one before a multiple of four after 00 00 FE FF.
struct TextProblem {
    std::string message;   // as the reader reports it
    std::size_t offset;    // the byte that shows it: that byte, or the one after a ^Z
    std::size_t judgedAt;  // the byte with which the start is judged; the size: at the end
};
// Whether a reader holds these first bytes of an input back: they may begin a byte-order mark
// (FF, FE, 00 00 FE, ...), or begin with one whose first 4096 bytes are not all there and do
// not bear it out yet.
bool startUndecided(std::string_view start);
// `complete`: these are all the bytes, so a start cut short is judged as it stands; otherwise
// a start that could still become a byte-order mark is no problem yet.
std::optional<TextProblem> textProblem(std::string_view bytes, bool complete);

struct ModelListings {
    std::vector<std::string> output;
    std::vector<std::string> summary;
};

struct ModelRun {
    std::string path;
    std::string date;
    std::string time;
    // Whether the k-th comment line after the first is dropped.
    std::function<bool(std::size_t)> dropLaterComment;
    bool complete = true;      // false: the read failed, so no end lines
    bool foldObjects = false;  // a line beginning with "o" counts as a group line
};

ModelListings condenseModel(const std::vector<std::string_view>& lines, const ModelRun& run);

std::vector<std::string> headerBlock(const std::string& date, const std::string& time);

inline constexpr std::string_view kModelEndMarker = "# OBJ File End";

}  // namespace meshfold::fuzz
