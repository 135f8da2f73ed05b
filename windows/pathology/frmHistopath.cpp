/*
 * Runs the surgical pathology window: it builds the tabbed design, loads the saved result, sends
 * the save call and prints the report. The sections() map links the number box and five rich-text
 * boxes to their fields, and serves filling, blanking and saving alike. Form_Load sets the
 * starting state and the request's doctors, Fill_Results then deals with the stored row, and
 * sendOwnStatements collects the boxes again for the database. Doctor look-ups come from
 * DoctorWindow. Hidden controls still take part, since loading, saving and printing read them by
 * name.
 */
#include "windows/pathology/frmHistopath.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/vb/Date.h"

namespace pathology {

using core::DatePair;
using core::PairTime;

namespace {

constexpr int kWidth = 15900, kHeight = 8370;
constexpr int kTabsTop = 960, kTabsHeight = 5280;
// The tab control is kWidth - 240 = 15660 wide. A frame at left 120 with a width of 15420
// therefore leaves 120 free at the right as well.
constexpr int kInner = kWidth - 480;  // a frame's width across a page

using W = frmHistopath;

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight);

ui::Entry label(int index, const char* caption, int left) {
    return {"lblLabels",
            index,
            ui::Label,
            {.caption = caption, .left = left, .top = 120, .width = 1800, .height = 255, .fontBold = true}};
}

// A framed rich-text section on a page.
ui::Design section(const char* frame, const char* caption, const char* box, int top, int height,
                   const QString& page, ui::Events events = {}) {
    // The frame hangs on the page and the box on the frame, both by container name. The box keeps
    // 270 free above for the caption and 120 below, hence height - 390: a section 1500 high gets a
    // box of 1110.
    return {{frame,
             ui::Frame,
             {.caption = caption,
              .left = 120,
              .top = top,
              .width = kInner,
              .height = height,
              .container = page,
              .fontBold = true}},
            {box,
             ui::RichTextBox,
             {.left = 120,
              .top = 270,
              .width = kInner - 240,
              .height = height - 390,
              .container = frame,
              .multiLine = true},
             std::move(events)}};
}

ui::Design design() {
    namespace f = core::frame;
    // The first page goes by the tab control's plain name, later ones by name and index. These
    // strings must follow the name given to the SSTab entry below.
    const QString page0 = QStringLiteral("TabMain"), page1 = QStringLiteral("TabMain(1)");
    ui::Entry number = f::sampleNumber({.left = 120, .top = 390, .width = 2400, .height = 315, .tabIndex = 0},
                                       QStringLiteral("txtHistopathNum"));
    number.events.KeyPress = &W::txtHistopathNum_KeyPress;
    ui::Design d = {label(0, "Sample No.", 120), number};
    f::add(d, f::pickerPair(DatePair::Submitted, {.left = 2760, .top = 120, .label = 1}));
    f::add(d,
           f::pickerPair(DatePair::LRA, {.left = 6060, .top = 120, .label = 2, .caption = "Date Completed"}));
    // The header's focus order: number, received time, LRA date and time, received date.
    for (ui::Entry& e : d) {
        // The picker pairs come ready-made from the frame helpers, so their entries are found by
        // name afterwards. The loop sees only what is in the list so far and has to stay after
        // both pairs are added. The number box already has index 0 and the tab control takes 5.
        if (e.name == "dtSubmittedTime") e.props.tabIndex = 1;
        if (e.name == "dtLRADate") e.props.tabIndex = 2;
        if (e.name == "dtLRATime") e.props.tabIndex = 3;
        if (e.name == "dtSubmitted") e.props.tabIndex = 4;
    }
    d.push_back({"TabMain",
                 ui::SSTab,
                 {.left = 120,
                  .top = kTabsTop,
                  .width = kWidth - 240,
                  .height = kTabsHeight,
                  .tabIndex = 5,
                  .items = {"Specimen and History", "&Gross && Micrsocopic Description",
                            "Microscopic Notes and Comments"},
                  .fontBold = true},
                 {.Click = &W::TabMain_Click}});
    // Tab 0: the physician and the specimen side by side, then the clinical history and the diagnosis.
    f::add(d,
           doctorFrame(Doctor::Physician,
                       {.caption = "Physician", .left = 120, .top = 480, .width = 6600, .container = page0}));
    // Fills the space beside the physician, who ends at 120 + 6600 = 6720. The width is 15900 -
    // 240 - 6960 = 8700, so the frame ends at 15540 and leaves 120 to the page's edge.
    d.push_back({"fraSpecimen",
                 ui::Frame,
                 {.caption = "Spe&cimen (s)",
                  .left = 6840,
                  .top = 480,
                  .width = kWidth - 240 - 6960,
                  .height = 660,
                  .container = page0,
                  .fontBold = true}});
    d.push_back({"rtfSpecimen",
                 ui::RichTextBox,
                 {.left = 120,
                  .top = 240,
                  .width = kWidth - 240 - 6960 - 240,
                  .height = 330,
                  .container = "fraSpecimen"},
                 core::enterMovesOn()});
    // Go by the control name and not the caption when following the data: the "Clinical History"
    // frame holds rtfDiagnosis, and the "Histopathologic Diagnosis" frame holds rtfHistory. The
    // sections() map uses the control names.
    f::add(d, section("fraClinical", "Clinical History", "rtfDiagnosis", 1260, 1500, page0));
    f::add(d, section("fraDiagnosis", "&Histopathologic Diagnosis", "rtfHistory", 2880, 2280, page0,
                      {.KeyDown = &W::rtfHistory_KeyDown}));
    // Hidden on tab 0, still filled, saved and printed.
    f::add(d, doctorFrame(Doctor::Reader, {.caption = "Reader",
                                           .left = 120,
                                           .top = 1260,
                                           .width = 6600,
                                           .container = page0,
                                           .visible = false}));
    f::add(d, doctorFrame(Doctor::Resident, {.caption = "Resident Doctor",
                                             .left = 120,
                                             .top = 1980,
                                             .width = 6600,
                                             .container = page0,
                                             .visible = false}));
    f::add(d, reportedFrame(6840, 1260, page0));
    d.push_back(
        {"txtRequestDate",
         ui::TextBox,
         {.left = 10560, .top = 1500, .width = 1800, .height = 315, .container = page0, .visible = false},
         core::enterMovesOn()});
    // Tab 1: the gross and microscopic description, then the notes.
    f::add(d, section("fraGross", "", "rtfGross", 480, 3480, page1, {.KeyDown = &W::rtfGross_KeyDown}));
    f::add(d, section("fraNotes", "Notes", "rtfComments", 4080, 1080, page1));
    // The buttons below the tabs.
    const f::ButtonStyle flat{&ui::FlatButton, f::Captions::Flat};
    // Buttons are 1500 wide and 1620 apart, which gives the lefts 120, 1740, 3360 and 4980. Their
    // top of 6420 lies 180 below the tabs, which end at 960 + 5280 = 6240.
    auto button = [](int left) {
        return ui::Props{.left = left, .top = 6420, .width = 1500, .height = 1395, .fontBold = true};
    };
    d.push_back(f::verifyButton(flat, button(120)));
    d.push_back(f::printButton(flat, button(1740)));
    d.push_back(f::saveButton(flat, button(3360)));
    d.push_back(f::exitButton(0, flat, button(4980), false));
    ui::Entry medTech = f::medTechFrame({.left = 6600, .top = 6420, .width = 1500, .height = 1395});
    medTech.props.visible = false;
    d.push_back(medTech);
    d.push_back({"cmdLupus",
                 ui::FlatButton,
                 {.caption = "&With Lupus Nephritis",
                  .left = 8400,
                  .top = 8880,
                  .width = 1500,
                  .height = 1395,
                  .visible = false},
                 {.Click = &W::cmdLupus_Click}});
    d.push_back({"cmdSupplement",
                 ui::FlatButton,
                 {.caption = "&Add Supplemental Report",
                  .left = 10020,
                  .top = 9000,
                  .width = 1500,
                  .height = 1395,
                  .visible = false},
                 {.Click = &W::cmdSupplement_Click}});
    // doctorFrame gives the name box no events, so they are attached here, once the physician's
    // entries are in the list. They matter when a code of "0" has unlocked the box for typing.
    // Only the KeyPress member is taken from enterMovesOn(), which leaves the GotFocus handler in
    // place.
    for (ui::Entry& e : d) {
        if (e.name == "txtPhysician") e.events.GotFocus = &W::txtPhysician_GotFocus;
        if (e.name == "txtPhysician") e.events.KeyPress = core::enterMovesOn().KeyPress;
    }
    return d;
}

// The six sections and the number, in the save's order; the request date by name.
const core::FieldMap& sections() {
    // The order is part of the save: sendOwnStatements passes these values by position, so moving,
    // adding or removing a pair shifts the arguments after it. The second name in each pair is the
    // field that Fill_Results reads from the stored row.
    static const core::FieldMap map = {{"txtHistopathNum", "HistopathNum"}, {"rtfSpecimen", "Specimen"},
                                       {"rtfHistory", "clinicaldiagnosis"}, {"rtfGross", "GrossDescription"},
                                       {"rtfDiagnosis", "Diagnosis"},       {"rtfComments", "Comments"}};
    return map;
}

QString text(ui::Form& w, const char* name) { return core::controlText(w, QString::fromLatin1(name)); }

}  // namespace

