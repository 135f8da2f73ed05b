#pragma once
// What the blood bank, coagulation, serology and blood-gas windows share beyond the result-window
// frame of core: the saved row of Lab_GetResultHcodes (read by column name and by ordinal), a
// picker set from a saved date-time column, a window's tab order, and the print step.
#include <QString>
#include <QStringList>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/ui/Form.h"

namespace core {
class Session;
}

namespace bloodbank {

// The request's saved row ("LABORATORY..Lab_GetResultHcodes", on a client-side cursor); no row
// for a new result. Column k (counted from 0) is rs.Fields(k).
ado::Recordset savedResult(core::Session& session,
                           const QString& procedure = QStringLiteral("LABORATORY..Lab_GetResultHcodes"));

// A picker takes a saved date-time column as it is; a NULL or unreadable value leaves it unchanged.
void setPicker(ui::Form& window, const char* picker, const com::Variant& value);

// Gives the named controls the tab indices 0, 1, 2, ... in this order; the others follow.
void orderTabs(ui::Form& window, const QStringList& names);

// Opens the template (App.Path followed by `file`) for "LABORATORY" with the parameters, and
// shows it in the report viewer without a group tree under `caption`.
void printReport(const QString& file, com::Array params, QString caption);

}  // namespace bloodbank
