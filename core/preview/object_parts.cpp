// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/object_parts.h"

#include <vector>

#include "core/listing.h"
#include "core/preview/corners.h"
#include "core/preview/obj_keyword.h"
#include "core/preview/part_rules.h"

namespace meshfold::preview {

namespace {

// Counts a listing's object lines and the parts it makes. objectPartsOf returns zeros when the
// first walk finds no object line; otherwise a second walk cuts the listing into stretches at
// group and object lines, collects flags for each, and leaves the counting to numberParts.
std::uint64_t objectLinesOf(const Listing& output) {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < output.count(); ++i) {
        const std::string_view line = output.at(i);
        if (!line.empty() && (line[0] == 'o' || line[0] == ' ' || line[0] == '\t') &&
            keywordOf(line).keyword == Keyword::Object)
            ++count;
    }
    return count;
}

// What an element line adds to its stretch, as the preview's reader marks it.
std::uint8_t flagsOf(Keyword keyword, const Corners& corners) {
    if (keyword == Keyword::Face)
        return corners.count() >= 3 ? kHasMesh | kHasElement : kHasElement;
    return corners.count() > 0 ? kHasLineOrPoint | kHasElement : kHasElement;
}

}  // namespace

ObjectParts objectPartsOf(const Listing& output) {
    ObjectParts counted;
    counted.objectLines = objectLinesOf(output);
    if (counted.objectLines == 0) return counted;
    std::vector<PartCut> cuts;
    // Starts with the stretch before the first cut, so that there is always one more entry than
    // `cuts`, as numberParts requires.
    std::vector<std::uint8_t> runFlags(1, 0);
    Corners corners;
    std::int64_t vertices = 0;
    for (std::size_t i = 0; i < output.count(); ++i) {
        const KeywordAt at = keywordOf(output.at(i));
        if (at.keyword == Keyword::Vertex) ++vertices;
        if (startsPart(at.keyword)) {
            // The key is the plain line index, not a doubled one, which is enough here because
            // numberParts does not read keys.
            cuts.push_back({i, at.keyword, kInWritten});
            runFlags.push_back(0);
        }
        if (at.keyword != Keyword::Face && at.keyword != Keyword::Line &&
            at.keyword != Keyword::Points)
            continue;
        // Only the number of corners matters to flagsOf, so an element whose indices name no
        // vertex still marks its stretch.
        readCorners(output.at(i).substr(at.rest), vertices, at.keyword == Keyword::Face, corners);
        runFlags.back() |= flagsOf(at.keyword, corners);
    }
    std::vector<std::uint32_t> runPart;
    counted.parts = numberParts(cuts, runFlags, kInWritten, runPart);
    return counted;
}

}  // namespace meshfold::preview
