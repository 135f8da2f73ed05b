// The crossmatching window as a technologist uses it: a crossmatch picked from the lists, saved,
// signed off and printed; a typing-layout result read back by position and verified without a
// print; the blood-type text; the examination-code variant; Enter through the lists; the window
// drawn in both layouts.
#include <gmock/gmock.h>

#include "BloodBankFixture.h"
#include "windows/bloodbank/frmCrossmatching.h"

using ::testing::HasSubstr;

namespace bloodbanktest {
namespace {

class Crossmatching : public BloodBankTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmCrossmatching", enter, button);
    }
    static QString box(int i) { return QString("txtResult(%1)").arg(i); }
    static void pick(ui::Form& w, const QString& list, int item) {
        w.control<controls::ComboBox>(list).setListIndex(item);  // the user picks the item
    }
};

// Save on a new crossmatch: each list fills its box (the AUTOCONTROL lists of the first three
// phases too), the blood type is built from the two lists; the save logs the request and sends the
// 42 texts in mode 0 (value 27 empty, the phase flags "0"), without verifying; the sign-off and the
// report follow.
TEST_F(Crossmatching, CrossmatchPickedFromTheListsIsSavedAndPrinted) {
    lab.seedRequest("R950").exam("X", "1").examCode("XM");
    const Shown shown = open(
        "R950",
        [](ui::Form& w, User& u) {
            EXPECT_FALSE(w.control("fraBloodTyping").Visible());
            EXPECT_TRUE(w.control("fraCrossmatch(1)").Visible());
            enterSampleNumber(w, u, "B-1");
            pick(w, "cboDonor", 4);
            pick(w, "cboComponent", 5);
            u.type(w.control(box(2)), "450 mL");
            u.type(w.control(box(3)), "DN-778");
            pick(w, "cboMaj1", 1);
            pick(w, "cboAuto1", 6);
            pick(w, "cboAuto4", 6);
            pick(w, "cboMajor", 0);
            pick(w, "cboABOGroup", 2);
            pick(w, "cboRhGroup", 1);
            u.type(w.control("txtExtraction"), "05/01/2024");
            u.type(w.control("txtExpiration"), "06/05/2024");
        },
        "cmdSave");
    const QStringList v = sent("Lab_Save_Crossmatching");
    ASSERT_EQ(v.size(), 43);
    EXPECT_EQ(v.mid(0, 2), QStringList({"0", "R950"}));
    EXPECT_TRUE(isSaveDateTime(v[2]));
    EXPECT_EQ(v[4], "B-1");
    EXPECT_EQ(v[5], "\"O\" Rh: POSITIVE");  // box 0
    EXPECT_EQ(v[6], "PACKED RBC");
    EXPECT_EQ(v[7], "450 mL");
    EXPECT_EQ(v[8], "DN-778");
    EXPECT_EQ(v[9], "COMPATIBLE");  // box 4
    EXPECT_EQ(v[12], "3+");         // box 7, Saline major
    EXPECT_EQ(v[23], "N/A");        // box 18, Saline autocontrol
    EXPECT_EQ(v[27], "");
    EXPECT_EQ(v[30], "\"O\" Rh: NEGATIVE");
    EXPECT_TRUE(isSaveDateTime(v[31]));
    EXPECT_EQ(v.mid(32, 5), QStringList({"05/01/2024", "06/05/2024", "0", "0", "0"}));
    EXPECT_EQ(v[41], "N/A");  // box 26, NaCl autocontrol
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook",
                                        "Lab_Save_Crossmatching", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R950'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "Exam XM");
    for (const char* t : {"\"O\" Rh: NEGATIVE", "PACKED RBC", "DN-778", "3+", "COMPATIBLE", "05/01/2024"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

// A typing-layout request shows only the grading; a saved row fills boxes 0 to 17 by position and
// 18 to 27 by name, the blood type comes from the request; Verify saves in mode 1 after the last
// edit, verifies, signs off and prints nothing.
TEST_F(Crossmatching, TypingResultReadBackAndVerifiedWithoutAPrint) {
    lab.seedRequest("R951").exam("X", "2");
    seedPositionalRow("R951");
    lab.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R951', '900001')");
    bool signedOff = false;
    lab.user.onShown("frmCrossmatching", [](ui::Form& w, User& u) {
        EXPECT_TRUE(w.control("fraBloodTyping").Visible());
        EXPECT_FALSE(w.control("fraCrossmatch(1)").Visible());
        for (int i = 0; i <= 17; ++i) EXPECT_EQ(text(w, box(i)), QString("P%1").arg(i + 1)) << i;
        for (int i = 18; i <= 27; ++i) EXPECT_EQ(text(w, box(i)), QString("P%1").arg(i + 12)) << i;
        EXPECT_EQ(text(w, "rtfRemarks"), "P20");
        EXPECT_EQ(text(w, "txtExtraction"), "");
        EXPECT_EQ(text(w, "txtAccNum"), "S-77");
        EXPECT_EQ(core::pickerPairValue(w, "dtFinishedDate", "dtFinishedTime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(10, 30)));
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        u.press(w.control("cmdVerify"));
    });
    lab.user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
        signedOff = true;
        u.press(d.control("cmdFinish"));
    });
    lab.host->call("Show_Pelloc", QString("R951"));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_ResultSaveLastEdit", "Lab_Save_Crossmatching",
                                        "check", "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(sent("Lab_Save_Crossmatching").value(0), "1");
    EXPECT_EQ(sent("Lab_Save_Crossmatching").value(22), "P18");  // box 17
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R951'"), "True");
    EXPECT_TRUE(signedOff);
    EXPECT_FALSE(lab.user.windowsShown().contains("frmReportViewer"));
}

struct BloodTypeRow {
    int abo;  // -1: no choice
    int rh;
    const char* text;
};

// The patient's blood type from the two lists; a list without a choice gives nothing.
TEST_F(Crossmatching, BloodTypeTextFromTheTwoLists) {
    lab.seedRequest("R952").exam("X", "1");
    lab.user.onShown("frmCrossmatching", [](ui::Form& w, User& u) {
        for (const BloodTypeRow& row :
             {BloodTypeRow{1, -1, "\"B\" Rh: "}, BloodTypeRow{1, 0, "\"B\" Rh: POSITIVE"},
              BloodTypeRow{3, 1, "\"AB\" Rh: NEGATIVE"}}) {
            if (row.abo >= 0) pick(w, "cboABOGroup", row.abo);
            if (row.rh >= 0) pick(w, "cboRhGroup", row.rh);
            EXPECT_EQ(text(w, "txtBloodType"), row.text);
        }
        w.control<controls::TextBox>("txtBloodType").setText({});
        enterSampleNumber(w, u, "B-2");
        u.type(w.control("txtBloodType"), "o pos");
        EXPECT_EQ(text(w, "txtBloodType"), "O POS");
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R952"));
}

// Examination code "3": the interpretation row reads "Result: " and box 6 takes no typing, though
// its list still fills it; Enter in box 4 goes to the component list, and Enter there to box 1.
TEST_F(Crossmatching, ExamCodeThreeAndEnterThroughTheLists) {
    lab.seedRequest("R953").exam("X", "1").examCode("3");
    lab.user.onShown("frmCrossmatching", [](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, "lblPhaseRow(5)"), "Result: ");
        EXPECT_FALSE(w.control(box(6)).Enabled());
        pick(w, "cboMin1", 0);
        EXPECT_EQ(text(w, box(6)), "4+");
        enterSampleNumber(w, u, "B-3");
        u.type(w.control(box(4)), "x");
        u.key(w.control(box(4)), Qt::Key_Return);
        EXPECT_TRUE(w.control("cboComponent").hasFocus());
        u.key(w.control("cboComponent"), Qt::Key_Return);
        EXPECT_TRUE(w.control(box(1)).hasFocus());
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R953"));
}

TEST_F(Crossmatching, WindowIsDrawnWithoutClippedTexts) {
    bloodbank::frmCrossmatching w(lab.session);
    expectDrawnWithoutClipping(w, "frmCrossmatching", {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace bloodbanktest
