#pragma once
// VB's Format function.
#include <QString>

#include "platform/com/Variant.h"
#include "platform/vb/Locale.h"

namespace vb {

// Formats a value with a VB pattern, under `locale` (the workstation's unless told; pass usLocale()
// for texts written into statements).
// Date patterns: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (m and mm are minutes after h/hh or
// before s/ss), y yy yyyy, h hh, n nn, s ss, w ww, q, c, ttttt, / and : (the locale's separators),
// AM/PM am/pm A/P a/p (which switch h and hh to a 12-hour clock) and AMPM (the locale's designators);
// letters match in either case, so "MM/dd/yyyy" is "mm/dd/yyyy".
// Number patterns: 0 # . , % E+ E- e+ e-, up to four sections (positive;negative;zero;null), with
// values rounded half away from zero on their 15-digit decimal form.
// Named formats: "General Date", "Long Date", "Short Date", "Long Time", "Short Time",
// "General Number", "Fixed", "Standard".
// A text that reads as a number is formatted as that number, one that reads as a date as that date;
// another text comes back unchanged. Null and Empty give the empty text.
QString Format(const com::Variant& value, const QString& pattern = {},
               const Locale& locale = workstationLocale());

}  // namespace vb
