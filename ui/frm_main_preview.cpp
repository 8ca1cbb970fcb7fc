// The main window's side of Options > Preview: the preview window follows every load and write.
#include <QAction>

#include "ui/frm_main.h"
#include "ui/frm_preview.h"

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
    preview_->show();
    preview_->raise();
}

void frmMain::loadStarting() {
    if (preview_) preview_->letGo();
}

void frmMain::previewListings() {
    if (preview_) preview_->listingsChanged();
}

}  // namespace meshfold::ui
