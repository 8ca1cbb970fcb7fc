// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/listing.h"

namespace meshfold {

// A listing's lines as strings, for comparing whole listings in a test. Found by argument-
// dependent lookup from any test namespace.
inline std::vector<std::string> linesOf(const Listing& listing) {
    std::vector<std::string> lines;
    lines.reserve(listing.count());
    for (std::size_t i = 0; i < listing.count(); ++i) lines.emplace_back(listing.at(i));
    return lines;
}

}  // namespace meshfold
