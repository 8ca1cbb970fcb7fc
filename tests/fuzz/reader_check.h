// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "tests/fuzz/condense_model.h"
#include "tests/fuzz/findings.h"
#include "tests/fuzz/fuzz_options.h"

namespace meshfold::fuzz {

// BufferedLineReader over the bytes gives the model's lines, and those lines put back together
// with the terminators found between them give the bytes again.
// An input that is not a text model fails the read with the model's reason.
void checkReader(const RunOptions& options, std::string_view bytes, Findings& findings);

// Why the reader should refuse the bytes, as far as it reads them.
std::optional<TextProblem> expectedProblem(const RunOptions& options, std::string_view bytes);
// Where the read that refuses them starts: everything before it has been handed out.
std::size_t refusingReadAt(const RunOptions& options, std::string_view bytes,
                           const TextProblem& problem);

}  // namespace meshfold::fuzz
