/*
 * Checks the Date type, which holds a day count from December 30, 1899 plus a fraction for the
 * time, and the calendar functions built on it. The tests start with the mapping between serials
 * and calendar parts, and the later tables lean on it by building their expected values with
 * fromParts. Serials below zero come up repeatedly, because there the fraction still runs forward
 * from midnight and plain addition gives wrong times. The clock is global state, frozen and
 * released within the last test.
 */
#include "platform/vb/Date.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/vb/Error.h"
#include "support/VbErrors.h"

using vb::Date;

using testsupport::errorOf;

TEST(VbDate, SerialsAndTheirParts) {
    struct Case {
        double serial;
        QDate date;
        QTime time;
    };
    // Times round to the nearest second: 0.64 of a day is 55296 seconds, or 15:21:36. For -1.25
    // the whole part goes back one day and the 0.25 counts forward to 6:00. The last two rows are
    // the ends of the range, years 100 and 9999.
    const Case cases[] = {
        {0.0, {1899, 12, 30}, {0, 0}},
        {45296.0, {2024, 1, 5}, {0, 0}},
        {45296.64, {2024, 1, 5}, {15, 21, 36}},
        {-1.25, {1899, 12, 29}, {6, 0}},
        {-0.5, {1899, 12, 30}, {12, 0}},
        {2.0 + 0.4 / 86400, {1900, 1, 1}, {0, 0, 0}},      // rounds down
        {2.0 + 1.6 / 86400, {1900, 1, 1}, {0, 0, 2}},      // rounds up
        {2.0 + 86399.7 / 86400, {1900, 1, 2}, {0, 0, 0}},  // into the next day
        {-657434.0, {100, 1, 1}, {0, 0}},
        {2958465.0, {9999, 12, 31}, {0, 0}},
    };
    // Date and time have to round together: at 86399.7 seconds the time becomes 0:00, so the date
    // must move on as well.
    for (const Case& c : cases) {
        const Date d(c.serial);
        EXPECT_EQ(d.date(), c.date) << c.serial;
        EXPECT_EQ(d.time(), c.time) << c.serial;
    }
    EXPECT_EQ(Date::fromParts(1899, 12, 29, 6).serial(), -1.25);
    EXPECT_EQ(Date::fromParts(2024, 1, 5, 12).serial(), 45296.5);
    // The day part keeps its sign while the time part is a positive fraction, so the two do not
    // simply add up to -1.25.
    EXPECT_EQ(Date(-1.25).datePart().serial(), -1.0);
    EXPECT_EQ(Date(-1.25).timePart().serial(), 0.25);
    // fromParts refuses parts out of range, such as February 30 or hour 24, where DateSerial and
    // TimeSerial carry them over.
    EXPECT_EQ(errorOf([] { Date::fromParts(2024, 2, 30); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([] { Date::fromParts(2024, 1, 5, 24); }), vb::errInvalidCall);
    EXPECT_EQ(Date::fromQDateTime(QDateTime(QDate(2024, 1, 5), QTime(15, 20))),
              Date::fromParts(2024, 1, 5, 15, 20));
}

TEST(VbDate, PartFunctions) {
    const Date d = Date::fromParts(2024, 1, 5, 15, 20, 7);  // a Friday
    EXPECT_EQ(vb::Year(d), 2024);
    EXPECT_EQ(vb::Month(d), 1);
    EXPECT_EQ(vb::Day(d), 5);
    EXPECT_EQ(vb::Hour(d), 15);
    EXPECT_EQ(vb::Minute(d), 20);
    EXPECT_EQ(vb::Second(d), 7);
    // Days count from 1 at the first day of the week, Sunday unless told otherwise. Friday is
    // therefore 6, and 5 when the week starts on Monday.
    EXPECT_EQ(vb::Weekday(d), 6);
    EXPECT_EQ(vb::Weekday(d, vb::vbMonday), 5);
    EXPECT_EQ(vb::Weekday(Date()), 7);  // 12/30/1899 was a Saturday
    EXPECT_EQ(vb::Weekday(Date(-1.0)), 6);
    EXPECT_EQ(errorOf([&] { vb::Weekday(d, 8); }), vb::errInvalidCall);
}

TEST(VbDate, DateSerialAndTimeSerialRunOver) {
    struct Case {
        Date got;
        Date expected;
    };
    // Parts out of range carry over: day 0 is the last day of the month before, and February 30 is
    // one day past the 29th. Month 0 is December 2023, so month -13 lies thirteen months earlier,
    // in November 2022. One hour before day zero is 23:00 on December 29, which a plain -1/24
    // would not express, since that serial means 1:00 on December 30.
    const Case cases[] = {
        {vb::DateSerial(2024, 1, 5), Date::fromParts(2024, 1, 5)},
        {vb::DateSerial(2024, 13, 1), Date::fromParts(2025, 1, 1)},
        {vb::DateSerial(2024, 1, 0), Date::fromParts(2023, 12, 31)},
        {vb::DateSerial(2024, 0, 1), Date::fromParts(2023, 12, 1)},
        {vb::DateSerial(2024, 2, 30), Date::fromParts(2024, 3, 1)},
        {vb::DateSerial(2024, -13, 1), Date::fromParts(2022, 11, 1)},
        {vb::DateSerial(24, 1, 1), Date::fromParts(2024, 1, 1)},
        {vb::DateSerial(45, 1, 1), Date::fromParts(1945, 1, 1)},
        {vb::TimeSerial(15, 20, 0), Date::fromParts(1899, 12, 30, 15, 20)},
        {vb::TimeSerial(25, 0, 0), Date::fromParts(1899, 12, 31, 1, 0)},
        {vb::TimeSerial(0, 90, 0), Date::fromParts(1899, 12, 30, 1, 30)},
        {vb::TimeSerial(-1, 0, 0), Date::fromParts(1899, 12, 29, 23, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.expected.toQDateTime().toString().toStdString();
    EXPECT_EQ(errorOf([] { vb::DateSerial(10000, 1, 1); }), vb::errInvalidCall);
}

TEST(VbDate, DateAdd) {
    struct Case {
        const char* interval;
        int number;
        Date from;
        Date expected;
    };
    const Date jan31 = Date::fromParts(2024, 1, 31, 10, 30);
    // Month, quarter and year steps keep the day if it exists and otherwise take the month's last
    // one, so January 31 plus a month is February 29. Interval names ignore case, and "d", "y" and
    // "w" each add days. Adding 2 hours to the raw serial -1.25 would give about -1.167, which is
    // 4:00 instead of 8:00, so the sum has to be made on a continuous time line.
    const Case cases[] = {
        {"m", 1, jan31, Date::fromParts(2024, 2, 29, 10, 30)},
        {"M", -2, jan31, Date::fromParts(2023, 11, 30, 10, 30)},
        {"yyyy", 1, Date::fromParts(2024, 2, 29), Date::fromParts(2025, 2, 28)},
        {"q", 1, jan31, Date::fromParts(2024, 4, 30, 10, 30)},
        {"d", -1, Date::fromParts(2024, 1, 1), Date::fromParts(2023, 12, 31)},
        {"y", 1, Date::fromParts(2024, 1, 1), Date::fromParts(2024, 1, 2)},
        {"w", 1, Date::fromParts(2024, 1, 1), Date::fromParts(2024, 1, 2)},
        {"ww", 2, Date::fromParts(2024, 1, 1), Date::fromParts(2024, 1, 15)},
        {"h", 25, jan31, Date::fromParts(2024, 2, 1, 11, 30)},
        {"n", -40, Date::fromParts(2024, 1, 5, 0, 10), Date::fromParts(2024, 1, 4, 23, 30)},
        {"s", 30, Date::fromParts(2024, 1, 5, 23, 59, 45), Date::fromParts(2024, 1, 6, 0, 0, 15)},
        {"h", 2, Date(-1.25), Date::fromParts(1899, 12, 29, 8, 0)},
        {"h", 20, Date(-1.25), Date::fromParts(1899, 12, 30, 2, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::DateAdd(c.interval, c.number, c.from), c.expected) << c.interval << " " << c.number;
    EXPECT_EQ(errorOf([] { vb::DateAdd("x", 1, Date()); }), vb::errInvalidCall);
    // The year would be 11024, past the last one a Date can hold.
    EXPECT_EQ(errorOf([] { vb::DateAdd("yyyy", 9000, Date::fromParts(2024, 1, 1)); }), vb::errInvalidCall);
}

TEST(VbDate, DateDiffCountsBoundaries) {
    struct Case {
        const char* interval;
        Date a;
        Date b;
        int64_t expected;
    };
    // The result is the number of boundaries crossed, not the time elapsed: 23:59 to 0:01 is one
    // day, while 10:00 to 10:59 is no hour. It is negative when the second date is earlier. "ww"
    // counts the starts of weeks, here Sundays, whereas "w" counts full seven-day spans, so 13
    // days make 1.
    const Case cases[] = {
        {"d", Date::fromParts(2024, 1, 5, 23, 59), Date::fromParts(2024, 1, 6, 0, 1), 1},
        {"d", Date::fromParts(2024, 1, 6), Date::fromParts(2024, 1, 5, 23), -1},
        {"d", Date(-1.25), Date(0.5), 1},
        {"m", Date::fromParts(2024, 1, 31), Date::fromParts(2024, 2, 1), 1},
        {"m", Date::fromParts(2024, 3, 1), Date::fromParts(2023, 12, 31), -3},
        {"yyyy", Date::fromParts(2023, 12, 31), Date::fromParts(2024, 1, 1), 1},
        {"h", Date::fromParts(2024, 1, 5, 10, 59), Date::fromParts(2024, 1, 5, 11, 0), 1},
        {"h", Date::fromParts(2024, 1, 5, 10, 0), Date::fromParts(2024, 1, 5, 10, 59), 0},
        {"n", Date::fromParts(2024, 1, 5, 10, 0, 59), Date::fromParts(2024, 1, 5, 10, 1), 1},
        {"s", Date::fromParts(2024, 1, 5), Date::fromParts(2024, 1, 6), 86400},
        {"ww", Date::fromParts(2024, 1, 6), Date::fromParts(2024, 1, 7), 1},  // Saturday to Sunday
        {"ww", Date::fromParts(2024, 1, 7), Date::fromParts(2024, 1, 13), 0},
        {"ww", Date::fromParts(2024, 1, 13), Date::fromParts(2023, 12, 30), -2},
        {"w", Date::fromParts(2024, 1, 1), Date::fromParts(2024, 1, 14), 1},
        {"q", Date::fromParts(2024, 3, 31), Date::fromParts(2024, 4, 1), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(vb::DateDiff(c.interval, c.a, c.b), c.expected) << c.interval;
    // Sunday to Monday crosses a week boundary only because the week is told to start on Monday.
    EXPECT_EQ(vb::DateDiff("ww", Date::fromParts(2024, 1, 7), Date::fromParts(2024, 1, 8), vb::vbMonday), 1);
}

TEST(VbDate, ClockCanBeFrozen) {
    vb::setClockForTesting(QDateTime(QDate(2024, 1, 5), QTime(15, 20, 7)));
    EXPECT_EQ(vb::Now(), Date::fromParts(2024, 1, 5, 15, 20, 7));
    EXPECT_EQ(vb::Today(), Date::fromParts(2024, 1, 5));
    // A time without a date sits on day zero, as TimeSerial's results do.
    EXPECT_EQ(vb::TimeNow(), Date::fromParts(1899, 12, 30, 15, 20, 7));
    vb::setClockForTesting(QDateTime());
    EXPECT_GT(vb::Year(vb::Now()), 2023);
}
