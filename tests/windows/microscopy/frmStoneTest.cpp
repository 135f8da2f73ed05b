// The stone analysis window as a technologist uses it: the findings picked or typed, saved,
// signed off and printed; each button's verification; a saved analysis reopened with its method
// and its reported moment shown as saved; a refused save kept open.
#include <gmock/gmock.h>

#include "MicroscopyFixture.h"
#include "windows/microscopy/frmStone.h"

using ::testing::HasSubstr;

namespace microscopytest {
namespace {

class Stone : public MicroscopyTest {
protected:
    void SetUp() override {
        MicroscopyTest::SetUp();
        seedPickLists("Fecalysis", 10);
    }
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmStone", enter, button);
    }
};

// Save on a new request: the logbook row, then the analysis in mode 0 with its 18 values in
// order (an apostrophe kept as typed); no verification; the sign-off and the report.
TEST_F(Stone, NewAnalysisIsLoggedSavedSignedOffAndPrinted) {
    lab.seedRequest("R700").exam("H", "B");
    QStringList lists;
    const Shown shown = open(
        "R700",
        [&](ui::Form& w, User& u) {
            lists = items(w, "xCbo(9)");
            enterSampleNumber(w, u, "ST-1");
            EXPECT_TRUE(w.control("dtSubmittedTime").hasFocus());
            u.type(w.control("xCbo(0)"), "Yellowish");
            u.key(w.control("xCbo(0)"), Qt::Key_Return);
            EXPECT_TRUE(w.control("xCbo(1)").hasFocus());
            u.type(w.control("xCbo(1)"), "Fecalysis 1 c");
            u.type(w.control("xCbo(2)"), "Positive");
            u.type(w.control("xCbo(9)"), "5 mm");
            u.type(w.control("rtfComments"), "Patient's second stone");
            u.type(w.control("txtMethod"), "Chemical");
        },
        "cmdSave");
    EXPECT_EQ(lists, QStringList({"Fecalysis 9 a", "Fecalysis 9 b", "Fecalysis 9 c"}));
    const QStringList values = sent("Lab_Save_StoneAnalysis");
    ASSERT_EQ(values.size(), 18);
    EXPECT_EQ(values.mid(0, 2), QStringList({"0", "R700"}));
    EXPECT_EQ(values.mid(4, 13), QStringList({"ST-1", "Yellowish", "Fecalysis 1 c", "Positive", "", "", "",
                                              "", "", "", "5 mm", "Patient's second stone", "Chemical"}));
    EXPECT_EQ(values[3], values[2]);  // the LRA pickers took the same server time
    EXPECT_EQ(values[17], values[2]);
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook",
                                        "Lab_Save_StoneAnalysis", "commit"}));
    EXPECT_EQ(sent("Lab_PellocDLL_SaveToLogbook").value(5), "ST-1");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R700'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "");
    for (const char* t : {"Yellowish", "Fecalysis 1 c", "5 mm", "Patient's second stone", "Chemical", "ST-1",
                          "12 Rizal Avenue"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

struct ButtonRow {
    const char* button;
    bool verified;
};

class StoneButtons : public Stone, public ::testing::WithParamInterface<ButtonRow> {};

// The simple controller: every button saves, signs off, prints and closes; Verify and Print
// also verify the request after the save.
TEST_P(StoneButtons, EachButtonSavesSignsOffPrintsAndCloses) {
    lab.seedRequest("R701").exam("H", "B");
    const Shown shown = open(
        "R701", [](ui::Form& w, User& u) { enterSampleNumber(w, u, "ST-2"); }, GetParam().button);
    EXPECT_TRUE(shown.signedOff);
    EXPECT_FALSE(shown.report.isEmpty());
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R701'"),
              GetParam().verified ? "True" : "False");
}

INSTANTIATE_TEST_SUITE_P(Simple, StoneButtons,
                         ::testing::Values(ButtonRow{"cmdSave", false}, ButtonRow{"cmdVerify", true},
                                           ButtonRow{"cmdPrint", true}),
                         [](const auto& info) { return std::string(info.param.button); });

// A saved analysis opens with what it holds: the findings by position, the remarks, the saved
// method, the dates; the reported pair shows the saved moment and cannot be changed; a missing
// LRA time takes the server's. Saved again, it goes out in mode 1 and keeps its release.
TEST_F(Stone, SavedAnalysisReopensAndSavesAgainInModeOne) {
    lab.seedRequest("R702").exam("H", "B");
    lab.exec("insert into tbLabLogbook (RequestNum) values ('R702')");
    QMap<QString, QString> results;
    for (int k = 1; k <= 10; ++k) results[QString("Result%1").arg(k)] = QString("F%1").arg(k);
    results["Result20"] = "Smooth surface";
    seedResult("R702", results,
               {{"AccessionNum", "ST-9"},
                {"samplesubmitted", "2024-03-04 08:05:00"},
                {"ResultDate", "2024-03-04 11:20:00"},
                {"DateFinished", "2024-03-04 10:30:00"},
                {"Method", "Infrared"}});
    lab.session.RequestInfo = {};
    const Shown shown = open(
        "R702",
        [&](ui::Form& w, User&) {
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(text(w, QString("xCbo(%1)").arg(i)), QString("F%1").arg(i + 1)) << i;
            EXPECT_EQ(text(w, "rtfComments"), "Smooth surface");
            EXPECT_EQ(text(w, "txtAccNum"), "ST-9");
            EXPECT_EQ(text(w, "txtMethod"), "Infrared");
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtReportDate", "dtReportTime")),
                      when("2024-03-04T11:20:00"));
            EXPECT_FALSE(w.control("dtReportDate").Enabled());
            EXPECT_FALSE(w.control("dtReportTime").Enabled());
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtSubmitted", "dtSubmittedTime")),
                      when("2024-03-04T08:05:00"));
            EXPECT_EQ(pair(w, "dtLRADate", "dtLRATime").toQDateTime().date(), QDate::currentDate());
        },
        "cmdSave");
    const QStringList values = sent("Lab_Save_StoneAnalysis");
    ASSERT_EQ(values.size(), 18);
    EXPECT_EQ(values[0], "1");
    EXPECT_EQ(values[4], "ST-9");
    EXPECT_EQ(values[16], "Infrared");
    EXPECT_EQ(values[17], when("2024-03-04T10:30:00"));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_Save_StoneAnalysis", "commit"}));
    EXPECT_TRUE(shown.signedOff);
}

