// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/source_order.h"

#include "core/listing.h"

namespace meshfold::preview {

// Turns each summary place into a range of made lines, if it spans any, and a cut, if its line
// starts a part. Cuts keep the order of `places`, so their keys ascend only if outputBefore does.
SourceOrder sourceOrderOf(const Listing& summary, const SummaryPlaces& places) {
    SourceOrder order;
    for (const SummaryPlace& place : places) {
        if (place.outputAfter > place.outputBefore)
            order.madeLines.emplace_back(place.outputBefore, place.outputAfter);
        const auto line = static_cast<std::size_t>(place.summaryLine);
        const Keyword keyword = keywordOf(summary.at(line)).keyword;
        if (startsPart(keyword)) order.cuts.push_back({2 * place.outputBefore, keyword, kInRead});
    }
    return order;
}

}  // namespace meshfold::preview
