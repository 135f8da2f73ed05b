// Opening report templates: relocation and log-on of the tables, the company name, positional
// parameters, subreports, one open report at a time, and the direct print.
#include "core/Reports.h"

#include <QTextDocument>

#include "ReportsFixture.h"
#include "core/Database.h"
#include "platform/report/Errors.h"

namespace reports_test {
namespace {

using com::Variant;

// The session holds the report as a plain com::Object, so it is cast back here. The result is null
// when no report is open, so a caller that uses it straight away must have opened one first.
report::ReportPtr openReport(core::Session& s) {
    return std::dynamic_pointer_cast<report::Report>(s.crxReport);
}

// Three parameter fields and two tables whose locations point elsewhere (one without a ".").
const char* kThreeFields = R"(parameter First text
parameter Second number
parameter Third text
table Logbook ARCHIVE.dbo.tbLabLogbook
select RequestNum from $Logbook where RequestNum = @First
end table
table Plain tbLabResultNValues
select ItemId from $Plain where RequestNum = @First
end table
subreport Two
  parameter A text
  parameter B text
  table Results OTHERDB..tbLabResultNValues
  select ItemId from $Results where RequestNum = @A
  end table
  layout
<p>{{A}} {{B}}</p>
  end layout
end subreport
layout
<p>{{First}} {{Second}} {{Third}}</p>{{> Two}}
end layout
)";

// Each test finds LabPrint_Three.RPT already written and opens it by its full path. The tests then
// look at what the core calls left in the session, above all crxReport.
class OpenReportTest : public ReportsTest {
protected:
    // The base class sets up first; the template is written on top of what it prepares.
    void SetUp() override {
        ReportsTest::SetUp();
        writeTemplate(QStringLiteral("LabPrint_Three.RPT"), QString::fromLatin1(kThreeFields));
    }
    // Joins with a backslash, because Open_Report is given a full path here. runReport, further
    // down, takes the template's name alone.
    QString path(const QString& name) const { return ui::App::Path() + QStringLiteral("\\") + name; }
    QString db = QStringLiteral("LABORATORY");
};

// Value i goes to field i, whatever the field is called. With {"R-1", 2.5} First and Second are
// filled and Third has no current value; with five values the last two, "extra" and 9, have no
// field to go to and raise no error.
TEST_F(OpenReportTest, ParametersFillFieldsInOrderFromIndexZero) {
    struct Case {
        const char* label;
        com::Array params;
        std::vector<bool> filled;  // per field
    } cases[] = {
        {"fewer values than fields", {QStringLiteral("R-1"), 2.5}, {true, true, false}},
        {"more values than fields",
         {QStringLiteral("R-1"), 2.5, QStringLiteral("x"), QStringLiteral("extra"), 9},
         {true, true, true}},
        {"no values", {}, {false, false, false}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.label);
        core::Open_Report(path(QStringLiteral("LabPrint_Three.RPT")), db, c.params);
        const auto& fields = openReport(lab.session)->ParameterFields();
        // Stops the test if the count differs, because the loop below uses the same index into the
        // three entries of c.filled.
        ASSERT_EQ(fields.size(), 3u);
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i]->HasCurrentValue(), c.filled[i]) << "field " << i;
            // A list may be shorter than the fields: in the first case params has no element 2.
            // The text is therefore compared only where a value was supplied.
            if (c.filled[i]) {
                EXPECT_EQ(fields[i]->CurrentValue().toText(), c.params[i].toText());
            }
        }
    }
}

