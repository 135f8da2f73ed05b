/*
 * Builds the urinary stone window and carries its result between the controls, the database and
 * the printed report. Form_Load first runs the frame's load, then fills the combos with their pick
 * lists and last sets the rights on the verification frame. Fill_Results and sendOwnStatements
 * share one field map, so the order in which fields are loaded and saved is fixed in a single
 * place. The request number in the session picks the row to load and the result to print.
 */
#include "windows/microscopy/frmStone.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/PickLists.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/SavedHeader.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "suite/combo2002.h"

namespace microscopy {

namespace {

// Sets the number of label and combo rows, the number of pick lists asked for and the last ordinal
// of the findings.
constexpr int kFindings = 10;
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kDarkBlue = 0x00800000;

// The shared borderless form settings are taken first and only the caption is replaced, which is
// why a lambda builds this constant.
const ui::FormProps kProps = [] {
    ui::FormProps p = core::frame::borderlessForm(11475, 5625);
    p.caption = "Form1";
    return p;
}();

// The position in this array is also the combo index, and the saved ordinal is one higher:
// "Calcium : " at index 2 labels xCbo(2), which is saved at ordinal 3. Reordering the captions
// alone would put wrong names on stored values.
const char* const kFindingCaptions[kFindings] = {
    "Appearance Before Pulverization : ",
    "Appearance After Pulverization : ",
    "Calcium : ",
    "Oxalate :",
    "Ammonium :",
    "Phosphate :",
    "Magnesium : ",
    "Uric Acid :",
    "Cystine :",
    "Size : ",
};

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    ui::Design d = {
        {"fraHeader", ui::Frame, {.left = 120, .top = 60, .width = 9540, .height = 1500}},
        {"fraResultDate",
         ui::Frame,
         {.caption = "Date \\ Time Reported",
          .left = 120,
          .top = 150,
          .width = 3330,
          .height = 705,
          .container = "fraHeader"}},
    };
    // The reported moment is shown as saved; no save carries it, so it cannot be changed here.
    ui::Design report =
        f::pickerPair(DatePair::Report, {.left = 120, .top = 30, .container = "fraResultDate"});
    // Taken by reference, and done before the entries join the design, so that just this pair is
    // disabled and the other pickers stay as they are.
    for (ui::Entry& e : report) e.props.enabled = false;
    f::add(d, report);
    d.push_back(f::boldLabel("lblLabels", 0, "Method", 120, 1005, 840, "fraHeader"));
    d.push_back(f::method({.left = 990, .top = 960, .width = 2460, .height = 315, .container = "fraHeader"}));
    d.push_back(f::boldLabel("lblLabels", 1, "Sample Number", 3600, 180, 1800, "fraHeader"));
    d.push_back(
        f::sampleNumber({.left = 3600, .top = 450, .width = 1800, .height = 315, .container = "fraHeader"}));
    f::add(d, f::pickerPair(DatePair::Submitted,
                            {.left = 5580, .top = 180, .container = "fraHeader", .label = 2}));
    f::add(d, f::pickerPair(DatePair::Finished,
                            {.left = 5580, .top = 825, .container = "fraHeader", .label = 3}));
    // Lies at exactly the same place as the Finished pair and is kept invisible; it would need a
    // position of its own before it could be shown.
    f::add(d, f::pickerPair(DatePair::LRA,
                            {.left = 5580, .top = 825, .container = "fraHeader", .visible = false}));

    d.push_back({"fraSub", 0, ui::Frame, {.left = 120, .top = 1620, .width = 9540, .height = 3900}});
    // Rows are 360 apart and 315 high, which leaves a gap of 45. The last one, i = 9, starts at
    // 240 + 3240 = 3480 and ends at 3795, inside the frame's height of 3900; an eleventh would not
    // fit.
    for (int i = 0; i < kFindings; ++i) {
        const int top = 240 + 360 * i;
        d.push_back({"lblFinding",
                     i,
                     ui::Label,
                     {.caption = kFindingCaptions[i],
                      .left = 120,
                      .top = top,
                      .width = 2895,
                      .height = 315,
                      .container = "fraSub(0)",
                      .alignment = 1,
                      .fontBold = true,
                      .foreColor = kWhite,
                      .backColor = kDarkBlue}});
        d.push_back({"xCbo",
                     i,
                     ui::combo2002,
                     {.left = 3060, .top = top, .width = 2700, .height = 315, .container = "fraSub(0)"},
                     core::enterMovesOn()});
    }
    // Label numbers 2 and 3 are given to the two visible picker pairs in the header, so the
    // remarks label takes 4.
    d.push_back(f::boldLabel("lblLabels", 4, "Remarks : ", 5940, 240, 1200, "fraSub(0)"));
    d.push_back({"rtfComments",
                 ui::RichTextBox,
                 {.left = 5940, .top = 510, .width = 3540, .height = 3240, .container = "fraSub(0)"}});

