#include "core/CheckGroupCode.h"

#include "platform/controls/CheckBox.h"
#include "platform/ui/Form.h"

namespace core {

namespace {

QString member(const QString& group, int index) { return QStringLiteral("%1(%2)").arg(group).arg(index); }

}  // namespace

QString checkGroupCode(const std::vector<bool>& checked) {
    QString code;
    for (std::size_t i = 0; i < checked.size(); ++i) {
        if (checked[i]) code += QString::number(i);
    }
    return code;
}

std::vector<bool> checkGroupBoxes(const QString& code, int count) {
    std::vector<bool> boxes(static_cast<std::size_t>(std::max(count, 0)), false);
    for (const QChar c : code) {
        const int index = c.isDigit() ? c.digitValue() : -1;
        if (index >= 0 && index < count) boxes[static_cast<std::size_t>(index)] = true;
    }
    return boxes;
}

QString checkGroupCode(ui::Form& window, const QString& group, int count) {
    std::vector<bool> checked;
    for (int i = 0; i < count; ++i)
        checked.push_back(window.control<controls::CheckBox>(member(group, i)).Value() == ui::vbChecked);
    return checkGroupCode(checked);
}

void setCheckGroup(ui::Form& window, const QString& group, int count, const QString& code) {
    const std::vector<bool> boxes = checkGroupBoxes(code, count);
    for (int i = 0; i < count; ++i)
        window.control<controls::CheckBox>(member(group, i))
            .setValue(boxes[static_cast<std::size_t>(i)] ? ui::vbChecked : ui::vbUnchecked);
}

FieldAccess checkGroupField(const QString& group, int count) {
    return {.read = [group, count](ui::Form& w) { return com::Variant(checkGroupCode(w, group, count)); },
            .write = [group, count](ui::Form& w,
                                    const com::Variant& v) { setCheckGroup(w, group, count, v.toText()); }};
}

}  // namespace core
