// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace meshfold::platform {

// Whether a Windows command-line argument is a pattern for the program to expand, as Windows'
// shell leaves that to each program: its last part holds a * or ?, which no Windows file name
// can hold, so quoted or not ("My Models\*.obj") it is expanded as `dir` would. An argument
// that begins with "/" is a switch in Windows' way (such as /?), never a pattern, and the
// long form's "\\?\" is a prefix, not a wildcard. Plain portable code, tested on every platform.
bool isWindowsPattern(std::string_view argument);

}  // namespace meshfold::platform
