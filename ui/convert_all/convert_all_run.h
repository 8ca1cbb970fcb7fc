// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "core/batch/batch_run.h"
#include "ui/convert_all/model_collection.h"

class QWidget;

namespace meshfold::ui::convert_all {

class ConvertProgress;

// One Convert All run as the window shows it: the models converted on the run's own thread,
// the progress window kept up to date from the window's event loop, and at the end the
// summary (or, when every model was saved, the notice that says so).
class ConvertAllRun final : public QObject {
    Q_OBJECT
public:
    // Undoes the models of a run, given the run's conversion; offered on the summary.
    // True when it ran; false when something else runs that it must wait for.
    using UndoAll = std::function<bool(std::uint64_t conversion)>;
    // `keeper` keeps each model's content first, so that `undoAll` can put the run back.
    ConvertAllRun(QWidget& owner, CollectedModels models, BatchOptions options, FileSystem& files,
                  Clock& clock, ConversionKeeper* keeper = nullptr, UndoAll undoAll = {});
    ~ConvertAllRun() override;

    void start();
    void cancel();
    ConvertProgress* progressWindow() const;

signals:
    // The run has ended; `notice` is the status bar's word on it.
    void ended(const QString& notice);

private:
    void poll();
    void finish();

    QWidget& owner_;
    CollectedModels models_;
    BatchOptions options_;
    Clock& clock_;
    UndoAll undoAll_;
    BatchRun run_;
    QPointer<ConvertProgress> progress_;
    QTimer poll_;
    std::chrono::steady_clock::time_point started_{};
};

}  // namespace meshfold::ui::convert_all