// Covers the main report and its subreport together: both get the database name in their
// locations, the report log-on and the hospital's name as title.
TEST_F(OpenReportTest, TablesPointAtTheDatabaseAndLogOnWithTheReportLogon) {
    com::Array params{QStringLiteral("R-1")};
    core::Open_Report(path(QStringLiteral("labprint_three.rpt")), db, params);  // any case of the name
    com::Array subParams{QStringLiteral("R-1"), QStringLiteral("b")};
    // Open_Subreport works on the report that Open_Report left in the session, so it has to come
    // second. It fills the subreport's own fields A and B by position, apart from those of the
    // main report.
    core::Open_Subreport(QStringLiteral("Two"), db, subParams);
    const report::ReportPtr r = openReport(lab.session);
    const report::ReportPtr sub = r->OpenSubreport(QStringLiteral("Two"));
    struct Row {
        report::DatabaseTablePtr table;
        const char* location;
    } rows[] = {
        {r->Database().Tables()[0], "LABORATORY.dbo.tbLabLogbook"},
        {r->Database().Tables()[1], "tbLabResultNValues"},  // no "." to split at: kept
        {sub->Database().Tables()[0], "LABORATORY..tbLabResultNValues"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.location);
        EXPECT_EQ(row.table->Location(), QString::fromLatin1(row.location));
        // The log-on is expected on the table without a "." too: its location is kept, but it
        // still gets the server, database, user and password.
        const report::LogOnInfo& logOn = row.table->logOnInfo();
        EXPECT_TRUE(logOn.given);
        EXPECT_EQ(logOn.server, lab.server.folder());
        EXPECT_EQ(logOn.database, db);
        EXPECT_EQ(logOn.user, QString::fromLatin1(testsupport::TestServer::User));
        EXPECT_EQ(logOn.password, QString::fromLatin1(testsupport::TestServer::Password));
    }
    EXPECT_EQ(r->ReportTitle(), QStringLiteral("GENERAL HOSPITAL"));
    EXPECT_EQ(sub->ReportTitle(), QStringLiteral("GENERAL HOSPITAL"));
    EXPECT_EQ(sub->ParameterFields()[1]->CurrentValue(), Variant(QStringLiteral("b")));
    // A and B print next to each other in the subreport's layout, so "R-1 b" shows that both
    // values came from subParams and that the subreport is part of the rendered page.
    EXPECT_TRUE(r->renderHtml().contains(QLatin1String("R-1 b")));
}

