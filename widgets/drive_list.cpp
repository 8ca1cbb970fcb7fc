// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/drive_list.h"

#include <QDir>
#include <QSignalBlocker>

namespace meshfold::widgets {

// Keeps the combo box's rows parallel to `volumes_`, so the current index finds a drive's root
// path. `shown_` holds the index last reported or set by code: a user's pick raises changed() when
// it differs from `shown_`, while rebuilds and showDriveOf() update `shown_` with signals blocked.
DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setVolumes(platform::browsableVolumes());
    showDriveOf(QDir::currentPath());
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == shown_) return;
        shown_ = index;
        emit changed();
    });
}

QString DriveList::drive() const {
    const int index = currentIndex();
    return index >= 0 && index < volumes_.size() ? volumes_[index].rootPath : QString();
}

void DriveList::showDriveOf(const QString& path) {
    const QSignalBlocker blocker(this);
    const int index = platform::volumeHolding(volumes_, path);
    setCurrentIndex(index);
    shown_ = index;
}

void DriveList::setVolumes(const QList<platform::Volume>& volumes) {
    // Read before `volumes_` is replaced, since drive() looks the current index up in it.
    const QString current = drive();
    const QSignalBlocker blocker(this);
    volumes_ = volumes;
    clear();
    for (const platform::Volume& volume : volumes_) addItem(platform::volumeText(volume));
    // Stays -1 when the old drive is gone: no row is current then, and drive() returns an empty
    // string.
    shown_ = -1;
    for (int i = 0; i < volumes_.size(); ++i)
        if (volumes_[i].rootPath == current) shown_ = i;
    setCurrentIndex(shown_);
}

void DriveList::refresh() { setVolumes(platform::browsableVolumes()); }

void DriveList::showPopup() {
    // Media come and go while the program runs; offer what is mounted now.
    refresh();
    QComboBox::showPopup();
}

}  // namespace meshfold::widgets
