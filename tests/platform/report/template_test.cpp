/*
 * Feeds small template files to the report engine and checks what comes back, either a vb::Error
 * with its number and text or an opened report with its tables. The OpenReport tests write
 * templates into the fixture's application folder or use its Sample.rpt, then open them by full
 * path. Expected errors carry a file name and a line counted from 1, so the line breaks inside the
 * template strings are part of the test data. The query test at the end needs no files and calls
 * rewriteQuery directly with two callbacks.
 */
#include "platform/report/Template.h"

#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "platform/report/Errors.h"

namespace report::testing {
namespace {

// A template around one layout, the layout starting on line 4.
QString withLayout(const QString& layout) {
    return QStringLiteral("parameter A text\n\nlayout\n") + layout + QStringLiteral("\nend layout\n");
}

// One malformed template and the error it must give. The match is by prefix, so the rest of a
// message may change without breaking the case.
struct GrammarCase {
    const char* label;
    QString text;
    const char* expected;  // the start of the error's description
};

// The shared table files are written once and stay in place for all cases, while Bad.rpt is
// overwritten in each round. A case reaches a shared file through a tables line, and the error
// must then name that file and its own line, not the line in Bad.rpt.
TEST_F(ReportTest, GrammarErrorsNameTheFileAndLine) {
    // Shared tables breaking the grammar are named by their own file.
    writeTemplate(QStringLiteral("_tables/withLayout.rpt"), QStringLiteral("\nlayout\nend layout\n"));
    writeTemplate(QStringLiteral("_tables/needsB.rpt"),
                  QStringLiteral("table T LABORATORY.dbo.t\nselect 1 from $T where x = @B\nend table\n"));
    // needsB would fail by itself for @B, yet the case expects the nesting error, so nesting has
    // to be refused before the inner file's own errors are reported.
    writeTemplate(QStringLiteral("_tables/nested.rpt"), QStringLiteral("tables needsB\n"));
    writeTemplate(QStringLiteral("_tables/badFormat.rpt"), QStringLiteral("# c\nformat Missing.c date\n"));
    const GrammarCase cases[] = {
        {"triple tag", withLayout(QStringLiteral("<p>ok</p>\n<p>{{{A}}}</p>")),
         "Bad.rpt(5): only escaped tags"},
        {"ampersand tag", withLayout(QStringLiteral("{{& A}}")), "Bad.rpt(4): only escaped tags"},
        {"delimiter change", withLayout(QStringLiteral("{{=<% %>=}}")), "Bad.rpt(4): tag delimiters"},
        {"unclosed section", withLayout(QStringLiteral("\n{{#A}}open")), "Bad.rpt(5): Unclosed section"},
        {"unknown partial", withLayout(QStringLiteral("{{> nowhere}}")),
         "Bad.rpt(4): no partial or subreport"},
        {"unknown directive", QStringLiteral("parameter A text\nsize 3\n"), "Bad.rpt(2): unknown directive"},
        {"bad type", QStringLiteral("# c\nparameter A money\n"), "Bad.rpt(2): unknown parameter type"},
        {"twice", QStringLiteral("parameter A text\nparameter a date\n"),
         "Bad.rpt(2): parameter a is declared twice"},
        {"undeclared parameter",
         QStringLiteral(
             "parameter A text\ntable T LABORATORY.dbo.t\nselect 1 from $T where x = @B\nend table\n"),
         "Bad.rpt(2): query of table T uses @B"},
        {"no end table", QStringLiteral("table T x.dbo.t\nselect 1\n"),
         "Bad.rpt(1): \"table\" has no \"end table\""},
        {"no layout", QStringLiteral("parameter A text\n"), "Bad.rpt(1): the report has no layout"},
        {"nested subreport", QStringLiteral("subreport S\nsubreport T\n"),
         "Bad.rpt(2): a subreport cannot hold a subreport"},
        {"bad format target", QStringLiteral("format T.c date\n"), "Bad.rpt(1): format names table T"},
        {"unknown shared tables", withLayout(QStringLiteral("x")).replace("\n\n", "\ntables nowhere\n"),
         "Bad.rpt(2): no shared tables named nowhere"},
        {"layout inside shared tables", QStringLiteral("tables withLayout\n"),
         "_tables/withLayout.rpt(2): shared tables hold only table and format lines"},
        {"shared tables using an undeclared parameter", QStringLiteral("parameter A text\ntables needsB\n"),
         "_tables/needsB.rpt(1): query of table T uses @B"},
        {"nested shared tables", QStringLiteral("tables nested\n"),
         "_tables/nested.rpt(1): shared tables cannot name other shared tables"},
        {"shared format of a missing table",
         withLayout(QStringLiteral("x")).replace("\n\n", "\ntables badFormat\n"),
         "_tables/badFormat.rpt(2): format names table Missing"},
    };
    for (const GrammarCase& c : cases) {
        SCOPED_TRACE(c.label);
        writeTemplate(QStringLiteral("Bad.rpt"), c.text);
        try {
            Application(appFolder()).OpenReport(appFolder() + QStringLiteral("\\Bad.rpt"), 1);
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL
            // would leave the test.
            ADD_FAILURE() << "opened";
        } catch (const vb::Error& e) {
            // The cases share one error number, so the description is what tells them apart.
            EXPECT_EQ(e.number(), errTemplateSyntax);
            EXPECT_TRUE(e.description().startsWith(QLatin1String(c.expected)))
                << e.description().toStdString();
        }
    }
}

TEST_F(ReportTest, PartialBreakingTheGrammarIsNamed) {
    writeTemplate(QStringLiteral("_partials/loud.mustache"), QStringLiteral("<p>\n{{{ReportTitle}}}</p>"));
    writeTemplate(QStringLiteral("P.rpt"), withLayout(QStringLiteral("{{> loud}}")));
    try {
        Application(appFolder()).OpenReport(appFolder() + QStringLiteral("/P.rpt"));
        ADD_FAILURE() << "opened";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("_partials/loud.mustache(2): only escaped tags {{ }} are allowed"));
    }
}

// A tables line must splice the shared tables in at its own position, here between First and Last.
// The shared query uses @A, which S.rpt declares, and the shared format line comes before the
// table it names, so both references have to be resolved across that order.
TEST_F(ReportTest, SharedTablesStandWhereTheReportNamesThem) {
    writeTemplate(
        QStringLiteral("_tables/patient.rpt"),
        QStringLiteral("# shared\nformat Patient.Born date\n\ntable Patient LABORATORY.dbo.tbPatient\n"
                       "select @A as Name, '2024-01-05' as Born from $Patient\nend table\n"));
    writeTemplate(QStringLiteral("S.rpt"),
                  QStringLiteral("parameter A text\ntable First LABORATORY.dbo.t1\nselect 1 as x\nend table\n"
                                 "tables patient\ntable Last LABORATORY.dbo.t2\nselect 2 as y\nend table\n"
                                 "layout\n{{#Patient}}{{Name}} {{Born}}{{/Patient}}\nend layout\n"));
    const ReportPtr r = Application(appFolder()).OpenReport(appFolder() + QStringLiteral("\\S.rpt"));
    QStringList names;
    // Name and location are joined into one string so that a single list comparison covers order,
    // names and locations.
    for (const DatabaseTablePtr& t : r->Database().Tables())
        names << t->Name() + QLatin1Char('@') + t->Location();
    EXPECT_EQ(names, QStringList({"First@LABORATORY.dbo.t1", "Patient@LABORATORY.dbo.tbPatient",
                                  "Last@LABORATORY.dbo.t2"}));
}

struct LookupCase {
    QString path;  // after the application folder unless absolute
    int error;     // 0: opens Sample.rpt
};

// Both separators and any letter case must find the file, and name() must give Sample.rpt whatever
// spelling was asked for. Climbing out with .. is a bad file name, not a missing file, and so is a
// path into _partials.
TEST_F(ReportTest, TemplateFoundWhateverTheCaseButNeverOutsideTheFolder) {
    const LookupCase cases[] = {
        {QStringLiteral("\\Sample.rpt"), 0},
        {QStringLiteral("\\SAMPLE.RPT"), 0},
        {QStringLiteral("/sample.Rpt"), 0},
        {QStringLiteral("\\..\\x.rpt"), errBadFileName},
        {QStringLiteral("/../x.rpt"), errBadFileName},
        {QStringLiteral("\\_partials\\header.mustache"), errBadFileName},
        {QStringLiteral("\\Missing.rpt"), errFileNotFound},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            const ReportPtr r = Application(appFolder()).OpenReport(appFolder() + c.path, 1);
            // Reached when the open succeeded, so a row that expects an error fails here. An error
            // in a row that expects 0 is caught below and fails on its number.
            EXPECT_EQ(c.error, 0);
            EXPECT_EQ(r->name(), QStringLiteral("Sample.rpt"));
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.error) << e.description().toStdString();
        }
    }
    // A path that leaves the folder altogether.
    EXPECT_THROW(Application(appFolder()).OpenReport(serverFolder() + QStringLiteral("/LABORATORY.db")),
                 vb::Error);
}

TEST(QueryRewrite, BindsNamesOutsideLiteralsAndComments) {
    QStringList bound;
    // The first callback receives the name behind an @ and the second the name behind a $, both
    // without the sign. The second writes the replacement into r; returning true accepts the name.
    const QueryNames names{[&](const QString& n) {
                               bound << n;
                               return true;
                           },
                           [](const QString& n, QString& r) {
                               r = QStringLiteral("LABORATORY.dbo.tb") + n;
                               return true;
                           }};
    QString unknown;
    const QString sql = rewriteQuery(
        QStringLiteral("select '@x $y', [@z] from $Log -- @c\nwhere a = @A and b = @B or c = @A"), names,
        &unknown);
    // Text in quotes, in brackets and after -- stays as it was. The comment ends with its line, so
    // @A on the next line is bound again.
    EXPECT_EQ(sql,
              QStringLiteral(
                  "select '@x $y', [@z] from LABORATORY.dbo.tbLog -- @c\nwhere a = ? and b = ? or c = ?"));
    // The ? marks are positional, so A has to be reported twice: three marks, three names.
    EXPECT_EQ(bound, (QStringList{"A", "B", "A"}));
    EXPECT_TRUE(unknown.isEmpty());
}

}  // namespace
}  // namespace report::testing
