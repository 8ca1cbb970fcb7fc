#pragma once

#include <span>

#include "widgets/control_set.h"
#include "widgets/menu_row.h"

class QMainWindow;

namespace meshfold::widgets {

// Builds `rows` into `window`'s menu bar, in their order, each menu and item named after its
// row, and gives them by name: a top-level menu as its QMenu, an item as its QAction. An
// item's menu must come earlier in the table. Items have no shortcut keys. Captions are shown
// translated under `context` (layoutText).
ControlSet buildMenuBar(std::span<const MenuRow> rows, QMainWindow& window, const char* context);

}  // namespace meshfold::widgets
