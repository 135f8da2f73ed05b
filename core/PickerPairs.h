#pragma once
// Setting both pickers of a date and time pair from one moment, as the windows' Fill_Results do
// from a saved date-time column.
#include "core/FieldMap.h"
#include "core/Save.h"
#include "platform/vb/Date.h"

namespace ui {
class Form;
}

namespace core {

// What each picker of the pair takes of the moment: the whole moment; the date picker its date and
// the time picker its time of day; or the same with the time cut to the minute, as pickers
// filled from a moment's "mm/dd/yyyy" and "HH:mm AM/PM" texts hold it.
enum class PairTime { Moment, TimeOfDay, ToMinute };

void setPickerPair(ui::Form& window, DatePair pair, vb::Date moment, PairTime time = PairTime::Moment);
// The same from a saved column; NULL leaves the pickers as they are.
void setPickerPair(ui::Form& window, DatePair pair, const ado::Recordset& rs, const Column& column,
                   PairTime time = PairTime::Moment);
// Both pickers of the pair shown but not changeable: their value is never saved.
void lockPickerPair(ui::Form& window, DatePair pair);

}  // namespace core
