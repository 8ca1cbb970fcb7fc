// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview_worker.h"

#include <chrono>

#include "core/preview/model_reader.h"
#include "widgets/preview/software_renderer.h"

namespace meshfold::ui {

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

// thread_ is declared last, so the mutex, conditions and flags that run() uses exist before the
// thread starts.
PreviewWorker::PreviewWorker() : thread_([this] { run(); }) {}

// Jobs still waiting are dropped without their callbacks, because run() tests stop_ first. A
// drawing under way is finished before join() returns.
PreviewWorker::~PreviewWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        cancel_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PreviewWorker::build(const Listing& output, preview::SourceOrder source,
                          std::uint64_t triangleBudget, BuildDone done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        buildJob_ = BuildJob{&output, std::move(source), triangleBudget, std::move(done)};
        // Set under the mutex, as is the reset in run(): once the worker has taken the new job,
        // this request can no longer cancel it.
        cancel_ = true;  // a build under way gives way to this one
    }
    wake_.notify_all();
}

// Must not be called from a build's callback: reading_ stays true until that callback returns, so
// the wait would never end.
void PreviewWorker::letGo() {
    std::unique_lock<std::mutex> lock(mutex_);
    buildJob_.reset();
    cancel_ = true;
    letGo_.wait(lock, [this] { return !reading_; });
}

void PreviewWorker::render(const widgets::Camera& camera, QSize size, RenderDone done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Replaces a drawing still waiting, whose callback is then never called.
        renderJob_ = RenderJob{camera, size, std::move(done)};
    }
    wake_.notify_all();
}

void PreviewWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || buildJob_ || renderJob_; });
        if (stop_) return;
        // Builds go before drawings, so a drawing asked for together with a build shows the new
        // model.
        if (buildJob_) {
            BuildJob job = std::move(*buildJob_);
            buildJob_.reset();
            cancel_ = false;
            reading_ = true;
            // The work and its callback run unlocked, so other threads can queue or cancel jobs
            // meanwhile.
            lock.unlock();
            runBuild(std::move(job));
            lock.lock();
            reading_ = false;
            letGo_.notify_all();
            continue;
        }
        RenderJob job = std::move(*renderJob_);
        renderJob_.reset();
        lock.unlock();
        runRender(job);
        lock.lock();
    }
}

void PreviewWorker::runBuild(BuildJob job) {
    const auto start = std::chrono::steady_clock::now();
    preview::ReadOptions options;
    options.triangleBudget = job.triangleBudget;
    options.cancel = &cancel_;
    std::shared_ptr<const widgets::PreparedModel> prepared;
    try {
        std::optional<preview::PreviewModel> read =
            preview::readModel(*job.output, job.source, options);
        // No callback is made, and model_ keeps the earlier model for drawings.
        if (!read) return;  // cancelled: a newer build or letGo() takes over
        prepared =
            std::make_shared<const widgets::PreparedModel>(widgets::prepare(std::move(*read)));
    } catch (const std::bad_alloc&) {
        // No preview rather than no program: the window is told, with no model.
        model_.reset();
        job.done(nullptr, millisecondsSince(start));
        return;
    }
    // Only the worker's thread touches model_ while it runs, so no lock is needed.
    model_ = prepared;
    job.done(std::move(prepared), millisecondsSince(start));
}

void PreviewWorker::runRender(const RenderJob& job) {
    // Without a model, before the first build or after one ran out of memory, the request is
    // dropped and its callback is not called.
    if (!model_) return;
    const auto start = std::chrono::steady_clock::now();
    std::size_t drawn = 0;
    Views views = widgets::renderViews(*model_, job.camera, job.size, 0, &drawn);
    job.done(std::move(views), millisecondsSince(start), drawn);
}

}  // namespace meshfold::ui
