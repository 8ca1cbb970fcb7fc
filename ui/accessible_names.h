// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "widgets/accessible/accessible_names.h"

namespace meshfold::ui {

// The names a screen reader gives the controls of every window of the program that their
// captions do not name.
std::span<const widgets::AccessibleRow> accessibleNames();

}  // namespace meshfold::ui
