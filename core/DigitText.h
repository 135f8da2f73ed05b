#pragma once
// A group of check boxes kept as one text of decimal digits, one digit per box in index order:
// "0" clear, "1" ticked, "2" greyed; an option button among them is "1" when chosen, else "0". The digits are
// joined by a separator ("1|0|0") or run together
// ("100"). Reading a text back gives a value for every box: a missing part or position, a part
// that does not start with a digit and a value other than 0, 1 or 2 all read as 0, so a box whose
// stored digit cannot be shown opens unchecked instead of failing the window.
//
//   const QString stored = core::joinDigits(core::checkValues(*this, "chkPaps", 47), u'|');
//   core::setCheckValues(*this, "chkPaps", core::splitDigits(stored, 47, u'|'));
//
//   const QStringList inflammation = core::groupMembers("optInflame", 2) + core::groupMembers("chkPresent",
//   3); const QString text = core::joinDigits(core::digitValues(*this, inflammation));
//   core::setDigitValues(*this, inflammation, core::splitDigits(text, inflammation.size()));
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/FieldMap.h"

namespace ui {
class Form;
}

namespace core {

// The values as digits, joined by `separator` (none when it is the null character).
QString joinDigits(const QList<int>& values, QChar separator = QChar());
// `count` values read from the text.
QList<int> splitDigits(const QString& text, int count, QChar separator = QChar());

// The names group(0) to group(count - 1).
QStringList groupMembers(const QString& group, int count);

// The values of the window's check boxes or option buttons of these names, in order, and setting
// them: a check box takes its value as its state, an option button is chosen exactly when its
// value is 1.
QList<int> digitValues(ui::Form& window, const QStringList& controls);
void setDigitValues(ui::Form& window, const QStringList& controls, const QList<int>& values);

// The same on the window's check boxes group(0) to group(count - 1).
QList<int> checkValues(ui::Form& window, const QString& group, int count);
void setCheckValues(ui::Form& window, const QString& group, const QList<int>& values);

// The controls as one field of a field map: saved as their digits run together, filled from the
// column's text (NULL as the empty text, so every box clear and no option chosen).
FieldAccess digitTextField(const QStringList& controls);

}  // namespace core
