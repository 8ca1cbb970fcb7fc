#include "platform/qt_clock.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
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
    const std::string shortYear = year.substr(2);
    EXPECT_NE(date.find(shortYear), std::string::npos) << date;
    EXPECT_FALSE(std::regex_search(date, kTimeWithSeconds)) << date;
    EXPECT_EQ(date.find(':'), std::string::npos) << date;
}

TEST(QtClock, TimeTextCarriesSecondsAndNoDate) {
    platform::QtClock clock;
    const QTime before = QTime::currentTime();
    const std::string time = clock.timeText();
    const QTime after = QTime::currentTime();
    ASSERT_FALSE(time.empty());
    std::smatch found;
    ASSERT_TRUE(std::regex_search(time, found, kTimeWithSeconds)) << time;
    const std::string seconds = found.str(1);
    const std::string secondsBefore = QString::asprintf("%02d", before.second()).toStdString();
    const std::string secondsAfter = QString::asprintf("%02d", after.second()).toStdString();
    EXPECT_TRUE(seconds == secondsBefore || seconds == secondsAfter) << time;
    const std::string year = std::to_string(QDate::currentDate().year());
    EXPECT_EQ(time.find(year), std::string::npos) << time;
}

}  // namespace
}  // namespace meshfold::testing
