// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// What SOURCE_DATE_EPOCH says (reproducible builds' convention: decimal seconds since 1970
// UTC): nothing when it is unset or empty, an instant, or a value that is no such number
// ("abc", "-1", "1e9", past the year 9999), which the convention asks a program to refuse
// rather than replace with the time now.
struct SourceDateEpoch {
    enum class Kind { Unset, Instant, Malformed };
    Kind kind = Kind::Unset;
    std::int64_t seconds = 0;  // the instant, when there is one
    std::string text;          // the value as it was set, for the message that refuses it

    // The instant for a clock: none unless there is one.
    std::optional<std::int64_t> instant() const {
        return kind == Kind::Instant ? std::optional<std::int64_t>(seconds) : std::nullopt;
    }
};
SourceDateEpoch sourceDateEpoch();

}  // namespace meshfold::platform