// The text before the first "." is swapped for the database name and the rest is kept, dots
// included. "OTHERDB..tbLabExam" keeps its empty owner part, ".tbLabExam" has an empty prefix and
// simply gains the name, and a location without a "." comes back unchanged.
TEST_F(OpenReportTest, RelocationKeepsEverythingFromTheFirstDot) {
    struct Case {
        const char* location;
        const char* expected;
    } cases[] = {
        {"ARCHIVE.dbo.tbLabLogbook", "LABORATORY.dbo.tbLabLogbook"},
        {"OTHERDB..tbLabExam", "LABORATORY..tbLabExam"},
        {".tbLabExam", "LABORATORY.tbLabExam"},
        {"tbLabLogbook", "tbLabLogbook"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::relocatedTable(QString::fromLatin1(c.location), db), QString::fromLatin1(c.expected))
            << c.location;
}

TEST_F(OpenReportTest, ASecondOpenReplacesTheFirstReport) {
    com::Array params{QStringLiteral("R-1")};
    core::Open_Report(path(QStringLiteral("LabPrint_Three.RPT")), db, params);
    // A weak pointer watches the first report without keeping it alive. A shared one would be an
    // owner itself, and expired() below could never become true.
    const std::weak_ptr<com::Object> first = lab.session.crxReport;
    core::Open_Report(path(QStringLiteral("Sample.rpt")), db, params);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(openReport(lab.session)->name(), QStringLiteral("Sample.rpt"));
}

// The flag must be down after a failed opening as well as a good one, and the earlier report must
// not stay behind when the new template cannot be found.
TEST_F(OpenReportTest, ViewerEditPressedIsClearedEvenWhenOpeningFails) {
    struct Case {
        const char* label;
        const char* file;
        int error;
    } cases[] = {
        {"opens", "Sample.rpt", 0},
        {"missing template", "LabPrint_Missing.RPT", report::errFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        com::Array params{QStringLiteral("R-1")};
        // Opened afresh in each round, so that there is an earlier report to lose when the second
        // opening fails.
        core::Open_Report(path(QStringLiteral("LabPrint_Three.RPT")), db, params);
        lab.session.WindowFlags.ViewerEditPressed = true;
        // Stays 0 when nothing is thrown, which is the value the "opens" case expects.
        int raised = 0;
        try {
            core::Open_Report(path(QString::fromLatin1(c.file)), db, params);
        } catch (const vb::Error& e) {
            raised = e.number();
        }
        EXPECT_EQ(raised, c.error);
        EXPECT_FALSE(lab.session.WindowFlags.ViewerEditPressed);
        EXPECT_EQ(lab.session.crxReport != nullptr, c.error == 0);  // the previous report is gone either way
    }
}

// The list's upper bound is held as an Integer before anything is opened: one past its range
// overflows, leaving the report that was open; the largest one opens.
TEST_F(OpenReportTest, AListBeyondAnIntegersUpperBoundOverflowsBeforeOpening) {
    struct Case {
        const char* label;
        size_t size;
        int error;
    } cases[] = {{"upper bound 32767", 32768, 0}, {"upper bound 32768", 32769, vb::errOverflow}};
    // A list of 32768 values has the upper bound 32767, the largest a 16-bit Integer holds. One
    // value more makes the bound 32768, and the call fails with errOverflow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        com::Array first{QStringLiteral("R-1")};
        core::Open_Report(path(QStringLiteral("Sample.rpt")), db, first);
        // Holding the first report keeps its object alive, so a newly opened report cannot take
        // the same address and the comparison below tells the two apart.
        const com::ObjectPtr before = lab.session.crxReport;
        lab.session.WindowFlags.ViewerEditPressed = true;
        com::Array params(c.size, Variant(QStringLiteral("1")));
        int raised = 0;
        try {
            core::Open_Report(path(QStringLiteral("LabPrint_Three.RPT")), db, params);
        } catch (const vb::Error& e) {
            raised = e.number();
        }
        EXPECT_EQ(raised, c.error);
        // Expected in the overflow round as well: the flag is cleared even though the report that
        // was open stays.
        EXPECT_FALSE(lab.session.WindowFlags.ViewerEditPressed);
        EXPECT_EQ(lab.session.crxReport == before, c.error != 0);
        // Cleared again, so that the overflow of the first call cannot pass for one from the
        // subreport call.
        raised = 0;
        try {
            core::Open_Subreport(QString::fromLatin1(c.error ? "NotThere" : "Two"), db, params);
        } catch (const vb::Error& e) {
            raised = e.number();
        }
        EXPECT_EQ(raised, c.error);  // the bound is taken before the subreport is looked up
    }
}

// Both failures reach the caller as vb::Error: first with no report in the session at all, then
// with one open that has no subreport called "Nope".
TEST_F(OpenReportTest, SubreportNeedsAnOpenReportAndAKnownName) {
    com::Array params;
    EXPECT_THROW(core::Open_Subreport(QStringLiteral("Two"), db, params), vb::Error);
    core::Open_Report(path(QStringLiteral("LabPrint_Three.RPT")), db, params);
    EXPECT_THROW(core::Open_Subreport(QStringLiteral("Nope"), db, params), vb::Error);
}

// Follows the direct route from opening to spool file: one PDF is written, no window appears, and
// the session lets go of the report.
TEST_F(OpenReportTest, DirectPrintSpoolsAndDropsTheReport) {
    seedSample(QStringLiteral("R-1001"), true);
    com::Array params{lab.session.HospitalInfo.HospAddress, QStringLiteral("R-1001")};
    core::Open_Report(path(QStringLiteral("Sample.rpt")), db, params);
    com::Array sub{QStringLiteral("GLU")};
    core::Open_Subreport(QStringLiteral("Reagents"), db, sub);
    // Taken before Show_Report, which empties the session's pointer. This one keeps the report
    // alive, so that its progress setting can still be read after the print-out.
    const report::ReportPtr printed = openReport(lab.session);
    // The setting has to start as true, or finding it false afterwards would prove nothing.
    ASSERT_TRUE(printed->DisplayProgressDialog());
    bool groupTree = false, direct = true;
    QString caption = QStringLiteral("Glucose");
    Variant unused;
    core::Show_Report(groupTree, caption, direct, unused);
    EXPECT_FALSE(printed->DisplayProgressDialog());  // set to False before the print-out
    EXPECT_EQ(spooled(), QStringList{QStringLiteral("Sample-0001.pdf")});
    EXPECT_EQ(lab.session.crxReport, nullptr);
    EXPECT_TRUE(lab.user.windowsShown().isEmpty());
    EXPECT_TRUE(pdfText(spool() + QStringLiteral("/Sample-0001.pdf")).contains(QLatin1String("DELA CRUZ")));
}

TEST_F(OpenReportTest, OneReportCallOpensTheTemplateItsSubreportsAndShowsItUnderTheCaption) {
    QString caption, shown;
    QStringList locations;
    // Runs while the viewer is on screen. The report is read here because the session no longer
    // holds it once the viewer has closed.
    lab.user.onShown("frmReportViewer", [&](ui::Form& viewer, User& u) {
        caption = viewer.Caption();
        if (const report::ReportPtr r = openReport(lab.session)) {
            shown = r->name();
            for (const report::DatabaseTablePtr& t : r->Database().Tables()) locations << t->Location();
        }
        // Escape closes the viewer; runReport does not return before that.
        u.key(viewer, Qt::Key_Escape);
    });
    core::runReport(
        {.templateName = QStringLiteral("LabPrint_Three.RPT"),
         .parameters = {QStringLiteral("R-1"), 2.5, QStringLiteral("third")},
         .subreports = {{QStringLiteral("Two"), {QStringLiteral("sub-a"), QStringLiteral("sub-b")}}},
         .caption = QStringLiteral("Three Fields")});
    EXPECT_EQ(caption, "Three Fields");
    EXPECT_EQ(shown, "LabPrint_Three.RPT");
    EXPECT_EQ(locations, QStringList({"LABORATORY.dbo.tbLabLogbook", "tbLabResultNValues"}));

    // The same template, now named with a leading backslash, which must lead to the same file.
    // Without a caption and with directPrint set, the result goes to the spool folder instead of
    // the viewer.
    core::runReport(
        {.templateName = QStringLiteral("\\LabPrint_Three.RPT"),
         .parameters = {QStringLiteral("R-1"), 2.5, QStringLiteral("third")},
         .subreports = {{QStringLiteral("Two"), {QStringLiteral("sub-a"), QStringLiteral("sub-b")}}},
         .directPrint = true});
    // The spool file is named after the template without its extension, followed by a number.
    ASSERT_EQ(spooled(), QStringList{QStringLiteral("LabPrint_Three-0001.pdf")});
    const QString printed = pdfText(spool() + QStringLiteral("/LabPrint_Three-0001.pdf"));
    EXPECT_TRUE(printed.contains(QLatin1String("R-1 2.5 third"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QLatin1String("sub-a sub-b"))) << printed.toStdString();
}

// A report on the shared tables, as the templates of the windows reading numbered texts are
// written: what the save procedure stored is printed under the request's patient.
TEST_F(OpenReportTest, TheSharedRequestAndResultTablesPrintWhatTheSaveStored) {
    seedSample(QStringLiteral("R-1001"), true);
    writeTemplate(QStringLiteral("LabPrint_Numbered.RPT"), QStringLiteral(R"(parameter HospAddress text
parameter RequestNum text
tables request
tables hcodes
layout
{{> header}}{{#Request}}{{> patient}}{{/Request}}{{#Result}}<p>Timing: {{Result1}} / {{Result9}} / {{AccessionNum}}</p>{{/Result}}
end layout
)"));
    // The arguments go to the procedure by position. The fifth, S-77, is printed as AccessionNum
    // and the sixth, 31.5, as Result1.
    com::Array save = {0,
                       QStringLiteral("R-1001"),
                       QStringLiteral("01/05/2024 03:20 PM"),
                       QStringLiteral("01/05/2024 02:00 PM"),
                       QStringLiteral("S-77"),
                       QStringLiteral("31.5")};
    // Seven empty texts stand for Result2 to Result8, which puts "clotted" in the place of
    // Result9. One text more or fewer would move it to another result.
    for (int i = 1; i < 8; ++i) save.push_back(QString());
    save.push_back(QStringLiteral("clotted"));
    save.push_back(QStringLiteral("01/05/2024 04:45 PM"));
    core::call(QStringLiteral("Laboratory..Lab_Save_APTT"), QList<Variant>(save.begin(), save.end()));
    // The template declares HospAddress before RequestNum and values fill fields by position, so
    // the address must come first in this list.
    core::runReport({.templateName = QStringLiteral("\\LabPrint_Numbered.RPT"),
                     .parameters = {lab.session.HospitalInfo.HospAddress, QStringLiteral("R-1001")},
                     .directPrint = true});
    const QString printed = pdfText(spool() + QStringLiteral("/LabPrint_Numbered-0001.pdf"));
    for (const char* text :
         {"GENERAL HOSPITAL", "12 RIZAL AVENUE", "DELA CRUZ", "Timing: 31.5 / clotted / S-77"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text << "\n" << printed.toStdString();
}

}  // namespace
}  // namespace reports_test
