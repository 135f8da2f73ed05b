/*
 * Runs vb::Format over tables of value, pattern and expected text, covering dates, numbers, named
 * formats, text arguments and locale changes. Each test builds its own table and hands it to
 * check, which formats row by row with the workstation locale in force at that moment. That locale
 * is shared state: the tables written for US output depend on it being the US one, so the test
 * that changes it does so through a scope object that puts the US locale back.
 */
#include "platform/vb/Format.h"

#include <gtest/gtest.h>

#include "platform/vb/Date.h"

using com::Variant;
using vb::Date;

namespace {

// Holds a workstation locale for one scope. The destructor sets the US locale rather than the one
// that was active before, so nested scopes would not restore each other.
class ScopedLocale {
public:
    explicit ScopedLocale(const vb::Locale& locale) { vb::setWorkstationLocale(locale); }
    ~ScopedLocale() { vb::setWorkstationLocale(vb::usLocale()); }
};

// Day-first dates with "." between the parts, "," decimals.
vb::Locale german() {
    // Only patterns and separators are set. Day and month names are not among them, which is why
    // the expected texts under this locale still read "Friday" and "January".
    vb::Locale l;
    l.shortDate = QStringLiteral("dd.MM.yyyy");
    l.longDate = QStringLiteral("dddd, d. MMMM yyyy");
    l.longTime = QStringLiteral("HH:mm:ss");
    l.dateSeparator = QStringLiteral(".");
    l.decimalSeparator = QStringLiteral(",");
    l.thousandsSeparator = QStringLiteral(".");
    return l;
}

struct Case {
    // A Variant lets one table mix dates, numbers, booleans, text, Null and empty values.
    Variant value;
    const char* pattern;
    const char* expected;
};

// Takes a half-open range and goes on after a mismatch, so one run reports every bad row. The
// message uses toText because it gives "" for Null, where toString raises.
void check(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ(vb::Format(c->value, QString::fromUtf8(c->pattern)), QString::fromUtf8(c->expected))
            << "pattern " << c->pattern << " on " << c->value.toText().toStdString();
}

// Month, day and second have one digit, so padded and unpadded patterns differ, and the hour is
// past noon, so 12-hour and 24-hour output differ too.
const Date kFriday = Date::fromParts(2024, 1, 5, 15, 20, 7);

}  // namespace

TEST(VbFormat, DatePatterns) {
    // The meaning of m depends on its neighbours: alone it is the month (1), after hours or before
    // seconds it is the minute, so "m:ss" gives 20:07. An AM/PM marker switches even HH to the
    // 12-hour clock. Weekdays count from Sunday as 1, making Friday 6. Week 1 holds January 1 and
    // weeks start on Sunday, so December 31, 2024 falls in week 53.
    const Case cases[] = {
        {kFriday, "mm/dd/yyyy", "01/05/2024"},
        {kFriday, "MM/dd/yyyy", "01/05/2024"},
        {kFriday, "m/d/yy", "1/5/24"},
        {kFriday, "HH:mm AM/PM", "03:20 PM"},
        {kFriday, "HH:mm:ss AM/PM", "03:20:07 PM"},
        {kFriday, "hh:mm:ss AM/PM", "03:20:07 PM"},
        {kFriday, "hh:mm AM/PM", "03:20 PM"},
        {kFriday, "hh:mm:ss AMPM", "03:20:07 PM"},
        {kFriday, "h:mm am/pm", "3:20 pm"},
        {kFriday, "h:mm A/P", "3:20 P"},
        {kFriday, "HH:mm", "15:20"},
        {kFriday, "hh:mm", "15:20"},
        {kFriday, "h:m:s", "15:20:7"},
        {kFriday, "m", "1"},
        {kFriday, "mm", "01"},
        {kFriday, "m:ss", "20:07"},
        {kFriday, "hh nn", "15 20"},
        {kFriday, "ddd", "Fri"},
        {kFriday, "dddd", "Friday"},
        {kFriday, "mmm", "Jan"},
        {kFriday, "mmmm", "January"},
        {kFriday, "yy", "24"},
        {kFriday, "yyyy", "2024"},
        {kFriday, "d-mmm-yyyy", "5-Jan-2024"},
        {kFriday, "dddd, mmmm d, yyyy", "Friday, January 5, 2024"},
        {kFriday, "mm/dd/yyyy HH:mm AM/PM", "01/05/2024 03:20 PM"},
        {kFriday, "mm/dd/yyyy hh:mm:ss AM/PM", "01/05/2024 03:20:07 PM"},
        {kFriday, "q", "1"},
        {kFriday, "y", "5"},
        {kFriday, "w", "6"},
        {kFriday, "ww", "1"},
        {kFriday, "c", "1/5/2024 3:20:07 PM"},
        {kFriday, "ddddd", "1/5/2024"},
        {kFriday, "ttttt", "3:20:07 PM"},
        {kFriday, "\"at\" h", "at 15"},
        {kFriday, "\\h h", "h 15"},
        {Date::fromParts(2024, 12, 31), "ww", "53"},
    };
    check(std::begin(cases), std::end(cases));
}

