#include "widgets/drive_list.h"

#include <QDir>
#include <QSignalBlocker>

namespace meshfold::platform {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setVolumes(browsableVolumes());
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
    const int index = volumeHolding(volumes_, path);
    setCurrentIndex(index);
    shown_ = index;
}

void DriveList::setVolumes(const QList<Volume>& volumes) {
    const QString current = drive();
    const QSignalBlocker blocker(this);
    volumes_ = volumes;
    clear();
    for (const Volume& volume : volumes_) addItem(volumeText(volume));
    shown_ = -1;
    for (int i = 0; i < volumes_.size(); ++i)
        if (volumes_[i].rootPath == current) shown_ = i;
    setCurrentIndex(shown_);
}

void DriveList::refresh() { setVolumes(browsableVolumes()); }

void DriveList::showPopup() {
    // Media come and go while the program runs; offer what is mounted now.
    refresh();
    QComboBox::showPopup();
}

}  // namespace meshfold::platform
