#include "app_icon.h"

#include <QPixmap>

namespace meshfold::ui {

namespace {
#include "meshfold.xpm"
}  // namespace

QImage applicationIconImage() { return QImage(meshfold_xpm); }

QIcon applicationIcon() { return QIcon(QPixmap::fromImage(applicationIconImage())); }

}  // namespace meshfold::ui
