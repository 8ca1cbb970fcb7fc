// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace meshfold::ui {
class frmMain;
}

namespace meshfold::bench {

// A folder of `files` files on tmpfs read again after a change the watcher reports: the time
// until the file list shows the change and the longest pause of the window's event loop
// meanwhile (target under 50 ms).
void benchFolderReread(ui::frmMain& window, const std::string& tmpfs, int files);

}  // namespace meshfold::bench
