#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/line_sink.h"

namespace meshfold {

class Clock;

enum class LineClass { Ordinary, Group, Comment };

// A line is classed by its first byte alone, exactly: no blank is skipped, case matters.
inline LineClass classify(std::string_view line) {
    if (line.empty()) return LineClass::Ordinary;
    switch (line.front()) {
        case '#':
            return LineClass::Comment;
        case 'g':
        case 'G':
            return LineClass::Group;
        default:
            return LineClass::Ordinary;
    }
}

namespace text {
inline constexpr std::string_view kHeader1 = "# Wavefront OBJ file ";
inline constexpr std::string_view kHeader2 = "# Converted by Quorvel's";
inline constexpr std::string_view kHeader3 = "# Meshfold ";
inline constexpr std::string_view kEndMarker = "# OBJ File End";
}  // namespace text

// The condensing rules for one source, line by line: every group line collapses into the first
// one's "g Main" / "G Main", the first comment gives way to the header block, later comments are
// kept or dropped, and everything else passes through unchanged. Folding objects, a line that
// begins with "o" counts as a group line too, so an exported model of several objects becomes
// one part for readers that start a part at every object.
class Condenser {
public:
    explicit Condenser(Clock& clock) : clock_(clock) {}

    // Feeds one source line to `output`. `dropComments` is asked only for comment lines after
    // the first, and `foldObjects` only for object lines, so a caller can read options that may
    // change while it runs. Returns whether the line belongs in the summary (group and comment
    // lines, and object lines while they are folded, as read).
    // `Sink` is any LineSink; taken by its own type so a listing's append is inlined here.
    template <typename DropComments, typename FoldObjects, typename Sink>
    bool take(std::string_view line, DropComments&& dropComments, FoldObjects&& foldObjects,
              Sink& output) {
        switch (classify(line)) {
            case LineClass::Ordinary:
                if (line.empty() || line.front() != 'o' || !foldObjects()) {
                    output.put(line);
                    return false;
                }
                takeGroup('g', output);
                return true;
            case LineClass::Group:
                takeGroup(line.front(), output);
                return true;
            case LineClass::Comment:
                if (headerWritten_) {
                    if (!dropComments()) output.put(line);
                } else {
                    putHeader(output);
                    headerWritten_ = true;
                }
                return true;
        }
        return false;
    }

    // The rules without folding objects: object lines pass through like any ordinary line.
    template <typename DropComments, typename Sink>
    bool take(std::string_view line, DropComments&& dropComments, Sink& output) {
        return take(
            line, std::forward<DropComments>(dropComments), [] { return false; }, output);
    }

    void finish(LineSink& output) { output.put(text::kEndMarker); }

private:
    // The first group line, of either kind, gives the one group line; every later one is dropped.
    template <typename Sink>
    void takeGroup(char letter, Sink& output) {
        if (groupSeen_) return;
        output.put(letter == 'G' ? std::string_view("G Main") : std::string_view("g Main"));
        groupSeen_ = true;
    }

    void putHeader(LineSink& output);

    Clock& clock_;
    bool groupSeen_ = false;
    bool headerWritten_ = false;
};

}  // namespace meshfold
