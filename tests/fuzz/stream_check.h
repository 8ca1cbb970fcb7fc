// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "tests/fuzz/findings.h"
#include "tests/fuzz/fuzz_options.h"

namespace meshfold::fuzz {

// The command line's streaming condenser, which copies runs of bytes instead of reading lines,
// gives the model's output with CR LF line ends and the model's summary, on any bytes, block
// size and read size; it refuses what the reader refuses, for the same reason.
void checkStream(const RunOptions& options, std::string_view bytes, Findings& findings);

}  // namespace meshfold::fuzz
