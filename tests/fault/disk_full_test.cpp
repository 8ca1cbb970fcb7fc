// SPDX-License-Identifier: GPL-3.0-or-later
// A write-back onto a disk that fills: the original stays byte for byte, no temporary file is
// left, the reason is given, and the next save works once there is room.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "core/converter.h"
#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"
#include "tests/core/fakes.h"
#include "tests/fault/fault_content.h"
#include "tests/fault/fault_files.h"
#include "tests/listing_lines.h"
#include "tests/support/real_files.h"
#include "tests/support/tmpfs_mount.h"

namespace {

using meshfold::fault::modelFile;
using meshfold::fault::modelLine;
using meshfold::fault::sameBytes;
using meshfold::testing::namesIn;
using meshfold::testing::readBytes;
using meshfold::testing::TempFolder;
using meshfold::testing::TmpfsMount;
using meshfold::testing::writeBytes;

// Runs saves on a tmpfs small enough to fill, mounted over a temporary folder. DiskFull drives
// DiskFileSystem directly, through openForSaving, writeLine and commit, once per way of running
// out of room. DiskFullWriteBack goes through Converter and a fake window, then enlarges the disk
// and saves again. Both compare the model's bytes and the folder's names after the failure, and
// look in the message for the system's own text for ENOSPC, kept here.
const std::string kNoSpace = std::strerror(ENOSPC);

// One way to run out of room; the line counts go to modelFile and modelLine, so they set the sizes
// in bytes.
struct DiskFullCase {
    const char* name;
    const char* mountOptions;
    std::size_t oldLines;     // the model already on the disk
    std::size_t newLines;     // its replacement
    std::size_t fillerBytes;  // another file taking room
    bool refusedAtOpen;       // no temporary file can be made at all
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const DiskFullCase& c, std::ostream* os) { *os << c.name; }

class DiskFull : public ::testing::TestWithParam<DiskFullCase> {
protected:
    void SetUp() override {
        mount_ = std::make_unique<TmpfsMount>(folder_.path(), GetParam().mountOptions);
        // A skip in SetUp also keeps the test body from running, so nothing is written to the
        // ordinary folder underneath.
        if (!mount_->mounted())
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << mount_->error()
                         << "); the full-disk case is not tested";
    }
    std::string target() const { return folder_.file("model.obj"); }

