/*
 * Renders a Variant as text through a VB format pattern. Format first sorts the value into a
 * number or a date, then decides from the pattern which of two paths to take, converting between
 * serial and date where they differ. The number path picks a section, measures its placeholders,
 * rounds the value as a string of decimal digits and lays those digits under the placeholders. The
 * date path cuts the pattern into fields, settles whether each "m" is a month or a minute, and
 * writes the fields in order. Separators and day-half marks come from the Locale passed down, and
 * no state is kept between calls.
 */
#include "platform/vb/Format.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/vb/Conversion.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"

namespace vb {
namespace {

// ---- decimal digits of a double, as VB's formatter sees them (15 significant digits) ----

// value = 0.digits x 10^exp; zero has no digits.
struct Decimal {
    // Significant digits without trailing zeros: 1234.5 is "12345" with exp 4, and 0.05 is "5"
    // with exp -1.
    std::string digits;
    int exp = 0;
};

Decimal toDecimal(double value) {
    Decimal d;
    if (value == 0.0) return d;
    char buffer[40];
    // One digit before the point and 14 after it make the 15 significant digits. Rounding to
    // decimal here hides the binary error of the double, so 2.675 becomes exactly "2675" and later
    // rounds to 2.68.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));  // d.dddddddddddddde+XX
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    // Skips the character at index 1, whatever sign the C library uses as its decimal point.
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    // The printed exponent belongs to d.ddd, while Decimal puts the point before the first digit,
    // hence the 1 added.
    d.exp = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps `keep` significant digits, rounding half away from zero.
Decimal roundTo(Decimal d, int keep) {
    // A negative keep means the first digit lies beyond the place after the last one kept, so the
    // value rounds to zero: 0.0004 at two decimals has exp -3 and keep -1.
    if (keep < 0 || d.digits.empty()) return {};
    if (static_cast<std::size_t>(keep) >= d.digits.size()) return d;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // Carries through the nines: 9.99 kept to two digits turns "99" into "00", then gains a
        // leading 1 and a higher exp, giving 10. With keep 0 the loop is skipped and the same
        // branch makes 0.006 into 0.01 at two decimals.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) return {};
    return d;
}

// The digits of d before the decimal point (no leading zeros) and `decimals` digits after it.
void fixedDigits(const Decimal& d, int decimals, std::string& whole, std::string& fraction) {
    // whole stays empty for values below 1, so that a pattern such as ".00" shows no leading zero;
    // the caller pads it where the pattern asks for one. Places outside the stored digits read as
    // '0': 0.05 at two decimals starts at position -1 and gives "05".
    whole.clear();
    fraction.clear();
    for (int pos = 0; pos < d.exp; ++pos)
        whole += pos < static_cast<int>(d.digits.size()) ? d.digits[pos] : '0';
    for (int pos = d.exp; pos < d.exp + decimals; ++pos)
        fraction += (pos >= 0 && pos < static_cast<int>(d.digits.size())) ? d.digits[pos] : '0';
}

// ---- number patterns ----

struct NumToken {
    // Comma and ExpDigit only steer the measuring pass and write nothing themselves.
    enum Kind { Literal, IntDigit, FracDigit, ExpDigit, Point, Comma, Exponent } kind;
    QString text;  // the literal, the placeholder character, or the exponent mark ("E+")
};

// Cuts a pattern at its semicolons, except those quoted or escaped: 0;"a;b" gives two sections.
// Quotes and backslashes are copied along because tokenizeNumber still has to read them. The
// result has at least one section, even for an empty pattern.
std::vector<QString> splitSections(const QString& pattern) {
    std::vector<QString> sections(1);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            // A quote that is never closed runs to the end of the pattern.
            const qsizetype stop = end < 0 ? pattern.size() - 1 : end;
            sections.back() += pattern.mid(i, stop - i + 1);
            i = stop;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            sections.back() += pattern.mid(i, 2);
            ++i;
        } else if (c == u';') {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    return sections;
}

// Classifies a section's characters from left to right; whether a 0 or # is an integer, fraction
// or exponent digit depends on the marks already passed. A second point, a comma after the point
// and an E with no sign after it fall through to literals.
std::vector<NumToken> tokenizeNumber(const QString& section) {
    std::vector<NumToken> tokens;
    bool afterPoint = false, inExponent = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            tokens.push_back({NumToken::Literal, section.mid(i + 1, end < 0 ? -1 : end - i - 1)});
            i = end < 0 ? section.size() : end;
        } else if (c == u'\\' && i + 1 < section.size()) {
            tokens.push_back({NumToken::Literal, QString(section[++i])});
        } else if (c == u'0' || c == u'#') {
            const NumToken::Kind kind =
                inExponent ? NumToken::ExpDigit : (afterPoint ? NumToken::FracDigit : NumToken::IntDigit);
            tokens.push_back({kind, QString(c)});
        } else if (c == u'.' && !afterPoint && !inExponent) {
            afterPoint = true;
            tokens.push_back({NumToken::Point, QString(c)});
        } else if (c == u',' && !afterPoint && !inExponent) {
            tokens.push_back({NumToken::Comma, QString(c)});
        } else if ((c == u'E' || c == u'e') && !inExponent && i + 1 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            inExponent = true;
            tokens.push_back({NumToken::Exponent, section.mid(i, 2)});
            ++i;
        } else {
            tokens.push_back({NumToken::Literal, QString(c)});
        }
    }
    return tokens;
}

// Works in two passes over the same tokens: the first counts placeholders and finds scaling,
// grouping and exponent; the second writes. In between, the value is rounded once to the places
// counted. value is expected without its sign, and minus says whether to put one in front.
QString formatNumberSection(double value, bool minus, const QString& section, const Locale& locale) {
    const std::vector<NumToken> tokens = tokenizeNumber(section);
    int intPlaces = 0, minInt = 0, fracPlaces = 0, minFrac = 0, minExp = 0;
    bool grouping = false, hasExponent = false, seenZero = false;
    int scale = 0, percents = 0;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const NumToken& tok = tokens[t];
        switch (tok.kind) {
            case NumToken::IntDigit:
                ++intPlaces;
                if (tok.text == u"0") seenZero = true;
                // Once a 0 is seen, the placeholders after it are required too: "0##" needs three
                // digits, "#,##0" needs one.
                if (seenZero) ++minInt;
                break;
            case NumToken::FracDigit:
                ++fracPlaces;
                // The last 0 sets the required decimals, so "0.0#" needs one and "0.#0" needs two.
                if (tok.text == u"0") minFrac = fracPlaces;
                break;
            case NumToken::ExpDigit:
                if (tok.text == u"0") ++minExp;
                break;
            case NumToken::Exponent:
                hasExponent = true;
                break;
            case NumToken::Comma: {
                // Between digit placeholders a comma groups thousands; right before the point
                // (or the end of the integer digits) it divides by a thousand.
                bool digitAfter = false;
                for (std::size_t u = t + 1; u < tokens.size() && tokens[u].kind != NumToken::Point; ++u)
                    if (tokens[u].kind == NumToken::IntDigit) digitAfter = true;
                // "#,##0" groups, while "0," divides: 1234567 becomes 1234.567 and prints as 1235.
                // "#,##0," does both.
                if (digitAfter && intPlaces > 0)
                    grouping = true;
                else if (!digitAfter && intPlaces > 0)
                    ++scale;
                break;
            }
            case NumToken::Literal:
                if (tok.text == u"%") ++percents;
                break;
            case NumToken::Point:
                break;
        }
    }
    // Scaling comes before rounding, so 0.125 under "0%" is rounded as 12.5 and gives "13%".
    for (int i = 0; i < percents; ++i) value *= 100.0;
    for (int i = 0; i < scale; ++i) value /= 1000.0;

