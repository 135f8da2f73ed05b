/*
 * Builds the design entries for the three doctor frames and the report date frame, and runs the
 * doctor look-ups behind them. The Doctor value picks the control names and handlers, so the
 * strings in namesOf, the handlers and the look-ups have to agree. Enter in a code box or a click
 * on its "..." button leads to a Lookup method, which runs the suite's search and writes code and
 * name back into the boxes. The reader has a look-up of its own; physician and resident share
 * lookupNamed, which also handles the code "0".
 */
#include "windows/pathology/DoctorWindow.h"

#include "core/FieldMap.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/com/Dispatch.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"

namespace pathology {

namespace {

struct Names {
    const char* frame;
    const char* id;
    const char* button;
    const char* name;
};

// The one place that ties a doctor to its four control names for the design and for
// doctorsFromRequest. The look-ups and key handlers repeat the box names as literals, so a renamed
// box must be changed there too. The empty names after the switch are reached only by a value
// outside the enum.
Names namesOf(Doctor doctor) {
    switch (doctor) {
        case Doctor::Reader:
            return {"fraReader", "txtDoctorID", "cmdBrowseDoctor", "txtDoctorName"};
        case Doctor::Physician:
            return {"fraPhysician", "txtPhysicianID", "cmdPhysician", "txtPhysician"};
        case Doctor::Resident:
            return {"fraResident", "txtResidentID", "cmdResident", "txtResidentName"};
    }
    return {"", "", "", ""};
}

using W = DoctorWindow;

// Only the code box and the button get handlers here. The name box is created without events, so a
// window that wants some adds them to the finished design by name, as frmHistopath does for
// txtPhysician.
ui::Events idEvents(Doctor doctor) {
    switch (doctor) {
        case Doctor::Reader:
            return {.KeyPress = &W::txtDoctorID_KeyPress};
        case Doctor::Physician:
            return {.KeyPress = &W::txtPhysicianID_KeyPress};
        case Doctor::Resident:
            return {.KeyPress = &W::txtResidentID_KeyPress};
    }
    return {};
}

ui::Events buttonEvents(Doctor doctor) {
    switch (doctor) {
        case Doctor::Reader:
            return {.Click = &W::cmdBrowseDoctor_Click};
        case Doctor::Physician:
            return {.Click = &W::cmdPhysician_Click};
        case Doctor::Resident:
            return {.Click = &W::cmdResident_Click};
    }
    return {};
}

struct Found {
    QString id;
    QString name;
};

// Returns the code and name of the doctor the search form hands back. Callers take an empty id as
// "no doctor" and then leave their boxes as they were.
Found searchDoctor(core::Session& s, const QString& code) {
    int16_t kind = 6;
    QString text = code, filter = QStringLiteral("A");
    const com::ObjectPtr doctor =
        com::callByName(s.ExamSearch, QStringLiteral("showSearchForm"), kind, text, filter).toObject();
    return {com::callByName(doctor, QStringLiteral("DoctorID")).toString(),
            com::callByName(doctor, QStringLiteral("Doctor")).toString()};
}

void invalidDoctor() {
    ui::MsgBox(QStringLiteral("Invalid Doctor!"), ui::vbExclamation, QStringLiteral("Invalid Code"));
}

}  // namespace

ui::Design doctorFrame(Doctor doctor, const DoctorPlace& place) {
    const Names n = namesOf(doctor);
    const int box = 315, button = 375;
    // The name box starts after the left margin, the code box, a gap, the button and another gap,
    // and takes the rest of the frame less a right margin. With the default idWidth of 1215 and
    // width of 5400 that is 120 + 1215 + 30 + 375 + 30 = 1770, leaving 5400 - 1770 - 120 = 3510
    // for the name.
    const int nameLeft = 120 + place.idWidth + 30 + button + 30;
    return {
        {n.frame,
         ui::Frame,
         {.caption = place.caption,
          .left = place.left,
          .top = place.top,
          .width = place.width,
          .height = 660,
          .container = place.container,
          .visible = place.visible,
          .fontBold = true}},
        {n.id,
         ui::TextBox,
         {.left = 120, .top = 240, .width = place.idWidth, .height = box, .container = n.frame},
         idEvents(doctor)},
        {n.button,
         ui::Button,
         {.caption = "...",
          .left = 120 + place.idWidth + 30,
          .top = 240,
          .width = button,
          .height = box,
          .container = n.frame},
         buttonEvents(doctor)},
        {n.name,
         ui::TextBox,
         {.left = nameLeft,
          .top = 240,
          .width = place.width - nameLeft - 120,
          .height = box,
          .container = n.frame,
          .enabled = false,
          .locked = true}},
    };
}

ui::Design reportedFrame(int left, int top, const QString& container) {
    namespace f = core::frame;
    using core::DatePair;
    return {
        {"fraReported",
         ui::Frame,
         {.caption = "Date \\ Time Reported",
          .left = left,
          .top = top,
          .width = 3600,
          .height = 660,
          .container = container,
          .visible = false}},
        f::datePicker(DatePair::Report,
                      {.left = 120, .top = 240, .width = 1500, .height = 315, .container = "fraReported"}),
        f::timePicker(DatePair::Report,
                      {.left = 1650, .top = 240, .width = 1530, .height = 315, .container = "fraReported"})};
}

DoctorWindow::DoctorWindow(core::Session& session, QString name, ui::FormProps props, ui::Design design,
                           bool residentButtonSearchesCode)
    : SavingWindow(session, std::move(name), std::move(props), std::move(design)),
      residentButtonSearchesCode_(residentButtonSearchesCode) {}

// Reaches all six boxes by name, so a window that calls this needs the three doctor frames in its
// design, even where some are hidden. An empty code leaves the name box with the text it had.
void DoctorWindow::doctorsFromRequest() {
    const core::RequestInfo& r = session.RequestInfo;
    const std::pair<Doctor, std::pair<QString, QString>> doctors[] = {
        {Doctor::Reader, {r.ReaderID, r.Reader}},
        {Doctor::Physician, {r.PhysicianID, r.Physician}},
        {Doctor::Resident, {r.ResidentId, r.Resident}}};
    for (const auto& [doctor, value] : doctors) {
        const Names n = namesOf(doctor);
        control<controls::TextBox>(n.id).setText(value.first);
        if (!value.first.isEmpty()) control<controls::TextBox>(n.name).setText(value.second);
    }
}

void DoctorWindow::copyCytologyHeader(core::Save& save) {
    using core::DatePair;
    core::ResultHeader& h = session.ResultHeader;
    h.Remarks = core::controlText(*this, "txtRemarks");
    h.ResultDate = save.dateTimeValue(DatePair::Report);
    h.samplesubmitted = save.dateTimeValue(DatePair::Submitted);
    h.lratime = save.dateTimeValue(DatePair::LRA);
    h.AccessionNum = core::controlText(*this, "txtCytology");
}

// Unlike lookupNamed, this gives "0" no special meaning and sends no Tab; the Enter handler sends
// it instead, so a click on the button does not move the focus on.
void DoctorWindow::Lookup_Reader(const QString& code) {
    const Found found = searchDoctor(session, code);
    if (found.id.isEmpty()) return invalidDoctor();
    control<controls::TextBox>("txtDoctorID").setText(found.id);
    control<controls::TextBox>("txtDoctorName").setText(found.name);
}

void DoctorWindow::Lookup_Physician(const QString& code) {
    lookupNamed(QStringLiteral("txtPhysicianID"), QStringLiteral("txtPhysician"), code);
}

void DoctorWindow::Lookup_Resident(const QString& code) {
    lookupNamed(QStringLiteral("txtResidentID"), QStringLiteral("txtResidentName"), code);
}

void DoctorWindow::lookupNamed(const QString& idBox, const QString& nameBox, const QString& code) {
    auto& name = control<controls::TextBox>(nameBox);
    // The test reads the code box and not the code argument. The physician's button passes an
    // empty text, yet a click on it still unlocks the name while the box holds "0".
    if (control<controls::TextBox>(idBox).Text() == QLatin1String("0")) {
        name.setEnabled(true);
        name.setLocked(false);
        // The name box may lie in a hidden frame or on a tab page that is not showing, so it takes
        // the focus only when it is visible.
        if (name.widget()->isVisible()) name.SetFocus();
        return;
    }
    const Found found = searchDoctor(session, code);
    if (found.id.isEmpty()) return invalidDoctor();
    control<controls::TextBox>(idBox).setText(found.id);
    name.setText(found.name);
    // Reached only after a doctor was found: an invalid code, or a name to be typed by hand,
    // leaves the focus where the steps above put it.
    ui::SendKeys(QStringLiteral("{TAB}"));
}

void DoctorWindow::cmdBrowseDoctor_Click() { Lookup_Reader(QString()); }
void DoctorWindow::cmdPhysician_Click() { Lookup_Physician(QString()); }
void DoctorWindow::cmdResident_Click() {
    Lookup_Resident(residentButtonSearchesCode_ ? control<controls::TextBox>("txtResidentID").Text()
                                                : QString());
}

void DoctorWindow::txtDoctorID_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    // Zeroing the by-reference key consumes the Enter, so the text box does not handle it as well.
    // The two handlers below do the same before their look-ups.
    KeyAscii = 0;
    Lookup_Reader(control<controls::TextBox>("txtDoctorID").Text());
    ui::SendKeys(QStringLiteral("{TAB}"));
}

void DoctorWindow::txtPhysicianID_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    Lookup_Physician(control<controls::TextBox>("txtPhysicianID").Text());
}

void DoctorWindow::txtResidentID_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    Lookup_Resident(control<controls::TextBox>("txtResidentID").Text());
}

}  // namespace pathology