frmHistopath::frmHistopath(core::Session& session)
    : DoctorWindow(session, "frmHistopath", kProps, design(), true) {}

void frmHistopath::Form_Load() {
    loadFrame();
    auto& tabs = control<controls::SSTab>("TabMain");
    tabs.setTab(0);
    core::setControlText(*this, "rtfGross", QString());
    core::setControlText(*this, "rtfDiagnosis", QString());
    // A new result starts with the present date and time as its report time. In edit mode the
    // pickers are left alone here and the supplement button appears instead.
    if (!session.HostSettings.EditMode) {
        core::setPickerPair(*this, DatePair::Report, vb::Now(), PairTime::TimeOfDay);
    } else {
        control("cmdSupplement").setVisible(true);
        // The match is case-sensitive: an exam named "RENAL BIOPSY" shows the button, "Renal
        // Biopsy" does not.
        if (session.RequestInfo.ExamName.contains(QLatin1String("RENAL"), Qt::CaseSensitive))
            control("cmdLupus").setVisible(true);
    }
    // The third page has no controls in the design; the notes sit on the second. nextTab asks
    // tabChoosable and so stops before it.
    tabs.setTabEnabled(2, false);
    doctorsFromRequest();
}

void frmHistopath::Fill_Results() {
    const ado::Recordset rs = core::call("LABORATORY..Lab_GetResultFromTable",
                                         {session.RequestInfo.RequestNum, QStringLiteral("H")});
    // Without a stored row the report time comes from the database server's clock, not this
    // computer's, and all mapped boxes are blanked, the number included. The early return keeps
    // the code below from reading fields of an empty recordset. The received and LRA pickers and
    // the doctor boxes stay as they were.
    if (rs.RecordCount() == 0) {
        const vb::Date today =
            core::query(QStringLiteral("Select getdate() as DateToday"))("DateToday").toDate();
        core::setPickerPair(*this, DatePair::Report, today, PairTime::ToMinute);
        for (const core::Field& field : sections().fields())
            core::setControlText(*this, field.control, QString());
        return;
    }
    // Only the mapped boxes, the request date and the three date pairs come from the stored row.
    // The doctors are not read from it and keep what Form_Load took from the request.
    sections().fill(*this, rs);
    core::setControlText(*this, "txtRequestDate", core::fieldText(rs, "strRequestDate"));
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate", PairTime::ToMinute);
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    core::setPickerPair(*this, DatePair::LRA, rs, "lratime");
}

