// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>
#include <functional>

namespace meshfold::platform {

// Watches one folder for names that come, go or change, and for the folder itself vanishing,
// through the system's change notices (nothing is polled). A burst of changes, such as a save
// with its temporary, is told once, shortly after it settles.
class FolderWatcher {
public:
    explicit FolderWatcher(std::function<void()> changed);

    // Watches `folder` instead of the folder watched so far; an empty path watches nothing.
    // A folder the system cannot watch is simply not watched.
    void watch(const QString& folder);
    QString folder() const { return folder_; }

private:
    void noticed();

    std::function<void()> changed_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString folder_;
};

}  // namespace meshfold::platform
