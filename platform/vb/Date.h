#pragma once
// VB's Date: days since 12/30/1899 00:00 as a double, the time of day as the fraction.
// Negative serials count days before the epoch with a positive time fraction, as VB does:
// -1.25 is 12/29/1899 06:00. Reading a Date rounds its time to the nearest second.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <compare>
#include <cstdint>

namespace vb {

class Date {
public:
    constexpr Date() = default;  // the zero date, 12/30/1899 00:00:00
    constexpr explicit Date(double serial) : serial_(serial) {}

    static Date fromQDateTime(const QDateTime& dt);
    // Error 5 when the parts name no date or time (DateSerial and TimeSerial let parts run over).
    static Date fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The date `days` calendar days after 12/30/1899 at `seconds` after its midnight.
    static Date fromDaySeconds(int64_t days, int64_t seconds);
    // A serial checked against VB's range (1/1/100 to 12/31/9999); error 6 outside it.
    static Date checked(double serial);

    QDateTime toQDateTime() const;  // local time spec, whole seconds
    QDate date() const;
    QTime time() const;
    int64_t dayNumber() const;      // calendar days after 12/30/1899 (time rounded to the second)
    int secondsOfDay() const;       // 0..86399, rounded to the nearest second
    int64_t linearSeconds() const;  // dayNumber() * 86400 + secondsOfDay()

    constexpr double serial() const { return serial_; }
    bool isZero() const { return serial_ == 0.0; }
    Date datePart() const;  // midnight of the same day
    Date timePart() const;  // the time on 12/30/1899

    friend constexpr bool operator==(Date a, Date b) { return a.serial_ == b.serial_; }
    friend constexpr auto operator<=>(Date a, Date b) { return a.serial_ <=> b.serial_; }

private:
    double serial_ = 0.0;
};

// The workstation clock (a test may freeze it).
Date Now();
Date Today();                                     // VB's Date function
Date TimeNow();                                   // VB's Time function
void setClockForTesting(const QDateTime& fixed);  // an invalid QDateTime restores the real clock

// VB's date functions. Out-of-range results raise error 5.
Date DateSerial(int year, int month, int day);  // month and day may run over; years 0-29 are 20xx, 30-99 19xx
Date TimeSerial(int hour, int minute, int second);  // may run over or under a day
int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);

enum FirstDayOfWeek { vbSunday = 1, vbMonday, vbTuesday, vbWednesday, vbThursday, vbFriday, vbSaturday };
int Weekday(Date d, int firstDayOfWeek = vbSunday);  // 1 for the first day of the week

// Intervals: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s" (case ignored); another raises 5.
Date DateAdd(const QString& interval, int number, Date d);
// The number of interval boundaries crossed from d1 to d2 (negative when d2 is earlier).
int64_t DateDiff(const QString& interval, Date d1, Date d2, int firstDayOfWeek = vbSunday);

}  // namespace vb
