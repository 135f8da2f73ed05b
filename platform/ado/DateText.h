#pragma once
// Date-time texts as the server reads and writes them: ISO-8601 'yyyy-mm-dd hh:mm:ss' in the
// databases; parameters also in the general format ("1/5/2024 3:20:00 PM", a date alone at
// midnight) and "mm/dd/yyyy hh:mm AM/PM", always with United States rules.
#include <QString>
#include <optional>

#include "platform/com/Variant.h"
#include "platform/vb/Date.h"

namespace ado {

QString toIsoText(vb::Date d);
std::optional<vb::Date> parseIsoText(const QString& text);
// A datetime parameter's value: ISO, general or "mm/dd/yyyy hh:mm AM/PM" text (blanks around
// ignored), or a Date. Nothing when it cannot be read.
std::optional<vb::Date> parseDateTimeParameter(const QString& text);

}  // namespace ado
