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
                             FileSystem& files, Clock& clock)
    : QObject(&owner),
      owner_(owner),
      models_(std::move(models)),
      options_(options),
      clock_(clock),
      run_(models_.files, options, files, clock) {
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
    const auto left = timeLeft(clock_.now() - started_, now.bytesDone, now.bytesTotal);
    progress_->showProgress(
        convertingLine(at, count, models_.shownNames.value(static_cast<qsizetype>(at))), fraction,
        timeLeftText(left));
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
    LayoutDialog* shown =
        counts.saved == counts.models && models_.unreadableFolders.isEmpty()
            ? static_cast<LayoutDialog*>(new ConvertAllSaved(&owner_, std::move(rows), headline))
            : new ConvertSummary(&owner_, std::move(rows), headline);
    shown->show();
    emit ended(notice);
}

}  // namespace meshfold::ui::convert_all
