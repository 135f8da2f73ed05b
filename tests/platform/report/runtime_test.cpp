/*
 * Runs report templates against the fixture's small server and checks parameters, table locations,
 * log-on errors, subreports, page texts, printed PDFs and value formats. A typical test opens a
 * template, which also logs on its tables, fills the parameter fields by position and then
 * renders. A subreport has its own tables and fields, so the tests log it on and fill it
 * separately before rendering the main report. Errors are expected as vb::Error, often with a
 * given number. The formatter test at the end needs neither the fixture nor a template.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include "ReportFixture.h"
#include "platform/report/Errors.h"
#include "platform/report/Render.h"

namespace report::testing {
namespace {

using com::Variant;

// The caller's walk over the parameter fields: values by position, extra values ignored.
void fill(Report& report, const std::vector<Variant>& values) {
    std::size_t i = 0;
    for (const ParameterFieldPtr& field : report.ParameterFields()) {
        // With fewer values than fields the rest are left untouched, which differs from giving
        // them Null: HasCurrentValue stays false for them.
        if (i >= values.size()) break;
        field->AddCurrentValue(values[i++]);
    }
}

// Each call renders again, so it picks up values and locations changed since the last one. The
// document is a temporary, but the returned string is independent of it.
QString plainText(const Report& report) { return report.render()->toPlainText(); }

// A template that shows each of its parameters, and whether it is NULL, through a query.
const QString kThreeFields = QStringLiteral(R"(parameter First text
parameter Second number
parameter Third text
table Echo LABORATORY.dbo.tbLabLogbook
select @First as f, @Second as s, coalesce(@Third, 'NULL') as t from $Echo limit 1
end table
layout
{{#Echo}}<p>[{{f}}|{{s}}|{{t}}]</p>{{/Echo}}<p>third=({{Third}})</p>
end layout
)");

TEST_F(ReportTest, FieldsWithoutAValueAreNull) {
    writeTemplate(QStringLiteral("Three.rpt"), kThreeFields);
    const ReportPtr r = open(QStringLiteral("\\Three.rpt"));
    ASSERT_EQ(r->ParameterFields().size(), 3u);
    // Two values for three fields leave Third unset.
    fill(*r, {QStringLiteral("one"), int16_t(2)});
    EXPECT_TRUE(r->ParameterFields()[2]->CurrentValue().isNull());
    EXPECT_FALSE(r->ParameterFields()[2]->HasCurrentValue());
    const QString text = plainText(*r);
    // The unset field reaches the query as NULL, so coalesce turns it into the word NULL. Placed
    // directly in the layout, the same field shows as nothing, hence "third=()".
    EXPECT_TRUE(text.contains(QLatin1String("[one|2|NULL]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("third=()")));
}

TEST_F(ReportTest, ValuesBeyondTheFieldsAreIgnored) {
    writeTemplate(QStringLiteral("Two.rpt"), QStringLiteral(R"(parameter A text
parameter B date
format B date
layout
<p>{{A}} on {{B}}</p>
end layout
)"));
    const ReportPtr r = open(QStringLiteral("\\Two.rpt"));
    // Five values meet two fields, so the last three must neither fail nor add fields. The date is
    // a leap day and is shown month first, as 02/29/2024.
    fill(*r, {QStringLiteral("x"), vb::Date::fromParts(2024, 2, 29), QStringLiteral("c"), 4.5, true});
    ASSERT_EQ(r->ParameterFields().size(), 2u);
    EXPECT_EQ(r->ParameterFields()[0]->Name(), QStringLiteral("A"));
    EXPECT_EQ(r->ParameterFields()[1]->Name(), QStringLiteral("B"));
    EXPECT_EQ(plainText(*r).trimmed(), QStringLiteral("x on 02/29/2024"));
}

TEST_F(ReportTest, WrongTypeForAParameterFieldFails) {
    writeTemplate(QStringLiteral("Three.rpt"), kThreeFields);
    const ReportPtr r = open(QStringLiteral("/Three.rpt"));
    try {
        // The type is checked as the value is added, before any rendering; Second is declared as a
        // number.
        r->ParameterFields()[1]->AddCurrentValue(QStringLiteral("abc"));
        // Reached just when nothing was thrown. Without it, the test would pass if the bad value
        // were accepted.
        ADD_FAILURE() << "accepted";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), errParameterType);
    }
    r->ParameterFields()[1]->AddCurrentValue(com::Null);  // Null suits every field
    // A Null that was given counts as a value, unlike a field that was never filled.
    EXPECT_TRUE(r->ParameterFields()[1]->HasCurrentValue());
}

TEST_F(ReportTest, TableReadFromTheLocationItIsGiven) {
    writeTemplate(QStringLiteral("Archive.rpt"), QStringLiteral(R"(table Log ARCHIVE.dbo.tbLabLogbook
select RequestNum from $Log
end table
table Bare tbLabLogbook
select count(*) as n from $Bare
end table
layout
{{#Log}}<p>{{RequestNum}}</p>{{/Log}}{{#Bare}}<p>n={{n}}</p>{{/Bare}}
end layout
)"));
    // The file was written as Archive.rpt, so it must be found whatever the case of the name. The
    // fixture's open is not used here because it would move the tables to LABORATORY at once,
    // before the template's own location could be tried.
    const ReportPtr r = Application(appFolder()).OpenReport(appFolder() + QStringLiteral("\\ARCHIVE.rpt"), 1);
    const auto& tables = r->Database().Tables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]->Location(), QStringLiteral("ARCHIVE.dbo.tbLabLogbook"));
    for (const DatabaseTablePtr& t : tables)
        t->SetLogOnInfo(serverFolder(), QStringLiteral("LABORATORY"), kUser, kPassword);
    // The log-on names LABORATORY and is valid, yet Log still points at ARCHIVE, which SetUp never
    // creates. The failure is therefore a query error and not a log-on error, showing that the
    // location decides which database is read.
    try {
        r->render();
        ADD_FAILURE() << "read a database that does not exist";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), errQueryFailed);
    }
    // The caller's rewrite keeps everything from the first "."; a location without one is kept.
    logOn(*r, serverFolder(), kPassword);
    EXPECT_EQ(tables[0]->Location(), QStringLiteral("LABORATORY.dbo.tbLabLogbook"));
    EXPECT_EQ(tables[1]->Location(), QStringLiteral("tbLabLogbook"));
    // The same report object renders after the earlier failure, once its tables are relocated.
    // Bare counts one row, the single logbook entry.
    const QString text = plainText(*r);
    EXPECT_TRUE(text.contains(QLatin1String("R-1001")));
    EXPECT_TRUE(text.contains(QLatin1String("n=1")));
    // A location is a table name, never SQL text.
    tables[1]->setLocation(QStringLiteral("tbLabLogbook; drop table tbLabLogbook"));
    // Any vb::Error will do here; the number is not checked.
    EXPECT_THROW(r->render(), vb::Error);
    // An empty owner between the two dots is accepted. The count of 1 also shows that the table
    // and its row outlived the drop text above.
    tables[1]->setLocation(QStringLiteral("LABORATORY..tbLabLogbook"));
    EXPECT_TRUE(plainText(*r).contains(QLatin1String("n=1")));
}

// Both cases must give the same error number, and neither message may contain the password used,
// including the second case, where the password is right and the server folder is missing.
TEST_F(ReportTest, WrongLogOnFailsWithoutShowingThePassword) {
    struct Case {
        const char* label;
        QString server, password;
    } cases[] = {
        {"wrong password", serverFolder(), QStringLiteral("guess;ed")},
        {"no server there", serverFolder() + QStringLiteral("-missing"), kPassword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ReportPtr r =
            Application(appFolder()).OpenReport(appFolder() + QStringLiteral("\\Sample.rpt"), 1);
        // Logging on merely stores the details as far as this test goes; the error is expected
        // from render.
        logOn(*r, c.server, c.password);
        try {
            r->render();
            ADD_FAILURE() << "logged on";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), errLogonFailed);
            EXPECT_TRUE(e.description().startsWith(QLatin1String("Logon failed.")));
            EXPECT_FALSE(e.description().contains(c.password)) << e.description().toStdString();
        }
    }
}

TEST_F(ReportTest, SubreportTakesItsOwnParameters) {
    const ReportPtr r = open(QStringLiteral("\\Sample.rpt"));
    fill(*r, {QStringLiteral("12 Rizal Ave"), QStringLiteral("R-1001")});
    const ReportPtr sub = r->OpenSubreport(QStringLiteral("REAGENTS"));
    // Names are matched without regard to case. Sharing one object matters, because values and
    // log-ons set through sub have to be there when the main report renders it.
    EXPECT_EQ(sub, r->OpenSubreport(QStringLiteral("Reagents")));  // the same object each time
    EXPECT_TRUE(sub->isSubreport());
    ASSERT_EQ(sub->ParameterFields().size(), 1u);
    logOn(*sub, serverFolder(), kPassword);
    // The subreport does not take GLU from the main report's values; it is given here to its own
    // single field.
    fill(*sub, {QStringLiteral("GLU")});
    const QString text = plainText(*r);
    EXPECT_TRUE(text.contains(QLatin1String("Reagents for GLU")));
    EXPECT_TRUE(text.contains(QLatin1String("Buffer")));
    EXPECT_TRUE(text.contains(QLatin1String("Glucose oxidase")));
    // The stored quantity is 1.5 and is shown with two decimals.
    EXPECT_TRUE(text.contains(QLatin1String("1.50")));
    try {
        r->OpenSubreport(QStringLiteral("Nope"));
        ADD_FAILURE() << "opened";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), errNoSubreport);
    }
    // Subreports do not nest: asking one for a subreport fails, even by a name the main report
    // knows.
    EXPECT_THROW(sub->OpenSubreport(QStringLiteral("Reagents")), vb::Error);
}

TEST_F(ReportTest, ValuesAreShownAsText) {
    const ReportPtr r = open(QStringLiteral("\\Sample.rpt"));
    r->setReportTitle(QStringLiteral("ST. LUKE <MEDICAL> CENTER"));
    fill(*r, {QStringLiteral("<i>addr</i>"), QStringLiteral("R-1001")});
    // The subreport is logged on but its field gets no value, and the main report must still
    // render.
    logOn(*r->OpenSubreport(QStringLiteral("Reagents")), serverFolder(), kPassword);
    const std::unique_ptr<QTextDocument> doc = r->render();
    const QString text = doc->toPlainText();
    // Finding the tags in the plain text proves they were escaped. Had the stored value been taken
    // as markup, the document would hold a bold x and its plain text just "x".
    EXPECT_TRUE(text.contains(QLatin1String("<b>x</b>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("< 1.2")));
    EXPECT_TRUE(text.contains(QLatin1String("<i>addr</i>")));
    EXPECT_TRUE(text.contains(QLatin1String("ST. LUKE <MEDICAL> CENTER")));
    // The HTML side of the same rule: the raw tags must not appear there.
    EXPECT_FALSE(r->renderHtml().contains(QLatin1String("<b>x</b>")));
}

TEST_F(ReportTest, PlainTextPageByPage) {
    writeTemplate(QStringLiteral("Pages.rpt"), QStringLiteral(R"(page a4
margins 20 mm
parameter Name text
layout
<p>first page for {{Name}}</p>
<table><tr><td>cell one</td></tr></table>
<p style="page-break-before: always">second page</p>
<table><tr><td>cell two</td></tr></table>
end layout
)"));
    const ReportPtr r = open(QStringLiteral("\\Pages.rpt"));
    fill(*r, {QStringLiteral("Ana")});
    const std::unique_ptr<QTextDocument> doc = r->render();
    // The break is forced by the second paragraph's style, not by the amount of text. Each page
    // gives its paragraphs and table cells as lines joined by a newline, with nothing left over at
    // either end.
    const QStringList pages = pageTexts(*doc);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0], QStringLiteral("first page for Ana\ncell one"));
    EXPECT_EQ(pages[1], QStringLiteral("second page\ncell two"));
}

TEST_F(ReportTest, SampleRendersOnePageWithItsRows) {
    const ReportPtr r = open(QStringLiteral("\\Sample.rpt"));
    r->setReportTitle(QStringLiteral("GENERAL HOSPITAL"));
    fill(*r, {QStringLiteral("12 Rizal Ave"), QStringLiteral("R-1001"), vb::Date::fromParts(2024, 1, 6),
              QStringLiteral("M. Santos, RMT"), QStringLiteral("J. Reyes, MD")});
    const ReportPtr sub = r->OpenSubreport(QStringLiteral("Reagents"));
    logOn(*sub, serverFolder(), kPassword);
    fill(*sub, {QStringLiteral("GLU")});
    // The rendered document is a temporary that lives until the end of this statement, long enough
    // for pageTexts to copy the strings out.
    const QStringList pages = pageTexts(*r->render());
    ASSERT_EQ(pages.size(), 1);
    // These strings tie the parts together: the title, the values filled by position, the patient
    // from the second database and the formatted times. A result stored at 15:20 appears as 03:20
    // PM, and one at 09:05 as 09:05 AM.
    for (const char* expected :
         {"GENERAL HOSPITAL", "12 Rizal Ave", "DELA CRUZ, JUAN", "Released: 01/06/2024",
          "Sample submitted 01/05/2024", "Glucose", "03:20 PM", "09:05 AM", "M. Santos, RMT", "J. Reyes, MD"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(expected))) << expected;
    // This is the result row of R-2002, so finding it would mean the query was not limited to the
    // request.
    EXPECT_FALSE(pages[0].contains(QLatin1String("not mine")));
}

TEST_F(ReportTest, PrintOutWritesNumberedPdfsIntoTheSpool) {
    const ReportPtr r = open(QStringLiteral("\\Sample.rpt"));
    r->setReportTitle(QStringLiteral("GENERAL HOSPITAL"));
    fill(*r, {QStringLiteral("12 Rizal Ave"), QStringLiteral("R-1001"), vb::Date::fromParts(2024, 1, 6)});
    logOn(*r->OpenSubreport(QStringLiteral("Reagents")), serverFolder(), kPassword);
    r->setDisplayProgressDialog(false);
    const QString first = r->PrintOut(false);
    // The file name is the template's name and a four-digit number. The spool folder is new for
    // this test, and the numbers are expected to start at 0001.
    EXPECT_EQ(first, QDir(spool()).filePath(QStringLiteral("Sample-0001.pdf")));
    // A second print takes the next number instead of replacing the first file, which is read back
    // below.
    EXPECT_EQ(r->PrintOut(false), QDir(spool()).filePath(QStringLiteral("Sample-0002.pdf")));
    const QString text = pdfText(first);
    for (const char* expected : {"GENERAL HOSPITAL", "12 Rizal Ave", "R-1001", "01/06/2024",
                                 "DELA CRUZ, JUAN", "Glucose", "< 1.2", "<b>x</b>", "mmol/L"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // A subreport cannot be printed by itself, even when it is logged on.
    EXPECT_THROW(r->OpenSubreport(QStringLiteral("Reagents"))->PrintOut(), vb::Error);
}

struct FormatCase {
    Variant value;
    ValueFormat format;
    const char* expected;
};

// Date and time formats accept real dates as well as text holding one. Numbers round halves away
// from zero: 2.125 is exact in binary and gives 2.13, and -0.5 with no decimals gives -1. Seven
// minutes past midnight is 12:07 AM, an empty format leaves text as it is, and Null gives an empty
// string whatever the kind asked for here.
TEST(ReportFormat, FormattersAsTheTemplateSays) {
    const FormatCase cases[] = {
        {vb::Date::fromParts(2024, 1, 5, 15, 20), {FormatKind::Date, 0}, "01/05/2024"},
        {vb::Date::fromParts(2024, 1, 5, 15, 20), {FormatKind::Time, 0}, "03:20 PM"},
        {QStringLiteral("2024-12-31 00:07:00"), {FormatKind::Time, 0}, "12:07 AM"},
        {QStringLiteral("2024-12-31 00:07:00"), {FormatKind::Date, 0}, "12/31/2024"},
        {2.125, {FormatKind::Number, 2}, "2.13"},
        {-0.5, {FormatKind::Number, 0}, "-1"},
        {int32_t(7), {FormatKind::Number, 1}, "7.0"},
        {QStringLiteral("as is"), {}, "as is"},
        {com::Null, {FormatKind::Date, 0}, ""},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(formatValue(c.value, c.format), QLatin1String(c.expected));
}

}  // namespace
}  // namespace report::testing
