// The surgical pathology window as a pathologist's clerk uses it: a new report typed on its
// tabs, saved in one transaction, signed off and printed with the verify flag of the button; the
// saved report reopened; the doctor look-ups; a failed save keeping the report; the edit-mode
// buttons; the histopathology-number check; the window drawn.
#include <gmock/gmock.h>

#include "PathologyFixture.h"
#include "core/SaveDateTime.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "windows/pathology/frmHistopath.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace pathologytest {
namespace {

class Histopath : public PathologyTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmHistopath", enter, button);
    }
    // The number typed (in lower case) and left with Enter, as the window opens with the focus in
    // it and keeps the focus there until it holds one.
    static void enterNumber(ui::Form& w, User& u, const QString& number) {
        u.type(w.control("txtHistopathNum"), number);
        u.key(w.control("txtHistopathNum"), Qt::Key_Return);
    }
    // Types a whole report: the number, the sections of both tabs.
    static void typeReport(ui::Form& w, User& u) {
        enterNumber(w, u, "sp-24-1");
        u.type(w.control("rtfSpecimen"), "Appendix");
        u.type(w.control("rtfDiagnosis"), "Right lower quadrant pain");
        u.type(w.control("rtfHistory"), "Acute suppurative appendicitis");
        showTab(w, u, "TabMain", 1);
        u.type(w.control("rtfGross"), "Received an appendix, 6 cm long");
        u.type(w.control("rtfComments"), "Margins free");
    }
};

