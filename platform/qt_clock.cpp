#include "platform/qt_clock.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace meshfold::platform {

std::string QtClock::dateText() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string QtClock::timeText() {
    // The locale's long form carries the seconds; its time-zone part is not a time of day.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(QTime::currentTime(), format.trimmed()).toStdString();
}

std::chrono::system_clock::time_point QtClock::wallTime() {
    return std::chrono::system_clock::now();
}

std::chrono::steady_clock::time_point QtClock::now() { return std::chrono::steady_clock::now(); }

}  // namespace meshfold::platform
