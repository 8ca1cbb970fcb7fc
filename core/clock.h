// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

namespace meshfold {

// The wall clock as text for the header's date line and as the moment for a time the window
// shows, and a steady clock for time slices.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string dateText() = 0;  // the user's short date form, no time of day
    virtual std::string timeText() = 0;  // the user's time of day form, with seconds
    virtual std::chrono::system_clock::time_point wallTime() = 0;
    virtual std::chrono::steady_clock::time_point now() = 0;
};

}  // namespace meshfold
