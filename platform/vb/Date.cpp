#include "platform/vb/Date.h"

#include <cmath>

namespace vb {
namespace {
const QDate kEpoch(1899, 12, 30);
QDateTime g_fixedClock;
}  // namespace

Date Date::fromParts(int year, int month, int day, int hour, int minute, int second) {
    const double days = static_cast<double>(kEpoch.daysTo(QDate(year, month, day)));
    const double frac = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the epoch the time fraction still counts forward from the day's start.
    return Date(days >= 0 ? days + frac : days - frac);
}

Date Date::fromQDateTime(const QDateTime& dt) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    return fromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

QDate Date::date() const {
    return kEpoch.addDays(static_cast<qint64>(std::trunc(serial_)));
}

QTime Date::time() const {
    const double frac = std::fabs(serial_ - std::trunc(serial_));
    int secs = static_cast<int>(std::llround(frac * 86400.0));
    if (secs >= 86400) secs = 86399;
    return QTime(0, 0).addSecs(secs);
}

QDateTime Date::toQDateTime() const { return QDateTime(date(), time()); }

Date Date::datePart() const { return Date(std::trunc(serial_)); }

Date Date::timePart() const { return Date(std::fabs(serial_ - std::trunc(serial_))); }

Date Now() {
    const QDateTime now = g_fixedClock.isValid() ? g_fixedClock : QDateTime::currentDateTime();
    return Date::fromQDateTime(now);
}

Date Today() { return Now().datePart(); }

Date TimeNow() { return Now().timePart(); }

void setClockForTesting(const QDateTime& fixed) { g_fixedClock = fixed; }

}  // namespace vb
