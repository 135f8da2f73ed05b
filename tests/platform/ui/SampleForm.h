/*
 * Declares a window whose handlers write their names to a log, so that a test can compare the
 * whole order of events with one list. The design table ties events to member functions, and a
 * group of two result boxes shares one Change handler that gets the index. Public switches make
 * unloading or saving fail on demand, and the constructor's arguments turn off the Escape button,
 * key preview or control box. The key press handlers leave no log entry; their effect shows in the
 * text or the focus.
 */
#pragma once
// A small result-style window for the runtime's tests: a sample number guarded by Validate, a
// group of result boxes, Save, and Exit (Cancel, no validation).
#include <QStringList>

#include "platform/controls/CommandButton.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"

class frmSample : public ui::Form {
public:
    explicit frmSample(bool withCancel = true, bool keyPreview = true, bool controlBox = true)
        : Form("frmSample",
               {.caption = "Sample",
                .width = 6000,
                .height = 4000,
                .controlBox = controlBox,
                .keyPreview = keyPreview},
               design(withCancel)) {}

    // Static because the constructor calls it to build the base's arguments, before the members of
    // this class exist. Handlers are given as member pointers, so no object is needed here. Exit
    // has causesValidation off, which lets the user leave with an empty sample number.
    static ui::Design design(bool withCancel) {
        return {
            {"lblAccNum", ui::Label, {.caption = "Sample &No.", .left = 120, .top = 120, .width = 1200}},
            {"txtAccNum",
             ui::TextBox,
             {.left = 1320, .top = 120, .width = 1935, .maxLength = 15},
             {.Validate = &frmSample::txtAccNum_Validate, .KeyPress = &frmSample::txtAccNum_KeyPress}},
            {"txtResult",
             0,
             ui::TextBox,
             {.left = 1320, .top = 600, .width = 1200},
             {.Change = &frmSample::txtResult_Change}},
            {"txtResult",
             1,
             ui::TextBox,
             {.left = 1320, .top = 1000, .width = 1200},
             {.Change = &frmSample::txtResult_Change}},
            {"cmdSave",
             ui::Button,
             {.caption = "&Save", .left = 1320, .top = 3000, .width = 1200, .height = 375},
             {.Click = &frmSample::cmdSave_Click}},
            {"cmdExam",
             ui::Button,
             {.caption = "E&xit",
              .left = 2640,
              .top = 3000,
              .width = 1200,
              .height = 375,
              .cancel = withCancel,
              .causesValidation = false},
             {.Click = &frmSample::cmdExam_Click}},
        };
    }

    // What the handlers saw, in order.
    QStringList log;
    int loads = 0;
    // While this is set, each attempt to unload is refused, so a test has to clear it before the
    // window can close.
    bool cancelUnload = false;
    bool throwOnSave = false;

    void Form_Load() override { ++loads; }
    void Form_KeyDown(int& KeyCode, int Shift) override {
        (void)Shift;
        if (KeyCode == ui::vbKeyEscape) log << "Form_KeyDown Escape";
    }
    void Form_KeyPress(int& KeyAscii) override {
        // Writing to the reference changes the character the focused box goes on to receive.
        if (KeyAscii == '\'') KeyAscii = '`';
    }
    void Form_Unload(int& Cancel) override {
        // Logged before the decision, so a refused unload leaves an entry as well.
        log << "Form_Unload";
        Cancel = cancelUnload;
    }

    void txtAccNum_Validate(bool& Cancel) {
        log << "txtAccNum_Validate";
        if (control<controls::TextBox>("txtAccNum").Text().isEmpty()) {
            ui::MsgBox("You have to fill-in the SAMPLE NUMBER first.", ui::vbInformation, "Incomplete Data");
            // Keeps the focus in the box and drops the action that tried to move it, such as a
            // click on Save.
            Cancel = true;
        }
    }
    void txtAccNum_KeyPress(int& KeyAscii) {
        // Enter moves on as a Tab does.
        if (KeyAscii == 13) {
            ui::SendKeys("{TAB}");
            // Zero swallows the Enter itself; the queued Tab does the moving and passes through
            // Validate like a typed one.
            KeyAscii = 0;
        }
    }
    void txtResult_Change(int Index) { log << QString("txtResult_Change %1").arg(Index); }
    void cmdSave_Click() {
        log << "cmdSave_Click";
        if (throwOnSave) {
            // Set before the error is raised, so a test can see whether the runtime puts the
            // pointer back.
            setMousePointer(ui::vbHourglass);
            vb::raise(5, "The save could not start");
        }
    }
    void cmdExam_Click() {
        log << "cmdExam_Click";
        // Comes after the log entry, which gives the order cmdExam_Click, Form_Unload.
        Unload();
    }
};
