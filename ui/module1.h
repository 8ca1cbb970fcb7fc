// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/frm_main.h"

namespace meshfold::ui {

namespace module1 {

// Creates the main window over `services`, keeps it for the whole run and shows it; the
// program then runs on its events until its last window closes. A `file` given (the command
// line's) is opened once the window is shown, as a file dropped on it would be.
void showMainWindow(frmMainServices services, const QString& file = {});

// The main window, null before showMainWindow() and after the window has closed.
frmMain* mainWindow();

}  // namespace module1

}  // namespace meshfold::ui
