// The ANA panel as a technologist uses it: a new panel typed, saved, signed off and printed; a
// saved panel reopened and saved again by a clerk; the window drawn without clipped texts.
#include <gmock/gmock.h>

#include "frmNormalRangeFixture.h"
#include "platform/controls/TextBox.h"
#include "windows/numeric/frmANAPanel.h"

using ::testing::HasSubstr;

namespace fixed_field {
namespace {

QString text(ui::Form& w, int index) {
    return w.control<controls::TextBox>(QString("txtResult(%1)").arg(index)).Text();
}

class ANAPanel : public FixedFieldTest {};

// A new panel starts with the two substrates; the save sends the request number and the fifteen
// fields in order, trimmed, the untouched substrates and empty fields included, with the logbook
// (no sample number) and the verification in one transaction; the report shows them.
TEST_F(ANAPanel, NewPanelSavesItsFifteenFieldsAndPrintsThem) {
    lab.seedRequest("R800").exam("H", "Y");
    const Shown shown = open(
        "R800", 0, "frmANAPanel",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, 0), "HEP-2 CELLS");
            EXPECT_EQ(text(w, 4), "Crithidia luciliae");
            for (const char* hidden : {"txtAccNum", "dtSubmitted", "dtFinishedDate", "lblLabels(9)"})
                EXPECT_FALSE(w.control(hidden).Visible()) << hidden;
            u.type(w.control("txtResult(1)"), " POSITIVE ");
            u.type(w.control("txtResult(2)"), "Speckled");
            u.type(w.control("txtResult(3)"), "1:320");
            u.type(w.control("txtResult(5)"), "NEGATIVE");
            u.type(w.control("txtResult(9)"), "POSITIVE");
            u.type(w.control("txtResult(14)"), "No LE cells seen");
        },
        "cmdPrint");
    EXPECT_EQ(sent("LAB_Save_ANAPanel"),
              QStringList({"R800", "HEP-2 CELLS", "POSITIVE", "Speckled", "1:320", "Crithidia luciliae",
                           "NEGATIVE", "", "", "", "POSITIVE", "", "", "", "", "No LE cells seen"}));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "LAB_Save_ANAPanel",
                                        "check", "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(sent("Lab_PellocDLL_SaveToLogbook").value(5), "");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R800'"), "True");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "ANA PANEL");
    for (const char* t : {"HEP-2 CELLS", "Speckled", "1:320", "Crithidia luciliae", "No LE cells seen",
                          "Antibody to SSA Antigen", "GENERAL HOSPITAL", "Jose Reyes"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

// A saved panel fills every field, a NULL column as an empty field over the preset substrate; a
// clerk can only save, which signs off and prints too, without verifying.
TEST_F(ANAPanel, SavedPanelReopensAndAClerksSaveStillPrints) {
    lab.seedRequest("R801").exam("H", "Y");
    lab.exec(
        "insert into tbLabResultANAPanel (RequestNum, NSubstrate, NResult, DSubstrate, RNPResult, Others) "
        "values ('R801', null, 'NEGATIVE', 'Crithidia', 'POSITIVE', 'Weak')");
    lab.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R801', '900001')");
    lab.host->put("Clerk", true);
    const Shown shown = open(
        "R801", 0, "frmANAPanel",
        [](ui::Form& w, User&) {
            EXPECT_EQ(text(w, 0), "");
            EXPECT_EQ(text(w, 1), "NEGATIVE");
            EXPECT_EQ(text(w, 4), "Crithidia");
            EXPECT_EQ(text(w, 12), "POSITIVE");
            EXPECT_EQ(text(w, 13), "Weak");
            EXPECT_FALSE(w.control("fraMedTech").widget()->isEnabled());
        },
        "cmdSave");
    EXPECT_EQ(sent("LAB_Save_ANAPanel"), QStringList({"R801", "", "NEGATIVE", "", "", "Crithidia", "", "", "",
                                                      "", "", "", "", "POSITIVE", "Weak", ""}));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "LAB_Save_ANAPanel", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R801'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "ANA PANEL");
}

struct ButtonRow {
    const char* button;
    bool verifies;
};

void PrintTo(const ButtonRow& row, std::ostream* os) { *os << row.button; }

class ANAPanelButtons : public FixedFieldTest, public ::testing::WithParamInterface<ButtonRow> {};

// Every button that saves also signs off and prints the panel; Verify and Print also verify.
TEST_P(ANAPanelButtons, EveryButtonSavesSignsOffAndPrints) {
    const ButtonRow& row = GetParam();
    lab.seedRequest("R810").exam("H", "Y");
    const Shown shown = open(
        "R810", 0, "frmANAPanel", [](ui::Form& w, User& u) { u.type(w.control("txtResult(7)"), "NEGATIVE"); },
        row.button);
    EXPECT_EQ(sent("LAB_Save_ANAPanel").value(8), "NEGATIVE");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R810'"),
              row.verifies ? "True" : "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "ANA PANEL");
    EXPECT_THAT(shown.report.toStdString(), HasSubstr("Antibody to Sci 70 Antigen"));
}

INSTANTIATE_TEST_SUITE_P(EveryButton, ANAPanelButtons,
                         ::testing::Values(ButtonRow{"cmdSave", false}, ButtonRow{"cmdVerify", true},
                                           ButtonRow{"cmdPrint", true}),
                         [](const auto& info) { return std::string(info.param.button); });

// The window sees the keys first: an apostrophe typed in a field becomes a backquote, and Ctrl+I
// in any field opens the result-inquiry viewer without touching the field.
TEST_F(ANAPanel, ApostropheAndCtrlIInAnyField) {
    lab.seedRequest("R820").exam("H", "Y");
    lab.user.onShown("frmResultInquiry", [](ui::Form& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.user.onShown("frmANAPanel", [](ui::Form& w, User& u) {
        u.type(w.control("txtResult(13)"), "Pt's serum");
        EXPECT_EQ(text(w, 13), "Pt`s serum");
        u.key(w.control("txtResult(0)"), Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(text(w, 0), "HEP-2 CELLS");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R820"), int16_t(0));
    EXPECT_TRUE(lab.user.windowsShown().contains("frmResultInquiry"));
    EXPECT_EQ(sent("LAB_Save_ANAPanel"), QStringList({"<not sent>"}));
}

TEST_F(ANAPanel, PanelIsDrawnWithoutClippedTexts) {
    numeric::frmANAPanel w(lab.session);
    expectDrawnWithoutClipping(w, "frmANAPanel");
}

}  // namespace
}  // namespace fixed_field
