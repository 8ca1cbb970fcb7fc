// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_clock.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QTime>
#include <QtGlobal>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace meshfold::testing {
namespace {

// A time of day with seconds: three groups of digits however the locale separates them, the
// last one of two digits (so a numeric date such as 12/22/2026 is none).
const std::regex kTimeWithSeconds(R"((?:^|\D)\d{1,2}\D+\d{2}\D+(\d{2})(?!\d))");

TEST(QtClock, DateTextCarriesTheDateAndNoTimeOfDay) {
    platform::QtClock clock;
    const std::string date = clock.dateText();
    ASSERT_FALSE(date.empty());
    const std::string year = std::to_string(QDate::currentDate().year());
    // The last two digits are enough, since a locale's short date may leave out the century: 2026
    // is looked for as "26".
    const std::string shortYear = year.substr(2);
    EXPECT_NE(date.find(shortYear), std::string::npos) << date;
    EXPECT_FALSE(std::regex_search(date, kTimeWithSeconds)) << date;
    EXPECT_EQ(date.find(':'), std::string::npos) << date;
}

TEST(QtClock, TimeTextCarriesSecondsAndNoDate) {
    platform::QtClock clock;
    // The clock is read before and after the call, because the second may change in between; the
    // text must match one of the two readings.
    const QTime before = QTime::currentTime();
    const std::string time = clock.timeText();
    const QTime after = QTime::currentTime();
    ASSERT_FALSE(time.empty());
    std::smatch found;
    ASSERT_TRUE(std::regex_search(time, found, kTimeWithSeconds)) << time;
    const std::string seconds = found.str(1);
    // Padded to two digits, as the pattern captures them: second 5 is compared as "05".
    const std::string secondsBefore = QString::asprintf("%02d", before.second()).toStdString();
    const std::string secondsAfter = QString::asprintf("%02d", after.second()).toStdString();
    EXPECT_TRUE(seconds == secondsBefore || seconds == secondsAfter) << time;
    const std::string year = std::to_string(QDate::currentDate().year());
    EXPECT_EQ(time.find(year), std::string::npos) << time;
}

using Epoch = platform::SourceDateEpoch::Kind;

struct EpochCase {
    const char* name;
    const char* value;  // nullptr: unset
    Epoch kind;
    std::int64_t seconds;  // for an instant
};

void PrintTo(const EpochCase& row, std::ostream* out) { *out << row.name; }

class SourceDateEpoch : public ::testing::TestWithParam<EpochCase> {};

// Only a plain decimal number of seconds is an instant; unset or empty is none; anything else
// is malformed, kept as it was set for the message that refuses it, and gives the clock no
// instant.
TEST_P(SourceDateEpoch, IsTakenOnlyAsDecimalSeconds) {
    const char* old = std::getenv("SOURCE_DATE_EPOCH");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // Qt's calls, as POSIX's setenv is not in Windows' C runtime.
    if (GetParam().value)
        qputenv("SOURCE_DATE_EPOCH", QByteArray(GetParam().value));
    else
        qunsetenv("SOURCE_DATE_EPOCH");
    const platform::SourceDateEpoch epoch = platform::sourceDateEpoch();
    EXPECT_EQ(epoch.kind, GetParam().kind);
    if (GetParam().kind == Epoch::Instant) {
        EXPECT_EQ(epoch.instant(), GetParam().seconds);
    } else {
        EXPECT_EQ(epoch.instant(), std::nullopt);
    }
    if (GetParam().kind == Epoch::Malformed) {
        EXPECT_EQ(epoch.text, GetParam().value);
    }
    if (saved)
        qputenv("SOURCE_DATE_EPOCH", QByteArray(saved->c_str()));
    else
        qunsetenv("SOURCE_DATE_EPOCH");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SourceDateEpoch,
    ::testing::Values(
        EpochCase{"Unset", nullptr, Epoch::Unset, 0}, EpochCase{"Empty", "", Epoch::Unset, 0},
        EpochCase{"Seconds", "1700000000", Epoch::Instant, 1700000000},
        EpochCase{"Zero", "0", Epoch::Instant, 0}, EpochCase{"Word", "abc", Epoch::Malformed, 0},
        EpochCase{"Negative", "-1", Epoch::Malformed, 0},
        EpochCase{"Exponent", "1e9", Epoch::Malformed, 0},
        EpochCase{"TrailingText", "1700000000s", Epoch::Malformed, 0},
        EpochCase{"Spaced", " 1700000000", Epoch::Malformed, 0},
        EpochCase{"PastTheYear9999", "253402300800", Epoch::Malformed, 0},
        EpochCase{"TooLongForAnyNumber", "99999999999999999999999", Epoch::Malformed, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// A fixed instant is shown as it is in UTC: the same text at every call, and of that instant's
// day and seconds.
TEST(QtClock, AtAFixedInstantShowsThatInstant) {
    platform::QtClock clock(1700000000);  // 2023-11-14 22:13:20 UTC
    const std::string date = clock.dateText();
    const std::string time = clock.timeText();
    EXPECT_EQ(clock.dateText(), date);
    EXPECT_EQ(clock.timeText(), time);
    EXPECT_NE(date.find("14"), std::string::npos) << date;
    EXPECT_NE(date.find("23"), std::string::npos) << date;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(time, found, kTimeWithSeconds)) << time;
    EXPECT_EQ(found.str(1), "20") << time;
    EXPECT_NE(time.find("13"), std::string::npos) << time;
}

}  // namespace
}  // namespace meshfold::testing
