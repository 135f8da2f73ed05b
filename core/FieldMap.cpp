/*
 * Moves values between a window's controls and a recordset's row, driven by a list of fields.
 * fill() and values() walk that same list, one writing the controls and the other reading them.
 * For each field its own accessor comes first, then the date picker, then plain text by the
 * control's actual type.
 */
#include "core/FieldMap.h"

#include "platform/ado/DateText.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Form.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

namespace core {

com::Variant Column::value(const ado::Recordset& rs) const {
    // An ordinal of 0 or more wins; -1 marks a column looked up by name.
    return byOrdinal() ? rs.Fields(ordinal_).Value() : rs.Fields(name_).Value();
}

QString fieldText(const ado::Recordset& rs, const Column& column) { return column.value(rs).toText(); }

std::optional<vb::Date> fieldDate(const ado::Recordset& rs, const Column& column) {
    const com::Variant v = column.value(rs);
    if (v.isNull()) return std::nullopt;
    if (v.type() == com::VarType::String) {
        // Result columns keep dates as text: the server's form, or as the window sent it.
        if (const auto d = ado::parseDateTimeParameter(v.toString())) return *d;
    }
    // Reached by values that are not text and by text the parser above did not accept; a failed
    // conversion raises here.
    return v.toDate();
}

QString controlText(ui::Form& window, const QString& control) {
    ui::Control& c = window.control(control);
    if (auto* text = dynamic_cast<controls::TextBox*>(&c)) return text->Text();
    if (auto* rich = dynamic_cast<controls::RichTextBoxControl*>(&c)) return rich->box()->Text();
    if (auto* combo = dynamic_cast<controls::ComboBox*>(&c)) return combo->Text();
    if (auto* label = dynamic_cast<controls::Label*>(&c)) return label->Caption();
    // Reached only when no cast matched, so a new kind of text control needs a branch here and in
    // setControlText.
    vb::raise(vb::errTypeMismatch);
}

void setControlText(ui::Form& window, const QString& control, const QString& text) {
    ui::Control& c = window.control(control);
    if (auto* box = dynamic_cast<controls::TextBox*>(&c)) return box->setText(text);
    if (auto* rich = dynamic_cast<controls::RichTextBoxControl*>(&c)) return rich->box()->setText(text);
    if (auto* combo = dynamic_cast<controls::ComboBox*>(&c)) return combo->setText(text);
    if (auto* label = dynamic_cast<controls::Label*>(&c)) return label->setCaption(text);
    vb::raise(vb::errTypeMismatch);
}

FieldMap& FieldMap::add(Field field) {
    fields_.push_back(std::move(field));
    return *this;
}

// Ordinals follow the member's distance from first: members 3 to 5 from ordinal 10 take 10, 11 and
// 12. A last below first adds nothing.
FieldMap& FieldMap::group(const QString& name, int first, int last, int firstOrdinal) {
    for (int i = first; i <= last; ++i)
        fields_.emplace_back(QStringLiteral("%1(%2)").arg(name).arg(i), Column(firstOrdinal + i - first));
    return *this;
}

void FieldMap::fill(ui::Form& window, const ado::Recordset& rs) const {
    for (const Field& f : fields_) {
        // Tested before the kind because a field with its own accessor has no control name to look
        // up.
        if (f.access.write) {
            f.access.write(window, f.column.value(rs));
        } else if (f.kind == FieldKind::Date) {
            if (const auto d = fieldDate(rs, f.column))
                window.control<controls::DTPickerControl>(f.control).picker()->setValue(*d);
        } else {
            setControlText(window, f.control, fieldText(rs, f.column));
        }
    }
}

// The list is bound to statement placeholders by position, so reordering the map also reorders
// what a save sends.
QList<com::Variant> FieldMap::values(ui::Form& window) const {
    QList<com::Variant> out;
    for (const Field& f : fields_) {
        if (f.access.read) {
            out << f.access.read(window);
        } else if (f.kind == FieldKind::Date) {
            const vb::Date d = window.control<controls::DTPickerControl>(f.control).picker()->Value();
            // The fixed locale keeps the text independent of the machine's settings: 5 March 2024
            // is sent as "03/05/2024", without its time.
            out << vb::Format(com::Variant(d), QStringLiteral("mm/dd/yyyy"), vb::usLocale());
        } else {
            out << controlText(window, f.control);
        }
    }
    return out;
}

}  // namespace core
