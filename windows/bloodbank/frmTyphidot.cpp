/*
 * Lays out the typhoid test window as a table of control entries and moves one saved row between
 * the record and the boxes. Form_Load clears the values an earlier request left, loads the frame
 * and the reagents and sets the tab order. Fill_Results shows the saved row, or the starting
 * values when there is none. One field map serves both the reading there and the writing in
 * sendOwnStatements, so the two use the same controls and columns. The function keys write the
 * result and its interpretation together from one phrase table.
 */
#include "windows/bloodbank/frmTyphidot.h"

#include <array>

#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/SavedHeader.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "windows/bloodbank/SavedResult.h"

namespace bloodbank {

namespace {

// The height leaves a margin of 120 under the lowest frames, which end at 3540 + 2040 = 5580.
constexpr int kWidth = 11460, kHeight = 5700;
constexpr int kBox = 315;
constexpr int kLeftWidth = 9000;  // the header and frames, left of the button column

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight, false);

// The function keys' result and interpretation.
struct Phrase {
    // Goes into txtResult(0), where it can still be edited.
    const char* result;
    // Goes into the Interpretation label, which cannot be typed in: its text comes from these
    // phrases or from a saved row.
    const char* interpretation;
};
// The position is the key: entry 0 belongs to F1 and entry 3 to F4. The legend in design() holds
// its own copy of the result texts in the same order, so a changed or moved phrase has to be
// changed there too.
constexpr std::array<Phrase, 4> kPhrases = {{
    {"IgM (+) Positive only", "Acute Typhoid Fever"},
    {"IgM and IgG (+) Positive", "Acute Typhoid Fever (in the middle stage of infection)"},
    {"IgG (+) Positive Only",
     "Implication for the presence of IgG antibodies include previous infection (in which case current fever "
     "may not be due to typhoid), or relapse or re-infection, therefore it is important that interpretation "
     "be "
     "made together with the clinical symptoms in order to diagnose if the patient is currently having "
     "typhoid."},
    {"IgM and IgG (-) Negative", "Probably not Typhoid"},
}};

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    using W = frmTyphidot;
    // An index of 0 or more makes the frame a member of a control array, and its children then
    // name it with the index, as in "fraSub(0)". With -1 the frame goes by its bare name, as
    // fraRemarks does.
    auto frame = [](const char* name, int index, const char* caption, int left, int top, int width,
                    int height) {
        return ui::Entry(name, index, ui::Frame,
                         {.caption = caption,
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = height,
                          .fontBold = true});
    };
    // Labels 0 and 3 hold the key names and the others the result texts. The test index % 3 == 0
    // makes just the key names bold, so renumbering the labels changes which are bold.
    auto legend = [](int index, const char* caption, int left, int top, int width) {
        return ui::Entry("lblCodes", index, ui::Label,
                         {.caption = caption,
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = 255,
                          .container = "Frame2(2)",
                          .fontBold = index % 3 == 0});
    };
    // Entries refer to their frame by name in the container field, and each frame stands in the
    // list ahead of the controls placed in it. Left and top of such a control count from its
    // frame, not from the form.
    ui::Design d = {
        {"fraHeader", ui::Frame, {.left = 120, .top = 60, .width = kLeftWidth, .height = 1380}},
        {"lblLabels",
         0,
         ui::Label,
         {.caption = "Sample Number",
          .left = 120,
          .top = 180,
          .width = 1800,
          .height = 255,
          .container = "fraHeader",
          .fontBold = true}},
        f::sampleNumber({.left = 120, .top = 450, .width = 1800, .height = kBox, .container = "fraHeader"}),
    };
    // The date pairs take label numbers 1, 2, 4 and 5, between the lblLabels entries 0 and 3
    // written out here, so another label in the header needs a number outside 0 to 5.
    f::add(d, f::pickerPair(DatePair::Submitted,
                            {.left = 2040, .top = 180, .container = "fraHeader", .label = 1}));
    f::add(d, f::pickerPair(DatePair::Finished,
                            {.left = 5220, .top = 180, .container = "fraHeader", .label = 2}));
    d.push_back({"lblLabels",
                 3,
                 ui::Label,
                 {.caption = "Method",
                  .left = 120,
                  .top = 810,
                  .width = 1800,
                  .height = 255,
                  .container = "fraHeader",
                  .fontBold = true}});
    d.push_back(
        f::method({.left = 120, .top = 1020, .width = 1800, .height = kBox, .container = "fraHeader"}));
    // The gap of 240 below the label top puts this row's pickers at 780 + 240 = 1020, level with
    // the method box.
    f::add(d,
           f::pickerPair(DatePair::Report,
                         {.left = 2040, .top = 780, .container = "fraHeader", .label = 4, .labelGap = 240}));
    f::add(d,
           f::pickerPair(DatePair::LRA,
                         {.left = 5220, .top = 780, .container = "fraHeader", .label = 5, .labelGap = 240}));
    f::add(d,
           {
               frame("fraSub", 0, "", 120, 1500, kLeftWidth, 1980),
               {"Label3",
                1,
                ui::Label,
                {.caption = "RESULT",
                 .left = 120,
                 .top = 660,
                 .width = 1200,
                 .height = kBox,
                 .container = "fraSub(0)",
                 .alignment = 2,
                 .fontBold = true,
                 .foreColor = white,
                 .backColor = navy}},
               {"txtResult",
                0,
                ui::TextBox,
                {.left = 1440,
                 .top = 660,
                 .width = 3300,
                 .height = kBox,
                 .container = "fraSub(0)",
                 .fontBold = true},
                {.KeyDown = &W::txtResult_KeyDown,
                 .KeyPress = [](int& KeyAscii) { core::Enter_As_Tab(KeyAscii); }}},
               {"fraInterpretation",
                ui::Frame,
                {.caption = "Interpretation",
                 .left = 4860,
                 .top = 120,
                 .width = 4020,
                 .height = 1740,
                 .container = "fraSub(0)",
                 .fontBold = true}},
               {"Interpretation",
                ui::Label,
                {.left = 120, .top = 270, .width = 3780, .height = 1380, .container = "fraInterpretation"}},
               frame("fraRemarks", -1, "Remarks", 120, 3540, 5400, 2040),
               {"rtfComments",
                ui::TextBox,
                {.left = 120,
                 .top = 270,
                 .width = 5160,
                 .height = 1650,
                 .container = "fraRemarks",
                 .multiLine = true}},
               frame("Frame2", 2, "Common Codes", 5640, 3540, 3480, 2040),
               legend(0, "F1   F2", 120, 330, 780),
               legend(1, "IgM (+) Positive only", 960, 330, 2400),
               legend(2, "IgM and IgG (+) Positive", 960, 630, 2400),
               legend(3, " F3      F4", 120, 1050, 780),
               legend(4, "IgG (+) Positive Only", 960, 1050, 2400),
               legend(5, "IgM and IgG (-) Negative", 960, 1350, 2400),
           });
    // The left frames end at 120 + 9000 = 9120, so the buttons start 120 further right, at 9240,
    // and have 2220 left up to the form's edge.
    f::add(d, buttonColumn(kLeftWidth + 240, 4920));
    return d;
}

