// SPDX-License-Identifier: GPL-3.0-or-later
// The job of one model file with a watch, and a run of several on a thread of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/batch/batch_run.h"
#include "core/batch/job.h"
#include "core/undo/undo_store.h"
#include "platform/disk_file_system.h"
#include "tests/cli/cli_cases.h"
#include "tests/support/real_files.h"

namespace meshfold::testing {
namespace {

using cli::testing::fixedClock;
using cli::testing::kClean;
using cli::testing::kKept;
using cli::testing::kSource;

// A model of about `megabytes` MB: the small model's lines again and again, with CR LF or LF.
std::string largeModel(std::size_t megabytes, bool lineFeedsAlone) {
    const std::string line =
        lineFeedsAlone ? "v 1.000000 2.000000 3.000000\n" : "v 1.000000 2.000000 3.000000\r\n";
    std::string model = "# big\r\ng part\r\n";
    model.reserve(megabytes << 20);
    while (model.size() < (megabytes << 20)) model += line;
    return model;
}

Job inPlace(const std::string& path) {
    Job job;
    job.input = path;
    job.outputPath = path;
    return job;
}

// A watch that asks to stop once `stopAt` bytes have been read (0: before anything is read),
// and remembers how far it was told the job had read.
class StoppingWatch final : public JobWatch {
public:
    explicit StoppingWatch(std::uint64_t stopAt) : stopAt_(stopAt) {}
    void progressed(std::uint64_t bytesRead) override {
        EXPECT_GE(bytesRead, read_) << "progress went back";
        read_ = bytesRead;
    }
    bool cancelled() const override { return read_ >= stopAt_; }
    std::uint64_t read() const { return read_; }

private:
    std::uint64_t stopAt_;
    std::uint64_t read_ = 0;
};

TEST(JobWithAWatch, TellsHowFarItReadAndSavesWhatTheJobSaves) {
    TempFolder folder;
    const std::string path = folder.file("ship.obj");
    writeBytes(path, kSource);
    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    std::ostringstream out;
    StoppingWatch watch(UINT64_MAX);
    const JobResult result = runJob(inPlace(path), disk, clock, out, &watch);
    EXPECT_EQ(result.outcome, JobOutcome::Done) << result.reason;
    EXPECT_EQ(watch.read(), kSource.size());
    EXPECT_EQ(readBytes(path), kClean);
}

struct StopCase {
    const char* name;
    bool lineFeedsAlone;  // read in blocks; with CR LF, in mapped views
    double stopAt;        // the part of the file read when the watch asks to stop
};

class JobStopped : public ::testing::TestWithParam<StopCase> {};

// Stopped before or while it reads, the job saves nothing: the file is as it was, and nothing
// is left beside it.
TEST_P(JobStopped, LeavesTheFileAsItWasAndNothingBesideIt) {
    const StopCase& row = GetParam();
    TempFolder folder;
    const std::string path = folder.file("big.obj");
    const std::string model = largeModel(8, row.lineFeedsAlone);
    writeBytes(path, model);
    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    std::ostringstream out;
    StoppingWatch watch(static_cast<std::uint64_t>(row.stopAt * static_cast<double>(model.size())));
    Job job = inPlace(path);
    job.backup = true;
    const JobResult result = runJob(job, disk, clock, out, &watch);
    EXPECT_EQ(result.outcome, JobOutcome::Cancelled) << result.reason;
    EXPECT_LT(watch.read(), model.size()) << "the job read on to the end";
    EXPECT_TRUE(readBytes(path) == model) << "the file was changed";
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"big.obj"});
}

INSTANTIATE_TEST_SUITE_P(Table, JobStopped,
                         ::testing::Values(StopCase{"BeforeReadingViews", false, 0.0},
                                           StopCase{"HalfwayThroughViews", false, 0.5},
                                           StopCase{"BeforeReadingBlocks", true, 0.0},
                                           StopCase{"HalfwayThroughBlocks", true, 0.5}),
                         [](const ::testing::TestParamInfo<StopCase>& stop) {
                             return std::string(stop.param.name);
                         });

void waitForEnd(const BatchRun& run) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!run.ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(run.ended()) << "the run did not end";
}