// The mode, the request, the number and the five sections, the report date-time, the reader,
// the physician's code and name, the request date, the received and LRA date-times, the resident.
void frmHistopath::sendOwnStatements(core::Save& save) {
    // The procedure receives its arguments by position, so this order must match its parameters.
    // The physician's name goes along with the code because a code of "0" stands for a name typed
    // by hand, which the code alone could not give back.
    QList<com::Variant> values = {save.mode(), session.RequestInfo.RequestNum};
    values << sections().values(*this);
    values << save.dateTime(DatePair::Report) << text(*this, "txtDoctorID") << text(*this, "txtPhysicianID")
           << text(*this, "txtPhysician") << text(*this, "txtRequestDate")
           << save.dateTime(DatePair::Submitted) << save.dateTime(DatePair::LRA)
           << text(*this, "txtResidentID");
    save.call(QStringLiteral("Laboratory..Lab_Save_Histopath"), values);
}

void frmHistopath::Print_Result() {
    const core::Session& s = session;
    // The parameters are positional too. The reader's name is taken from txtDoctorName, which is
    // on a hidden frame, so that frame has to stay in the design. The verify flag travels as the
    // text "True" or "False".
    core::runReport(
        {.templateName = "\\LabPrint_Histopath.RPT",
         .parameters = {s.HospitalInfo.HospTitle, s.HospitalInfo.HospAddress, s.HostSettings.EmployeeName,
                        text(*this, "txtDoctorName"), s.RequestInfo.RequestNum, QStringLiteral("X"),
                        VerifyRequested ? QStringLiteral("True") : QStringLiteral("False")},
         .caption = "Surgical Pathology / Cytology Report"});
}

