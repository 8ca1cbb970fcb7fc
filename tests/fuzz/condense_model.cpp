// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/condense_model.h"

#include <algorithm>
#include <cstdio>

namespace meshfold::fuzz {

// CR, LF and CR LF each end a line. "a\r\nb" gives {"a", 1, 2} and {"b", 4, 0}: a terminator size
// of 0 marks a last line that nothing ended. The texts are views, so the bytes must outlive the
// result.
std::vector<SourceLine> splitLines(std::string_view bytes) {
    std::vector<SourceLine> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        const bool crLf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        const std::size_t size = crLf ? 2 : 1;
        lines.push_back({bytes.substr(start, i - start), i, size});
        i += size;
        start = i;
    }
    // Input that ends in a terminator adds no empty line after it, and empty input gives no lines.
    if (start < bytes.size()) lines.push_back({bytes.substr(start), bytes.size(), 0});
    return lines;
}

bool endsWithMark(std::string_view bytes) {
    return !bytes.empty() && bytes.back() == kEndOfFileMark.front();
}

// Takes off one byte at most, so of two marks at the end the first stays as content.
std::string_view withoutMark(std::string_view bytes) {
    return endsWithMark(bytes) ? bytes.substr(0, bytes.size() - 1) : bytes;
}

// A line counts once the first byte of its terminator lies before failAt, even if the failure
// splits a CR LF. For "a\r\nb", failAt 1 delivers nothing and failAt 2 delivers "a".
std::vector<std::string_view> linesBeforeFailure(const std::vector<SourceLine>& lines,
                                                 std::size_t failAt) {
    std::vector<std::string_view> delivered;
    for (const SourceLine& line : lines)
        if (line.terminatorSize > 0 && line.terminatorAt < failAt) delivered.push_back(line.text);
    return delivered;
}

std::vector<std::string_view> textsOf(const std::vector<SourceLine>& lines) {
    std::vector<std::string_view> texts;
    texts.reserve(lines.size());
    for (const SourceLine& line : lines) texts.push_back(line.text);
    return texts;
}

// The whole lines before the stop, then the started line as a last piece: "ab\r\ncd" stopped at 5
// gives "ab" and "c".
std::vector<std::string_view> piecesBeforeStop(std::string_view bytes,
                                               const std::vector<SourceLine>& lines,
                                               std::size_t stop) {
    std::vector<std::string_view> read = linesBeforeFailure(lines, stop);
    std::size_t next = 0;
    for (const SourceLine& line : lines) {
        if (line.terminatorSize == 0 || line.terminatorAt >= stop) break;
        next = line.terminatorAt + line.terminatorSize;
    }
    // A ^Z that ends what was read is held back: it may be the mark.
    if (stop > next && stop <= bytes.size() && endsWithMark(bytes.substr(0, stop))) --stop;
    // A stop inside a CR LF leaves next one past stop, and this test then adds no piece.
    if (next < stop && next < bytes.size()) read.push_back(bytes.substr(next, stop - next));
    return read;
}

