#pragma once

#include <span>

#include "widgets/control_row.h"

namespace meshfold::ui {

// The main window's controls, by tab index. Positions and sizes in twips, client coordinates.
std::span<const widgets::ControlRow> frmMainLayout();

// The client area the layout was drawn for, in twips.
inline constexpr int kFrmMainClientWidth = 5895;
inline constexpr int kFrmMainClientHeight = 6300;

}  // namespace meshfold::ui
