#pragma once
// The workstation's regional settings as VB's runtime reads them. They change only what the user
// sees: texts written into statements use usLocale() whatever the workstation is set to.
#include <QString>

namespace vb {

// Date and time patterns are Windows pictures: d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
// h hh (12-hour), H HH (24-hour), m mm, s ss, t tt (designator), 'quoted' literals.
struct Locale {
    QString shortDate = QStringLiteral("M/d/yyyy");
    QString longDate = QStringLiteral("dddd, MMMM d, yyyy");
    QString longTime = QStringLiteral("h:mm:ss tt");
    QString dateSeparator = QStringLiteral("/");
    QString timeSeparator = QStringLiteral(":");
    QString decimalSeparator = QStringLiteral(".");
    QString thousandsSeparator = QStringLiteral(",");
    QString currencySymbol = QStringLiteral("$");
    QString am = QStringLiteral("AM");
    QString pm = QStringLiteral("PM");
};

// The fixed United States English rules.
const Locale& usLocale();

// The workstation's settings (United States English unless configured).
const Locale& workstationLocale();
void setWorkstationLocale(const Locale& locale);

}  // namespace vb
