// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/frm_about_dialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "core/version.h"
#include "ui/about/about_layout.h"
#include "widgets/app_icon.h"
#include "widgets/caption_fit.h"
#include "widgets/control_set.h"
#include "widgets/layout_text.h"
#include "widgets/twips_pixels.h"

namespace meshfold::ui {

namespace {

qreal logicalDpiFor(const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// The owner's window frame, or none before it has one; a dialog's title bar is taken to be as
// high as its owner's, since the dialog's own frame is unknown until it is first shown.
QMargins frameMarginsOf(const QWidget* widget) {
    const QWindow* window = widget ? widget->windowHandle() : nullptr;
    return window ? window->frameMargins() : QMargins();
}

// The name the box's texts are translated under (about_layout.h).
constexpr const char* kContext = "frmAbout";

constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

QPoint centredFramePosition(const QRect& ownerFrame, const QSize& clientSize,
                            const QMargins& frame) {
    const QSize outer = clientSize.grownBy(frame);
    const QPoint ownerCentre =
        ownerFrame.topLeft() + QPoint(ownerFrame.width() / 2, ownerFrame.height() / 2);
    return ownerCentre - QPoint(outer.width() / 2, outer.height() / 2);
}

frmAbout::frmAbout(QWidget* owner) : QDialog(owner, kFixedDialogFlags) {
    setObjectName("frmAbout");
    // The version goes in the title, where it moves none of the box's fixed texts.
    setWindowTitle(widgets::layoutText(kContext, about::kCaption) + QLatin1Char(' ') +
                   QString::fromUtf8(kVersion));
    setWindowIcon(widgets::applicationIcon());
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);

    const qreal dpi = logicalDpiFor(owner);
    setFixedSize(widgets::twipsToPixels(about::kClientWidthTwips, about::kClientHeightTwips, dpi));
    setFont(widgets::fittedFont(font(), about::layout(), dpi, kContext));
    controls_ = widgets::buildControls(about::layout(), *this, dpi, kContext);

    auto* ok = qobject_cast<QPushButton*>(control("cmdOK"));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::centreOnOwner() {
    const QWidget* owner = parentWidget();
    if (!owner) return;
    const QWidget* ownerWindow = owner->window();
    move(centredFramePosition(ownerWindow->frameGeometry(), size(), frameMarginsOf(ownerWindow)));
}

void frmAbout::reject() { cmdOK_Click(); }

void frmAbout::cmdOK_Click() {
    emit cmdOKClicked();
    done(QDialog::Accepted);
}

// The box offers no minimize, but some window managers give one all the same (openbox, from
// its window menu and title bar), and iconify the owner with it: with no task bar there would
// be nothing left to click. A minimized box comes back at once, its owner with it.
void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    QTimer::singleShot(0, this, [this] {
        if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
            if (owner->isMinimized()) owner->showNormal();
        showNormal();
        raise();
        activateWindow();
    });
}

}  // namespace meshfold::ui
