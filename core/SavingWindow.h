#pragma once
// What a result window that saves declares towards the shared button controller and the shared
// save: its profile, its own statements and its print.
#include "core/ResultWindow.h"
#include "core/WindowProfiles.h"

namespace core {

class Save;
class frmMedTech;

// A result window that saves through the shared controller and the shared save. The window
// gives its profile (by its name), its own statements and its print; it composes the save's
// steps itself only where they run in another order (override save()).
class SavingWindow : public ResultWindow {
    Q_OBJECT
public:
    using ResultWindow::ResultWindow;

    virtual const WindowProfile& profile() const { return windowProfile(Name()); }

    // The save the controller runs; true when it was committed. The default runs the shared
    // sequence around sendOwnStatements.
    virtual bool save();
    // The window's own statements, with the mode the logbook step gave (save.mode()).
    virtual void sendOwnStatements(Save& save) = 0;
    // Copies the header controls into ResultHeader, in the windows that save from it.
    virtual void copyHeader(Save& save) { (void)save; }
    // Posts the reagent use to the stock card, in the windows with a reagent panel.
    virtual void postStock(Save& save) { (void)save; }
    // Opens the window's report and shows it.
    virtual void Print_Result() = 0;
    // Runs when the sign-off dialog has its request and is about to be shown. Family D lets the
    // verifier be picked only when the press verifies.
    virtual void beforeSignOff(frmMedTech& dialog, bool Verify);
    // The numeric window's difference at the end of every press.
    virtual void afterPress() {}

    // The controller, with the two flags of the button pressed.
    void Save_And_Print(bool& Verify, bool& Print);
    // The buttons, each calling the controller with its flags.
    void cmdSave_Click();
    void cmdVerify_Click();
    void cmdPrint_Click();
    void cmdSavePrint_Click();

    // The Verify flag of the last press; the save reads it.
    bool VerifyRequested = false;

    Session& shared() const { return session; }

protected:
    // Clears ViewerVerified and SaveClicked in the windows whose profile says so; a window that
    // overrides Form_Unload calls this one.
    void Form_Unload(int& Cancel) override;
};

}  // namespace core
