// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace meshfold::ui {

// Builds the about box, shows it modal with `owner` as its owner, and returns once it has closed.
void showAboutBox(QWidget* owner);

// Whether an about box is open now.
bool isAboutBoxLoaded();

// Closes the open about box, if any, so that showAboutBox returns; for a main window that is
// closing while the box is still up.
void unloadAboutBox();

}  // namespace meshfold::ui
