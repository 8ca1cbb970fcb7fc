#pragma once

#include <string_view>

#include "tests/fuzz/findings.h"
#include "tests/fuzz/fuzz_options.h"

namespace meshfold::fuzz {

// BufferedLineReader over the bytes gives the model's lines, and those lines put back together
// with the terminators found between them give the bytes again.
void checkReader(const RunOptions& options, std::string_view bytes, Findings& findings);

}  // namespace meshfold::fuzz
