// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/preview/obj_keyword.h"
#include "core/preview/preview_model.h"
#include "core/summary_places.h"

namespace meshfold {
class Listing;
}

namespace meshfold::preview {

inline constexpr std::uint8_t kInRead = 1 << AsRead;
inline constexpr std::uint8_t kInWritten = 1 << AsWritten;

// A line that may begin a part, placed among the output listing's lines by `key`: 2 i + 1 for
// output line i, 2 i for a summary line that stood just before output line i.
struct PartCut {
    std::uint64_t key = 0;
    Keyword keyword = Keyword::Group;
    std::uint8_t views = 0;  // the readings it belongs to
};

// What the summary adds to the output listing to give back the file as read: its group and
// object lines in their places, and the output lines the rules made, which the file lacks.
struct SourceOrder {
    std::vector<PartCut> cuts;                                       // by key
    std::vector<std::pair<std::uint64_t, std::uint64_t>> madeLines;  // [first, end), in order
};

SourceOrder sourceOrderOf(const Listing& summary, const SummaryPlaces& places);

}  // namespace meshfold::preview
