// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/binary_scan.h"

#include "core/binary_lanes.h"
#include "core/text_model.h"
#include "core/vector_unit.h"

namespace meshfold {

namespace {

#ifdef MESHFOLD_HAVE_SSE2
// Finds the first byte that text never holds in narrowing passes: steps of 64 bytes, then sixteen,
// then single bytes. Each pass starts where the one before it stopped, so no byte goes unchecked.
struct Sse2 {
    using Lanes = __m128i;
    static constexpr std::ptrdiff_t kWidth = 16;
    static Lanes all(unsigned char c) { return _mm_set1_epi8(static_cast<char>(c)); }
    static Lanes load(const unsigned char* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    }
    static Lanes equal(Lanes a, Lanes b) { return _mm_cmpeq_epi8(a, b); }
    static Lanes least(Lanes a, Lanes b) { return _mm_min_epu8(a, b); }
    static Lanes minus(Lanes a, Lanes b) { return _mm_sub_epi8(a, b); }
    static Lanes andNot(Lanes a, Lanes b) { return _mm_andnot_si128(a, b); }
    static Lanes either(Lanes a, Lanes b) { return _mm_or_si128(a, b); }
    static int mask(Lanes a) { return _mm_movemask_epi8(a); }
};
#endif

}  // namespace

const unsigned char* firstBinary(const unsigned char* p, const unsigned char* end) {
#ifdef MESHFOLD_AVX2_SCAN
    // Asked once, on the first call; the AVX2 build may run only after a yes.
    static const bool kHasAvx2 = __builtin_cpu_supports("avx2");
    if (kHasAvx2) p = skipTextAvx2(p, end);
#endif
#ifdef MESHFOLD_HAVE_SSE2
    // After an AVX2 pass this stops at once, at the same step or with under 64 bytes left.
    p = skipText<Sse2>(p, end);
    // The step that holds one is searched sixteen bytes at a time.
    while (end - p >= Sse2::kWidth) {
        const int mask = Sse2::mask(binaryLanes<Sse2>(p));
        // Bit i stands for p[i]: a mask of 0x28 has bits 3 and 5 set, giving p + 3.
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += Sse2::kWidth;
    }
#endif
    while (p != end && !text_bytes::marksBinary(*p)) ++p;
    return p;
}

}  // namespace meshfold
