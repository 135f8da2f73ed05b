/*
 * Collects who performed and who verified an examination, its pathologist and its department, and
 * saves them for one request. A person is held twice, as text in a box and as a code in a member;
 * the pickers set the two together, and the save sends the codes, not the names. The form object
 * is reused, so Form_Load first drops members kept from another request and then reads the stored
 * sign-off and the default pathologist. Finish closes the dialog only after a successful save,
 * while Back leaves through flags in the session.
 */
#include "core/dialogs/frmMedTech.h"

#include "core/Database.h"
#include "core/Session.h"
#include "core/dialogs/DialogDesign.h"
#include "core/dialogs/frmListMedTech.h"
#include "core/dialogs/frmSearchPatho.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Strings.h"

namespace core {

namespace {

// Rows are 480 twips apart: row 0 starts at 330 and row 3 at 1770. With a box height of 315 the
// last row ends at 2085, inside the frame's 2190, so a fifth row would need a taller frame.
constexpr int rowTop(int row) { return 330 + row * 480; }

}  // namespace

ui::Design frmMedTech::design() {
    using W = frmMedTech;
    const int labelLeft = 180, boxLeft = 1440, boxWidth = 4455, boxHeight = 315;
    // Comes to 5955; with the button's 435 the row ends at 6390, inside the frame's width of 6615.
    const int buttonLeft = boxLeft + boxWidth + 60;
    auto label = [&](const char* name, const char* caption, int row) {
        return ui::Entry(name, ui::Label,
                         {.caption = caption,
                          .left = labelLeft,
                          .top = rowTop(row) + 45,
                          .width = 1215,
                          .height = 255,
                          .container = "fraMedTech"});
    };
    auto box = [&](const char* name, int row, ui::Events events) {
        return ui::Entry(name, ui::TextBox,
                         {.left = boxLeft,
                          .top = rowTop(row),
                          .width = boxWidth,
                          .height = boxHeight,
                          .container = "fraMedTech"},
                         std::move(events));
    };
    auto dots = [&](const char* name, int row, void (W::*click)()) {
        return ui::Entry(name, ui::Button,
                         {.caption = "...",
                          .left = buttonLeft,
                          .top = rowTop(row),
                          .width = 435,
                          .height = boxHeight,
                          .container = "fraMedTech"},
                         {.Click = click});
    };
    return {
        dialogTitle("lblTitle", "MedTech", 3000),
        {"fraMedTech", ui::Frame, {.left = 120, .top = 600, .width = 6615, .height = 2190}},
        label("lblPerformedBy", "Performed by:", 0),
        box("txtPerformedBy", 0, {.KeyPress = &W::txtPerformedBy_KeyPress}),
        dots("cmdPerformedBy", 0, &W::cmdPerformedBy_Click),
        label("lblPathologist", "Pathologist", 1),
        box("txtPathologist", 1, {.KeyPress = &W::txtPathologist_KeyPress}),
        dots("cmdPathologist", 1, &W::cmdPathologist_Click),
        label("lblMedTech", "Verified by:", 2),
        box("txtMedTech", 2, {.Validate = &W::txtMedTech_Validate, .KeyPress = &W::txtMedTech_KeyPress}),
        dots("cmdMedTech", 2, &W::cmdMedTech_Click),
        label("lblDepartment", "Department", 3),
        // The combo lies under the department box, 285 twips wider, so only its arrow shows.
        {"cboDepartment",
         ui::ComboBox,
         {.left = boxLeft,
          .top = rowTop(3),
          .width = boxWidth + 285,
          .container = "fraMedTech",
          .items = {"Emergency Room", "Intesive Care Unit", "Medical Ward", "Private Room", "OB Ward"}},
         {.Click = &W::cboDepartment_Click}},
        box("txtDepartment", 3, {}),
        {"lblHint",
         ui::Label,
         {.caption = "To Search: Enter Lastname and Press ENTER Key of press the button beside the textbox.",
          .left = 120,
          .top = 2880,
          .width = 6615,
          .height = 435}},
        // Finish is first in the tab order, so it has the focus at each show.
        {"cmdFinish",
         ui::Button,
         {.caption = "&Finish", .left = 4080, .top = 3420, .width = 1275, .height = 375, .tabIndex = 0},
         {.Click = &W::cmdFinish_Click}},
        {"cmdBack",
         ui::Button,
         {.caption = "&Back",
          .left = 5460,
          .top = 3420,
          .width = 1275,
          .height = 375,
          .cancel = true,
          .causesValidation = false},
         {.Click = &W::cmdBack_Click}},
    };
}

namespace {

QString text(const ado::Recordset& rs, const QString& column) { return rs(column).toText(); }

}  // namespace

// The pickers are shared with the caller and not owned here, so both must outlive this form. With
// no control box, the dialog offers Finish and Back as its ways out.
frmMedTech::frmMedTech(Session& session, frmListMedTech& medTechPicker, frmSearchPatho& pathologistPicker)
    : Form("frmMedTech",
           {.caption = " ", .width = 6855, .height = 3945, .borderStyle = 3, .controlBox = false}, design()),
      session_(session),
      medTechPicker_(medTechPicker),
      pathologistPicker_(pathologistPicker) {}

// Used for the comparison in Form_Load as well as for the statements, so a number that differs
// only in outer spaces counts as the same request.
QString frmMedTech::request() const { return vb::Trim(RequestNum_); }

// Empties only the members; the text boxes are not touched. A new member that is kept between uses
// has to be added here, or it would carry over to the next request.
void frmMedTech::clearKept() {
    MedTechID_.clear();
    MedTechName_.clear();
    MedTechLicense_.clear();
    PathologistID_.clear();
    PerformCode_.clear();
    PerformerName_.clear();
    PerformLicense_.clear();
    Department_.clear();
}

void frmMedTech::Form_Load() {
    // Values kept from another request must never be saved for this one.
    if (!previousRequest_ || *previousRequest_ != request()) clearKept();
    // Recorded before the load, so even when a statement fails, the members count as this
    // request's and are kept if the dialog is opened for it again.
    previousRequest_ = request();
    // A failing statement shows its error; the dialog still opens so the user can retry or go back.
    runGuarded([this] { loadSignOff(); });
}

void frmMedTech::loadSignOff() {
    auto& cn = session_.connection();
    auto box = [this](const char* name) -> controls::TextBox& { return control<controls::TextBox>(name); };

    ado::Recordset rs = call(cn, "LABORATORY..Lab_GetSelectedMedtech", {request()});
    if (rs.RecordCount() > 0) {
        MedTechID_ = text(rs, "MedTechID");
        MedTechName_ = text(rs, "MedTech");
        MedTechLicense_ = text(rs, "license");
        PerformerName_ = text(rs, "Performer");
        PerformCode_ = text(rs, "PerformCode");
        PerformLicense_ = text(rs, "LicPerform");
        box("txtPerformedBy").setText(PerformerName_);
        Department_ = text(rs, "Department");
        box("txtDepartment").setText(Department_);
        // The performer's code decides, not the name: a stored row with a blank code counts as
        // having no performer, and the current user replaces the name just put in the box.
        if (!vb::Trim(PerformCode_).isEmpty()) {
            box("txtMedTech").setText(MedTechName_);
        } else {
            performerIsUser();
        }
    } else {
        // No sign-off saved yet: the user performed the examination.
        performerIsUser();
    }
    rs.Close();

    // Runs whether or not a sign-off was stored, so the pathologist shown comes from this lookup
    // and not from the first one. It has no database prefix, so the server looks for the procedure
    // in the connection's current database. Without a row, the ID keeps its value.
    ado::Recordset patho = call(cn, "Lab_GetDefaultPatho", {request()});
    if (patho.RecordCount() > 0) {
        box("txtPathologist").setText(text(patho, "SECTIONHEAD"));
        PathologistID_ = text(patho, "Pathologist");
    }
    patho.Close();
}

void frmMedTech::performerIsUser() {
    const HostSettings& host = session_.HostSettings;
    // Upper-casing comes first so that the mark is found in any case: "Ana Cruz(Sgd.)" becomes
    // "ANA CRUZ(SGD.)" and then "ANA CRUZ".
    PerformerName_ = vb::Replace(vb::UCase(host.EmployeeName), "(SGD.)", "");
    PerformCode_ = host.EmployeeCode;
    control<controls::TextBox>("txtPerformedBy").setText(PerformerName_);
}

// One routine for both roles, which differ only in the box and the members they fill. The box's
// current text is the first search, so typing part of a name and pressing Enter opens a narrowed
// list. The modal Show returns only when the picker has closed, so its values are read after it.
void frmMedTech::pickMedTech(Person person) {
    auto& box = control<controls::TextBox>(person == Person::Verifier ? "txtMedTech" : "txtPerformedBy");
    medTechPicker_.setSearchText(box.Text());
    medTechPicker_.Show(ui::vbModal);
    if (!medTechPicker_.Picked()) return;  // cancelled: the box, ID and licence keep what they had
    box.setText(medTechPicker_.MedTech());
    if (person == Person::Verifier) {
        MedTechName_ = medTechPicker_.MedTech();
        MedTechID_ = medTechPicker_.MedTechID();
        MedTechLicense_ = medTechPicker_.MedTechLicense();
    } else {
        PerformerName_ = medTechPicker_.MedTech();
        PerformCode_ = medTechPicker_.MedTechID();
        PerformLicense_ = medTechPicker_.MedTechLicense();
    }
}

void frmMedTech::pickPathologist() {
    auto& box = control<controls::TextBox>("txtPathologist");
    // Set before the show along with the search text, as the picker is an object that lives on
    // between uses.
    pathologistPicker_.setIsPathologist("True");
    pathologistPicker_.setSearchText(box.Text());
    pathologistPicker_.Show(ui::vbModal);
    if (!pathologistPicker_.Picked()) return;  // closed: the box and the ID keep what they had
    PathologistID_ = vb::Trim(pathologistPicker_.ResultCode().toText());

    ado::Recordset rs =
        query(session_.connection(),
              "SELECT FirstName, middlename, LastName FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?",
              {PathologistID_});
    if (rs.RecordCount() > 0) {
        // The middle name is trimmed before its first letter is taken, so a leading space does not
        // become the initial: Ana, " Lee" and Cruz give "Ana L. Cruz, M.D.".
        box.setText(text(rs, "FirstName") + " " + vb::Left(vb::Trim(text(rs, "middlename")), 1) + ". " +
                    text(rs, "LastName") + ", M.D.");
    }
    rs.Close();
}

void frmMedTech::txtPerformedBy_KeyPress(int& KeyAscii) {
    // Code 13 is Enter. Other keys pass through to the box; Enter is set to 0 so that the box does
    // not handle it as well.
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    pickMedTech(Person::Performer);
}

void frmMedTech::cmdPerformedBy_Click() { pickMedTech(Person::Performer); }

void frmMedTech::txtPathologist_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    pickPathologist();
}

