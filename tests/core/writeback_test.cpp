// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/converter.h"
#include "tests/core/fakes.h"
#include "tests/listing_lines.h"

namespace meshfold::testing {
namespace {

using Lines = std::vector<std::string>;

// Starts each test from a finished load of the third entry. Derived fixtures arrange their faults
// in the test body, after SetUp, so those faults meet the save and not the load.
class WriteBack : public ::testing::Test {
protected:
    void SetUp() override {
        window.entries = {"a.obj", "b.obj", "c.obj"};
        window.selected = 2;
        // Two group lines, a comment and an empty line: in the listing the comment and both group
        // names are gone, a single "g Main" stands before the vertex, and the empty line stays.
        files.files["/models/c.obj"] = "# note\r\ng one\r\nv 1 2 3\r\n\r\ng two\r\nf 1 1 1\r\n";
        converter.load();
    }

    // Builds the file from the output listing as it stands at the call. Every line gets CR LF, the
    // last one too, so an empty entry still adds two bytes.
    std::string expectedFile() const {
        std::string bytes;
        for (const std::string& line : linesOf(window.output)) bytes += line + "\r\n";
        return bytes;
    }

    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    // Declared last because it is built from the three members above, which must exist before it
    // and outlive it.
    Converter converter{window, files, clock};
};

TEST_F(WriteBack, WritesEveryEntryWithCrLfIncludingEmptyOnes) {
    converter.write();
    const std::string& written = files.files["/models/c.obj"];
    EXPECT_EQ(written,
              "# Wavefront OBJ file \r\n# Converted by Quorvel's\r\n# Meshfold \r\n"
              "# 22/12/2026 01:02:03\r\ng Main\r\nv 1 2 3\r\n\r\nf 1 1 1\r\n# OBJ File End\r\n");
    // Each entry counts its own length plus two for CR LF, which ties the file's size to the
    // listing and not just to the literal above.
    std::size_t size = 0;
    for (const std::string& line : linesOf(window.output)) size += line.size() + 2;
    EXPECT_EQ(written.size(), size);
}

TEST_F(WriteBack, NotesIndexAndPathInTheSummaryAndShowsItsStatus) {
    converter.write();
    const Lines summary = linesOf(window.summary);
    // Stepping back three from the end of a shorter list would be undefined, so the test stops
    // here if lines are missing.
    ASSERT_GE(summary.size(), 3u);
    EXPECT_EQ(Lines(summary.end() - 3, summary.end()),
              (Lines{"OBJ File Completed", "2", "/models/c.obj"}));
    EXPECT_EQ(Lines(window.statusHistory.end() - 2, window.statusHistory.end()),
              (Lines{"Writing File", "Idle"}));
    ASSERT_FALSE(window.starts.empty());
    EXPECT_EQ(window.starts.back(), OperationKind::WriteBack);
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(WriteBack, TwoClicksWriteTheSameContentTwice) {
    converter.write();
    const std::string first = files.files["/models/c.obj"];
    converter.write();
    EXPECT_EQ(files.files["/models/c.obj"], first);
    // Both clicks reach the disk, although the second has nothing new to write.
    EXPECT_EQ(files.commits, 2);
    const Lines summary = linesOf(window.summary);
    // A second write adds only the index and path, with no second completion line before them.
    EXPECT_EQ(Lines(summary.end() - 4, summary.end()),
              (Lines{"2", "/models/c.obj", "2", "/models/c.obj"}));
}

TEST_F(WriteBack, TheBoxChangedAfterTheLoadDoesNotChangeWhatIsWritten) {
    // Taken before the box changes, so the write must follow the listing made by the load and not
    // the box's state at the click.
    const std::string expected = expectedFile();
    window.cleanFile = false;
    converter.write();
    EXPECT_EQ(files.files["/models/c.obj"], expected);
}

TEST_F(WriteBack, NothingSelectedNamesTheFolderAndFailsWithAMessage) {
    const std::string original = files.files["/models/c.obj"];
    // The listing from the load is still there, so only the missing selection can stop this write.
    // The summary still notes the index, -1, and the folder with no file name after it.
    window.selected = -1;
    converter.write();
    const Lines summary = linesOf(window.summary);
    EXPECT_EQ(Lines(summary.end() - 2, summary.end()), (Lines{"-1", "/models/"}));
    EXPECT_EQ(files.files["/models/c.obj"], original);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0],
              "Nothing was written to \"/models/\": no file is selected. Select a model in the "
              "file list first.");
    EXPECT_EQ(window.status(), "Idle");
}

// Before any load, too, the user is told to select a model rather than about listings.
TEST(WriteBackBeforeAnyLoad, NothingSelectedSaysToSelectAModel) {
    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter{window, files, clock};
    // No entry is selected and load() is never called, so both reasons to refuse apply. The
    // message must give the selection.
    window.entries = {"a.obj"};
    converter.write();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("no file is selected"), std::string::npos) << window.errors[0];
    EXPECT_EQ(files.commits, 0);
    EXPECT_EQ(window.status(), "Idle");
}

