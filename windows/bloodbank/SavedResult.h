#pragma once
// What the blood bank, coagulation, serology and blood-gas windows share beyond the result-window
// frame and the data layer of core: the request's saved row of Lab_GetResultHcodes, a picker pair
// set from one saved date-time column, and a window's tab order.
#include <QString>
#include <QStringList>

#include "core/FieldMap.h"
#include "core/Save.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/ui/Form.h"

namespace core {
class Session;
}

namespace bloodbank {

// The request's saved row; no row for a new result.
ado::Recordset savedResult(core::Session& session,
                           const QString& procedure = QStringLiteral("LABORATORY..Lab_GetResultHcodes"));

// Both pickers of the pair take the column's date-time as it is; NULL leaves them unchanged.
void setPair(ui::Form& window, core::DatePair pair, const ado::Recordset& rs, const core::Column& column);
void setPair(ui::Form& window, core::DatePair pair, vb::Date moment);

// Gives the named controls the tab indices 0, 1, 2, ... in this order; the others follow.
void orderTabs(ui::Form& window, const QStringList& names);

}  // namespace bloodbank
