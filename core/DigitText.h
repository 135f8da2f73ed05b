#pragma once
// A group of check boxes kept as one text of decimal digits, one digit per box in index order:
// "0" clear, "1" ticked, "2" greyed. The digits are joined by a separator ("1|0|0") or run together
// ("100"). Reading a text back gives a value for every box: a missing part or position, a part
// that does not start with a digit and a value other than 0, 1 or 2 all read as 0, so a box whose
// stored digit cannot be shown opens unchecked instead of failing the window.
//
//   const QString stored = core::joinDigits(core::checkValues(*this, "chkPaps", 47), u'|');
//   core::setCheckValues(*this, "chkPaps", core::splitDigits(stored, 47, u'|'));
#include <QChar>
#include <QList>
#include <QString>

namespace ui {
class Form;
}

namespace core {

// The values as digits, joined by `separator` (none when it is the null character).
QString joinDigits(const QList<int>& values, QChar separator = QChar());
// `count` values read from the text.
QList<int> splitDigits(const QString& text, int count, QChar separator = QChar());

// The values of the window's check boxes group(0) to group(count - 1), and setting them.
QList<int> checkValues(ui::Form& window, const QString& group, int count);
void setCheckValues(ui::Form& window, const QString& group, const QList<int>& values);

}  // namespace core
