// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/batch_run.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "core/batch/same_file.h"

namespace meshfold {

namespace {

// The run going on on this thread, for the file system's waits on another program's lock.
thread_local BatchRun* runOnThisThread = nullptr;

}  // namespace

bool BatchRun::lockWaitOnThisThread(const std::string& name, bool first) {
    return runOnThisThread == nullptr || runOnThisThread->waitingFor(name, first);
}

// Calls after the first keep waitBegan_, so the time counts from the start of the wait. An empty
// waitingFor_ starts a wait even when `first` is false, since waitEnded may have closed the one
// before.
bool BatchRun::waitingFor(const std::string& name, bool first) {
    const std::lock_guard lock(progressMutex_);
    if (first || waitingFor_.empty()) {
        waitingFor_ = name;
        waitBegan_ = clock_.now();
    }
    return !cancelled();
}

// Clearing the name makes a second call add nothing: a wait from 10 s to 13 s adds 3 s once,
// whoever ends it. It locks progressMutex_ itself, so no caller may hold it.
void BatchRun::waitEnded() {
    const std::lock_guard lock(progressMutex_);
    if (waitingFor_.empty()) return;
    waited_ += clock_.now() - waitBegan_;
    waitingFor_.clear();
}

// results_ is sized from files_, declared before it, as `files` is already moved from. It never
// grows, so references into it stay valid.
BatchRun::BatchRun(std::vector<BatchFile> files, BatchOptions options, FileSystem& fileSystem,
                   Clock& clock, ConversionKeeper* keeper)
    : files_(std::move(files)),
      options_(options),
      fileSystem_(fileSystem),
      clock_(clock),
      keeper_(keeper),
      results_(files_.size()) {
    for (const BatchFile& file : files_) bytesTotal_ += file.size;
}

BatchRun::~BatchRun() {
    cancel();
    // The thread uses the members, so it must end before they go; a run never started has nothing
    // to join.
    if (thread_.joinable()) thread_.join();
}

// Call it once: assigning over a running thread ends the program. conversion_ is set first because
// the new thread reads it without a lock.
void BatchRun::start() {
    if (keeper_) conversion_ = keeper_->beginConversion();
    thread_ = std::thread([this] { run(); });
}

BatchProgress BatchRun::progress() const {
    BatchProgress shown;
    shown.bytesTotal = bytesTotal_;
    // Read before the lock, so that a true `ended` comes with the final current_.
    shown.ended = ended();
    const std::lock_guard lock(progressMutex_);
    shown.current = current_;
    shown.finished = std::min(current_, files_.size());
    // With listed sizes 100 and 50, the second model at 70 bytes read shows 100 + 50 = 150.
    const std::uint64_t size = current_ < files_.size() ? files_[current_].size : 0;
    // A model that grew since it was listed moves the bar no further than its listed size.
    shown.bytesDone = bytesBefore_ + std::min(currentRead_, size);
    shown.waitingFor = waitingFor_;
    shown.waited = waited_;
    if (!waitingFor_.empty()) shown.waited += clock_.now() - waitBegan_;
    return shown;
}

void BatchRun::progressed(std::uint64_t bytesRead) {
    waitEnded();  // reading again, the run waits no more
    const std::lock_guard lock(progressMutex_);
    currentRead_ = bytesRead;
}

void BatchRun::run() {
    runOnThisThread = this;
    std::vector<std::string> paths;
    paths.reserve(files_.size());
    for (const BatchFile& file : files_) paths.push_back(file.path);
    const auto earlier = earlierNames(paths, fileSystem_);
    for (std::size_t i = 0; i < files_.size() && !cancelled(); ++i) {
        runOne(i, earlier[i]);
        // A job that gave up waiting reads no further, so its wait is closed here.
        waitEnded();
        const std::lock_guard lock(progressMutex_);
        bytesBefore_ += files_[i].size;
        currentRead_ = 0;
        current_ = i + 1;
    }
    {
        const std::lock_guard lock(progressMutex_);
        // A cancelled loop stops short of the count; bytesBefore_ still tells only the models gone
        // through.
        current_ = files_.size();
    }
    runOnThisThread = nullptr;
    // Stored last: the release makes results_ visible to a thread that sees ended().
    ended_.store(true, std::memory_order_release);
}

void BatchRun::runOne(std::size_t index, const std::optional<std::string>& sameFileAs) {
    BatchFileResult& result = results_[index];
    result.reached = true;
    if (sameFileAs) {
        result.sameFileAs = sameFileAs;
        const auto earlier = std::ranges::find(files_, *sameFileAs, &BatchFile::path);
        result.sameFileIndex = static_cast<std::size_t>(earlier - files_.begin());
        return;
    }
    Job job;
    job.input = files_[index].path;
    job.outputPath = job.input;
    job.destination = Job::Destination::InPlace;
    job.keepComments = options_.keepComments;
    job.foldObjects = options_.foldObjects;
    job.backup = options_.backup;
    result.job = keeper_ ? convertKept(job) : runJob(job, fileSystem_, clock_, unused_, this);
}

// Runs from the job just before its save and again from convertKept; the null pointer makes the
// second call, or one without a keeper, do nothing.
void BatchRun::aboutToSave() {
    if (copying_) keeper_->finishCopy(*copying_);
    copying_ = nullptr;
}

// The copy is made while the job reads the model, and is whole before the save replaces it.
JobResult BatchRun::convertKept(const Job& job) {
    KeptCopy kept = keeper_->keepBefore(conversion_, job.input);
    copying_ = &kept;
    JobResult result = runJob(job, fileSystem_, clock_, unused_, this);
    // A job that failed before its save never finished the copy, and copying_ must not outlive
    // `kept`.
    aboutToSave();
    if (result.done() && result.read && result.saved)
        keeper_->saved(kept, *result.read, *result.saved);
    else
        keeper_->notSaved(kept);
    // A lost copy does not fail the job: the model is saved, and the loss joins any notice after
    // "; ".
    if (result.done() && !kept.kept()) {
        const std::string lost = "its earlier content could not be kept for undo: " + kept.failure;
        result.notice = result.notice.empty() ? lost : result.notice + "; " + lost;
    }
    return result;
}

}  // namespace meshfold
