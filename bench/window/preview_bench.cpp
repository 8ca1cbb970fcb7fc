// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window/preview_bench.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "bench/window/surface_model.h"
#include "bench/window/synthetic_model.h"
#include "ui/frm_main.h"
#include "ui/frm_preview.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"
#include "widgets/preview/preview_view.h"

namespace meshfold::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Measures what the preview costs on two large models: time to draw, memory added, event-loop
// pauses and the redraw after a mouse turn. Each model is first loaded with the preview closed,
// then the preview is opened over it, then the model is loaded again with the preview open, and
// last the view is turned 30 times. Progress is read from the preview's own counters of builds and
// renders: a count is noted, something is set off, and the event loop is turned until the count
// has passed it. A probe on a zero-interval timer runs alongside and keeps the longest gap and the
// highest memory.
double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The second field of statm is the resident size in pages, counted here as 4096 bytes each. The
// first field is read only to step over it. If the file cannot be read the result is 0.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096L;
}

// At every turn of the event loop: the longest gap between two turns and the most memory held.
class LoopProbe {
public:
    LoopProbe() {
        timer_.setInterval(0);
        // The callback holds `this`, and the connection ends with `timer_`, so the probe has to
        // stay at one address while it lives.
        QObject::connect(&timer_, &QTimer::timeout, [this] { sample(); });
    }
    void start() {
        // Every figure is reset here, so a gap is never measured from before the start, and the
        // memory peak begins at the present level rather than at zero.
        last_ = Clock::now();
        longest_ = 0;
        mostResident_ = residentBytes();
        timer_.start();
    }
    void stop() {
        // One last sample before the timer stops, so a stall or a memory rise since the last
        // firing still counts.
        sample();
        timer_.stop();
    }
    double longestMs() const { return longest_; }
    long mostResident() const { return mostResident_; }

private:
    void sample() {
        const auto now = Clock::now();
        longest_ = std::max(longest_, msBetween(last_, now));
        last_ = now;
        mostResident_ = std::max(mostResident_, residentBytes());
    }
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
    long mostResident_ = 0;
};

