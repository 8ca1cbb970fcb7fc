// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace meshfold::preview {

// The corners of one face, line or point line, read the way tinyobjloader reads them: each
// corner is "v", "v/vt", "v//vn" or "v/vt/vn"; an index is read like atoi, a negative one counts
// back from the last vertex so far, and a zero (or no number at all) makes the element bad.
struct Corners {
    std::vector<std::int64_t> vertex;  // 0-based, not yet checked against the vertex count
    bool unreadable = false;           // some index was zero or no number
    std::size_t count() const { return vertex.size(); }
};

// Reads the corners from `text` (the line after its keyword) into `corners`, reusing its room.
// `verticesSoFar` is the number of vertex lines before this line. Blanks before the first corner
// are skipped only for faces: on a line or point line the reader reads them as a repeat of the
// first corner, and so does this.
void readCorners(std::string_view text, std::int64_t verticesSoFar, bool skipLeadingBlanks,
                 Corners& corners);

// True when every corner names one of `vertexCount` vertices.
bool allInRange(const Corners& corners, std::uint64_t vertexCount);

}  // namespace meshfold::preview