void frmMedTech::cmdPathologist_Click() { pickPathologist(); }

void frmMedTech::txtMedTech_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    pickMedTech(Person::Verifier);
}

void frmMedTech::cmdMedTech_Click() { pickMedTech(Person::Verifier); }

void frmMedTech::txtMedTech_Validate(bool& Cancel) {
    // Tests the code and not the text, so a typed name does not pass while nobody has been picked.
    // Setting Cancel keeps the focus in the box; Back can still be clicked, because it is designed
    // not to cause validation.
    if (!vb::Trim(MedTechID_).isEmpty()) return;
    ui::MsgBox("You must select MedTech Name from the listing.", ui::vbInformation, "Warning");
    control<controls::TextBox>("txtMedTech").setText("");
    Cancel = true;
}

void frmMedTech::cboDepartment_Click() {
    // The save reads the text box and not the combo, so a choice counts only once it is copied
    // here. The box can also be typed in, which allows a department outside the list.
    control<controls::TextBox>("txtDepartment").setText(control<controls::ComboBox>("cboDepartment").Text());
}

void frmMedTech::cmdFinish_Click() {
    if (vb::Trim(PathologistID_).isEmpty()) {
        pickPathologist();  // the user presses Finish again
        return;
    }
    // Reached only with an ID present, so this catches a box that the user has emptied while the
    // ID is still held.
    if (control<controls::TextBox>("txtPathologist").Text().isEmpty()) {
        ui::MsgBox("Unable to save! Incomplete data.");
        return;
    }
    // Takes over what was typed since the load. The department goes into the save from here,
    // whereas the verifier's name is only kept and the save sends the code.
    MedTechName_ = control<controls::TextBox>("txtMedTech").Text();
    Department_ = control<controls::TextBox>("txtDepartment").Text();
    if (saveSignOff()) Unload();
}