// Without a saved method the request's own is shown.
TEST_F(Stone, SavedAnalysisWithoutMethodShowsTheRequestsMethod) {
    lab.seedRequest("R703").exam("H", "B").examCode("STN");
    lab.exec("update tbLabExam set Method = 'Chemical spot test' where Code = 'STN'");
    seedResult("R703", {{"Result1", "Brown"}}, {{"AccessionNum", "ST-3"}});
    lab.user.onShown("frmStone", [](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, "txtMethod"), "Chemical spot test");
        EXPECT_EQ(text(w, "xCbo(0)"), "Brown");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R703"));
    EXPECT_EQ(sent("Lab_Save_StoneAnalysis"), QStringList({"<not sent>"}));
}

// A refused save rolls everything back, says so and keeps the window with the user's entries.
TEST_F(Stone, RefusedSaveRollsBackAndKeepsTheEntries) {
    lab.seedRequest("R704").exam("H", "B");
    lab.exec(
        "create trigger tbLabResultHcodesFull before insert on tbLabResultHcodes "
        "begin select raise(abort, 'The disk is full.'); end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmStone", [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "ST-4");
        u.type(w.control("xCbo(3)"), "Trace");
        u.press(w.control("cmdVerify"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "xCbo(3)"), "Trace");
        EXPECT_TRUE(w.control("cmdSave").Enabled());
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R704"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [The disk is full.]");
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R704'"), "0");
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

// A clerk can only save: the Med Tech frame stays disabled.
TEST_F(Stone, ClerkFindsTheMedTechButtonsDisabled) {
    lab.seedRequest("R705").exam("H", "B");
    lab.host->put("Clerk", true);
    lab.user.onShown("frmStone", [](ui::Form& w, User& u) {
        EXPECT_FALSE(w.control("fraMedTech").Enabled());
        u.key(w, Qt::Key_Escape);
    });
    lab.host->call("Show_Pelloc", QString("R705"));
}

TEST_F(Stone, WindowIsDrawnWithoutClippedTexts) {
    microscopy::frmStone w(lab.session);
    expectDrawnWithoutClipping(w, "frmStone");
}

}  // namespace
}  // namespace microscopytest
