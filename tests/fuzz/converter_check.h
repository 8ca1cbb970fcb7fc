// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "tests/fuzz/findings.h"
#include "tests/fuzz/fuzz_options.h"

namespace meshfold::fuzz {

// Loads the bytes through Converter::load, writes the result back through Converter::write and
// loads the written file again, checking the listings, the file, the status text and whether a
// write can be clicked against the model at every step.
void checkConverter(const RunOptions& options, std::string_view bytes, Findings& findings);

}  // namespace meshfold::fuzz
