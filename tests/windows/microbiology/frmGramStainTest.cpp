// The Gram stain window as a technologist uses it: findings typed and put in by the function
// keys, saved, signed off and printed; a saved stain reopened and verified; the buttons under and
// without verify mode; a failing save rolled back with the window kept; the sample-number check;
// the reagent use posted once; the window drawn without clipped texts.
#include <gmock/gmock.h>

#include "MicrobiologyFixture.h"
#include "support/VerifyRows.h"
#include "windows/microbiology/frmGramStain.h"

using ::testing::HasSubstr;

namespace microbiologytest {
namespace {

class GramStain : public MicrobiologyTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmGramStain", enter, button);
    }
    static QString box(int i) { return QString("txtResult(%1)").arg(i); }
    // Types the sample number and leaves it with Enter, which hands the focus to the received date.
    static void enterSampleNumber(ui::Form& w, User& u, const QString& number) {
        u.type(w.control("txtAccNum"), number);
        u.key(w.control("txtAccNum"), Qt::Key_Return);
    }
    bool verified(qsizetype from = 0) const { return saveSteps(from).contains("LAB_Save_VerifyResults"); }
};

// Save on a new request: F1, F7 and F8 put their phrases in (F7 replacing what the box held),
// typed texts are sent trimmed with the apostrophe as a backquote, in box order after the request;
// the logbook row gets the sample number; nothing is verified; the report shows the findings.
TEST_F(GramStain, NewStainIsLoggedSavedSignedOffAndPrinted) {
    lab.seedRequest("R700").exam("H", "K");
    const Shown shown = open(
        "R700",
        [](ui::Form& w, User& u) {
            enterSampleNumber(w, u, "G-1");
            u.type(w.control(box(0)), "  Sputum ");
            u.key(w.control(box(1)), Qt::Key_F1);
            u.type(w.control(box(3)), "many");
            u.key(w.control(box(3)), Qt::Key_F7);
            u.key(w.control(box(6)), Qt::Key_F8);
            u.key(w.control(box(7)), Qt::Key_F4);
            u.pressTab(w.control("tabGram"), 1);
            u.type(w.control(box(10)), "Patient's second sample");
            u.type(w.control(box(14)), "None");
        },
        "cmdSave");
    EXPECT_EQ(sent("LAB_Save_GramStain"),
              QStringList({"R700", "Sputum", "NO MICRO-ORGANISMS SEEN", "",
                           "PRESENCE OF INTRACELLULAR AND EXTRACELLULAR GRAM NEGATIVE DIPLOCCOCI", "", "",
                           "RARE", "++", "", "", "Patient`s second sample", "", "", "", "None"}));
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "LAB_Save_GramStain", "commit"}));
    EXPECT_EQ(sent("Lab_PellocDLL_SaveToLogbook").value(5), "G-1");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R700'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "GRAM STAIN");
    for (const char* t : {"GRAM STAIN", "Sputum", "NO MICRO-ORGANISMS SEEN", "RARE",
                          "Patient`s second sample", "GENERAL HOSPITAL", "Jose Reyes"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

// What one save stored, the next opening shows in the same boxes, with an empty sample number
// and today's pickers; Verify then saves again and verifies, without a second logbook row.
TEST_F(GramStain, SavedStainReopensInItsBoxesAndVerifyVerifies) {
    lab.seedRequest("R701").exam("H", "K");
    open(
        "R701",
        [](ui::Form& w, User& u) {
            enterSampleNumber(w, u, "G-2");
            for (int i = 0; i < 15; ++i) {
                if (i == 10) u.pressTab(w.control("tabGram"), 1);
                u.type(w.control(box(i)), QString("T%1").arg(i));
            }
        },
        "cmdSave");
    const qsizetype second = lab.traced().size();
    open(
        "R701",
        [](ui::Form& w, User&) {
            for (int i = 0; i < 15; ++i) EXPECT_EQ(text(w, box(i)), QString("T%1").arg(i)) << i;
            EXPECT_EQ(text(w, "txtAccNum"), "");
            EXPECT_EQ(picker(w, "dtSubmitted").toQDateTime().date(), QDate::currentDate());
        },
        "cmdVerify");
    EXPECT_EQ(saveSteps(second), QStringList({"begin", "check", "LAB_Save_GramStain", "check",
                                              "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R701'"), "True");
    EXPECT_EQ(lab.query("select AccessionNum from tbLabLogbook where RequestNum = 'R701'"), "G-2");
}

class GramStainButtons : public GramStain, public ::testing::WithParamInterface<testsupport::VerifyRow> {};

// Every button saves, signs off and prints (the plain controller); it verifies on Verify and
// Print, and under verify mode exactly when the logbook row existed before.
TEST_P(GramStainButtons, VerifyAsTheButtonAndModeSay) {
    const testsupport::VerifyRow& row = GetParam();
    lab.seedRequest("R710").exam("H", "K");
    if (row.logged) lab.exec("insert into tbLabLogbook (RequestNum, AccessionNum) values ('R710', 'G-0')");
    lab.host->put("VerifyMode", row.verifyMode);
    const Shown shown = open(
        "R710", [](ui::Form& w, User& u) { u.type(w.control(box(0)), "Urine"); }, row.button);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R710'"),
              row.verified ? "True" : "False");
    EXPECT_EQ(verified(), row.verified);
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "GRAM STAIN");
}

INSTANTIATE_TEST_SUITE_P(Buttons, GramStainButtons, testsupport::verifyRows(), testsupport::verifyRowName);

// A failing statement rolls the whole save back and shows only the database's text; the window
// stays open with what the user typed, and no sign-off or report follows.
TEST_F(GramStain, FailedSaveRollsBackAndKeepsTheWindow) {
    lab.seedRequest("R720").exam("H", "K");
    lab.exec(
        "create trigger trRefuse before insert on tbLabResultGramStain "
        "begin select raise(abort, 'Gram stain refused'); end");
    lab.user.answer(ui::App::Title(), ui::vbOK);
    lab.user.onShown("frmGramStain", [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "G-3");
        u.type(w.control(box(0)), "Pus");
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, box(0)), "Pus");
        EXPECT_TRUE(w.control("cmdSave").widget()->isEnabled());
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R720"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbExclamation);
    EXPECT_THAT(lab.user.messages()[0].text.toStdString(), HasSubstr("Gram stain refused"));
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R720'"), "0");
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

// Enter in a blank sample number shows the message once and keeps the focus; with a number, the
// focus goes to the received date. Escape closes the window without a save.
TEST_F(GramStain, SampleNumberCheckOnEnterAndEscapeCloses) {
    lab.seedRequest("R730").exam("H", "K");
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.onShown("frmGramStain", [](ui::Form& w, User& u) {
        EXPECT_TRUE(w.control("cmdExam(1)").hasFocus());
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        EXPECT_TRUE(w.control("txtAccNum").hasFocus());
        u.type(w.control("txtAccNum"), "G-4");
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        EXPECT_TRUE(w.control("dtSubmitted").hasFocus());
        u.key(w, Qt::Key_Escape);
    });
    lab.host->call("Show_Pelloc", QString("R730"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(count("LAB_Save_GramStain"), 0);
}

// The chosen reagent's items are posted by the first save only; reopening shows the charged
// reagent, locked.
TEST_F(GramStain, ReagentUseIsPostedOnce) {
    lab.seedRequest("R740").exam("H", "K").reagent("RG-M", "LAB-MIC");
    seedReagent("R740");
    for (int press = 0; press < 2; ++press) {
        open(
            "R740",
            [&](ui::Form& w, User&) {
                ASSERT_TRUE(w.control("cboReagent").Visible());
                if (press == 0) {
                    w.control<controls::ComboBox>("cboReagent").setListIndex(0);
                } else {
                    EXPECT_EQ(text(w, "cboReagent"), "Stain kit");
                    EXPECT_FALSE(w.control("cboReagent").Enabled());
                }
            },
            "cmdSave");
    }
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard where RefNum = 'LR740'"), "1");
}

// The printed page carries the stored findings.
TEST_F(GramStain, PrintedPageShowsTheFindings) {
    lab.seedRequest("R750").exam("H", "K");
    const QString page = printed(
        "R750", "frmGramStain", [](ui::Form& w, User& u) { u.type(w.control(box(9)), "Few coccobacilli"); },
        "cmdPrint", "GramStain-0001.pdf");
    for (const char* t : {"GRAM STAIN", "COCCOBACILLI", "Few coccobacilli", "GENERAL HOSPITAL"})
        EXPECT_THAT(page.toStdString(), HasSubstr(t));
}

TEST_F(GramStain, WindowIsDrawnWithoutClippedTexts) {
    lab.seedRequest("R760").exam("H", "K");
    lab.session.RequestInfo.RequestNum = "R760";
    microbiology::frmGramStain w(lab.session);
    expectDrawnWithoutClipping(w, "frmGramStain", {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace microbiologytest
