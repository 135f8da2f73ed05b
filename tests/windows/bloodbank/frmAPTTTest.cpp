// The coagulation timing window as a technologist uses it: a new timing saved, signed off and
// printed; a saved one reopened and verified; the row read back by name and by position; the
// layouts chosen by examination code and format codes; Back in the sign-off dialog; the
// sample-number check; the window drawn without clipped texts.
#include <gmock/gmock.h>

#include "BloodBankFixture.h"
#include "windows/bloodbank/frmAPTT.h"

using ::testing::HasSubstr;

namespace bloodbanktest {
namespace {

class APTT : public BloodBankTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmAPTT", enter, button);
    }
};

// Save on a new request: the logbook statement, then the result statement in mode 0 with the
// fourteen texts in order (the three date-times the server's time at opening, the hidden boxes
// empty), no verification; then the sign-off and the report under the examination's name.
TEST_F(APTT, NewTimingIsLoggedSavedSignedOffAndPrinted) {
    lab.seedRequest("R500").exam("H", "0").examCode("84");
    const Shown shown = open(
        "R500",
        [](ui::Form& w, User& u) {
            enterSampleNumber(w, u, "S-1");
            u.type(w.control("txtResult(0)"), "Clotting (optical)");
            u.type(w.control("txtResult(1)"), "12.0");
            u.type(w.control("txtResult(2)"), "13.5");
            u.type(w.control("txtResult(6)"), "1.10");
            u.type(w.control("txtResult(7)"), "92");
            u.type(w.control("rtfComments"), "Patient's sample fine");
        },
        "cmdSave");
    const QStringList values = sent("Lab_Save_APTT");
    ASSERT_EQ(values.size(), 15);
    EXPECT_EQ(values.mid(0, 2), QStringList({"0", "R500"}));
    EXPECT_EQ(values.mid(4), QStringList({"S-1", "Clotting (optical)", "12.0", "13.5", "", "", "", "1.10",
                                          "92", "Patient`s sample fine", values[14]}));
    EXPECT_TRUE(isSaveDateTime(values[2])) << values[2].toStdString();
    EXPECT_EQ(values[3], values[2]);
    EXPECT_EQ(values[14], values[2]);
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_APTT", "commit"}));
    EXPECT_EQ(sent("Lab_PellocDLL_SaveToLogbook").value(5), "S-1");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R500'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "Exam 84");
    for (const char* t : {"Clotting (optical)", "12.0", "13.5", "1.10", "92", "Patient`s sample fine",
                          "GENERAL HOSPITAL", "12 Rizal Avenue", "Jose Reyes"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

// What one save wrote, the next opening shows; Verify then saves in mode 1 after the last edit
// and verifies the request.
TEST_F(APTT, SavedTimingReopensAndVerifyVerifiesInModeOne) {
    lab.seedRequest("R501").exam("H", "A").examCode("207");
    open(
        "R501",
        [](ui::Form& w, User& u) {
            enterSampleNumber(w, u, "S-2");
            u.type(w.control("txtResult(0)"), "Manual");
            u.type(w.control("txtResult(1)"), "31.0");
            u.type(w.control("txtResult(2)"), "45.2");
            u.type(w.control("txtResult(5)"), "33.1");
            u.type(w.control("rtfComments"), "Corrected on mixing");
        },
        "cmdSave");
    const QString released = sent("Lab_Save_APTT").value(14);
    lab.session.WindowFlags = {};
    const qsizetype secondSave = lab.traced().size();
    const Shown shown = open(
        "R501",
        [&](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtAccNum"), "S-2");
            EXPECT_EQ(text(w, "txtResult(0)"), "Manual");
            EXPECT_EQ(text(w, "txtResult(1)"), "31.0");
            EXPECT_EQ(text(w, "txtResult(2)"), "45.2");
            EXPECT_EQ(text(w, "txtResult(5)"), "33.1");
            EXPECT_EQ(text(w, "rtfComments"), "Corrected on mixing");
            EXPECT_EQ(core::saveDateTimeText(core::pickerPairValue(w, "dtFinishedDate", "dtFinishedTime")),
                      released);
            u.key(w.control("txtAccNum"), Qt::Key_Return);  // off the sample number, which has the focus
        },
        "cmdVerify");
    EXPECT_EQ(saveSteps(secondSave), QStringList({"begin", "check", "Lab_ResultSaveLastEdit", "Lab_Save_APTT",
                                                  "check", "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(sent("Lab_Save_APTT").mid(4, 10),
              QStringList({"S-2", "Manual", "31.0", "45.2", "", "", "33.1", "", "", "Corrected on mixing"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R501'"), "True");
    EXPECT_TRUE(shown.signedOff);
}

// Boxes 1 to 7 take the columns at positions 2 to 8; the method, the remarks and the release come
// by name (Result1, Result9, result20), the rest from the saved header.
TEST_F(APTT, SavedRowIsReadByPositionAndByName) {
    lab.seedRequest("R502").exam("H", "0").examCode("84");
    seedPositionalRow("R502", {"Result20"});
    lab.user.onShown("frmAPTT", [](ui::Form& w, User& u) {
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(text(w, QString("txtResult(%1)").arg(i)), QString("P%1").arg(i + 1)) << i;
        EXPECT_EQ(text(w, "txtResult(0)"), "P1");
        EXPECT_EQ(text(w, "rtfComments"), "P9");
        EXPECT_EQ(text(w, "txtAccNum"), "S-77");
        EXPECT_EQ(picker(w, "dtFinishedDate").toQDateTime().date(), QDate(2024, 3, 4));
        EXPECT_EQ(core::pickerPairValue(w, "dtFinishedDate", "dtFinishedTime").toQDateTime().time(),
                  QTime(16, 45));
        EXPECT_EQ(core::pickerPairValue(w, "dtSubmitted", "dtSubmittedTime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(8, 5)));
        EXPECT_EQ(core::pickerPairValue(w, "dtLRADate", "dtLRATime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(9, 15)));
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R502"));
}

struct LayoutRow {
    const char* code;
    const char* valueType;
    bool mixing;      // box 5
    bool inr;         // boxes 6 and 7
    const char* row;  // the caption of Label3(0)
};

void PrintTo(const LayoutRow& row, std::ostream* os) { *os << row.code << "/" << row.valueType; }

class APTTLayouts : public APTT, public ::testing::WithParamInterface<LayoutRow> {};

// The INR boxes follow the examination code in every layout; the mixing box only outside the
// ValueType "1" layout, which keeps its design caption and hides the coloured band.
TEST_P(APTTLayouts, BoxesFollowTheExamCodeAndLayout) {
    const LayoutRow& row = GetParam();
    lab.seedRequest("R510").exam("H", row.valueType).examCode(row.code);
    lab.user.onShown("frmAPTT", [&](ui::Form& w, User& u) {
        EXPECT_EQ(w.control("txtResult(5)").Visible(), row.mixing);
        EXPECT_EQ(w.control("Label3(5)").Visible(), row.mixing);
        for (const char* name : {"txtResult(6)", "txtResult(7)", "Label3(6)", "Label3(7)"})
            EXPECT_EQ(w.control(name).Visible(), row.inr) << name;
        EXPECT_FALSE(w.control("txtResult(3)").Visible());
        EXPECT_FALSE(w.control("txtResult(4)").Visible());
        EXPECT_EQ(text(w, "Label3(0)"), row.row);
        EXPECT_EQ(w.control("Label4").Visible(), QString(row.valueType) != "1");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R510"));
}

INSTANTIATE_TEST_SUITE_P(ByCode, APTTLayouts,
                         ::testing::Values(LayoutRow{"84", "0", false, true, "TIME"},
                                           LayoutRow{"516", "1", false, true, "   TIME"},
                                           LayoutRow{"207", "A", true, false, "TIME"},
                                           LayoutRow{"207", "1", false, false, "   TIME"},
                                           LayoutRow{"APTT", "0", false, false, "TIME"}),
                         [](const auto& info) {
                             return std::string("Code") + info.param.code + "ValueType" +
                                    info.param.valueType;
                         });

// Back in the sign-off dialog: no report, and the window stays open with its buttons enabled;
// Exit then closes it.
TEST_F(APTT, BackInTheSignOffKeepsTheWindowOpenWithoutPrinting) {
    lab.seedRequest("R520").exam("H", "0");
    lab.user.onShown("frmAPTT", [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "S-3");
        u.press(w.control("cmdPrint"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.control("cmdSave").widget()->isEnabled());
        EXPECT_EQ(text(w, "txtAccNum"), "S-3");
        u.press(w.control("cmdExam(1)"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdBack")); });
    lab.host->call("Show_Pelloc", QString("R520"));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R520'"), "True");
    EXPECT_FALSE(lab.user.windowsShown().contains("frmReportViewer"));
}

// Enter in a blank sample-number box shows the message once (no Tab follows a refused box) and
// keeps the focus there; Escape closes the window without the message or a save.
TEST_F(APTT, BlankSampleNumberOnEnterOnceAndEscapeClosesWithoutSaving) {
    lab.seedRequest("R530").exam("H", "0");
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.onShown("frmAPTT", [](ui::Form& w, User& u) {
        w.control("txtAccNum").SetFocus();
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        EXPECT_TRUE(w.control("txtAccNum").hasFocus());
        u.type(w.control("txtAccNum"), "S-4");
        // The check hands the focus to the received date, and the Tab then moves on to its time.
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        EXPECT_TRUE(w.control("dtSubmittedTime").hasFocus());
        u.key(w, Qt::Key_Escape);
    });
    lab.host->call("Show_Pelloc", QString("R530"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(sent("Lab_Save_APTT"), QStringList({"<not sent>"}));
}

TEST_F(APTT, WindowIsDrawnWithoutClippedTexts) {
    lab.session.RequestInfo.Code = "84";
    bloodbank::frmAPTT w(lab.session);
    expectDrawnWithoutClipping(w, "frmAPTT", {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace bloodbanktest
