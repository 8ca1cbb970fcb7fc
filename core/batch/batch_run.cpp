// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/batch_run.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "core/batch/same_file.h"

namespace meshfold {

BatchRun::BatchRun(std::vector<BatchFile> files, BatchOptions options, FileSystem& fileSystem,
                   Clock& clock)
    : files_(std::move(files)),
      options_(options),
      fileSystem_(fileSystem),
      clock_(clock),
      results_(files_.size()) {
    for (const BatchFile& file : files_) bytesTotal_ += file.size;
}

BatchRun::~BatchRun() {
    cancel();
    if (thread_.joinable()) thread_.join();
}

void BatchRun::start() {
    thread_ = std::thread([this] { run(); });
}

BatchProgress BatchRun::progress() const {
    BatchProgress shown;
    shown.bytesTotal = bytesTotal_;
    shown.ended = ended();
    const std::lock_guard lock(progressMutex_);
    shown.current = current_;
    shown.finished = std::min(current_, files_.size());
    const std::uint64_t size = current_ < files_.size() ? files_[current_].size : 0;
    // A model that grew since it was listed moves the bar no further than its listed size.
    shown.bytesDone = bytesBefore_ + std::min(currentRead_, size);
    return shown;
}

void BatchRun::progressed(std::uint64_t bytesRead) {
    const std::lock_guard lock(progressMutex_);
    currentRead_ = bytesRead;
}

void BatchRun::run() {
    std::vector<std::string> paths;
    paths.reserve(files_.size());
    for (const BatchFile& file : files_) paths.push_back(file.path);
    const auto earlier = earlierNames(paths, fileSystem_);
    for (std::size_t i = 0; i < files_.size() && !cancelled(); ++i) {
        runOne(i, earlier[i]);
        const std::lock_guard lock(progressMutex_);
        bytesBefore_ += files_[i].size;
        currentRead_ = 0;
        current_ = i + 1;
    }
    {
        const std::lock_guard lock(progressMutex_);
        current_ = files_.size();
    }
    ended_.store(true, std::memory_order_release);
}

void BatchRun::runOne(std::size_t index, const std::optional<std::string>& sameFileAs) {
    BatchFileResult& result = results_[index];
    result.reached = true;
    if (sameFileAs) {
        result.sameFileAs = sameFileAs;
        return;
    }
    Job job;
    job.input = files_[index].path;
    job.outputPath = job.input;
    job.destination = Job::Destination::InPlace;
    job.keepComments = options_.keepComments;
    job.foldObjects = options_.foldObjects;
    job.backup = options_.backup;
    std::ostringstream unused;  // only a dry run writes here
    result.job = runJob(job, fileSystem_, clock_, unused, this);
}

}  // namespace meshfold
