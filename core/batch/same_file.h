// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/file_system.h"

namespace meshfold {

// For each name, the earlier name of the list that reaches the same file (twice, or through a
// link), or nothing. Such a file is done once: a second pass would condense the condensed
// file again and, keeping comments, stack a second header on it. The files are told apart
// before any is replaced, as a replaced file is a new file. "-" (standard input) is no file.
std::vector<std::optional<std::string>> earlierNames(const std::vector<std::string>& names,
                                                     FileSystem& files);

}  // namespace meshfold
