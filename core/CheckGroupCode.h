#pragma once
// A group of check boxes stored as one text of digits: the indices of the checked boxes, in index
// order ("" none checked, "1" only the second, "02" the first and the third). Reading a stored
// code checks the box of every digit it holds and clears the others; a character that is no digit,
// or a digit beyond the group, checks nothing. Field maps take a group as one field:
//
//   core::FieldMap{{core::checkGroupField("chkMGIT", 3), "MGIT"}}
//
// The bacteriology window reads its codes as numbers, character by character: a character that is
// no digit stands for box 0, and its culture group of eleven boxes writes the last box's index
// "10" at the end, so a code holding "10" checks that box and only its characters before the last
// two are read one by one ("0210": boxes 0, 2 and 10).
#include <QString>
#include <vector>

#include "core/FieldMap.h"

namespace ui {
class Form;
}

namespace core {

// How a stored code is read back.
enum class CodeReading {
    Digits,         // each digit checks its box; any other character checks nothing
    Values,         // each character checks the box of its value, a non-digit counting as 0
    ValuesTenLast,  // as Values, with "10" standing for box 10 at the code's end
};

// The code of the boxes' states, box 0 first.
QString checkGroupCode(const std::vector<bool>& checked);
// The states of `count` boxes that a stored code gives.
std::vector<bool> checkGroupBoxes(const QString& code, int count, CodeReading reading = CodeReading::Digits);

// The same on a window's group name(0) to name(count - 1).
QString checkGroupCode(ui::Form& window, const QString& group, int count);
void setCheckGroup(ui::Form& window, const QString& group, int count, const QString& code,
                   CodeReading reading = CodeReading::Digits);

// The group as one field of a field map: saved as its code, filled from the column's text (NULL
// as the empty code).
FieldAccess checkGroupField(const QString& group, int count, CodeReading reading = CodeReading::Digits);

}  // namespace core
