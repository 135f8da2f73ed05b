#pragma once
// The world of the fixed-field windows' tests (frmNormalRange and frmANAPanel): the component's
// fixture with a hospital, a pathologist heading the section and the user as a medical
// technologist, the report templates of the source tree, and a scripted user who fills the window,
// presses a button, finishes the sign-off and reads the report the viewer shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <functional>

#include "core/dialogs/frmReportViewer.h"
#include "platform/ado/Procedure.h"
#include "platform/ado/Trace.h"
#include "platform/report/Runtime.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Runtime.h"
#include "support/LabFixture.h"

namespace fixed_field {

class FixedFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::App::setPath(QStringLiteral(QUILLET_SOURCE_DIR "/reports"));
        report::setSpoolFolder(lab.dir.filePath(QStringLiteral("spool")));
        lab.exec(
            "insert into Patient_Data..tbHospitalInfo (Title, Company, address1) "
            "values ('Laboratory', 'General Hospital', '12 Rizal Avenue')");
        lab.exec(
            "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title, "
            "Pathologist) "
            "values ('P1', 'De Leon', 'Teresa', 'Marquez', 'MD', 1)");
        lab.exec("insert into tbLabSectionHead (SectionID, DoctorID) values ('CHE', 'P1')");
        lab.exec(
            "insert into tbLabMedTech (EmployeeID, LastName, FirstName, License) "
            "values ('MT-01', 'Reyes', 'Jose', 'RMT 1')");
        lab.host->put("EmployeeCode", QStringLiteral("MT-01"));
        lab.host->put("EmployeeName", QStringLiteral("Jose Reyes"));
    }
    void TearDown() override {
        ui::App::setPath({});
        report::setSpoolFolder({});
        EXPECT_EQ(lab.user.unexpected().join('\n'), "");
    }

    // What the user saw after pressing a button.
    struct Shown {
        QString viewerTitle;  // empty: no report was shown
        QString report;       // the report's text as the viewer rendered it
        bool signedOff = false;
    };

    // Opens the request with the host's layout index, runs `enter` in the window, presses
    // `button`, finishes the sign-off and closes the viewer with Escape.
    Shown open(const QString& request, int layout, const QString& window,
               const std::function<void(ui::Form&, User&)>& enter, const QString& button) {
        Shown shown;
        lab.user.onShown(window, [&](ui::Form& w, User& u) {
            enter(w, u);
            u.press(w.control(button));
        });
        lab.user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
            shown.signedOff = true;
            u.press(d.control("cmdFinish"));
        });
        lab.user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
            shown.viewerTitle = v.Caption();
            shown.report = v.crViewer1().document()->toPlainText();
            u.key(v, Qt::Key_Escape);
        });
        lab.host->call("Show_Pelloc", request, int16_t(layout));
        return shown;
    }

    // The statements between the save's BeginTrans and CommitTrans (or RollbackTrans), short:
    // "check" for the logbook check, procedures by their names.
    QStringList saveSteps() const {
        QStringList out;
        bool in = false;
        for (const ado::TraceEntry& e : lab.traced()) {
            using K = ado::TraceEntry::Kind;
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

    // The parameters the component sent with a procedure, as texts.
    QStringList sent(const QString& procedure) const {
        for (const ado::TraceEntry& e : lab.traced()) {
            if (e.kind != ado::TraceEntry::Kind::Procedure || ado::procedureBaseName(e.text) != procedure)
                continue;
            QStringList values;
            for (const com::Variant& v : e.parameters) values << v.toText();
            return values;
        }
        return {"<not sent>"};
    }

    // Loads and shows the window: each label's text fits its label, and every shown control lies
    // inside its container. With QUILLET_SCREENSHOT_DIR set, the window is also saved as
    // <name>.png there, for a person to look at.
    static void expectDrawnWithoutClipping(ui::Form& w, const QString& name) {
        w.Load();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        for (ui::Control* c : w.controls()) {
            if (!c->widget()->isVisibleTo(&w)) continue;
            EXPECT_TRUE(c->widget()->parentWidget()->rect().contains(c->widget()->geometry()))
                << c->fullName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(c->widget())) {
                const QRect needed =
                    QFontMetrics(label->font())
                        .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
                EXPECT_LE(needed.height(), label->height()) << c->fullName().toStdString();
            }
        }
        const QString pictures = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR");
        if (!pictures.isEmpty()) w.grab().save(QDir(pictures).filePath(name + ".png"));
        w.hide();
    }

    LabFixture lab;
};

}  // namespace fixed_field
