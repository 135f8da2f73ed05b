/*
 * Lays out the coagulation timing window, adapts it to the examination requested, and reads and
 * stores its results. design() creates the rows for the different examinations at once, some on
 * the same spot and hidden, and Form_Load then shows those that the request's code, form type and
 * value type call for. Hidden boxes remain part of the data: fields() covers the method in box 0
 * and the timings in boxes 1 to 7 whether shown or not. Fill_Results reads through that map, and
 * sendOwnStatements sends its values between the date-times.
 */
#include "windows/bloodbank/frmAPTT.h"

#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "windows/bloodbank/SavedResult.h"

namespace bloodbank {

namespace {

// The lowest byte is red, so the number reads backwards: FF red, FF green, C0 = 192 blue.
constexpr ui::Color kLabel4 = 0x00C0FFFF;  // RGB(255, 255, 192)

constexpr int kWidth = 15855, kHeight = 7545;
constexpr int kBox = 315;
// The frame ends at 1080 + 3600 = 4680, and the remarks frame has its own fixed top of 4740;
// making this one taller or lower means moving that one too.
constexpr int kFrameTop = 1080, kFrameHeight = 3600;
constexpr int kResultBox = 435;  // the timing boxes
// The first column ends at 4200 + 2955 = 7155, which leaves 345 before the second.
constexpr int kColumn1 = 4200, kColumn2 = 7500, kColumnWidth = 2955;

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight, false);

QString box(int i) { return QStringLiteral("txtResult(%1)").arg(i); }

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    // Shared by the method and the timing boxes. The remarks box is multi-line and is not given
    // this handler.
    const ui::Events enter = core::enterMovesOn();
    const f::ButtonStyle buttons{&ui::FlatButton, f::Captions::Flat, false};
    auto label = [](int index, const char* caption, int left, int top, int width) {
        return ui::Entry(
            "lblLabels", index, ui::Label,
            {.caption = caption, .left = left, .top = top, .width = width, .height = 255, .fontBold = true});
    };
    // A timing box in the frame, its text centred.
    auto timing = [&](int index, int left, int top, bool visible) {
        return ui::Entry("txtResult", index, ui::TextBox,
                         {.left = left,
                          .top = top,
                          .width = kColumnWidth,
                          .height = kResultBox,
                          .container = "fraSub(0)",
                          .visible = visible,
                          .alignment = 2,
                          .fontSize = 12,
                          .fontBold = true},
                         enter);
    };
    // The label is 315 high beside a box of 435, so the offset of 60 centres it: (435 - 315) / 2.
    auto rowLabel = [](int index, const char* caption, int top, bool visible) {
        return ui::Entry("Label3", index, ui::Label,
                         {.caption = caption,
                          .left = 600,
                          .top = top + 60,
                          .width = 3360,
                          .height = 315,
                          .container = "fraSub(0)",
                          .visible = visible,
                          .fontSize = 11,
                          .fontBold = true});
    };
    // A heading takes the left edge and the width of its column, so it covers exactly the boxes
    // below it.
    auto heading = [](int index, const char* caption, int left) {
        return ui::Entry("Label3", index, ui::Label,
                         {.caption = caption,
                          .left = left,
                          .top = 840,
                          .width = kColumnWidth,
                          .height = 315,
                          .container = "fraSub(0)",
                          .alignment = 2,
                          .fontSize = 11,
                          .fontBold = true,
                          .foreColor = white,
                          .backColor = navy});
    };
    auto button = [](int left) {
        return ui::Props{.left = left, .top = 6030, .width = 1500, .height = 1395, .fontBold = true};
    };
    // Box 0 of txtResult is the method and stands in the header; boxes 1 to 7 are timings inside
    // fraSub(0). They share one control array because they are saved as one run of results.
    ui::Design d = {
        label(0, "  Sample Number", 120, 120, 1800),
        f::sampleNumber({.left = 120, .top = 390, .width = 1800, .height = kBox}),
        label(1, "Method", 2040, 120, 2400),
        {"txtResult", 0, ui::TextBox, {.left = 2040, .top = 390, .width = 3000, .height = kBox}, enter},
    };
    f::add(d, f::pickerPair(DatePair::Submitted,
                            {.left = 5160, .top = 120, .label = 2, .caption = "  Date Received"}));
    f::add(d, f::pickerPair(DatePair::Finished,
                            {.left = 8340, .top = 120, .label = 3, .caption = "  Date Released"}));
    // Kept hidden as storage: Fill_Results loads the LRA date-time here and sendOwnStatements
    // sends it back.
    f::add(d, f::pickerPair(DatePair::LRA, {.left = 11520, .top = 120, .label = 4, .visible = false}));
    // Also hidden; Fill_Results sets it from "ResultDate", but it is not among the values
    // sendOwnStatements sends.
    f::add(d, f::pickerPair(DatePair::Report, {.left = 11520, .top = 480, .label = 5, .visible = false}));
    // Some entries share a place: boxes 3 and 5 both lie at left 4200, top 1740, and the labels 1,
    // 7 and 8 at top 2700. They start hidden, and two on one spot must not be shown together.
    f::add(d,
           {
               {"fraSub",
                0,
                ui::Frame,
                {.left = 120, .top = kFrameTop, .width = kWidth - 240, .height = kFrameHeight}},
               heading(3, "CONTROL", kColumn1),
               heading(4, "PATIENT", kColumn2),
               rowLabel(0, "   TIME", 1260, true),
               timing(1, kColumn1, 1260, true),
               timing(2, kColumn2, 1260, true),
               timing(3, kColumn1, 1740, false),
               timing(4, kColumn2, 1740, false),
               rowLabel(5, "APTT w/ mixing", 1740, false),
               timing(5, kColumn1, 1740, false),
               rowLabel(6, "INR:", 2220, false),
               timing(6, kColumn1, 2220, false),
               rowLabel(7, "PERCENT ACTIVITY:", 2700, false),
               timing(7, kColumn1, 2700, false),
               rowLabel(1, "Percent Activity", 2700, false),
               rowLabel(2, "INR", 2220, false),
               rowLabel(8, "Remarks/Comments:", 2700, false),
               {"Label4",
                ui::Label,
                {.left = 120,
                 .top = 3240,
                 .width = kWidth - 480,
                 .height = 240,
                 .container = "fraSub(0)",
                 .visible = false,
                 .backColor = kLabel4}},
               {"fraRemarks",
                ui::Frame,
                {.caption = "REMARKS/COMMENTS",
                 .left = 120,
                 .top = 4740,
                 .width = kWidth - 240,
                 .height = 1200,
                 .fontBold = true}},
               {"rtfComments",
                ui::TextBox,
                {.left = 120,
                 .top = 270,
                 .width = kWidth - 480,
                 .height = 810,
                 .container = "fraRemarks",
                 .multiLine = true}},
               f::verifyButton(buttons, button(120)),
               f::printButton(buttons, button(1740)),
               f::saveButton(buttons, button(3360)),
               f::exitButton(1, buttons, button(4980)),
               f::medTechFrame({.left = 6600, .top = 6030, .width = 1500, .height = 1395, .fontBold = true}),
           });
    return d;
}

