/*
 * Does VB's date arithmetic on a serial held as a double. Readers such as date() and Hour() take
 * the serial apart through split, so they agree on how a part second is rounded. Additions of days
 * and smaller units work on linearSeconds(), a count that runs evenly across the epoch, and come
 * back through checkedResult, which rebuilds the serial and tests its range. Months and years go
 * through the calendar in addMonths instead. The one piece of shared state is the clock override
 * that Now() consults.
 */
#include "platform/vb/Date.h"

#include <cmath>

#include "platform/vb/Error.h"

namespace vb {
namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMinSerial = -657434.0;         // 1/1/100
constexpr double kMaxSerial = 2958465.99999999;  // 12/31/9999 23:59:59
constexpr int64_t kSecondsPerDay = 86400;
// Invalid until setClockForTesting sets it, and Now() takes an invalid value as the sign to read
// the real clock.
QDateTime g_fixedClock;

// Division that rounds down instead of toward zero: floorDiv(-1, 12) is -1 where -1 / 12 is 0.
// Months and seconds before a boundary thus fall into the earlier unit.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Splits a serial into its calendar day and the second of that day, rounding to the second.
void split(double serial, int64_t& day, int64_t& secs) {
    // trunc, not floor, because the fraction of a negative serial counts forward from its day:
    // -1.25 gives day -1 and 0.25 * 86400 = 21600 seconds, which is 06:00. floor would give day
    // -2.
    const double whole = std::trunc(serial);
    day = static_cast<int64_t>(whole);
    secs = std::llround(std::fabs(serial - whole) * kSecondsPerDay);
    if (secs >= kSecondsPerDay) {  // 23:59:59.5 and later round into the next day
        secs -= kSecondsPerDay;
        ++day;
    }
}

// The date `linear` seconds after 12/30/1899 00:00 (counted through the calendar); error 5 outside
// VB's range.
Date checkedResult(int64_t linear) {
    // -64800 seconds gives day -1 with 21600 seconds left, so the seconds passed on stay within
    // 0..86399 and the serial becomes -1.25.
    const int64_t day = floorDiv(linear, kSecondsPerDay);
    const Date d = Date::fromDaySeconds(day, linear - day * kSecondsPerDay);
    if (d.serial() < kMinSerial || d.serial() > kMaxSerial) raise(errInvalidCall);
    return d;
}

}  // namespace

Date Date::fromDaySeconds(int64_t days, int64_t seconds) {
    const double frac = static_cast<double>(seconds) / kSecondsPerDay;
    // Before the epoch the time fraction still counts forward from the day's start.
    return Date(days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac);
}

Date Date::fromParts(int year, int month, int day, int hour, int minute, int second) {
    // daysTo returns 0 for an invalid QDate, so without this test a bad date would turn into
    // 12/30/1899.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) raise(errInvalidCall);
    return fromDaySeconds(kEpoch.daysTo(QDate(year, month, day)), hour * 3600 + minute * 60 + second);
}

// Milliseconds are dropped, not rounded. An invalid dt has no valid parts and so ends in error 5
// from fromParts.
Date Date::fromQDateTime(const QDateTime& dt) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    return fromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

Date Date::checked(double serial) {
    // Written as a negated range test so that a NaN, for which both comparisons are false, raises
    // too.
    if (!(serial >= kMinSerial && serial <= kMaxSerial)) raise(errOverflow);
    return Date(serial);
}

int64_t Date::dayNumber() const {
    int64_t day, secs;
    split(serial_, day, secs);
    return day;
}

int Date::secondsOfDay() const {
    int64_t day, secs;
    split(serial_, day, secs);
    return static_cast<int>(secs);
}

// Adding seconds to this count is right on both sides of the epoch, while adding a fraction to a
// negative serial would move its time backwards.
int64_t Date::linearSeconds() const {
    int64_t day, secs;
    split(serial_, day, secs);
    return day * kSecondsPerDay + secs;
}

QDate Date::date() const { return kEpoch.addDays(dayNumber()); }

QTime Date::time() const { return QTime(0, 0).addSecs(secondsOfDay()); }

QDateTime Date::toQDateTime() const { return QDateTime(date(), time()); }

Date Date::datePart() const { return Date(static_cast<double>(dayNumber())); }

Date Date::timePart() const { return fromDaySeconds(0, secondsOfDay()); }

Date Now() {
    const QDateTime now = g_fixedClock.isValid() ? g_fixedClock : QDateTime::currentDateTime();
    return Date::fromQDateTime(now);
}

// Today and TimeNow each read the clock anew, so a pair of calls around midnight can mix two days.
// Code that needs both parts of one moment takes them from a single Now().
Date Today() { return Now().datePart(); }

Date TimeNow() { return Now().timePart(); }

void setClockForTesting(const QDateTime& fixed) { g_fixedClock = fixed; }

Date DateSerial(int year, int month, int day) {
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    // Zero-based months turn the year carry into a plain division: month 14 of 2024 gives m0 = 13,
    // so month 2 of 2025; month 0 gives m0 = -1, so December 2023.
    const int64_t m0 = static_cast<int64_t>(month) - 1;
    const int64_t y = year + floorDiv(m0, 12);
    const int m = static_cast<int>(m0 - floorDiv(m0, 12) * 12) + 1;
    if (y < 100 || y > 9999) raise(errInvalidCall);
    // Counts from the first of the month, which lets the day run over or under: day 0 of March
    // 2024 is 2/29/2024.
    const int64_t days = kEpoch.daysTo(QDate(static_cast<int>(y), m, 1)) + day - 1;
    return checkedResult(days * kSecondsPerDay);
}

