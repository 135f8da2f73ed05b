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

// Both pickers of the pair take the moment (the date picker shows its date, the time picker its
// time of day).
void setPickerPair(ui::Form& window, DatePair pair, vb::Date moment);
// The same from a saved column; NULL leaves the pickers as they are.
void setPickerPair(ui::Form& window, DatePair pair, const ado::Recordset& rs, const Column& column);
// Both pickers of the pair shown but not changeable: their value is never saved.
void lockPickerPair(ui::Form& window, DatePair pair);

}  // namespace core
