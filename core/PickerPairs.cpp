/*
 * Resolves a picker pair to its two control names through WindowFrame and writes one moment, whole
 * or split, into both; the recordset form unpacks the column and hands over to the moment form.
 */
#include "core/PickerPairs.h"

#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/ui/Form.h"

namespace core {

namespace {

void setPicker(ui::Form& window, const QString& name, vb::Date value) {
    window.control<controls::DTPickerControl>(name).picker()->setValue(value);
}

}  // namespace

void setPickerPair(ui::Form& window, DatePair pair, vb::Date moment, PairTime time) {
    if (time == PairTime::Moment) {
        setPicker(window, frame::datePickerName(pair), moment);
        setPicker(window, frame::timePickerName(pair), moment);
        return;
    }
    // The time of day is taken first, and ToMinute then rebuilds it from hour and minute alone:
    // 14:35:52 reaches the time picker as 14:35:00, while TimeOfDay keeps the 52 seconds.
    const vb::Date ofDay = moment.timePart();
    setPicker(window, frame::datePickerName(pair), moment.datePart());
    setPicker(window, frame::timePickerName(pair),
              time == PairTime::ToMinute ? vb::TimeSerial(vb::Hour(ofDay), vb::Minute(ofDay), 0) : ofDay);
}

void setPickerPair(ui::Form& window, DatePair pair, const ado::Recordset& rs, const Column& column,
                   PairTime time) {
    if (const auto moment = fieldDate(rs, column)) setPickerPair(window, pair, *moment, time);
}

void lockPickerPair(ui::Form& window, DatePair pair) {
    for (const QString& name : {frame::datePickerName(pair), frame::timePickerName(pair)})
        window.control(name).setEnabled(false);
}

}  // namespace core
