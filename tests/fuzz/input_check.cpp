#include "input_check.h"

#include "converter_check.h"
#include "findings.h"
#include "fuzz_options.h"
#include "reader_check.h"

namespace meshfold::fuzz {

std::optional<std::string> checkInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input = decodeInput(data, size);
    Findings findings;
    checkReader(input.options, input.payload, findings);
    if (findings.clean()) checkConverter(input.options, input.payload, findings);
    return findings.first();
}

}  // namespace meshfold::fuzz
