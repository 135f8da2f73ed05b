#pragma once
// What the blood bank, coagulation, serology and blood-gas windows share beyond the result-window
// shape of core: the saved row of Lab_GetResultHcodes (read by column name and by ordinal), the
// server's date for a new result, setting pickers from a moment, the sample-number check that
// moves on to the received picker, a window's tab order, and the print step.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/ui/Form.h"
#include "platform/vb/Date.h"

namespace core {
class Session;
}

namespace bloodbank {

// The request's saved row ("LABORATORY..Lab_GetResultHcodes", on a client-side cursor); no row
// for a new result. Column k (counted from 0) is rs.Fields(k).
ado::Recordset savedResult(core::Session& session,
                           const QString& procedure = QStringLiteral("LABORATORY..Lab_GetResultHcodes"));

// A column's text: NULL is the empty text.
QString textOf(const com::Variant& value);

// The server's current date and time by the new-result query "Select getdate() as DateToday".
vb::Date serverToday(core::Session& session);

// The date pickers take the moment's date, the time pickers its time to the minute.
void setPickers(ui::Form& window, vb::Date moment, std::initializer_list<const char*> datePickers,
                std::initializer_list<const char*> timePickers);
// A picker takes a saved date-time column as it is; a NULL or unreadable value leaves it unchanged.
void setPicker(ui::Form& window, const char* picker, const com::Variant& value);

// The sample-number check: a blank number shows `message` and keeps the focus in txtAccNum;
// otherwise a key leaving the box moves the focus to `next` when it is visible.
void checkSampleNumber(ui::Form& window, bool& Cancel, const QString& message, const char* next);
inline const QString sampleNumberMessage = QStringLiteral("You have to fill-in the SAMPLE NUMBER first.");

// Gives the named controls the tab indices 0, 1, 2, ... in this order; the others follow.
void orderTabs(ui::Form& window, const QStringList& names);

// Opens the template (App.Path followed by `file`) for "LABORATORY" with the parameters, and
// shows it in the report viewer without a group tree under `caption`.
void printReport(const QString& file, com::Array params, QString caption);

}  // namespace bloodbank
