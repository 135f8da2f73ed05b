#pragma once
// The finding fields of the clinical microscopy windows: an indexed group of pick-list combos
// (Brindle.combo2002), each connected to the laboratory database with the shared ConnSettings'
// connection text and given the pick list of its index, first the usual findings (mode "0"),
// then the further ones (mode "1").
//
//   core::Load_PickLists(session, *this, {.group = "xCbo", .count = 10,
//                                .procedure = "Lab_Load_FecalysisValues", .clearText = true});
#include <QString>

namespace ui {
class Form;
}

namespace core {

struct PickLists {
    QString group = QStringLiteral("xCbo");
    int count = 0;           // the members 0 to count - 1
    QString procedure;       // the list procedure: Lab_Load_FecalysisValues, ...
    bool clearText = false;  // each combo's text is emptied before it connects
};

class Session;

void Load_PickLists(Session& session, ui::Form& window, const PickLists& lists);

}  // namespace core
