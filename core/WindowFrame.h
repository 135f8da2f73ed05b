#pragma once
// The frame of a saving result window as shared design entries: the sample-number box, the date
// and time pickers with their labels, the method box, the Med Tech frame, the four buttons and
// the exit button. Each entry carries its name, kind, design values and the frame's default
// handler (SavingWindow's, which do what the window's profile says); the window gives only the
// geometry and what differs from the usual design. A window's unit then reads:
//
//   ui::Design frmAPTT::design() {
//       namespace f = core::frame;
//       ui::Design d = {
//           {"fraHeader", ui::Frame, {.left = 120, .top = 60, .width = 9000, .height = 1500}},
//           f::sampleNumber({.left = 1320, .top = 480, .width = 1935, .container = "fraHeader"}),
//       };
//       f::add(d, f::pickerPair(core::DatePair::Submitted,
//                               {.left = 3480, .top = 240, .container = "fraHeader", .label = 31}));
//       d.push_back(f::method({.left = 1320, .top = 960, .width = 1935, .container = "fraHeader"}));
//       ...the window's own fields...
//       f::add(d, f::buttons(f::standardButtons, {.left = 9360, .top = 240}));
//       d.push_back(f::exitButton(0, f::standardButtons, {.left = 9360, .top = 3000}));
//       return d;
//   }
//
//   frmAPTT::frmAPTT(core::Session& s) : SavingWindow(s, "frmAPTT", {...}, design()) {}
//
// and the profile row in core/WindowProfiles.cpp names its variants:
//
//   add({.window = "frmAPTT", ..., .sampleEnter = SampleEnter::CheckThenTab,
//        .clock = NewResultClock::ServerInFill, .releasesConnSet = true});
//
// The window's load handler (when it has one) calls loadFrame() first, its Fill_Results calls
// Fill_NewResultDates() for a new result (setPickersFromHeader() puts a saved header back), and
// its unload handler (when it has one) calls SavingWindow::Form_Unload. Buttons of another look
// take their own style: flat buttons without tool tips are {&ui::FlatButton, Captions::Flat, false}.
#include <QString>

#include "core/Save.h"
#include "core/SavingWindow.h"
#include "platform/ui/Design.h"

namespace core::frame {

// The window values every embedded result window shares: no border and no control box, placed by
// the host at its own position, in Arial; `keyPreview` where the window takes its keys first.
ui::FormProps borderlessForm(int width, int height, bool keyPreview = true);

// A bold label of the usual height (255 twips), as the result windows caption their fields:
// name(index), or the plain name for index -1.
ui::Entry boldLabel(const QString& name, int index, const QString& caption, int left, int top, int width,
                    const QString& container = {});

// Appends the entries of `more` to `design`.
void add(ui::Design& design, const ui::Design& more);

// txtAccNum (or the window's sample box of another name): at most 15 characters, with the
// frame's Enter and check.
ui::Entry sampleNumber(ui::Props props, const QString& name = QStringLiteral("txtAccNum"));

// The pickers of a pair: "dtSubmitted"/"dtSubmittedTime" and so on. The date picker shows
// "MM/dd/yyyy" (the report date the short date), the time picker the system's time; both with
// the frame's Enter, and the time pickers with the frame's picker checks.
QString datePickerName(DatePair pair);
QString timePickerName(DatePair pair);
ui::Entry datePicker(DatePair pair, ui::Props props);
ui::Entry timePicker(DatePair pair, ui::Props props);

// A pair as it usually stands: its label (lblLabels(label), when label >= 0) above the date
// picker, the time picker to the right of the date picker.
struct PairPlace {
    int left = 0;
    int top = 0;  // of the label; the pickers stand labelGap below it
    QString container{};
    int label = -1;       // the index in lblLabels; -1: no label
    QString caption{};    // empty: the pair's usual caption ("Date Received", ...)
    bool visible = true;  // of the label and both pickers
    int dateWidth = 1500;
    int timeWidth = 1530;
    int labelWidth = 1800;
    int labelGap = 270;
    int timeGap = 30;  // between the two pickers
};
ui::Design pickerPair(DatePair pair, const PairPlace& place);
// The pair's usual caption: "Date Received", "LRA Logbook Time", "Date Released",
// "Date \ Time Reported".
QString pairCaption(DatePair pair);

// txtMethod, with the frame's Enter.
ui::Entry method(ui::Props props);

// txtRemarks of the panel windows: a rich-text box on tooltip yellow, 315 twips high, that grows
// to 2000 twips while it has the focus (props give its place; its height is the 315).
ui::Entry growingRemarks(ui::Props props);

// fraMedTech: "For Med Tech", disabled in the design (the clerk rule enables it at load).
ui::Entry medTechFrame(ui::Props props);

// How a window's buttons look: the control kind and the caption set. The flat set reads "&Save",
// "&Verify & Save", "&Verify,Save,Print" with "For Clerk" on all three; the standard set "&Save",
// "&Verify && Save", "Verify, Save && &Print " with "For Clerk" on Save and "For Med Tech" on the
// other two. toolTips false: none at all.
enum class Captions { Flat, Standard };
struct ButtonStyle {
    const ui::Kind* kind;
    Captions captions;
    bool toolTips = true;
};
extern const ButtonStyle flatButtons;      // flat buttons, the flat captions
extern const ButtonStyle standardButtons;  // command buttons, the standard captions

// The buttons, each calling the controller with its profile's flags. Props give the geometry
// (and container); caption, tool tip and kind come from the style unless the props name them.
ui::Entry saveButton(const ButtonStyle& style, ui::Props props);
ui::Entry verifyButton(const ButtonStyle& style, ui::Props props);
ui::Entry printButton(const ButtonStyle& style, ui::Props props);
// cmdSavePrint, "&Save && Print", hidden: nothing shows it.
ui::Entry savePrintButton(ui::Props props);
// cmdExam(index), "E&xit": it does not validate, and is the Cancel button unless cancel is false.
ui::Entry exitButton(int index, const ButtonStyle& style, ui::Props props, bool cancel = true);

// Save, Verify and Print one under the other from (left, top), `step` twips apart, each
// `width` x `height`.
struct ButtonColumn {
    int left = 0;
    int top = 0;
    QString container{};
    int width = 1920;
    int height = 615;
    int step = 720;
};
ui::Design buttons(const ButtonStyle& style, const ButtonColumn& column);

}  // namespace core::frame
