#include "windows/bloodbank/SavedResult.h"

#include "core/ProcedureCall.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "platform/ado/Command.h"
#include "platform/controls/DTPicker.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"

namespace bloodbank {

ado::Recordset savedResult(core::Session& session, const QString& procedure) {
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(core::procedureCall(session.connection(), procedure, {session.RequestInfo.RequestNum}),
            ado::adOpenStatic, ado::adLockReadOnly);
    return rs;
}

void setPicker(ui::Form& window, const char* picker, const com::Variant& value) {
    if (value.isNull() || !vb::IsDate(value)) return;
    window.control<controls::DTPickerControl>(picker).picker()->setValue(vb::CDate(value));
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
