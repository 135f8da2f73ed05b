#include "core/PickerPairs.h"

#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/ui/Form.h"

namespace core {

void setPickerPair(ui::Form& window, DatePair pair, vb::Date moment) {
    for (const QString& name : {frame::datePickerName(pair), frame::timePickerName(pair)})
        window.control<controls::DTPickerControl>(name).picker()->setValue(moment);
}

void setPickerPair(ui::Form& window, DatePair pair, const ado::Recordset& rs, const Column& column) {
    if (const auto moment = fieldDate(rs, column)) setPickerPair(window, pair, *moment);
}

void lockPickerPair(ui::Form& window, DatePair pair) {
    for (const QString& name : {frame::datePickerName(pair), frame::timePickerName(pair)})
        window.control(name).setEnabled(false);
}

}  // namespace core
