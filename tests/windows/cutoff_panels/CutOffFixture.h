#pragma once
// The cut-off window's test fixture: the demo server (a request for every layout), the window's
// report templates in the application folder, a spool folder for print-outs, and a technologist.
// A test opens a request through the host's Show_Pelloc and says what the user does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "core/dialogs/frmReportViewer.h"
#include "platform/report/Runtime.h"
#include "platform/ui/Runtime.h"
#include "suite/GridEntry.h"
#include "support/LabFixture.h"
#include "windows/cutoff_panels/frmWithCutOff.h"

using cutoff_panels::frmWithCutOff;

class CutOffWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ui::App::setPath(QStringLiteral(QUILLET_SOURCE_DIR "/reports"));
        report::setSpoolFolder(lab.dir.filePath("spool"));
        lab.session.HostSettings.EmployeeCode = "MT-0101";
        lab.host->put("EmployeeCode", "MT-0101");
        lab.host->put("EmployeeName", "Maria Dela Cruz");
    }
    void TearDown() override {
        ui::App::setPath({});
        report::setSpoolFolder({});
    }

    // The demo request of an examination.
    QString requestOf(const QString& examCode) {
        return lab.query("select min(RequestNum) from tbLabRequest where ExamCode = ?", {examCode});
    }
    // Opens the request as the host does; the step runs when the window is shown.
    void open(const QString& request, std::function<void(frmWithCutOff&, User&)> step) {
        openIn<frmWithCutOff>(request, "frmWithCutOff", std::move(step));
    }
    // Opens the request in another window of this folder; the step runs when it is shown.
    template <class Window>
    void openIn(const QString& request, const QString& name, std::function<void(Window&, User&)> step) {
        lab.user.onShown(name, [step](ui::Form& f, User& u) {
            auto& w = static_cast<Window&>(f);
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            step(w, u);
        });
        lab.host->call("Show_Pelloc", request);
        EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
    }
    // The sign-off with Finish, then the report printed from the viewer.
    void signOffAndPrint() {
        lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
        lab.user.onShown<core::frmReportViewer>(
            [](auto& v, User& u) { u.press(v.control("cmdverifyPrint")); });
    }

    static suite::GridEntry& grid(frmWithCutOff& w) { return w.control<suite::GridEntry>("grdEntry"); }
    static QString cell(frmWithCutOff& w, int row, int col) { return grid(w).TextMatrix(row, col); }
    // Types into a cell as a user does: the cell made current, the text typed one key at a time
    // (a character opens the cell's editor), then the editor closed as leaving the cell does.
    static void enter(frmWithCutOff& w, int row, int col, const QString& text) {
        enter(grid(w), row, col, text);
    }
    static void enter(suite::EntryGrid& g, int row, int col, const QString& text) {
        g.setRow(row);
        g.setCol(col);
        g.widget()->setFocus();
        User::settle();
        for (QChar c : text) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            User::settle();
        }
        g.closeEditor();
        User::settle();
    }
    static void key(frmWithCutOff& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w,
                        static_cast<Qt::Key>(key), modifiers);
        User::settle();
    }

    // The statements of the first save, from its BeginTrans to its end; the logbook look-ups as "check".
    QStringList saveSteps() const {
        QStringList out;
        for (const ado::TraceEntry& e : lab.traced()) {
            if (out.isEmpty() && e.kind != ado::TraceEntry::Kind::BeginTrans) continue;
            out << (e.kind == ado::TraceEntry::Kind::Sql ? QStringLiteral("check") : e.text);
            if (e.kind == ado::TraceEntry::Kind::CommitTrans ||
                e.kind == ado::TraceEntry::Kind::RollbackTrans)
                break;
        }
        return out;
    }
    std::string steps() const { return saveSteps().join(", ").toStdString(); }
    static std::string joined(const QStringList& list) { return list.join(", ").toStdString(); }

    // The values of every call of a procedure, as texts.
    QList<QStringList> valuesOf(const QString& procedure) const {
        QList<QStringList> out;
        for (const ado::TraceEntry& e : lab.traced()) {
            if (e.text != procedure) continue;
            QStringList v;
            for (const com::Variant& p : e.parameters) v << p.toText();
            out << v;
        }
        return out;
    }
    // The text of the one PDF in the spool folder, and its template's name.
    QString printed(QString* name = nullptr) const {
        const QDir spool(lab.dir.filePath("spool"));
        const QStringList pdfs = spool.entryList({"*.pdf"}, QDir::Files);
        if (pdfs.size() != 1) return QStringLiteral("<%1 print-outs>").arg(pdfs.size());
        if (name) *name = pdfs[0];
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), spool.filePath(pdfs[0]), QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    LabFixture lab{{.demoData = true}};
};
