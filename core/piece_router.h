// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/condenser.h"
#include "core/line_reader.h"
#include "core/listing.h"
#include "core/summary_places.h"

namespace meshfold {

// Condenses lines that arrive in pieces, so a line of any length is held once, in the
// listings, and never whole anywhere else. The first piece goes through the condensing rules
// as if it were the line (its first byte decides the class); the pieces after it follow it:
// into the output when the line passed through as read, into the summary when it is shown
// there, and nowhere when the line was replaced or dropped.
class PieceRouter {
public:
    explicit PieceRouter(Condenser& condenser) : condenser_(condenser) {}
    // Notes where each summary line stood among the output's lines; null: nowhere.
    void notePlacesIn(SummaryPlaces* places) { places_ = places; }

    template <typename DropComments, typename FoldObjects>
    void take(const LinePiece& piece, DropComments&& dropComments, FoldObjects&& foldObjects,
              Listing& output, Listing& summary) {
        if (!piece.startsLine) {
            if (piece.bytes.empty()) return;
            if (toOutput_) output.extendLast(piece.bytes);
            if (toSummary_) summary.extendLast(piece.bytes);
            return;
        }
        const std::size_t before = output.count();
        if (piece.endsLine) {
            // A whole line, as nearly every line is: nothing follows it to route.
            if (condenser_.take(piece.bytes, dropComments, foldObjects, output))
                toSummary(piece.bytes, before, output, summary);
            return;
        }
        Tracker tracker(output, piece.bytes.data());
        toSummary_ = condenser_.take(piece.bytes, dropComments, foldObjects, tracker);
        toOutput_ = tracker.passedThrough;
        if (toSummary_) toSummary(piece.bytes, before, output, summary);
    }

private:
    void toSummary(std::string_view line, std::size_t before, const Listing& output,
                   Listing& summary) {
        if (places_) places_->push_back({summary.count(), before, output.count()});
        summary.append(line);
    }

    // Tells whether the rules put the line itself into the output, not a replacement.
    class Tracker final : public LineSink {
    public:
        Tracker(Listing& output, const char* piece) : output_(output), piece_(piece) {}
        void put(std::string_view line) override {
            output_.append(line);
            passedThrough = line.data() == piece_;
        }
        bool passedThrough = false;

    private:
        Listing& output_;
        const char* piece_;
    };

    Condenser& condenser_;
    bool toOutput_ = false;
    bool toSummary_ = false;
    SummaryPlaces* places_ = nullptr;
};

}  // namespace meshfold
