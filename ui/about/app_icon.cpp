#include "app_icon.h"

namespace meshfold::ui {

QIcon applicationIcon() { return QIcon(); }

}  // namespace meshfold::ui
