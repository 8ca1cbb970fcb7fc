// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with -mavx2 (core/CMakeLists.txt): nothing here may run before the processor has
// been asked whether it has AVX2.
#include <immintrin.h>

#include "core/binary_lanes.h"
#include "core/binary_scan.h"

namespace meshfold {

namespace {

struct Avx2 {
    using Lanes = __m256i;
    static constexpr std::ptrdiff_t kWidth = 32;
    static Lanes all(unsigned char c) { return _mm256_set1_epi8(static_cast<char>(c)); }
    static Lanes load(const unsigned char* at) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    static Lanes equal(Lanes a, Lanes b) { return _mm256_cmpeq_epi8(a, b); }
    static Lanes least(Lanes a, Lanes b) { return _mm256_min_epu8(a, b); }
    static Lanes minus(Lanes a, Lanes b) { return _mm256_sub_epi8(a, b); }
    static Lanes andNot(Lanes a, Lanes b) { return _mm256_andnot_si256(a, b); }
    static Lanes either(Lanes a, Lanes b) { return _mm256_or_si256(a, b); }
    static int mask(Lanes a) { return _mm256_movemask_epi8(a); }
};

}  // namespace

const unsigned char* skipTextAvx2(const unsigned char* p, const unsigned char* end) {
    return skipText<Avx2>(p, end);
}

}  // namespace meshfold
