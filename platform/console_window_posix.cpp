// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console_window.h"

namespace meshfold::platform {

bool inConsoleOfItsOwn() { return false; }

void waitForKeyPress() {}

}  // namespace meshfold::platform
