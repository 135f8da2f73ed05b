/*
 * Connects each combo box of a control group to the database and fills its list in two passes of
 * one procedure.
 */
#include "core/PickLists.h"

#include "core/ConnSettings.h"
#include "core/Session.h"
#include "platform/ui/Form.h"
#include "suite/combo2002.h"

namespace core {

void Load_PickLists(Session& s, ui::Form& window, const PickLists& lists) {
    for (int i = 0; i < lists.count; ++i) {
        auto& combo = window.control<suite::combo2002>(QStringLiteral("%1(%2)").arg(lists.group).arg(i));
        if (lists.clearText) combo.setText(QString());
        auto settings = std::dynamic_pointer_cast<ConnSettings>(s.connSettings());
        regSQLval kind = regString;
        QString database = QStringLiteral("LABORATORY");
        // connStr takes references, so its arguments need named variables.
        QString connection = settings->connStr(kind, database);
        combo.Connect(connection, database);
        QString procedure = lists.procedure, usual = QStringLiteral("0"), further = QStringLiteral("1"),
                key = QString::number(i);
        // LoadList comes first and AppendList adds to it; the combo's index is the key, so
        // group(3) asks with "3".
        combo.LoadList(procedure, usual, key);
        combo.AppendList(procedure, further, key);
    }
}

}  // namespace core