// Placed relative to kFrameTop: the list starts at 1350 and ends at 1665, above the column
// headings at 1080 + 840 = 1920.
const reagents::PanelConfig kPanel = {.label = {360, kFrameTop + 300, 2160, 285},
                                      .combo = {2580, kFrameTop + 270, 4200, kBox}};

// The saved fields in the save's order: boxes 1 to 7 at ordinals 2 to 8, the method and the
// remarks by name.
const core::FieldMap& fields() {
    // Box 0 is found by the name "Result1" and the timings by position, box i at ordinal i + 1, so
    // box 5 reads ordinal 6. The order of the entries is also the order in which the values are
    // saved.
    static const core::FieldMap map =
        core::FieldMap{{"txtAccNum", "AccessionNum"}, {"txtResult(0)", "Result1"}}
            .group("txtResult", 1, 7, 2)
            .add({"rtfComments", "Result9"});
    return map;
}

// Codes are compared as whole text, not as numbers, so "84" does not match "084". An empty list
// gives false.
bool isCode(const core::RequestInfo& r, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (r.Code == QLatin1String(c)) return true;
    return false;
}

}  // namespace

frmAPTT::frmAPTT(core::Session& session) : ReagentWindow(session, "frmAPTT", kProps, design(), kPanel) {}

void frmAPTT::Form_Load() {
    loadFrame();
    core::Resize_Form(QStringLiteral("frmAPTT"));
    const core::RequestInfo& r = session.RequestInfo;
    // These codes add the INR and the percent activity: boxes 6 and 7 with the labels of the same
    // numbers.
    if (isCode(r, {"84", "516"})) {
        for (const char* name : {"Label3(6)", "Label3(7)", "txtResult(6)", "txtResult(7)"})
            control(name).setVisible(true);
    }
    // Both conditions are needed for this layout. It takes no reagents: Load_Reagents, the
    // captions and the coloured strip Label4 belong to the other branch.
    if (r.FormType == QLatin1String("H") && r.ValueType == QLatin1String("1")) {
        control(box(4)).Move(3180, 1740, 2955, 435);
    } else {
        // The mixing time uses box 5, which lies where box 3 is; box 3 is hidden again further
        // down in this same branch.
        if (isCode(r, {"207"})) {
            control("Label3(5)").setVisible(true);
            control(box(5)).setVisible(true);
        }
        control<controls::Label>("Label3(0)").setCaption(QStringLiteral("TIME"));
        control<controls::Label>("Label3(3)").setCaption(QStringLiteral("CONTROL"));
        control<controls::Label>("Label3(4)").setCaption(QStringLiteral("PATIENT"));
        // Emptied as well as hidden, because the save sends these boxes even when they cannot be
        // seen.
        for (int i : {3, 4}) {
            control(box(i)).setVisible(false);
            control<controls::TextBox>(box(i)).setText(QString());
        }
        control("Label4").setVisible(true);
        Load_Reagents();
    }
    // The reagent list and the save button come before boxes 6, 7, 1 and 2; boxes 3 and 4 are not
    // listed.
    orderTabs(*this, {"txtAccNum", box(0), "dtSubmitted", "dtSubmittedTime", "dtFinishedDate",
                      "dtFinishedTime", box(5), "rtfComments", "cmdExam(1)", "cmdSave", "cboReagent", box(6),
                      box(7), box(1), box(2), "cmdPrint", "cmdVerify"});
}

