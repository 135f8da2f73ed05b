/*
 * Opens report templates, prepares them and shows or prints them through one report held in the
 * session. runReport drives the order: the main report is opened first, its subreports are then
 * found inside it, and showing or printing comes last. Main report and subreports go through the
 * same prepare step. A subreport or a direct print needs the session's report and raises
 * object-not-set without it.
 */
#include "core/Reports.h"

#include <cstdint>

#include "core/Session.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/report/Runtime.h"
#include "platform/ui/Runtime.h"

namespace core {

namespace {

// The list's upper bound, held as an Integer: a longer list overflows before anything is opened.
int16_t upperBound(const com::Array& params) {
    // An empty list gives -1, which prepare reads as no parameters; 32768 elements give 32767, the
    // largest bound that still fits.
    const qsizetype n = static_cast<qsizetype>(params.size()) - 1;
    if (n > INT16_MAX) vb::raise(vb::errOverflow);
    return static_cast<int16_t>(n);
}

// Company name, relocation, log-on and parameters: the same for a report and a subreport.
void prepare(report::Report& r, const QString& database, const com::Array& params, int16_t n) {
    const Session& s = session();
    r.setReportTitle(s.HospitalInfo.HospCompany);
    for (const report::DatabaseTablePtr& table : r.Database().Tables()) {
        table->setLocation(relocatedTable(table->Location(), database));
        table->SetLogOnInfo(s.ReportLogon.DbServer, database, s.ReportLogon.DbUser, s.ReportLogon.DbPassword);
    }
    if (n < 0) return;
    int i = 0;
    for (const report::ParameterFieldPtr& field : r.ParameterFields()) {
        // With two values n is 1, so fields 0 and 1 are filled and the loop stops at the third.
        if (i > n) break;
        field->AddCurrentValue(params[static_cast<size_t>(i)]);
        ++i;
    }
}

report::ReportPtr openReport() {
    // The cast gives null both for an empty session slot and for an object of another type.
    auto r = std::dynamic_pointer_cast<report::Report>(session().crxReport);
    if (!r) vb::raise(vb::errObjectNotSet);
    return r;
}

}  // namespace

QString relocatedTable(const QString& location, const QString& database) {
    // The first dot stays in the kept tail, so the database name is passed without one.
    const qsizetype dot = location.indexOf(QLatin1Char('.'));
    if (dot < 0) return location;
    return database + location.mid(dot);
}

void Open_Report(QString path, QString& database, com::Array& params) {
    Session& s = session();
    s.WindowFlags.ViewerEditPressed = false;
    // Checked before the current report is dropped, so an overflowing list leaves the earlier
    // report open.
    const int16_t n = upperBound(params);
    s.crxReport.reset();  // one report open at a time, even when this one fails to open
    report::Application application(ui::App::Path());
    report::ReportPtr r = application.OpenReport(path, 1);
    // Stored before prepare runs, so the session holds the report even when prepare raises.
    s.crxReport = r;
    prepare(*r, database, params, n);
}

void Open_Subreport(QString name, QString& database, com::Array& params) {
    const int16_t n = upperBound(params);
    report::ReportPtr sub = openReport()->OpenSubreport(name);
    prepare(*sub, database, params, n);
}

void Show_Report(bool& showGroupTree, QString& caption, bool& directPrint, com::Variant& unused) {
    (void)unused;
    Session& s = session();
    if (directPrint) {
        report::ReportPtr r = openReport();
        r->setDisplayProgressDialog(false);
        r->PrintOut(false);
        // After a direct print the session holds no report, and Open_Subreport raises until
        // Open_Report has run again.
        s.crxReport.reset();
        return;
    }
    frmReportViewer viewer(s);
    viewer.setShowGroupTree(showGroupTree);
    viewer.setCaption(caption);  // loads the viewer, which shows the open report
    // Already false on this path, since the true case returned above.
    viewer.setDirectPrint(directPrint);
    viewer.zoom(1);
    viewer.Show(ui::vbModal);
}

void runReport(const ReportCall& call) {
    // The callees take non-const references, so they work on copies and the caller's request stays
    // unchanged.
    QString database = call.database;
    com::Array params = call.parameters;
    const QString name = call.templateName.startsWith(QLatin1Char('\\'))
                             ? call.templateName
                             : QLatin1Char('\\') + call.templateName;
    Open_Report(ui::App::Path() + name, database, params);
    for (const ReportCall::Subreport& sub : call.subreports) {
        com::Array subParams = sub.parameters;
        Open_Subreport(sub.name, database, subParams);
    }
    bool groupTree = call.groupTree, directPrint = call.directPrint;
    QString caption = call.caption;
    com::Variant unused;
    Show_Report(groupTree, caption, directPrint, unused);
}

}  // namespace core