namespace {

enum class Mark { None, Utf16Le, Utf16Be, Utf32Le, Utf32Be };
// Bounds the search for evidence; once this many bytes are there without any, the start is judged
// anyway.
constexpr std::size_t kMarkWindow = 4096;

// The mark the bytes begin with; nothing while more bytes could still make it another.
std::optional<Mark> markIn(std::string_view b, bool complete) {
    using namespace std::string_view_literals;
    const auto startsWith = [&](std::string_view mark) { return b.substr(0, mark.size()) == mark; };
    // Must come before the UTF-16 test, as this mark begins with the same two bytes, FF FE.
    if (startsWith("\xFF\xFE\0\0"sv)) return Mark::Utf32Le;
    if (startsWith("\0\0\xFE\xFF"sv)) return Mark::Utf32Be;
    if (startsWith("\xFE\xFF"sv)) return Mark::Utf16Be;
    if (startsWith("\xFF\xFE"sv) && (complete || b.size() >= 4 || (b.size() == 3 && b[2] != 0)))
        return Mark::Utf16Le;
    // An incomplete start that is still a prefix of a longer mark stays undecided, which includes
    // the empty start.
    for (const std::string_view mark : {"\xFE\xFF"sv, "\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv})
        if (!complete && b.size() < mark.size() && mark.substr(0, b.size()) == b)
            return std::nullopt;
    return Mark::None;
}

// Whether a NUL at this offset is what an ASCII character leaves in that encoding. After the
// two-byte UTF-16LE mark, "g" is 67 00 at offsets 2 and 3, so the zeros fall on odd offsets.
bool zeroHalf(Mark mark, std::size_t at) {
    switch (mark) {
        case Mark::Utf16Le:
            return at >= 2 && at % 2 == 1;
        case Mark::Utf16Be:
            return at >= 2 && at % 2 == 0;
        case Mark::Utf32Le:
            return at >= 4 && at % 4 != 0;
        case Mark::Utf32Be:
            return at >= 4 && at % 4 != 3;
        case Mark::None:
            break;
    }
    return false;
}

// The first NUL byte that bears the mark out, or npos.
std::size_t evidenceIn(std::string_view b, Mark mark) {
    for (std::size_t at = 0; at < b.size() && at < kMarkWindow; ++at)
        if (b[at] == '\0' && zeroHalf(mark, at)) return at;
    return std::string_view::npos;
}

// The byte with which a reader judges the start (the size: at the end), or npos while it
// holds the bytes back.
std::size_t judgedAt(std::string_view b, bool complete) {
    std::size_t decided = 0;
    std::optional<Mark> mark;
    // Growing the prefix byte by byte finds the earliest deciding byte, so the answer does not
    // depend on how much had arrived. Passing false keeps each prefix open to more bytes.
    for (; decided < b.size() && !mark; ++decided) mark = markIn(b.substr(0, decided + 1), false);
    if (!mark) return complete ? b.size() : std::string_view::npos;
    // The loop steps once more after the mark is found; this goes back to the deciding byte.
    --decided;
    if (*mark == Mark::None) return decided;
    const std::size_t evidence = evidenceIn(b, *mark);
    // FF FE 67 00 is decided at offset 2, where 67 rules out UTF-32, but judged at 3, where the
    // NUL bears the mark out.
    if (evidence != std::string_view::npos) return std::max(decided, evidence);
    if (b.size() >= kMarkWindow) return std::max(decided, kMarkWindow - 1);
    return complete ? b.size() : std::string_view::npos;
}

// Tab to carriage return and everything from 0x20 up pass, so the bytes of UTF-8 sequences do too.
bool textHolds(unsigned char c) { return c >= 0x20 || (c >= 0x09 && c <= 0x0D); }

}  // namespace

bool startUndecided(std::string_view start) {
    return judgedAt(start, false) == std::string_view::npos;
}

// An empty result means either that no problem was found or that the bytes do not settle it yet;
// startUndecided tells whether the start is still open.
std::optional<TextProblem> textProblem(std::string_view bytes, bool complete) {
    const std::size_t judged = judgedAt(bytes, complete);
    if (judged == std::string_view::npos) return std::nullopt;
    std::size_t bad = 0;
    while (bad < bytes.size() && textHolds(static_cast<unsigned char>(bytes[bad]))) ++bad;
    // A ^Z last is text; one that is last only so far is not judged yet.
    if (bad + 1 >= bytes.size() && bad < bytes.size() && bytes[bad] == '\x1A') return std::nullopt;
    if (bad == bytes.size()) return std::nullopt;
    const unsigned char byte = static_cast<unsigned char>(bytes[bad]);
    // A ^Z is wrong only because something follows it, so the byte after it is the one that shows
    // the problem.
    const std::size_t shownBy = byte == 0x1A ? bad + 1 : bad;
    const Mark mark = markIn(bytes, true).value_or(Mark::None);
    // A mark without a NUL to support it is not enough to name the encoding; such input is
    // reported by its first bad byte instead.
    if (mark != Mark::None && evidenceIn(bytes, mark) != std::string_view::npos) {
        const bool utf16 = mark == Mark::Utf16Le || mark == Mark::Utf16Be;
        return TextProblem{std::string("not a text model: ") + (utf16 ? "UTF-16" : "UTF-32") +
                               " text; save it as UTF-8",
                           shownBy, judged};
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(byte));
    const std::string what = byte == 0 ? "NUL byte" : std::string("control byte ") + hex;
    return TextProblem{
        "not a text model: binary data (" + what + " at offset " + std::to_string(bad) + ")",
        shownBy, judged};
}

std::vector<std::string> headerBlock(const std::string& date, const std::string& time) {
    return {"# Wavefront OBJ file ", "# Converted by Quorvel's", "# Meshfold ",
            "# " + date + " " + time};
}

// Sorts lines by first character: comments and group lines go to the summary, the rest straight to
// the output. "# a", "g x", "v 1", "g y" in a complete run give the four header lines, "g Main",
// "v 1" and the end marker.
ModelListings condenseModel(const std::vector<std::string_view>& lines, const ModelRun& run) {
    ModelListings result;
    result.summary = {run.path, " "};
    bool groupSeen = false;
    bool headerWritten = false;
    std::size_t laterComments = 0;
    for (const std::string_view line : lines) {
        // front() on an empty view is undefined, so an empty line gets '\0' and is copied to the
        // output like any other.
        const char first = line.empty() ? '\0' : line.front();
        if (first == '#') {
            // The header takes the place of the first comment, wherever that stands; a model
            // without comments gets no header.
            if (!headerWritten) {
                for (std::string& header : headerBlock(run.date, run.time))
                    result.output.push_back(std::move(header));
                headerWritten = true;
            } else if (!run.dropLaterComment(laterComments++)) {
                result.output.emplace_back(line);
            }
            // Reached for dropped comments too, so the summary keeps every comment.
            result.summary.emplace_back(line);
        } else if (first == 'g' || first == 'G' || (first == 'o' && run.foldObjects)) {
            // Only the first group line leaves a trace in the output, under a fixed name and in
            // the case of its own letter. Later ones are dropped there, which merges all groups
            // into one.
            if (!groupSeen) {
                result.output.emplace_back(first == 'G' ? "G Main" : "g Main");
                groupSeen = true;
            }
            result.summary.emplace_back(line);
        } else {
            result.output.emplace_back(line);
        }
    }
    // An incomplete run keeps what was gathered so far but gets neither closing lines nor end
    // marker.
    if (run.complete) {
        result.summary.emplace_back(" ");
        result.summary.emplace_back("OBJ File Completed");
        result.output.emplace_back(kModelEndMarker);
    }
    return result;
}

}  // namespace meshfold::fuzz
