// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace meshfold::widgets {

// A top-level window's outer geometry (frame, title bar and menu bar included), in logical
// pixels, screen coordinates. Each setter changes one edge or one extent and keeps the rest.
QRect outerGeometry(const QWidget& window);
void setOuterLeft(QWidget& window, int left);
void setOuterTop(QWidget& window, int top);
void setOuterWidth(QWidget& window, int width);
void setOuterHeight(QWidget& window, int height);

bool isMinimized(const QWidget& window);

// `outer` where it lies wholly on a screen's free area. Partly on screens, it is moved (and
// shrunk where larger) wholly onto the screen that shows most of it; wholly off every screen,
// it is placed on the primary screen's free area, centred, with its size kept where it fits.
QRect ontoScreens(const QRect& outer);

}  // namespace meshfold::widgets
