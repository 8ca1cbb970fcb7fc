#pragma once

#include "core/clock.h"

namespace meshfold::platform {

// Dates and times in the user's locale; the steady clock of the standard library.
class QtClock final : public Clock {
public:
    std::string dateText() override;
    std::string timeText() override;
    std::chrono::system_clock::time_point wallTime() override;
    std::chrono::steady_clock::time_point now() override;
};

}  // namespace meshfold::platform
