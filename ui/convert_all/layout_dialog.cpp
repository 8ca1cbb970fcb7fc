// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/convert_all/layout_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "ui/about/frm_about_dialog.h"
#include "widgets/app_icon.h"
#include "widgets/caption_fit.h"
#include "widgets/twips_pixels.h"

namespace meshfold::ui::convert_all {

namespace {

constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

qreal logicalDpiFor(const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

LayoutDialog::LayoutDialog(const WindowLayout& layout, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags) {
    setObjectName(QString::fromUtf8(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setWindowIcon(widgets::applicationIcon());
    setSizeGripEnabled(false);
    const qreal dpi = logicalDpiFor(owner);
    setFixedSize(widgets::twipsToPixels(layout.clientWidth, layout.clientHeight, dpi));
    setFont(widgets::fittedFont(font(), layout.rows, dpi));
    controls_ = widgets::buildControls(layout.rows, *this, dpi);
}

void LayoutDialog::setVisible(bool visible) {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (visible && !placed_ && owner) {
        placed_ = true;
        const QWindow* handle = owner->windowHandle();
        move(centredFramePosition(owner->frameGeometry(), size(),
                                  handle ? handle->frameMargins() : QMargins()));
    }
    QDialog::setVisible(visible);
}

}  // namespace meshfold::ui::convert_all
