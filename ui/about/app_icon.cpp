/*
 * Builds the program's icon from XPM data compiled in; QPixmap needs a running QGuiApplication.
 */
#include "ui/about/app_icon.h"

#include <QPixmap>

namespace meshfold::ui {

namespace {
#include "ui/about/meshfold.xpm"
}  // namespace

QImage applicationIconImage() { return QImage(meshfold_xpm); }

QIcon applicationIcon() { return QIcon(QPixmap::fromImage(applicationIconImage())); }

}  // namespace meshfold::ui