void frmAPTT::Fill_Results() {
    core::Load_Result_Header();
    ado::Recordset rs = savedResult(session);
    // The result header is loaded by now in either case; with no saved record just the dates for a
    // new result are filled in.
    if (rs.RecordCount() == 0) return Fill_NewResultDates();
    using core::DatePair;
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate");
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    core::setPickerPair(*this, DatePair::LRA, rs, "lratime");
    fields().fill(*this, rs);
    // The release date-time is kept in the column "result20" for this examination, not in
    // "DateFinished" as in the other windows here.
    core::setPickerPair(*this, DatePair::Finished, rs, "result20");
    Check_Charged_Reagent();
}

// The mode, then the request, the received and LRA date-times, the saved fields (the eight boxes
// in index order, shown or not) and the release.
void frmAPTT::sendOwnStatements(core::Save& save) {
    QList<com::Variant> values = {save.mode(), session.RequestInfo.RequestNum,
                                  save.dateTime(core::DatePair::Submitted),
                                  save.dateTime(core::DatePair::LRA)};
    // The map contributes ten values, from the accession number to the remarks, and the release
    // must follow them as the last argument. A new entry in fields() therefore moves the release
    // along by one and needs a matching parameter in the procedure.
    values << fields().values(*this) << save.dateTime(core::DatePair::Finished);
    save.call(QStringLiteral("Laboratory..Lab_Save_APTT"), values);
}

void frmAPTT::Print_Result() {
    // The request number selects what is printed, so the report does not take its values from the
    // boxes; the examination's name serves as its caption.
    core::runReport({.templateName = "\\LabPrint_APTT.RPT",
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = session.RequestInfo.ExamName});
}

}  // namespace bloodbank
