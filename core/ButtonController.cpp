#include "core/ButtonController.h"

#include "core/Loaders.h"
#include "core/SavingWindow.h"
#include "core/Session.h"
#include "core/WindowUtilities.h"
#include "core/dialogs/frmMedTech.h"
#include "platform/ui/Constants.h"

namespace core {

namespace {

void enableSaveButtons(ui::Form& window, bool enabled) { Enable_Buttons(window, enabled); }

// The shared sign-off dialog, given the request and shown modally.
void signOff(SavingWindow& w, bool Verify) {
    Session& s = w.shared();
    frmMedTech& dialog = s.frmMedTech();
    dialog.setRequestNum(s.RequestInfo.RequestNum);
    w.beforeSignOff(dialog, Verify);
    dialog.Show(ui::vbModal);
}

// The last step of every press: the pointer back, and the window unloaded unless it stays open.
void finish(SavingWindow& w, bool unload) {
    w.afterPress();
    w.setMousePointer(ui::vbDefault);
    if (unload) w.Unload();
}

void fullForm(SavingWindow& w, bool Verify, bool Print) {
    const Family family = w.profile().family;
    const bool readsFlags = family != Family::E;  // MedTechCancelled and ViewerEditPressed
    const bool readsPrint = family == Family::B || family == Family::C || family == Family::D;
    WindowFlags& flags = w.shared().WindowFlags;

    if (readsFlags) flags.MedTechCancelled = false;
    w.setMousePointer(ui::vbHourglass);
    enableSaveButtons(w, false);
    w.VerifyRequested = Verify;

    if ((family == Family::C || family == Family::D) && Has_HemaInstrumentResult()) {
        // Instrument results: print only, no save and no sign-off.
        w.Print_Result();
        w.control("cmdPrint").setEnabled(true);
    } else if (!w.save()) {
        enableSaveButtons(w, true);
        finish(w, false);
        return;
    } else {
        signOff(w, Verify);
        if (readsFlags) enableSaveButtons(w, true);
        const bool cancelled = readsFlags && flags.MedTechCancelled;
        if (!cancelled && (!readsPrint || Print)) {
            w.Print_Result();
            if (flags.ViewerVerified) {
                if (flags.SaveClicked) w.Print_Result();
                finish(w, true);
                return;
            }
            enableSaveButtons(w, true);
        }
    }
    finish(w, !readsFlags || !flags.ViewerEditPressed);
}

// Families F and G: Back in the sign-off dialog only closes it, and the window always closes
// after a successful save.
void shortForm(SavingWindow& w, bool Verify, bool Print) {
    w.setMousePointer(ui::vbHourglass);
    enableSaveButtons(w, false);
    w.VerifyRequested = Verify;
    if (!w.save()) {
        enableSaveButtons(w, true);
        finish(w, false);
        return;
    }
    signOff(w, Verify);
    if (w.profile().family != Family::G || Print) w.Print_Result();
    finish(w, true);
}

}  // namespace

void runButtonController(SavingWindow& window, bool Verify, bool Print) {
    if (window.profile().fullForm()) {
        fullForm(window, Verify, Print);
    } else {
        shortForm(window, Verify, Print);
    }
}

}  // namespace core