    // Declared before the mount, so the mount object is destroyed first, while its folder still
    // exists.
    TempFolder folder_;
    std::unique_ptr<TmpfsMount> mount_;
};

TEST_P(DiskFull, LeavesTheOriginalAndNoTemporaryFile) {
    const DiskFullCase& c = GetParam();
    const std::string original = modelFile(0, c.oldLines);
    writeBytes(target(), original);
    if (c.fillerBytes > 0) {
        // Fills what is left as far as it goes; a short filler is fine, the disk is full.
        try {
            writeBytes(folder_.file("filler.bin"), std::string(c.fillerBytes, 'x'));
        } catch (const std::exception&) {
        }
    }
    // Taken after the filler, so whatever became of that file counts as present both before and
    // after.
    const auto namesBefore = namesIn(folder_.path());

    meshfold::platform::DiskFileSystem files;
    auto opened = files.openForSaving(target(), {});
    std::string error = opened.error;
    // Both ways round: a case refused at open must give no file, and the others must give one.
    EXPECT_EQ(opened.file == nullptr, c.refusedAtOpen) << error;
    if (opened.file) {
        for (std::size_t i = 0; i < c.newLines; ++i) opened.file->writeLine(modelLine(1, i));
        EXPECT_FALSE(opened.file->commit()) << "the replacement fitted: the case tests nothing";
        // The message is copied out before the file object goes away.
        error = opened.file->error();
        // Destroyed before the folder is listed, so the check covers what remains after the
        // object's own cleanup.
        opened.file.reset();
    }
    EXPECT_NE(error.find(kNoSpace), std::string::npos) << "reason given: " << error;
    EXPECT_TRUE(sameBytes(readBytes(target()), original));
    EXPECT_EQ(namesIn(folder_.path()), namesBefore) << "a temporary file was left";
}

// The sizes follow from modelLine. 7,000 old lines take about 159 kB and 7,000 new ones at least
// 173 kB, so either fits into 256k but not both; 16,000 new lines exceed 400 kB and never fit. A
// filler of 1 << 20 bytes is four times the disk. With nr_inodes=2 the root folder and the model
// use up both inodes, so no further file can be created.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiskFull,
    ::testing::Values(
        DiskFullCase{"ReplacementLargerThanTheDisk", "size=256k", 2'000, 16'000, 0, false},
        DiskFullCase{"ReplacementFitsOnlyWithoutTheOriginal", "size=256k", 7'000, 7'000, 0, false},
        DiskFullCase{"DiskAlreadyFull", "size=256k", 1'000, 200, 1 << 20, false},
        DiskFullCase{"NoRoomForAnotherFile", "size=256k,nr_inodes=2", 1'000, 200, 0, true}),
    [](const auto& param) { return std::string(param.param.name); });

// The same through the window's write-back: a clear message, "Idle", and a later save that works.
class DiskFullWriteBack : public ::testing::Test {
protected:
    void SetUp() override {
        mount_ = std::make_unique<TmpfsMount>(folder_.path(), "size=256k");
        if (!mount_->mounted())
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << mount_->error()
                         << "); the full-disk case is not tested";
        window_.dir = folder_.path();
        window_.entries = {"model.obj"};
        window_.selected = 0;
    }
    std::string target() const { return folder_.file("model.obj"); }

    TempFolder folder_;
    std::unique_ptr<TmpfsMount> mount_;
    meshfold::testing::FakeWindow window_;
    meshfold::platform::DiskFileSystem files_;
    meshfold::platform::QtClock clock_;
    // Declared last, as it is built from the window, the file system and the clock above.
    meshfold::Converter converter_{window_, files_, clock_};
};

TEST_F(DiskFullWriteBack, ReportsTheFileAndTheReasonAndSavesOnceThereIsRoom) {
    // About 159 kB, more than half of the disk, so a second file of similar size cannot stand
    // beside it.
    const std::string original = "# exported\r\n" + modelFile(0, 7'000);
    writeBytes(target(), original);
    converter_.load();
    ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
    ASSERT_TRUE(window_.writeEnabled);

    converter_.write();
    ASSERT_EQ(window_.errors.size(), 1u);
    std::printf("message on a full disk: %s\n", window_.errors[0].c_str());
    EXPECT_NE(window_.errors[0].find(target()), std::string::npos) << window_.errors[0];
    EXPECT_NE(window_.errors[0].find(kNoSpace), std::string::npos) << window_.errors[0];
    EXPECT_EQ(window_.status(), "Idle");
    EXPECT_TRUE(sameBytes(readBytes(target()), original));
    EXPECT_EQ(namesIn(folder_.path()), std::vector<std::string>{"model.obj"});
    // The last two summary entries after the failed save are "0" and the path of the model.
    EXPECT_EQ(window_.summary.at(window_.summary.count() - 2), "0");
    EXPECT_EQ(window_.summary.at(window_.summary.count() - 1), target());

    // Enlarges the same mount, so the original stays in place, and the second write needs no new
    // load.
    ASSERT_TRUE(mount_->remount("size=2m"));
    converter_.write();
    // The fake window keeps its earlier errors, so a count still at 1 means that the second save
    // added none.
    EXPECT_EQ(window_.errors.size(), 1u) << window_.errors.back();
    std::string expected;
    // The expected file is rebuilt from the window's output, with each line ended by CR LF.
    for (const std::string& line : linesOf(window_.output)) expected += line + "\r\n";
    EXPECT_TRUE(sameBytes(readBytes(target()), expected));
    EXPECT_EQ(window_.status(), "Idle");
    EXPECT_EQ(namesIn(folder_.path()), std::vector<std::string>{"model.obj"});
}

}  // namespace
