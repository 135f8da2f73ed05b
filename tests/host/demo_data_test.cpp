// The demo server as the host meets it: every request opens its window, or says clearly why it
// cannot; and a reagent already charged to a request is found again by the reagent panel.
#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/DispatchTable.h"
#include "core/ResultWindow.h"
#include "core/Session.h"
#include "host/HostHome.h"
#include "host/Pelloc.h"
#include "host/RequestList.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "support/TestServer.h"
#include "support/UserScript.h"

namespace {

class DemoData : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        core::Session::renew();
        host::useHome(home.path());
        host::writeConnectionSettings(server.folder());
        host::registerComponents();
    }
    void TearDown() override {
        pelloc.release();
        ui::setSettingsFolder({});
        qunsetenv("QUILLET_CLASS_REGISTRY");
    }

    testsupport::TestServer server{testsupport::TestServer::Data::Demo};
    QTemporaryDir home;
    host::Pelloc pelloc;
};

// Every request opens the window its format codes choose, when this build has it, and is left with
// Exit (the fixed-field requests, R-0201 onwards, with the layout index of their own kind); an
// examination the dispatch does not know shows its message; every other request fails with the
// error naming the window not built.
TEST_F(DemoData, EveryRequestOpensItsWindowOrSaysWhyNot) {
    const QRegularExpression notBuilt("^The result window frm\\w+ is not available in this build\\.$");
    core::WindowRegistry built;
    core::registerWindows(built);
    int opened = 0;
    for (const host::Request& r : host::loadRequests(server.folder())) {
        SCOPED_TRACE(r.requestNum.toStdString());
        const int number = r.requestNum.mid(2).toInt();
        const int layout = r.requestNum.startsWith("R-0") && number > 200 && number <= 212 ? number - 201 : 0;
        const std::optional<core::DispatchRow> row = core::chooseWindow(r.formType, r.valueType);
        const QString window = row ? row->window : QString();
        const bool opens = row && built.has(window);
        User user;
        if (opens) {
            user.onShown(window, [&](ui::Form& w, User& u) {
                if (window == "frmNormalRange") {
                    EXPECT_TRUE(w.control(QString("fraSub(%1)").arg(layout)).Visible()) << layout;
                }
                for (const char* exit : {"cmdExam(1)", "cmdExam(0)"}) {
                    if (w.hasControl(exit) && w.control(exit).Visible()) {
                        u.press(w.control(exit));
                        break;
                    }
                }
                if (w.isVisible()) w.Unload();
                ++opened;
            });
            if (r.examCode == "APTT") user.answer(ui::App::Title(), ui::vbOK);  // its two reagents
        }
        if (!row) user.answer("Invalid Exam Format", ui::vbOK);
        try {
            pelloc.show(r.requestNum, int16_t(layout), {"MT-0101", "Maria Dela Cruz"});
            EXPECT_TRUE(opens || !row) << "opened without a window";
        } catch (const vb::Error& e) {
            EXPECT_FALSE(opens || !row) << e.description().toStdString();
            EXPECT_TRUE(notBuilt.match(e.description()).hasMatch()) << e.description().toStdString();
        }
        if (!row) {
            ASSERT_EQ(user.messages().size(), 1u);
            EXPECT_EQ(user.messages()[0].text, "Exam not yet formatted.");
        }
        EXPECT_EQ(user.unexpected().join('\n'), "");
    }
    // Twelve layouts, the first series' Coombs test and the two ANA panels, the numeric requests,
    // the coagulation timings, the typhoid dot tests, the blood gases, the antiphospholipid panels,
    // the crossmatches and typings, the serology requests of the cut-off window and the layouts
    // built from markup.
    EXPECT_GE(opened, 52);
}

// The demo's Pap smear requests open through the format chooser in the Bethesda format: R-0703
// new, with its physician from the request; R-0705 with its saved checklist, texts and remarks.
TEST_F(DemoData, PapSmearRequestsOpenThroughTheChooser) {
    struct Row {
        const char* request;
        QString cytology;
        QList<int> ticked;
        QString physician;
    };
    const Row rows[] = {{"R-0703", "", {}, "D003"}, {"R-0705", "CY-24-0142", {0, 2, 5, 9, 22, 25}, "D002"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.request);
        User user;
        user.onShown("frmBethesda", [](ui::Form& d, User& u) { u.press(d.control("cmdUse")); });
        user.onShown("frmPapsmear", [&](ui::Form& w, User& u) {
            EXPECT_EQ(w.control<controls::TextBox>("txtCytology").Text(), r.cytology);
            EXPECT_EQ(w.control<controls::TextBox>("txtPhysicianID").Text(), r.physician);
            QList<int> ticked;
            for (int i = 0; i < 47; ++i)
                if (w.control<controls::CheckBox>(QString("chkPaps(%1)").arg(i)).Value() == 1) ticked << i;
            EXPECT_EQ(ticked, r.ticked);
            u.press(w.control("cmdExam(0)"));
        });
        pelloc.show(r.request, 0, {"MT-0101", "Maria Dela Cruz"});
        EXPECT_EQ(user.windowsShown(), QStringList({"frmBethesda", "frmPapsmear"}));
        EXPECT_EQ(user.unexpected().join('\n'), "");
    }
}

