#pragma once

#include <QString>

namespace meshfold::widgets {

// A file-name wildcard: "*" stands for any run of characters, "?" for any one, every other
// character for itself; letter case is ignored.
bool matchesPattern(const QString& pattern, const QString& name);

// Why no file name can match `pattern` (it holds a path separator or a NUL), or empty when the
// pattern can be used.
QString patternProblem(const QString& pattern);

}  // namespace meshfold::widgets
