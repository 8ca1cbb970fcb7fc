// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/condense_rules.h"
#include "core/line_sink.h"

namespace meshfold {

class Clock;

// The condensing rules (see condense_rules.h) for one source whose lines arrive whole, as the
// window's loader reads them.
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
        const LineClass kind = classify(line, foldObjects);
        switch (rules_.take(kind)) {
            case LineRules::Fate::Copied:
                output.put(line);
                break;
            case LineRules::Fate::GroupLine:
                output.put(groupLine(line.front()));
                break;
            case LineRules::Fate::Header:
                putHeader(output);
                break;
            case LineRules::Fate::LaterComment:
                if (!dropComments()) output.put(line);
                break;
            case LineRules::Fate::Dropped:
                break;
        }
        return inSummary(kind);
    }

    void finish(LineSink& output) { output.put(text::kEndMarker); }

private:
    void putHeader(LineSink& output);

    Clock& clock_;
    LineRules rules_;
};

}  // namespace meshfold
