// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/command_line.h"

namespace meshfold::platform {

// Copies argv from its second entry on, bytes unchanged, and flags none for expansion.
std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::vector<bool> argumentsToExpand(int argc, char**) {
    // Without the test, an argc of 0 would cast -1 to a huge size.
    return std::vector<bool>(static_cast<std::size_t>(argc > 1 ? argc - 1 : 0), false);
}

}  // namespace meshfold::platform
