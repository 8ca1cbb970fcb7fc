// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/model_reader.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "core/listing.h"
#include "core/preview/chunk_reader.h"
#include "core/preview/part_rules.h"

namespace meshfold::preview {

namespace {

// Builds a preview model from a listing in two passes over chunks of consecutive lines, each pass
// spread over threads. The first pass scans every chunk; sums over the results then fix each
// chunk's vertex base, face base and first run, so that the second pass can read the chunks
// independently. Afterwards the pieces are joined in chunk order, the parts are numbered once per
// view, and a model with nothing to draw falls back to its bare vertices. Cancellation is checked
// after each pass and discards the work so far.
constexpr std::size_t kLinesPerThread = 1 << 16;  // fewer lines are not worth a thread
constexpr unsigned kMostThreads = 8;

// hardware_concurrency may return 0, which the clamp raises to 1. A thread count set in the
// options is used as given, without the cap of kMostThreads.
std::vector<Chunk> chunksFor(std::size_t lines, const ReadOptions& options) {
    unsigned threads = options.threads;
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    // With 200000 lines and 8 threads this gives 3 chunks, bounded at 0, 66666, 133333 and 200000.
    // An empty listing still gets one empty chunk, so there is always a chunk 0 for onEachChunk.
    const std::size_t count =
        std::clamp<std::size_t>(lines / kLinesPerThread, 1, static_cast<std::size_t>(threads));
    std::vector<Chunk> chunks(count);
    for (std::size_t i = 0; i < count; ++i) {
        chunks[i].begin = lines * i / count;
        chunks[i].end = lines * (i + 1) / count;
    }
    return chunks;
}

// Runs `work` on every chunk, each on a thread of its own but the first; an exception in any
// (memory running out) is passed on once all have ended.
template <typename Work>
void onEachChunk(std::vector<Chunk>& chunks, Work work) {
    // One slot per chunk, so the threads store their failures without a lock.
    std::vector<std::exception_ptr> failures(chunks.size());
    const auto guarded = [&](std::size_t i) {
        // An exception that left a thread's function would end the program, so it is kept for the
        // calling thread.
        try {
            work(chunks[i]);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        try {
            threads.emplace_back(guarded, i);
        } catch (const std::system_error&) {
            guarded(i);  // no thread to be had: do it here
        }
    }
    guarded(0);
    // All threads are joined before anything is rethrown, because they use this function's locals
    // and destroying a joinable thread ends the program. When several chunks fail, the lowest
    // one's exception is passed on.
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

// std::merge needs both inputs sorted by key. Joining the chunks in order keeps the written cuts
// sorted as long as each chunk's own cuts are, and source.cuts must arrive sorted too. On equal
// keys the written cut comes first.
std::vector<PartCut> allCuts(const std::vector<Chunk>& chunks, const SourceOrder& source) {
    std::vector<PartCut> written;
    for (const Chunk& chunk : chunks)
        written.insert(written.end(), chunk.cuts.begin(), chunk.cuts.end());
    std::vector<PartCut> cuts(written.size() + source.cuts.size());
    std::merge(written.begin(), written.end(), source.cuts.begin(), source.cuts.end(), cuts.begin(),
               [](const PartCut& a, const PartCut& b) { return a.key < b.key; });
    return cuts;
}

template <typename Value>
void append(std::vector<Value>& to, const std::vector<Value>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Vertices, part counts and the bare-vertices mark are not summed here; readModel and
// drawBareVertices set them on the whole model.
void addCounts(ModelCounts& total, const ModelCounts& part) {
    total.faces += part.faces;
    total.lines += part.lines;
    total.badFaces += part.badFaces;
    total.badLines += part.badLines;
    total.points += part.points;
    total.badPoints += part.badPoints;
    total.shortFaces += part.shortFaces;
    total.drawnFaces += part.drawnFaces;
}

// Chunks are appended in order, so triangles, segments and points keep the order of the chunks.
// Each run array has one entry per element, hence the division by 3 for triangles and by 2 for
// segments.
void gather(std::vector<Chunk>& chunks, std::size_t runs, PreviewModel& model,
            std::vector<std::uint8_t>& runFlags) {
    std::size_t triangles = 0;
    std::size_t segments = 0;
    std::size_t points = 0;
    for (const Chunk& chunk : chunks) {
        triangles += chunk.triangles.size();
        segments += chunk.segments.size();
        points += chunk.points.size();
    }
    model.triangles.reserve(triangles);
    model.triangleRun.reserve(triangles / 3);
    model.segments.reserve(segments);
    model.segmentRun.reserve(segments / 2);
    model.points.reserve(points);
    model.pointRun.reserve(points);
    runFlags.assign(runs, 0);
    for (Chunk& chunk : chunks) {
        append(model.triangles, chunk.triangles);
        append(model.triangleRun, chunk.triangleRun);
        append(model.segments, chunk.segments);
        append(model.segmentRun, chunk.segmentRun);
        append(model.points, chunk.points);
        append(model.pointRun, chunk.pointRun);
        addCounts(model.counts, chunk.counts);
        // A stretch may cross a chunk border, so the last run of one chunk can be the first of the
        // next. Their flags are combined with OR, since assigning would lose what the earlier
        // chunk found.
        for (std::size_t i = 0; i < chunk.runFlags.size(); ++i)
            runFlags[chunk.firstRun + i] |= chunk.runFlags[i];
        chunk = Chunk();  // its memory goes back at once
    }
}

// A point cloud (vertices and no element at all) has nothing else to show: its vertices are
// drawn as points, an even sample of them above the budget, in the first stretch's part.
void drawBareVertices(PreviewModel& model, std::uint64_t budget) {
    if (!model.drawsNothing() || model.counts.vertices == 0) return;
    const std::uint64_t vertices = model.counts.vertices;
    // Rounding the step up keeps the sample within the budget: 2500 vertices with a budget of 1000
    // give step 3 and 834 points. A budget of 0 gives step 1, which draws every vertex and avoids
    // dividing by zero.
    const std::uint64_t step =
        budget > 0 && vertices > budget ? (vertices + budget - 1) / budget : 1;
    model.points.reserve(static_cast<std::size_t>(vertices / step + 1));
    for (std::uint64_t vertex = 0; vertex < vertices; vertex += step)
        model.points.push_back(static_cast<std::uint32_t>(vertex));
    model.pointRun.assign(model.points.size(), 0);
    model.counts.bareVertices = true;
}

}  // namespace

std::optional<PreviewModel> readModel(const Listing& output, const SourceOrder& source,
                                      const ReadOptions& options) {
    std::vector<Chunk> chunks = chunksFor(output.count(), options);
    onEachChunk(chunks, [&](Chunk& chunk) { scanChunk(output, source, options, chunk); });
    if (isCancelled(options)) return std::nullopt;

    ChunkShared shared;
    std::uint64_t triangles = 0;
    for (Chunk& chunk : chunks) {
        // Bases are the sums before the chunk's own counts are added: chunks of 10, 20 and 5
        // vertices get bases 0, 10 and 30.
        chunk.vertexBase = shared.vertices;
        chunk.faceBase = shared.faceLines;
        shared.vertices += chunk.vertices;
        shared.faceLines += chunk.faceLines;
        // The guess sets the share of faces to keep: 1,500,000 face lines guessed at 3,000,000
        // triangles, with a budget of 1,000,000, keep 500,000 faces.
        triangles += chunk.triangleGuess;
    }
    // As many faces as give about the budget's triangles, where there are more.
    shared.faceBudget = triangles <= options.triangleBudget
                            ? shared.faceLines
                            : shared.faceLines * options.triangleBudget / triangles;
    shared.cuts = allCuts(chunks, source);
    shared.chunks = chunks.size();
    PreviewModel model;
    model.counts.vertices = shared.vertices;
    // Sized in full before the second pass, because the chunks share a raw pointer into it;
    // growing it later would leave that pointer dangling.
    model.positions.resize(static_cast<std::size_t>(shared.vertices) * 3);
    shared.positions = model.positions.data();
    for (Chunk& chunk : chunks) {
        const std::uint64_t before = 2 * std::uint64_t{chunk.begin};
        chunk.firstRun = static_cast<std::size_t>(
            std::lower_bound(shared.cuts.begin(), shared.cuts.end(), before,
                             [](const PartCut& cut, std::uint64_t key) { return cut.key < key; }) -
            shared.cuts.begin());
    }
    onEachChunk(chunks, [&](Chunk& chunk) { readChunk(output, shared, options, chunk); });
    if (isCancelled(options)) return std::nullopt;

    std::vector<std::uint8_t> runFlags;
    gather(chunks, shared.cuts.size() + 1, model, runFlags);
    for (const View view : {AsRead, AsWritten}) {
        // AsRead gives bit 1 and AsWritten bit 2; numberParts tests this bit against each cut's
        // `views`.
        const auto bit = static_cast<std::uint8_t>(1u << view);
        model.counts.readings[view].parts =
            numberParts(shared.cuts, runFlags, bit, model.runPart[view]);
    }
    drawBareVertices(model, options.triangleBudget);
    return model;
}

PreviewModel readText(std::string_view text, const ReadOptions& options) {
    Listing lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.append(text.substr(start, end - start));
        // A CRLF pair counts as one line end, while "\r\r" yields an empty line between. At the
        // end of the text `start` passes the size and the loop stops.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    ReadOptions alone = options;
    // The result is dereferenced unchecked below, so this read must not be cancellable.
    alone.cancel = nullptr;
    return *readModel(lines, SourceOrder{}, alone);
}

// Capacities are counted instead of sizes, so spare room is included.
std::size_t PreviewModel::storageBytes() const {
    std::size_t bytes = positions.capacity() * sizeof(float) +
                        (triangles.capacity() + triangleRun.capacity() + segments.capacity() +
                         segmentRun.capacity() + points.capacity() + pointRun.capacity()) *
                            sizeof(std::uint32_t);
    for (const auto& parts : runPart) bytes += parts.capacity() * sizeof(std::uint32_t);
    return bytes;
}

}  // namespace meshfold::preview