// Typed letters become upper case; Enter moves on through the frame's handler.
void frmHistopath::txtHistopathNum_KeyPress(int& KeyAscii) {
    // The two cases lie 32 apart, so 'b' (98) becomes 'B' (66). Digits, signs and Enter fall
    // outside the range and pass unchanged. The conversion comes first so that the frame's handler
    // already gets the upper-case letter.
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 'a' - 'A';
    txtAccNum_KeyPress(KeyAscii);
}

void frmHistopath::txtPhysician_GotFocus() { core::Select_ActiveText(); }

// The page's first box takes the focus when it shows.
void frmHistopath::TabMain_Click(int PreviousTab) {
    (void)PreviousTab;
    // Indexed by the tab number with no range check, so the list needs one entry for each tab of
    // TabMain, in the same order.
    static const char* first[] = {"rtfSpecimen", "rtfGross", "rtfDiagnosis"};
    const int tab = control<controls::SSTab>("TabMain").Tab();
    ui::Control& box = control(first[tab]);
    // Qt counts a widget as visible only when its parents are shown too, so a tab change made
    // before the window is on screen moves no focus.
    if (box.widget()->isVisible()) box.SetFocus();
}

// Tab or F8 shows the next tab; the switched-off third one is not shown.
void frmHistopath::nextTab(int& KeyCode) {
    if (KeyCode != ui::vbKeyTab && KeyCode != ui::vbKeyF8) return;
    auto& tabs = control<controls::SSTab>("TabMain");
    const int next = tabs.Tab() + 1;
    // The key is consumed even when there is no page to go to, so Tab never ends up as a character
    // in the rich text. From page 0 the next is 1 and is shown; from page 1 the next is 2, which
    // is disabled, so the page stays and the key is still swallowed.
    KeyCode = 0;
    // The count is checked first, so tabChoosable is asked only about a tab that exists.
    if (next < tabs.Tabs() && tabs.tabChoosable(next)) tabs.setTab(next);
}

void frmHistopath::rtfHistory_KeyDown(int& KeyCode, int) { nextTab(KeyCode); }
void frmHistopath::rtfGross_KeyDown(int& KeyCode, int) { nextTab(KeyCode); }

void frmHistopath::cmdLupus_Click() { Unload(); }
void frmHistopath::cmdSupplement_Click() { Unload(); }

}  // namespace pathology
