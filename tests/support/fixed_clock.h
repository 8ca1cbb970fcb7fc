// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <utility>

#include "core/clock.h"

namespace meshfold::testing {

// A clock that reads the date and time it is given, so whole outputs can be compared; its
// steady time moves `step` at each reading (none: a time slice never runs out; a whole
// second: every check of a time slice finds it used up and yields).
class FixedClock final : public Clock {
public:
    std::string date = "22/12/2026";
    std::string time = "01:02:03";
    std::chrono::system_clock::time_point wall{};
    std::chrono::nanoseconds step{0};

    FixedClock() = default;
    FixedClock(std::string dateText, std::string timeOfDay, std::chrono::nanoseconds steps = {})
        : date(std::move(dateText)), time(std::move(timeOfDay)), step(steps) {}

    std::string dateText() override { return date; }
    std::string timeText() override { return time; }
    std::chrono::system_clock::time_point wallTime() override { return wall; }
    std::chrono::steady_clock::time_point now() override { return current_ += step; }

private:
    std::chrono::steady_clock::time_point current_{};
};

}  // namespace meshfold::testing
