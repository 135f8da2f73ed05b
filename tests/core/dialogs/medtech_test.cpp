// The sign-off dialog as a user drives it: what it shows, what Finish saves, Back, the check on
// the verifier's box, the pickers it opens, and its shared instance.
#include <gmock/gmock.h>

#include "DialogFixture.h"
#include "core/dialogs/frmListMedTech.h"
#include "core/dialogs/frmMedTech.h"
#include "core/dialogs/frmSearchPatho.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"

using ::testing::ElementsAre;

namespace {

// Adds the sign-off dialog and its two pickers to the dialog fixture, all on one session. The
// user's steps run while the dialog is shown, so the code after show() sees the closed dialog and
// what it saved.
class SignOff : public DialogTest {
protected:
    // Stands in for a sign-off made earlier, so call it before show(). It clears the trace
    // afterwards, which leaves only the dialog's own calls for a test to compare.
    void saveSignOff(const QString& request, const QString& medTech, const QString& patho,
                     const QString& perform, const QString& department) {
        server.exec(
            "insert into tbLabSignOff (RequestNum, MedTechID, PathologistID, PerformCode, Department) "
            "values (?, ?, ?, ?, ?)",
            {com::Variant(request), com::Variant(medTech), com::Variant(patho), com::Variant(perform),
             com::Variant(department)});
        trace().clear();
    }
    // Shows the dialog for a request and runs the user's step in it.
    void show(const QString& request, User::Step step) {
        // The step has to be registered before Show, because it runs while the dialog is up.
        user.onShown("frmMedTech", std::move(step));
        dialog.setRequestNum(request);
        dialog.Show();
    }
    // Joins the events the script did not expect into one text, so a failed comparison with ""
    // prints them.
    QString expectClean() { return user.unexpected().join("\n"); }

    // The dialog is constructed from both pickers, so they must be declared before it; members are
    // built in this order and destroyed in reverse.
    core::frmListMedTech medTechPicker{session};
    core::frmSearchPatho pathologistPicker{session};
    core::frmMedTech dialog{session, medTechPicker, pathologistPicker};
};

// The saved row has no pathologist, so the default lookup supplies P1 and Finish writes it back
// with the other values. The request number is passed with spaces around it, and the first traced
// parameter shows that it is trimmed before the lookup.
TEST_F(SignOff, ShowsTheSavedSignOffAndTheDefaultPathologistAndFinishSavesThem) {
    saveSignOff("R100", "MT1", "", "MT2", "Medical Ward");
    show(" R100 ", [](ui::Form& w, User& u) {
        // The name is built as last name, comma, first name, space, middle name; Jose Reyes has no
        // middle name, so the space stays at the end.
        EXPECT_EQ(text(w, "txtPerformedBy"), "Reyes, Jose ");
        EXPECT_EQ(text(w, "txtMedTech"), "Dela Cruz, Maria Santos");
        EXPECT_EQ(text(w, "txtDepartment"), "Medical Ward");
        EXPECT_EQ(text(w, "txtPathologist"), "Teresa M. De Leon, M.D.");
        u.press(w.control("cmdFinish"));
    });
    // Both lookups come before the transaction, which encloses the update alone.
    EXPECT_THAT(trace().calls(), ElementsAre("LABORATORY..Lab_GetSelectedMedtech", "Lab_GetDefaultPatho",
                                             "BeginTrans", "LABORATORY..Lab_UpdateMedTech", "CommitTrans"));
    EXPECT_EQ(trace().entries().at(0).parameters.at(0), com::Variant(QString("R100")));
    EXPECT_EQ(savedSignOff("R100"), "MT1|P1|MT2|Medical Ward");
    EXPECT_FALSE(session.WindowFlags.MedTechCancelled);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(expectClean(), "");
}

// Without a saved performer (an empty code, or no sign-off at all) the user is the performer.
class PerformerDefault : public SignOff, public ::testing::WithParamInterface<bool> {};

// With true, a saved row has a performer code of blanks, which counts as no performer; with false
// there is no row. In both cases the session's employee supplies code and name: "Ana B. Cruz
// (Sgd.)" becomes "ANA B. CRUZ ", keeping the space before the removed part.
TEST_P(PerformerDefault, IsTheUserInUpperCaseWithoutSgd) {
    if (GetParam()) saveSignOff("R100", "MT1", "", "  ", "OB Ward");
    show("R100", [](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, "txtPerformedBy"), "ANA B. CRUZ ");
        EXPECT_EQ(text(w, "txtMedTech"), "");
        u.press(w.control("cmdFinish"));
    });
    // The saved MT1 survives Finish although the verifier's box is empty, so the saved ID does not
    // depend on the box's text. Without a row, verifier and department are both empty.
    EXPECT_EQ(savedSignOff("R100"), GetParam() ? "MT1|P1|E-77|OB Ward" : "|P1|E-77|");
    EXPECT_EQ(expectClean(), "");
}