    std::string whole, fraction;
    int exponent = 0;
    if (hasExponent) {
        const int mantissaPlaces = std::max(intPlaces, 1);
        // Rounds before the exponent is taken, so that a carry reaches it: 99999 under "0.00E+00"
        // rounds to a single digit 1 with exp 6, and prints as 1.00E+05 instead of a mantissa of
        // 10.
        Decimal d = roundTo(toDecimal(value), mantissaPlaces + fracPlaces);
        if (!d.digits.empty()) {
            exponent = d.exp - mantissaPlaces;
            d.exp = mantissaPlaces;
        }
        fixedDigits(d, fracPlaces, whole, fraction);
    } else {
        // exp digits stand before the point, so exp + fracPlaces is the number of significant
        // digits to keep: 1234.567 at two decimals keeps 4 + 2 and gives 1234.57.
        fixedDigits(roundTo(toDecimal(value), toDecimal(value).exp + fracPlaces), fracPlaces, whole,
                    fraction);
    }
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();
    while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');

    const QString digits = QString::fromStdString(whole);
    // Positive when the number has more digits than the pattern has places, negative when it has
    // fewer: 5 under "###" gives -2.
    const qsizetype excess = digits.size() - intPlaces;
    // The sign goes ahead of leading literals, so -5 under "$0" is "-$5".
    QString out = minus ? QStringLiteral("-") : QString();
    auto emitDigit = [&](qsizetype j) {
        out += digits[j];
        // Counts the digits still to come, so groups are formed from the right: in 1234567 a
        // separator follows the 1 and the 4.
        const qsizetype rest = digits.size() - 1 - j;
        if (grouping && rest > 0 && rest % 3 == 0) out += locale.thousandsSeparator;
    };
    int intSeen = 0, fracSeen = 0;
    for (const NumToken& tok : tokens) {
        switch (tok.kind) {
            case NumToken::Literal:
                out += tok.text;
                break;
            case NumToken::IntDigit: {
                // The first placeholder takes the digits the pattern has no room for.
                if (intSeen == 0)
                    for (qsizetype j = 0; j < excess; ++j) emitDigit(j);
                const qsizetype idx = intSeen + excess;  // the digit under this placeholder
                // A negative index is a place to the left of the number and writes nothing.
                // Literals between placeholders keep their position: 1234567 under "000-0000" is
                // "123-4567".
                if (idx >= 0 && idx < digits.size()) emitDigit(idx);
                ++intSeen;
                break;
            }
            case NumToken::Point:
                // With no integer placeholder the whole digits are written just before the point:
                // 12.5 under ".00" is "12.50", and 0.5 is ".50".
                if (intPlaces == 0)
                    for (qsizetype j = 0; j < digits.size(); ++j) emitDigit(j);
                // Written even when no decimals follow, so 5 under "0.##" gives "5.".
                out += locale.decimalSeparator;
                break;
            case NumToken::FracDigit:
                if (fracSeen < static_cast<int>(fraction.size())) out += QChar(fraction[fracSeen]);
                ++fracSeen;
                break;
            case NumToken::Exponent: {
                out += tok.text.left(1);
                if (exponent < 0)
                    out += u'-';
                else if (tok.text[1] == u'+')
                    out += u'+';
                // All exponent digits are written here, padded to the zeros counted: "E+00" with
                // exponent 4 gives "E+04". With "E-" a positive exponent has no sign.
                out += QStringLiteral("%1").arg(std::abs(exponent), minExp, 10, QLatin1Char('0'));
                break;
            }
            case NumToken::ExpDigit:
            case NumToken::Comma:
                break;
        }
    }
    return out;
}

