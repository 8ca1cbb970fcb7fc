// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "widgets/control_row.h"
#include "widgets/menu_row.h"

namespace meshfold::ui {

// The main window's controls, by tab index. Positions and sizes in twips, client coordinates.
std::span<const widgets::ControlRow> frmMainLayout();

// The height of the client area the layout fills, status bar included, in twips.
int frmMainClientHeight();

// The menu bar: each top-level menu followed by its items.
std::span<const widgets::MenuRow> frmMainMenus();

}  // namespace meshfold::ui
