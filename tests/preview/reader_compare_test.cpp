// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's counts against Debian's tinyobjloader: vertices, faces and parts, for the file as
// read and for what the window writes, on small models of every index form and on every model
// in examples/.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/preview/model_reader.h"
#include "tests/preview/loaded_model.h"

namespace meshfold::testing {
namespace {

using preview::AsRead;
using preview::AsWritten;

// Holds the preview's counts and tinyobjloader's side by side, on a table of small texts and on
// the models of a folder. Each text is read directly, or loaded through the window with objects
// folded and not folded; expectSameCounts then parses the matching text with tinyobjloader and
// compares. The AsRead view is held against the source, the AsWritten view of a loaded model
// against the listing as saved.
struct CompareCase {
    const char* name;
    std::string obj;
    std::uint64_t parts;  // what the reader makes of it as it stands
    std::uint64_t badFaces = 0;
};

void PrintTo(const CompareCase& model, std::ostream* out) { *out << model.name; }

const std::string kSquare = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
const std::string kTexture = "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n";
const std::string kNormal = "vn 0 0 1\n";

// The number is parts, which is not the count of g and o lines. EmptyGroups has six groups but
// faces under b and e only, so 2. A g with nothing but lines is no part, while an o with nothing
// but lines or points is one. "G" and a bare "g" split nothing. A group whose only face is out of
// range still counts, and a two-corner face makes a part at the end of the text but not before
// another group.
const std::vector<CompareCase>& compareCases() {
    static const std::vector<CompareCase> cases{
        {"IndexV", kSquare + "g a\nf 1 2 3\ng b\nf 1 3 4\n", 2},
        {"IndexVVt", kSquare + kTexture + "g a\nf 1/1 2/2 3/3\ng b\nf 1/1 3/3 4/4\n", 2},
        {"IndexVVn", kSquare + kNormal + "g a\nf 1//1 2//1 3//1\ng b\nf 1//1 3//1 4//1\n", 2},
        {"IndexVVtVn",
         kSquare + kTexture + kNormal + "g a\nf 1/1/1 2/2/1 3/3/1\ng b\nf 1/1/1 3/3/1 4/4/1\n", 2},
        {"NegativeIndices", kSquare + "g a\nf -4 -3 -2\n" + kSquare + "g b\nf -4/1 -2 -1\n", 2},
        {"Polygons",
         kSquare + "v 2 0 0\nv 2 1 0\ng quad\nf 1 2 3 4\ng five\nf 1 2 5 6 3\n"
                   "g six\nf 1 2 5 6 3 4\n",
         3},
        {"CrLfEnds", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\ng a\r\nf 1 2 3\r\ng b\r\nf 3 2 1\r\n", 2},
        {"LinesWithFaces", kSquare + "g wire\nl 1 2 3\ng face\nf 1 2 3\nl 3 4\n", 1},
        {"LinesOnlyObject", kSquare + "o wire\nl 1 2 3 4\no face\nf 1 2 3\n", 2},
        {"PointsOnlyObject", kSquare + "o dots\np 1 2\no face\nf 1 2 3\n", 2},
        {"OutOfRangeIndices", kSquare + "g a\nf 1 2 99\ng b\nf 1 2 3\nf -9 1 2\n", 2, 2},
        {"EmptyGroups", kSquare + "g a\ng b\nf 1 2 3\ng c\ng d\ng e\nf 1 3 4\ng f\n", 2},
        {"FacesBeforeTheFirstGroup", kSquare + "f 1 2 3\ng a\nf 1 3 4\n", 2},
        {"ObjectsAndGroups", kSquare + "o x\ng a\nf 1 2 3\ng b\nf 1 3 4\no y\nf 2 3 4\n", 3},
        {"UpperCaseAndBareGroupLines", kSquare + "G a\nf 1 2 3\ng\nf 1 3 4\nG b\nf 2 3 4\n", 1},
        {"LeadingBlanks", "  v 0 0 0\n\tv 1 0 0\nv 0 1 0\n  g a\nf 1 2 3\n\tg b\n  f 3 2 1\n", 2},
        {"ShortFaceLastStillAPart", kSquare + "g a\nf 1 2 3\ng b\nf 1 2\n", 2},
        {"ShortFaceBeforeAGroupIsNoPart", kSquare + "g a\nf 1 2\ng b\nf 1 2 3\n", 1},
        {"CommentsEverywhere",
         "g first\n# a comment after a group line\n" + kSquare +
             "# more\nf 1 2 3\n# x\ng second\n"
             "# y\nf 1 3 4\n# end\n",
         2},
        {"ForwardReferences", "g a\nf 1 2 3\nv 0 0 0\nv 1 0 0\nv 0 1 0\ng b\nf 3 2 1\n", 2},
        {"NoFaces", kSquare + "g a\ng b\n", 0},
    };
    return cases;
}

// Only the parts depend on the view; vertices and faces are single counts for the whole model. The
// ASSERT leaves this helper alone, so the calling test goes on after a text tinyobjloader refuses.
void expectSameCounts(const preview::PreviewModel& model, preview::View view,
                      const std::string& text) {
    const TinyCounts tiny = tinyCounts(text);
    ASSERT_TRUE(tiny.valid) << tiny.messages;
    EXPECT_EQ(model.counts.readings[view].parts, tiny.shapes) << text;
    EXPECT_EQ(model.counts.vertices, tiny.vertices);
    EXPECT_EQ(model.counts.faces, tiny.faces);
}

class AgainstTinyObjLoader : public ::testing::TestWithParam<CompareCase> {};

TEST_P(AgainstTinyObjLoader, TheTextAloneReadsAsTheReaderReadsIt) {
    const CompareCase& model = GetParam();
    // Tests the table's own number first, so a wrong row is not taken for a fault of the reader.
    EXPECT_EQ(tinyCounts(model.obj).shapes, model.parts) << "the case itself";
    const preview::PreviewModel read = preview::readText(model.obj);
    expectSameCounts(read, AsRead, model.obj);
    // With no window there is no written form, so both views must match the same text.
    expectSameCounts(read, AsWritten, model.obj);
    // Compared with the table because TinyCounts has no such number; bad faces are still part of
    // counts.faces.
    EXPECT_EQ(read.counts.badFaces, model.badFaces);
}

TEST_P(AgainstTinyObjLoader, LoadedBothReadingsMatchTheSourceAndTheWrittenFile) {
    const CompareCase& model = GetParam();
    // Folding may change the written text, but the AsRead counts must match the source either way.
    for (const bool fold : {false, true}) {
        SCOPED_TRACE(fold ? "folding objects" : "not folding objects");
        const LoadedModel loaded = loadInWindow(model.obj, fold);
        expectSameCounts(loaded.model, AsRead, model.obj);
        expectSameCounts(loaded.model, AsWritten, loaded.written);
        EXPECT_EQ(loaded.model.counts.badFaces, model.badFaces);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, AgainstTinyObjLoader, ::testing::ValuesIn(compareCases()),
                         [](const auto& p) { return std::string(p.param.name); });

std::vector<std::string> exampleModels() {
    std::vector<std::string> paths;
    // Looks at the folder itself, not at folders inside it; a missing folder throws and fails the
    // test.
    for (const auto& entry : std::filesystem::directory_iterator(MESHFOLD_EXAMPLES_DIR))
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    // Directory order is unspecified; sorting makes runs go through the models in the same order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(AgainstTinyObjLoaderOnExamples, EveryExampleModelCountsAlike) {
    const std::vector<std::string> paths = exampleModels();
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_GE(paths.size(), 3u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string text = readFile(path);
        for (const bool fold : {false, true}) {
            SCOPED_TRACE(fold ? "folding objects" : "not folding objects");
            const LoadedModel loaded = loadInWindow(text, fold);
            expectSameCounts(loaded.model, AsRead, text);
            expectSameCounts(loaded.model, AsWritten, loaded.written);
            // Two counts of zero would agree as well, so a model must give at least one face.
            EXPECT_GT(loaded.model.counts.faces, 0u);
        }
    }
}

}  // namespace
}  // namespace meshfold::testing
