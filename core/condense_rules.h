// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/text_model.h"

namespace meshfold {

// The condensing rules, decided line by line for the window's Condenser and meshfold-cli's
// streaming condenser alike: every group line collapses into the first one's "g Main" /
// "G Main", the first comment gives way to the header block, later comments are kept or
// dropped, and everything else passes through unchanged. Folding objects, a line that begins
// with "o" counts as a group line too, so an exported model of several objects becomes one
// part for readers that start a part at every object.

// The first bytes that make a line more than an ordinary one.
namespace first_byte {
inline constexpr char kComment = '#';
inline constexpr char kGroup = 'g';
inline constexpr char kGroupUpper = 'G';
inline constexpr char kObject = 'o';
}  // namespace first_byte

enum class LineClass { Ordinary, Group, Comment };

// A line is classed by its first byte alone, exactly: no blank is skipped, case matters. An
// object line is a group line while `foldObjects()` says so; it is asked for object lines
// only, so a caller can read an option that may change while it runs.
template <typename FoldObjects>
constexpr LineClass classify(std::string_view line, FoldObjects&& foldObjects) {
    if (line.empty()) return LineClass::Ordinary;
    switch (line.front()) {
        case first_byte::kComment:
            return LineClass::Comment;
        case first_byte::kGroup:
        case first_byte::kGroupUpper:
            return LineClass::Group;
        case first_byte::kObject:
            return foldObjects() ? LineClass::Group : LineClass::Ordinary;
        default:
            return LineClass::Ordinary;
    }
}

namespace text {
inline constexpr std::string_view kHeader1 = "# Wavefront OBJ file ";
inline constexpr std::string_view kHeader2 = "# Converted by Quorvel's";
inline constexpr std::string_view kHeader3 = "# Meshfold ";
inline constexpr std::string_view kEndMarker = "# OBJ File End";
// A DOS end-of-file mark that ended the source ends the condensed file too, after the end
// marker, where a reader that stops at it misses nothing.
inline constexpr char kEndOfFileByte = static_cast<char>(text_bytes::kEndOfFile);
inline constexpr std::string_view kEndOfFileMark{&kEndOfFileByte, 1};
}  // namespace text

// The group line that takes the place of the first group line, whose first byte is `first`:
// an uppercase "G" gives "G Main", every other (an object line's too) "g Main".
constexpr std::string_view groupLine(char first) {
    return first == first_byte::kGroupUpper ? std::string_view("G Main")
                                            : std::string_view("g Main");
}

// Hands `put` the lines of the header block that takes the place of the first comment. The
// date line takes two separate readings of the clock, the date first, as it has always been
// built.
template <typename Put>
void putHeader(Clock& clock, Put&& put) {
    put(text::kHeader1);
    put(text::kHeader2);
    put(text::kHeader3);
    std::string dateLine = "# " + clock.dateText();
    dateLine += ' ';
    dateLine += clock.timeText();
    put(std::string_view(dateLine));
}

// What becomes of each line of one source, in order.
class LineRules {
public:
    enum class Fate {
        Copied,        // passes through as read (an ordinary line)
        GroupLine,     // the first group line: groupLine() of its first byte stands instead
        Dropped,       // a later group line
        Header,        // the first comment: the header block stands instead
        LaterComment,  // kept, or dropped where comments are cleaned
    };

    Fate take(LineClass kind) {
        switch (kind) {
            case LineClass::Ordinary:
                return Fate::Copied;
            case LineClass::Group:
                if (groupSeen_) return Fate::Dropped;
                groupSeen_ = true;
                return Fate::GroupLine;
            case LineClass::Comment:
                if (headerWritten_) return Fate::LaterComment;
                headerWritten_ = true;
                return Fate::Header;
        }
        return Fate::Copied;
    }

private:
    bool groupSeen_ = false;
    bool headerWritten_ = false;
};

// Group and comment lines, and object lines while they are folded, are shown in the summary
// as read.
constexpr bool inSummary(LineClass kind) { return kind != LineClass::Ordinary; }

}  // namespace meshfold