// Chooses the section by the value's sign before rounding. A section for negatives supplies its
// own marks, so it gets the magnitude and no minus: -5 under "0;(0)" is "(5)". An empty second or
// third section falls back to the first, where the minus is automatic.
QString formatNumber(double value, const QString& pattern, const Locale& locale) {
    const std::vector<QString> sections = splitSections(pattern);
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return formatNumberSection(-value, false, sections[1], locale);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formatNumberSection(0.0, false, sections[2], locale);
    return formatNumberSection(std::fabs(value), value < 0, sections[0], locale);
}

// ---- date patterns ----

struct DateToken {
    // MonthOrMinute exists only while tokenizeDate runs; it is settled as Month or Minute before
    // the tokens are returned.
    enum Kind {
        Literal,
        Day,
        Month,
        MonthOrMinute,
        Year,
        Hour,
        Minute,
        Second,
        WeekdayNumber,
        Week,
        Quarter,
        General,
        LongTime,
        AmPm,
        LocaleAmPm,
        DateSeparator,
        TimeSeparator
    } kind;
    // The length of the letter run for a field, which selects its form. For Year, 1 stands for the
    // day of the year.
    int count = 0;
    QString text;  // literal text, or the AM/PM pattern as written
};

bool matchesAt(const QString& s, qsizetype i, QLatin1String token) {
    // mid() stops at the end of the text, so a token that no longer fits just compares unequal.
    return s.mid(i, token.size()).compare(token, Qt::CaseInsensitive) == 0;
}

