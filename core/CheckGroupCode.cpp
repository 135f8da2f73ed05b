/*
 * Converts between the states of a group of check boxes and a text of their indices. Two functions
 * do the conversion on plain vectors; the window versions wrap them, reading or setting each
 * control by its name. checkGroupField packs both directions into one field whose lambdas copy the
 * group's name, size and reading, so it can outlive the call.
 */
#include "core/CheckGroupCode.h"

#include "platform/controls/CheckBox.h"
#include "platform/ui/Form.h"

namespace core {

namespace {

// Builds the control's name, so chkMGIT and 2 give "chkMGIT(2)".
QString member(const QString& group, int index) { return QStringLiteral("%1(%2)").arg(group).arg(index); }

}  // namespace

QString checkGroupCode(const std::vector<bool>& checked) {
    QString code;
    for (std::size_t i = 0; i < checked.size(); ++i) {
        if (checked[i]) code += QString::number(i);
    }
    return code;
}

std::vector<bool> checkGroupBoxes(const QString& code, int count, CodeReading reading) {
    // A negative count gives no boxes.
    std::vector<bool> boxes(static_cast<std::size_t>(std::max(count, 0)), false);
    const auto check = [&boxes, count](int index) {
        // Indices outside the group are dropped here, including the -1 used for ignored
        // characters.
        if (index >= 0 && index < count) boxes[static_cast<std::size_t>(index)] = true;
    };
    QString digits = code;
    if (reading == CodeReading::ValuesTenLast) {
        // Trailing blanks would otherwise count as box 0 and shift the two characters cut from the
        // end.
        digits = code.trimmed();
        if (digits.contains(QLatin1String("10"))) {
            check(10);
            digits.chop(2);
        }
    }
    // With four boxes, "1a3" checks 1 and 3 as Digits, but 0, 1 and 3 as Values.
    const int other = reading == CodeReading::Digits ? -1 : 0;
    for (const QChar c : digits) check(c.isDigit() ? c.digitValue() : other);
    return boxes;
}

QString checkGroupCode(ui::Form& window, const QString& group, int count) {
    std::vector<bool> checked;
    for (int i = 0; i < count; ++i)
        checked.push_back(window.control<controls::CheckBox>(member(group, i)).Value() == ui::vbChecked);
    return checkGroupCode(checked);
}

void setCheckGroup(ui::Form& window, const QString& group, int count, const QString& code,
                   CodeReading reading) {
    const std::vector<bool> boxes = checkGroupBoxes(code, count, reading);
    for (int i = 0; i < count; ++i)
        window.control<controls::CheckBox>(member(group, i))
            .setValue(boxes[static_cast<std::size_t>(i)] ? ui::vbChecked : ui::vbUnchecked);
}

FieldAccess checkGroupField(const QString& group, int count, CodeReading reading) {
    return {.read = [group, count](ui::Form& w) { return com::Variant(checkGroupCode(w, group, count)); },
            .write = [group, count, reading](
                         ui::Form& w,
                         const com::Variant& v) { setCheckGroup(w, group, count, v.toText(), reading); }};
}

}  // namespace core
