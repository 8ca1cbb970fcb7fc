// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "core/preview/model_reader.h"
#include "core/preview/preview_model.h"
#include "core/preview/source_order.h"

namespace meshfold {
class Listing;
}

namespace meshfold::preview {

// One run of consecutive output lines, read on a thread of its own: first scanned for what it
// holds, then read into geometry once every chunk's place in the whole is known.
struct Chunk {
    std::size_t begin = 0;  // output lines [begin, end)
    std::size_t end = 0;
    // The scan.
    std::uint64_t vertices = 0;
    std::uint64_t faceLines = 0;
    std::uint64_t triangleGuess = 0;  // its faces' fans, by their blank-separated corners
    std::vector<PartCut> cuts;        // the chunk's own group and object lines
    // The reading.
    std::uint64_t vertexBase = 0;  // vertices and face lines before the chunk
    std::uint64_t faceBase = 0;
    std::size_t firstRun = 0;            // the stretch the chunk begins in
    std::vector<std::uint8_t> runFlags;  // per stretch from firstRun on
    std::vector<std::uint32_t> triangles;
    std::vector<std::uint32_t> triangleRun;
    std::vector<std::uint32_t> segments;
    std::vector<std::uint32_t> segmentRun;
    std::vector<std::uint32_t> points;
    std::vector<std::uint32_t> pointRun;
    ModelCounts counts;
};

// What every chunk's reading shares, fixed before it starts.
struct ChunkShared {
    std::uint64_t vertices = 0;   // in the whole listing
    std::uint64_t faceLines = 0;  // the same
    std::vector<PartCut> cuts;    // of both readings, by key
    std::size_t chunks = 1;
    std::uint64_t faceBudget = 0;  // face lines to keep
    float* positions = nullptr;    // room for every vertex
};

bool isCancelled(const ReadOptions& options);
void scanChunk(const Listing& output, const SourceOrder& source, const ReadOptions& options,
               Chunk& chunk);
void readChunk(const Listing& output, const ChunkShared& shared, const ReadOptions& options,
               Chunk& chunk);

}  // namespace meshfold::preview
