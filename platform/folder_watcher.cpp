// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_watcher.h"

namespace meshfold::platform {

namespace {

// Long enough to take a save's temporary and its rename as one change, short enough to look
// immediate.
constexpr int kSettleMs = 150;

}  // namespace

FolderWatcher::FolderWatcher(std::function<void()> changed) : changed_(std::move(changed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    QObject::connect(&settle_, &QTimer::timeout, [this] { changed_(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged,
                     [this](const QString&) { noticed(); });
}

void FolderWatcher::watch(const QString& folder) {
    const QStringList watched = watcher_.directories();
    if (folder == folder_ && !watched.isEmpty()) return;
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    folder_ = folder;
    if (!folder.isEmpty()) watcher_.addPath(folder);
}

void FolderWatcher::noticed() {
    // The first change of a burst starts the wait; later ones ride on it.
    if (!settle_.isActive()) settle_.start();
}

}  // namespace meshfold::platform