// One transaction, committed or rolled back whole. A failure is shown once the transaction is
// over, and the dialog stays open with the user's entries.
bool frmMedTech::saveSignOff() {
    auto& cn = session_.connection();
    // Declared outside the try so that the message can wait until after it. When the call throws,
    // t is destroyed before the handler runs, so no transaction stays open while the message box
    // waits for the user.
    QString failure;
    try {
        Transaction t(cn);
        // The values are passed by position: request, verifier, pathologist, performer,
        // department. Three of them are person codes of the same type, so the compiler would not
        // notice a swap.
        call(cn, "LABORATORY..Lab_UpdateMedTech",
             {request(), MedTechID_, PathologistID_, PerformCode_, Department_});
        t.commit();
        return true;
    } catch (const std::exception& e) {
        // A vb::Error brings its own description; for other exceptions the text is taken from
        // what(), read in the local 8-bit encoding.
        const auto* error = dynamic_cast<const vb::Error*>(&e);
        failure = error ? error->description() : QString::fromLocal8Bit(e.what());
    }
    ui::MsgBox(failure, ui::vbCritical);
    return false;
}

void frmMedTech::cmdBack_Click() {
    // Set before Unload, because the code that showed the dialog modally goes on once it closes.
    // Nothing is saved on this path, and the flags stay up until something resets WindowFlags, as
    // the start of the next request does.
    session_.WindowFlags.MedTechCancelled = true;
    session_.WindowFlags.ViewerEditPressed = true;
    Unload();
}

}  // namespace core
