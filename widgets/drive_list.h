// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include "platform/volumes.h"

namespace meshfold::widgets {

// A drive list: the machine's drives (on Linux its browsable mounted volumes), one current.
class DriveList final : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The current drive as a path the folder list takes.
    QString drive() const;
    // Shows the drive that holds `path` as current, raising no change.
    void showDriveOf(const QString& path);
    // Reads the machine's drives again, keeping the current one where it is still there.
    void refresh();
    // Offers `volumes` as the drives, keeping the current one where it is among them, without
    // raising a change: refresh() gives the mounted volumes, a test its own.
    void setVolumes(const QList<platform::Volume>& volumes);

signals:
    // The user picked another drive.
    void changed();

protected:
    void showPopup() override;

private:
    QList<platform::Volume> volumes_;
    int shown_ = -1;
};

}  // namespace meshfold::widgets