TEST(VbFormat, TwelveHourClockAroundMidnightAndNoon) {
    // Hour 0 and hour 12 both show as 12 and differ only in the marker. Without a marker midnight
    // stays 00.
    const Case cases[] = {
        {Date::fromParts(2024, 1, 5, 0, 0), "HH:mm AM/PM", "12:00 AM"},
        {Date::fromParts(2024, 1, 5, 12, 0), "HH:mm AM/PM", "12:00 PM"},
        {Date::fromParts(2024, 1, 5, 0, 30), "hh:mm AM/PM", "12:30 AM"},
        {Date::fromParts(2024, 1, 5, 12, 45), "hh:mm:ss AM/PM", "12:45:00 PM"},
        {Date::fromParts(2024, 1, 5, 23, 59), "HH:mm AM/PM", "11:59 PM"},
        {Date::fromParts(2024, 1, 5, 9, 5), "h:mm AM/PM", "9:05 AM"},
        {Date::fromParts(2024, 1, 5, 0, 0), "hh:mm", "00:00"},
        {Date::fromParts(2024, 1, 5, 0, 0), "mm/dd/yyyy HH:mm AM/PM", "01/05/2024 12:00 AM"},
    };
    check(std::begin(cases), std::end(cases));
}

TEST(VbFormat, NamedFormats) {
    // Names match in any case, as "long time" shows. General Date leaves out the time at midnight.
    // A plain number is read as a date serial: 45296 is January 5, 2024 and the .5 is noon.
    const Case cases[] = {
        {kFriday, "General Date", "1/5/2024 3:20:07 PM"},
        {Date::fromParts(2024, 1, 5), "General Date", "1/5/2024"},
        {kFriday, "Short Date", "1/5/2024"},
        {kFriday, "Long Date", "Friday, January 5, 2024"},
        {kFriday, "long time", "3:20:07 PM"},
        {kFriday, "Short Time", "15:20"},
        {1234.5, "General Number", "1234.5"},
        {1234.5, "Fixed", "1234.50"},
        {0.5, "Fixed", "0.50"},
        {1234.5, "Standard", "1,234.50"},
        {-1234.567, "Standard", "-1,234.57"},
        {45296.5, "General Date", "1/5/2024 12:00:00 PM"},
    };
    check(std::begin(cases), std::end(cases));
}

