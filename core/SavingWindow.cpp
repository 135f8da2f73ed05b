/*
 * Maps each button press to a pair of flags from the window's profile and hands them to the shared
 * controller, which gets the window itself to work on. A window without a family ignores the
 * press.
 */
#include "core/SavingWindow.h"

#include "core/ButtonController.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/dialogs/frmMedTech.h"

namespace core {

bool SavingWindow::save() { return Save(*this).run(); }

void SavingWindow::Save_And_Print(bool& Verify, bool& Print) {
    if (profile().family != Family::None) runButtonController(*this, Verify, Print);
}

void SavingWindow::cmdSave_Click() {
    // The controller takes both flags by reference, so it gets a copy and the profile keeps its
    // values for the next press.
    ButtonFlags f = profile().save;
    Save_And_Print(f.Verify, f.Print);
    if (profile().saveSetsSaveClicked) session.WindowFlags.SaveClicked = true;
}

void SavingWindow::cmdVerify_Click() {
    ButtonFlags f = profile().verify;
    Save_And_Print(f.Verify, f.Print);
}

void SavingWindow::cmdPrint_Click() {
    ButtonFlags f = profile().print;
    Save_And_Print(f.Verify, f.Print);
}

void SavingWindow::cmdSavePrint_Click() {
    ButtonFlags f = profile().savePrint;
    Save_And_Print(f.Verify, f.Print);
}

void SavingWindow::beforeSignOff(frmMedTech& dialog, bool Verify) {
    if (profile().family != Family::D) return;
    // Reaching the controls loads the dialog for the request already given, as showing it would.
    dialog.control("txtMedTech").setEnabled(Verify);
    dialog.control("cmdMedTech").setEnabled(Verify);
}

}  // namespace core
