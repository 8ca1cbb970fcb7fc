// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace meshfold::platform {

// The rules of paths and file names on this system, in one place.

// The separator placed between a folder path and a name: "/", or "\" on Windows.
std::string_view pathSeparator();
// Whether `c` separates the parts of a path ("/", and on Windows "\" as well).
bool isPathSeparator(char c);
// The path as the file layer takes it: doubled separators collapsed (a leading pair, which
// names a network share on Windows, kept), separators in the system's own form.
std::string normalizedPath(const std::string& path);
// Whether names that differ only in letter case name the same file.
bool namesIgnoreCase();
// The characters no file name may hold, NUL aside.
std::string_view forbiddenNameCharacters();

}  // namespace meshfold::platform
