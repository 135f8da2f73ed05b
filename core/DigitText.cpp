/*
 * Translates between a group of check boxes or option buttons and one text of digits. Saving goes
 * from controls to numbers to text, and loading runs the same path backwards. Position alone ties
 * a digit to its control, so both directions must use the same list of names in the same order.
 */
#include "core/DigitText.h"

#include <QStringList>

#include "platform/controls/CheckBox.h"
#include "platform/controls/OptionButton.h"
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
    // Only ASCII digits count, and reading stops once the value passes 2, so a long run of digits
    // cannot overflow. "02" gives 2, "1x" gives 1, and "12" reaches 12 and ends as 0.
    while (i < part.size() && part[i].isDigit() && part[i].unicode() < 128 && value <= 2)
        value = value * 10 + (part[i++].unicode() - '0');
    // An unmoved index means no digit was found.
    if (i == start || value > 2) return 0;
    return value;
}

}  // namespace

QString joinDigits(const QList<int>& values, QChar separator) {
    QString out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0 && !separator.isNull()) out += separator;
        out += QString::number(values[i]);
    }
    return out;
}

// The result has exactly count values: "1|0" read for three boxes gives 1, 0, 0, and surplus parts
// are ignored.
QList<int> splitDigits(const QString& text, int count, QChar separator) {
    QList<int> values(count, 0);
    if (separator.isNull()) {
        // Without a separator each character is one value, so this form suits single-digit values
        // only.
        for (int i = 0; i < count && i < text.size(); ++i) values[i] = stateOf(QStringView(text).mid(i, 1));
        return values;
    }
    const QStringList parts = text.split(separator);
    for (int i = 0; i < count && i < parts.size(); ++i) values[i] = stateOf(parts[i]);
    return values;
}

QStringList groupMembers(const QString& group, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << QStringLiteral("%1(%2)").arg(group).arg(i);
    return names;
}

QList<int> digitValues(ui::Form& window, const QStringList& controls) {
    QList<int> values;
    for (const QString& name : controls) {
        ui::Control& c = window.control(name);
        if (auto* option = dynamic_cast<controls::OptionButton*>(&c)) {
            values << (option->Value() ? 1 : 0);
        } else {
            values << window.control<controls::CheckBox>(name).Value();
        }
    }
    return values;
}

void setDigitValues(ui::Form& window, const QStringList& controls, const QList<int>& values) {
    // Stops at the shorter list; controls beyond the last value keep their state.
    for (qsizetype i = 0; i < controls.size() && i < values.size(); ++i) {
        ui::Control& c = window.control(controls[i]);
        if (auto* option = dynamic_cast<controls::OptionButton*>(&c)) {
            option->setValue(values[i] == 1);
        } else {
            window.control<controls::CheckBox>(controls[i]).setValue(values[i]);
        }
    }
}

QList<int> checkValues(ui::Form& window, const QString& group, int count) {
    return digitValues(window, groupMembers(group, count));
}

void setCheckValues(ui::Form& window, const QString& group, const QList<int>& values) {
    setDigitValues(window, groupMembers(group, int(values.size())), values);
}

// The lambdas hold their own copy of the names, because the field may live in a map that outlasts
// the caller's list.
FieldAccess digitTextField(const QStringList& controls) {
    return {.read = [controls](ui::Form& w) { return com::Variant(joinDigits(digitValues(w, controls))); },
            .write =
                [controls](ui::Form& w, const com::Variant& v) {
                    setDigitValues(w, controls, splitDigits(v.toText(), int(controls.size())));
                }};
}

}  // namespace core
