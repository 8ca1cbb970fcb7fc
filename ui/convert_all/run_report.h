// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <vector>

#include "core/batch/batch_run.h"

namespace meshfold::ui::convert_all {

// What became of a model, in groups the summary sorts by: the ones that need a look first.
// Cancelled: the run was stopped while this model was read, and it was left as it was.
enum class ResultGroup { NotSaved = 0, Cancelled = 1, NotReached = 2, Saved = 3 };

struct ResultRow {
    QString name;
    QString result;  // "saved", "not saved: REASON", ...
    ResultGroup group = ResultGroup::Saved;
};

// One row for each model of a run that has ended, in the order of the run; `backup` is
// whether the run kept backups.
std::vector<ResultRow> resultRows(const std::vector<BatchFileResult>& results,
                                  const QStringList& shownNames, bool backup);

struct RunCounts {
    std::size_t models = 0;
    std::size_t saved = 0;
    std::size_t notSaved = 0;
    std::size_t cancelled = 0;
    std::size_t notReached = 0;
};
RunCounts countRows(const std::vector<ResultRow>& rows);

// The status bar's notice after a run: "Converted 35 of 37 models; 2 not saved; 1 cancelled".
QString runNotice(const RunCounts& counts);

// The rows as text for the clipboard: one model a line, "NAME: RESULT".
QString rowsAsText(const std::vector<ResultRow>& rows);

// The progress window's line: "Converting 12 of 37: ship.obj".
QString convertingLine(std::size_t index, std::size_t count, const QString& name);

// The time the rest of the run will take at the pace so far, once that can be told: after a
// second of work and some bytes done. Nothing before.
std::optional<std::chrono::seconds> timeLeft(std::chrono::steady_clock::duration elapsed,
                                             std::uint64_t bytesDone, std::uint64_t bytesTotal);
// "About 3 minutes left", "About 20 seconds left", "Less than 5 seconds left"; empty for none.
QString timeLeftText(std::optional<std::chrono::seconds> left);
// In place of the time left while the run waits: "Waiting for another program to release
// ship.obj".
QString waitingText(const std::string& path);

}  // namespace meshfold::ui::convert_all
