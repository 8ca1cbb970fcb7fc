// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_model.h"

#include <algorithm>
#include <cstdio>

#include "core/translation.h"
#include "core/vector_unit.h"

namespace meshfold {

namespace {

using text_bytes::marksBinary;

#ifdef MESHFOLD_HAVE_SSE2
// One lane set for each of 16 bytes that text never holds: a control byte (at most
// kLastControl) outside the span from kFirstTextControl to kLastTextControl.
[[gnu::always_inline]] inline __m128i binaryLanes(const unsigned char* at) {
    using namespace text_bytes;
    const __m128i last = _mm_set1_epi8(static_cast<char>(kLastControl));
    const __m128i first = _mm_set1_epi8(static_cast<char>(kFirstTextControl));
    const __m128i span = _mm_set1_epi8(static_cast<char>(kLastTextControl - kFirstTextControl));
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, last), bytes);
    const __m128i fromFirst = _mm_sub_epi8(bytes, first);
    const __m128i textControl = _mm_cmpeq_epi8(_mm_min_epu8(fromFirst, span), fromFirst);
    return _mm_andnot_si128(textControl, control);
}
#endif

#ifdef MESHFOLD_HAVE_AVX2
// The same for 32 bytes.
[[gnu::target("avx2")]] inline __m256i binaryLanes32(const unsigned char* at) {
    using namespace text_bytes;
    const __m256i last = _mm256_set1_epi8(static_cast<char>(kLastControl));
    const __m256i first = _mm256_set1_epi8(static_cast<char>(kFirstTextControl));
    const __m256i span = _mm256_set1_epi8(static_cast<char>(kLastTextControl - kFirstTextControl));
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i control = _mm256_cmpeq_epi8(_mm256_min_epu8(bytes, last), bytes);
    const __m256i fromFirst = _mm256_sub_epi8(bytes, first);
    const __m256i textControl = _mm256_cmpeq_epi8(_mm256_min_epu8(fromFirst, span), fromFirst);
    return _mm256_andnot_si256(textControl, control);
}

// Skips the steps of 64 bytes that hold no such byte, twice as wide as the SSE2 loop.
[[gnu::target("avx2")]] const unsigned char* skipText(const unsigned char* p,
                                                      const unsigned char* end) {
    while (end - p >= 64) {
        const __m256i any = _mm256_or_si256(binaryLanes32(p), binaryLanes32(p + 32));
        if (_mm256_movemask_epi8(any) != 0) break;
        p += 64;
    }
    return p;
}
#endif

// The first byte in [p, end) that text never holds, or `end`. Sixty-four bytes a step: the
// check sees every byte of a model, so it must cost no more than the copy.
const unsigned char* firstBinary(const unsigned char* p, const unsigned char* end) {
#ifdef MESHFOLD_HAVE_AVX2
    static const bool kWide = __builtin_cpu_supports("avx2");
    if (kWide) p = skipText(p, end);
#endif
#ifdef MESHFOLD_HAVE_SSE2
    while (end - p >= 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(binaryLanes(p), binaryLanes(p + 16)),
                                         _mm_or_si128(binaryLanes(p + 32), binaryLanes(p + 48)));
        if (_mm_movemask_epi8(any) != 0) break;  // found below, sixteen bytes at a time
        p += 64;
    }
    while (end - p >= 16) {
        const int mask = _mm_movemask_epi8(binaryLanes(p));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p != end && !marksBinary(*p)) ++p;
    return p;
}

// A start cut short by the end of the input is judged on what there is; otherwise it waits.
template <typename Mark>
Mark tooShort(bool ended) {
    return ended ? Mark::None : Mark::Undecided;
}

template <typename Mark>
Mark markOpenedByFe(const unsigned char* b, std::size_t n, bool ended) {
    if (n < 2) return tooShort<Mark>(ended);
    return b[1] == 0xFF ? Mark::Utf16Be : Mark::None;
}

// FF FE opens both UTF-16 and UTF-32 (little-endian), so it waits for two more bytes: two
// zeros make it UTF-32, anything else UTF-16.
template <typename Mark>
Mark markOpenedByFf(const unsigned char* b, std::size_t n, bool ended) {
    if (n < 2) return tooShort<Mark>(ended);
    if (b[1] != 0xFE) return Mark::None;
    if (n >= 4) return b[2] == 0 && b[3] == 0 ? Mark::Utf32Le : Mark::Utf16Le;
    const bool notUtf32 = n > 2 && b[2] != 0;
    return notUtf32 || ended ? Mark::Utf16Le : Mark::Undecided;
}

template <typename Mark>
Mark markOpenedByNul(const unsigned char* b, std::size_t n, bool ended) {
    static constexpr unsigned char kUtf32Be[4] = {0x00, 0x00, 0xFE, 0xFF};
    if (!std::equal(b, b + std::min<std::size_t>(n, 4), kUtf32Be)) return Mark::None;
    return n < 4 ? tooShort<Mark>(ended) : Mark::Utf32Be;
}

