#pragma once

#include <QIcon>

namespace meshfold::ui {

// The program's icon: one 32 x 32 image in 16 colours, kept in the sources as data.
QIcon applicationIcon();

}  // namespace meshfold::ui
