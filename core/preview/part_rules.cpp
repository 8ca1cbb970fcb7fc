// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/part_rules.h"

namespace meshfold::preview {

namespace {

// Walks the stretches in order, gathering flags until a cut of the chosen view, where endsPart
// decides whether they make a part.
bool endsPart(Keyword keyword, std::uint8_t flags) {
    if (keyword == Keyword::Group) return (flags & kHasMesh) != 0;
    return (flags & (kHasMesh | kHasLineOrPoint)) != 0;
}

}  // namespace

std::uint64_t numberParts(const std::vector<PartCut>& cuts,
                          const std::vector<std::uint8_t>& runFlags, std::uint8_t view,
                          std::vector<std::uint32_t>& runPart) {
    runPart.assign(runFlags.size(), 0);
    std::uint64_t parts = 0;
    std::uint8_t current = 0;
    for (std::size_t run = 0; run < runFlags.size(); ++run) {
        if (run > 0 && (cuts[run - 1].views & view) != 0) {
            if (endsPart(cuts[run - 1].keyword, current)) ++parts;
            // Cleared even when no part ended: a group of lines alone is dropped, and the next
            // stretch takes over its number.
            current = 0;
        }
        runPart[run] = static_cast<std::uint32_t>(parts);
        current |= runFlags[run];
    }
    if (current != 0) ++parts;
    return parts;
}

}  // namespace meshfold::preview