INSTANTIATE_TEST_SUITE_P(SavedRow, PerformerDefault, ::testing::Values(true, false));

// R300 belongs to a section without a head, so no default pathologist is found. The typed name
// fills the box but gives no ID, and Finish then opens the picker in place of saving. The picker's
// step is registered first because the picker opens in the middle of the dialog's own step.
TEST_F(SignOff, FinishWithoutAPathologistIdOpensThePickerAndSavesNothing) {
    user.onShown<core::frmSearchPatho>([](core::frmSearchPatho& p, User&) {
        EXPECT_EQ(grid(p, "grdResults").TextMatrix(1, 0), "P2");  // searched with the typed name
        p.close();
    });
    show("R300", [](ui::Form& w, User& u) {
        u.type(w.control("txtPathologist"), "Santos");
        u.press(w.control("cmdFinish"));
        // Closing the picker without a pick returns to the open dialog; Back is needed to leave
        // it.
        EXPECT_TRUE(w.Visible());
        u.press(w.control("cmdBack"));
    });
    // A row with four empty values would read "|||", so this text shows that nothing was inserted.
    EXPECT_EQ(savedSignOff("R300"), "<no row>");
    EXPECT_EQ(expectClean(), "");
}

// R100 has a default pathologist, so the box must be cleared first. An empty box brings a message
// and no picker, unlike a typed name without an ID.
TEST_F(SignOff, FinishWithAnEmptyPathologistBoxIsIncomplete) {
    show("R100", [](ui::Form& w, User& u) {
        clear(u, w.control("txtPathologist"));
        // The answer is queued before the press, since the message box appears while Finish is
        // still being handled.
        u.answer(ui::App::Title(), ui::vbOK);
        u.press(w.control("cmdFinish"));
        EXPECT_TRUE(w.Visible());
        u.press(w.control("cmdBack"));
    });
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].text, "Unable to save! Incomplete data.");
    EXPECT_EQ(user.messages()[0].icon, 0);
    EXPECT_EQ(savedSignOff("R100"), "<no row>");
    EXPECT_EQ(expectClean(), "");
}

// Back and Escape close without saving, set both flags and skip the verifier check.
class Back : public SignOff, public ::testing::WithParamInterface<bool> {};

// The typed name has no pick behind it, so leaving the box in the usual way would bring the
// warning. The empty message list at the end shows that both ways of closing skip that check.
TEST_P(Back, ClosesWithoutSavingAndSetsBothFlags) {
    const bool escape = GetParam();
    show("R100", [escape](ui::Form& w, User& u) {
        u.type(w.control("txtMedTech"), "Nobody");
        if (escape) {
            u.key(w.control("txtMedTech"), Qt::Key_Escape);
        } else {
            u.press(w.control("cmdBack"));
        }
    });
    EXPECT_TRUE(session.WindowFlags.MedTechCancelled);
    EXPECT_TRUE(session.WindowFlags.ViewerEditPressed);
    EXPECT_EQ(savedSignOff("R100"), "<no row>");
    EXPECT_TRUE(user.messages().empty());
    EXPECT_EQ(expectClean(), "");
}

