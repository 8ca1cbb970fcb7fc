// SPDX-License-Identifier: GPL-3.0-or-later
// Undoing conversions: the content each replaced is kept for the run, put back through the safe
// save held to the model as the conversion left it, bounded by count and bytes.
#include <gtest/gtest.h>

#include "core/converter.h"
#include "core/undo/undo_store.h"
#include "tests/core/fakes.h"

namespace meshfold::testing {
namespace {

constexpr const char* kModel = "/models/ship.obj";
constexpr const char* kOriginal = "# ship\r\ng hull\r\nv 1 2 3\r\n";

// A conversion of a model as the window or Convert All makes one: keep, save, settle.
struct Converting {
    MemoryFileSystem& files;
    UndoStore& store;

    std::uint64_t convert(const std::string& model, const std::string& content,
                          std::uint64_t conversion = 0) {
        if (conversion == 0) conversion = store.beginConversion();
        const FileStamp read = files.stampOf(model);
        KeptCopy kept = store.keepBefore(conversion, model);
        EXPECT_TRUE(kept.kept()) << kept.failure;
        EXPECT_TRUE(store.finishCopy(kept)) << kept.failure;
        Opened<LineWriter> writer = files.openForSaving(model, heldTo(read));
        writer.file->writeBytes(content);
        EXPECT_TRUE(writer.file->commit());
        store.saved(kept, read, *writer.file->savedStamp());
        return conversion;
    }
};

std::size_t keptFiles(const MemoryFileSystem& files) {
    std::size_t count = 0;
    for (const auto& [path, content] : files.files)
        if (path.starts_with(MemoryFileSystem::kKeptFolder)) ++count;
    return count;
}

class Undo : public ::testing::Test {
protected:
    void SetUp() override { files.files[kModel] = kOriginal; }
    MemoryFileSystem files;
    UndoStore store{files, {}, UndoStore::CopyOn::CallersThread};
    Converting converting{files, store};
};

TEST_F(Undo, PutsBackTheExactBytesAndForgetsTheCopy) {
    const std::uint64_t conversion = converting.convert(kModel, "new\r\n");
    EXPECT_EQ(store.latest(), conversion);
    const auto undone = store.undo(conversion);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].result.outcome, PutBackOutcome::PutBack) << undone[0].result.reason;
    EXPECT_EQ(files.files[kModel], kOriginal);
    EXPECT_EQ(store.latest(), 0u);
    EXPECT_EQ(keptFiles(files), 0u);
}

// Another program wrote the model since: it is left as it is, and told.
TEST_F(Undo, LeavesAModelChangedSinceAsItIs) {
    const std::uint64_t conversion = converting.convert(kModel, "new\r\n");
    files.touch(kModel, "theirs\r\n");
    const auto undone = store.undo(conversion);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].result.outcome, PutBackOutcome::ChangedSince);
    EXPECT_EQ(files.files[kModel], "theirs\r\n");
    EXPECT_EQ(store.latest(), 0u) << "a copy of no more use is dropped";
}

TEST_F(Undo, LeavesAModelRemovedSinceRemoved) {
    const std::uint64_t conversion = converting.convert(kModel, "new\r\n");
    files.files.erase(kModel);
    const auto undone = store.undo(conversion);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].result.outcome, PutBackOutcome::ChangedSince);
    EXPECT_FALSE(files.files.contains(kModel));
}

// A save that fails (a full disk) may be tried again: the copy stays.
TEST_F(Undo, KeepsTheCopyWhenTheSaveFails) {
    const std::uint64_t conversion = converting.convert(kModel, "new\r\n");
    files.failCommit = "No space left on device";
    auto undone = store.undo(conversion);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].result.outcome, PutBackOutcome::Failed);
    EXPECT_EQ(files.files[kModel], "new\r\n");
    EXPECT_EQ(store.latest(), conversion);
    files.failCommit.reset();
    undone = store.undo(conversion);
    EXPECT_EQ(undone[0].result.outcome, PutBackOutcome::PutBack);
    EXPECT_EQ(files.files[kModel], kOriginal);
}

// Two conversions of one model are undone one after the other, back to the first content.
TEST_F(Undo, UndoesConversionsOfOneModelInTurn) {
    const std::uint64_t first = converting.convert(kModel, "first\r\n");
    const std::uint64_t second = converting.convert(kModel, "second\r\n");
    EXPECT_EQ(store.latest(), second);
    EXPECT_EQ(store.undo(second)[0].result.outcome, PutBackOutcome::PutBack);
    EXPECT_EQ(files.files[kModel], "first\r\n");
    EXPECT_EQ(store.latest(), first);
    EXPECT_EQ(store.undo(first)[0].result.outcome, PutBackOutcome::PutBack);
    EXPECT_EQ(files.files[kModel], kOriginal);
}

// A run of many models is one conversion: all are put back, the last converted first.
TEST_F(Undo, UndoesEveryModelOfARun) {
    files.files["/models/boat.obj"] = "# boat\r\n";
    const std::uint64_t run = store.beginConversion();
    converting.convert(kModel, "a\r\n", run);
    converting.convert("/models/boat.obj", "b\r\n", run);
    EXPECT_EQ(store.modelsOf(run), 2u);
    const auto undone = store.undo(run);
    ASSERT_EQ(undone.size(), 2u);
    EXPECT_EQ(undone[0].model, "/models/boat.obj");
    EXPECT_EQ(files.files[kModel], kOriginal);
    EXPECT_EQ(files.files["/models/boat.obj"], "# boat\r\n");
}

