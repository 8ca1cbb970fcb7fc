#include "ui/convert_all/convert_progress.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

#include "widgets/caption_fit.h"

namespace meshfold::ui::convert_all {

ConvertProgress::ConvertProgress(QWidget* owner) : LayoutDialog(progressLayout(), owner) {
    setModal(false);
    auto* cancel = control<QPushButton>("cmdCancel");
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &ConvertProgress::reject);
}

void ConvertProgress::showProgress(const QString& converting, double fraction,
                                   const QString& timeLeft) {
    if (!cancelling_) control<QLabel>("lblConverting")->setText(converting);
    control<QProgressBar>("barBytes")
        ->setValue(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 100.0)));
    if (!cancelling_) control<QLabel>("lblTimeLeft")->setText(timeLeft);
}

void ConvertProgress::finish() {
    finished_ = true;
    done(QDialog::Accepted);
}

// The model being converted is finished or left as it was, never half saved: the window says
// so until the run has stopped.
void ConvertProgress::reject() {
    if (finished_ || cancelling_) return;
    cancelling_ = true;
    auto* converting = control<QLabel>("lblConverting");
    converting->setText(tr("Cancelling: the model being saved is finished or left as it was."));
    // The sentence is longer than the line of a model it stands in for: on the label's one
    // line it takes a smaller font rather than lose its end.
    converting->setFont(
        widgets::shrunkToFit(font(), widgets::kSmallestFontPoints, [&](const QFont& f) {
            return QFontMetrics(f).horizontalAdvance(converting->text()) <= converting->width();
        }));
    control<QLabel>("lblTimeLeft")->clear();
    control<QPushButton>("cmdCancel")->setEnabled(false);
    emit cancelAsked();
}

void ConvertProgress::closeEvent(QCloseEvent* event) {
    if (finished_) {
        event->accept();
        return;
    }
    event->ignore();
    reject();
}

}  // namespace meshfold::ui::convert_all
