// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/app_icon.h"

#include <QPixmap>

namespace meshfold::widgets {

namespace {
#include "widgets/meshfold.xpm"
}  // namespace

QImage applicationIconImage() { return QImage(kMeshfoldXpm); }

// QPixmap needs a running QGuiApplication, so unlike applicationIconImage() this can be called
// only once one exists.
QIcon applicationIcon() { return QIcon(QPixmap::fromImage(applicationIconImage())); }

}  // namespace meshfold::widgets
