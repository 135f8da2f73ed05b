#pragma once
// Laying a report's HTML out in pages and putting the pages on a printer or into a PDF.
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/com/Variant.h"
#include "platform/report/Template.h"

class QPagedPaintDevice;
class QTextDocument;

namespace report {

// The template's page: Letter or A4, portrait, no printer margin (the document carries the margins).
QPageLayout pageLayout(const TemplateDef& def);

// A document holding `html`, paginated to the template's page and margins, in the report fonts
// (Liberation Sans, DejaVu Sans when it is missing).
std::unique_ptr<QTextDocument> layoutDocument(const QString& html, const TemplateDef& def);

// The plain text of each page, lines in document order.
QStringList pageTexts(const QTextDocument& doc);

// Prints the paginated document on `device` (a QPrinter or QPdfWriter), one device page per page.
void printDocument(const QTextDocument& doc, QPagedPaintDevice& device, const TemplateDef& def);

// A value as the layout shows it: date "mm/dd/yyyy", time "hh:mm AM/PM", a number with n decimals;
// the plain text otherwise; Null and Empty as the empty text.
QString formatValue(const com::Variant& value, const ValueFormat& format);

// Creates "<folder>/<baseName>-<n>.pdf" with the first free n from 1 and returns its path.
QString reserveSpoolFile(const QString& folder, const QString& baseName);

}  // namespace report