std::vector<DateToken> tokenizeDate(const QString& pattern) {
    std::vector<DateToken> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            tokens.push_back({DateToken::Literal, 0, pattern.mid(i + 1, end < 0 ? -1 : end - i - 1)});
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        if (c == u'\\' && i + 1 < pattern.size()) {
            tokens.push_back({DateToken::Literal, 0, QString(pattern[i + 1])});
            i += 2;
            continue;
        }
        // The day-half marks must be tried before single characters, or the M in them would be
        // read as a month and the slash as a date separator.
        if (matchesAt(pattern, i, QLatin1String("AM/PM"))) {
            tokens.push_back({DateToken::AmPm, 0, pattern.mid(i, 5)});
            i += 5;
            continue;
        }
        if (matchesAt(pattern, i, QLatin1String("AMPM"))) {
            tokens.push_back({DateToken::LocaleAmPm, 0, {}});
            i += 4;
            continue;
        }
        if (matchesAt(pattern, i, QLatin1String("A/P"))) {
            tokens.push_back({DateToken::AmPm, 0, pattern.mid(i, 3)});
            i += 3;
            continue;
        }
        if (c == u'/') {
            tokens.push_back({DateToken::DateSeparator, 0, {}});
            ++i;
            continue;
        }
        if (c == u':') {
            tokens.push_back({DateToken::TimeSeparator, 0, {}});
            ++i;
            continue;
        }
        const QChar lower = c.toLower();
        // Runs ignore case, so "DD" and "dd" are the same field.
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == lower) ++run;
        DateToken tok{DateToken::Literal, run, {}};
        switch (lower.unicode()) {
            case u'd':
                tok.kind = DateToken::Day;
                // Five d's stand for the short date and six or more for the long date.
                tok.count = std::min(run, 6);
                break;
            case u'm':
                tok.kind = run >= 3 ? DateToken::Month : DateToken::MonthOrMinute;
                break;
            case u'y':
                if (run == 3) {  // "yyy": two-digit year, then the day of the year
                    tokens.push_back({DateToken::Year, 2, {}});
                    tok = {DateToken::Year, 1, {}};
                } else {
                    tok.kind = DateToken::Year;
                }
                break;
            case u'h':
                tok.kind = DateToken::Hour;
                break;
            case u'n':
                tok.kind = DateToken::Minute;
                break;
            case u's':
                tok.kind = DateToken::Second;
                break;
            case u'w':
                tok.kind = run >= 2 ? DateToken::Week : DateToken::WeekdayNumber;
                break;
            case u'q':
                tok.kind = DateToken::Quarter;
                break;
            case u'c':
                tok.kind = DateToken::General;
                break;
            case u't':
                // A shorter run of t has no meaning of its own and stays literal text.
                if (run >= 5) tok.kind = DateToken::LongTime;
                break;
            default:
                break;
        }
        if (tok.kind == DateToken::Literal) tok.text = QString(run, c);
        tokens.push_back(tok);
        i += run;
    }
    // "m" and "mm" mean minutes right after an hour or right before a second.
    auto isField = [](const DateToken& t) {
        return t.kind != DateToken::Literal && t.kind != DateToken::DateSeparator &&
               t.kind != DateToken::TimeSeparator;
    };
    // Looks at the nearest field on each side, passing over literals and separators: "mm" is
    // minutes in "h:mm" and in "mm:ss", and the month in "m/d/yyyy". Runs of three or more are
    // already months and are not examined.
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].kind != DateToken::MonthOrMinute) continue;
        bool minute = false;
        // Tests before decrementing, which lets the unsigned index count down to 0 and stop.
        for (std::size_t u = t; u-- > 0;)
            if (isField(tokens[u])) {
                minute = tokens[u].kind == DateToken::Hour;
                break;
            }
        for (std::size_t u = t + 1; !minute && u < tokens.size(); ++u)
            if (isField(tokens[u])) {
                minute = tokens[u].kind == DateToken::Second;
                break;
            }
        tokens[t].kind = minute ? DateToken::Minute : DateToken::Month;
    }
    return tokens;
}

