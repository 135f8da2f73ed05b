// The arterial blood gas window as a technologist uses it: a new result with the normal values
// from the database, printed; a saved one read back by position and saved again; a failed save
// taking its logbook row back with it; the accession-number check; the window drawn.
#include <gmock/gmock.h>

#include "BloodBankFixture.h"
#include "windows/bloodbank/frmABG.h"

using ::testing::HasSubstr;

namespace bloodbanktest {
namespace {

class ABG : public BloodBankTest {
protected:
    void SetUp() override {
        BloodBankTest::SetUp();
        // Every normal value but the base excess's, which keeps its design text.
        for (const auto& [index, value] : std::vector<std::pair<QString, QString>>{{"15", "7.36 - 7.44"},
                                                                                   {"16", "36 - 44 mmHg"},
                                                                                   {"17", "83 - 108 mmHg"},
                                                                                   {"18", "22 - 26 mmol/L"},
                                                                                   {"20", "95 - 99%"},
                                                                                   {"21", "16 - 22 ml/dl"}})
            lab.exec("insert into tbLabABGValues (ValueSet, BoxIndex, ResultValue) values ('1', ?, ?)",
                     {index, value});
    }
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmABG", enter, button);
    }
    static QString box(int i) { return QString("txtResults(%1)").arg(i); }
};

// Print on a new request: the normal values came from the database box by box; the save logs the
// request with the hidden release pickers as its second date, sends the 30 texts in mode 0 in one
// transaction, verifies, signs off and prints under the blood gas's caption.
TEST_F(ABG, NewResultWithItsNormalValuesIsSavedVerifiedAndPrinted) {
    lab.seedRequest("R700").exam("H", "R");
    const Shown shown = open(
        "R700",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, box(15)), "7.36 - 7.44");
            EXPECT_EQ(text(w, box(19)), "O+/-2 mmol/L");
            EXPECT_EQ(text(w, box(21)), "16 - 22 ml/dl");
            EXPECT_FALSE(w.control("dtFinishedDate").Visible());
            u.type(w.control("txtAccNum"), "G-1");
            u.key(w.control("txtAccNum"), Qt::Key_Return);
            EXPECT_TRUE(w.control("dtSubmitted").hasFocus());
            for (const auto& [i, value] : std::vector<std::pair<int, QString>>{
                     {0, "120/80"}, {7, "Left radial"}, {8, "7.41"}, {9, "40"}, {14, "18"}, {22, "Dr. Cruz"}})
                u.type(w.control(box(i)), value);
            u.type(w.control("rtfComments"), "On room air");
        },
        "cmdPrint");
    const QStringList values = sent("Lab_Save_ABG");
    ASSERT_EQ(values.size(), 31);
    EXPECT_EQ(values.mid(0, 2), QStringList({"0", "R700"}));
    EXPECT_TRUE(isSaveDateTime(values[2]));
    EXPECT_EQ(values[3], values[2]);  // the release, set at opening like the received time
    EXPECT_EQ(values[4], "G-1");
    EXPECT_EQ(values.mid(5, 23), QStringList({"120/80",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "Left radial",
                                              "7.41",
                                              "40",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "18",
                                              "7.36 - 7.44",
                                              "36 - 44 mmHg",
                                              "83 - 108 mmHg",
                                              "22 - 26 mmol/L",
                                              "O+/-2 mmol/L",
                                              "95 - 99%",
                                              "16 - 22 ml/dl",
                                              "Dr. Cruz"}));
    EXPECT_EQ(values[28], "On room air");
    EXPECT_THAT(values[29].toStdString(), ::testing::MatchesRegex("[0-9]+/[0-9]+/[0-9]{4}"));
    EXPECT_THAT(values[30].toStdString(), ::testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2} [AP]M"));
    EXPECT_EQ(sent("Lab_PellocDLL_SaveToLogbook").value(4), sent("Lab_PellocDLL_SaveToLogbook").value(3));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_ABG",
                                        "check", "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R700'"), "True");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "Urine Wright Result");
    for (const char* t :
         {"LABORATORY", "120/80", "Left radial", "7.41", "7.36 - 7.44", "On room air", "Dr. Cruz"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

// A saved row fills boxes 0 to 18 from positions 1 to 19 and boxes 19 to 22 from 21 to 24, over
// the normal values; the comments by name, the release from the LRA time. Save then saves in mode
// 1 without the last edit or a verification, signs off, prints and closes.
TEST_F(ABG, SavedRowIsReadByPositionAndSavedAgainInModeOne) {
    lab.seedRequest("R701").exam("H", "R");
    seedPositionalRow("R701");
    lab.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R701', '900001')");
    const Shown shown = open(
        "R701",
        [](ui::Form& w, User& u) {
            for (int i = 0; i <= 18; ++i) EXPECT_EQ(text(w, box(i)), QString("P%1").arg(i + 1)) << i;
            for (int i = 19; i <= 22; ++i) EXPECT_EQ(text(w, box(i)), QString("P%1").arg(i + 2)) << i;
            EXPECT_EQ(text(w, "rtfComments"), "P20");
            EXPECT_EQ(text(w, "txtAccNum"), "S-77");
            EXPECT_EQ(core::pickerPairValue(w, "dtFinishedDate", "dtFinishedTime").toQDateTime(),
                      QDateTime(QDate(2024, 3, 4), QTime(9, 15)));
            EXPECT_EQ(picker(w, "dtReportDate").toQDateTime().date(), QDate(2024, 3, 4));
            u.key(w.control("txtAccNum"), Qt::Key_Return);
        },
        "cmdSave");
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_Save_ABG", "commit"}));
    const QStringList values = sent("Lab_Save_ABG");
    EXPECT_EQ(values.mid(0, 5),
              QStringList({"1", "R701", "03/04/2024 08:05 AM", "03/04/2024 09:15 AM", "S-77"}));
    EXPECT_EQ(values.value(29), "3/4/2024");
    EXPECT_EQ(values.value(30), "11:20:00 AM");
    EXPECT_EQ(lab.query("select ResultDate from tbLabResultHeader where RequestNum = 'R701'"),
              "3/4/2024 11:20:00 AM");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R701'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "Urine Wright Result");
}

// The save is one transaction: when the result statement fails after the logbook statement, the
// logbook row goes back too; the message shows and the window stays open with the entries.
TEST_F(ABG, FailedSaveTakesTheLogbookRowBack) {
    lab.seedRequest("R702").exam("H", "R");
    lab.exec("drop trigger trLabResultHcodesSave");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmABG", [](ui::Form& w, User& u) {
        u.type(w.control("txtAccNum"), "G-2");
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "txtAccNum"), "G-2");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R702"));
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_ABG", "rollback"}));
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R702'"), "0");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_TRUE(lab.user.messages()[0].text.startsWith("Data was not saved! Error: ["));
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

// Enter in an empty box shows the accession-number message once and keeps the focus there.
TEST_F(ABG, BlankAccessionNumberOnEnterOnce) {
    lab.seedRequest("R703").exam("H", "R");
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.onShown("frmABG", [](ui::Form& w, User& u) {
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        EXPECT_TRUE(w.control("txtAccNum").hasFocus());
        u.key(w, Qt::Key_Escape);
    });
    lab.host->call("Show_Pelloc", QString("R703"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "You have to fill-in the ACCESSION NUMBER first.");
    EXPECT_EQ(sent("Lab_Save_ABG"), QStringList({"<not sent>"}));
}

TEST_F(ABG, WindowIsDrawnWithoutClippedTexts) {
    bloodbank::frmABG w(lab.session);
    expectDrawnWithoutClipping(w, "frmABG");
}

}  // namespace
}  // namespace bloodbanktest
