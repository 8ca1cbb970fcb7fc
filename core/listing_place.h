// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/listing.h"

namespace meshfold {

// A row of a listing known by what it holds, not by its number: its text, which of the rows
// with that text it is, and the rows next to it, so the same row is found again in the listing
// read anew with other options, where lines were added or dropped above it.
struct LinePlace {
    struct Line {
        std::string text;
        std::size_t occurrence = 0;  // how many rows before it hold the same text
    };
    // The row itself first, then its neighbours in the order they are tried when the row
    // itself is gone (a comment dropped by Clean File).
    std::vector<Line> tried;
};

// Which way the neighbours of a row lie that stand in for it: a selected row gone gives way to
// the nearest row above it; the top row of a page to the nearest below it, so the page shows
// what it showed.
enum class Neighbours { Above, Below };

// The place of `row` (-1 or past the end: none).
LinePlace placeOf(const Listing& listing, int row, Neighbours neighbours);
// The row in `listing` that holds the place, or -1 when none of its lines is there.
int rowOf(const Listing& listing, const LinePlace& place);

}  // namespace meshfold