QString two(int value, int count) {
    return count >= 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : QString::number(value);
}

QString formatDate(Date d, const QString& pattern, const Locale& locale) {
    const std::vector<DateToken> tokens = tokenizeDate(pattern);
    bool twelveHour = false;
    // Needs its own pass because the mark usually follows the hour: in "h:mm AM/PM" the hour is
    // written before the mark is reached.
    for (const DateToken& t : tokens)
        if (t.kind == DateToken::AmPm || t.kind == DateToken::LocaleAmPm) twelveHour = true;
    const QDate date = d.date();
    const int hour = Hour(d);
    QString out;
    for (const DateToken& t : tokens) {
        switch (t.kind) {
            case DateToken::Literal:
                out += t.text;
                break;
            case DateToken::DateSeparator:
                out += locale.dateSeparator;
                break;
            case DateToken::TimeSeparator:
                out += locale.timeSeparator;
                break;
            case DateToken::Day:
                // One or two letters give the day number, three or four the weekday name, five or
                // six a whole date in the locale's picture.
                if (t.count <= 2)
                    out += two(date.day(), t.count);
                else if (t.count <= 4)
                    out += WeekdayName(Weekday(d), t.count == 3);
                else
                    out += formatPicture(d, t.count == 5 ? locale.shortDate : locale.longDate, locale);
                break;
            case DateToken::Month:
                if (t.count <= 2)
                    out += two(date.month(), t.count);
                else
                    out += MonthName(date.month(), t.count == 3);
                break;
            case DateToken::Year:
                if (t.count == 1)
                    out += QString::number(date.dayOfYear());
                else if (t.count == 2)
                    out += two(date.year() % 100, 2);
                else
                    out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
                break;
            case DateToken::Hour: {
                // Hours 0 and 12 both show as 12, and 15 shows as 3.
                const int h = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
                out += two(h, t.count);
                break;
            }
            case DateToken::Minute:
                out += two(Minute(d), t.count);
                break;
            case DateToken::Second:
                out += two(Second(d), t.count);
                break;
            case DateToken::WeekdayNumber:
                out += QString::number(Weekday(d));
                break;
            case DateToken::Week:
                // The week holding January 1 is week 1 and a new one starts each Sunday: 1/1/2024
                // was a Monday, so 1/7/2024 is already in week 2.
                out += QString::number(DateDiff(QStringLiteral("ww"), DateSerial(date.year(), 1, 1), d) + 1);
                break;
            case DateToken::Quarter:
                out += QString::number((date.month() - 1) / 3 + 1);
                break;
            case DateToken::General:
                out += formatGeneralDate(d, locale);
                break;
            case DateToken::LongTime:
                out += formatPicture(d, locale.longTime, locale);
                break;
            case DateToken::LocaleAmPm:
                out += hour < 12 ? locale.am : locale.pm;
                break;
            case DateToken::AmPm: {
                // Written as in the pattern: "AM/PM" gives AM or PM, "a/p" gives a or p.
                const qsizetype slash = t.text.indexOf(u'/');
                out += hour < 12 ? t.text.left(slash) : t.text.mid(slash + 1);
                break;
            }
            case DateToken::MonthOrMinute:
                break;
        }
    }
    return out;
}

// A pattern is a date pattern when it has date or time fields and no digit placeholders.
bool isDatePattern(const QString& pattern) {
    bool field = false;
    for (const DateToken& t : tokenizeDate(pattern)) {
        if (t.kind == DateToken::Literal) {
            // A digit placeholder outweighs any field letter, so "$0.00 due" is a number pattern
            // despite its d.
            if (t.text.contains(u'0') || t.text.contains(u'#')) return false;
        } else if (t.kind != DateToken::DateSeparator && t.kind != DateToken::TimeSeparator) {
            field = true;
        }
    }
    return field;
}

enum class Named {
    None,
    GeneralDate,
    LongDate,
    ShortDate,
    LongTime,
    ShortTime,
    GeneralNumber,
    Fixed,
    Standard
};

