// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace meshfold {

// Where one line of the summary stood among the output listing's lines when the loader took it:
// the output's length before and after. The output lines in between are the ones the rules put
// in its place (the header for the first comment, "g Main" for the first group line, the kept
// comment itself), so the two listings together give back the source's lines in their order.
struct SummaryPlace {
    std::uint64_t summaryLine = 0;
    std::uint64_t outputBefore = 0;
    std::uint64_t outputAfter = 0;
};

using SummaryPlaces = std::vector<SummaryPlace>;

}  // namespace meshfold
