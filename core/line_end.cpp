// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_end.h"

#include <cstdint>
#include <cstring>

#include "core/vector_unit.h"

namespace meshfold {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

const char* findLineEnd(const char* begin, const char* end) {
    const char* p = begin;
#ifdef MESHFOLD_HAVE_SSE2
    // Sixteen bytes a step: OBJ lines are short, so this runs at memory speed.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf));
        const int mask = _mm_movemask_epi8(hits);
        // Bit n of the mask stands for byte n, so the lowest set bit is the earliest line end:
        // 0x28 gives p + 3.
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p != end && !isLineEnd(*p)) ++p;
    return p;
}

}  // namespace meshfold
