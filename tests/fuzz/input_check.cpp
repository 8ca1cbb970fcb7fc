// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/input_check.h"

#include "tests/fuzz/converter_check.h"
#include "tests/fuzz/findings.h"
#include "tests/fuzz/fuzz_options.h"
#include "tests/fuzz/reader_check.h"
#include "tests/fuzz/stream_check.h"

namespace meshfold::fuzz {

// Decodes one fuzz input and runs the reader, stream and converter checks on the same options and
// payload, going on to the next one while nothing has been found, so a later check does not bury
// an earlier disagreement.
std::optional<std::string> checkInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input = decodeInput(data, size);
    Findings findings;
    checkReader(input.options, input.payload, findings);
    if (findings.clean()) checkStream(input.options, input.payload, findings);
    if (findings.clean()) checkConverter(input.options, input.payload, findings);
    return findings.first();
}

}  // namespace meshfold::fuzz