// Save on a new request: one transaction holding the logbook statement (its seventh value the
// reader) and the 16 values in order, no verification; the report prints as not verified.
TEST_F(Histopath, NewReportIsSavedInOneTransactionSignedOffAndPrinted) {
    seedWithDoctors("R100", "H");
    const Shown shown = open("R100", typeReport, "cmdSave");
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_Histopath", "commit"}));
    const QStringList logbook = sent("Lab_PellocDLL_SaveToLogbook");
    ASSERT_EQ(logbook.size(), 7);
    EXPECT_EQ(logbook.mid(5), QStringList({"SP-24-1", "P1"}));
    const QStringList v = sent("Lab_Save_Histopath");
    ASSERT_EQ(v.size(), 16);
    EXPECT_EQ(v.mid(0, 8),
              QStringList({"0", "R100", "SP-24-1", "Appendix", "Acute suppurative appendicitis",
                           "Received an appendix, 6 cm long", "Right lower quadrant pain", "Margins free"}));
    EXPECT_EQ(v.mid(9, 4), QStringList({"P1", "D1", "Ramon Aquino, MD", ""}));
    EXPECT_EQ(v[15], "R1");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R100'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "Surgical Pathology / Cytology Report");
    for (const char* t : {"SP-24-1", "Appendix", "Acute suppurative appendicitis", "Margins free",
                          "NOT YET VERIFIED", "Teresa De Leon, MD", "Jose Reyes", "LABORATORY"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

struct ButtonRow {
    const char* button;
    bool verifyMode;
    bool verified;        // the request verified by the save
    bool reportVerified;  // the report's last parameter "True"
};

void PrintTo(const ButtonRow& r, std::ostream* os) {
    *os << r.button << (r.verifyMode ? " in verify mode" : "");
}

class HistopathButtons : public Histopath, public ::testing::WithParamInterface<ButtonRow> {};

// Every button saves, signs off and prints; the report carries whether the press verified. In
// verify mode the first save of a request logs it without verifying, whatever the button.
TEST_P(HistopathButtons, EachButtonPrintsWithItsVerifyFlag) {
    const ButtonRow& row = GetParam();
    seedWithDoctors("R110", "H");
    lab.host->put("VerifyMode", row.verifyMode);
    const Shown shown = open(
        "R110", [](ui::Form& w, User& u) { enterNumber(w, u, "h-2"); }, row.button);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R110'"),
              row.verified ? "True" : "False");
    EXPECT_EQ(count("LAB_Save_VerifyResults"), row.verified ? 1 : 0);
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.report.contains("NOT YET VERIFIED"), !row.reportVerified);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HistopathButtons,
    ::testing::Values(ButtonRow{"cmdSave", false, false, false}, ButtonRow{"cmdVerify", false, true, true},
                      ButtonRow{"cmdPrint", false, true, true}, ButtonRow{"cmdVerify", true, false, true}),
    [](const auto& info) {
        return std::string(info.param.button + 3) + (info.param.verifyMode ? "VerifyMode" : "");
    });

// What a save wrote, the next opening shows on both tabs and in the pickers; the next save is in
// mode 1 without a second logbook row.
TEST_F(Histopath, SavedReportReopensAndSavesAgainInModeOne) {
    seedWithDoctors("R120", "H");
    QString received, lra;
    open(
        "R120",
        [&](ui::Form& w, User& u) {
            typeReport(w, u);
            received = core::saveDateTimeText(core::pickerPairValue(w, "dtSubmitted", "dtSubmittedTime"));
            lra = core::saveDateTimeText(core::pickerPairValue(w, "dtLRADate", "dtLRATime"));
        },
        "cmdSave");
    const qsizetype second = lab.traced().size();
    lab.user.onShown("frmHistopath", [&](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, "txtHistopathNum"), "SP-24-1");
        EXPECT_EQ(text(w, "rtfSpecimen"), "Appendix");
        EXPECT_EQ(text(w, "rtfDiagnosis"), "Right lower quadrant pain");
        EXPECT_EQ(text(w, "rtfHistory"), "Acute suppurative appendicitis");
        EXPECT_EQ(text(w, "rtfGross"), "Received an appendix, 6 cm long");
        EXPECT_EQ(text(w, "rtfComments"), "Margins free");
        EXPECT_EQ(core::saveDateTimeText(core::pickerPairValue(w, "dtSubmitted", "dtSubmittedTime")),
                  received);
        EXPECT_EQ(core::saveDateTimeText(core::pickerPairValue(w, "dtLRADate", "dtLRATime")), lra);
        // The received time saved as the reported moment is asked for again: the user sets it.
        u.key(w.control("txtHistopathNum"), Qt::Key_Return);
        EXPECT_TRUE(w.control("dtSubmittedTime").hasFocus());
        u.key(w.control("dtSubmittedTime"), Qt::Key_Down);
        showTab(w, u, "TabMain", 1);
        u.type(w.control("rtfComments"), "; see supplement");
        u.press(w.control("cmdSave"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown("frmReportViewer", [](ui::Form& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.host->call("Show_Pelloc", QString("R120"));
    EXPECT_EQ(saveSteps(second), QStringList({"begin", "check", "Lab_Save_Histopath", "commit"}));
    EXPECT_EQ(lab.query("select Comments from tbLabResultHistopath where RequestNum = 'R120'"),
              "Margins free; see supplement");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultHistopath"), "1");
}

// The physician code "0" unlocks the name for a typed name, by Enter or by "..." (no search);
// both are saved as typed.
TEST_F(Histopath, PhysicianCodeZeroUnlocksATypedName) {
    seedWithDoctors("R130", "H");
    open(
        "R130",
        [](ui::Form& w, User& u) {
            enterNumber(w, u, "H-3");
            auto& name = w.control<controls::TextBox>("txtPhysician");
            retype(w, u, "txtPhysicianID", "0");
            u.press(w.control("cmdPhysician"));
            EXPECT_TRUE(name.widget()->isEnabled());
            EXPECT_FALSE(name.Locked());
            EXPECT_TRUE(name.hasFocus());
            retype(w, u, "txtPhysician", "Dr. Visiting Surgeon");
        },
        "cmdSave");
    EXPECT_FALSE(lab.user.windowsShown().contains("frmExamSearch"));
    EXPECT_EQ(sent("Lab_Save_Histopath").mid(10, 2), QStringList({"0", "Dr. Visiting Surgeon"}));
}

// A code typed in full finds its doctor; a search that picks nothing says "Invalid Doctor!" and
// leaves the boxes as they were.
TEST_F(Histopath, LookupsFillTheDoctorOrSayInvalid) {
    seedWithDoctors("R140", "H");
    lab.user.answer("Invalid Code", ui::vbOK);
    lab.user.onShown("frmExamSearch", [](ui::Form& d, User& u) { u.press(d.control("cmdClose")); });
    lab.user.onShown("frmHistopath", [](ui::Form& w, User& u) {
        enterNumber(w, u, "H-4");
        retype(w, u, "txtPhysicianID", "d2");
        u.key(w.control("txtPhysicianID"), Qt::Key_Return);
        EXPECT_EQ(text(w, "txtPhysicianID"), "D2");
        EXPECT_EQ(text(w, "txtPhysician"), "Miguel Castillo, MD");
        auto& reader = w.control<controls::TextBox>("txtDoctorID");
        static_cast<pathology::frmHistopath&>(w).cmdBrowseDoctor_Click();  // the hidden reader's "..."
        EXPECT_EQ(reader.Text(), "P1");
        EXPECT_EQ(text(w, "txtDoctorName"), "Teresa De Leon, MD");
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R140"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Invalid Doctor!");
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbExclamation);
}

// A save that fails takes its logbook row back with it and keeps the window open with the report
// typed, so nothing of it is lost; Exit then closes it.
TEST_F(Histopath, FailedSaveRollsBackAndKeepsTheReport) {
    seedWithDoctors("R150", "H");
    lab.exec(
        "create trigger trFull before insert on tbLabResultHistopath begin select raise(abort, 'disk full'); "
        "end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmHistopath", [](ui::Form& w, User& u) {
        typeReport(w, u);
        u.press(w.control("cmdPrint"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "rtfGross"), "Received an appendix, 6 cm long");
        EXPECT_TRUE(w.control("cmdSave").widget()->isEnabled());
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R150"));
    EXPECT_EQ(saveSteps().last(), "rollback");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_THAT(lab.user.messages()[0].text.toStdString(),
                HasSubstr("Data was not saved! Error: [disk full"));
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R150'"), "0");
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

struct EditRow {
    bool editMode;
    const char* examName;
    bool supplement;
    bool lupus;
};

void PrintTo(const EditRow& r, std::ostream* os) { *os << r.editMode << " " << r.examName; }

class HistopathEdit : public Histopath, public ::testing::WithParamInterface<EditRow> {};

// In edit mode the supplement button shows, and the lupus button for a name holding "RENAL" in
// capitals; both close the window without saving.
TEST_P(HistopathEdit, EditModeButtonsFollowTheExamName) {
    const EditRow& row = GetParam();
    seedWithDoctors("R160", "H");
    lab.exec(
        "update tbLabExam set ExamName = ? where Code = (select ExamCode from tbLabRequest where RequestNum "
        "= 'R160')",
        {QString(row.examName)});
    lab.host->put("EditMode", row.editMode);
    lab.user.onShown("frmHistopath", [&](ui::Form& w, User& u) {
        EXPECT_EQ(w.control("cmdSupplement").Visible(), row.supplement);
        EXPECT_EQ(w.control("cmdLupus").Visible(), row.lupus);
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R160"));
    EXPECT_EQ(count("Lab_Save_Histopath"), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, HistopathEdit,
                         ::testing::Values(EditRow{false, "RENAL BIOPSY", false, false},
                                           EditRow{true, "RENAL BIOPSY", true, true},
                                           EditRow{true, "Renal biopsy", true, false},
                                           EditRow{true, "Skin biopsy", true, false}));

// Leaving a blank number says so and keeps the focus; the switched-off third tab cannot be
// chosen, and Tab in the gross description does not reach it; Exit still closes the window.
TEST_F(Histopath, BlankNumberIsRefusedAndTheThirdTabStaysOff) {
    seedWithDoctors("R170", "H");
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.onShown("frmHistopath", [](ui::Form& w, User& u) {
        auto& tabs = w.control<controls::SSTab>("TabMain");
        EXPECT_FALSE(tabs.tabChoosable(2));
        w.control("txtHistopathNum").SetFocus();
        u.key(w.control("txtHistopathNum"), Qt::Key_Tab);
        EXPECT_TRUE(w.control("txtHistopathNum").hasFocus());
        u.type(w.control("txtHistopathNum"), "h-9");
        u.key(w.control("txtHistopathNum"), Qt::Key_Return);
        EXPECT_EQ(text(w, "txtHistopathNum"), "H-9");
        EXPECT_FALSE(w.control("txtHistopathNum").hasFocus());
        showTab(w, u, "TabMain", 1);
        u.key(w.control("rtfGross"), Qt::Key_F8);
        EXPECT_EQ(tabs.Tab(), 1);
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R170"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "You have to fill-in the HISTOPATH NUMBER first.");
}

// The window drawn as it opens in edit mode for a renal biopsy, its two extra buttons below the
// client area.
TEST_F(Histopath, WindowIsDrawnWithoutClippedTexts) {
    lab.session.HostSettings.EditMode = true;
    lab.session.RequestInfo.ExamName = "RENAL BIOPSY";
    pathology::frmHistopath w(lab.session);
    expectDrawnWithoutClipping(w, "frmHistopath", {"cmdLupus", "cmdSupplement"});
}

}  // namespace
}  // namespace pathologytest
