#pragma once
// The profile of each saving window: controller family, button flags, verification, logbook
// arguments, last edit, stock posting, failure message, and the frame's variants (keys, the
// sample-number check, the pickers, the new result's clock, the unload clean-up). The profiles of all saving
// windows are one table; a window finds its own by its name.
#include <QString>
#include <QStringList>
#include <vector>

namespace core {

// The controller families. A to D run the full form (D with the numeric window's differences),
// E the full form without the sign-off's and the viewer's flags, F and G the short form. None:
// the buttons do nothing (only the exit button acts).
enum class Family { A, B, C, D, E, F, G, None };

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

// What Enter does in the sample-number box.
enum class SampleEnter {
    None,          // nothing of the frame's
    Tab,           // sends a Tab, which leaves the box through the check
    Check,         // runs the check only (the message, or the focus to the next picker)
    CheckThenTab,  // runs the check, then sends a Tab when the box was not refused
};

// Where a new result's dates and times come from.
enum class NewResultClock {
    None,                    // the window's own Part sets them
    WorkstationAtLoad,       // the workstation's clock, read per picker, when the window loads
    ServerAtLoad,            // Get_ServerDate once per picker, when the window loads
    ServerInFill,            // one "Select getdate() as DateToday" in Fill_Results, for a new result
    ServerPerPickerInFill,   // Get_ServerDate once per picker in Fill_Results, for a new result
    ServerAtLoadAndInFill,   // both of the above
    WorkstationUnlessSaved,  // the workstation's clock at load for a new result; the saved header
                             // in edit or verify mode (the window fills it)
};

struct WindowProfile {
    QString window{};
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

    // The frame around the window's own fields: keys, the sample-number check, the pickers, the
    // load and the unload. The defaults are those most windows have.
    bool apostrophe = true;  // an apostrophe typed anywhere becomes a backquote
    bool ctrlI = true;       // Ctrl+I opens the result-inquiry viewer
    SampleEnter sampleEnter = SampleEnter::Tab;
    bool sampleCheck = true;                               // leaving a blank box is refused
    QString sampleWord = QStringLiteral("SAMPLE NUMBER");  // "You have to fill-in the ... first."
    QString sampleFocus = QStringLiteral("dtSubmitted");   // the picker a filled box moves on to
    // The pickers whose Enter moves on; the others have no key handler.
    QStringList enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate",
                                "dtLRATime",   "dtFinishedDate",  "dtFinishedTime"};
    bool pickerChecks = false;  // dtLRATime and dtSubmittedTime refuse the reported moment
    bool methodEnter = true;    // Enter in txtMethod moves on
    bool rightsAtLoad = true;   // fraMedTech is enabled at load for a user who is not a clerk
    NewResultClock clock = NewResultClock::ServerInFill;
    // The time pickers set to the minute by the default dates (the others to the second).
    QStringList minuteTimes = {};
    bool releasesConnSet = false;     // the shared ConnSettings object is released on unload
    bool resetsRowCounter = false;    // the window's row counter is reset on unload
    bool releasesRecordsets = false;  // the window's own recordsets are released on unload
    // The request's result summary is deleted right after the transaction begins and written
    // anew after the window's own statements.
    bool resultSummary = false;

    bool previewsKeys() const { return apostrophe || ctrlI; }

    bool fullForm() const { return family <= Family::E; }
};

// Every saving window's profile, in family order.
const std::vector<WindowProfile>& windowProfiles();
// The profile of the window of this name; raises when the window has none.
const WindowProfile& windowProfile(const QString& window);

}  // namespace core
