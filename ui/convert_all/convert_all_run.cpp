// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/convert_all/convert_all_run.h"

#include <QWidget>

#include "ui/convert_all/convert_progress.h"
#include "ui/convert_all/convert_summary.h"
#include "ui/convert_all/run_report.h"

namespace meshfold::ui::convert_all {

namespace {

// Often enough for a bar that moves smoothly, seldom enough to cost the window nothing.
constexpr int kPollMs = 50;

}  // namespace

ConvertAllRun::ConvertAllRun(QWidget& owner, CollectedModels models, BatchOptions options,
                             FileSystem& files, Clock& clock, ConversionKeeper* keeper,
                             UndoAll undoAll)
    : QObject(&owner),
      owner_(owner),
      models_(std::move(models)),
      options_(options),
      clock_(clock),
      undoAll_(std::move(undoAll)),
      run_(models_.files, options, files, clock, keeper) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &ConvertAllRun::poll);
}

ConvertAllRun::~ConvertAllRun() { delete progress_.data(); }

ConvertProgress* ConvertAllRun::progressWindow() const { return progress_; }

void ConvertAllRun::start() {
    progress_ = new ConvertProgress(&owner_);
    connect(progress_, &ConvertProgress::cancelAsked, this, &ConvertAllRun::cancel);
    started_ = clock_.now();
    poll();
    progress_->show();
    run_.start();
    poll_.start();
}

void ConvertAllRun::cancel() { run_.cancel(); }

void ConvertAllRun::poll() {
    const BatchProgress now = run_.progress();
    if (now.ended) {
        finish();
        return;
    }
    if (!progress_) return;
    const std::size_t count = models_.files.size();
    const std::size_t at = std::min(now.current, count > 0 ? count - 1 : 0);
    // By bytes, so one large model moves the bar smoothly; by models when all are empty.
    double fraction = 1.0;
    if (now.bytesTotal > 0)
        fraction = static_cast<double>(now.bytesDone) / static_cast<double>(now.bytesTotal);
    else if (count > 0)
        fraction = static_cast<double>(now.finished) / static_cast<double>(count);
    // No time is promised while another program holds a model: the wait may last for ever, and
    // it tells nothing of the pace of the work.
    const QString left = now.waitingFor.empty()
                             ? timeLeftText(timeLeft(clock_.now() - started_ - now.waited,
                                                     now.bytesDone, now.bytesTotal))
                             : waitingText(now.waitingFor);
    progress_->showProgress(
        convertingLine(at, count, models_.shownNames.value(static_cast<qsizetype>(at))), fraction,
        left);
}

void ConvertAllRun::finish() {
    poll_.stop();
    if (progress_) progress_->finish();
    std::vector<ResultRow> rows = resultRows(run_.results(), models_.shownNames, options_.backup);
    const RunCounts counts = countRows(rows);
    const QString notice = runNotice(counts);
    QString headline = notice + QStringLiteral(".");
    for (const QString& folder : models_.unreadableFolders)
        headline += tr(" Could not list %1.").arg(folder);
    for (const QString& file : models_.leftOut) headline += tr(" Left out %1.").arg(file);
    // The run is undone as one, whichever window tells of it; nothing saved, nothing to undo.
    std::function<bool()> undo;
    if (undoAll_ && counts.saved > 0)
        undo = [undoAll = undoAll_, conversion = run_.conversion()] { return undoAll(conversion); };
    const bool allSaved = counts.saved == counts.models && models_.unreadableFolders.isEmpty() &&
                          models_.leftOut.isEmpty();
    LayoutDialog* shown = allSaved ? static_cast<LayoutDialog*>(new ConvertAllSaved(
                                         &owner_, std::move(rows), headline, undo))
                                   : new ConvertSummary(&owner_, std::move(rows), headline, undo);
    shown->show();
    emit ended(notice);
}

}  // namespace meshfold::ui::convert_all