INSTANTIATE_TEST_SUITE_P(ButtonOrEscape, Back, ::testing::Values(false, true));

// Tab triggers the check that Back and Escape skip. After the warning the box is empty and still
// has the focus, so the user can type a new search at once.
TEST_F(SignOff, LeavingTheVerifierBoxWithoutAPickWarnsClearsAndKeepsTheFocus) {
    show("R100", [](ui::Form& w, User& u) {
        u.type(w.control("txtMedTech"), "Nobody");
        u.answer("Warning", ui::vbOK);
        u.key(w.control("txtMedTech"), Qt::Key_Tab);
        EXPECT_EQ(text(w, "txtMedTech"), "");
        EXPECT_TRUE(w.control("txtMedTech").hasFocus());
        u.press(w.control("cmdBack"));
    });
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].text, "You must select MedTech Name from the listing.");
    EXPECT_EQ(user.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(expectClean(), "");
}

// "Rey" matches Reyes, Reyna and Reynoso, which with the header makes 4 rows. One step down
// reaches Reyna, whose ID is stored with spaces around it and is saved as MT3. The dialog's step
// goes on after the picker closes, so text typed after a pick must be saved too.
TEST_F(SignOff, EnterInTheVerifierBoxPicksAndFinishSavesThePick) {
    user.onShown<core::frmListMedTech>([](core::frmListMedTech& p, User& u) {
        EXPECT_EQ(grid(p, "grdDispWindow").Rows(), 4);  // searched with "Rey"
        u.key(p.control("grdDispWindow"), Qt::Key_Down);
        u.key(p.control("grdDispWindow"), Qt::Key_Return);
    });
    show("R100", [](ui::Form& w, User& u) {
        u.type(w.control("txtMedTech"), "Rey");
        u.key(w.control("txtMedTech"), Qt::Key_Return);
        EXPECT_EQ(text(w, "txtMedTech"), "Reyna, Ana Lim");
        u.type(w.control("txtDepartment"), "ER");  // the user goes on in the dialog after the pick
        u.press(w.control("cmdFinish"));
    });
    EXPECT_EQ(savedSignOff("R100"), "MT3|P1|E-77|ER");
    EXPECT_EQ(expectClean(), "");
}

// The picker hands over the ID as stored, "P5 ", and the dialog saves "P5". The middle name is
// stored as " Ocampo ", so it has to be trimmed before its first letter is taken, or the initial
// would be a space.
TEST_F(SignOff, APickedPathologistIsShownWithTheMiddleInitialAndSavedTrimmed) {
    user.onShown<core::frmSearchPatho>(
        [](core::frmSearchPatho& p, User& u) { u.press(p.control("cmdSelect")); });
    show("R100", [](ui::Form& w, User& u) {
        // The box already holds the default pathologist, so it is emptied before a new search text
        // is typed.
        clear(u, w.control("txtPathologist"));
        u.type(w.control("txtPathologist"), "Sam");
        u.key(w.control("txtPathologist"), Qt::Key_Return);
        EXPECT_EQ(text(w, "txtPathologist"), "Jaime O. Samonte, M.D.");
        u.press(w.control("cmdFinish"));
    });
    EXPECT_EQ(savedSignOff("R100"), "|P5|E-77|");
    EXPECT_EQ(expectClean(), "");
}

// The full stop is added whether or not there is an initial, which gives "Lourdes . Santos, M.D.".
// The picker is opened here by its button, where the test before used Enter.
TEST_F(SignOff, APathologistWithoutAMiddleNameHasTheFullStopAlone) {
    user.onShown<core::frmSearchPatho>(
        [](core::frmSearchPatho& p, User& u) { u.press(p.control("cmdSelect")); });
    show("R100", [](ui::Form& w, User& u) {
        clear(u, w.control("txtPathologist"));
        u.type(w.control("txtPathologist"), "Santos");
        u.press(w.control("cmdPathologist"));
        EXPECT_EQ(text(w, "txtPathologist"), "Lourdes . Santos, M.D.");
        u.press(w.control("cmdBack"));
    });
    EXPECT_EQ(expectClean(), "");
}

