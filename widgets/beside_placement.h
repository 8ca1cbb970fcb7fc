// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace meshfold::widgets {

// Where a second window opens beside a main window: every rectangle in logical pixels, screen
// coordinates, and outer (frame and title bar included).
struct BesideRequest {
    QRect owner;      // the main window
    QRect keepClear;  // the part of the owner never to be covered (its main command)
    QRect screen;     // the free area of the owner's screen
    QSize preferred;  // the size the second window would like
    QSize minimum;    // the least size worth opening beside the owner
};

// The free area beside the owner on its screen where the window goes, right of it, else left,
// else below: the first of those where it fits at its preferred size, otherwise the largest
// where it fits at its least; sized to fit there, and level with the owner. With no such room
// it covers the owner below (or left of) the part to keep clear. Always wholly on the screen,
// so its title bar can be reached.
QRect placeBeside(const BesideRequest& request);

}  // namespace meshfold::widgets
