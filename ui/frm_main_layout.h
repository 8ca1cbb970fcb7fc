#pragma once

#include <span>

#include "widgets/control_row.h"

namespace meshfold::ui {

// The main window's controls, by tab index. Positions and sizes in twips, client coordinates.
std::span<const widgets::ControlRow> frmMainLayout();

}  // namespace meshfold::ui