// A way for the file system to fail, and the reason the message must give.
struct FailureCase {
    const char* name;
    // A plain function pointer: the lambdas in the tables capture nothing and can change only the
    // file system passed to them.
    void (*arrange)(MemoryFileSystem&);
    const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

std::string caseName(const ::testing::TestParamInfo<FailureCase>& p) { return p.param.name; }

// WriteBack already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring that base in a second time.
class WriteFailures : public WriteBack, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriteFailures, LeaveTheOriginalAndSayWhy) {
    // A copy, not a reference: a reference would follow the stored content and the comparison
    // after the write would always hold.
    const std::string original = files.files["/models/c.obj"];
    GetParam().arrange(files);
    converter.write();
    EXPECT_EQ(files.files["/models/c.obj"], original);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("\"/models/c.obj\""), std::string::npos) << window.errors[0];
    EXPECT_NE(window.errors[0].find(GetParam().reason), std::string::npos) << window.errors[0];
    EXPECT_EQ(window.status(), "Idle");
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteFailures,
                         ::testing::Values(FailureCase{"CannotOpen",
                                                       [](MemoryFileSystem& f) {
                                                           f.refuseOpenForSaving =
                                                               "Read-only file system";
                                                       },
                                                       "Read-only file system"},
                                           FailureCase{"CannotFinish",
                                                       [](MemoryFileSystem& f) {
                                                           // Opening succeeds here and the failure comes at the
                                                           // commit, after the content was handed over. None of
                                                           // it may show in the model.
                                                           f.failCommit = "No space left on device";
                                                       },
                                                       "No space left on device"}),
                         caseName);

// The write-back holds the save to the file the load read.
TEST_F(WriteBack, AsksForTheVeryFileTheLoadRead) {
    // Read before the click, since the save replaces the content this stamp describes.
    const FileStamp loaded = files.stampOf("/models/c.obj");
    converter.write();
    ASSERT_TRUE(files.lastSaveOptions.has_value());
    EXPECT_EQ(files.lastSaveOptions->expected, loaded);
    EXPECT_FALSE(files.lastSaveOptions->backup);
}

// The window knows the file it wrote itself: a second click writes the listing again.
TEST_F(WriteBack, ASecondClickWritesAgain) {
    converter.write();
    // The first click changed the file, so the stamp from the load no longer fits. This save
    // passes only if the converter went on to hold the file to the stamp of its own save.
    converter.write();
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    EXPECT_EQ(files.commits, 2);
    EXPECT_EQ(files.files["/models/c.obj"], expectedFile());
}

// Written to by another program between the load and the click, the file is left alone and
// the user is told to load it again.
TEST_F(WriteBack, AFileChangedSinceTheLoadIsLeftAlone) {
    // Changes the content behind the converter's back, so the file no longer matches the stamp
    // taken at the load.
    files.touch("/models/c.obj", "a newer model\r\n");
    converter.write();
    EXPECT_EQ(files.files["/models/c.obj"], "a newer model\r\n");
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("has changed since it was loaded"), std::string::npos)
        << window.errors[0];
    EXPECT_NE(window.errors[0].find("Click it in the file list"), std::string::npos);
    EXPECT_EQ(window.status(), "Idle");
}

