// The antiphospholipid panel as a technologist uses it: a new panel typed over both tabs, saved,
// verified and printed; what each button prints; the digits-only boxes; a saved panel read back
// by position, its missing LRA time the server's; the window drawn.
#include <gmock/gmock.h>

#include "BloodBankFixture.h"
#include "platform/controls/SSTab.h"
#include "windows/bloodbank/frmAPAS.h"

using ::testing::HasSubstr;

namespace bloodbanktest {
namespace {

class APAS : public BloodBankTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmAPAS", enter, button);
    }
    static QString box(int i) { return QString("txtResult(%1)").arg(i); }
    // The accession number left with Enter, and the received time moved off the reported moment,
    // as the received-time check asks.
    static void enterHeader(ui::Form& w, User& u, const QString& number) {
        enterSampleNumber(w, u, number);
        auto* received = w.control<controls::DTPickerControl>("dtSubmittedTime").picker();
        received->setValue(vb::TimeSerial(7, 45, 0));
    }
};

// Print on a new request: Enter in the ratio brings the antibodies' tab to the front; the save
// logs the request, sends the sixteen texts in mode 0, verifies, signs off and prints.
TEST_F(APAS, NewPanelOverBothTabsIsSavedVerifiedAndPrinted) {
    lab.seedRequest("R900").exam("H", "8");
    const Shown shown = open(
        "R900",
        [](ui::Form& w, User& u) {
            enterHeader(w, u, "A-1");
            for (const auto& [i, value] : std::vector<std::pair<int, QString>>{
                     {0, "30.1"}, {1, "45.6"}, {2, "33.0"}, {3, "0.12"}, {4, "35"}, {5, "48"}, {6, "1.37"}})
                u.type(w.control(box(i)), value);
            u.type(w.control("txtMethod"), "Clotting");
            u.key(w.control(box(6)), Qt::Key_Return);
            EXPECT_EQ(w.control<controls::SSTab>("sstbMain").Tab(), 1);
            u.type(w.control(box(7)), "12");
            u.type(w.control(box(8)), "4.5");
            u.type(w.control("rtfComments"), "Weak L.A.");
        },
        "cmdPrint");
    const QStringList values = sent("Lab_Save_APAS");
    ASSERT_EQ(values.size(), 17);
    EXPECT_EQ(values.mid(0, 2), QStringList({"0", "R900"}));
    EXPECT_TRUE(isSaveDateTime(values[2]));
    EXPECT_TRUE(values[2].endsWith("07:45 AM"));
    EXPECT_EQ(values.mid(4), QStringList({"A-1", "30.1", "45.6", "33.0", "0.12", "35", "48", "1.37", "12",
                                          "4.5", "Weak L.A.", "Clotting", values[16]}));
    EXPECT_EQ(values[16], values[3]);
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_APAS",
                                        "check", "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R900'"), "True");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "");
    for (const char* t :
         {"30.1", "0.12", "1.37", "12", "4.5", "Weak L.A.", "Strong L.A. is present", "Clotting"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

struct ButtonRow {
    const char* button;
    bool verifies;
    bool prints;
};

void PrintTo(const ButtonRow& row, std::ostream* os) { *os << row.button; }

class APASButtons : public APAS, public ::testing::WithParamInterface<ButtonRow> {};

// Save and Verify save and sign off but print nothing; Print prints. Verify mode changes nothing:
// a saved panel in the logbook goes in mode 1 without a last edit, and Save does not verify.
TEST_P(APASButtons, OnlyPrintPrints) {
    const ButtonRow& row = GetParam();
    lab.seedRequest("R910").exam("H", "8");
    lab.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R910', '900001')");
    lab.host->put("VerifyMode", true);
    bool signedOff = false;
    lab.user.onShown("frmAPAS", [&](ui::Form& w, User& u) {
        enterHeader(w, u, "A-2");
        u.press(w.control(row.button));
    });
    lab.user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
        signedOff = true;
        u.press(d.control("cmdBack"));  // Back stops no print in this window
    });
    if (row.prints)
        lab.user.onShown<core::frmReportViewer>(
            [](core::frmReportViewer& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.host->call("Show_Pelloc", QString("R910"));
    EXPECT_EQ(sent("Lab_Save_APAS").value(0), "1");
    EXPECT_EQ(count("Lab_ResultSaveLastEdit"), 0);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R910'"),
              row.verifies ? "True" : "False");
    EXPECT_TRUE(signedOff);
    EXPECT_EQ(lab.user.windowsShown().contains("frmReportViewer"), row.prints);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, APASButtons,
                         ::testing::Values(ButtonRow{"cmdSave", false, false},
                                           ButtonRow{"cmdVerify", true, false},
                                           ButtonRow{"cmdPrint", true, true}),
                         [](const auto& info) { return std::string(info.param.button); });

// The boxes take digits and the decimal point key by key; a minus, a letter or a comma is dropped
// with a beep.
TEST_F(APAS, ResultBoxesTakeDigitsAndThePointOnly) {
    lab.seedRequest("R920").exam("H", "8");
    lab.user.onShown("frmAPAS", [](ui::Form& w, User& u) {
        enterHeader(w, u, "A-3");
        u.type(w.control(box(6)), "1.25");
        EXPECT_EQ(text(w, box(6)), "1.25");
        EXPECT_EQ(u.beeps(), 0);
        u.type(w.control(box(6)), "-a,");
        EXPECT_EQ(text(w, box(6)), "1.25");
        EXPECT_EQ(u.beeps(), 3);
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R920"));
}

// A saved panel: boxes 0 to 8 from positions 6 to 14, the remarks by name, the method the
// request's, the release the saved one; a missing LRA time is the server's now, and is saved.
TEST_F(APAS, SavedPanelIsReadByPositionWithTheServersTimeForAMissingLRATime) {
    lab.seedRequest("R930").exam("H", "8");
    lab.exec(
        "update tbLabExam set Method = 'ELISA' where Code = (select ExamCode from tbLabRequest where "
        "RequestNum = 'R930')");
    seedPositionalRow("R930");
    lab.exec("update tbLabResultHeader set lratime = null where RequestNum = 'R930'");
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown("frmAPAS", [](ui::Form& w, User& u) {
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(text(w, box(i)), QString("P%1").arg(i + 6)) << i;
        EXPECT_EQ(text(w, "rtfComments"), "P20");
        EXPECT_EQ(text(w, "txtMethod"), "ELISA");
        EXPECT_EQ(core::pickerPairValue(w, "dtFinishedDate", "dtFinishedTime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(10, 30)));
        EXPECT_EQ(picker(w, "dtLRADate").toQDateTime().date(), QDate::currentDate());
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        u.press(w.control("cmdSave"));
    });
    lab.host->call("Show_Pelloc", QString("R930"));
    const QStringList values = sent("Lab_Save_APAS");
    EXPECT_EQ(values.value(2), "03/04/2024 08:05 AM");
    EXPECT_TRUE(values.value(3).startsWith(QDate::currentDate().toString("MM/dd/yyyy")));
    EXPECT_EQ(values.value(16), "03/04/2024 10:30 AM");
}

TEST_F(APAS, WindowIsDrawnWithoutClippedTexts) {
    bloodbank::frmAPAS w(lab.session);
    expectDrawnWithoutClipping(w, "frmAPAS", {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace bloodbanktest
