/*
 * Prepares the database and folders around a result window, plays a user through it and reads the
 * outcome from the statement trace. Both ways of opening a window end in openWith, which scripts
 * the windows first and then makes the call that shows them, because the steps run while that call
 * is still going on. The trace readers work on a copy from lab.traced(), so `from` is an index
 * into that filtered list, not into the raw trace.
 */
#include "support/ResultWindowFixture.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

#include "core/clsPelloc.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/ado/Procedure.h"
#include "platform/ado/Trace.h"
#include "platform/report/Runtime.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Runtime.h"

namespace testsupport {

void ResultWindowTest::SetUp() {
    ui::App::setPath(QStringLiteral(QUILLET_SOURCE_DIR "/reports"));
    report::setSpoolFolder(lab.dir.filePath(QStringLiteral("spool")));
    lab.exec(
        "insert into Patient_Data..tbHospitalInfo (Title, Company, address1) "
        "values ('Laboratory', 'General Hospital', '12 Rizal Avenue')");
    lab.exec(
        "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title, Pathologist) "
        "values ('P1', 'De Leon', 'Teresa', 'Marquez', 'MD', 1)");
    // CHE is the section TestServer::addRequest gives the examinations it creates, and P1 is the
    // doctor inserted just above.
    lab.exec("insert into tbLabSectionHead (SectionID, DoctorID) values ('CHE', 'P1')");
    lab.exec(
        "insert into tbLabMedTech (EmployeeID, LastName, FirstName, License) "
        "values ('MT-01', 'Reyes', 'Jose', 'RMT 1')");
    lab.host->put("EmployeeCode", QStringLiteral("MT-01"));
    lab.host->put("EmployeeName", QStringLiteral("Jose Reyes"));
}

// Both folders are set outside the fixture object, so they are reset here lest they carry over
// into the next test of the process.
void ResultWindowTest::TearDown() {
    ui::App::setPath({});
    report::setSpoolFolder({});
    EXPECT_EQ(lab.user.unexpected().join('\n'), "");
}

ResultWindowTest::Shown ResultWindowTest::open(const QString& request, const QString& window,
                                               const Step& enter, const QString& button, int16_t intResult) {
    return openWith([&] { lab.host->call("Show_Pelloc", request, intResult); }, window, enter, button);
}

ResultWindowTest::Shown ResultWindowTest::openByName(const QString& request, const QString& window,
                                                     const Step& enter, const QString& button) {
    return openWith([&] { core::openRequestIn(request, 0, window); }, window, enter, button);
}

ResultWindowTest::Shown ResultWindowTest::openWith(const std::function<void()>& show, const QString& window,
                                                   const Step& enter, const QString& button) {
    Shown shown;
    lab.user.onShown(window, [&](ui::Form& w, User& u) {
        enter(w, u);
        if (!button.isEmpty()) u.press(w.control(button));
    });
    // Only the window itself is scripted in this case: a sign-off or viewer step left unused would
    // be reported as a failure when lab.user is destroyed.
    if (button.isEmpty()) {  // the window closes itself: no sign-off, no report
        show();
        return shown;
    }
    lab.user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
        shown.signedOff = true;
        u.press(d.control("cmdFinish"));
    });
    // The title and text are copied out while the viewer is open; Escape comes last because it
    // closes it.
    lab.user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
        shown.viewerTitle = v.Caption();
        shown.report = v.crViewer1().document()->toPlainText();
        u.key(v, Qt::Key_Escape);
    });
    show();
    return shown;
}

QStringList ResultWindowTest::saveSteps(qsizetype from) const {
    QStringList out;
    bool in = false;
    for (const ado::TraceEntry& e : lab.traced().mid(from)) {
        using K = ado::TraceEntry::Kind;
        // Entries before the first BeginTrans are skipped, and the first commit or rollback ends
        // the list. BeginTrans, a select on tbLabLogbook, a procedure P and CommitTrans give
        // begin, check, P, commit. Without a BeginTrans the list stays empty.
        if (e.kind == K::BeginTrans && !in) in = true;
        if (!in) continue;
        if (e.kind == K::Sql) {
            out << (e.text.contains("tbLabLogbook", Qt::CaseInsensitive) ? "check" : e.text);
        } else if (e.kind == K::Procedure) {
            out << ado::procedureBaseName(e.text);
        } else {
            out << (e.kind == K::BeginTrans ? "begin" : e.kind == K::CommitTrans ? "commit" : "rollback");
            if (e.kind != K::BeginTrans) break;
        }
    }
    return out;
}

// A call without parameters gives an empty list, which stays distinct from the marker for a
// procedure that was not called.
QStringList ResultWindowTest::sent(const QString& procedure, qsizetype from) const {
    for (const ado::TraceEntry& e : lab.traced().mid(from)) {
        if (e.kind != ado::TraceEntry::Kind::Procedure || ado::procedureBaseName(e.text) != procedure)
            continue;
        QStringList values;
        for (const com::Variant& v : e.parameters) values << v.toText();
        return values;
    }
    return {"<not sent>"};
}

QList<QStringList> ResultWindowTest::calls(const QString& procedure, qsizetype from) const {
    QList<QStringList> out;
    for (const ado::TraceEntry& e : lab.traced().mid(from)) {
        if (e.kind != ado::TraceEntry::Kind::Procedure || ado::procedureBaseName(e.text) != procedure)
            continue;
        QStringList values;
        for (const com::Variant& v : e.parameters) values << v.toText();
        out << values;
    }
    return out;
}

// A procedure matches by its base name, a statement by its exact text, case and spaces included.
int ResultWindowTest::count(const QString& procedureOrSql) const {
    int n = 0;
    for (const ado::TraceEntry& e : lab.traced()) {
        if (e.kind == ado::TraceEntry::Kind::Procedure && ado::procedureBaseName(e.text) == procedureOrSql)
            ++n;
        if (e.kind == ado::TraceEntry::Kind::Sql && e.text == procedureOrSql) ++n;
    }
    return n;
}

}  // namespace testsupport
