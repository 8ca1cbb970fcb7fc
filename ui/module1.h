// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/frm_main.h"

namespace meshfold::ui {

namespace Module1 {

// Creates the main window over `services`, keeps it for the whole run and shows it; the
// program then runs on its events until its last window closes. A `file` given (the command
// line's) is opened once the window is shown, as a file dropped on it would be.
void Main(frmMainServices services, const QString& file = {});

// The main window, null before Main() and after the window has closed.
frmMain* mainWindow();

}  // namespace Module1

}  // namespace meshfold::ui
