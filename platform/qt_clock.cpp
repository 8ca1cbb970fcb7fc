// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QtGlobal>

namespace meshfold::platform {

namespace {

// The moment a header is written: now in local time, or the fixed instant in UTC.
QDateTime momentOf(const std::optional<std::int64_t>& fixedUtcSeconds) {
    if (fixedUtcSeconds) return QDateTime::fromSecsSinceEpoch(*fixedUtcSeconds, QTimeZone::utc());
    return QDateTime::currentDateTime();
}

}  // namespace

QtClock::QtClock(std::optional<std::int64_t> fixedUtcSeconds) : fixedUtcSeconds_(fixedUtcSeconds) {}

std::string QtClock::dateText() {
    return QLocale::system()
        .toString(momentOf(fixedUtcSeconds_).date(), QLocale::ShortFormat)
        .toStdString();
}

std::string QtClock::timeText() {
    // The locale's long form carries the seconds; its time-zone part is not a time of day.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system()
        .toString(momentOf(fixedUtcSeconds_).time(), format.trimmed())
        .toStdString();
}

std::chrono::system_clock::time_point QtClock::wallTime() {
    return std::chrono::system_clock::now();
}

std::chrono::steady_clock::time_point QtClock::now() { return std::chrono::steady_clock::now(); }

SourceDateEpoch sourceDateEpoch() {
    SourceDateEpoch epoch;
    if (!qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH")) return epoch;
    const QByteArray text = qgetenv("SOURCE_DATE_EPOCH");
    if (text.isEmpty()) return epoch;
    epoch.kind = SourceDateEpoch::Kind::Malformed;
    epoch.text = text.toStdString();
    for (const char c : text) {
        if (c < '0' || c > '9') return epoch;
    }
    bool ok = false;
    const qlonglong seconds = text.toLongLong(&ok);
    // QDateTime reaches far beyond any date a header needs; a larger number is no date.
    if (!ok || seconds > 253402300799) return epoch;  // 9999-12-31 23:59:59 UTC
    epoch.kind = SourceDateEpoch::Kind::Instant;
    epoch.seconds = static_cast<std::int64_t>(seconds);
    return epoch;
}

}  // namespace meshfold::platform
