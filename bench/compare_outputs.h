// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace meshfold::bench {

// Whether two condensed files are the same apart from the date line of their headers (the
// fourth line), which each tool writes with its own clock and format.
bool sameIgnoringDateLine(const std::string& first, const std::string& second);

}  // namespace meshfold::bench
