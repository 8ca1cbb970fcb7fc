// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "widgets/control_set.h"

namespace meshfold::widgets {

// What a screen reader calls one control of a window, where its caption (if it has one) does
// not say what it is: a list, a box or a bar is named for what it holds or chooses.
struct AccessibleRow {
    std::string_view window;   // the window's object name
    std::string_view control;  // the control's name in that window's layout
    std::string_view name;
};

// Names the controls of `window` that `rows` list; rows of other windows are passed over.
void applyAccessibleNames(std::span<const AccessibleRow> rows, std::string_view window,
                          const ControlSet& controls);

}  // namespace meshfold::widgets
