// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/convert_all/layout_dialog.h"

class QCloseEvent;

namespace meshfold::ui::convert_all {

// The progress of a run, beside the main window (which stays usable): the model being
// converted, a bar by bytes and the time left. Cancel, Esc and the close button all ask the
// run to stop; the window stays, saying so, until the run has ended.
class ConvertProgress final : public LayoutDialog {
    Q_OBJECT
public:
    explicit ConvertProgress(QWidget* owner);

    // `fraction` of the bytes done, 0 to 1.
    void showProgress(const QString& converting, double fraction, const QString& timeLeft);
    // The run has ended: the window may close now.
    void finish();

signals:
    void cancelAsked();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool finished_ = false;
    bool cancelling_ = false;
};

}  // namespace meshfold::ui::convert_all
