#pragma once
// VB's conversion functions and the text forms of numbers and dates they rely on.
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/com/Variant.h"
#include "platform/vb/Date.h"
#include "platform/vb/Locale.h"

namespace vb {

// CStr/CBool/CInt/CLng/CDbl/CDate: the same rules as com::Variant's to*() members. Numbers and dates
// in texts are read, and written, with the workstation's settings. Null raises 94, a text that is
// not a number (or date) raises 13, a value out of range raises 6.
QString CStr(const com::Variant& v);
bool CBool(const com::Variant& v);
int16_t CInt(const com::Variant& v);  // banker's rounding: CInt(2.5) = 2, CInt(3.5) = 4
int32_t CLng(const com::Variant& v);
double CDbl(const com::Variant& v);
Date CDate(const com::Variant& v);

// The leading number of a text, whatever the workstation's settings: blanks, tabs and line feeds
// are ignored, "." is the decimal point, "&H" and "&O" introduce hexadecimal and octal integers,
// and reading stops at the first character that cannot continue the number (Val("1.5.6") = 1.5).
double Val(const QString& text);

// True for Empty, Boolean and numbers, and for a text CDbl accepts ("1,000", " 12 ", "&H1F",
// "(5)", "1e3"); False for Null, dates, objects and other texts.
bool IsNumeric(const com::Variant& v);
// True for a Date and for a text CDate accepts.
bool IsDate(const com::Variant& v);

// The text forms behind CStr.
// A Double: up to 15 significant digits, no trailing zeros, "1E+20" beyond them, "0.5" and "-0.5".
QString formatDouble(double value, const Locale& locale = workstationLocale());
// A Date in the general format: short date, a blank, long time; only the date at exactly midnight,
// only the time when the date part is 12/30/1899.
QString formatGeneralDate(Date d, const Locale& locale = workstationLocale());
// A Date through one of the locale's Windows pictures (Locale::shortDate and the like).
QString formatPicture(Date d, const QString& picture, const Locale& locale = workstationLocale());

// Texts written into statements: the general format and the number form under United States rules.
QString storedDateTime(Date d);  // "1/5/2024 3:20:00 PM", "1/5/2024" at midnight
QString storedNumber(double value);

// What CDbl accepts in a text: the number, or nothing when the text is not one. A number too large
// for a Double gives an infinite value (CDbl raises 6 on it; IsNumeric says False).
std::optional<double> parseNumber(const QString& text, const Locale& locale = workstationLocale());
// What CDate accepts in a text: the locale's short date order ("1/5/2024", "5-Jan-2024", with VB's
// day-month swap when the month cannot be one), ISO "yyyy-mm-dd", each optionally followed by a time
// "h:mm[:ss]" with or without AM/PM, or a time alone.
std::optional<Date> parseDate(const QString& text, const Locale& locale = workstationLocale());

// Banker's rounding into Integer and Long ranges; error 6 outside them.
int16_t roundToInteger(double value);
int32_t roundToLong(double value);

// English month and day names (VB's MonthName and WeekdayName with a Sunday week).
QString MonthName(int month, bool abbreviate = false);
QString WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = vbSunday);

}  // namespace vb
