#pragma once
// Report templates: Open_Report opens a template from the application folder into the session's
// one open report (crxReport), points every table at the given database and logs it on with the
// report log-on, writes the hospital's company name into it and fills its parameter fields in
// order; Open_Subreport does the same for a named subreport of the open report; Show_Report shows
// the open report in a new frmReportViewer, or prints it directly.
#include <QString>
#include <vector>

#include "platform/com/Variant.h"

namespace core {

// `path` is App.Path followed by "\" and the template's name. Element i of `params` fills the i-th
// parameter field; fields beyond the list get no value and values beyond the fields are ignored.
// Clears WindowFlags.ViewerEditPressed first, whatever happens after.
void Open_Report(QString path, QString& database, com::Array& params);
void Open_Subreport(QString name, QString& database, com::Array& params);

// Returns when the viewer closes or the direct print has been sent. The fourth value is not read.
void Show_Report(bool& showGroupTree, QString& caption, bool& directPrint, com::Variant& unused);

// One report as a window prints it: the template from the application folder with its
// parameters, each subreport with its own, then the viewer with the caption (or the direct print).
// Every table is pointed at `database`.
//
//   core::runReport({.templateName = "\\LabPrint_APTT.RPT",
//                    .parameters = {s.HospitalInfo.HospAddress, s.RequestInfo.RequestNum},
//                    .caption = s.RequestInfo.ExamName});
//   core::runReport({.templateName = "\\LabPrint_CS.RPT",
//                    .parameters = {...},
//                    .subreports = {{"Antibiotic", {s.RequestInfo.RequestNum}}},
//                    .caption = s.RequestInfo.ExamName});
struct ReportCall {
    struct Subreport {
        QString name{};
        com::Array parameters{};
    };
    QString templateName{};  // as the window names it: "\LabPrint_APTT.RPT" (the "\" may be left out)
    com::Array parameters{};
    std::vector<Subreport> subreports{};
    QString caption{};
    QString database = QStringLiteral("LABORATORY");
    bool groupTree = false;
    bool directPrint = false;
};
// Open_Report, Open_Subreport for each subreport in order, then Show_Report.
void runReport(const ReportCall& call);

// A table location pointed at `database`: the text from the first "." on follows the database
// name ("ARCHIVE.dbo.tbLabLogbook" -> "LABORATORY.dbo.tbLabLogbook"); one without a "." is kept.
QString relocatedTable(const QString& location, const QString& database);

}  // namespace core
