#pragma once
// VB's Date: days since 12/30/1899 00:00 as a double, the time of day as the fraction.
// Negative serials count days before the epoch with a positive time fraction, as VB does.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <compare>

namespace vb {

class Date {
public:
    constexpr Date() = default;  // the zero date, 12/30/1899 00:00:00
    constexpr explicit Date(double serial) : serial_(serial) {}

    static Date fromQDateTime(const QDateTime& dt);
    static Date fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    QDateTime toQDateTime() const;  // local time spec, whole seconds
    QDate date() const;
    QTime time() const;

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
Date Today();  // VB's Date function
Date TimeNow();  // VB's Time function
void setClockForTesting(const QDateTime& fixed);  // an invalid QDateTime restores the real clock

}  // namespace vb
