// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace meshfold::platform {

// A file-name wildcard: "*" stands for any run of characters, "?" for any one, every other
// character for itself; letter case is ignored, as in Windows' own search.
bool matchesWildcard(const QString& pattern, const QString& name);

// Why no file name can match `pattern` (it holds a path separator or a NUL), or empty when the
// pattern can be used.
QString patternProblem(const QString& pattern);

// Whether a name holds a wildcard: * for any run of characters, ? for any one.
bool holdsWildcard(std::string_view name);

// The files that a pattern names, as Windows users expect of a command-line tool: the
// wildcards of its last part matched against the regular, non-hidden files of the folder
// before it (the working folder when there is none), letter case ignored; each name given
// with that folder as written, sorted without regard to case. Empty when nothing matches or
// the folder cannot be read. Wildcards in the folder part stand for themselves.
std::vector<std::string> filesMatching(const std::string& pattern);

}  // namespace meshfold::platform
