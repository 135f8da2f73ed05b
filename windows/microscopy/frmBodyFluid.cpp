/*
 * Lays out the body fluid form, fills it from the saved row, sends it back through one procedure
 * and prints the report. design() names the controls and fields() ties those same names to saved
 * columns, so a control renamed in one must be renamed in the other. Fill_Results and
 * sendOwnStatements both go through fields(), which keeps reading and saving in step. Form_Load
 * decides whether the window takes entries: instrument results close entry and saving but leave
 * printing open.
 */
#include "windows/microscopy/frmBodyFluid.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/SavedHeader.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Constants.h"

namespace microscopy {

namespace {

// Boxes txtResult(0) to (21): three rows of six bottles take 0 to 17, the cell counts 18 and 19,
// the differential 20 and 21. fields() covers the whole range, so design() has to create every
// index in it.
constexpr int kResults = 22;
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kDarkGrey = 0x00808080;
constexpr ui::Color kLightGrey = 0x00E0E0E0;
constexpr int kBox = 315;
constexpr int kBoxWidth = 1380;
// Bottle k starts at 2640 + 1440 * k; the last, k = 5, starts at 9840 and ends at 11220, inside
// the 11640 of fraMain.
constexpr int kFirstColumn = 2640, kColumnStep = 1440;

const ui::FormProps kProps = core::frame::borderlessForm(11880, 6600);

// The index decides the column: txtResult(i) is saved at ordinal i + 1, so a box given another
// index saves somewhere else.
ui::Entry box(int index, int left, int top) {
    return ui::Entry("txtResult", index, ui::TextBox,
                     {.left = left, .top = top, .width = kBoxWidth, .height = kBox, .container = "fraMain"},
                     core::enterMovesOn());
}

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    ui::Design d = {
        {"Frame1",
         ui::Frame,
         {.left = 0, .top = 0, .width = 11880, .height = 840, .backColor = kDarkGrey, .borderStyle = 0}},
        {"lblLabels",
         30,
         ui::Label,
         {.caption = "Sample Number",
          .left = 3960,
          .top = 120,
          .width = 2000,
          .height = 255,
          .container = "Frame1",
          .fontBold = true,
          .foreColor = kWhite,
          .backColor = kDarkGrey}},
        f::sampleNumber(
            {.left = 3960, .top = 390, .width = 2000, .height = kBox, .container = "Frame1", .tabIndex = 0}),
        {"lblLabels",
         4,
         ui::Label,
         {.caption = "Method",
          .left = 120,
          .top = 120,
          .width = 1500,
          .height = 255,
          .container = "Frame1",
          .fontBold = true,
          .foreColor = kWhite,
          .backColor = kDarkGrey}},
        f::method({.left = 120, .top = 390, .width = 3600, .height = kBox, .container = "Frame1"}),
    };
    // The pickers are hidden: they take the server's time or the saved values, and go back as they are.
    for (DatePair pair : {DatePair::Submitted, DatePair::Finished, DatePair::LRA})
        f::add(d, f::pickerPair(pair, {.left = 6240, .top = 0, .container = "Frame1", .visible = false}));
    d.push_back({"fraResultDate",
                 ui::Frame,
                 {.caption = "Date \\ Time Reported",
                  .left = 6240,
                  .top = 0,
                  .width = 3300,
                  .height = 700,
                  .container = "Frame1",
                  .visible = false}});
    // This pair needs no visible flag of its own, because the frame that holds it is hidden.
    f::add(d, f::pickerPair(DatePair::Report, {.left = 120, .top = 0, .container = "fraResultDate"}));
    // Over the method in instrument mode.
    d.push_back({"fraMask",
                 ui::Frame,
                 {.left = 0,
                  .top = 0,
                  .width = 3840,
                  .height = 840,
                  .container = "Frame1",
                  .visible = false,
                  .backColor = kDarkGrey,
                  .borderStyle = 0}});

