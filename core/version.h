// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace meshfold {

// The version as both programs show it: the major, a point and the minor in two digits. The
// build checks that it is the project's VERSION (the top CMakeLists.txt), which the packages
// carry.
inline constexpr std::string_view kVersion = "1.00";

}  // namespace meshfold
