#include "core/DigitText.h"

#include <QStringList>

#include "platform/controls/CheckBox.h"
#include "platform/ui/Form.h"

namespace core {

namespace {

// A check box's state from a part of the text: its leading digits' value, 0 when it has none or
// the value is no check box state.
int stateOf(QStringView part) {
    int value = 0;
    qsizetype i = 0;
    while (i < part.size() && part[i] == u' ') ++i;
    const qsizetype start = i;
    while (i < part.size() && part[i].isDigit() && part[i].unicode() < 128 && value <= 2)
        value = value * 10 + (part[i++].unicode() - '0');
    if (i == start || value > 2) return 0;
    return value;
}

QString member(const QString& group, int index) { return QStringLiteral("%1(%2)").arg(group).arg(index); }

}  // namespace

QString joinDigits(const QList<int>& values, QChar separator) {
    QString out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0 && !separator.isNull()) out += separator;
        out += QString::number(values[i]);
    }
    return out;
}

QList<int> splitDigits(const QString& text, int count, QChar separator) {
    QList<int> values(count, 0);
    if (separator.isNull()) {
        for (int i = 0; i < count && i < text.size(); ++i) values[i] = stateOf(QStringView(text).mid(i, 1));
        return values;
    }
    const QStringList parts = text.split(separator);
    for (int i = 0; i < count && i < parts.size(); ++i) values[i] = stateOf(parts[i]);
    return values;
}

QList<int> checkValues(ui::Form& window, const QString& group, int count) {
    QList<int> values;
    for (int i = 0; i < count; ++i) values << window.control<controls::CheckBox>(member(group, i)).Value();
    return values;
}

void setCheckValues(ui::Form& window, const QString& group, const QList<int>& values) {
    for (qsizetype i = 0; i < values.size(); ++i)
        window.control<controls::CheckBox>(member(group, int(i))).setValue(values[i]);
}

}  // namespace core
