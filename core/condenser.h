#pragma once

#include <string>
#include <string_view>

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
inline constexpr std::string_view kSummaryDone = "OBJ File Completed";
inline constexpr std::string_view kBlank = " ";
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kReading = "Reading File";
inline constexpr std::string_view kWriting = "Writing File";
}  // namespace text

// The condensing rules for one source, line by line: every group line collapses into the first
// one's "g Main" / "G Main", the first comment gives way to the header block, later comments are
// kept or dropped, and everything else passes through unchanged.
class Condenser {
public:
    explicit Condenser(Clock& clock) : clock_(clock) {}

    // Feeds one source line to `output`. `dropComments` is asked only for comment lines after
    // the first, so a caller can read an option that may change while it runs. Returns whether
    // the line belongs in the summary (group and comment lines, as read).
    // `Sink` is any LineSink; taken by its own type so a listing's append is inlined here.
    template <typename DropComments, typename Sink>
    bool take(std::string_view line, DropComments&& dropComments, Sink& output) {
        switch (classify(line)) {
            case LineClass::Ordinary:
                output.put(line);
                return false;
            case LineClass::Group:
                if (!groupSeen_) {
                    output.put(line.front() == 'g' ? std::string_view("g Main")
                                                   : std::string_view("G Main"));
                    groupSeen_ = true;
                }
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

    void finish(LineSink& output) { output.put(text::kEndMarker); }

private:
    void putHeader(LineSink& output);

    Clock& clock_;
    bool groupSeen_ = false;
    bool headerWritten_ = false;
};

}  // namespace meshfold
