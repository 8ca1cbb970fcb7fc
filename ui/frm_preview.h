// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/preview/preview_model.h"
#include "core/summary_places.h"
#include "ui/preview_worker.h"
#include "widgets/preview/camera.h"

class QLabel;

namespace meshfold {
class Listing;
}

namespace meshfold::widgets {
class PreviewView;
}

namespace meshfold::ui {

// What the preview shows the latest model with, for the benchmark and the tests.
struct PreviewFigures {
    double buildMs = 0;   // reading the listings, from the request to the model
    double readyMs = 0;   // from the request to the first drawing shown
    double renderMs = 0;  // the latest drawing of both views
    std::uint64_t builds = 0;
    std::uint64_t renders = 0;
    std::size_t modelBytes = 0;
    std::size_t drawnTriangles = 0;  // in the latest drawing
};

// "Meshfold II - Preview": the model as read and as written, side by side, each part in its
// own colour, turned together. It reads the main window's listings, never the file.
class frmPreview final : public QWidget {
    Q_OBJECT
    friend class frmPreviewTestPeer;

public:
    frmPreview(const Listing& output, const Listing& summary, const SummaryPlaces& places,
               QWidget* owner);
    ~frmPreview() override;

    // The listings hold a finished load or write: show them, unless they are what is shown.
    void listingsChanged();
    // A load is about to change the listings: stop reading them, and read nothing until the
    // next listingsChanged().
    void letGo();
    // For a preview opened while an operation runs: the listings are not to be read yet.
    void waitForListings() { waiting_ = true; }
    // Two versions of a file side by side instead of the listings, each as the file holds it,
    // with its counts under it: `left` and `right` are the versions' bytes. Shown until the
    // listings change.
    void compare(const QString& leftHeading, std::string_view left, const QString& rightHeading,
                 std::string_view right);

    const PreviewFigures& figures() const { return figures_; }
    widgets::PreviewView* view(preview::View which) const { return views_[which]; }
    QString countText(preview::View which) const;
    QString noteText() const;

signals:
    void closed();
    void built();  // a model has been read and its first drawing asked for
    void drawn();  // a drawing has been shown

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool comparing() const { return comparison_[0] != nullptr; }
    void buildLayout();
    void startBuild();
    void takeModel(std::shared_ptr<const widgets::PreparedModel> model, double ms);
    void takeViews(PreviewWorker::Views views, double ms, std::size_t triangles);
    void showCounts();
    void redraw();
    void turn(QPoint delta);
    void zoom(int steps);
    void fit();
    void setNotice(const QString& text);
    void endComparison();
    void drawComparison();

    const Listing& output_;
    const Listing& summary_;
    const SummaryPlaces& places_;
    std::array<widgets::PreviewView*, preview::kViews> views_{};
    std::array<QLabel*, preview::kViews> counts_{};
    std::array<QLabel*, preview::kViews> headings_{};
    // The two versions compared, one per view, each drawn as read; none in the usual mode.
    std::array<std::shared_ptr<const widgets::PreparedModel>, preview::kViews> comparison_;
    QLabel* note_ = nullptr;
    widgets::Camera camera_;
    std::shared_ptr<const widgets::PreparedModel> model_;
    std::uint64_t triangleBudget_ = 1'000'000;
    bool stale_ = true;          // the listings changed since the last build was asked for
    bool waiting_ = false;       // a load is changing the listings
    bool firstDrawing_ = false;  // of the latest model, still to come
    QElapsedTimer sinceAsked_;   // since the latest build was asked for
    std::uint64_t askedGeneration_ = 0;
    std::uint64_t buildSerial_ = 0;  // of the latest build asked for
    PreviewFigures figures_;
    std::unique_ptr<PreviewWorker> worker_;  // last: it stops before the rest goes
};

}  // namespace meshfold::ui