// The demo's semen analyses: R-0015 new, its stain offered in the reagent panel; R-0661 saved,
// reopening with its findings, its motility counts and its times as saved.
TEST_F(DemoData, SemenAnalysisRequestsOpenNewAndSaved) {
    User user;
    user.onShown("frmSemenAnalysis", [](ui::Form& w, User& u) {
        EXPECT_TRUE(w.control("cboReagent").Visible());
        EXPECT_EQ(w.control<controls::ComboBox>("cboReagent").List(0), "Eosin-Nigrosin Vitality Stain");
        EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "");
        u.press(w.control("cmdExam(0)"));
    });
    user.onShown("frmSemenAnalysis", [](ui::Form& w, User& u) {
        EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "CM-24-0661");
        EXPECT_EQ(w.control<controls::ComboBox>("xCbo(0)").Text(), "3.0 mL");
        EXPECT_EQ(w.control<controls::TextBox>("txtResult(2)").Text(), "55");   // progressive, 0 hr
        EXPECT_EQ(w.control<controls::TextBox>("txtResult(26)").Text(), "93");  // non-motile, 24 hr
        const auto time = [&](const char* picker) {
            return vb::Format(w.control<controls::DTPickerControl>(picker).picker()->Value(), "HH:mm AM/PM",
                              vb::usLocale());
        };
        EXPECT_EQ(time("dtTimeExamined"), "07:45 AM");
        EXPECT_EQ(time("dtReportTime"), "08:15 AM");
        EXPECT_EQ(time("dtLRATime"), "09:30 AM");
        u.press(w.control("cmdExam(0)"));
    });
    pelloc.show("R-0015", 0, {"MT-0101", "Maria Dela Cruz"});
    pelloc.show("R-0661", 0, {"MT-0101", "Maria Dela Cruz"});
    EXPECT_EQ(user.unexpected().join('\n'), "");
}

// Per examination reagent of the demo: once the reagent's use is on the stock card under the
// request, the charged check shows it by its machine text, the panel finds the reagent's code by
// that text, and the reagent's items load for the request's examination.
TEST_F(DemoData, ChargedReagentIsFoundAgainByTheReagentPanel) {
    testsupport::Db db(server.connectionString());
    const testsupport::Rows pairs = db.query(
        "select r.RequestNum, r.RefNum, r.ExamCode, x.ReagentCode, x.LocationID from tbLabExamReagent x"
        " join tbLabRequest r on r.ExamCode = x.ExamCode order by r.RequestNum, x.ReagentCode");
    ASSERT_GE(pairs.rows.size(), 6u);
    for (size_t i = 0; i < pairs.rows.size(); ++i) {
        const QString request = pairs.at(i, "RequestNum").toText();
        const QString reagent = pairs.at(i, "ReagentCode").toText();
        const QString exam = pairs.at(i, "ExamCode").toText();
        SCOPED_TRACE((request + " " + reagent).toStdString());
        db.exec("delete from Inventory..tbStockCard");
        db.exec(
            "insert into Inventory..tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate, DocNum)"
            " values (?, ?, -1, ?, '2024-05-06 09:00:00', ?)",
            {com::Variant("L" + request), com::Variant(reagent), pairs.at(i, "LocationID"),
             com::Variant("M" + reagent)});

        const testsupport::Rows charged =
            db.call("Lab_CheckReagents", {pairs.at(i, "RefNum"), com::Variant("L" + request)});
        ASSERT_EQ(charged.rows.size(), 1u);
        const com::Variant shown = charged.at(0, "MachineDescription");
        EXPECT_FALSE(shown.toText().isEmpty());
        const testsupport::Rows found =
            db.query("SELECT reagentcode FROM Build_file..TbCoLabReagents WHERE Reagent = ?", {shown});
        ASSERT_EQ(found.rows.size(), 1u) << shown.toText().toStdString();
        EXPECT_EQ(found.rows[0][0].toText(), reagent);
        const testsupport::Rows items =
            db.call("Lab_Inv_RetrieveReagent_PerExam",
                    {com::Variant("1"), com::Variant(exam), com::Variant(""), com::Variant(reagent)});
        EXPECT_GE(items.rows.size(), 1u);
    }
}

}  // namespace
