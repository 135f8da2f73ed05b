// The demo server as the host meets it: every request opens its window, or says clearly why it
// cannot; and a reagent already charged to a request is found again by the reagent panel.
#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/Session.h"
#include "host/HostHome.h"
#include "host/Pelloc.h"
#include "host/RequestList.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"
#include "support/TestServer.h"
#include "support/UserScript.h"

namespace {

// The window of this build that the format codes choose among subsystem 8's, or "".
QString bloodBankWindow(const QString& formType, const QString& valueType) {
    if (formType == "H" && QStringList({"0", "1", "A"}).contains(valueType)) return "frmAPTT";
    if (formType == "H" && valueType == "T") return "frmTyphidot";
    if (formType == "H" && valueType == "R") return "frmABG";
    if (formType == "H" && valueType == "8") return "frmAPAS";
    if (formType == "X" && (valueType == "1" || valueType == "2")) return "frmCrossmatching";
    return {};
}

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

// The fixed-field requests (R-0201 onwards) open with the layout index of their own kind; the
// windows this build has open and are left with Exit; an examination the dispatch does not know
// shows its message; every other request fails with the error naming the window not built.
TEST_F(DemoData, EveryRequestOpensItsWindowOrSaysWhyNot) {
    const QRegularExpression notBuilt("^The result window frm\\w+ is not available in this build\\.$");
    int opened = 0;
    for (const host::Request& r : host::loadRequests(server.folder())) {
        SCOPED_TRACE(r.requestNum.toStdString());
        const int number = r.requestNum.mid(2).toInt();
        const int layout = number > 200 && number <= 212 ? number - 201 : 0;
        const bool fixedField = r.formType == "H" && r.valueType == "X";
        const bool anaPanel = r.formType == "H" && r.valueType == "Y";
        const bool unformatted = r.formType == "X" && r.valueType != "1" && r.valueType != "2";
        const QStringList numericCodes{"1", "7", "8", "B"};
        const bool numeric =
            numericCodes.contains(r.formType) || (r.formType == "P" && numericCodes.contains(r.valueType));
        const QStringList cutOffCodes{"5", "D", "I", "V"};
        const bool cutOff = QStringList{"5", "W", "I", "D"}.contains(r.formType) ||
                            (r.formType == "P" && cutOffCodes.contains(r.valueType));
        const bool specific = r.formType == "4";
        User user;
        if (specific) {
            user.onShown("frmSpecificFormat", [&](ui::Form& w, User& u) {
                u.press(w.control("cmdExam(1)"));
                ++opened;
            });
        }
        if (cutOff) {
            user.onShown("frmWithCutOff", [&](ui::Form& w, User& u) {
                u.press(w.control("cmdExam(1)"));
                ++opened;
            });
        }
        if (numeric) {
            user.onShown("frmWithNormalValues", [&](ui::Form& w, User& u) {
                u.press(w.control("cmdExam(1)"));
                ++opened;
            });
        }
        if (fixedField || anaPanel) {
            user.onShown(fixedField ? "frmNormalRange" : "frmANAPanel", [&](ui::Form& w, User& u) {
                if (fixedField) {
                    EXPECT_TRUE(w.control(QString("fraSub(%1)").arg(layout)).Visible()) << layout;
                }
                u.press(w.control("cmdExam(1)"));
                ++opened;
            });
        }
        // The blood bank, coagulation, serology and blood-gas windows, by format codes.
        const QString bloodBank = bloodBankWindow(r.formType, r.valueType);
        if (!bloodBank.isEmpty()) {
            user.onShown(bloodBank, [&](ui::Form& w, User& u) {
                u.press(w.control(bloodBank == "frmCrossmatching" ? "cmdExam(0)" : "cmdExam(1)"));
                ++opened;
            });
            if (r.examCode == "APTT") user.answer(ui::App::Title(), ui::vbOK);  // its two reagents
        }
        if (unformatted) user.answer("Invalid Exam Format", ui::vbOK);
        try {
            pelloc.show(r.requestNum, int16_t(layout), {"MT-0101", "Maria Dela Cruz"});
            EXPECT_TRUE(fixedField || anaPanel || numeric || cutOff || specific || unformatted ||
                        !bloodBank.isEmpty())
                << "opened without a window";
        } catch (const vb::Error& e) {
            EXPECT_FALSE(fixedField || anaPanel || numeric || cutOff || specific || unformatted ||
                         !bloodBank.isEmpty())
                << e.description().toStdString();
            EXPECT_TRUE(notBuilt.match(e.description()).hasMatch()) << e.description().toStdString();
        }
        if (unformatted) {
            ASSERT_EQ(user.messages().size(), 1u);
            EXPECT_EQ(user.messages()[0].text, "Exam not yet formatted.");
        }
        EXPECT_EQ(user.unexpected().join('\n'), "");
    }
    // Twelve layouts, the first series' Coombs test and the two ANA panels, the numeric requests,
    // the coagulation timings, the typhoid dot tests, the blood gases, the antiphospholipid panels,
    // the crossmatches and typings, and the serology requests of the cut-off window.
    EXPECT_GE(opened, 48);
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