// A copy made of content the conversion did not read is of no use.
TEST_F(Undo, DropsACopyOfOtherContentThanTheConversionRead) {
    const std::uint64_t conversion = store.beginConversion();
    const KeptCopy kept = store.keepBefore(conversion, kModel);
    const FileStamp before = files.stampOf(kModel);
    files.touch(kModel, "theirs\r\n");
    store.saved(kept, files.stampOf(kModel), files.stampOf(kModel));
    EXPECT_FALSE(before == files.stampOf(kModel));
    EXPECT_EQ(store.latest(), 0u);
    EXPECT_EQ(keptFiles(files), 0u);
}

TEST_F(Undo, ACopyThatCannotBeMadeSaysWhy) {
    files.refuseKeeping = "No space left on device";
    const KeptCopy kept = store.keepBefore(store.beginConversion(), kModel);
    EXPECT_FALSE(kept.kept());
    EXPECT_EQ(kept.failure, "No space left on device");
    EXPECT_EQ(keptFiles(files), 0u);
}

TEST_F(Undo, TheStoreRemovesWhatItKeptWhenItGoes) {
    {
        UndoStore run(files, {}, UndoStore::CopyOn::CallersThread);
        Converting{files, run}.convert(kModel, "new\r\n");
        EXPECT_EQ(keptFiles(files), 1u);
    }
    EXPECT_EQ(keptFiles(files), 0u);
}

struct LimitCase {
    const char* name;
    UndoStore::Limits limits;
    int conversions;  // each of one model of 10 bytes
    std::size_t kept;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class UndoLimits : public ::testing::TestWithParam<LimitCase> {};

// The oldest go first, by count of conversions and by bytes held.
TEST_P(UndoLimits, DropTheOldestFirst) {
    MemoryFileSystem files;
    UndoStore store(files, GetParam().limits, UndoStore::CopyOn::CallersThread);
    Converting converting{files, store};
    std::vector<std::uint64_t> conversions;
    for (int i = 0; i < GetParam().conversions; ++i) {
        const std::string model = "/m" + std::to_string(i) + ".obj";
        files.files[model] = "0123456789";
        conversions.push_back(converting.convert(model, "x"));
    }
    std::size_t undoable = 0;
    for (const std::uint64_t conversion : conversions) undoable += store.modelsOf(conversion);
    EXPECT_EQ(undoable, GetParam().kept);
    EXPECT_EQ(keptFiles(files), GetParam().kept);
    EXPECT_EQ(store.modelsOf(conversions.back()), 1u) << "the latest is always kept";
}

INSTANTIATE_TEST_SUITE_P(Bounds, UndoLimits,
                         ::testing::Values(LimitCase{"TwentyConversions", {20, 1 << 20}, 25, 20},
                                           LimitCase{"ThreeConversions", {3, 1 << 20}, 5, 3},
                                           LimitCase{"ThirtyBytes", {20, 30}, 5, 3},
                                           LimitCase{"BelowTheLimits", {20, 1 << 20}, 4, 4}));

TEST(UndoLimit, AModelLargerThanTheBytesKeptIsNotKept) {
    MemoryFileSystem files;
    files.files[kModel] = std::string(100, 'v');
    UndoStore store(files, {20, 50}, UndoStore::CopyOn::CallersThread);
    const KeptCopy kept = store.keepBefore(store.beginConversion(), kModel);
    EXPECT_FALSE(kept.kept());
    EXPECT_NE(kept.failure.find("larger than"), std::string::npos) << kept.failure;
}

// The window's write-back keeps the model's content first, held to the file as loaded.
class ConverterKeeps : public ::testing::Test {
protected:
    void SetUp() override {
        window.entries = {"ship.obj"};
        window.selected = 0;
        files.files[kModel] = kOriginal;
        converter.setKeeper(&store);
        converter.load();
    }
    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    UndoStore store{files, {}, UndoStore::CopyOn::CallersThread};
    Converter converter{window, files, clock};
};

TEST_F(ConverterKeeps, EachWriteBackCanBeUndone) {
    converter.write();
    ASSERT_NE(files.files[kModel], kOriginal);
    ASSERT_NE(store.latest(), 0u);
    EXPECT_EQ(store.undo(store.latest())[0].result.outcome, PutBackOutcome::PutBack);
    EXPECT_EQ(files.files[kModel], kOriginal);
}

TEST_F(ConverterKeeps, AWriteBackRefusedKeepsNothing) {
    files.touch(kModel, "theirs\r\n");
    converter.write();
    EXPECT_EQ(files.files[kModel], "theirs\r\n");
    EXPECT_EQ(store.latest(), 0u);
    EXPECT_EQ(keptFiles(files), 0u);
}

// Saved all the same, and the user hears that it cannot be undone.
TEST_F(ConverterKeeps, AWriteBackThatCouldNotKeepTheContentSaysSo) {
    files.refuseKeeping = "No space left on device";
    converter.write();
    EXPECT_NE(files.files[kModel], kOriginal);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("could not be kept for Undo Convert: No space left"),
              std::string::npos)
        << window.errors[0];
}

}  // namespace
}  // namespace meshfold::testing
