#pragma once
// One field map per window: which control shows which column of its saved row, by the column's
// name or by its ordinal (the row's first column is 0). Fill_Results fills the controls from the
// row with it, and the save takes its values from the same map, in the map's order, so what a
// window saves is what it reads back. A NULL column gives a text control the empty text and leaves
// a date picker at the value it has.
//
//   static const core::FieldMap fields = core::FieldMap{
//       {"txtAccNum", "AccessionNum"},
//       {"txtResult(0)", "Result1"},
//   }.group("txtResult", 1, 7, 2)            // txtResult(1) to txtResult(7) at ordinals 2 to 8
//    .add({"rtfComments", "Result9"});
//
//   void frmAPTT::Fill_Results() {
//       ado::Recordset rs = core::call("LABORATORY..Lab_GetResultHcodes", {session.RequestInfo.RequestNum});
//       if (rs.RecordCount() > 0) fields.fill(*this, rs);
//   }
//   void frmAPTT::sendOwnStatements(core::Save& s) {
//       QList<com::Variant> values = {s.mode(), session.RequestInfo.RequestNum,
//                                     s.dateTime(core::DatePair::Submitted),
//                                     s.dateTime(core::DatePair::LRA)};
//       values << fields.values(*this) << s.dateTime(core::DatePair::Finished);
//       s.call("Laboratory..Lab_Save_APTT", values);
//   }
//
// A field that is neither a control's text nor a picker's date (a grid cell) gives its own
// reader and writer.
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/vb/Date.h"

namespace ui {
class Form;
}

namespace core {

// A column of a recordset's current row, by name (found case-insensitively) or by ordinal.
class Column {
public:
    Column(const char* name) : name_(QString::fromUtf8(name)) {}
    Column(QString name) : name_(std::move(name)) {}
    Column(int ordinal) : ordinal_(ordinal) {}

    com::Variant value(const ado::Recordset& rs) const;  // a missing column raises 3265
    bool byOrdinal() const { return ordinal_ >= 0; }
    const QString& name() const { return name_; }
    int ordinal() const { return ordinal_; }

private:
    QString name_;
    int ordinal_ = -1;
};

// A column as text: NULL gives the empty text.
QString fieldText(const ado::Recordset& rs, const Column& column);
// A column as a date-time: a date, or a text in the server's stored form or in United States
// rules; nothing for NULL. A text that is no date raises the conversion error.
std::optional<vb::Date> fieldDate(const ado::Recordset& rs, const Column& column);

// The text of a window's text box, rich text box, combo box (the pick-list combo included) or
// label (its caption), and setting it. Another kind of control raises a type mismatch.
QString controlText(ui::Form& window, const QString& control);
void setControlText(ui::Form& window, const QString& control, const QString& text);

// How a field's control holds its value.
enum class FieldKind {
    Text,  // the control's text (controlText)
    Date,  // a date picker's Value; saved as its date "mm/dd/yyyy"
};

// A field of its own kind: reads the value to save, and takes the column's value.
struct FieldAccess {
    std::function<com::Variant(ui::Form&)> read;
    std::function<void(ui::Form&, const com::Variant&)> write;
};

struct Field {
    Field(QString control, Column column, FieldKind kind = FieldKind::Text)
        : control(std::move(control)), column(std::move(column)), kind(kind) {}
    Field(const char* control, Column column, FieldKind kind = FieldKind::Text)
        : Field(QString::fromUtf8(control), std::move(column), kind) {}
    Field(FieldAccess access, Column column) : column(std::move(column)), access(std::move(access)) {}

    QString control;
    Column column;
    FieldKind kind = FieldKind::Text;
    FieldAccess access;  // set for a field of its own kind
};

class FieldMap {
public:
    FieldMap() = default;
    FieldMap(std::initializer_list<Field> fields) : fields_(fields) {}

    FieldMap& add(Field field);
    // The members first to last of a control group, at the consecutive ordinals from `firstOrdinal`.
    FieldMap& group(const QString& name, int first, int last, int firstOrdinal);

    // Every field from the row's current record, in the map's order.
    void fill(ui::Form& window, const ado::Recordset& rs) const;
    // The fields' values to save, in the map's order: texts as the controls hold them.
    QList<com::Variant> values(ui::Form& window) const;

    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

}  // namespace core
