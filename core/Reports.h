#pragma once
// Report templates: Open_Report opens a template from the application folder into the session's
// one open report (crxReport), points every table at the given database and logs it on with the
// report log-on, writes the hospital's company name into it and fills its parameter fields in
// order; Open_Subreport does the same for a named subreport of the open report; Show_Report shows
// the open report in a new frmReportViewer, or prints it directly.
#include <QString>

#include "platform/com/Variant.h"

namespace core {

// `path` is App.Path followed by "\" and the template's name. Element i of `params` fills the i-th
// parameter field; fields beyond the list get no value and values beyond the fields are ignored.
// Clears WindowFlags.ViewerEditPressed first, whatever happens after.
void Open_Report(QString path, QString& database, com::Array& params);
void Open_Subreport(QString name, QString& database, com::Array& params);

// Returns when the viewer closes or the direct print has been sent. The fourth value is not read.
void Show_Report(bool& showGroupTree, QString& caption, bool& directPrint, com::Variant& unused);

// A table location pointed at `database`: the text from the first "." on follows the database
// name ("ARCHIVE.dbo.tbLabLogbook" -> "LABORATORY.dbo.tbLabLogbook"); one without a "." is kept.
QString relocatedTable(const QString& location, const QString& database);

}  // namespace core
