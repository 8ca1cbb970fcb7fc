// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scan for bytes that text never holds, written once over a vector width. Each source that
// includes this builds it for the instructions it is compiled with; the anonymous namespace
// keeps those builds apart, so the linker can never take an AVX2 one for an SSE2 caller.

#include <cstddef>

#include "core/text_model.h"

namespace meshfold {
namespace {

// One lane set for each byte that text never holds: a control byte (at most kLastControl)
// outside the span from kFirstTextControl to kLastTextControl. Min and compare stand in for the
// unsigned <= the instruction sets lack.
template <typename Ops>
[[gnu::always_inline]] inline typename Ops::Lanes binaryLanes(const unsigned char* at) {
    using namespace text_bytes;
    using Lanes = typename Ops::Lanes;
    const Lanes last = Ops::all(kLastControl);
    const Lanes first = Ops::all(kFirstTextControl);
    const Lanes span = Ops::all(kLastTextControl - kFirstTextControl);
    const Lanes bytes = Ops::load(at);
    const Lanes control = Ops::equal(Ops::least(bytes, last), bytes);
    const Lanes fromFirst = Ops::minus(bytes, first);
    const Lanes textControl = Ops::equal(Ops::least(fromFirst, span), fromFirst);
    return Ops::andNot(textControl, control);
}

// Skips the steps of 64 bytes that hold no such byte: one test a step keeps the scan as cheap as
// the copy it precedes.
template <typename Ops>
[[gnu::always_inline]] inline const unsigned char* skipText(const unsigned char* p,
                                                            const unsigned char* end) {
    constexpr std::ptrdiff_t kStep = 64;
    while (end - p >= kStep) {
        typename Ops::Lanes any = binaryLanes<Ops>(p);
        for (std::ptrdiff_t at = Ops::kWidth; at < kStep; at += Ops::kWidth)
            any = Ops::either(any, binaryLanes<Ops>(p + at));
        if (Ops::mask(any) != 0) break;
        p += kStep;
    }
    return p;
}

}  // namespace
}  // namespace meshfold
