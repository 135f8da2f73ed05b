/*
 * Pins down how the vb conversion functions turn Variants, texts, numbers and dates into one
 * another, and which error number a refused value raises. Most tests walk a table of inputs and
 * expected results and print the input or the expected text when a row fails. Two pieces of global
 * state matter: the workstation locale, which ScopedLocale swaps for the length of a scope, and
 * the clock, which the date-reading test freezes and releases. Tests without a ScopedLocale count
 * on United States settings being in force, so a test that changes either one must put it back.
 */
#include "platform/vb/Conversion.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/vb/Error.h"
#include "support/VbErrors.h"

using com::Variant;

namespace {

using testsupport::errorOf;

// Sets the workstation's settings for one test and restores United States English after it.
class ScopedLocale {
public:
    explicit ScopedLocale(const vb::Locale& locale) { vb::setWorkstationLocale(locale); }
    // Goes back to United States settings rather than to the locale that was in force before, so
    // an inner scope would also end an outer one.
    ~ScopedLocale() { vb::setWorkstationLocale(vb::usLocale()); }
};

// Differs from the United States rules where mix-ups show: day before month, a 24-hour clock, and
// comma and point with swapped roles. Fields not set here keep the defaults of vb::Locale.
vb::Locale european() {
    vb::Locale l;
    l.shortDate = QStringLiteral("d/M/yyyy");
    l.longTime = QStringLiteral("HH:mm:ss");
    l.decimalSeparator = QStringLiteral(",");
    l.thousandsSeparator = QStringLiteral(".");
    return l;
}

}  // namespace

TEST(VbConversion, CIntAndCLngRoundToEvenAndReadTexts) {
    struct Case {
        Variant in;
        int expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -32768.5 gives -32768, which
    // still fits. Texts may carry blanks, thousands separators, an exponent, or a minus written as
    // brackets or at the end. Four hex digits are a signed 16-bit pattern, so "&HFFFF" is -1 for
    // CLng too. True is -1, and an empty Variant is 0.
    const Case cases[] = {
        {2.5, 2},         {3.5, 4},      {-2.5, -2},        {0.5, 0},           {1.5, 2},
        {32767.4, 32767}, {"1e3", 1000}, {"  12  ", 12},    {"&HFFFF", -1},     {"&H7FFF", 32767},
        {"1,000", 1000},  {"(5)", -5},   {"5-", -5},        {true, -1},         {false, 0},
        {Variant(), 0},   {"2.5", 2},    {int16_t(-7), -7}, {-32768.5, -32768},
    };
    // Both functions share the table, so its expected values have to stay within the 16-bit range
    // of CInt.
    for (const Case& c : cases) {
        EXPECT_EQ(vb::CInt(c.in), c.expected) << c.in.toText().toStdString();
        EXPECT_EQ(vb::CLng(c.in), c.expected) << c.in.toText().toStdString();
    }
    // The range is checked after rounding: .4 falls back to the largest 32-bit value, while .5 in
    // the error table below rounds up to 2147483648 and overflows.
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    // Eight hex digits fill 32 bits, so the sign bit is set and the result is -1.
    EXPECT_EQ(vb::CLng("&HFFFFFFFF"), -1);
    EXPECT_EQ(vb::CLng(70000), 70000);
}

TEST(VbConversion, ConversionErrors) {
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    // 32767.5 rounds to the even 32768 and only then leaves the range. Null has its own error,
    // unlike an empty Variant, which converts to 0. An empty text is a type mismatch here,
    // although Val reads it as 0. The date serial 1e10 lies far beyond 2958465, the last day of
    // the year 9999.
    const Case cases[] = {
        {"CInt(32768)", [] { vb::CInt(32768); }, vb::errOverflow},
        {"CInt(32767.5)", [] { vb::CInt(32767.5); }, vb::errOverflow},
        {"CInt(-32769)", [] { vb::CInt(-32769); }, vb::errOverflow},
        {"CLng(2147483647.5)", [] { vb::CLng(2147483647.5); }, vb::errOverflow},
        {"CInt(\"abc\")", [] { vb::CInt("abc"); }, vb::errTypeMismatch},
        {"CInt(\"\")", [] { vb::CInt(""); }, vb::errTypeMismatch},
        {"CInt(Null)", [] { vb::CInt(com::Null); }, vb::errInvalidNull},
        {"CDbl(\"1e400\")", [] { vb::CDbl("1e400"); }, vb::errOverflow},
        {"CDbl(\"12 mg\")", [] { vb::CDbl("12 mg"); }, vb::errTypeMismatch},
        {"CDbl(\"1.5.6\")", [] { vb::CDbl("1.5.6"); }, vb::errTypeMismatch},
        {"CDbl(\".\")", [] { vb::CDbl("."); }, vb::errTypeMismatch},
        {"CBool(\"yes\")", [] { vb::CBool("yes"); }, vb::errTypeMismatch},
        {"CBool(Null)", [] { vb::CBool(com::Null); }, vb::errInvalidNull},
        {"CStr(Null)", [] { vb::CStr(com::Null); }, vb::errInvalidNull},
        {"CDate(Null)", [] { vb::CDate(com::Null); }, vb::errInvalidNull},
        {"CDate(\"abc\")", [] { vb::CDate("abc"); }, vb::errTypeMismatch},
        {"CDate(1e10)", [] { vb::CDate(1e10); }, vb::errOverflow},
        {"Val(\"1e400\")", [] { vb::Val("1e400"); }, vb::errOverflow},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.call), c.error) << c.what;
}

