// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"

namespace meshfold::cli {

struct ExpandedFiles {
    std::vector<std::string> files;
    std::vector<bool> missing;  // for each: a pattern that matched no file, kept as typed
};

// The FILEs of `options` with each one that is to be expanded (`expand`, by argument)
// replaced by the files it matches. Options' values (-o PATH) are never expanded.
ExpandedFiles expandFiles(const Options& options, const std::vector<bool>& expand);

}  // namespace meshfold::cli
