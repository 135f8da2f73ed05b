#pragma once
// A group of check boxes stored as one text of digits: the indices of the checked boxes, in index
// order ("" none checked, "1" only the second, "02" the first and the third). Reading a stored
// code checks the box of every digit it holds and clears the others; a character that is no digit,
// or a digit beyond the group, checks nothing. Field maps take a group as one field:
//
//   core::FieldMap{{core::checkGroupField("chkMGIT", 3), "MGIT"}}
#include <QString>
#include <vector>

#include "core/FieldMap.h"

namespace ui {
class Form;
}

namespace core {

// The code of the boxes' states, box 0 first.
QString checkGroupCode(const std::vector<bool>& checked);
// The states of `count` boxes that a stored code gives.
std::vector<bool> checkGroupBoxes(const QString& code, int count);

// The same on a window's group name(0) to name(count - 1).
QString checkGroupCode(ui::Form& window, const QString& group, int count);
void setCheckGroup(ui::Form& window, const QString& group, int count, const QString& code);

// The group as one field of a field map: saved as its code, filled from the column's text (NULL
// as the empty code).
FieldAccess checkGroupField(const QString& group, int count);

}  // namespace core
