#include "windows/bloodbank/SavedResult.h"

#include <QGuiApplication>

#include "core/ProcedureCall.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

namespace bloodbank {

ado::Recordset savedResult(core::Session& session, const QString& procedure) {
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(core::procedureCall(session.connection(), procedure, {session.RequestInfo.RequestNum}),
            ado::adOpenStatic, ado::adLockReadOnly);
    return rs;
}

QString textOf(const com::Variant& value) { return value.toText(); }

vb::Date serverToday(core::Session& session) {
    ado::Recordset rs = session.connection().Execute(QStringLiteral("Select getdate() as DateToday"));
    const vb::Date today = vb::CDate(rs("DateToday"));
    rs.Close();
    return today;
}

void setPickers(ui::Form& window, vb::Date moment, std::initializer_list<const char*> datePickers,
                std::initializer_list<const char*> timePickers) {
    const vb::Date date = vb::DateSerial(vb::Year(moment), vb::Month(moment), vb::Day(moment));
    const vb::Date time = vb::TimeSerial(vb::Hour(moment), vb::Minute(moment), 0);
    for (const char* name : datePickers)
        window.control<controls::DTPickerControl>(name).picker()->setValue(date);
    for (const char* name : timePickers)
        window.control<controls::DTPickerControl>(name).picker()->setValue(time);
}

void setPicker(ui::Form& window, const char* picker, const com::Variant& value) {
    if (value.isNull() || !vb::IsDate(value)) return;
    window.control<controls::DTPickerControl>(picker).picker()->setValue(vb::CDate(value));
}

void checkSampleNumber(ui::Form& window, bool& Cancel, const QString& message, const char* next) {
    if (vb::Trim(window.control<controls::TextBox>("txtAccNum").Text()).isEmpty()) {
        ui::MsgBox(message, ui::vbInformation, QStringLiteral("Incomplete Data"));
        Cancel = true;
        return;
    }
    ui::Control& target = window.control(next);
    // A key that leaves the box moves the focus to the picker instead of where it was going; a
    // click goes where the user clicked.
    if (!target.Visible() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    target.SetFocus();
    Cancel = true;
}

void orderTabs(ui::Form& window, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i) window.control(names[i]).setTabIndex(i);
}

void printReport(const QString& file, com::Array params, QString caption) {
    QString database = QStringLiteral("LABORATORY");
    core::Open_Report(ui::App::Path() + file, database, params);
    bool showGroupTree = false, directPrint = false;
    com::Variant unused;
    core::Show_Report(showGroupTree, caption, directPrint, unused);
}

}  // namespace bloodbank
