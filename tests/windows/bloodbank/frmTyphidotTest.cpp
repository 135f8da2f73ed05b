// The typhoid dot test window as a technologist uses it: a new result put in with a function key,
// saved, signed off and printed; a saved one reopened; the function keys; the shared instance
// carrying nothing from one request to the next; the release of a result without a saved header;
// the reagent use posted once; the window drawn without clipped texts.
#include <gmock/gmock.h>

#include "BloodBankFixture.h"
#include "core/Session.h"
#include "windows/bloodbank/frmTyphidot.h"

using ::testing::HasSubstr;

namespace bloodbanktest {
namespace {

class Typhidot : public BloodBankTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmTyphidot", enter, button);
    }
};

// A new result opens with the specimen in the result box; F1 writes the result and its
// interpretation; Save logs and saves the nine texts in mode 0 without verifying, even in verify
// mode, signs off and prints under "typhidot Result".
TEST_F(Typhidot, NewResultByFunctionKeyIsSavedSignedOffAndPrinted) {
    lab.seedRequest("R600").exam("H", "T");
    lab.exec(
        "update tbLabExam set Specimen = 'Serum', Method = 'Dot EIA' where Code = (select ExamCode from "
        "tbLabRequest where RequestNum = 'R600')");
    lab.host->put("VerifyMode", true);
    const Shown shown = open(
        "R600",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtResult(0)"), "Serum");
            EXPECT_EQ(text(w, "txtMethod"), "");
            enterSampleNumber(w, u, "T-1");
            u.key(w.control("txtResult(0)"), Qt::Key_F1);
            u.type(w.control("txtMethod"), "Dot EIA");
            u.type(w.control("rtfComments"), "Repeat in 1 week");
        },
        "cmdSave");
    const QStringList values = sent("Lab_Save_Typhidot");
    ASSERT_EQ(values.size(), 10);
    EXPECT_EQ(values.mid(0, 2), QStringList({"0", "R600"}));
    EXPECT_EQ(values.mid(4, 5), QStringList({"T-1", "IgM (+) Positive only", "Acute Typhoid Fever",
                                             "Repeat in 1 week", "Dot EIA"}));
    EXPECT_TRUE(isSaveDateTime(values[2])) << values[2].toStdString();
    EXPECT_EQ(values[3], values[2]);
    EXPECT_EQ(values[9], values[2]);
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_Typhidot", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R600'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "typhidot Result");
    for (const char* t : {"IgM (+) Positive only", "Acute Typhoid Fever", "Repeat in 1 week", "Dot EIA"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

// F1 to F4 each replace both texts; typing afterwards changes only the result.
TEST_F(Typhidot, FunctionKeysWriteTheResultAndItsInterpretation) {
    lab.seedRequest("R601").exam("H", "T");
    lab.user.onShown("frmTyphidot", [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "T-2");
        const std::vector<std::tuple<int, QString, QString>> keys = {
            {Qt::Key_F1, "IgM (+) Positive only", "Acute Typhoid Fever"},
            {Qt::Key_F2, "IgM and IgG (+) Positive",
             "Acute Typhoid Fever (in the middle stage of infection)"},
            {Qt::Key_F4, "IgM and IgG (-) Negative", "Probably not Typhoid"},
        };
        for (const auto& [key, result, interpretation] : keys) {
            u.key(w.control("txtResult(0)"), key);
            EXPECT_EQ(text(w, "txtResult(0)"), result);
            EXPECT_EQ(text(w, "Interpretation"), interpretation);
        }
        u.key(w.control("txtResult(0)"), Qt::Key_F3);
        EXPECT_EQ(text(w, "txtResult(0)"), "IgG (+) Positive Only");
        EXPECT_EQ(text(w, "Interpretation").size(), 313);
        EXPECT_TRUE(text(w, "Interpretation").startsWith("Implication for the presence of IgG antibodies"));
        u.type(w.control("txtResult(0)"), "?");
        EXPECT_EQ(text(w, "txtResult(0)"), "IgG (+) Positive Only?");
        EXPECT_EQ(text(w, "Interpretation").size(), 313);
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R601"));
}

// The saved result comes back (the result, interpretation and remarks by name, the method the
// request's); Verify then verifies in mode 1 after the last edit, Back in the sign-off dialog
// still prints, and the window closes.
TEST_F(Typhidot, SavedResultReopensAndVerifyVerifiesAndPrintsDespiteBack) {
    lab.seedRequest("R602").exam("H", "T");
    lab.exec(
        "update tbLabExam set Method = 'Dot EIA' where Code = (select ExamCode from tbLabRequest where "
        "RequestNum = 'R602')");
    seedPositionalRow("R602");
    lab.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R602', '900001')");
    lab.user.onShown("frmTyphidot", [](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, "txtResult(0)"), "P1");
        EXPECT_EQ(text(w, "Interpretation"), "P2");
        EXPECT_EQ(text(w, "rtfComments"), "P20");
        EXPECT_EQ(text(w, "txtAccNum"), "S-77");
        EXPECT_EQ(text(w, "txtMethod"), "Dot EIA");
        EXPECT_EQ(core::pickerPairValue(w, "dtFinishedDate", "dtFinishedTime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(10, 30)));
        EXPECT_EQ(core::pickerPairValue(w, "dtLRADate", "dtLRATime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(9, 15)));
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        u.press(w.control("cmdVerify"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdBack")); });
    lab.user.onShown<core::frmReportViewer>(
        [](core::frmReportViewer& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.host->call("Show_Pelloc", QString("R602"));
    EXPECT_EQ(sent("Lab_Save_Typhidot").mid(0, 9),
              QStringList({"1", "R602", "03/04/2024 08:05 AM", "03/04/2024 09:15 AM", "S-77", "P1", "P2",
                           "P20", "Dot EIA"}));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_ResultSaveLastEdit", "Lab_Save_Typhidot",
                                        "check", "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R602'"), "True");
}

// The shared instance serves every request; the next request's window starts from the design (no
// result, interpretation or remarks of the last one), and a saved row without a saved header shows
// the server's time as its release, not the last request's.
TEST_F(Typhidot, SharedInstanceCarriesNothingIntoTheNextRequest) {
    lab.seedRequest("R603").exam("H", "T");
    lab.seedRequest("R604").exam("H", "T");
    seedPositionalRow("R603");
    lab.exec("insert into tbLabResultHcodes (RequestNum, Result1) values ('R604', 'IgM (+) Positive only')");
    lab.user.onShown("frmTyphidot", [](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, "Interpretation"), "P2");
        u.key(w.control("txtResult(0)"), Qt::Key_F3);
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R603"));
    ui::Form* first = lab.session.frmTyphidot.get();
    lab.user.onShown("frmTyphidot", [&](ui::Form& w, User& u) {
        EXPECT_EQ(&w, first);
        EXPECT_EQ(text(w, "txtResult(0)"), "IgM (+) Positive only");
        EXPECT_EQ(text(w, "Interpretation"), "");
        EXPECT_EQ(text(w, "rtfComments"), "");
        EXPECT_EQ(text(w, "txtAccNum"), "");
        EXPECT_NE(picker(w, "dtFinishedDate").toQDateTime().date(), QDate(2024, 3, 4));
        EXPECT_EQ(picker(w, "dtFinishedDate").toQDateTime().date(), QDate::currentDate());
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R604"));
}

// With the examination's reagent chosen, the first save posts its items to the stock card inside
// the transaction; a second save of the request posts nothing more.
TEST_F(Typhidot, ReagentUseIsPostedOnce) {
    lab.seedRequest("R605").exam("H", "T").reagent("RG-T", "LAB-SERO");
    lab.exec(
        "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent, MachineDescription) values "
        "('RG-T', 'Dot kit', 'Dot kit')");
    lab.exec(
        "insert into Inventory..tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values "
        "('RG-T', 'Dot strip', 'test', 85, 'Supplier')");
    lab.exec(
        "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) select ExamCode, 'RG-T', "
        "'RG-T', 1 from tbLabRequest where RequestNum = 'R605'");
    for (int press = 0; press < 2; ++press) {
        lab.session.WindowFlags = {};
        open(
            "R605",
            [&](ui::Form& w, User& u) {
                enterSampleNumber(w, u, "T-5");
                if (press == 0) {
                    ASSERT_TRUE(w.control("cboReagent").Visible());
                    w.control<controls::ComboBox>("cboReagent").setListIndex(0);  // the user picks "Dot kit"
                } else {
                    EXPECT_EQ(text(w, "cboReagent"), "Dot kit");
                    EXPECT_FALSE(w.control("cboReagent").Enabled());
                }
            },
            "cmdSave");
    }
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard where RefNum = 'LR605'"), "1");
    EXPECT_EQ(lab.query("select ItemCode from Inventory..tbStockCard where RefNum = 'LR605'"), "RG-T");
}

TEST_F(Typhidot, WindowIsDrawnWithoutClippedTexts) {
    bloodbank::frmTyphidot w(lab.session);
    expectDrawnWithoutClipping(w, "frmTyphidot", {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace bloodbanktest
