#include "platform/ado/DateText.h"

#include <QRegularExpression>

namespace ado {
namespace {

std::optional<vb::Date> fromParts(int y, int mo, int d, int h, int mi, int s) {
    if (!QDate::isValid(y, mo, d) || !QTime::isValid(h, mi, s)) return std::nullopt;
    return vb::Date::fromParts(y, mo, d, h, mi, s);
}

}  // namespace

QString toIsoText(vb::Date d) { return d.toQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

std::optional<vb::Date> parseIsoText(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?$)"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    return fromParts(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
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
        hour = (hour % 12) + (ampm == QLatin1String("PM") ? 12 : 0);
    }
    return fromParts(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt(), hour,
                     m.captured(5).toInt(), m.captured(6).toInt());
}

}  // namespace ado