    // The result boxes and the remarks sit inside this frame, so Form_Load closes them for entry
    // by disabling one control.
    d.push_back({"fraMain",
                 ui::Frame,
                 {.left = 120, .top = 960, .width = 11640, .height = 3960, .backColor = kLightGrey}});
    d.push_back(f::boldLabel("Label1", 0, "Physical Characteristics", 120, 150, 2400, "fraMain"));
    for (int k = 0; k < 6; ++k)
        d.push_back(f::boldLabel("Label2", k, QString("Bottle %1").arg(k + 1), kFirstColumn + kColumnStep * k,
                                 150, kBoxWidth, "fraMain"));
    const char* rows[] = {"  Color", "  Clearance", "  Volume"};
    // Row r and bottle k give index 6 * r + k: the Clearance of Bottle 3 is r = 1, k = 2, so
    // txtResult(8) at top 810, saved at ordinal 9.
    for (int r = 0; r < 3; ++r) {
        const int top = 450 + 360 * r;
        d.push_back(f::boldLabel("Label3", r, rows[r], 120, top + 30, 2400, "fraMain"));
        for (int k = 0; k < 6; ++k) d.push_back(box(6 * r + k, kFirstColumn + kColumnStep * k, top));
    }
    d.push_back(f::boldLabel("Label1", 1, "Total Cell Count", 120, 1620, 2400, "fraMain"));
    d.push_back(f::boldLabel("Label3", 3, "   WBC", 120, 1950, 2400, "fraMain"));
    d.push_back(box(18, kFirstColumn, 1920));
    d.push_back(f::boldLabel("Label3", 4, "   RBC", 120, 2310, 2400, "fraMain"));
    d.push_back(box(19, kFirstColumn, 2280));
    d.push_back(f::boldLabel("Label1", 2, "DIFFERENTIAL COUNT", 5880, 1620, 2880, "fraMain"));
    d.push_back(f::boldLabel("Label3", 5, " Mononuclear cells (%)", 5880, 1950, 2880, "fraMain"));
    d.push_back(box(20, 8820, 1920));
    d.push_back(f::boldLabel("Label3", 6, " Polymorphonuclear cells (%)", 5880, 2310, 2880, "fraMain"));
    d.push_back(box(21, 8820, 2280));
    // Others shows the saved remarks column and is never saved, so it is not for typing.
    d.push_back(f::boldLabel("Label14", -1, "Others", 120, 2700, 2400, "fraMain"));
    d.push_back({"txtOthers",
                 ui::TextBox,
                 {.left = 120,
                  .top = 2970,
                  .width = 5580,
                  .height = 870,
                  .container = "fraMain",
                  .locked = true,
                  .multiLine = true,
                  .fontName = "Courier New"}});
    d.push_back(f::boldLabel("Label9", -1, "Remarks", 5880, 2700, 2400, "fraMain"));
    d.push_back({"txtRemarks",
                 ui::TextBox,
                 {.left = 5880,
                  .top = 2970,
                  .width = 5640,
                  .height = 870,
                  .container = "fraMain",
                  .multiLine = true,
                  .fontName = "Courier New"}});

    const f::ButtonStyle buttons{&ui::FlatButton, f::Captions::Flat, false};
    auto button = [](int left) {
        return ui::Props{
            .left = left, .top = 450, .width = 1680, .height = 615, .container = "fraAll", .fontBold = true};
    };
    d.push_back(
        {"fraAll",
         ui::Frame,
         {.left = 0, .top = 5040, .width = 11880, .height = 1560, .backColor = kDarkGrey, .borderStyle = 0}});
    d.push_back(f::verifyButton(buttons, button(4560)));
    d.push_back(f::printButton(buttons, button(6360)));
    d.push_back(f::saveButton(buttons, button(8160)));
    d.push_back(f::exitButton(1, buttons, button(9960)));
    d.push_back(f::medTechFrame(
        {.left = 120, .top = 120, .width = 1200, .height = 600, .container = "fraAll", .visible = false}));
    return d;
}

// The saved fields in the save's order: the sample number, the 22 results at ordinals 1 to 22,
// the remarks.
const core::FieldMap& fields() {
    // Built once, on the first call. group() takes the first and last index, then the ordinal of
    // the first, so txtResult(21) lands on 22. The results are found by position and the other two
    // by name: a column put in ahead of the results would shift them but not the remarks.
    static const core::FieldMap map = core::FieldMap{{"txtAccNum", "AccessionNum"}}
                                          .group("txtResult", 0, kResults - 1, 1)
                                          .add({"txtRemarks", "Result25"});
    return map;
}

}  // namespace

frmBodyFluid::frmBodyFluid(core::Session& session)
    : SavingWindow(session, "frmBodyFluid", kProps, design()) {}

void frmBodyFluid::Form_Load() {
    loadFrame();
    // Comes after loadFrame() so that the common set-up cannot undo it. The print button is not
    // among the disabled controls; here only its caption changes.
    if (core::Has_HemaInstrumentResult()) {
        for (const char* name : {"fraMain", "cmdSave", "cmdVerify", "txtAccNum"})
            control(name).setEnabled(false);
        control("fraMask").setVisible(true);
        control<controls::CommandButton>("cmdPrint").setCaption(QStringLiteral("Verify & Print"));
    }
    core::Resize_Form(QStringLiteral("frmBodyFluid"));
}

// The header is loaded before the row is looked for, so a request with no saved result still gets
// it.
void frmBodyFluid::Fill_Results() {
    core::Load_Result_Header();
    ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..lab_getresulthcodes"), {session.RequestInfo.RequestNum});
    if (rs.RecordCount() == 0) return;
    fields().fill(*this, rs);
    // txtOthers is left out of fields(), which keeps it out of the save; fill() therefore does not
    // reach it, and it is set here from the column that txtRemarks also shows.
    core::setControlText(*this, QStringLiteral("txtOthers"), core::fieldText(rs, "Result25"));
    core::fillSavedHeader(*this, rs);
}

// The mode, the request, the received and LRA date-times, the sample number, the 22 results,
// the remarks, the method and the release, untrimmed.
void frmBodyFluid::sendOwnStatements(core::Save& save) {
    // The values go by position. Their order comes from fields(), so reordering the map reorders
    // the arguments.
    save.call(QStringLiteral("Laboratory..Lab_Save_BodyFluids"), core::savedResultValues(save, fields()));
}

// The report gets the hospital address and the request number, not the boxes, so text typed but
// not yet saved is not handed to it.
void frmBodyFluid::Print_Result() {
    setMousePointer(ui::vbHourglass);
    core::runReport({.templateName = QStringLiteral("\\LabPrint_BodyFluid.RPT"),
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = session.RequestInfo.ExamName});
    setMousePointer(ui::vbDefault);
}

}  // namespace microscopy
