// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

namespace meshfold::platform {

// Paths here know "/" alone, and a leading pair collapses like any other run: "//a///b" becomes
// "/a/b". A backslash is an ordinary character of a name.
std::string_view pathSeparator() { return "/"; }

bool isPathSeparator(char c) { return c == '/'; }

std::string normalizedPath(const std::string& path) {
    std::string result;
    result.reserve(path.size());
    for (const char c : path) {
        if (isPathSeparator(c) && !result.empty() && result.back() == '/') continue;
        result += c;
    }
    return result;
}

bool namesIgnoreCase() { return false; }

std::string_view forbiddenNameCharacters() { return "/"; }

}  // namespace meshfold::platform
