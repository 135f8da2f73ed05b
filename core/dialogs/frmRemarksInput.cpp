/*
 * Moves three date-times between ResultHeader and pairs of pickers, one for the date and one for
 * the time. Form_Load fills the pairs through setPickers and cmdFinish_Click joins them again
 * through readPickers. Nothing is written to ResultHeader before Finish, so Back has nothing to
 * undo. In the fields wired to enterMovesOn, Enter acts as Tab, while in the technologist box it
 * starts the lookup that the "..." button also runs.
 */
#include "core/dialogs/frmRemarksInput.h"

#include "core/Database.h"
#include "core/Loaders.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "core/dialogs/DialogDesign.h"
#include "core/dialogs/frmListMedTech.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Locale.h"
#include "platform/vb/Strings.h"

namespace core {

ui::Design frmRemarksInput::design() {
    using W = frmRemarksInput;
    // One event set serves several fields; the two time pickers below take a copy of it and add
    // their own Validate, so a change here reaches them as well.
    const ui::Events enterMovesOn{.KeyPress = &W::enterMovesOn};
    // The caption starts 45 twips below the given top so that it lines up with the text inside the
    // field beside it. Callers pass the field's own top: 660 puts the label at 705.
    auto label = [](const char* name, const char* caption, int top, bool visible = true) {
        return ui::Entry(name, ui::Label,
                         {.caption = caption,
                          .left = 240,
                          .top = top + 45,
                          .width = 1695,
                          .height = 255,
                          .visible = visible});
    };
    // The events come in by value because each entry owns its set; the caller's copy stays usable
    // for the next picker.
    auto picker = [](const char* name, int left, int top, const char* format, ui::Events events,
                     bool visible = true) {
        return ui::Entry(
            name, ui::DatePicker,
            {.left = left, .top = top, .width = 1575, .height = 315, .visible = visible, .format = format},
            std::move(events));
    };
    ui::Events submittedTime = enterMovesOn;
    submittedTime.Validate = &W::dtSubmittedTime_Validate;
    ui::Events lraTime = enterMovesOn;
    lraTime.Validate = &W::dtLRATime_Validate;
    return {
        dialogTitle("lblTitle", "Additional Remarks", 4500),
        label("lblAccNum", "Accession Number", 660),
        {"txtAccNum",
         ui::TextBox,
         {.left = 1980, .top = 660, .width = 1575, .height = 315, .maxLength = 15},
         {.Validate = &W::txtAccNum_Validate, .KeyPress = &W::enterMovesOn}},
        label("lblSubmitted", "Sample Submitted", 1080),
        picker("dtSubmitted", 1980, 1080, "MM/dd/yyyy", enterMovesOn),
        picker("dtSubmittedTime", 3660, 1080, "time", submittedTime),
        label("lblLRA", "LRA Logbook Time", 1500, false),
        picker("dtLRADate", 1980, 1500, "MM/dd/yyyy", enterMovesOn, false),
        picker("dtLRATime", 3660, 1500, "time", lraTime, false),
        {"txtRemarks",
         ui::TextBox,
         {.left = 240, .top = 1920, .width = 6495, .height = 1935, .multiLine = true}},
        label("lblDate", "Date :", 3990),
        picker("dtReportDate", 1980, 3990, "short date", {}),
        picker("dtReportTime", 3660, 3990, "time", {}),
        label("lblMedTech", "Med. Tech.", 4410),
        {"txtMedTech",
         ui::TextBox,
         {.left = 1980, .top = 4410, .width = 4260, .height = 315},
         {.KeyPress = &W::txtMedTech_KeyPress}},
        {"cmdMedTech",
         ui::Button,
         {.caption = "...", .left = 6300, .top = 4410, .width = 435, .height = 315},
         {.Click = &W::cmdMedTech_Click}},
        {"cmdFinish",
         0,
         ui::Button,
         {.caption = "&Finish", .left = 4080, .top = 4920, .width = 1275, .height = 375},
         {.Click = &W::cmdFinish_Click}},
        {"cmdFinish",
         1,
         ui::Button,
         {.caption = "&Back",
          .left = 5460,
          .top = 4920,
          .width = 1275,
          .height = 375,
          .cancel = true,
          .causesValidation = false},
         {.Click = &W::cmdFinish_Click}},
    };
}

// keyPreview lets Form_KeyPress see a key before the focused control does; without it the
// apostrophe replacement would not run.
frmRemarksInput::frmRemarksInput(Session& session, frmListMedTech& medTechPicker)
    : Form("frmRemarksInput",
           {.caption = "Remarks", .width = 6975, .height = 5445, .controlBox = false, .keyPreview = true},
           design()),
      session_(session),
      medTechPicker_(medTechPicker) {}

// A picker takes the moment's date, or its time in the given format, read back under United
// States rules: the workstation's date order changes only what the user sees.
void frmRemarksInput::setPickers(const char* date, const char* time, vb::Date value,
                                 const QString& timeFormat) {
    // Formatting and parsing back cuts away the parts the pattern leaves out. For March 5, 2024 at
    // 14:37:52, "mm/dd/yyyy" gives 03/05/2024 at midnight, and "HH:mm AM/PM" gives 02:37 PM, which
    // is read back as 14:37:00 with no date. Both steps must use the same locale, or day and month
    // could change places.
    const auto asFormatted = [value](const QString& pattern) {
        const vb::Locale& us = vb::usLocale();
        return vb::parseDate(vb::Format(com::Variant(value), pattern, us), us).value();
    };
    control<controls::DTPickerControl>(date).picker()->setValue(asFormatted("mm/dd/yyyy"));
    control<controls::DTPickerControl>(time).picker()->setValue(asFormatted(timeFormat));
}

// Chooses between an existing result and a new one. The LRA pair is filled although its pickers
// are hidden by design, because Finish reads that pair back into lratime whether or not the user
// saw it.
void frmRemarksInput::Form_Load() {
    const HostSettings& host = session_.HostSettings;
    ResultHeader& header = session_.ResultHeader;
    if (host.EditMode || host.VerifyMode) {
        // The report time is loaded without seconds, unlike the other two pairs, so 14:37:52
        // becomes 14:37:00 here.
        setPickers("dtReportDate", "dtReportTime", header.ResultDate, "HH:mm AM/PM");
        setPickers("dtSubmitted", "dtSubmittedTime", header.samplesubmitted, "HH:mm:ss AM/PM");
        setPickers("dtLRADate", "dtLRATime", header.lratime, "HH:mm:ss AM/PM");
        control<controls::TextBox>("txtRemarks").setText(header.Remarks);
        control<controls::TextBox>("txtMedTech").setText(host.EmployeeName);
        control<controls::TextBox>("txtAccNum").setText(header.AccessionNum);
    } else {
        // The clock is read once and the same moment goes to all three pairs; separate readings
        // could differ by a second or fall on either side of midnight.
        const vb::Date now = Get_ServerDate();
        setPickers("dtReportDate", "dtReportTime", now, "HH:mm:ss AM/PM");
        setPickers("dtSubmitted", "dtSubmittedTime", now, "HH:mm:ss AM/PM");
        setPickers("dtLRADate", "dtLRATime", now, "HH:mm:ss AM/PM");
        control<controls::TextBox>("txtRemarks").setText("");
        control<controls::TextBox>("txtAccNum").setText("");
    }
}

void frmRemarksInput::Form_KeyPress(int& KeyAscii) {
    // KeyAscii is a reference, so the focused box receives the backquote in place of the typed
    // apostrophe. Text set by code, such as the remarks loaded from the header, does not pass
    // through here and keeps its apostrophes.
    if (KeyAscii == '\'') KeyAscii = '`';
}

// The date of one picker and the time of the other, exact to the minute, whatever the
// workstation's date order.
vb::Date frmRemarksInput::readPickers(const char* date, const char* time) {
    return pickerPairValue(*this, QString::fromLatin1(date), QString::fromLatin1(time));
}

// Finish and Back are one control array: index 0 is Finish and index 1 is Back. Back is also the
// cancel button, so Escape arrives here with index 1, and it skips validation so that the user can
// leave with the sample number still empty.
void frmRemarksInput::cmdFinish_Click(int Index) {
    WindowFlags& flags = session_.WindowFlags;
    if (Index == 1) {
        flags.RemarksCancelled = true;
        Unload();
        return;
    }
    // Cleared on each Finish, since the flag lives in the session and may still be set from an
    // earlier Back.
    flags.RemarksCancelled = false;
    ResultHeader& header = session_.ResultHeader;
    header.Remarks = control<controls::TextBox>("txtRemarks").Text();
    header.ResultDate = readPickers("dtReportDate", "dtReportTime");
    header.samplesubmitted = readPickers("dtSubmitted", "dtSubmittedTime");
    header.lratime = readPickers("dtLRADate", "dtLRATime");
    header.AccessionNum = control<controls::TextBox>("txtAccNum").Text();
    // Unloading comes last because the values above are read from the controls.
    Unload();
}

void frmRemarksInput::enterMovesOn(int& KeyAscii) {
    if (KeyAscii != 13) return;
    // Zeroing the key swallows the Enter, so the control does not act on it as well as on the Tab
    // sent next. The focus change that Tab causes is what runs the field's Validate handler.
    KeyAscii = 0;
    ui::SendKeys("{TAB}");
}

void frmRemarksInput::txtMedTech_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    lookUpMedTech();
}

