// SPDX-License-Identifier: GPL-3.0-or-later
// Condensed models read back by a real OBJ reader (tinyobjloader): every vertex, face, line and
// material the reader found before condensing it still finds, in the same order, and it now
// sees the model as one part.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/run.h"
#include "core/converter.h"
#include "platform/disk_file_system.h"
#include "tests/core/fakes.h"
#include "tests/reader/obj_reading.h"
#include "tests/reader/sample_models.h"
#include "tests/support/real_files.h"

namespace meshfold::testing {
namespace {

// The window's way: load the model, then Convert This File, as a user clicks them.
std::string condensedByTheWindow(const std::string& model, bool foldObjects) {
    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter(window, files, clock);
    files.files["/models/model.obj"] = model;
    window.entries = {"model.obj"};
    window.selected = 0;
    window.foldObjects = foldObjects;
    converter.load();
    converter.write();
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    EXPECT_EQ(files.commits, 1);
    return files.files["/models/model.obj"];
}

// meshfold-cli's way, in place on a real file.
std::string condensedByTheCommandLine(const std::string& model, bool foldObjects) {
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    writeBytes(path, model);
    std::vector<std::string> arguments{path};
    if (foldObjects) arguments.insert(arguments.begin(), "--fold-objects");
    platform::DiskFileSystem disk;
    FixedClock clock;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::run(arguments, disk, clock, out, err), 0) << err.str();
    return readBytes(path);
}

void expectSameContent(const ReadModel& before, const ReadModel& after) {
    EXPECT_EQ(after.vertices.size(), before.vertices.size());
    EXPECT_EQ(after.vertices, before.vertices);
    EXPECT_EQ(after.normals, before.normals);
    EXPECT_EQ(after.texcoords, before.texcoords);
    EXPECT_EQ(after.faceCorners.size(), before.faceCorners.size()) << "faces";
    EXPECT_EQ(after.faceCorners, before.faceCorners);
    EXPECT_EQ(after.faceMaterials, before.faceMaterials);
    EXPECT_EQ(after.lineVertices, before.lineVertices);
    EXPECT_EQ(after.materials, before.materials);
}

class ReadBack : public ::testing::TestWithParam<SampleModel> {
protected:
    // The untouched model as the reader sees it: several parts, everything read.
    ReadModel original() const {
        const SampleModel& model = GetParam();
        ReadModel read = readObj(model.obj, model.mtl);
        EXPECT_TRUE(read.valid) << read.messages;
        EXPECT_GT(read.shapes, 1u) << "the sample should start as several parts";
        EXPECT_FALSE(read.faceCorners.empty());
        return read;
    }
};

TEST_P(ReadBack, CondensedByTheWindowKeepsEverythingInOnePart) {
    const SampleModel& model = GetParam();
    const ReadModel before = original();
    const ReadModel after = readObj(condensedByTheWindow(model.obj, model.hasObjects), model.mtl);
    ASSERT_TRUE(after.valid) << after.messages;
    EXPECT_EQ(after.shapes, 1u);
    expectSameContent(before, after);
    EXPECT_EQ(after.messages, before.messages) << "condensing gave the reader new complaints";
}

TEST_P(ReadBack, CondensedByTheCommandLineKeepsEverythingInOnePart) {
    const SampleModel& model = GetParam();
    const ReadModel before = original();
    const ReadModel after =
        readObj(condensedByTheCommandLine(model.obj, model.hasObjects), model.mtl);
    ASSERT_TRUE(after.valid) << after.messages;
    EXPECT_EQ(after.shapes, 1u);
    expectSameContent(before, after);
}

// What "Fold Objects" is for: without it, a model with object lines stays several parts for
// the reader, though nothing of it is lost.
TEST_P(ReadBack, WithoutFoldingObjectLinesStillSplitTheModel) {
    const SampleModel& model = GetParam();
    const ReadModel before = original();
    const ReadModel after = readObj(condensedByTheWindow(model.obj, false), model.mtl);
    ASSERT_TRUE(after.valid) << after.messages;
    expectSameContent(before, after);
    if (model.hasObjects)
        EXPECT_GT(after.shapes, 1u);
    else
        EXPECT_EQ(after.shapes, 1u);
}

INSTANTIATE_TEST_SUITE_P(Models, ReadBack, ::testing::ValuesIn(sampleModels()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace meshfold::testing
