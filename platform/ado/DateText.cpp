/*
 * Turns dates into the ISO text the databases store and reads them back, along with the looser
 * texts a parameter may hold. Both parsers only split the text into numbers; fromParts decides
 * whether those numbers make a real date and time. parseDateTimeParameter tries parseIsoText
 * before its own pattern.
 */
#include "platform/ado/DateText.h"

#include <QRegularExpression>

namespace ado {
namespace {

// Both checks run before the date is built, so 2024-02-30 or 24:00:00 comes back as nothing.
std::optional<vb::Date> fromParts(int y, int mo, int d, int h, int mi, int s) {
    if (!QDate::isValid(y, mo, d) || !QTime::isValid(h, mi, s)) return std::nullopt;
    return vb::Date::fromParts(y, mo, d, h, mi, s);
}

}  // namespace

QString toIsoText(vb::Date d) { return d.toQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// yyyy-mm-dd, optionally followed by " hh:mm", ":ss" and a fraction (a "T" may stand for the
// blank). Read by hand: it runs for every date-time value a query returns.
std::optional<vb::Date> parseIsoText(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    qsizetype i = 0;
    // Takes exactly the asked count of digits at the shared position i, so "2024-1-5" is refused
    // at the month.
    auto number = [&](int digits, int& out) {
        if (i + digits > t.size()) return false;
        out = 0;
        for (int k = 0; k < digits; ++k, ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9') return false;
            out = out * 10 + (c - u'0');
        }
        return true;
    };
    auto expect = [&](char16_t c) {
        if (i >= t.size() || t[i].unicode() != c) return false;
        ++i;
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!number(4, y) || !expect(u'-') || !number(2, mo) || !expect(u'-') || !number(2, d))
        return std::nullopt;
    // A date alone keeps h, mi and s at 0, which is midnight.
    if (i < t.size()) {
        if (!(expect(u' ') || expect(u'T')) || !number(2, h) || !expect(u':') || !number(2, mi))
            return std::nullopt;
        if (i < t.size()) {
            if (!expect(u':') || !number(2, s)) return std::nullopt;
            if (i < t.size()) {
                if (!expect(u'.') || i >= t.size()) return std::nullopt;
                // The fraction must be digits but is dropped: 15:20:00.997 reads as 15:20:00.
                for (; i < t.size(); ++i)
                    if (t[i].unicode() < u'0' || t[i].unicode() > u'9') return std::nullopt;
            }
        }
    }
    return fromParts(y, mo, d, h, mi, s);
}

std::optional<vb::Date> parseDateTimeParameter(const QString& text) {
    const QString t = text.trimmed();
    if (auto iso = parseIsoText(t)) return iso;
    // m/d/yyyy [h:mm[:ss] [AM|PM]]: the general format and "mm/dd/yyyy hh:mm AM/PM".
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?$)"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return std::nullopt;
    int hour = m.captured(4).toInt();
    const QString ampm = m.captured(7).toUpper();
    if (!ampm.isEmpty()) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 % 12 is 0, so 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        hour = (hour % 12) + (ampm == QLatin1String("PM") ? 12 : 0);
    }
    return fromParts(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt(), hour,
                     m.captured(5).toInt(), m.captured(6).toInt());
}

}  // namespace ado