void frmRemarksInput::cmdMedTech_Click() { lookUpMedTech(); }

// One match fills the box; otherwise the picker opens with the box's text.
void frmRemarksInput::lookUpMedTech() {
    auto& box = control<controls::TextBox>("txtMedTech");
    // An empty box skips the query and goes straight to the picker.
    if (!box.Text().isEmpty()) {
        ado::Recordset rs =
            call(session_.connection(), "sp_listsearchmedtech", {com::Variant(int32_t{0}), box.Text()});
        // Any count above zero is taken as found, and the name comes from the record the set
        // stands on when it opens.
        const bool found = rs.RecordCount() > 0;
        if (found) {
            // The parts join as last name, comma, first name, space, middle name, with no space
            // after the comma: "Cruz", "Ana" and "Reyes" give "Cruz,Ana Reyes".
            box.setText(rs("LastName").toText() + "," + rs("FirstName").toText() + " " +
                        rs("middlename").toText());
        }
        // Closed on both paths, before the early return and before the modal picker can hold the
        // screen.
        rs.Close();
        if (found) return;
    }
    medTechPicker_.setSearchText(box.Text());
    medTechPicker_.Show(ui::vbModal);
    // Without a pick the box keeps what the user typed; the picker may still hold a name from an
    // earlier use.
    if (medTechPicker_.Picked()) box.setText(medTechPicker_.MedTech());
}

