#pragma once
// The date-time values a save writes, always under United States rules whatever the workstation
// is set to. A window's own statements get each pair of date and time pickers as one text,
// "mm/dd/yyyy HH:mm AM/PM" ("01/05/2024 03:20 PM"); the logbook gets the same moment in the
// general format, to the minute ("1/5/2024 3:20:00 PM", the date alone at midnight).
#include <QString>

#include "platform/vb/Date.h"

namespace ui {
class Form;
}

namespace core {

// The moment a pair of pickers stands for: the date picker's date at the time picker's hour and
// minute (the seconds dropped, as reading the save's text back gives).
vb::Date pickerPairValue(vb::Date datePicker, vb::Date timePicker);
// The same for the window's pickers of these names.
vb::Date pickerPairValue(ui::Form& window, const QString& datePicker, const QString& timePicker);

// "mm/dd/yyyy HH:mm AM/PM" of a moment.
QString saveDateTimeText(vb::Date moment);

// The logbook's value of a moment: the general format to the minute, zero seconds.
QString logbookDateTime(vb::Date moment);

}  // namespace core
