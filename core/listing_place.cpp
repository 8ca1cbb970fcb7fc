// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listing_place.h"

namespace meshfold {

namespace {

// Rows tried beside the row itself: enough to pass a run of dropped comments.
constexpr int kNeighbours = 16;

// Compares the row with every row before it, so the cost grows with the row number; placeOf pays
// it for up to 17 rows.
std::size_t occurrenceOf(const Listing& listing, std::size_t row) {
    const std::string_view text = listing.at(row);
    std::size_t earlier = 0;
    for (std::size_t i = 0; i < row; ++i)
        if (listing.at(i) == text) ++earlier;
    return earlier;
}

}  // namespace

LinePlace placeOf(const Listing& listing, int row, Neighbours neighbours) {
    LinePlace place;
    if (row < 0 || static_cast<std::size_t>(row) >= listing.count()) return place;
    const int step = neighbours == Neighbours::Above ? -1 : 1;
    for (int tried = 0, at = row; tried <= kNeighbours; ++tried, at += step) {
        // Near either end of the listing fewer neighbours are kept; the row itself passed the
        // check above, so the list has at least one line.
        if (at < 0 || static_cast<std::size_t>(at) >= listing.count()) break;
        const auto index = static_cast<std::size_t>(at);
        place.tried.push_back({std::string(listing.at(index)), occurrenceOf(listing, index)});
    }
    return place;
}

int rowOf(const Listing& listing, const LinePlace& place) {
    for (const LinePlace::Line& line : place.tried) {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < listing.count(); ++i) {
            if (listing.at(i) != line.text) continue;
            // Compared before it is counted: occurrence 0 is the first row with the text, 2 the
            // third. When too few rows hold it now, the next line is tried.
            if (seen++ == line.occurrence) return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace meshfold
