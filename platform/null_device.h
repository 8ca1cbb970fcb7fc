// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace meshfold::platform {

// Whether `path` names the system's null device (/dev/null, or a link to it; NUL on Windows),
// whose writes vanish: output sent there is discarded rather than saved like a model.
bool isNullDevice(const std::string& path);

}  // namespace meshfold::platform
