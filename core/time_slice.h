// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>

#include "core/clock.h"

namespace meshfold {

// Says when a long operation has worked for a whole slice and should let the window breathe.
// The clock is read only every few hundred lines, so the check itself costs next to nothing.
class TimeSlice {
public:
    static constexpr std::chrono::milliseconds kDefaultSlice{10};

    explicit TimeSlice(Clock& clock, std::chrono::nanoseconds slice = kDefaultSlice)
        : clock_(clock), slice_(slice), start_(clock.now()) {}

    // Call once per line with the line's size; true when it is time to yield.
    bool due(std::size_t bytes) {
        bytes_ += bytes;
        if (++lines_ < kLinesPerCheck && bytes_ < kBytesPerCheck) return false;
        lines_ = 0;
        bytes_ = 0;
        const auto now = clock_.now();
        if (now - start_ < slice_) return false;
        start_ = now;
        return true;
    }

    // Starts a new slice, after a yield that took its own time.
    void restart() { start_ = clock_.now(); }

private:
    static constexpr std::size_t kLinesPerCheck = 256;
    static constexpr std::size_t kBytesPerCheck = std::size_t{1} << 20;

    Clock& clock_;
    std::chrono::nanoseconds slice_;
    std::chrono::steady_clock::time_point start_;
    std::size_t lines_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace meshfold