Date TimeSerial(int hour, int minute, int second) {
    // The total is signed: TimeSerial(-1, 0, 0) is -3600 seconds, which becomes 23:00 on
    // 12/29/1899.
    return checkedResult(static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second);
}

int Year(Date d) { return d.date().year(); }
int Month(Date d) { return d.date().month(); }
int Day(Date d) { return d.date().day(); }
int Hour(Date d) { return d.secondsOfDay() / 3600; }
int Minute(Date d) { return d.secondsOfDay() / 60 % 60; }
int Second(Date d) { return d.secondsOfDay() % 60; }

int Weekday(Date d, int firstDayOfWeek) {
    if (firstDayOfWeek < vbSunday || firstDayOfWeek > vbSaturday) raise(errInvalidCall);
    // 12/30/1899 was a Saturday; Sunday is day 1 of VB's week.
    const int sundayBased = static_cast<int>(((d.dayNumber() + 6) % 7 + 7) % 7) + 1;
    // With Monday as the first day, a Sunday gives (1 - 2 + 7) % 7 + 1 = 7.
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

namespace {

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval parseInterval(const QString& text) {
    const QString s = text.toLower();
    if (s == QLatin1String("yyyy")) return Interval::Year;
    if (s == QLatin1String("q")) return Interval::Quarter;
    if (s == QLatin1String("m")) return Interval::Month;
    if (s == QLatin1String("y")) return Interval::DayOfYear;
    if (s == QLatin1String("d")) return Interval::Day;
    if (s == QLatin1String("w")) return Interval::Weekday;
    if (s == QLatin1String("ww")) return Interval::Week;
    if (s == QLatin1String("h")) return Interval::Hour;
    if (s == QLatin1String("n")) return Interval::Minute;
    if (s == QLatin1String("s")) return Interval::Second;
    raise(errInvalidCall);
}

Date addMonths(Date d, int64_t months) {
    const QDate date = d.date();
    // One running month count carries the year: 11/15/2023 plus 3 months is 2023 * 12 + 10 + 3 =
    // 24289, which is 2024 * 12 + 1, so February 2024.
    const int64_t m0 = static_cast<int64_t>(date.year()) * 12 + (date.month() - 1) + months;
    const int64_t y = floorDiv(m0, 12);
    const int m = static_cast<int>(m0 - y * 12) + 1;
    if (y < 100 || y > 9999) raise(errInvalidCall);
    // The day is kept, or becomes the month's last day when the month is shorter.
    const QDate first(static_cast<int>(y), m, 1);
    const QDate result(first.year(), first.month(), std::min(date.day(), first.daysInMonth()));
    return Date::fromDaySeconds(kEpoch.daysTo(result), d.secondsOfDay());
}

}  // namespace

Date DateAdd(const QString& interval, int number, Date d) {
    // Widened first, because products such as n * 12 or n * 86400 can exceed an int.
    const int64_t n = number;
    switch (parseInterval(interval)) {
        case Interval::Year:
            return addMonths(d, n * 12);
        case Interval::Quarter:
            return addMonths(d, n * 3);
        case Interval::Month:
            return addMonths(d, n);
        case Interval::DayOfYear:
        case Interval::Day:
        case Interval::Weekday:
            return checkedResult(d.linearSeconds() + n * kSecondsPerDay);
        case Interval::Week:
            return checkedResult(d.linearSeconds() + n * 7 * kSecondsPerDay);
        case Interval::Hour:
            return checkedResult(d.linearSeconds() + n * 3600);
        case Interval::Minute:
            return checkedResult(d.linearSeconds() + n * 60);
        case Interval::Second:
            return checkedResult(d.linearSeconds() + n);
    }
    raise(errInvalidCall);
}

int64_t DateDiff(const QString& interval, Date d1, Date d2, int firstDayOfWeek) {
    if (firstDayOfWeek < vbSunday || firstDayOfWeek > vbSaturday) raise(errInvalidCall);
    const QDate a = d1.date();
    const QDate b = d2.date();
    switch (parseInterval(interval)) {
        case Interval::Year:
            return b.year() - a.year();
        case Interval::Quarter:
            return (b.year() * 4 + (b.month() - 1) / 3) - (a.year() * 4 + (a.month() - 1) / 3);
        case Interval::Month:
            return (b.year() * 12 + b.month()) - (a.year() * 12 + a.month());
        case Interval::DayOfYear:
        case Interval::Day:
            return d2.dayNumber() - d1.dayNumber();
        case Interval::Weekday:
            // Whole weeks elapsed, cut toward zero: 13 days give 1 and -13 days give -1.
            return (d2.dayNumber() - d1.dayNumber()) / 7;
        case Interval::Week: {
            // Counts the first days of the week between the two dates. Day 1 was a Sunday.
            const int64_t shift = firstDayOfWeek;
            // With Sunday first, shift is 1: Saturday, day 7, gives 6 / 7 = 0 and Sunday, day 8,
            // gives 7 / 7 = 1, so stepping from one to the other counts one week.
            return floorDiv(d2.dayNumber() - shift, 7) - floorDiv(d1.dayNumber() - shift, 7);
        }
        case Interval::Hour:
            // Counts clock hours entered, not full hours elapsed: 10:59 to 11:00 gives 1.
            return floorDiv(d2.linearSeconds(), 3600) - floorDiv(d1.linearSeconds(), 3600);
        case Interval::Minute:
            return floorDiv(d2.linearSeconds(), 60) - floorDiv(d1.linearSeconds(), 60);
        case Interval::Second:
            return d2.linearSeconds() - d1.linearSeconds();
    }
    raise(errInvalidCall);
}

}  // namespace vb
