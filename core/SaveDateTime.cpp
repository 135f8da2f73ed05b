/*
 * Reduces the values of a date picker and a time picker to one moment on a whole minute, and turns
 * a moment into the two texts a save sends.
 */
#include "core/SaveDateTime.h"

#include "platform/controls/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

namespace core {

vb::Date pickerPairValue(vb::Date datePicker, vb::Date timePicker) {
    // Whole division drops the seconds: 15:20:45 is 55245 seconds, 55245 / 60 gives 920, and 920 *
    // 60 gives 55200, which is 15:20:00.
    return vb::Date::fromDaySeconds(datePicker.dayNumber(), int64_t(timePicker.secondsOfDay() / 60) * 60);
}

vb::Date pickerPairValue(ui::Form& window, const QString& datePicker, const QString& timePicker) {
    const auto value = [&](const QString& name) {
        return window.control<controls::DTPickerControl>(name).picker()->Value();
    };
    return pickerPairValue(value(datePicker), value(timePicker));
}

QString saveDateTimeText(vb::Date moment) {
    return vb::Format(moment, QStringLiteral("mm/dd/yyyy"), vb::usLocale()) + QLatin1Char(' ') +
           vb::Format(moment, QStringLiteral("HH:mm AM/PM"), vb::usLocale());
}

QString logbookDateTime(vb::Date moment) {
    const int64_t seconds = moment.secondsOfDay();
    return vb::storedDateTime(vb::Date::fromDaySeconds(moment.dayNumber(), seconds - seconds % 60));
}

}  // namespace core
