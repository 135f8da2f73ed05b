/*
 * SetUp copies the report files and points the application and spool folders into the fixture's
 * own directory, then inserts the rows that request R-P1 needs; TearDown clears both global paths
 * again. A test registers its handlers with lab.user.onShown, opens the window through
 * lab.host->call, and drives it inside the handler with the static helpers. The members are
 * inserted in the order of profileRows, so grid row 1 is GLU, row 2 CRE and row 3 CHO.
 */
#pragma once
// The numeric window's test fixture: a fresh server with a three-examination chemistry profile
// (SI factors, one operator each), its report in the application folder, and a technologist.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "core/ButtonController.h"
#include "core/dialogs/frmMedTech.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/TextBox.h"
#include "platform/report/Runtime.h"
#include "platform/ui/Runtime.h"
#include "suite/GridEntry.h"
#include "support/LabFixture.h"
#include "windows/numeric/frmWithNormalValues.h"
#include "windows/numeric/grdEntry.h"

using numeric::frmWithNormalValues;

// One examination of the test profile: its factor and operator, what is typed and what the other
// unit must show.
struct ExamRow {
    const char* code;
    const char* factor;
    const char* op;
    const char* typed;
    const char* converted;
};
// The operator says how the factor is applied to the typed result: 5.5 * 18 = 99 and 1.5 * 88.4 =
// 132.6, while "/" gives 100 / 0.0555 = 1801.8018, cut to four decimals.
constexpr ExamRow profileRows[] = {
    {"GLU", "18", "*", "5.5", "99"},
    {"CRE", "88.4", "*", "1.5", "132.6"},
    {"CHO", "0.0555", "/", "100", "1801.8018"},
};

class NumericWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // QFile::copy creates no folders, so this must come first; mkpath also makes the
        // application folder itself.
        QDir().mkpath(app() + "/_partials");
        const QDir source(QStringLiteral(QUILLET_SOURCE_DIR "/reports"));
        QFile::copy(source.filePath("LabPrint_With_NormalValues.RPT"),
                    app() + "/LabPrint_With_NormalValues.RPT");
        for (const QString& p : QDir(source.filePath("_partials")).entryList(QDir::Files))
            QFile::copy(source.filePath("_partials/" + p), app() + "/_partials/" + p);
        ui::App::setPath(app());
        report::setSpoolFolder(lab.dir.filePath("spool"));
        // "insert or ignore" leaves a row that already has this key as it is, so seeding does not
        // fail on it.
        lab.exec(
            "insert or ignore into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, Pathologist) "
            "values ('P001', 'De Leon', 'Teresa', 1)");
        lab.exec("insert or ignore into tbLabSection (SectionID, LabSection) values ('CHE', 'Chemistry')");
        lab.exec("insert or ignore into tbLabSectionHead (SectionID, DoctorID) values ('CHE', 'P001')");
        lab.exec(
            "insert into tbLabMethod (SectionID, Method) values ('CHE', 'Photometric'), ('CHE', "
            "'Enzymatic')");
        lab.exec(
            "insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType) "
            "values ('PRF', 'Chemistry Profile', 'CHE', 'P', '1')");
        for (const ExamRow& r : profileRows) {
            lab.exec(
                "insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, SupExamID, Operator) "
                "values (?, ?, 'CHE', '1', '1', 'PRF', ?)",
                {r.code, QString("Exam ") + r.code, r.op});
            // All three members get the same ranges, so a test that reads "1 - 9" or "10 - 90"
            // knows that the defaults were not replaced.
            lab.exec(
                "insert into tbLabExamNValues (Code, sNValue, sUnit, CNValue, CUnit, Factor) "
                "values (?, '1 - 9', 'mmol/L', '10 - 90', 'mg/dL', ?)",
                {r.code, r.factor});
        }
        lab.seedRequest("R-P1").examCode("PRF").hospNum("H-5");
        lab.session.HostSettings.EmployeeCode = "MT-0101";
        lab.host->put("EmployeeCode", "MT-0101");
        lab.host->put("EmployeeName", "Maria Dela Cruz");
    }
    void TearDown() override {
        // Both paths are global and would outlive this test's folder if they were not cleared.
        ui::App::setPath({});
        report::setSpoolFolder({});
    }
    QString app() const { return lab.dir.filePath("app"); }
    QStringList spooled() const { return QDir(lab.dir.filePath("spool")).entryList(QDir::Files); }

    // ASSERT needs a function returning void, and a failure here leaves only this helper, not the
    // calling test.
    static void activate(ui::Form& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Types into the cell as a user does: the cell made current, then one key at a time.
    static void typeInCell(frmWithNormalValues& w, int row, int col, const QString& text) {
        numeric::grdEntry& g = w.control<numeric::grdEntry>("grdEntry");
        g.setRow(row);
        g.setCol(col);
        User::settle();
        // Empty text sends no key and only makes the cell current. Each character must exist in
        // Latin-1, as toLatin1 turns others into 0.
        for (QChar c : text) {
            QTest::keyClick(w.windowHandle(), c.toLatin1());
            User::settle();
        }
    }
    static QString cell(frmWithNormalValues& w, int row, int col) {
        return w.control<numeric::grdEntry>("grdEntry").TextMatrix(row, col);
    }
    // Only registers the two handlers, so call it before the press that opens these windows.
    void signOffAndCloseReport() {
        lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
        lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.key(v, Qt::Key_Escape); });
    }

    LabFixture lab;
};
