#pragma once

#include "ui/frm_main.h"

namespace meshfold::ui {

namespace Module1 {

// Creates the main window over `services`, keeps it for the whole run and shows it; the
// program then runs on its events until its last window closes.
void Main(frmMainServices services);

// The main window, null before Main() and after the window has closed.
frmMain* mainWindow();

}  // namespace Module1

}  // namespace meshfold::ui
