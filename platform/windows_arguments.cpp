// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows_arguments.h"

namespace meshfold::platform {

bool isWindowsPattern(std::string_view argument) {
    if (argument.empty() || argument.front() == '/') return false;
    // Wildcards count only in the name part: one in a folder part (the "?" of "\\?\C:\...",
    // say) stands for itself, as the expansion takes only the last part as a pattern.
    const std::size_t separator = argument.find_last_of("/\\");
    const std::string_view name =
        separator == std::string_view::npos ? argument : argument.substr(separator + 1);
    return name.find_first_of("*?") != std::string_view::npos;
}

}  // namespace meshfold::platform