// What the first bytes say.
template <typename Mark>
Mark markOf(const unsigned char* b, std::size_t n, bool ended) {
    if (n == 0) return tooShort<Mark>(ended);
    switch (b[0]) {
        case 0xFE:
            return markOpenedByFe<Mark>(b, n, ended);
        case 0xFF:
            return markOpenedByFf<Mark>(b, n, ended);
        case 0x00:
            return markOpenedByNul<Mark>(b, n, ended);
        default:
            return Mark::None;
    }
}

template <typename Mark>
std::uint64_t markSize(Mark mark) {
    return mark == Mark::Utf16Le || mark == Mark::Utf16Be ? 2 : 4;
}

// Whether the byte at `offset` is where the mark puts a zero in an ASCII character: the high
// half of a UTF-16 unit, the three high bytes of a UTF-32 one.
template <typename Mark>
bool zeroHalf(Mark mark, std::uint64_t offset) {
    switch (mark) {
        case Mark::Utf16Le:
            return offset % 2 == 1;
        case Mark::Utf16Be:
            return offset % 2 == 0;
        case Mark::Utf32Le:
            return offset % 4 != 0;
        case Mark::Utf32Be:
            return offset % 4 != 3;
        default:
            return false;
    }
}

std::string hexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
    return text;
}

}  // namespace

bool TextModelCheck::feed(const char* data, std::size_t size) {
    if (refused()) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const std::uint64_t base = offset_;
    offset_ += size;
    // A ^Z followed by anything was no end-of-file mark.
    if (size > 0 && endMark_) {
        binary_ = Found{*endMark_, text_bytes::kEndOfFile};
        endMark_.reset();
    }
    findBinary(bytes, size, base);
    if (!startJudged_) judgeStart(bytes, size, base, false);
    judge();
    return !refused();
}

bool TextModelCheck::finish() {
    if (refused()) return false;
    if (!startJudged_) judgeStart(nullptr, 0, offset_, true);
    judge();
    return !refused();
}

bool TextModelCheck::judgesStart(std::string_view first) {
    TextModelCheck probe;
    probe.offset_ = first.size();
    probe.judgeStart(reinterpret_cast<const unsigned char*>(first.data()), first.size(), 0, false);
    return probe.startJudged_;
}

void TextModelCheck::judgeStart(const unsigned char* data, std::size_t size, std::uint64_t offset,
                                bool ended) {
    const bool markKnown = mark_ != Mark::Undecided;
    std::size_t used = 0;
    while (mark_ == Mark::Undecided && used < size) {
        start_[startSize_++] = data[used++];
        mark_ = markOf<Mark>(start_, startSize_, false);
    }
    if (mark_ == Mark::Undecided && ended) mark_ = markOf<Mark>(start_, startSize_, true);
    if (mark_ == Mark::Undecided) return;
    if (mark_ != Mark::None) {
        if (!markKnown) findEvidence(start_, startSize_, 0);
        findEvidence(data + used, size - used, offset + used);
        if (!evidence_ && offset_ < kMarkWindow && !ended) return;
    }
    startJudged_ = true;
}

void TextModelCheck::findEvidence(const unsigned char* data, std::size_t size,
                                  std::uint64_t offset) {
    const std::uint64_t from = markSize(mark_);
    for (std::size_t i = 0; i < size && !evidence_; ++i) {
        const std::uint64_t at = offset + i;
        if (at >= kMarkWindow) return;
        evidence_ = at >= from && data[i] == 0 && zeroHalf(mark_, at);
    }
}

void TextModelCheck::findBinary(const unsigned char* data, std::size_t size, std::uint64_t offset) {
    if (binary_ || size == 0) return;
    const unsigned char* found = firstBinary(data, data + size);
    if (found == data + size) return;
    const auto at = offset + static_cast<std::uint64_t>(found - data);
    if (*found == text_bytes::kEndOfFile && found + 1 == data + size)
        endMark_ = at;  // text if nothing follows
    else
        binary_ = Found{at, *found};
}

void TextModelCheck::judge() {
    if (!startJudged_ || !binary_ || refused()) return;
    if (evidence_) {
        const bool utf16 = mark_ == Mark::Utf16Le || mark_ == Mark::Utf16Be;
        problem_ =
            utf16
                ? text::translated("TextModel", "not a text model: UTF-16 text; save it as UTF-8")
                : text::translated("TextModel", "not a text model: UTF-32 text; save it as UTF-8");
        return;
    }
    const std::string what =
        binary_->byte == 0
            ? text::translated("TextModel", "NUL byte")
            : text::arg(text::translated("TextModel", "control byte %1"), {hexByte(binary_->byte)});
    problem_ =
        text::arg(text::translated("TextModel", "not a text model: binary data (%1 at offset %2)"),
                  {what, std::to_string(binary_->offset)});
}

}  // namespace meshfold