TEST(VbConversion, CDblAndCBool) {
    EXPECT_DOUBLE_EQ(vb::CDbl("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(" -3 "), -3.0);
    EXPECT_DOUBLE_EQ(vb::CDbl("$12.50"), 12.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(".25"), 0.25);
    EXPECT_DOUBLE_EQ(vb::CDbl("1,234.5"), 1234.5);
    // A date converts to its serial: January 1, 1900 is day 2 and noon adds 0.5.
    EXPECT_DOUBLE_EQ(vb::CDbl(vb::Date::fromParts(1900, 1, 1, 12)), 2.5);
    struct Case {
        Variant in;
        bool expected;
    };
    // The words are matched without regard to case or outer blanks. Other texts must be numbers,
    // and a value other than zero is true, so no rounding to a whole number comes first.
    const Case cases[] = {{"True", true}, {" false ", false}, {"0", false}, {"-1", true},
                          {"2.5", true},  {Variant(), false}, {0.0, false}, {int16_t(3), true}};
    for (const Case& c : cases) EXPECT_EQ(vb::CBool(c.in), c.expected) << c.in.toText().toStdString();
}

TEST(VbConversion, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // Val skips blanks, tabs and line feeds even between digits ("1 2 3" is 123) and stops at the
    // first character that cannot continue the number, so "1,000" is 1 and "1e" is 1. A bare &
    // means octal: "&17" is 1 * 8 + 7 = 15. Patterns that fit 16 bits are signed, so "&HFFFF" is
    // -1, but "&H10000" is 65536.
    const Case cases[] = {
        {"  12 mg", 12},  {"1.5.6", 1.5},     {"&HFF", 255},        {"&HFFFF", -1}, {"&O17", 15},
        {"&17", 15},      {"1 2 3", 123},     {"-.5", -0.5},        {"abc", 0},     {"", 0},
        {"1e3x", 1000},   {"1,000", 1},       {" -12.5e-1", -1.25}, {"1e", 1},      {"+7", 7},
        {"--1", 0},       {"\t4\n2", 42},     {"1d2", 100},         {"&H", 0},      {"&H10000", 65536},
        {"&O177777", -1}, {"&HFFFFFFFF", -1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(VbConversion, ValIgnoresTheWorkstationDecimalSeparator) {
    ScopedLocale scoped(european());
    EXPECT_DOUBLE_EQ(vb::Val("1.5"), 1.5);
    // The comma ends the number although it is the decimal separator now; CDbl reads the same text
    // as 1.5 under this locale.
    EXPECT_DOUBLE_EQ(vb::Val("1,5"), 1.0);
}

TEST(VbConversion, IsNumeric) {
    struct Case {
        Variant in;
        bool expected;
    };
    // Stricter than Val, since the whole text has to be a number: "12 mg" and "1e" fail. An empty
    // Variant counts as numeric, but Null and a Date do not, and "1e400" fails because it is out
    // of range.
    const Case cases[] = {
        {"1,000", true},        {"12 mg", false}, {"", false},      {" ", false},      {"&H1F", true},
        {"1e3", true},          {"(5)", true},    {"abc", false},   {Variant(), true}, {com::Null, false},
        {vb::Date(1.0), false}, {true, true},     {"1.5.6", false}, {"-", false},      {" 12 ", true},
        {"1e400", false},       {3.5, true},      {"$5", true},     {"5-", true},      {"1e", false},
    };
    for (const Case& c : cases) EXPECT_EQ(vb::IsNumeric(c.in), c.expected) << c.in.toText().toStdString();
}

TEST(VbConversion, CStrOfDoublesUnderUsRules) {
    struct Case {
        double in;
        const char* expected;
    };
    // Fifteen significant digits are kept, which turns 0.1 + 0.2 into "0.3". 1e15 would need
    // sixteen digits, so it switches to an exponent, written with a sign and at least two digits.
    // Negative zero loses its sign.
    const Case cases[] = {
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {1e20, "1E+20"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e-6, "1.5E-06"},
        {100, "100"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {2.50, "2.5"},
        {1234567.891, "1234567.891"},
        {0.0001, "0.0001"},
        {-1e-20, "-1E-20"},
    };
    for (const Case& c : cases) EXPECT_EQ(vb::CStr(c.in), c.expected) << c.expected;
}

TEST(VbConversion, CStrOfDates) {
    struct Case {
        vb::Date in;
        const char* us;
        const char* european;
    };
    // Midnight leaves the time out and day zero leaves the date out; when both are zero, the time
    // is printed. Below zero the fraction still counts forward from midnight, so -1.25 is 6:00 AM
    // on the day before day zero, and -0.75 is 6:00 PM on day zero itself.
    const Case cases[] = {
        {vb::Date::fromParts(2024, 1, 5, 15, 20, 0), "1/5/2024 3:20:00 PM", "5/1/2024 15:20:00"},
        {vb::Date::fromParts(2024, 1, 5), "1/5/2024", "5/1/2024"},
        {vb::Date(0.5), "12:00:00 PM", "12:00:00"},
        {vb::Date(), "12:00:00 AM", "00:00:00"},
        {vb::Date(-1.25), "12/29/1899 6:00:00 AM", "29/12/1899 06:00:00"},
        {vb::Date(-0.75), "6:00:00 PM", "18:00:00"},
        {vb::Date::fromParts(2024, 12, 31, 9, 5, 3), "12/31/2024 9:05:03 AM", "31/12/2024 09:05:03"},
        // 23:59:59.6 rounds into the next day.
        {vb::Date(45296.0 + 86399.6 / 86400), "1/6/2024", "6/1/2024"},
    };
    for (const Case& c : cases) EXPECT_EQ(vb::CStr(c.in), c.us) << c.us;
    // Declared after the first loop, so that loop still runs under United States settings and the
    // next one under the European ones.
    ScopedLocale scoped(european());
    for (const Case& c : cases) {
        EXPECT_EQ(vb::CStr(c.in), c.european) << c.us;
        EXPECT_EQ(vb::storedDateTime(c.in), c.us) << "stored texts keep United States rules";
    }
}

TEST(VbConversion, ChangedLocaleChangesOnlyWhatTheUserSees) {
    ScopedLocale scoped(european());
    EXPECT_EQ(vb::CStr(0.5), "0,5");
    EXPECT_EQ(vb::CStr(-1234.5), "-1234,5");
    EXPECT_EQ(vb::CStr(1e20), "1E+20");
    // Stored texts keep the point whatever the workstation says, so data written under one locale
    // can be read under another.
    EXPECT_EQ(vb::storedNumber(-1234.5), "-1234.5");
    EXPECT_DOUBLE_EQ(vb::CDbl("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(vb::CDbl("1.234,5"), 1234.5);
    EXPECT_TRUE(vb::IsNumeric("0,25"));
    // A locale passed in overrides the workstation's. Under the European one in force here, the
    // point would be a thousands separator.
    EXPECT_EQ(vb::parseNumber("1.5", vb::usLocale()), 1.5);
    // Day comes first under this locale, so the text means January 5. The next line gets the same
    // day from the month-first order by naming the locale.
    EXPECT_EQ(vb::CDate("5/1/2024"), vb::Date::fromParts(2024, 1, 5));
    EXPECT_EQ(vb::parseDate("1/5/2024 3:20:00 PM", vb::usLocale()), vb::Date::fromParts(2024, 1, 5, 15, 20));
}

TEST(VbConversion, CDateReadsTexts) {
    // "1/5" has no year and takes the clock's, so the clock must stand in 2023 for that row to
    // hold.
    vb::setClockForTesting(QDateTime(QDate(2023, 6, 1), QTime(8, 0)));
    struct Case {
        const char* text;
        vb::Date expected;
    };
    using vb::Date;
    // Month comes first, but "13/1/2024" is read day first because there is no month 13. Two-digit
    // years split between centuries: 24 is 2024, 45 is 1945. A time alone falls on day zero,
    // December 30, 1899, so "12:00 AM" equals the default Date. At twelve o'clock AM means hour 0
    // and PM hour 12.
    const Case cases[] = {
        {"1/5/2024", Date::fromParts(2024, 1, 5)},
        {"01/05/2024", Date::fromParts(2024, 1, 5)},
        {"2024-01-05", Date::fromParts(2024, 1, 5)},
        {"2024-01-05 15:20", Date::fromParts(2024, 1, 5, 15, 20)},
        {"2024-01-05 15:20:30", Date::fromParts(2024, 1, 5, 15, 20, 30)},
        {"2024-01-05T15:20:30", Date::fromParts(2024, 1, 5, 15, 20, 30)},
        {"01/05/2024 03:20 PM", Date::fromParts(2024, 1, 5, 15, 20)},
        {"1/5/2024 3:20:00 PM", Date::fromParts(2024, 1, 5, 15, 20)},
        {"1/5/2024 12:05 AM", Date::fromParts(2024, 1, 5, 0, 5)},
        {"1/5/2024 12:05 pm", Date::fromParts(2024, 1, 5, 12, 5)},
        {"3:20 PM", Date::fromParts(1899, 12, 30, 15, 20)},
        {"3 PM", Date::fromParts(1899, 12, 30, 15, 0)},
        {"12:00 AM", Date()},
        {"13/1/2024", Date::fromParts(2024, 1, 13)},
        {"5-Jan-2024", Date::fromParts(2024, 1, 5)},
        {"January 5, 2024", Date::fromParts(2024, 1, 5)},
        {"Friday, January 5, 2024", Date::fromParts(2024, 1, 5)},
        {"  1/5/2024  ", Date::fromParts(2024, 1, 5)},
        {"1/5/24", Date::fromParts(2024, 1, 5)},
        {"1/5/45", Date::fromParts(1945, 1, 5)},
        {"1/5", Date::fromParts(2023, 1, 5)},
        {"12/30/1899", Date()},
        {"1/1/1800", Date::fromParts(1800, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vb::CDate(c.text), c.expected) << c.text;
        EXPECT_TRUE(vb::IsDate(c.text)) << c.text;
    }
    // Parts are checked for range, and a lone number is no date text, even one that would be a
    // valid serial.
    const char* notDates[] = {"2/30/2024", "abc",           "",    "13:00 PM", "1/5/2024 25:00",
                              "45000",     "1/5/2024 3:61", "Jan", "1/2/3/4"};
    for (const char* text : notDates) EXPECT_FALSE(vb::IsDate(text)) << text;
    // IsDate goes by the type of the value: a plain number is refused although CDate converts one,
    // and the same serial held in a Date passes.
    EXPECT_FALSE(vb::IsDate(45000.0));
    EXPECT_TRUE(vb::IsDate(Date(45000.0)));
    EXPECT_EQ(vb::CDate(45296.5), Date::fromParts(2024, 1, 5, 12));
    // An invalid QDateTime releases the frozen clock, which later tests in the process would
    // otherwise share.
    vb::setClockForTesting(QDateTime());
}