// A picker closed without a pick changes nothing, although it still returns its earlier pick.
struct CancelledPick {
    // The button opens the picker, the box must still show the given text afterwards, and the last
    // field is the row that Finish must save.
    const char* button;
    const char* box;
    const char* shown;
    const char* saved;
};

class CancelledPicks : public SignOff, public ::testing::WithParamInterface<CancelledPick> {};

// Both pickers first get a real pick, so they hold MT4 and P2 when the dialog opens them again. A
// dialog that took their values without checking for a new pick would show and save those.
TEST_P(CancelledPicks, KeepTheBoxIdAndLicence) {
    const CancelledPick& p = GetParam();
    // Earlier picks, made for another caller: Reynoso and Santos.
    user.onShown<core::frmListMedTech>(
        [](core::frmListMedTech& l, User& u) { u.key(l.control("grdDispWindow"), Qt::Key_Return); });
    medTechPicker.setSearchText("Reynoso");
    medTechPicker.Show();
    user.onShown<core::frmSearchPatho>(
        [](core::frmSearchPatho& s, User& u) { u.press(s.control("cmdSelect")); });
    pathologistPicker.setSearchText("Santos");
    pathologistPicker.Show();
    // Guards the setup: without an earlier pick in the picker, the case would prove nothing.
    ASSERT_EQ(medTechPicker.MedTechID(), "MT4");

    saveSignOff("R100", "MT1", "", "MT2", "");
    // Only the picker that this case's button opens gets a step. The pathologist picker is
    // dismissed by closing its window, the technologist picker by its cmdSearch button, which
    // closes it without a pick.
    if (QString(p.button) == "cmdPathologist") {
        user.onShown<core::frmSearchPatho>([](core::frmSearchPatho& s, User&) { s.close(); });
    } else {
        user.onShown<core::frmListMedTech>(
            [](core::frmListMedTech& l, User& u) { u.press(l.control("cmdSearch")); });
    }
    show("R100", [&p](ui::Form& w, User& u) {
        u.press(w.control(p.button));
        EXPECT_EQ(text(w, p.box), p.shown);
        u.press(w.control("cmdFinish"));
    });
    EXPECT_EQ(savedSignOff("R100"), p.saved);
    EXPECT_EQ(expectClean(), "");
}

// The verifier and the performer share one picker but have separate boxes and IDs, so each has its
// own case. The saved row is the same in all three because no cancelled pick may change it.
INSTANTIATE_TEST_SUITE_P(
    Pickers, CancelledPicks,
    ::testing::Values(CancelledPick{"cmdMedTech", "txtMedTech", "Dela Cruz, Maria Santos", "MT1|P1|MT2|"},
                      CancelledPick{"cmdPerformedBy", "txtPerformedBy", "Reyes, Jose ", "MT1|P1|MT2|"},
                      CancelledPick{"cmdPathologist", "txtPathologist", "Teresa M. De Leon, M.D.",
                                    "MT1|P1|MT2|"}));

// One dialog object serves both requests. R200 has no sign-off, so anything carried over from R100
// would show up as MT1, P2, MT2 or Medical Ward; the expected row holds just the default
// pathologist and the user.
TEST_F(SignOff, ValuesKeptFromAnotherRequestAreNotSavedForThisOne) {
    saveSignOff("R100", "MT1", "P2", "MT2", "Medical Ward");
    show("R100", [](ui::Form& w, User& u) { u.press(w.control("cmdBack")); });
    show("R200", [](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, "txtDepartment"), "");
        EXPECT_EQ(text(w, "txtPathologist"), "Teresa M. De Leon, M.D.");
        u.press(w.control("cmdFinish"));
    });
    EXPECT_EQ(savedSignOff("R200"), "|P1|E-77|");
    EXPECT_EQ(expectClean(), "");
}

