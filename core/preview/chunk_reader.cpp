// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/chunk_reader.h"

#include <algorithm>

#include "core/listing.h"
#include "core/preview/corners.h"
#include "core/preview/number_text.h"
#include "core/preview/obj_keyword.h"
#include "core/preview/part_rules.h"

namespace meshfold::preview {

namespace {

constexpr std::size_t kLinesBetweenChecks = 1 << 15;
// A fixed allowance on top of each chunk's share, so a chunk whose share rounds down to nothing
// still has room.
constexpr std::uint64_t kSlack = 1024;

// Runs of bytes between blanks.
std::uint64_t fieldsIn(std::string_view text) {
    std::uint64_t fields = 0;
    bool inField = false;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t';
        // A field counts at its first byte, so runs of blanks and blanks at either end add
        // nothing.
        fields += !blank && !inField;
        inField = !blank;
    }
    return fields;
}

// The line number is that of the whole listing, so a chunk that starts between two multiples runs
// on to the next one before it looks at the flag.
bool checkpoint(std::size_t line, const ReadOptions& options) {
    return line % kLinesBetweenChecks == 0 && isCancelled(options);
}

// Keeps an even sample of `budget` of `total` faces, by their number in the file.
bool sampled(std::uint64_t face, std::uint64_t total, std::uint64_t budget) {
    if (total <= budget) return true;
    // Keeps a face where the scaled number steps up to the next whole one: with 10 faces and a
    // budget of 4, faces 2, 4, 7 and 9. The choice rests on the face's number alone, so chunks
    // need not know what others kept. A total of zero has returned above, before the division.
    return (face + 1) * budget / total != face * budget / total;
}

class ChunkReading {
public:
    ChunkReading(const ChunkShared& shared, Chunk& chunk)
        : shared_(shared),
          chunk_(chunk),
          vertex_(static_cast<std::int64_t>(chunk.vertexBase)),
          face_(chunk.faceBase) {
        // The triangles of the chunk's share of the sampled faces, as it holds its share of the
        // face lines; a sample of faces with more corners than most may run a little over.
        const std::uint64_t kept = std::min(shared.faceBudget, shared.faceLines);
        // With a guess of 1000 triangles, a budget of 500 and 2000 face lines, the share is 250,
        // and the room is 3 * (250 + 62 + 1024) = 4008 indices.
        const std::uint64_t share =
            shared.faceLines == 0 ? 0 : chunk.triangleGuess * kept / shared.faceLines;
        triangleRoom_ = 3 * (share + share / 4 + kSlack);
        // Counted in indices, two to a segment; points are held to the same number, one index
        // each.
        segmentRoom_ = 2 * (shared.faceBudget / shared.chunks + kSlack);
        run_ = chunk.firstRun;
        // The first entry is for the run already open where the chunk starts, so entry k belongs
        // to run firstRun + k.
        chunk.runFlags.assign(1, 0);
    }

    void take(std::size_t index, std::string_view line) {
        // The same odd key that scanChunk gives a cut at this line, so a line that starts a part
        // already belongs to the new run.
        const std::uint64_t key = 2 * std::uint64_t{index} + 1;
        // Cuts must be sorted by key. Several may be passed at one line, and each gets its own
        // flags entry, even if its run stays empty, to keep entries and run numbers in step.
        while (run_ < shared_.cuts.size() && shared_.cuts[run_].key <= key) {
            ++run_;
            chunk_.runFlags.push_back(0);
        }
        const KeywordAt found = keywordOf(line);
        const std::string_view rest = line.substr(std::min(found.rest, line.size()));
        switch (found.keyword) {
            case Keyword::Vertex:
                takeVertex(rest);
                break;
            case Keyword::Face:
                readCorners(rest, vertex_, true, corners_);
                takeFace();
                break;
            case Keyword::Line:
                readCorners(rest, vertex_, false, corners_);
                takeLine();
                break;
            case Keyword::Points:
                readCorners(rest, vertex_, false, corners_);
                takePoints();
                break;
            default:
                break;
        }
    }

private:
    // Writes straight into the positions shared by the chunks, at the vertex's number in the whole
    // listing. The number moves on for every vertex line, just as scanChunk counts them, whatever
    // the line's coordinates hold.
    void takeVertex(std::string_view rest) {
        float* at = shared_.positions + 3 * static_cast<std::size_t>(vertex_);
        std::size_t position = 0;
        for (int axis = 0; axis < 3; ++axis) at[axis] = readCoordinate(rest, position);
        ++vertex_;
    }

    void mark(std::uint8_t flags) { chunk_.runFlags.back() |= flags; }

