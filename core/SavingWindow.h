#pragma once
// What a result window that saves declares towards the shared button controller and the shared
// save: its profile (controller family, button flags, verification, logbook arguments, last
// edit, stock posting, failure message), its own statements and its print. The profiles of all
// saving windows are one table here; a window finds its own by its name.
#include <QString>
#include <vector>

#include "core/ResultWindow.h"

namespace core {

class Save;
class frmMedTech;

// The controller families. A to D run the full form (D with the numeric window's differences),
// E the full form without the sign-off's and the viewer's flags, F and G the short form.
enum class Family { A, B, C, D, E, F, G };

// The (Verify, Print) arguments a button passes to the controller.
struct ButtonFlags {
    bool Verify = false;
    bool Print = false;
    friend bool operator==(ButtonFlags, ButtonFlags) = default;
};

// Where the logbook statement's values come from.
enum class SecondLogbookDate { LRA, Finished };  // the fifth value: the LRA or the finished pickers
enum class SeventhLogbookValue { None, Control, Null };
enum class FailureMessage {
    Standard,     // "Data was not saved! Error: [...]", critical, "Save_Entries of Pelloc Class"
    Description,  // the error's description alone, exclamation icon, no title of its own
    ErrorPrefix,  // "ERROR: " and the description, no icon, no title of its own
};

struct WindowProfile {
    QString window;
    Family family = Family::A;
    ButtonFlags save{};                  // cmdSave
    ButtonFlags verify{true, false};     // cmdVerify
    ButtonFlags print{true, true};       // cmdPrint
    ButtonFlags savePrint{false, true};  // cmdSavePrint, where the window has it
    bool readsVerifyMode = true;         // the verify-mode pass runs before the logbook step
    bool logbookAndVerification = true;  // false: the save sends neither
    bool logbookFromHeader = false;      // values 4 to 6 from ResultHeader
    SecondLogbookDate secondDate = SecondLogbookDate::LRA;
    QString sampleNumber = QStringLiteral("txtAccNum");  // the control giving value 6
    SeventhLogbookValue seventh = SeventhLogbookValue::None;
    QString seventhControl{};
    bool lastEdit = false;      // the last-edit statement before the update form
    bool stockPosting = false;  // the reagent use is posted in the save
    FailureMessage failure = FailureMessage::Standard;
    bool saveSetsSaveClicked = false;      // cmdSave sets SaveClicked after the controller
    bool unloadClearsViewerFlags = false;  // ViewerVerified and SaveClicked cleared on unload

    bool fullForm() const { return family <= Family::E; }
};

// Every saving window's profile, in family order.
const std::vector<WindowProfile>& windowProfiles();
// The profile of the window of this name; raises when the window has none.
const WindowProfile& windowProfile(const QString& window);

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