// The trigger rejects only the department ICU, so the first Finish fails inside the transaction
// and the second, with ER, goes through on the same open dialog.
TEST_F(SignOff, AFailedSaveRollsBackShowsItsMessageAndKeepsTheEntries) {
    server.exec(
        "create trigger failSignOff before insert on tbLabSignOff when new.Department = 'ICU' "
        "begin select raise(abort, 'The sign-off table is full'); end");
    // The exact call list below has to begin with the dialog's own calls.
    trace().clear();
    show("R100", [](ui::Form& w, User& u) {
        u.type(w.control("txtDepartment"), "ICU");
        u.answer(ui::App::Title(), ui::vbOK);
        u.press(w.control("cmdFinish"));
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(text(w, "txtDepartment"), "ICU");
        clear(u, w.control("txtDepartment"));
        u.type(w.control("txtDepartment"), "ER");
        u.press(w.control("cmdFinish"));
    });
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_THAT(user.messages()[0].text.toStdString(), ::testing::HasSubstr("The sign-off table is full"));
    EXPECT_EQ(user.messages()[0].icon, ui::vbCritical);
    // Each attempt has its own transaction, and the failed one is rolled back before the next
    // begins. The lookups are not repeated, since the dialog stays open in between.
    EXPECT_THAT(trace().calls(), ElementsAre("LABORATORY..Lab_GetSelectedMedtech", "Lab_GetDefaultPatho",
                                             "BeginTrans", "LABORATORY..Lab_UpdateMedTech", "RollbackTrans",
                                             "BeginTrans", "LABORATORY..Lab_UpdateMedTech", "CommitTrans"));
    EXPECT_EQ(savedSignOff("R100"), "|P1|E-77|ER");
    EXPECT_EQ(expectClean(), "");
}

// List indexes start at 0, so index 2 is the third of the five departments. Choosing an item
// copies its text into the box.
TEST_F(SignOff, DepartmentListFillsTheBox) {
    show("R100", [](ui::Form& w, User& u) {
        auto& combo = w.control<controls::ComboBox>("cboDepartment");
        EXPECT_EQ(combo.ListCount(), 5);
        EXPECT_EQ(combo.List(1), "Intesive Care Unit");
        combo.setListIndex(2);  // as choosing the item does
        EXPECT_EQ(text(w, "txtDepartment"), "Medical Ward");
        u.press(w.control("cmdBack"));
    });
    EXPECT_EQ(expectClean(), "");
}

// Shows one dialog three times. The first leaves a typed department behind, the second runs with
// controls disabled by the caller, and the third must show neither.
TEST_F(SignOff, TheSharedInstanceShowsItsDesignStateTheSecondTime) {
    show("R300", [](ui::Form& w, User& u) {
        EXPECT_TRUE(w.control("cmdFinish").hasFocus());
        EXPECT_EQ(w.Caption(), " ");
        EXPECT_EQ(w.control<controls::Label>("lblTitle").Caption(), "MedTech");
        u.type(w.control("txtDepartment"), "Ward 3");
        u.press(w.control("cmdBack"));
    });
    dialog.setRequestNum("R300");
    // Set before Show, because a caller prepares the dialog that way; the step below checks that
    // showing it does not undo the change. Nothing here enables the controls again, so the last
    // show proves that the dialog returns to its design state by itself.
    dialog.control("txtMedTech").setEnabled(false);  // as the numeric window does for no verification
    dialog.control("cmdMedTech").setEnabled(false);
    user.onShown("frmMedTech", [](ui::Form& w, User& u) {
        EXPECT_FALSE(w.control("txtMedTech").Enabled());
        u.press(w.control("cmdBack"));
    });
    dialog.Show();
    show("R300", [](ui::Form& w, User& u) {
        EXPECT_TRUE(w.control("cmdFinish").hasFocus());
        EXPECT_EQ(text(w, "txtDepartment"), "");
        EXPECT_TRUE(w.control("txtMedTech").Enabled());
        EXPECT_TRUE(w.control("cmdMedTech").Enabled());
        EXPECT_EQ(w.control<controls::CommandButton>("cmdFinish").Caption(), "&Finish");
        u.press(w.control("cmdBack"));
    });
    EXPECT_EQ(expectClean(), "");
}

}  // namespace