// The saved fields in the save's order: the result, its interpretation and the remarks by name.
const core::FieldMap& fields() {
    // Built once, on the first call, and shared by loading and saving. Each pair joins a control
    // to its column; the order is also that of the saved values, so a pair must not be moved or
    // inserted without the stored procedure in view.
    static const core::FieldMap map = {{"txtAccNum", "AccessionNum"},
                                       {"txtResult(0)", "Result1"},
                                       {"Interpretation", "Result2"},
                                       {"rtfComments", "result20"}};
    return map;
}

const reagents::PanelConfig kPanel = {
    .label = {240, 1620, 2160, 285}, .combo = {2520, 1590, 2340, kBox}, .frameHidden = true};

}  // namespace

frmTyphidot::frmTyphidot(core::Session& session)
    : ReagentWindow(session, "frmTyphidot", kProps, design(), kPanel) {}

// The shared instance keeps its object from one request to the next; its window values start anew.
void frmTyphidot::Form_Load() {
    // These members outlive the request because the window object does, so they are cleared before
    // anything is loaded for the new one.
    VerifyRequested = false;
    ChosenReagentCode.clear();
    ReagentItemRows = 0;
    loadFrame();
    Load_Reagents();
    orderTabs(*this, {"txtAccNum", "txtMethod", "rtfComments", "cmdSave", "dtSubmitted", "dtSubmittedTime",
                      "dtFinishedDate", "dtFinishedTime", "dtReportDate", "dtReportTime", "dtLRADate",
                      "dtLRATime", "cmdVerify", "cmdPrint", "cmdExam(1)", "txtResult(0)", "cboReagent"});
}

void frmTyphidot::Fill_Results() {
    core::Load_Result_Header();
    ado::Recordset rs = savedResult(session);
    // No saved row means a new request: the dates get their starting values, the result box starts
    // with the request's specimen text, and the charged reagent is not looked up.
    if (rs.RecordCount() == 0) {
        Fill_NewResultDates();
        control<controls::TextBox>("txtResult(0)").setText(session.RequestInfo.Specimen);
        return;
    }
    using core::DatePair;
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate");
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    core::setPickerPair(*this, DatePair::LRA, rs, "lratime");
    fields().fill(*this, rs);
    // The method has no pair in the field map, so it is set separately from the request held in
    // the session.
    control<controls::TextBox>("txtMethod").setText(session.RequestInfo.Method);
    // The release is the saved header's; without one the server's time, never an earlier
    // request's header.
    if (rs("DateFinished").isNull()) {
        core::setPickerPair(*this, DatePair::Finished, core::Get_ServerDate());
    } else {
        core::setPickerPair(*this, DatePair::Finished, rs, "DateFinished");
    }
    Check_Charged_Reagent();
}

void frmTyphidot::txtResult_KeyDown(int Index, int& KeyCode, int Shift) {
    (void)Index, (void)Shift;
    // The guard keeps the index below within 0 to 3: F3, for example, gives 2, the "IgG (+)
    // Positive Only" entry. Any other key passes on unchanged, so normal typing still works.
    // Widening the range needs as many more phrases.
    if (KeyCode < ui::vbKeyF1 || KeyCode > ui::vbKeyF4) return;
    const Phrase& p = kPhrases[size_t(KeyCode - ui::vbKeyF1)];
    control<controls::TextBox>("txtResult(0)").setText(QString::fromUtf8(p.result));
    control<controls::Label>("Interpretation").setCaption(QString::fromUtf8(p.interpretation));
    // Zero, handed back through the reference, marks the key as used.
    KeyCode = 0;
}

// The mode, then the request, the received and LRA date-times, the saved fields, the method and
// the release.
void frmTyphidot::sendOwnStatements(core::Save& save) {
    // The values come through the map that Fill_Results reads with, so a new field added there is
    // both loaded and sent, and the procedure must accept it.
    save.call(QStringLiteral("Laboratory..Lab_Save_Typhidot"), core::savedResultValues(save, fields()));
}

// Just the hospital address and the request number are handed over, in that order. None of the
// window's text goes along, so edits that have not been saved are not passed to the report.
void frmTyphidot::Print_Result() {
    core::runReport({.templateName = "\\LabPrint_Typhidot.RPT",
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = "typhidot Result"});
}

}  // namespace bloodbank
