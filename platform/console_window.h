// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace meshfold::platform {

// Whether the program runs in a console window of its own, which no other program shares:
// on Windows, a console program double-clicked in Explorer, whose window closes the moment it
// ends. Never so where programs start from a terminal that outlives them.
bool inConsoleOfItsOwn();

// Waits until a key is pressed in that console window; returns at once where there is none.
void waitForKeyPress();

}  // namespace meshfold::platform
