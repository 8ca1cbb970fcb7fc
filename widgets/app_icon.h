// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

namespace meshfold::widgets {

// The program's icon: one 32 x 32 image in 16 colours, kept in the sources as data.
QIcon applicationIcon();

// The same image; needs no running application, so build tools can write it out.
QImage applicationIconImage();

}  // namespace meshfold::widgets