TEST(VbFormat, NumberPatterns) {
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The doubles nearest 1.005 and
    // 1.255 lie slightly below those decimals, yet 1.01 and 1.26 are expected, so rounding must
    // follow the decimal form and not the raw binary value. A trailing comma divides by 1000:
    // 1234567 becomes 1234.567 and then 1,235. A negative section replaces the minus sign, so -5
    // shows as (5).
    const Case cases[] = {
        {1.23456, "0.0000", "1.2346"},
        {2, "0.0000", "2.0000"},
        {2, "0.00", "2.00"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.5, "#,##0.00", "0.50"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {0.5, "#####.00", ".50"},
        {1, "#####.00", "1.00"},
        {12.3, "#####.00", "12.30"},
        {123456.7, "#####.00", "123456.70"},
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {1, "#.##", "1."},
        {1.5, "#.##", "1.5"},
        {1.255, "#.##", "1.26"},
        {0.25, "0%", "25%"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;(0);\"zero\"", "zero"},
        {1234, "0.00E+00", "1.23E+03"},
        {0.000123, "0.0E-00", "1.2E-04"},
        {1234567, "#,##0,", "1,235"},
        {123, "00000", "00123"},
        {0, "#", ""},
        {0, "0", "0"},
        {true, "0", "-1"},
        {int16_t(7), "0.0", "7.0"},
        {99.999, "0.00", "100.00"},
        {Date::fromParts(2024, 1, 5, 12), "0.00", "45296.50"},
        {5, "$0.00", "$5.00"},
        {-5, "$0.00", "-$5.00"},
    };
    check(std::begin(cases), std::end(cases));
}

TEST(VbFormat, TextAndEmptyArguments) {
    // Text is converted first when it reads as a date or number; "abc" does not and comes back
    // unchanged. Null and an empty Variant give "" instead of an error. An empty pattern gives the
    // value's plain text.
    const Case cases[] = {
        {"01/05/2024 3:20 PM", "mm/dd/yyyy", "01/05/2024"},
        {"01/05/2024 3:20 PM", "HH:mm AM/PM", "03:20 PM"},
        {"2024-01-05 15:20", "mm/dd/yyyy HH:mm AM/PM", "01/05/2024 03:20 PM"},
        {"12.3", "#####.00", "12.30"},
        {"0.5", "#####.00", ".50"},
        {"abc", "#####.00", "abc"},
        {"", "0.00", ""},
        {"45296", "mm/dd/yyyy", "01/05/2024"},
        {" 7 ", "0.00", "7.00"},
        {com::Null, "0.00", ""},
        {Variant(), "mm/dd/yyyy", ""},
        {true, "", "True"},
        {5, "", "5"},
        {2.5, "", "2.5"},
        {"text", "", "text"},
        {kFriday, "", "1/5/2024 3:20:07 PM"},
    };
    check(std::begin(cases), std::end(cases));
}

TEST(VbFormat, WorkstationSettingsChangeTheShownTextOnly) {
    // The "/" in a pattern stands for the locale's date separator, but the order of the parts
    // stays as the pattern has it. Input text is read by the locale as well: "05.01.2024" is day
    // first, hence January 5, and "12,3" has a decimal comma.
    ScopedLocale scoped(german());
    const Case cases[] = {
        {kFriday, "mm/dd/yyyy", "01.05.2024"},
        {kFriday, "General Date", "05.01.2024 15:20:07"},
        {kFriday, "Long Date", "Friday, 5. January 2024"},
        {kFriday, "HH:mm AM/PM", "03:20 PM"},
        {1234.5, "#,##0.00", "1.234,50"},
        {1234.5, "General Number", "1234,5"},
        {"12,3", "#####.00", "12,30"},
        {"05.01.2024 15:20", "mm/dd/yyyy", "01.05.2024"},
    };
    check(std::begin(cases), std::end(cases));
    // A locale passed as an argument wins over the workstation setting, which is still German
    // here.
    EXPECT_EQ(vb::Format(kFriday, "mm/dd/yyyy HH:mm AM/PM", vb::usLocale()), "01/05/2024 03:20 PM");
    EXPECT_EQ(vb::Format(1234.5, "#,##0.00", vb::usLocale()), "1,234.50");
}