// Tests the condition before turning the loop, so it returns at once when the condition already
// holds. False means that 60 s passed without it.
bool waitFor(const std::function<bool()>& done) {
    const auto start = Clock::now();
    while (!done()) {
        if (Clock::now() - start > std::chrono::seconds(60)) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

void verdict(const char* what, double value, const char* unit, double target) {
    std::printf("  %-44s %10.1f %-3s target <= %.4g %s  %s\n", what, value, unit, target, unit,
                value <= target ? "met" : "MISSED");
}

void load(ui::frmMain& window, const QString& folder, const QString& name) {
    auto* dir1 = window.findChild<widgets::FolderList*>("Dir1");
    auto* file1 = window.findChild<widgets::FileList*>("File1");
    QString error;
    dir1->setPath(folder, error);
    QCoreApplication::processEvents();
    file1->selectEntry(name);
    // The signal is emitted by hand, after the entry is selected, to stand for the user's click.
    emit file1->entryClicked();  // returns when the load has ended
}

void turns(ui::frmPreview& preview) {
    std::vector<double> times;
    double worstRender = 0;
    LoopProbe probe;
    probe.start();
    for (int turn = 0; turn < 30; ++turn) {
        // The count is read before the turn is sent, so a redraw that finishes inside the emit is
        // still noticed.
        const std::uint64_t before = preview.figures().renders;
        const auto start = Clock::now();
        emit preview.view(preview::AsRead)->turned(QPoint(6, 3));
        if (!waitFor([&] { return preview.figures().renders > before; })) break;
        times.push_back(msBetween(start, Clock::now()));
        worstRender = std::max(worstRender, preview.figures().renderMs);
    }
    probe.stop();
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    // With all 30 times in order this is index 15, the upper of the two middle values.
    std::printf("  a turn by the mouse, 30 turns: median %.1f ms, drawing alone at most %.1f ms\n",
                times[times.size() / 2], worstRender);
    verdict("a turn redrawn, worst of 30", times.back(), "ms", 50);
    verdict("longest event-loop pause while turning", probe.longestMs(), "ms", 50);
}

void benchOne(ui::frmMain& window, const QString& folder, const QString& name) {
    auto* item = window.findChild<QAction*>("mnuOptionsPreview");
    // The preview must be closed at this point, because the trigger further down toggles it and is
    // meant to open it.
    if (item->isChecked()) item->trigger();
    load(window, folder, name);
    QCoreApplication::processEvents();
    const double fileBytes = double(QFileInfo(folder + "/" + name).size());

    // Opened over listings already complete: what the preview adds to memory.
    LoopProbe probe;
    probe.start();
    // The baseline is taken with the model already loaded, so the difference from the peak leaves
    // out the listings' own memory.
    const long before = residentBytes();
    item->trigger();
    ui::frmPreview& preview = *window.findChild<ui::frmPreview*>();
    const std::uint64_t renders = preview.figures().renders;
    if (!waitFor([&] { return preview.figures().renders > renders; })) {
        std::printf("  the preview was not drawn!\n");
        return;
    }
    // Stopped before the picture is grabbed and saved, so that work counts neither as a pause nor
    // as memory of the preview.
    probe.stop();
    const double added = double(probe.mostResident() - before) / 1e6;
    const ui::PreviewFigures opened = preview.figures();
    // The whole file name goes in, extension included: surface.obj gives
    // meshfold-preview-surface.obj.png.
    const QString picture =
        QDir::temp().filePath(QStringLiteral("meshfold-preview-%1.png").arg(name));
    preview.grab().save(picture);

    // Open while the model loads: drawn after the listings are complete.
    const std::uint64_t builds = preview.figures().builds;
    load(window, folder, name);
    // Started only once the load has returned, so pauses inside the load itself are left out of
    // this figure.
    LoopProbe afterLoad;
    afterLoad.start();
    waitFor([&] {
        // A new build alone is not enough, as it still has to be drawn. If `renders` was 0,
        // opening the preview brought the count to at least 1, and this asks for at least 2.
        return preview.figures().builds > builds && preview.figures().renders > renders + 1;
    });
    afterLoad.stop();
    const ui::PreviewFigures loaded = preview.figures();

    std::printf("Preview of %.0f MB (%s): %s / %s\n", fileBytes / 1e6, name.toUtf8().constData(),
                preview.countText(preview::AsRead).toUtf8().constData(),
                preview.countText(preview::AsWritten).toUtf8().constData());
    std::printf("  the model held %.0f MB; %zu triangles; note: \"%s\"\n",
                double(opened.modelBytes) / 1e6, opened.drawnTriangles,
                preview.noteText().toUtf8().constData());
    std::printf("  opened over a loaded model: read %.0f ms, first drawing %.0f ms (%s)\n",
                opened.buildMs, opened.renderMs, picture.toUtf8().constData());
    verdict("listings complete to both views drawn", loaded.readyMs, "ms", 1000);
    verdict("memory the preview adds (peak)", added, "MB", 150);
    verdict("longest event-loop pause, opening it", probe.longestMs(), "ms", 50);
    verdict("longest event-loop pause, load end to drawn", afterLoad.longestMs(), "ms", 50);
    turns(preview);
    item->trigger();  // closed again
}

}  // namespace

void benchPreview(ui::frmMain& window, const std::string& dataFolder, std::uint64_t sizeMb) {
    const QString folder = QString::fromStdString(dataFolder) + "/preview";
    QDir().mkpath(folder);
    // Decimal megabytes: 200 gives 200,000,000 bytes.
    const std::uint64_t bytes = sizeMb * 1000 * 1000;
    const std::string scattered = (folder + "/benchmark.obj").toStdString();
    const std::string surface = (folder + "/surface.obj").toStdString();
    if (!writeModel(scattered, bytes, 20261222) || !writeSurfaceModel(surface, bytes)) {
        std::fprintf(stderr, "cannot write the preview's models in %s\n",
                     folder.toUtf8().constData());
        return;
    }
    benchOne(window, folder, QStringLiteral("surface.obj"));
    std::printf("\n");
    benchOne(window, folder, QStringLiteral("benchmark.obj"));
    QDir(folder).removeRecursively();
}

}  // namespace meshfold::bench
