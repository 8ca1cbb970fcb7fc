// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace meshfold {

// The first byte in [p, end) that text never holds, or `end`. It sees every byte of a model,
// so it uses the widest vector instructions the processor has.
const unsigned char* firstBinary(const unsigned char* p, const unsigned char* end);

// The AVX2 build of the 64-byte skip (binary_scan_avx2.cpp, compiled for AVX2); call it only
// where the processor reports AVX2.
const unsigned char* skipTextAvx2(const unsigned char* p, const unsigned char* end);

}  // namespace meshfold
