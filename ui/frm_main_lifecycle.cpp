// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and unloading the main window: the remembered placement, the start state of the
// controls, and the ways out.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include "ui/about/frm_about.h"
#include "ui/convert_all/convert_all_run.h"
#include "ui/frm_main.h"
#include "ui/frm_main_layout.h"
#include "ui/message_sink.h"
#include "ui/placement_settings.h"
#include "widgets/file_list.h"
#include "widgets/twips_pixels.h"
#include "widgets/window_geometry.h"

namespace meshfold::ui {

namespace {

// How long after the first show a window manager may take to tell the frame's size.
constexpr int kFrameWaitMs = 2000;

}  // namespace

void frmMain::setVisible(bool visible) {
    const bool loading = visible && !loaded_;
    if (loading) {
        loaded_ = true;
        Form_Load();
    }
    QMainWindow::setVisible(visible);
    if (!loading) return;
    // The stored size includes the frame, which the window system tells only once the window
    // is shown, some window managers a moment later: correct the size when it arrives.
    placement_ = widgets::ontoScreens(tallEnough(placement_));
    if (widgets::outerGeometry(*this) != placement_) applyOuterGeometry(placement_);
    frameKnownAtShow_ = frameGeometry().size() - size();
    framePending_ = true;
    QTimer::singleShot(kFrameWaitMs, this, [this] { framePending_ = false; });
}

bool frmMain::event(QEvent* event) {
    // Read before the event is handled: a deferred delete ends this window inside it.
    const bool geometryEvent = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    const bool handled = QMainWindow::event(event);
    if (geometryEvent && framePending_ && frameGeometry().size() - size() != frameKnownAtShow_) {
        framePending_ = false;
        placement_ = widgets::ontoScreens(tallEnough(placement_));
        applyOuterGeometry(placement_);
    }
    return handled;
}

void frmMain::Form_Load() {
    applyPlacement();
    check1_->setChecked(true);
    restoreOptions();
    QString error;
    if (!file1_->setPattern(QStringLiteral("*.obj"), error))
        report(tr("The folder \"%1\" cannot be listed: %2.").arg(file1_->folder(), error));
}

// Each value is read and applied before the next is read; a placement that lies off every
// screen (one since removed) is brought onto the primary screen.
void frmMain::applyPlacement() {
    const Settings store(settings_);
    readTwips_.left = store.read(settings::kMainLeft);
    widgets::setOuterLeft(*this, widgets::twipsToPixels(readTwips_.left));
    readTwips_.top = store.read(settings::kMainTop);
    widgets::setOuterTop(*this, widgets::twipsToPixels(readTwips_.top));
    readTwips_.width = store.read(settings::kMainWidth);
    widgets::setOuterWidth(*this, widgets::twipsToPixels(readTwips_.width));
    readTwips_.height = store.read(settings::kMainHeight);
    widgets::setOuterHeight(*this, widgets::twipsToPixels(readTwips_.height));

    defaultHeight_ = !store.holds(settings::kMainHeight);

    const QRect outer = widgets::outerGeometry(*this);
    placement_ = widgets::ontoScreens(tallEnough(outer));
    if (placement_ != outer) applyOuterGeometry(placement_);
}

// The default size leaves the layout's client height for the menu bar too, and the system's
// frame and menu bar are taller than the layout allowed for: without more height the status
// bar would cover the lowest rows of the file list and the lower list. A stored height is the
// user's own and is kept.
QRect frmMain::tallEnough(QRect outer) const {
    if (!defaultHeight_) return outer;
    // What the window holds beside the layout's client area: the frame, the title bar and the
    // menu bar; measured once shown, estimated before.
    const int chrome =
        isVisible() ? frameGeometry().height() - centralWidget()->height() - sbStatusBar_->height()
                    : frameGeometry().height() - height() + menuBar()->sizeHint().height();
    const int needed = chrome + widgets::twipsToPixels(frmMainClientHeight());
    outer.setHeight(std::max(widgets::twipsToPixels(readTwips_.height), needed));
    return outer;
}

void frmMain::applyOuterGeometry(const QRect& outer) {
    widgets::setOuterLeft(*this, outer.left());
    widgets::setOuterTop(*this, outer.top());
    widgets::setOuterWidth(*this, outer.width());
    widgets::setOuterHeight(*this, outer.height());
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A Convert All run is cancelled; the window closes once the model it is at is finished
    // or left as it was.
    if (convertAll_) {
        closeAfterConvertAll_ = true;
        convertAll_->cancel();
        event->ignore();
        return;
    }
    // Models being put back are all put back first; the window closes once that has ended.
    if (undoing_) {
        closeAfterUndo_ = true;
        event->ignore();
        return;
    }
    // A running load ends and a running write-back finishes first; the converter then calls
    // closeNow() and the close comes round again.
    if (!converter_.requestClose()) {
        event->ignore();
        return;
    }
    Form_Unload();
    timer1_->stop();
    event->accept();
}

void frmMain::Form_Unload() {
    closeOtherWindows();
    // One store takes both: where the placement could not be stored, the options are not tried.
    if (widgets::isMinimized(*this) || savePlacement()) saveOptions();
}

void frmMain::closeOtherWindows() {
    unloadAboutBox();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* window = *it;
        if (window == this || !window->isVisible()) continue;
        if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog) continue;
        window->close();
    }
}

bool frmMain::savePlacement() {
    const Settings store(settings_);
    const QRect outer = widgets::outerGeometry(*this);
    // A value that still shows as the pixels it was read as is written back as read, so a
    // window that was not moved stores what it was given (1000, not the 1005 of 67 pixels).
    const auto twips = [](int pixels, float read) {
        if (widgets::twipsToPixels(read) == pixels) return read;
        return static_cast<float>(widgets::pixelsToTwips(pixels));
    };
    const std::pair<const SettingKey<float>&, float> values[] = {
        {settings::kMainLeft, twips(outer.left(), readTwips_.left)},
        {settings::kMainTop, twips(outer.top(), readTwips_.top)},
        {settings::kMainWidth, twips(outer.width(), readTwips_.width)},
        {settings::kMainHeight, twips(outer.height(), readTwips_.height)},
    };
    for (const auto& [key, value] : values) {
        std::string error;
        if (!store.write(key, value, error)) {
            messages_.note(
                tr("the window placement was not saved: %1").arg(QString::fromStdString(error)));
            return false;
        }
    }
    return true;
}

void frmMain::mnufileexit_Click() { close(); }

void frmMain::mnuHelpAbout_Click() { showAboutBox(this); }

}  // namespace meshfold::ui
