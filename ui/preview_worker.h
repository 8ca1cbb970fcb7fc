// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/preview/source_order.h"
#include "widgets/preview/camera.h"
#include "widgets/preview/prepared_model.h"

namespace meshfold {
class Listing;
}

namespace meshfold::ui {

// The preview's thread: it reads a model from the listings and draws it, so the window's event
// loop never waits for either. A newer build cancels an older one; of the drawings asked for
// while one is drawn, only the newest is drawn next. What it makes is handed to callbacks on
// its own thread.
class PreviewWorker {
public:
    using Views = std::array<QImage, preview::kViews>;
    // The model read, or null when there was not enough memory to read it.
    using BuildDone = std::function<void(std::shared_ptr<const widgets::PreparedModel>, double ms)>;
    // The drawings, the time taken and how many triangles were drawn.
    using RenderDone = std::function<void(Views, double ms, std::size_t triangles)>;

    PreviewWorker();
    ~PreviewWorker();
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    // Reads `output`, which must stay unchanged until the result is handed over or letGo()
    // returns.
    void build(const Listing& output, preview::SourceOrder source, std::uint64_t triangleBudget,
               BuildDone done);
    // Stops any build; once it returns, nothing reads the listing.
    void letGo();
    // Draws the latest model built.
    void render(const widgets::Camera& camera, QSize size, RenderDone done);

private:
    struct BuildJob {
        const Listing* output;
        preview::SourceOrder source;
        std::uint64_t triangleBudget;
        BuildDone done;
    };
    struct RenderJob {
        widgets::Camera camera;
        QSize size;
        RenderDone done;
    };

    void run();
    void runBuild(BuildJob job);
    void runRender(const RenderJob& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable letGo_;
    std::optional<BuildJob> buildJob_;
    std::optional<RenderJob> renderJob_;
    bool reading_ = false;
    bool stop_ = false;
    std::atomic<bool> cancel_{false};
    std::shared_ptr<const widgets::PreparedModel> model_;  // the worker's own
    std::thread thread_;
};

}  // namespace meshfold::ui
