// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace meshfold::preview {

// The two readings a preview shows: the model as the file holds it, and as it is written.
enum View : std::size_t { AsRead = 0, AsWritten = 1 };
inline constexpr std::size_t kViews = 2;

// What a reader makes of one reading.
struct ReadingCounts {
    std::uint64_t parts = 0;
};

struct ModelCounts {
    std::uint64_t vertices = 0;
    std::uint64_t faces = 0;       // face lines of three corners or more
    std::uint64_t lines = 0;       // line elements (`l`) of two corners or more
    std::uint64_t badFaces = 0;    // faces left out for an index that names no vertex
    std::uint64_t badLines = 0;    // the same for line elements
    std::uint64_t points = 0;      // vertices named by point elements (`p`)
    std::uint64_t badPoints = 0;   // point elements left out for an index that names no vertex
    std::uint64_t shortFaces = 0;  // face lines of fewer than three corners, as readers skip
    std::uint64_t drawnFaces = 0;  // the faces drawn: all of them, or an even sample
    std::array<ReadingCounts, kViews> readings{};
    // No face, line or point element: the vertices themselves are drawn as points.
    bool bareVertices = false;
};

// The geometry of a model, ready to draw in both readings. Lines of the file fall into runs
// ("stretches") between the lines that may begin a part in either reading; each reading maps a
// stretch to its part, so the triangles are held once and coloured per reading.
struct PreviewModel {
    std::vector<float> positions;            // x y z of every vertex
    std::vector<std::uint32_t> triangles;    // three vertex indices each
    std::vector<std::uint32_t> triangleRun;  // the stretch of each triangle
    std::vector<std::uint32_t> segments;     // two vertex indices each, from line elements
    std::vector<std::uint32_t> segmentRun;   // the stretch of each segment
    std::vector<std::uint32_t> points;       // one vertex index each, from point elements
    std::vector<std::uint32_t> pointRun;     // the stretch of each point
    std::array<std::vector<std::uint32_t>, kViews> runPart;  // per reading: stretch -> part
    ModelCounts counts;

    std::size_t triangleCount() const { return triangles.size() / 3; }
    std::size_t segmentCount() const { return segments.size() / 2; }
    bool drawsNothing() const { return triangles.empty() && segments.empty() && points.empty(); }
    std::uint32_t partOf(View view, std::uint32_t run) const { return runPart[view][run]; }
    // Memory held, for the benchmark and the budget.
    std::size_t storageBytes() const;
};

}  // namespace meshfold::preview
