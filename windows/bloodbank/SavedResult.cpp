#include "windows/bloodbank/SavedResult.h"

#include "core/Database.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"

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
    core::runReport({.templateName = file, .parameters = std::move(params), .caption = std::move(caption)});
}

}  // namespace bloodbank
