// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/volumes.h"

#include <QDir>

#include "platform/paths.h"

namespace meshfold::platform {

// Picks the volume with the longest root that begins the path, or -1 when none does, and words a
// volume for display.
int volumeHolding(const QList<Volume>& volumes, const QString& path) {
    int best = -1;
    qsizetype bestLength = -1;
    const Qt::CaseSensitivity cs = namesIgnoreCase() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString target = QDir::fromNativeSeparators(path);
    for (int i = 0; i < volumes.size(); ++i) {
        QString root = QDir::fromNativeSeparators(volumes[i].rootPath);
        if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
        // The closing slash on both sides keeps "/mnt/a" from claiming "/mnt/ab", yet lets it hold
        // "/mnt/a" itself.
        const bool holds = (target + QLatin1Char('/')).startsWith(root, cs);
        // For "/mnt/a/x", "/mnt/a/" (7 characters) beats "/" (1); of equal roots the first stays.
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

QString volumeText(const Volume& volume) {
    if (volume.label.isEmpty()) return volume.rootPath;
    return volume.rootPath + QStringLiteral("  [") + volume.label + QLatin1Char(']');
}

}  // namespace meshfold::platform