    void takeFace() {
        // Numbered before any early return: short and bad faces take a number too, as they do in
        // the faceLines count that sampling divides by.
        const std::uint64_t face = face_++;
        const std::size_t corners = corners_.count();
        if (corners < 3) {
            ++chunk_.counts.shortFaces;
            mark(kHasElement);
            return;
        }
        mark(kHasMesh | kHasElement);
        ++chunk_.counts.faces;
        // One corner out of range drops the whole face. This comes before sampling, so badFaces
        // covers all faces and not just the sampled ones.
        if (!allInRange(corners_, shared_.vertices)) {
            ++chunk_.counts.badFaces;
            return;
        }
        if (!sampled(face, shared_.faceLines, shared_.faceBudget)) return;
        // A face goes in whole or not at all; a quad needs 6 free indices. At least three corners
        // are certain here, so the subtraction cannot wrap.
        if (chunk_.triangles.size() + 3 * (corners - 2) > triangleRoom_) return;
        const auto corner = [&](std::size_t i) {
            return static_cast<std::uint32_t>(corners_.vertex[i]);
        };
        // A fan around the first corner: corners 0 1 2 3 give triangles 0 1 2 and 0 2 3, each with
        // its own run entry.
        for (std::size_t i = 1; i + 1 < corners; ++i) {
            chunk_.triangles.insert(chunk_.triangles.end(), {corner(0), corner(i), corner(i + 1)});
            chunk_.triangleRun.push_back(static_cast<std::uint32_t>(run_));
        }
        ++chunk_.counts.drawnFaces;
    }

    void takeLine() {
        mark(corners_.count() > 0 ? kHasLineOrPoint | kHasElement : kHasElement);
        // A single corner marks the run but makes no segment, and is not counted as a line.
        if (corners_.count() < 2) return;
        ++chunk_.counts.lines;
        if (!allInRange(corners_, shared_.vertices)) {
            ++chunk_.counts.badLines;
            return;
        }
        for (std::size_t i = 0; i + 1 < corners_.count(); ++i) {
            // Unlike a face, a line may be cut short here: the segments already added stay, and it
            // remains counted.
            if (chunk_.segments.size() + 2 > segmentRoom_) return;
            chunk_.segments.push_back(static_cast<std::uint32_t>(corners_.vertex[i]));
            chunk_.segments.push_back(static_cast<std::uint32_t>(corners_.vertex[i + 1]));
            chunk_.segmentRun.push_back(static_cast<std::uint32_t>(run_));
        }
    }

    void takePoints() {
        const std::size_t count = corners_.count();
        mark(count > 0 ? kHasLineOrPoint | kHasElement : kHasElement);
        if (count == 0) return;
        if (!allInRange(corners_, shared_.vertices)) {
            ++chunk_.counts.badPoints;
            return;
        }
        // Counts every point in range, also those left out below for want of room; badPoints
        // counts whole lines instead.
        chunk_.counts.points += count;
        for (std::size_t i = 0; i < count; ++i) {
            if (chunk_.points.size() >= segmentRoom_) return;
            chunk_.points.push_back(static_cast<std::uint32_t>(corners_.vertex[i]));
            chunk_.pointRun.push_back(static_cast<std::uint32_t>(run_));
        }
    }

    const ChunkShared& shared_;
    Chunk& chunk_;
    std::int64_t vertex_;  // vertices before the line being read, in the whole listing
    std::uint64_t face_;   // face lines before it, the same
    std::size_t run_ = 0;
    std::uint64_t triangleRoom_ = 0;
    std::uint64_t segmentRoom_ = 0;
    Corners corners_;
};

}  // namespace

bool isCancelled(const ReadOptions& options) {
    // Without a flag a read is never cancelled. Relaxed order is enough, as the flag only asks the
    // loops to stop.
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

void scanChunk(const Listing& output, const SourceOrder& source, const ReadOptions& options,
               Chunk& chunk) {
    const auto& made = source.madeLines;
    // The first made range that ends after the chunk's start; ranges are half-open and must be in
    // order, since the loop below only moves forward through them.
    auto next =
        std::upper_bound(made.begin(), made.end(), std::uint64_t{chunk.begin},
                         [](std::uint64_t line, const auto& range) { return line < range.second; });
    for (std::size_t i = chunk.begin; i < chunk.end; ++i) {
        if (checkpoint(i, options)) return;
        const std::string_view line = output.at(i);
        const KeywordAt found = keywordOf(line);
        const Keyword keyword = found.keyword;
        if (keyword == Keyword::Vertex) {
            ++chunk.vertices;
        } else if (keyword == Keyword::Face) {
            ++chunk.faceLines;
            const std::uint64_t corners = fieldsIn(line.substr(found.rest));
            // A quad counts 2; a face with under three fields still counts 1, so the guess is
            // never below the number of face lines.
            chunk.triangleGuess += corners > 2 ? corners - 2 : 1;
        } else if (startsPart(keyword)) {
            while (next != made.end() && next->second <= i) ++next;
            // The range found ends after this line, so the line is inside it if the range has also
            // begun.
            const bool madeHere = next != made.end() && next->first <= i;
            chunk.cuts.push_back(
                {2 * std::uint64_t{i} + 1, keyword,
                 static_cast<std::uint8_t>(madeHere ? kInWritten : kInRead | kInWritten)});
        }
    }
}

// Needs the chunk's bases and first run, the shared totals and the cuts to be settled beforehand.
// A cancelled read returns with the chunk partly filled, so the caller has to check the flag
// itself.
void readChunk(const Listing& output, const ChunkShared& shared, const ReadOptions& options,
               Chunk& chunk) {
    ChunkReading reading(shared, chunk);
    for (std::size_t i = chunk.begin; i < chunk.end; ++i) {
        if (checkpoint(i, options)) return;
        reading.take(i, output.at(i));
    }
}

}  // namespace meshfold::preview