// What the file system says beside a save reaches the user, after the window is idle again.
struct NoteCase {
    const char* name;
    void (*arrange)(MemoryFileSystem&);
    // Whether the model must differ from its original after the click; a message can appear either
    // way.
    bool saved;
    std::vector<std::string> parts;  // each in the one message, in this order
    const char* absent;              // never in it
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class WriteNotes : public WriteBack, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(WriteNotes, AreShownInOneMessage) {
    const std::string original = files.files["/models/c.obj"];
    GetParam().arrange(files);
    converter.write();
    EXPECT_EQ(files.files["/models/c.obj"] != original, GetParam().saved);
    ASSERT_EQ(window.errors.size(), 1u);
    std::size_t at = 0;
    for (const std::string& part : GetParam().parts) {
        // Each search starts where the previous part was found, which enforces the order. Once a
        // part is missing, the position is npos and the parts after it fail as well.
        at = window.errors[0].find(part, at);
        EXPECT_NE(at, std::string::npos) << part << " in " << window.errors[0];
    }
    // An empty text is found in every string, so a row with nothing to rule out must skip this
    // check.
    if (*GetParam().absent != '\0') {
        EXPECT_EQ(window.errors[0].find(GetParam().absent), std::string::npos) << window.errors[0];
    }
    EXPECT_EQ(window.status(), "Idle");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteNotes,
    ::testing::Values(
        NoteCase{"AttributeNotKept",
                 [](MemoryFileSystem& f) {
                     f.commitNotice = "could not keep the extended attributes user.tag";
                 },
                 true,
                 {"Saved \"/models/c.obj\", but could not keep the extended attributes user.tag"},
                 ""},
        NoteCase{"FailureThatLeftSomethingBehind",
                 [](MemoryFileSystem& f) {
                     f.failCommit =
                         "its temporary file .c.obj.meshfold-saving could not be removed";
                     // With something left behind, the message must not claim that all was "left
                     // as it was", the text this row forbids.
                     f.commitLeavesTrouble = true;
                 },
                 false,
                 {"Could not save \"/models/c.obj\"", "could not be removed"},
                 "left as it was"}),
    [](const auto& p) { return std::string(p.param.name); });

// A load that could not finish must never be written over the file it came from.

class LoadFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoadFailures, ReportAndKeepTheFileSafe) {
    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter{window, files, clock};
    window.entries = {"a.obj"};
    window.selected = 0;
    std::string original;
    // Each line is 9 bytes, so the file has 45000. The partway failure at 20000 falls in the fifth
    // block of 4096 bytes, with much of the model still unread.
    for (int i = 0; i < 5000; ++i) original += "v 1 2 3\r\n";
    files.files["/models/a.obj"] = original;
    files.reading.blockSize = 4096;
    // Comes after the file is stored, because one case empties the file system.
    GetParam().arrange(files);

    converter.load();
    EXPECT_EQ(window.status(), "Idle");
    EXPECT_FALSE(window.writeEnabled);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("\"/models/a.obj\""), std::string::npos) << window.errors[0];
    EXPECT_NE(window.errors[0].find(GetParam().reason), std::string::npos) << window.errors[0];

    // Lifts the refusal to open, so that what stops the write below is the failed load and not the
    // same fault met again.
    files.refuseOpenForReading.reset();
    // Copies the whole map, so a stray new file would show up as well as a changed model.
    const auto before = files.files;
    converter.write();  // as if the disabled button were pressed anyway
    EXPECT_EQ(files.files, before);
    EXPECT_EQ(files.commits, 0);
    // One message from the load and one from the write: the refused click must not pass in
    // silence.
    EXPECT_EQ(window.errors.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailures,
    ::testing::Values(
        FailureCase{"CannotOpen",
                    [](MemoryFileSystem& f) { f.refuseOpenForReading = "Permission denied"; },
                    "Permission denied"},
        FailureCase{"ReadFailsPartway", [](MemoryFileSystem& f) { f.reading.reads.failAt = 20000; },
                    "Input/output error"},
        FailureCase{"FileVanished", [](MemoryFileSystem& f) { f.files.clear(); },
                    "No such file or directory"}),
    caseName);

TEST(LoadLimit, RefusesAFileLargerThanTheWindowMayHoldBeforeReadingIt) {
    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter{window, files, clock};
    window.entries = {"big.obj"};
    window.selected = 0;
    // One byte over the limit: 2 << 20 is 2097152 and the file holds 2097153. The message rounds
    // the size up to 3 MB; rounded down, it would say that 2 MB is more than 2 MB.
    files.files["/models/big.obj"] = std::string((2 << 20) + 1, 'v');
    converter.setLoadLimit(2 << 20);
    converter.load();
    EXPECT_EQ(window.output.count(), 0u);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("big.obj"), std::string::npos);
    EXPECT_NE(window.errors[0].find("the file is 3 MB, more than the 2 MB"), std::string::npos)
        << window.errors[0];
    EXPECT_FALSE(window.writeEnabled);
    EXPECT_EQ(window.status(), "Idle");
}

}  // namespace
}  // namespace meshfold::testing
