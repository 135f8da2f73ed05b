#include "windows/bloodbank/SavedResult.h"

#include "core/Database.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/ui/Runtime.h"

namespace bloodbank {

ado::Recordset savedResult(core::Session& session, const QString& procedure) {
    return core::call(procedure, {session.RequestInfo.RequestNum});
}

void setPair(ui::Form& window, core::DatePair pair, vb::Date moment) {
    for (const QString& name : {core::frame::datePickerName(pair), core::frame::timePickerName(pair)})
        window.control<controls::DTPickerControl>(name).picker()->setValue(moment);
}

void setPair(ui::Form& window, core::DatePair pair, const ado::Recordset& rs, const core::Column& column) {
    if (const auto moment = core::fieldDate(rs, column)) setPair(window, pair, *moment);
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