void frmRemarksInput::txtAccNum_Validate(bool& Cancel) {
    // A number made only of spaces counts as empty. Setting Cancel keeps the focus in the box.
    if (!vb::Trim(control<controls::TextBox>("txtAccNum").Text()).isEmpty()) return;
    ui::MsgBox("You have to fill-in the SAMPLE NUMBER first.", ui::vbInformation, "Incomplete Data");
    Cancel = true;
}

bool frmRemarksInput::equalsReportDateTime(const char* time) {
    const double date = control<controls::DTPickerControl>("dtReportDate").picker()->Value().serial();
    const double clock = control<controls::DTPickerControl>("dtReportTime").picker()->Value().serial();
    return control<controls::DTPickerControl>(time).picker()->Value().serial() == date + clock;
}

void frmRemarksInput::dtSubmittedTime_Validate(bool& Cancel) {
    if (!equalsReportDateTime("dtSubmittedTime")) return;
    ui::MsgBox("Please input the sample submitted time.", ui::vbInformation, "Message");
    Cancel = true;
}

void frmRemarksInput::dtLRATime_Validate(bool& Cancel) {
    if (!equalsReportDateTime("dtLRATime")) return;
    ui::MsgBox("Please input the time Recorded in LRA Logbook.", ui::vbInformation, "Message");
    Cancel = true;
}

}  // namespace core
