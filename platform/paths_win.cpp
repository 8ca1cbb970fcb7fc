// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

namespace meshfold::platform {

// Both slashes are accepted on input and "\" is written on output, so paths spelled either way
// come out alike.
std::string_view pathSeparator() { return "\\"; }

bool isPathSeparator(char c) { return c == '\\' || c == '/'; }

std::string normalizedPath(const std::string& path) {
    std::string result;
    result.reserve(path.size());
    // A leading pair names a network share and stays.
    std::size_t start = 0;
    if (path.size() >= 2 && isPathSeparator(path[0]) && isPathSeparator(path[1])) {
        result = "\\\\";
        start = 2;
    }
    // Each separator is turned before it is compared, so mixed pairs collapse too: "//srv/\share"
    // becomes "\\srv\share", its first two characters having been copied above.
    for (std::size_t i = start; i < path.size(); ++i) {
        const char c = isPathSeparator(path[i]) ? '\\' : path[i];
        if (c == '\\' && !result.empty() && result.back() == '\\' && result.size() > start)
            continue;
        result += c;
    }
    return result;
}

bool namesIgnoreCase() { return true; }

std::string_view forbiddenNameCharacters() { return "\\/:<>|\""; }

}  // namespace meshfold::platform
