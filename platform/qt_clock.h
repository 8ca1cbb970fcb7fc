#pragma once

#include <cstdint>
#include <optional>

#include "core/clock.h"

namespace meshfold::platform {

// Dates and times in the user's locale; the steady clock of the standard library. Given a
// fixed instant (seconds since 1970 UTC), the date and time are always those of that instant
// in UTC, so that two runs write the same header.
class QtClock final : public Clock {
public:
    explicit QtClock(std::optional<std::int64_t> fixedUtcSeconds = std::nullopt);
    std::string dateText() override;
    std::string timeText() override;
    std::chrono::system_clock::time_point wallTime() override;
    std::chrono::steady_clock::time_point now() override;

private:
    std::optional<std::int64_t> fixedUtcSeconds_;
};

// The instant SOURCE_DATE_EPOCH gives (reproducible builds' convention: decimal seconds since
// 1970 UTC), or none when it is unset or not such a number.
std::optional<std::int64_t> sourceDateEpoch();

}  // namespace meshfold::platform
