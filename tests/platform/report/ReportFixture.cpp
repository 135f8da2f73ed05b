/*
 * Builds a fresh set of folders, databases and environment for each report test, and gives the
 * tests helpers to write, open and log on templates. SetUp fills the application folder from the
 * source tree, points the spool variable into the temporary folder and creates the server that
 * logOn later directs the tables to. TearDown clears the variable, and the folders go with the
 * fixture's temporary directory.
 */
#include "ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ado/Server.h"
#include "support/PdfText.h"

namespace report::testing {

namespace {

void copyFile(const QString& from, const QString& to) {
    // QFile::copy refuses to overwrite, so the target must not exist yet. A failed ASSERT leaves
    // just this helper; SetUp carries on, but the test body is then not run.
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

}  // namespace

void ReportTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    const QDir source(QStringLiteral(QUILLET_SOURCE_DIR "/reports"));
    // Creates the application folder and _partials in one call. It has to come before the copies,
    // because QFile::copy makes no folders.
    QDir().mkpath(appFolder() + QStringLiteral("/_partials"));
    copyFile(source.filePath(QStringLiteral("Sample.rpt")), appFolder() + QStringLiteral("/Sample.rpt"));
    for (const QString& p : QDir(source.filePath(QStringLiteral("_partials"))).entryList(QDir::Files))
        copyFile(source.filePath(QStringLiteral("_partials/") + p),
                 appFolder() + QStringLiteral("/_partials/") + p);
    qputenv("QUILLET_SPOOL_DIR", spool().toUtf8());

    ado::server::create(serverFolder());
    // The tests count on these rows: a single logbook entry, two results for R-1001 with markup
    // characters in their values, and an R-2002 result that must stay out of R-1001's report.
    ado::server::runScript(serverFolder(), QStringLiteral("LABORATORY"), QStringLiteral(R"(
        create table tbLabLogbook (RequestNum text primary key, HospNum text, LabExamId text,
                                   SampleSubmitted datetime);
        create table tbLabResultNValues (RequestNum text, ItemId text, strResult text, Unit text,
                                         ResultDate datetime);
        create table tbLabExamReagent (ExamCode text, ReagentCode text, Quantity real);
        insert into tbLabLogbook values ('R-1001', 'H-77', 'GLU', '2024-01-05 15:20:00');
        insert into tbLabResultNValues values ('R-1001', 'Glucose', '< 1.2', 'mmol/L', '2024-01-05 15:20:00'),
                                              ('R-1001', 'Urea', '<b>x</b>', 'mmol/L', '2024-01-05 09:05:00'),
                                              ('R-2002', 'Other', 'not mine', '', null);
        insert into tbLabExamReagent values ('GLU', 'Glucose oxidase', 1.5), ('GLU', 'Buffer', 0.25);
    )"));
    // The patient sits in a second database and is tied to the logbook row by HospNum H-77.
    ado::server::runScript(serverFolder(), QStringLiteral("Patient_Data"), QStringLiteral(R"(
        create table tbPatient (HospNum text primary key, LastName text, FirstName text, Sex text);
        insert into tbPatient values ('H-77', 'DELA CRUZ', 'JUAN', 'M');
    )"));
    ado::server::addLogin(serverFolder(), kUser, kPassword);
}

// The variable belongs to the whole process, so it would otherwise still name this test's deleted
// folder in the next one.
void ReportTest::TearDown() { qunsetenv("QUILLET_SPOOL_DIR"); }

void ReportTest::writeTemplate(const QString& name, const QString& text) const {
    QFile f(appFolder() + QLatin1Char('/') + name);
    // Lets name include a subfolder; open would fail if the folder were missing.
    QDir().mkpath(QFileInfo(f).path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

void ReportTest::logOn(Report& report, const QString& server, const QString& password) {
    for (const DatabaseTablePtr& t : report.Database().Tables()) {
        // For "ARCHIVE.dbo.tbLabLogbook" the dot is at 7, and mid(7) keeps ".dbo.tbLabLogbook" to
        // follow the new database name.
        const qsizetype dot = t->Location().indexOf(QLatin1Char('.'));
        if (dot >= 0) t->setLocation(QStringLiteral("LABORATORY") + t->Location().mid(dot));
        t->SetLogOnInfo(server, QStringLiteral("LABORATORY"), kUser, password);
    }
}

ReportPtr ReportTest::open(const QString& path, const QString& password) const {
    // The path is appended as it stands, so it must begin with a slash or backslash.
    ReportPtr report = Application(appFolder()).OpenReport(appFolder() + path, 1);
    logOn(*report, serverFolder(), password);
    return report;
}

QString ReportTest::pdfText(const QString& pdf) { return testsupport::pdfText(pdf); }

}  // namespace report::testing
