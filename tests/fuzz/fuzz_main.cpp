// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer entry point: any disagreement with the model is reported and ends the run, so
// the fuzzer keeps the input that caused it.

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto finding = meshfold::fuzz::checkInput(data, size)) {
        std::fprintf(stderr, "meshfold fuzz check failed: %s\n", finding->c_str());
        std::abort();
    }
    return 0;
}
