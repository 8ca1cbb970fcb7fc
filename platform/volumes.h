// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace meshfold::platform {

struct Volume {
    QString rootPath;  // native separators; a root ends in the separator
    QString label;     // may be empty
};

// Whether a mounted file system is one a user would browse: the root, real disks, removable
// media and network shares; not kernel, memory or container plumbing.
bool isBrowsableVolume(const QString& rootPath, const QByteArray& fileSystemType,
                       const QByteArray& device);

// The mounted volumes a user would browse, the root first, then by path.
QList<Volume> browsableVolumes();

// The volume among `volumes` that holds `path`: the one with the longest matching root.
int volumeHolding(const QList<Volume>& volumes, const QString& path);

// How a volume is shown: its path and, when it has one, its label.
QString volumeText(const Volume& volume);

}  // namespace meshfold::platform