    d.push_back(f::medTechFrame({.left = 9750, .top = 60, .width = 1680, .height = 1500}));
    d.push_back(
        f::verifyButton(f::standardButtons,
                        {.left = 60, .top = 240, .width = 1560, .height = 555, .container = "fraMedTech"}));
    d.push_back(
        f::printButton(f::standardButtons,
                       {.left = 60, .top = 840, .width = 1560, .height = 555, .container = "fraMedTech"}));
    d.push_back(f::saveButton(f::flatButtons, {.left = 9840, .top = 1680, .width = 1515, .height = 615}));
    d.push_back(f::exitButton(1, f::flatButtons, {.left = 9840, .top = 4905, .width = 1515, .height = 615}));
    return d;
}

// The saved fields in the save's order: the sample number, the ten findings at ordinals 1 to 10,
// the remarks.
const core::FieldMap& fields() {
    // The group pairs xCbo(0) to xCbo(9) with ordinals 1 to 10. The order of the entries is the
    // order of the saved values, so a new field placed in the middle would shift those after it.
    static const core::FieldMap map = core::FieldMap{{"txtAccNum", "AccessionNum"}}
                                          .group("xCbo", 0, kFindings - 1, 1)
                                          .add({"rtfComments", "Result20"});
    return map;
}

}  // namespace

frmStone::frmStone(core::Session& session) : SavingWindow(session, "frmStone", kProps, design()) {}

void frmStone::Form_Load() {
    // Must come before the form's own set-up, which counts on the pickers having been given the
    // server's time here.
    loadFrame();
    Init_Stone_Form();
    MT_Rights(*this);
}

void frmStone::MT_Rights(ui::Form& window) {
    // The frame holds the Verify and Print buttons. Save and Exit stand outside it, so this switch
    // does not touch them for a clerk.
    window.control("fraMedTech").setEnabled(!session.HostSettings.Clerk);
}

// The pickers already hold the server's time (the frame's load); the combos get their lists.
void frmStone::Init_Stone_Form() {
    // The lists come from the same procedure that the stool window uses. clearText is false for
    // request code "106" and true for any other code.
    core::Load_PickLists(session, *this,
                         {.count = kFindings,
                          .procedure = QStringLiteral("Lab_Load_FecalysisValues"),
                          .clearText = session.RequestInfo.Code != QLatin1String("106")});
}

void frmStone::Fill_Results() {
    ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..lab_getresulthcodes"), {session.RequestInfo.RequestNum});
    // Without a saved row nothing is filled, and the window stays as Form_Load left it.
    if (rs.RecordCount() == 0) return;
    fields().fill(*this, rs);
    core::fillSavedHeader(*this, rs);
}

// The mode, the request, the received and LRA date-times, the sample number, the ten findings,
// the remarks, the method and the release.
void frmStone::sendOwnStatements(core::Save& save) {
    // The values are built from the same map that Fill_Results reads through, so a change to
    // fields() also changes what this procedure receives.
    save.call(QStringLiteral("Laboratory..Lab_Save_StoneAnalysis"), core::savedResultValues(save, fields()));
}

void frmStone::Print_Result() {
    setMousePointer(ui::vbHourglass);
    // The hourglass is set before the report runs and the default pointer is put back once the
    // call returns.
    core::runReport({.templateName = QStringLiteral("\\LabPrint_StoneAnalysis.RPT"),
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum}});
    setMousePointer(ui::vbDefault);
}

}  // namespace microscopy
