// The main window's side of Options > Preview: the preview window follows every load and write.
#include <QAction>
#include <QPushButton>
#include <QScreen>

#include "ui/frm_main.h"
#include "ui/frm_preview.h"
#include "widgets/beside_placement.h"

namespace meshfold::ui {

void frmMain::mnuOptionsPreview_Click(bool checked) {
    if (!checked) {
        if (preview_) preview_->hide();
        return;
    }
    if (!preview_) {
        preview_ = new frmPreview(list2_, list1_, summaryPlaces_, this);
        // Closed by its title bar, it is unticked in the menu.
        connect(preview_, &frmPreview::closed, mnuOptionsPreview_,
                [this] { mnuOptionsPreview_->setChecked(false); });
        if (converter_.busy()) preview_->waitForListings();
    }
    if (!preview_->isVisible()) placePreview();
    preview_->show();
    preview_->raise();
}

namespace {

// What a window's frame and title bar add around it; none until the window system framed it.
QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The least size worth opening the preview at beside the main window.
constexpr QSize kLeastPreview(320, 240);

}  // namespace

// Each time it opens, beside this window where its screen has room, so the lists and Convert
// stay in sight; its frame is taken to be like this window's until it has one of its own.
void frmMain::placePreview() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QMargins own = frameMargins(*preview_);
    const QMargins margins = own.isNull() ? frameMargins(*this) : own;
    // A size the user gave it is kept; one it was shrunk to for want of room is not.
    const QSize inner =
        own.isNull() ? preview_->sizeHint() : preview_->size().expandedTo(preview_->sizeHint());
    const QSize outside(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect convert(Command1_->mapToGlobal(QPoint(0, 0)), Command1_->size());
    const QRect outer = widgets::placeBeside({frameGeometry(), convert, screen->availableGeometry(),
                                              inner + outside, kLeastPreview + outside});
    preview_->setGeometry(outer.marginsRemoved(margins));
}

void frmMain::loadStarting() {
    if (preview_) preview_->letGo();
}

void frmMain::previewListings() {
    if (preview_) preview_->listingsChanged();
}

}  // namespace meshfold::ui
