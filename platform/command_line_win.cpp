// SPDX-License-Identifier: GPL-3.0-or-later
// shellapi.h needs the types of windows.h first.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "platform/command_line.h"
#include "platform/win_util.h"
#include "platform/windows_arguments.h"

namespace meshfold::platform {

// The narrow argv holds the names in the system's code page, with '?' for every character it
// lacks; the wide command line holds them as typed.
std::vector<std::string> commandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) result.push_back(narrow(wide[i]));
    ::LocalFree(wide);
    return result;
}

std::vector<bool> argumentsToExpand(int argc, char** argv) {
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    std::vector<bool> expand;
    expand.reserve(arguments.size());
    for (const std::string& argument : arguments) expand.push_back(isWindowsPattern(argument));
    return expand;
}

}  // namespace meshfold::platform
