// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace meshfold::platform {

// Handles every pending event of the application (clicks, ticks, repaints) and returns.
void processPendingEvents();

}  // namespace meshfold::platform
