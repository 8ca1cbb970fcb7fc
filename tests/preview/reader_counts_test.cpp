// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's reader on what a real reader cannot answer: indices it refuses, the sample kept
// above the budget, the triangles of polygons, and broken lines of every kind.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/preview/model_reader.h"
#include "tests/preview/loaded_model.h"

namespace meshfold::testing {
namespace {

using preview::AsRead;
using preview::AsWritten;
using preview::readText;

// Feeds made-up texts to the reader and checks the counts and index lists it returns. Tests of the
// reader alone call readText; those that concern the written form go through loadInWindow, which
// puts the text through the converter first. In the model, triangles holds three zero-based vertex
// indices for each triangle and triangleRun one entry for each, which partOf turns into a part of
// the AsRead or AsWritten view. The last test checks bounds on random text, and compares with
// tinyobjloader where that accepts it.
const std::string kSquare = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";

// Both numbers are for faceLine alone; the test puts one good face before it and adds that itself.
struct BadCase {
    const char* name;
    std::string faceLine;
    std::uint64_t faces;  // lines of three corners or more
    std::uint64_t bad;
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class BadIndices : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadIndices, AreSkippedAndCountedNeverDrawn) {
    const BadCase& c = GetParam();
    const auto model = readText(kSquare + "f 1 2 3\n" + c.faceLine + "\n");
    // For "f 1 2 5" on four vertices: 1 + 1 = 2 faces, 1 bad, 2 - 1 = 1 drawn. A bad face stays in
    // the face count.
    EXPECT_EQ(model.counts.faces, c.faces + 1);
    EXPECT_EQ(model.counts.badFaces, c.bad);
    EXPECT_EQ(model.counts.drawnFaces, c.faces + 1 - c.bad);
    // Holds because the faces here are triangles; a drawn polygon would give more than one.
    EXPECT_EQ(model.triangleCount(), model.counts.drawnFaces);
    // Stored indices start at 0, so the square's four vertices are 0 to 3.
    for (const std::uint32_t vertex : model.triangles) EXPECT_LT(vertex, 4u);
}

// A comment behind the corners does not end the line: the whole face is bad. A line of two corners
// is neither a face nor a bad one, and a number too long for an integer must not wrap round to a
// valid index.
INSTANTIATE_TEST_SUITE_P(Faces, BadIndices,
                         ::testing::Values(BadCase{"Zero", "f 0 1 2", 1, 1},
                                           BadCase{"NoNumber", "f a b c", 1, 1},
                                           BadCase{"PastTheEnd", "f 1 2 5", 1, 1},
                                           BadCase{"NegativePastTheStart", "f -5 1 2", 1, 1},
                                           BadCase{"ZeroTexture", "f 1/0 2/1 3/1", 1, 1},
                                           BadCase{"ZeroNormal", "f 1//0 2//1 3//1", 1, 1},
                                           BadCase{"Huge", "f 1 2 99999999999999999999999", 1, 1},
                                           BadCase{"TwoCornersIsNoFace", "f 1 2", 0, 0},
                                           BadCase{"TrailingComment", "f 1 2 3 # note", 1, 1},
                                           BadCase{"Good", "f 2 3 4", 1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PreviewReader, NegativeIndicesCountBackFromTheLastVertexSoFar) {
    const auto model = readText(kSquare + "f -1 -2 -3\n" + kSquare + "f -4 -3 -1\n");
    ASSERT_EQ(model.triangleCount(), 2u);
    // The first face sees four vertices, so -1, -2, -3 give 3, 2, 1. The second sees eight, so -4,
    // -3, -1 give 4, 5, 7. Resolving them only at the end of the file would get the first face
    // wrong.
    EXPECT_EQ(std::vector<std::uint32_t>(model.triangles.begin(), model.triangles.end()),
              (std::vector<std::uint32_t>{3, 2, 1, 4, 5, 7}));
}

TEST(PreviewReader, PolygonsBecomeFansAndLinesBecomeSegments) {
    const auto model = readText(kSquare + "v 2 0 0\nf 1 2 5 3 4\nl 1 2 3 4\nl 1 2\n");
    EXPECT_EQ(model.counts.faces, 1u);
    // Each fan triangle starts at the first corner: corners 0, 1, 4, 2, 3 give (0, 1, 4), (0, 4,
    // 2) and (0, 2, 3), so n corners make n - 2 triangles.
    EXPECT_EQ(std::vector<std::uint32_t>(model.triangles.begin(), model.triangles.end()),
              (std::vector<std::uint32_t>{0, 1, 4, 0, 4, 2, 0, 2, 3}));
    EXPECT_EQ(model.counts.lines, 2u);
    // A line of n vertices gives n - 1 segments: 3 from the first and 1 from the second.
    EXPECT_EQ(model.segmentCount(), 4u);
}

// Point elements are kept as points, one per vertex named; a line of them with an index that
// names no vertex is left out and counted, as a face's is.
TEST(PreviewReader, PointElementsBecomePoints) {
    const auto model = readText(kSquare + "p 1 2\np -1\np 9\ng a\np 3\n");
    EXPECT_EQ(std::vector<std::uint32_t>(model.points.begin(), model.points.end()),
              (std::vector<std::uint32_t>{0, 1, 3, 2}));
    // Counts the points, not the p lines: two from "p 1 2" and one each from "p -1" and "p 3". "p
    // 9" adds only to badPoints.
    EXPECT_EQ(model.counts.points, 4u);
    EXPECT_EQ(model.counts.badPoints, 1u);
    EXPECT_EQ(model.pointRun.size(), 4u);
    EXPECT_NE(model.pointRun.front(), model.pointRun.back()) << "the group began a stretch";
    EXPECT_EQ(model.counts.lines, 0u);
    EXPECT_FALSE(model.drawsNothing());
}

// A model of bare vertices (a point cloud) is drawn as its vertices, sampled above the budget;
// a model with any element draws its elements alone.
TEST(PreviewReader, BareVerticesBecomePoints) {
    const auto cloud = readText("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 1\n");
    EXPECT_TRUE(cloud.counts.bareVertices);
    EXPECT_EQ(std::vector<std::uint32_t>(cloud.points.begin(), cloud.points.end()),
              (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(cloud.pointRun.size(), 4u);
    EXPECT_FALSE(cloud.drawsNothing());
    // The triangle budget limits points too: five vertices with a budget of 2 leave two.
    preview::ReadOptions budget;
    budget.triangleBudget = 2;
    EXPECT_EQ(readText("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 1\nv 2 2 2\n", budget).points.size(), 2u);
    const auto lined = readText(kSquare + "l 1 2\n");
    EXPECT_FALSE(lined.counts.bareVertices);
    // Vertices 3 and 4 are in no element, yet they do not become points.
    EXPECT_TRUE(lined.points.empty());
}

TEST(PreviewReader, CoordinatesReadInEveryNotation) {
    // A word that is no number reads as 0, and 1e999 stops at the largest float, so no infinity
    // gets into the positions.
    const auto model = readText("v 1 -2.5 +3\nv 1e2 -2.5E-1 .5\nv 7. x 1e999\n");
    EXPECT_EQ(model.positions, (std::vector<float>{1, -2.5f, 3, 100, -0.25f, 0.5f, 7, 0,
                                                   std::numeric_limits<float>::max()}));
}

TEST(PreviewReader, AboveTheBudgetAnEvenSampleIsKept) {
    std::string text = kSquare;
    for (int i = 0; i < 1000; ++i) text += i % 2 ? "f 1 2 3\n" : "f 1 3 4\n";
    preview::ReadOptions options;
    options.triangleBudget = 100;
    const auto model = readText(text, options);
    // The count covers the whole text; only drawnFaces and the triangles follow the sample.
    EXPECT_EQ(model.counts.faces, 1000u);
    EXPECT_EQ(model.counts.drawnFaces, 100u);
    EXPECT_EQ(model.triangleCount(), 100u);
    // Every tenth face: half of them each way round.
    std::size_t first = 0;
    // The third corner tells the two faces apart: index 2 for "f 1 2 3", 3 for "f 1 3 4".
    for (std::size_t t = 0; t < model.triangleCount(); ++t)
        if (model.triangles[3 * t + 2] == 2) ++first;
    EXPECT_EQ(first, 100u);  // faces 9, 19, ... (from 0) are all odd ones: "f 1 2 3"
}

TEST(PreviewReader, TheBudgetCountsTrianglesSoPolygonsKeepFewerFaces) {
    std::string text = kSquare;
    for (int i = 0; i < 1000; ++i) text += "f 1 2 3 4\n";
    preview::ReadOptions options;
    options.triangleBudget = 500;
    const auto model = readText(text, options);
    EXPECT_EQ(model.counts.faces, 1000u);
    // Each quad costs two triangles, so 500 triangles pay for 250 faces, one in four.
    EXPECT_EQ(model.counts.drawnFaces, 250u);
    EXPECT_EQ(model.triangleCount(), 500u);
}

TEST(PreviewReader, TheSampleSpansTheWholeFileInEveryPartSplitAcrossThreads) {
    std::string text = kSquare;
    for (int group = 0; group < 8; ++group) {
        text += "g part" + std::to_string(group) + "\n";
        for (int i = 0; i < 20000; ++i) text += "f 1 2 3\n";
    }
    // 8 x 20000 triangles against a budget of 8000 keep one in twenty, which is 1000 of each
    // part's 20000. A sample cut off once the budget is spent, or uneven between the four threads,
    // would miss that number in some part.
    preview::ReadOptions options;
    options.triangleBudget = 8000;
    options.threads = 4;
    const auto model = readText(text, options);
    EXPECT_EQ(model.counts.readings[AsRead].parts, 8u);
    std::vector<int> perPart(8);
    // at() throws on a part number of 8 or more, so a wrong mapping fails here instead of writing
    // past the vector.
    for (const std::uint32_t run : model.triangleRun) ++perPart.at(model.partOf(AsRead, run));
    for (const int count : perPart) EXPECT_EQ(count, 1000);
}

TEST(PreviewReader, AsReadKeepsTheSourcePartsAsWrittenIsOnePart) {
    std::string text = "# cube\n" + kSquare;
    for (int group = 0; group < 6; ++group)
        text += "g side" + std::to_string(group) + "\nf 1 2 3\n";
    // The g lines split only the source view; the written form is one part whether or not objects
    // are folded.
    for (const bool fold : {false, true}) {
        const LoadedModel loaded = loadInWindow(text, fold);
        EXPECT_EQ(loaded.model.counts.readings[AsRead].parts, 6u);
        EXPECT_EQ(loaded.model.counts.readings[AsWritten].parts, 1u);
        // These collect the parts the triangles really map to, so the mapping is tested as well as
        // the stored counts.
        std::set<std::uint32_t> read, written;
        for (const std::uint32_t run : loaded.model.triangleRun) {
            read.insert(loaded.model.partOf(AsRead, run));
            written.insert(loaded.model.partOf(AsWritten, run));
        }
        EXPECT_EQ(read.size(), 6u);
        EXPECT_EQ(written.size(), 1u);
    }
}

TEST(PreviewReader, ObjectLinesSplitTheWrittenModelUnlessFolded) {
    // Unlike g lines, o lines carry over: two written parts, or one when folded. The source view
    // keeps two in both cases.
    const std::string text = kSquare + "o a\nf 1 2 3\no b\nf 1 3 4\n";
    EXPECT_EQ(loadInWindow(text, false).model.counts.readings[AsWritten].parts, 2u);
    EXPECT_EQ(loadInWindow(text, true).model.counts.readings[AsWritten].parts, 1u);
    EXPECT_EQ(loadInWindow(text, true).model.counts.readings[AsRead].parts, 2u);
}

// Random lines of the model's own words, cut and mixed: the reader neither crashes nor counts
// more than the text holds.
TEST(PreviewReader, BrokenLinesGiveSaneCounts) {
    const std::vector<std::string> words{
        "v", "vt", "vn",  "f",     "l",   "p", "g", "o",  "G",  "#",           "1", "-1", "0",
        "/", "//", "2/3", "-2//1", "1e9", "x", " ", "\t", "\v", "99999999999", "+", "-",  "."};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(20);
    for (int round = 0; round < 200; ++round) {
        std::string text;
        std::uint64_t lines = 0;
        for (int line = 0; line < 200; ++line, ++lines) {
            // 0 to 7 words; 0 leaves an empty line, which still counts in lines.
            const int length = static_cast<int>(random() % 8);
            for (int w = 0; w < length; ++w) {
                text += words[random() % words.size()];
                // About one word in three runs into the next, making words such as "f1" or "vtx".
                if (random() % 3) text += ' ';
            }
            text += '\n';
        }
        for (const bool fold : {false, true}) {
            // A budget of 1 to 50, never 0, for 200 lines, so that sampling can also come into
            // play.
            const LoadedModel loaded = loadInWindow(text, fold, 1 + random() % 50);
            const auto& counts = loaded.model.counts;
            // A text line is at most one of these four things, so their sum cannot pass the number
            // of lines.
            ASSERT_LE(counts.vertices + counts.faces + counts.lines + counts.shortFaces, lines);
            ASSERT_LE(counts.badFaces, counts.faces);
            // Not an equality: good faces left out of the sample are neither drawn nor bad.
            ASSERT_LE(counts.drawnFaces + counts.badFaces, counts.faces);
            // Where the real reader takes the text at all (it refuses a zero index), it agrees.
            const TinyCounts tiny = tinyCounts(text);
            // A refused text has no counts to compare with, so only the bounds around this block
            // apply to it.
            if (tiny.valid) {
                ASSERT_EQ(counts.readings[AsRead].parts, tiny.shapes) << text;
                ASSERT_EQ(counts.readings[AsWritten].parts, tinyCounts(loaded.written).shapes);
                ASSERT_EQ(counts.vertices, tiny.vertices);
                ASSERT_EQ(counts.faces, tiny.faces);
            }
            // Skipped and sampled faces must leave no index behind that points past the vertices;
            // the segments are held to the same rule.
            for (const std::uint32_t vertex : loaded.model.triangles)
                ASSERT_LT(vertex, counts.vertices);
            for (const std::uint32_t vertex : loaded.model.segments)
                ASSERT_LT(vertex, counts.vertices);
        }
    }
}

}  // namespace
}  // namespace meshfold::testing