// Each model is done as the job does it with the run's options; a file that is no text model
// is refused alone and left as it was; a second name of a file done already is not done again.
TEST(BatchRun, DoesEachModelOnceAndGoesOnPastARefusal) {
    TempFolder folder;
    const std::vector<std::string> names{"a.obj", "picture.obj", "b.obj", "a-link.obj"};
    writeBytes(folder.file("a.obj"), kSource);
    const std::string picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    writeBytes(folder.file("picture.obj"), picture);
    writeBytes(folder.file("b.obj"), kSource);
    ASSERT_EQ(::symlink("a.obj", folder.file("a-link.obj").c_str()), 0);
    std::vector<BatchFile> files;
    for (const std::string& name : names) files.push_back({folder.file(name), 10});

    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    BatchRun run(files, BatchOptions{true, false, true}, disk, clock);
    run.start();
    waitForEnd(run);

    const auto& results = run.results();
    ASSERT_EQ(results.size(), 4u);
    for (const BatchFileResult& result : results) EXPECT_TRUE(result.reached);
    EXPECT_EQ(results[0].job.outcome, JobOutcome::Done);
    EXPECT_EQ(results[1].job.outcome, JobOutcome::NotText);
    EXPECT_EQ(results[2].job.outcome, JobOutcome::Done);
    EXPECT_EQ(results[3].sameFileAs, folder.file("a.obj"));
    EXPECT_EQ(readBytes(folder.file("a.obj")), kKept) << "condensed once, comments kept";
    EXPECT_EQ(readBytes(folder.file("b.obj")), kKept);
    EXPECT_TRUE(readBytes(folder.file("picture.obj")) == picture);
    EXPECT_EQ(readBytes(folder.file("a.obj.bak")), kSource);
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"a-link.obj", "a.obj", "a.obj.bak", "b.obj", "b.obj.bak",
                                        "picture.obj"}));
    const BatchProgress end = run.progress();
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.finished, 4u);
    EXPECT_EQ(end.bytesDone, end.bytesTotal);
}

// A run that keeps what it replaces, on the disk: the large model copied on a thread of its own
// while it is read, the small ones into one file of the run, all in a folder of this user's
// alone; undone as one, every model gets its bytes back, and nothing is kept past the store.
TEST(BatchRun, KeptAsItRunsAndUndoneAsOne) {
    TempFolder folder;
    TempFolder state;
    ASSERT_EQ(::setenv("XDG_STATE_HOME", state.path().c_str(), 1), 0);
    const std::string large = largeModel(3, true);
    writeBytes(folder.file("a.obj"), kSource);
    writeBytes(folder.file("big.obj"), large);
    writeBytes(folder.file("c.obj"), kSource + "v 9 9 9\n");
    std::vector<BatchFile> files;
    for (const char* name : {"a.obj", "big.obj", "c.obj"}) files.push_back({folder.file(name), 10});
    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    std::string kept;
    {
        UndoStore store(disk);
        BatchRun run(files, BatchOptions{}, disk, clock, &store);
        run.start();
        waitForEnd(run);
        for (const BatchFileResult& result : run.results())
            ASSERT_EQ(result.job.outcome, JobOutcome::Done) << result.job.reason;
        kept = disk.keptFilesFolder();
        EXPECT_EQ(permissionsOf(kept), 0700u);
        const std::vector<std::string> copies = namesIn(kept);
        ASSERT_EQ(copies.size(), 2u) << "one for the large model, one for the two small ones";
        for (const std::string& copy : copies) EXPECT_EQ(permissionsOf(kept + "/" + copy), 0600u);
        EXPECT_EQ(store.modelsOf(run.conversion()), 3u);
        for (const UndoStore::Undone& undone : store.undo(run.conversion()))
            EXPECT_EQ(undone.result.outcome, PutBackOutcome::PutBack) << undone.result.reason;
        EXPECT_EQ(readBytes(folder.file("a.obj")), kSource);
        EXPECT_TRUE(readBytes(folder.file("big.obj")) == large);
        EXPECT_EQ(readBytes(folder.file("c.obj")), kSource + "v 9 9 9\n");
    }
    EXPECT_NE(::access(kept.c_str(), F_OK), 0) << "the run's folder outlived its store";
    ::unsetenv("XDG_STATE_HOME");
}

// Cancelled in the middle, the model being converted is saved whole or left as it was, and
// the later ones are not reached.
TEST(BatchRun, CancelledLeavesTheRestAsTheyWere) {
    TempFolder folder;
    const std::string model = largeModel(16, false);
    std::vector<BatchFile> files;
    for (int i = 0; i < 4; ++i) {
        const std::string path = folder.file("m" + std::to_string(i) + ".obj");
        writeBytes(path, model);
        files.push_back({path, model.size()});
    }
    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    BatchRun run(files, BatchOptions{}, disk, clock);
    run.start();
    // Once the second model is being read, and before it is done.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (run.progress().bytesDone <= model.size() && !run.ended() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    run.cancel();
    waitForEnd(run);

    const auto& results = run.results();
    EXPECT_TRUE(results[0].reached);
    EXPECT_EQ(results[0].job.outcome, JobOutcome::Done);
    std::size_t reached = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].path);
        const std::string now = readBytes(files[i].path);
        if (!results[i].reached) {
            EXPECT_TRUE(now == model) << "a model not reached was changed";
            continue;
        }
        ++reached;
        const bool saved = results[i].job.outcome == JobOutcome::Done;
        EXPECT_TRUE(saved || results[i].job.outcome == JobOutcome::Cancelled);
        EXPECT_EQ(now == model, !saved) << "saved half, or said so wrongly";
    }
    EXPECT_LT(reached, files.size()) << "the cancel came too late to test anything";
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"m0.obj", "m1.obj", "m2.obj", "m3.obj"}));
}

}  // namespace
}  // namespace meshfold::testing
