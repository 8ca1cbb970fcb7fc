// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/frm_about.h"

#include <QPointer>

#include "ui/about/frm_about_dialog.h"

namespace meshfold::ui {

namespace {

// The about box while it is open; at most one, since it is application-modal.
QPointer<frmAbout> loadedBox;

}  // namespace

void showAboutBox(QWidget* owner) {
    QPointer<frmAbout> box = new frmAbout(owner);
    loadedBox = box;
    box->centreOnOwner();
    box->exec();
    // The owner may have been destroyed while the box was up, taking the box with it.
    delete box.data();
}

bool isAboutBoxLoaded() { return !loadedBox.isNull(); }

void unloadAboutBox() {
    if (frmAbout* box = loadedBox) {
        loadedBox.clear();
        box->done(QDialog::Rejected);
    }
}

}  // namespace meshfold::ui