Named namedFormat(const QString& pattern) {
    static const std::pair<const char*, Named> names[] = {
        {"General Date", Named::GeneralDate},
        {"Long Date", Named::LongDate},
        {"Short Date", Named::ShortDate},
        {"Long Time", Named::LongTime},
        {"Short Time", Named::ShortTime},
        {"General Number", Named::GeneralNumber},
        {"Fixed", Named::Fixed},
        {"Standard", Named::Standard},
    };
    // Only a match of the whole pattern counts, in any case; everything else is treated as a
    // custom pattern.
    for (const auto& [name, kind] : names)
        if (pattern.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return kind;
    return Named::None;
}

QString formatDateValue(Date d, Named named, const QString& pattern, const Locale& locale) {
    switch (named) {
        case Named::GeneralDate:
            return formatGeneralDate(d, locale);
        case Named::LongDate:
            return formatPicture(d, locale.longDate, locale);
        case Named::ShortDate:
            return formatPicture(d, locale.shortDate, locale);
        case Named::LongTime:
            return formatPicture(d, locale.longTime, locale);
        case Named::ShortTime:
            // Has no day-half mark, so the hour runs from 00 to 23, and "mm" after "hh" is read as
            // minutes.
            return formatDate(d, QStringLiteral("hh:mm"), locale);
        default:
            return formatDate(d, pattern, locale);
    }
}

QString formatNumberValue(double value, Named named, const QString& pattern, const Locale& locale) {
    switch (named) {
        case Named::GeneralNumber:
            return formatDouble(value, locale);
        case Named::Fixed:
            return formatNumber(value, QStringLiteral("0.00"), locale);
        case Named::Standard:
            // 1234.5 gives "1,234.50", with the locale's own separators in place of the comma and
            // point.
            return formatNumber(value, QStringLiteral("#,##0.00"), locale);
        default:
            return formatNumber(value, pattern, locale);
    }
}

}  // namespace

QString Format(const com::Variant& value, const QString& pattern, const Locale& locale) {
    using com::VarType;
    const VarType type = value.type();
    // Values with nothing to show give an empty text whatever the pattern is.
    if (type == VarType::Null || type == VarType::Empty || type == VarType::Missing) return {};

    // What the value is: a number, a date, or a text that is neither.
    std::optional<double> number;
    std::optional<Date> date;
    switch (type) {
        case VarType::Boolean:
            if (pattern.isEmpty()) return value.toString();
            // VB's True is -1, so Format(True, "0") is "-1".
            number = value.toBool() ? -1.0 : 0.0;
            break;
        case VarType::Integer:
        case VarType::Long:
            if (pattern.isEmpty()) return value.toString();
            number = value.toDouble();
            break;
        case VarType::Double:
            number = value.toDouble();
            break;
        case VarType::Date:
            date = value.toDate();
            break;
        case VarType::String: {
            const QString& text = std::get<QString>(value.storage());
            if (pattern.isEmpty()) return text;
            // A number is tried before a date, so a text that could be read as both counts as a
            // number.
            number = parseNumber(text, locale);
            // parseNumber gives infinity for a number too large for a Double; dropping it lets
            // such a text come back unchanged unless it reads as a date.
            if (number && !std::isfinite(*number)) number.reset();
            if (!number) date = parseDate(text, locale);
            if (!number && !date) return text;
            break;
        }
        default:
            raise(errTypeMismatch);
    }

    // A date under a number pattern is shown by its serial: 1/1/1900 under "0" gives "2".
    const double numeric = date ? date->serial() : number.value_or(0.0);
    if (pattern.isEmpty()) return date ? formatGeneralDate(*date, locale) : formatDouble(numeric, locale);
    // Names must be recognised before isDatePattern looks at letters, because "Fixed" contains a d
    // and would pass for a date pattern.
    const Named named = namedFormat(pattern);
    const bool dateKind = named == Named::GeneralDate || named == Named::LongDate ||
                          named == Named::ShortDate || named == Named::LongTime ||
                          named == Named::ShortTime || (named == Named::None && isDatePattern(pattern));
    // A number under a date pattern is taken as a serial, so 2 under "yyyy" gives "1900"; one
    // outside VB's date range raises error 6.
    if (dateKind) return formatDateValue(date ? *date : Date::checked(numeric), named, pattern, locale);
    return formatNumberValue(numeric, named, pattern, locale);
}

}  // namespace vb
