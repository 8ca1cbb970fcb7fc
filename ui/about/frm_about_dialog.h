// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "widgets/control_set.h"

namespace meshfold::ui {

// Where a window of client size `clientSize` with `frame` around it goes so that its outer
// frame is centred on `ownerFrame`: the top-left of its outer frame, in screen coordinates,
// which is what QWidget::move takes for a window.
QPoint centredFramePosition(const QRect& ownerFrame, const QSize& clientSize,
                            const QMargins& frame);

// The about box: a fixed, modal dialog of static texts and one button. Every way of closing it
// (the button, Enter, Esc, the close button, the control menu) runs cmdOK_Click.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner);

    QWidget* control(const QString& name) const { return controls_.get<QWidget>(name); }

    // Moves the box so that it stands centred on its owner as the owner stands now.
    void centreOnOwner();

    // Esc, the close button and the control menu reach the dialog as a rejection.
    void reject() override;

public slots:
    void cmdOK_Click();

protected:
    void changeEvent(QEvent* event) override;

signals:
    // Sent by cmdOK_Click just before the box closes.
    void cmdOKClicked();

private:
    widgets::ControlSet controls_;
};

}  // namespace meshfold::ui
