// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stream/plain_run.h"

#include <cstdint>
#include <string_view>

#include "core/condense_rules.h"
#include "core/vector_unit.h"

namespace meshfold {

namespace {

// The first bytes of comment, group and object lines, with bit 5 set: '#' stays '#', 'G'
// becomes 'g'. One OR and a compare each find them all (with 0x03, 0x07 and 'O', harmless
// extra stops).
constexpr unsigned char kCaseBit = 0x20;
constexpr unsigned char folded(char c) { return static_cast<unsigned char>(c) | kCaseBit; }
constexpr unsigned char kHash = folded(first_byte::kComment);
constexpr unsigned char kGee = folded(first_byte::kGroup);
constexpr unsigned char kOh = folded(first_byte::kObject);

template <bool Objects>
constexpr bool mayStartSpecialLine(unsigned char c) {
    const unsigned char bits = c | kCaseBit;
    return bits == kHash || bits == kGee || (Objects && bits == kOh);
}

// The scan stops at every first byte the rules do not call ordinary, or it would copy a
// comment or group line as it is.
template <bool Objects>
constexpr bool stopsAtEverySpecialLine() {
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        const LineClass kind = classify(std::string_view(&c, 1), [] { return Objects; });
        if (kind != LineClass::Ordinary &&
            !mayStartSpecialLine<Objects>(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}
static_assert(stopsAtEverySpecialLine<false>() && stopsAtEverySpecialLine<true>());

template <bool Objects>
bool stopsAt(const char* p) {
    const char c = p[0];
    if (c == '\r') return p[1] != '\n';
    if (c == '\n') return p[-1] != '\r';
    return p[-1] == '\n' && mayStartSpecialLine<Objects>(static_cast<unsigned char>(c));
}

// Where the lone LFs go when they are kept instead of stopping the stretch.
struct LineFeeds {
    const char** at = nullptr;
    std::size_t room = 0;
    std::size_t found = 0;
};

#ifdef MESHFOLD_HAVE_SSE2
// The bytes the scans look for, each in every lane.
struct Needles {
    __m128i cr, lf, caseBit, hash, gee, oh;
};

[[gnu::always_inline]] inline Needles needles() {
    return {_mm_set1_epi8('\r'),
            _mm_set1_epi8('\n'),
            _mm_set1_epi8(static_cast<char>(kCaseBit)),
            _mm_set1_epi8(static_cast<char>(kHash)),
            _mm_set1_epi8(static_cast<char>(kGee)),
            _mm_set1_epi8(static_cast<char>(kOh))};
}

// What 64 bytes from `p` hold, one bit a byte: CRs alone, LFs alone, and possible first bytes
// of comment and group lines just after an LF. Each byte is loaded once and the neighbours come
// from shifting the masks (the bytes either side, p[-1] and p[64], are read alone).
struct StepMasks {
    std::uint64_t loneCrs;
    std::uint64_t loneLfs;
    std::uint64_t lineStarts;
};

template <bool Objects>
[[gnu::always_inline]] inline StepMasks stepMasks(const char* p) {
    const auto [cr, lf, caseBit, hash, gee, oh] = needles();
    std::uint64_t crs = 0, lfs = 0, specials = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i here =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + std::ptrdiff_t{16} * part));
        const __m128i folded = _mm_or_si128(here, caseBit);
        __m128i special = _mm_or_si128(_mm_cmpeq_epi8(folded, hash), _mm_cmpeq_epi8(folded, gee));
        if constexpr (Objects) special = _mm_or_si128(special, _mm_cmpeq_epi8(folded, oh));
        const int shift = 16 * part;
        crs |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(here, cr)))) << shift;
        lfs |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(here, lf)))) << shift;
        specials |= std::uint64_t(unsigned(_mm_movemask_epi8(special))) << shift;
    }
    const std::uint64_t crBefore = p[-1] == '\r' ? 1 : 0;
    const std::uint64_t lfBefore = p[-1] == '\n' ? 1 : 0;
    const std::uint64_t lfAfter = p[64] == '\n' ? 1 : 0;
    return {crs & ~((lfs >> 1) | (lfAfter << 63)), lfs & ~((crs << 1) | crBefore),
            specials & ((lfs << 1) | lfBefore)};
}
#endif

#ifdef MESHFOLD_HAVE_SSE2
// Where a vector loop of the scan stopped: at a stop it found, or where fewer bytes are left
// than its step takes.
struct ScanStop {
    const char* at;
    bool found;
};

// Keeps the lone LFs of a 64-byte step at `p` that come before its first stop, each while
// there is room; with the room used up, the stretch ends just after the last LF kept.
[[gnu::always_inline]] inline ScanStop keepLineFeeds(const char* p, std::uint64_t loneLfs,
                                                     std::uint64_t stops, LineFeeds& kept) {
    std::uint64_t feeds = stops != 0 ? loneLfs & ((stops & (~stops + 1)) - 1) : loneLfs;
    for (; feeds != 0; feeds &= feeds - 1) {
        if (kept.found == kept.room) return {kept.at[kept.found - 1] + 1, true};
        kept.at[kept.found++] = p + __builtin_ctzll(feeds);
    }
    return {p, false};
}

