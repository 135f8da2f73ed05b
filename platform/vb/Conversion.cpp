/*
 * Turns text into numbers and dates and back again by VB's rules, with separators, day halves and
 * date order taken from a Locale. The parsers return nothing for text they can't read, so
 * IsNumeric and IsDate can ask without an error, while the rounding functions, Val and the name
 * lookups raise one for values out of range. parseDate takes a time off the end of the text first
 * and gives the rest to parseDatePart. The stored forms use the US locale, so their text doesn't
 * change with the user's settings.
 */
#include "platform/vb/Conversion.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/vb/Error.h"

namespace vb {
namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
           c == QChar(0xA0);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The whole text must be a number, with no leading plus, which from_chars refuses. One too large
// comes back as an infinity, so callers can tell overflow from unreadable text.
std::optional<double> toDouble(const std::string& text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "&H..." / "&O..." / "&..." integer digits, as VB reads them: up to 16 bits signed as an Integer,
// up to 32 bits signed as a Long (&HFFFF is -1, &H10000 is 65536). Nothing when it needs more.
std::optional<double> radixValue(const QString& digits, int radix) {
    // A bare prefix such as "&H" counts as zero.
    if (digits.isEmpty()) return 0.0;
    uint64_t value = 0;
    for (QChar c : digits) {
        value = value * radix + static_cast<uint64_t>(QString(c).toInt(nullptr, radix));
        // Checking after every digit keeps the value below 2^32 before the next multiplication, so
        // the 64-bit total can't wrap however long the text is.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    // The size of the value decides, not the number of digits typed: &H8000 and &H00008000 both
    // give -32768.
    if (value <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(value));
    return static_cast<double>(static_cast<int32_t>(value));
}

// Reads hex or octal digits starting after the "&" at `i`; advances `i`.
std::optional<double> readRadix(const QString& s, qsizetype& i) {
    // Octal is the default, so "&17" is 15. On return `i` stands at the first character that is
    // not a digit, and the caller decides whether anything may follow.
    int radix = 8;
    if (i < s.size() && (s[i] == u'H' || s[i] == u'h')) {
        radix = 16;
        ++i;
    } else if (i < s.size() && (s[i] == u'O' || s[i] == u'o')) {
        ++i;
    }
    QString digits;
    while (i < s.size()) {
        const QChar c = s[i];
        const bool ok = radix == 16 ? (isDigit(c) || (c.toLower() >= u'a' && c.toLower() <= u'f'))
                                    : (c >= u'0' && c <= u'7');
        if (!ok) break;
        digits += c;
        ++i;
    }
    return radixValue(digits, radix);
}

// Fills with zeros on the left but never cuts: 7 in width 2 is "07", and 12 in width 1 stays "12".
QString pad(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

// Position of a field letter in the short date pattern, for the order of the parts.
int fieldOrder(const QString& picture, QChar letter) {
    const qsizetype at = picture.indexOf(letter, 0, Qt::CaseInsensitive);
    // Only the relative order matters: "MM/dd/yyyy" gives 0, 3 and 6 for month, day and year. A
    // letter the pattern lacks sorts last.
    return at < 0 ? 99 : static_cast<int>(at);
}

// Takes the full English name or its first three letters in any case, whatever the locale; 0 means
// the word is no month.
int monthFromName(const QString& word) {
    for (int m = 0; m < 12; ++m) {
        const QString name = QString::fromLatin1(kMonths[m]);
        if (word.compare(name, Qt::CaseInsensitive) == 0 ||
            word.compare(name.left(3), Qt::CaseInsensitive) == 0)
            return m + 1;
    }
    if (word.compare(QLatin1String("Sept"), Qt::CaseInsensitive) == 0) return 9;
    return 0;
}

// Day names are only recognised so that parseDatePart can skip them; they aren't compared with the
// date.
bool isDayName(const QString& word) {
    for (const char* day : kDays) {
        const QString name = QString::fromLatin1(day);
        if (word.compare(name, Qt::CaseInsensitive) == 0 ||
            word.compare(name.left(3), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int fullYear(int year, qsizetype digits) {
    // One or two digits fall in 1930 to 2029: 29 becomes 2029 and 30 becomes 1930. The count of
    // typed digits is needed because "0029" has the same value as "29" but is taken literally.
    if (digits <= 2) return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

// A number from the text with its typed length, which the value alone loses when there are leading
// zeros.
struct Field {
    int value;
    qsizetype digits;
};

// Compiled patterns, kept per thread: the patterns depend only on the locale's separators, and
// compiling one costs far more than a match.
const QRegularExpression& cachedPattern(const QString& pattern,
                                        QRegularExpression::PatternOptions options = {}) {
    // The returned reference points into the hash, and a later insert may move its entries, so
    // callers must finish with one pattern before asking for another.
    thread_local QHash<std::pair<QString, int>, QRegularExpression> cache;
    const std::pair<QString, int> key{pattern, int(options.toInt())};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, QRegularExpression(pattern, options));
    return *it;
}

// The date part of a text, as calendar days after 12/30/1899.
std::optional<int64_t> parseDatePart(const QString& text, const Locale& locale) {
    QString separators = QStringLiteral("\\s/\\-.,");
    // The separator goes inside a character class, so it is escaped to keep a character such as
    // "]" from ending the class.
    if (!locale.dateSeparator.isEmpty()) separators += QRegularExpression::escape(locale.dateSeparator);
    const QStringList words =
        text.split(cachedPattern(QStringLiteral("[%1]+").arg(separators)), Qt::SkipEmptyParts);
    std::vector<Field> numbers;
    int namedMonth = 0;
    for (const QString& w : words) {
        bool ok = false;
        const int n = w.toInt(&ok);
        // toInt also accepts a sign, as in "+5", so the characters are checked as well.
        if (ok && std::all_of(w.begin(), w.end(), isDigit)) {
            numbers.push_back({n, w.size()});
        } else if (const int m = monthFromName(w); m != 0 && namedMonth == 0) {
            namedMonth = m;
        } else if (!isDayName(w)) {
            return std::nullopt;
        }
    }
    auto looksLikeYear = [](const Field& f) { return f.digits >= 3 || f.value > 31; };
    const int currentYear = Today().date().year();
    int year = 0, month = 0, day = 0;
    if (namedMonth != 0) {
        month = namedMonth;
        // The second number is the year unless only the first looks like one: "March 5 12" is 5
        // March 2012, and "1999 March 5" is read year first.
        if (numbers.size() == 2) {
            const bool firstIsYear = looksLikeYear(numbers[0]) && !looksLikeYear(numbers[1]);
            const Field& y = firstIsYear ? numbers[0] : numbers[1];
            day = firstIsYear ? numbers[1].value : numbers[0].value;
            year = fullYear(y.value, y.digits);
        } else if (numbers.size() == 1) {
            // "March 1999" means the first of that month, and "March 5" falls in the current year.
            if (looksLikeYear(numbers[0])) {
                year = fullYear(numbers[0].value, numbers[0].digits);
                day = 1;
            } else {
                year = currentYear;
                day = numbers[0].value;
            }
        } else {
            return std::nullopt;
        }
    } else if (numbers.size() == 3) {
        const int m = fieldOrder(locale.shortDate, u'M');
        const int d = fieldOrder(locale.shortDate, u'd');
        const int y = fieldOrder(locale.shortDate, u'y');
        Field fy, fm, fd;
        // A first number that looks like a year settles the order in any locale, so "2005-03-04"
        // is 4 March. Otherwise the short date pattern decides: "3/4/2005" is 4 March when the
        // month comes first and 3 April when the day does.
        if (looksLikeYear(numbers[0]) || (y < m && y < d)) {
            fy = numbers[0];
            fm = numbers[1];
            fd = numbers[2];
        } else if (d < m) {
            fd = numbers[0];
            fm = numbers[1];
            fy = numbers[2];
        } else {
            fm = numbers[0];
            fd = numbers[1];
            fy = numbers[2];
        }
        year = fullYear(fy.value, fy.digits);
        month = fm.value;
        day = fd.value;
    } else if (numbers.size() == 2) {
        // "3/2005" is 1 March 2005. The reverse, "2005/3", is refused below.
        if (looksLikeYear(numbers[1]) && !looksLikeYear(numbers[0])) {  // month and year
            month = numbers[0].value;
            year = fullYear(numbers[1].value, numbers[1].digits);
            day = 1;
        } else if (looksLikeYear(numbers[0])) {
            return std::nullopt;
        } else {
            const bool dayFirst = fieldOrder(locale.shortDate, u'd') < fieldOrder(locale.shortDate, u'M');
            day = dayFirst ? numbers[0].value : numbers[1].value;
            month = dayFirst ? numbers[1].value : numbers[0].value;
            year = currentYear;
        }
    } else {
        return std::nullopt;
    }
    // With the month first, "25/3/2005" starts as month 25, day 3 and becomes 25 March. This has
    // to come before the validity check, which would refuse month 25.
    if (month > 12 && day >= 1 && day <= 12 && namedMonth == 0) std::swap(month, day);  // VB's lenience
    if (year < 100 || year > 9999) return std::nullopt;
    const QDate date(year, month, day);
    // Catches days the month doesn't have, such as 30 February.
    if (!date.isValid()) return std::nullopt;
    // 1 January 1900 is day 2; dates before the base day are negative.
    return QDate(1899, 12, 30).daysTo(date);
}

QString designatorPattern(const Locale& locale) {
    QStringList alternatives;
    // The locale's words are escaped because they may hold dots, as in "a.m.", which would
    // otherwise match any character. The English forms are accepted in every locale.
    for (const QString& d : {locale.am, locale.pm})
        if (!d.isEmpty()) alternatives << QRegularExpression::escape(d);
    alternatives << QStringLiteral("AM") << QStringLiteral("PM") << QStringLiteral("A")
                 << QStringLiteral("P");
    return alternatives.join(u'|');
}

}  // namespace

QString MonthName(int month, bool abbreviate) {
    if (month < 1 || month > 12) raise(errInvalidCall);
    const QString name = QString::fromLatin1(kMonths[month - 1]);
    return abbreviate ? name.left(3) : name;
}

QString WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek) {
    if (weekday < 1 || weekday > 7 || firstDayOfWeek < vbSunday || firstDayOfWeek > vbSaturday)
        raise(errInvalidCall);
    // The weekday counts from the given first day: with Monday (2) as first, 1 gives index 1,
    // Monday, and 7 wraps round to index 0, Sunday.
    const QString name = QString::fromLatin1(kDays[(weekday - 1 + firstDayOfWeek - 1) % 7]);
    return abbreviate ? name.left(3) : name;
}

QString formatDouble(double value, const Locale& locale) {
    char buffer[40];
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 prints as 0.3. From
    // 1E+15 upwards the exponent form appears.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    QString text = QString::fromLatin1(buffer);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    text.replace(u'.', locale.decimalSeparator);
    return text;
}

// Walks the picture in runs of one repeated character, whose length picks the form: "ddd dd" on
// Saturday 5 March 2005 gives "Sat 05". Case matters, as M is the month and m the minute.
QString formatPicture(Date d, const QString& picture, const Locale& locale) {
    const QDate date = d.date();
    const int secs = d.secondsOfDay();
    const int hour = secs / 3600, minute = secs / 60 % 60, second = secs % 60;
    const QString& designator = hour < 12 ? locale.am : locale.pm;
    QString out;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        if (c == u'\'') {
            const qsizetype end = picture.indexOf(u'\'', i + 1);
            // Quoted text is copied as it stands; without a closing quote, the rest of the picture
            // is taken as text.
            out += picture.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? picture.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < picture.size() && picture[i + run] == c) ++run;
        switch (c.unicode()) {
            case u'd':
                if (run >= 3)
                    out += WeekdayName(Weekday(d), run == 3);
                else
                    out += pad(date.day(), static_cast<int>(run));
                break;
            case u'M':
                if (run >= 3)
                    out += MonthName(date.month(), run == 3);
                else
                    out += pad(date.month(), static_cast<int>(run));
                break;
            case u'y':
                // One or two letters give the year within the century; three or more give at least
                // four digits, so year 100 prints as 0100.
                if (run <= 2)
                    out += pad(date.year() % 100, static_cast<int>(run));
                else
                    out += pad(date.year(), 4);
                break;
            case u'h':
                // On the 12-hour clock both midnight and noon show as 12, and 13 shows as 1.
                out += pad(hour % 12 == 0 ? 12 : hour % 12, run >= 2 ? 2 : 1);
                break;
            case u'H':
                out += pad(hour, run >= 2 ? 2 : 1);
                break;
            case u'm':
                out += pad(minute, run >= 2 ? 2 : 1);
                break;
            case u's':
                out += pad(second, run >= 2 ? 2 : 1);
                break;
            case u't':
                out += run >= 2 ? designator : designator.left(1);
                break;
            default:
                out += QString(run, c);
                break;
        }
        i += run;
    }
    return out;
}

QString formatGeneralDate(Date d, const Locale& locale) {
    // Day 0 stands for a time without a date. It is tested first, so midnight on day 0 prints as a
    // time rather than as 12/30/1899.
    if (d.dayNumber() == 0) return formatPicture(d, locale.longTime, locale);
    if (d.secondsOfDay() == 0) return formatPicture(d, locale.shortDate, locale);
    return formatPicture(d, locale.shortDate, locale) + u' ' + formatPicture(d, locale.longTime, locale);
}

QString storedDateTime(Date d) { return formatGeneralDate(d, usLocale()); }

QString storedNumber(double value) { return formatDouble(value, usLocale()); }

// Reads leading marks, then the digits, then trailing marks, with flags that allow one sign and
// one currency symbol in total. In a US locale "($1,234.50)" gives -1234.5: the parenthesis and
// symbol are noted, the comma is skipped, and the closing parenthesis makes it negative.
std::optional<double> parseNumber(const QString& text, const Locale& locale) {
    const QString& s = text;
    const qsizetype n = s.size();
    qsizetype i = 0;
    bool negative = false, signSeen = false, parenOpen = false, currencySeen = false;
    // An empty token never matches; an empty thousands separator would otherwise match without
    // advancing and loop forever.
    auto startsAt = [&](const QString& token) { return !token.isEmpty() && s.mid(i, token.size()) == token; };
    // Leading blanks, sign, opening parenthesis and currency symbol, in any order.
    while (i < n) {
        if (isBlank(s[i])) {
            ++i;
        } else if (!signSeen && (s[i] == u'+' || s[i] == u'-')) {
            negative = s[i] == u'-';
            signSeen = true;
            ++i;
        } else if (!parenOpen && !signSeen && s[i] == u'(') {
            parenOpen = true;
            ++i;
        } else if (!currencySeen && startsAt(locale.currencySymbol)) {
            currencySeen = true;
            i += locale.currencySymbol.size();
        } else {
            break;
        }
    }
    std::optional<double> value;
    if (i < n && s[i] == u'&') {
        ++i;
        const qsizetype start = i;
        value = readRadix(s, i);
        // A lone "&" is refused, as is a value that needs more than 32 bits.
        if (!value || i == start) return std::nullopt;
    } else {
        std::string number;
        bool anyDigit = false;
        while (i < n) {
            if (isDigit(s[i])) {
                number += static_cast<char>(s[i].unicode());
                anyDigit = true;
                ++i;
            } else if (anyDigit && startsAt(locale.thousandsSeparator) &&
                       locale.thousandsSeparator != locale.decimalSeparator) {
                i += locale.thousandsSeparator.size();
            } else {
                break;
            }
        }
        if (startsAt(locale.decimalSeparator)) {
            i += locale.decimalSeparator.size();
            number += '.';
            while (i < n && isDigit(s[i])) {
                number += static_cast<char>(s[i].unicode());
                anyDigit = true;
                ++i;
            }
        }
        // "5." and ".5" both pass, but a separator with no digit on either side doesn't.
        if (!anyDigit) return std::nullopt;
        // D marks an exponent just as E does: "1D3" is 1000. Unlike in Val, a marker without
        // digits makes the whole text unreadable.
        if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
            qsizetype j = i + 1;
            std::string exponent = "e";
            if (j < n && (s[j] == u'+' || s[j] == u'-')) exponent += static_cast<char>(s[j++].unicode());
            if (j >= n || !isDigit(s[j])) return std::nullopt;
            while (j < n && isDigit(s[j])) exponent += static_cast<char>(s[j++].unicode());
            number += exponent;
            i = j;
        }
        if (number.front() == '.') number.insert(number.begin(), '0');
        value = toDouble(number);
        if (!value) return std::nullopt;
    }
    // Trailing blanks, sign, closing parenthesis and currency symbol.
    while (i < n) {
        if (isBlank(s[i])) {
            ++i;
        } else if (!signSeen && !parenOpen && (s[i] == u'+' || s[i] == u'-')) {
            negative = s[i] == u'-';
            signSeen = true;
            ++i;
        } else if (parenOpen && s[i] == u')') {
            parenOpen = false;
            negative = true;
            signSeen = true;
            ++i;
        } else if (!currencySeen && startsAt(locale.currencySymbol)) {
            currencySeen = true;
            i += locale.currencySymbol.size();
        } else {
            return std::nullopt;
        }
    }
    if (parenOpen) return std::nullopt;
    // The sign is applied last and so covers "&" values too: "-&HFFFF" is 1.
    return negative ? -*value : *value;
}

std::optional<Date> parseDate(const QString& text, const Locale& locale) {
    QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    QString timeSeparators = QStringLiteral(":");
    if (!locale.timeSeparator.isEmpty() && locale.timeSeparator != QLatin1String(":"))
        timeSeparators += QRegularExpression::escape(locale.timeSeparator);
    // The time must reach the end of the text and begin at its start, after a blank or after a T.
    // That keeps the last digits of "3/4/2005" from being taken for an hour.
    const QRegularExpression& timeRe = cachedPattern(
        QStringLiteral("(?:^|(?<=[\\sT]))(\\d{1,2})(?:[%1](\\d{1,2})(?:[%1](\\d{1,2}))?)?\\s*(%2)?$")
            .arg(timeSeparators, designatorPattern(locale)),
        QRegularExpression::CaseInsensitiveOption);
    int64_t seconds = 0;
    bool hasTime = false;
    const QRegularExpressionMatch m = timeRe.match(s);
    // The 5 in "March 5" also matches as an hour, so a time needs minutes or a designator to
    // count.
    if (m.hasMatch() && (m.capturedLength(2) > 0 || m.capturedLength(4) > 0)) {
        int hour = m.captured(1).toInt();
        const int minute = m.captured(2).toInt();
        const int second = m.captured(3).toInt();
        const QString designator = m.captured(4);
        if (!designator.isEmpty()) {
            // The locale's own words are compared before the letter P is tried, so a morning word
            // that starts with P isn't taken for the afternoon.
            const bool pm = designator.compare(locale.pm, Qt::CaseInsensitive) == 0 ||
                            (designator.compare(locale.am, Qt::CaseInsensitive) != 0 &&
                             designator.startsWith(u'P', Qt::CaseInsensitive));
            if (hour > 12) return std::nullopt;
            // 12 PM stays 12 and 12 AM becomes 0; hours above 12 with a designator were refused
            // just before.
            if (pm && hour < 12) hour += 12;
            if (!pm && hour == 12) hour = 0;
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        seconds = hour * 3600 + minute * 60 + second;
        hasTime = true;
        // In "2005-03-04T14:30" the match starts after the T, which would make "04T" an unreadable
        // word if it weren't removed here.
        s = s.left(m.capturedStart(0));
        while (!s.isEmpty() && (isBlank(s.back()) || s.back() == u'T' || s.back() == u',')) s.chop(1);
    }
    // A time alone keeps day 0, the form formatGeneralDate prints without a date.
    int64_t days = 0;
    if (!s.isEmpty()) {
        const std::optional<int64_t> d = parseDatePart(s, locale);
        if (!d) return std::nullopt;
        days = *d;
    } else if (!hasTime) {
        return std::nullopt;
    }
    return Date::fromDaySeconds(days, seconds);
}

int16_t roundToInteger(double value) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. The range is tested after rounding, so 32767.4 fits and 32767.5 overflows.
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0)) raise(errOverflow);
    return static_cast<int16_t>(r);
}

int32_t roundToLong(double value) {
    const double r = std::nearbyint(value);
    // Written as a negated range test so that NaN, for which every comparison is false, also
    // raises the error.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise(errOverflow);
    return static_cast<int32_t>(r);
}

// The conversion rules for these six live in the Variant; nothing is added here.
QString CStr(const com::Variant& v) { return v.toString(); }
bool CBool(const com::Variant& v) { return v.toBool(); }
int16_t CInt(const com::Variant& v) { return v.toInteger(); }
int32_t CLng(const com::Variant& v) { return v.toLong(); }
double CDbl(const com::Variant& v) { return v.toDouble(); }
Date CDate(const com::Variant& v) { return v.toDate(); }

// Reads as much of a number as the text begins with and gives 0 when there is none. Blanks are
// dropped everywhere first, so "12 34 Main" is 1234. Only the point counts as decimal separator,
// whatever the locale.
double Val(const QString& text) {
    QString s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s += c;
    qsizetype i = 0;
    if (s.startsWith(u'&')) {
        ++i;
        return readRadix(s, i).value_or(0.0);
    }
    std::string number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) number += static_cast<char>(s[i++].unicode());
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) {
        number += static_cast<char>(s[i++].unicode());
        anyDigit = true;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        if (!anyDigit) number += '0';
        number += '.';
        while (i < s.size() && isDigit(s[i])) {
            number += static_cast<char>(s[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exponent += static_cast<char>(s[j++].unicode());
        // The marker is used only when digits follow, so the d in "12 days" is left alone and the
        // result is 12.
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) exponent += static_cast<char>(s[j++].unicode());
            number += exponent;
        }
    }
    if (number.front() == '+') number.erase(number.begin());

    const std::optional<double> value = toDouble(number);
    if (!value) return 0.0;
    if (std::isinf(*value)) raise(errOverflow);
    return *value;
}

bool IsNumeric(const com::Variant& v) {
    switch (v.type()) {
        case com::VarType::Empty:
        case com::VarType::Boolean:
        case com::VarType::Integer:
        case com::VarType::Long:
        case com::VarType::Double:
            return true;
        case com::VarType::String: {
            const std::optional<double> d = parseNumber(std::get<QString>(v.storage()));
            // Text too large for a Double parses to an infinity and is not numeric, so "1e400"
            // gives False.
            return d && std::isfinite(*d);
        }
        default:
            return false;
    }
}

// Numbers are not dates here; only a Date or a text that parseDate can read counts.
bool IsDate(const com::Variant& v) {
    if (v.type() == com::VarType::Date) return true;
    if (v.type() == com::VarType::String) return parseDate(std::get<QString>(v.storage())).has_value();
    return false;
}

}  // namespace vb
