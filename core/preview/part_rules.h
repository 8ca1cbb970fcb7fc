// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "core/preview/source_order.h"

namespace meshfold::preview {

// What the lines of one stretch held, as far as it decides whether a part is kept.
inline constexpr std::uint8_t kHasMesh = 1;         // a face of three corners or more
inline constexpr std::uint8_t kHasLineOrPoint = 2;  // a line or point element with a corner
inline constexpr std::uint8_t kHasElement = 4;      // any face, line or point line at all

// Numbers the parts of one reading the way tinyobjloader makes its shapes: a group line ends a
// part that has faces (a part of lines alone is dropped), an object line one that has faces,
// lines or points, and the end of the file one that has any element, even a face too short to
// keep. `runFlags` has one entry per stretch, one more than `cuts`. Fills `runPart` with the
// part each stretch is drawn as and returns the number of parts the reader makes.
std::uint64_t numberParts(const std::vector<PartCut>& cuts,
                          const std::vector<std::uint8_t>& runFlags, std::uint8_t view,
                          std::vector<std::uint32_t>& runPart);

}  // namespace meshfold::preview
