// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/batch/job.h"
#include "core/clock.h"
#include "core/file_system.h"
#include "core/undo/conversion_keeper.h"

namespace meshfold {

// One model of a run: where it is, and its size when it was listed (for the progress by bytes).
struct BatchFile {
    std::string path;
    std::uint64_t size = 0;
};

// The options every model of a run is condensed with.
struct BatchOptions {
    bool keepComments = false;
    bool foldObjects = false;
    bool backup = false;
};

// What became of one model of a run.
struct BatchFileResult {
    bool reached = false;  // false: the run was cancelled before this model
    JobResult job;         // once reached
    // Set when the model is a name of a file done earlier in the run (a link, a second name):
    // that earlier name and its place in the list, and nothing was done to it again.
    std::optional<std::string> sameFileAs;
    std::size_t sameFileIndex = 0;
};

// How far a run is, as one consistent look at it.
struct BatchProgress {
    std::size_t current = 0;   // the index of the model being converted (== count once ended)
    std::size_t finished = 0;  // models done with, whatever became of them
    std::uint64_t bytesDone = 0;
    std::uint64_t bytesTotal = 0;
    bool ended = false;
    // The file another program holds, which the run waits for to be released; empty when it
    // waits for none. And how long the run has waited so far, all waits together: time that
    // says nothing of the pace of its work.
    std::string waitingFor;
    std::chrono::steady_clock::duration waited{};
};

// Condenses and saves the models of a list one after another on a thread of its own, each as
// runJob does it in place, so the caller's thread never waits on a file. Cancelling stops the
// model being read before its save begins (a save already begun is finished) and reaches no
// later model.
class BatchRun final : private JobWatch {
public:
    // `keeper`, when given, keeps each model's content before it is replaced, all of them as
    // one conversion, so the run can be undone.
    BatchRun(std::vector<BatchFile> files, BatchOptions options, FileSystem& fileSystem,
             Clock& clock, ConversionKeeper* keeper = nullptr);
    // Cancels the run and waits for the model it is at.
    ~BatchRun() override;
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    void start();
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }

    // The wait on another program's lock for whatever run is going on the calling thread: it
    // tells the run's progress and gives up once the run is cancelled. Elsewhere it waits.
    static bool lockWaitOnThisThread(const std::string& name, bool first);

    const std::vector<BatchFile>& files() const { return files_; }
    // The conversion the keeper was told of at the start (0 without a keeper): the run's models
    // are undone together under it.
    std::uint64_t conversion() const { return conversion_; }
    BatchProgress progress() const;
    bool ended() const { return ended_.load(std::memory_order_acquire); }
    // Once ended(): one result for each model, in the order of the list.
    const std::vector<BatchFileResult>& results() const { return results_; }

private:
    void run();
    void runOne(std::size_t index, const std::optional<std::string>& sameFileAs);
    // The job of one model, its content kept before it is replaced.
    JobResult convertKept(const Job& job);
    void progressed(std::uint64_t bytesRead) override;
    void aboutToSave() override;
    bool waitingFor(const std::string& name, bool first);
    bool lockWaiting(const std::string& name, bool first) override {
        return waitingFor(name, first);
    }
    void waitEnded();
    bool cancelled() const override { return cancelled_.load(std::memory_order_relaxed); }

    const std::vector<BatchFile> files_;
    const BatchOptions options_;
    FileSystem& fileSystem_;
    Clock& clock_;
    ConversionKeeper* const keeper_;
    std::uint64_t conversion_ = 0;
    KeptCopy* copying_ = nullptr;  // the copy of the model being converted, until it is whole
    std::uint64_t bytesTotal_ = 0;
    std::vector<BatchFileResult> results_;  // written by the run's thread until ended()
    std::ostringstream unused_;             // only a dry run writes here

    std::atomic<bool> cancelled_{false};
    std::atomic<bool> ended_{false};
    mutable std::mutex progressMutex_;
    std::size_t current_ = 0;
    std::uint64_t bytesBefore_ = 0;  // of the models done with
    std::uint64_t currentRead_ = 0;  // of the model being read
    std::string waitingFor_;
    std::chrono::steady_clock::time_point waitBegan_{};
    std::chrono::steady_clock::duration waited_{};
    std::thread thread_;
};

}  // namespace meshfold