// Sixty-four bytes a step.
template <bool Objects>
[[gnu::always_inline]] inline ScanStop scanWideSteps(const char* p, const char* limit,
                                                     LineFeeds* kept) {
    while (limit - p >= 64) {
        const auto [loneCrs, loneLfs, lineStarts] = stepMasks<Objects>(p);
        const std::uint64_t stops = loneCrs | lineStarts | (kept == nullptr ? loneLfs : 0);
        if (kept != nullptr) {
            const ScanStop full = keepLineFeeds(p, loneLfs, stops, *kept);
            if (full.found) return full;
        }
        if (stops != 0) return {p + __builtin_ctzll(stops), true};
        p += 64;
    }
    return {p, false};
}

// Sixteen bytes a step, for what the wide steps leave; every LF alone stops it.
template <bool Objects>
[[gnu::always_inline]] inline ScanStop scanNarrowSteps(const char* p, const char* limit) {
    const auto [cr, lf, caseBit, hash, gee, oh] = needles();
    while (limit - p >= 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        const __m128i folded = _mm_or_si128(here, caseBit);
        __m128i special = _mm_or_si128(_mm_cmpeq_epi8(folded, hash), _mm_cmpeq_epi8(folded, gee));
        if constexpr (Objects) special = _mm_or_si128(special, _mm_cmpeq_epi8(folded, oh));
        const __m128i loneCr =
            _mm_andnot_si128(_mm_cmpeq_epi8(after, lf), _mm_cmpeq_epi8(here, cr));
        const __m128i loneLf =
            _mm_andnot_si128(_mm_cmpeq_epi8(before, cr), _mm_cmpeq_epi8(here, lf));
        const __m128i lineStart = _mm_and_si128(_mm_cmpeq_epi8(before, lf), special);
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(loneCr, loneLf), lineStart));
        if (mask != 0) return {p + __builtin_ctz(static_cast<unsigned>(mask)), true};
        p += 16;
    }
    return {p, false};
}
#endif

template <bool Objects>
const char* runEnd(const char* from, const char* limit, LineFeeds* kept) {
    const char* p = from;
#ifdef MESHFOLD_HAVE_SSE2
    const ScanStop wide = scanWideSteps<Objects>(p, limit, kept);
    if (wide.found) return wide.at;
    const ScanStop narrow = scanNarrowSteps<Objects>(wide.at, limit);
    if (narrow.found) return narrow.at;
    p = narrow.at;
#else
    static_cast<void>(kept);  // kept only by the vector loop; the rest stops at each LF
#endif
    while (p != limit && !stopsAt<Objects>(p)) ++p;
    return p;
}

#ifdef MESHFOLD_HAVE_SSE2
// Copies `size` bytes (at most 64) in steps of 32 bytes, writing up to 31 bytes past them.
[[gnu::always_inline]] inline void copyShort(char* to, const char* from, int size) {
    for (int at = 0; at < size; at += 32) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at + 16),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 16)));
    }
}

template <bool Objects>
CopiedRun copyRun(const char* from, const char* limit, char* out, char* outLimit) {
    const char* p = from;
    while (limit - p >= 128) {
        const auto [loneCrs, loneLfs, lineStarts] = stepMasks<Objects>(p);
        const std::uint64_t stops = loneCrs | lineStarts;
        const int taken = stops != 0 ? __builtin_ctzll(stops) : 64;
        std::uint64_t feeds =
            loneLfs & (taken == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << taken) - 1);
        if (outLimit - out < 128) break;  // room for the step's bytes, each with its CR
        int at = 0;                       // the bytes before it are written
        for (; feeds != 0; feeds &= feeds - 1) {
            const int lineFeed = __builtin_ctzll(feeds);
            copyShort(out, p + at, lineFeed - at);
            out += lineFeed - at;
            *out++ = '\r';
            at = lineFeed;  // the LF goes with the next stretch
        }
        copyShort(out, p + at, taken - at);
        out += taken - at;
        p += taken;
        if (taken < 64) return {p, out};
    }
    if (p != from && p[-1] == '\r' && p[0] == '\n') return {p - 1, out - 1};
    return {p, out};
}
#endif

}  // namespace

CopiedRun copyPlainRun(const char* from, const char* limit, bool objects, char* out,
                       char* outLimit) {
#ifdef MESHFOLD_HAVE_SSE2
    return objects ? copyRun<true>(from, limit, out, outLimit)
                   : copyRun<false>(from, limit, out, outLimit);
#else
    static_cast<void>(limit);
    static_cast<void>(objects);
    static_cast<void>(outLimit);
    return {from, out};
#endif
}

const char* plainRunEnd(const char* from, const char* limit, bool objects) {
    return objects ? runEnd<true>(from, limit, nullptr) : runEnd<false>(from, limit, nullptr);
}

const char* plainRunEndKeepingLineFeeds(const char* from, const char* limit, bool objects,
                                        const char** lineFeeds, std::size_t room,
                                        std::size_t& found) {
    LineFeeds kept{lineFeeds, room, 0};
    const char* end =
        room == 0
            ? (objects ? runEnd<true>(from, limit, nullptr) : runEnd<false>(from, limit, nullptr))
            : (objects ? runEnd<true>(from, limit, &kept) : runEnd<false>(from, limit, &kept));
    found = kept.found;
    return end;
}

}  // namespace meshfold
