// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace meshfold::widgets {

// Makes the program's own controls known to screen readers: the listings with their rows, the
// status bar's notice, the preview's views and combo boxes named for what they choose. Called
// once the application exists, before its windows are made; later calls do nothing.
void installAccessibleInterfaces();

}  // namespace meshfold::widgets
