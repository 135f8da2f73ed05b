#pragma once
// What a result window that saves declares towards the shared button controller and the shared
// save: its profile, its own statements and its print.
#include <QString>
#include <functional>

#include "core/ResultWindow.h"
#include "core/WindowProfiles.h"
#include "platform/vb/Date.h"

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

    // The frame's default handlers (core/WindowFrame.h binds them in the shared design entries),
    // each doing what the window's profile says.
    void Form_KeyDown(int& KeyCode, int Shift) override;  // Ctrl+I
    void Form_KeyPress(int& KeyAscii) override;           // the apostrophe rule
    void txtAccNum_KeyPress(int& KeyAscii);               // Enter: sampleEnter
    void txtAccNum_Validate(bool& Cancel);                // the sample-number check
    void dtSubmitted_KeyDown(int& KeyCode, int Shift);
    void dtSubmittedTime_KeyDown(int& KeyCode, int Shift);
    void dtLRADate_KeyDown(int& KeyCode, int Shift);
    void dtLRATime_KeyDown(int& KeyCode, int Shift);
    void dtFinishedDate_KeyDown(int& KeyCode, int Shift);
    void dtFinishedTime_KeyDown(int& KeyCode, int Shift);
    void dtReportDate_KeyDown(int& KeyCode, int Shift);
    void dtReportTime_KeyDown(int& KeyCode, int Shift);
    void dtLRATime_Validate(bool& Cancel);  // the picker checks
    void dtSubmittedTime_Validate(bool& Cancel);
    void txtMethod_KeyDown(int& KeyCode, int Shift);
    void txtRemarks_Grow();  // the growing remarks box (frame::growingRemarks) with the focus
    void txtRemarks_Shrink();
    void cmdExam_Click(int Index);  // unloads the window, without saving and without asking

    // Sets the window's pickers for a new result from the server, one "Select getdate() as
    // DateToday", in the windows whose clock is set in Fill_Results; the others are left alone.
    void Fill_NewResultDates();

    // Sets the window's pickers from the saved header (ResultHeader): the received, LRA, released
    // and reported pairs from samplesubmitted, lratime, DateFinished and ResultDate, each picker
    // as its own text form gives the value back (the date, the time of day to the second).
    void setPickersFromHeader();

    // Copies the header controls into ResultHeader, in the panel windows that save from it: the
    // received, LRA and released pairs (to the minute), the sample number, the remarks (the rich
    // text box txtRemarks) and the method.
    void copyHeaderControls();

    // The window's row counter, reset on unload in the windows whose profile says so.
    int16_t RowCounter = 0;

protected:
    // The frame's part of the load: key preview, the clerk rule, the default dates. A window
    // that overrides Form_Load calls it first.
    void loadFrame();
    void Form_Load() override { loadFrame(); }
    // The frame's clean-up; a window that overrides Form_Unload calls this one.
    void Form_Unload(int& Cancel) override;
    // Releases the window's own recordsets, on unload in the windows whose profile says so.
    virtual void releaseRecordsets() {}
    // The result summary the save writes after the window's own statements.
    virtual QString resultSummaryText() { return QString(); }
    friend class Save;

private:
    void pickerEnter(const QString& picker, int& KeyCode);
    // Every picker the window has from the clock, read once per picker.
    void setPickers(bool fromServer);
    void setPickersFrom(const std::function<vb::Date()>& now);
};

}  // namespace core
