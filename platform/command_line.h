// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace meshfold::platform {

// The program's arguments after its own name, as UTF-8. On Windows they come from the wide
// command line, which keeps names that the system's code page cannot spell (such as 船.obj).
std::vector<std::string> commandLineArguments(int argc, char** argv);

// For each of those arguments, whether it holds a * or ? for the program to expand itself:
// on Windows one typed outside quotes, as its shell expands nothing; elsewhere none, as the
// shell has expanded them already and what is left is a name.
std::vector<bool> argumentsToExpand(int argc, char** argv);

}  // namespace meshfold::platform
