#pragma once
// The profile of each saving window: controller family, button flags, verification, logbook
// arguments, last edit, stock posting, failure message. The profiles of all saving windows are one
// table; a window finds its own by its name.
#include <QString>
#include <vector>

namespace core {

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

}  // namespace core
