/*
 * Builds the semen analysis form, with its collection times, physical findings and seven-hour
 * motility table, and moves its values to and from one saved row. fields() serves both directions
 * for the sample number, findings and result boxes; the times, the method and the second tab's
 * remarks are handled outside it. Two picker pairs are split, with the date half hidden in the
 * header and the time half shown as the start or finish of the examination. Form_Load fills the
 * pick lists, after which Fill_Results can put the saved values in.
 */
#include "windows/microscopy/frmSemenAnalysis.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/PickLists.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/Constants.h"
#include "platform/vb/Format.h"
#include "suite/combo2002.h"

namespace microscopy {

namespace {

// Counts the captions, the combos and the pick lists alike, and sets the end of their run in
// fields().
constexpr int kFindings = 6;
// Boxes txtResult(0) to (26): 21 belong to the motility table, and 0, 1, 7, 8, 12 and 13 are the
// single boxes for site, days abstained, concentration, count, remarks and morphology.
constexpr int kResults = 27;
constexpr int kWidth = 12360, kHeight = 8520;
constexpr int kBox = 315;
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kDarkGrey = 0x00808080;
constexpr ui::Color kLightGreen = 0x00C0FFC0;

// The position here is the combo index, and the saved ordinal is one more: "pH: " is xCbo(5),
// saved at ordinal 6.
const char* const kFindingCaptions[kFindings] = {
    "Volume: ", "Color: ", "Appearance: ", "Viscosity: ", "Liquefaction: ", "pH: "};

// The motility table: its hours left to right, its rows top to bottom, and the result box of
// each cell.
constexpr int kHours = 7;
const char* const kHourCaptions[kHours] = {"O hr",   "1st hr",  "3rd hr", "5th hr",
                                           "7th hr", "12th hr", "24 hr"};
const int kHourLabels[kHours] = {40, 41, 42, 43, 44, 19, 46};  // lblLabels(19) is "12th hr"
const char* const kMotilityRows[3] = {" Progressive Motile : ", "Non-Progressive Motile : ", "Non Motile : "};
// The indexes follow no formula, because 7, 8, 12 and 13 fall in between and belong to other
// boxes. Each index also fixes the saved column, at 7 + index: progressive motility at the 3rd
// hour is txtResult(10), ordinal 17. Renumbering a cell would show old values under another hour
// or row.
const int kMotility[3][kHours] = {
    {2, 5, 10, 14, 18, 21, 24},
    {3, 6, 11, 16, 19, 22, 25},
    {4, 9, 15, 17, 20, 23, 26},
};

ui::Entry label(int index, const QString& caption, int left, int top, int width, const QString& container) {
    return core::frame::boldLabel("lblLabels", index, caption, left, top, width, container);
}

// Works on its own copy of the entry and returns it, so it can wrap a label inside a push_back.
ui::Entry centred(ui::Entry e) {
    e.props.alignment = 2;
    return e;
}

// A label of the dark header band: white on the band's grey.
ui::Entry bandLabel(int index, const char* caption, int left, int top, bool visible = true) {
    ui::Entry e = label(index, caption, left, top, 1680, "Frame1");
    e.props.visible = visible;
    e.props.foreColor = kWhite;
    e.props.backColor = kDarkGrey;
    return e;
}

// Height also decides the kind of box: at the default 315 it holds one line, and anything taller,
// such as the 1080 of morphology and remarks, accepts several.
ui::Entry box(int index, int left, int top, int width, const QString& container, int height = kBox) {
    return ui::Entry("txtResult", index, ui::TextBox,
                     {.left = left,
                      .top = top,
                      .width = width,
                      .height = height,
                      .container = container,
                      .multiLine = height > kBox});
}

// For a time that belongs to none of the date pairs. The pair helpers do not reach such a picker,
// so Fill_Results sets it by name.
ui::Entry timePicker(const char* name, int left, int top, const QString& container) {
    return ui::Entry(
        name, ui::DatePicker,
        {.left = left, .top = top, .width = 1530, .height = kBox, .container = container, .format = "time"});
}

// Frames come before the controls placed in them. The Report and LRA pairs are each divided: their
// dates sit hidden in the header band, while their times appear in the collection block as Time
// Started and Time Finished.
ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    ui::Design d = {
        {"Frame1",
         ui::Frame,
         {.left = 0, .top = 0, .width = kWidth, .height = 1140, .backColor = kDarkGrey, .borderStyle = 0}},
        bandLabel(30, "  Sample Number: ", 120, 180),
        f::sampleNumber({.left = 1830, .top = 150, .width = 1800, .height = kBox, .container = "Frame1"}),
        bandLabel(31, "  Date Received: ", 3900, 180),
        f::datePicker(DatePair::Submitted,
                      {.left = 5610, .top = 150, .width = 1500, .height = kBox, .container = "Frame1"}),
        f::timePicker(DatePair::Submitted,
                      {.left = 7140, .top = 150, .width = 1530, .height = kBox, .container = "Frame1"}),
        // The release is shown as saved: no save carries it, so it is not for typing.
        bandLabel(16, "  Date Released:", 3900, 630),
        f::datePicker(DatePair::Finished, {.left = 5610,
                                           .top = 600,
                                           .width = 1500,
                                           .height = kBox,
                                           .container = "Frame1",
                                           .enabled = false}),
        f::timePicker(DatePair::Finished, {.left = 7140,
                                           .top = 600,
                                           .width = 1530,
                                           .height = kBox,
                                           .container = "Frame1",
                                           .enabled = false}),
        bandLabel(15, "  Method: ", 120, 630, false),
        f::method({.left = 1830,
                   .top = 600,
                   .width = 1800,
                   .height = kBox,
                   .container = "Frame1",
                   .visible = false}),
        f::datePicker(DatePair::LRA, {.left = 8880,
                                      .top = 150,
                                      .width = 1500,
                                      .height = kBox,
                                      .container = "Frame1",
                                      .visible = false}),
        {"fraResultDate",
         ui::Frame,
         {.caption = "Date \\ Time Reported",
          .left = 8880,
          .top = 120,
          .width = 3300,
          .height = 705,
          .container = "Frame1",
          .visible = false}},
        f::datePicker(DatePair::Report,
                      {.left = 120, .top = 300, .width = 1500, .height = kBox, .container = "fraResultDate"}),

        {"sstbMain",
         ui::SSTab,
         {.left = 120,
          .top = 1260,
          .width = kWidth - 240,
          .height = 6000,
          .items = {"Screen &1", "Screen &2"},
          .fontBold = true},
         {.Click = &frmSemenAnalysis::sstbMain_Click}},
        {"fraMain",
         ui::Frame,
         {.left = 60,
          .top = 420,
          .width = kWidth - 360,
          .height = 5520,
          .container = "sstbMain",
          .backColor = kLightGreen,
          .borderStyle = 0}},
    };
    const QString main = QStringLiteral("fraMain");

    // The collection, with the times of the examination beneath it.
    d.push_back(label(0, "Site of Collection : ", 120, 150, 1800, main));
    d.push_back(box(0, 1980, 120, 2160, main));
    d.push_back(label(1, "Time Collected : ", 120, 540, 1800, main));
    // Shown as the collection time, whatever its name suggests. It is read from Result35 and is
    // the first of the three times sent alone.
    d.push_back(timePicker("dtTimeExamined", 1980, 510, main));
    d.push_back(label(2, "Days abstained :  ", 120, 930, 1800, main));
    d.push_back(box(1, 1980, 900, 2160, main));
    d.push_back(label(3, "Time Started : ", 120, 1320, 1800, main));
    // The start time is the time half of the Report pair, so code finds it as dtReportTime. Its
    // saved value comes from Result37.
    d.push_back(f::timePicker(DatePair::Report,
                              {.left = 1980, .top = 1290, .width = 1530, .height = kBox, .container = main}));
    d.push_back(label(4, "Time Finished : ", 120, 1710, 1800, main));
    // The finish time is the time half of the LRA pair. The save uses it twice: joined to the
    // hidden date as the LRA date-time, and alone as dtLRATime.
    d.push_back(f::timePicker(DatePair::LRA,
                              {.left = 1980, .top = 1680, .width = 1530, .height = kBox, .container = main}));

    d.push_back({"fraSub",
                 0,
                 ui::Frame,
                 {.caption = "I. PHYSICAL EXAMINATION",
                  .left = 120,
                  .top = 2100,
                  .width = 4080,
                  .height = 2700,
                  .container = main,
                  .fontBold = true,
                  .backColor = kLightGreen}});
    // Finding k has label 5 + k and a combo at top 300 + 390 * k. The last, k = 5, has label 10
    // and ends at 2565, inside the frame's 2700.
    for (int k = 0; k < kFindings; ++k) {
        d.push_back(label(5 + k, kFindingCaptions[k], 120, 330 + 390 * k, 1440, "fraSub(0)"));
        d.push_back(
            {"xCbo",
             k,
             ui::combo2002,
             {.left = 1620, .top = 300 + 390 * k, .width = 2340, .height = kBox, .container = "fraSub(0)"},
             core::enterMovesOn()});
    }

    const QString sub = QStringLiteral("fraSub(2)");
    d.push_back({"fraSub",
                 2,
                 ui::Frame,
                 {.caption = "% MOTILITY and MORPHOLOGY",
                  .left = 4320,
                  .top = 60,
                  .width = 7560,
                  .height = 5340,
                  .container = main,
                  .fontBold = true,
                  .backColor = kLightGreen}});
    d.push_back(label(11, "Sperm Concentration : ", 120, 330, 2400, sub));
    d.push_back(box(7, 2580, 300, 2160, sub));
    d.push_back(label(12, "Sperm Count : ", 120, 720, 2400, sub));
    d.push_back(box(8, 2580, 690, 2160, sub));
    d.push_back(centred(label(14, "24 HOUR MOTILITY", 120, 1110, 7320, sub)));
    // Hour c starts at 2580 + 705 * c, with 15 between cells. The seventh starts at 6810 and ends
    // at 7500, which just fits the frame's 7560, so an eighth hour would need narrower cells.
    constexpr int kColumn = 2580, kStep = 705, kCell = 690;
    for (int c = 0; c < kHours; ++c)
        d.push_back(centred(label(kHourLabels[c], kHourCaptions[c], kColumn + kStep * c, 1410, kCell, sub)));
    // Labels 47 to 49, set 30 below the top of their boxes to line up with the text. The third
    // row's boxes end at 2805, above the morphology at 2940.
    for (int r = 0; r < 3; ++r) d.push_back(label(47 + r, kMotilityRows[r], 120, 1740 + 390 * r, 2400, sub));
    // Hour by hour, each hour's three counts one under the other.
    for (int c = 0; c < kHours; ++c)
        for (int r = 0; r < 3; ++r)
            d.push_back(box(kMotility[r][c], kColumn + kStep * c, 1710 + 390 * r, kCell, sub));
    d.push_back(label(50, "SPERM MORPHOLOGY :  ", 120, 2970, 2400, sub));
    // Morphology stands above the remarks on the form, though its index 13 comes after their 12.
    // The saved columns follow the index and not the place on the form.
    d.push_back(box(13, 2580, 2940, 4860, sub, 1080));
    d.push_back(label(51, "REMARKS :  ", 120, 4140, 2400, sub));
    d.push_back(box(12, 2580, 4110, 4860, sub, 1080));

    // The second tab, switched off at load.
    d.push_back({"Frame5",
                 ui::Frame,
                 {.caption = "REMARKS",
                  .left = 120,
                  .top = 480,
                  .width = kWidth - 480,
                  .height = 5400,
                  .container = "sstbMain(1)",
                  .fontBold = true}});
    // This text is a field apart from the REMARKS box on the first tab, which is txtResult(12).
    // The save sends it by name after the values of fields().
    d.push_back({"rtfComments",
                 ui::RichTextBox,
                 {.left = 120,
                  .top = 300,
                  .width = kWidth - 720,
                  .height = 4980,
                  .container = "Frame5",
                  .multiLine = true}});

    // The buttons, and the hidden frame with the second print button and the clerk frame.
    d.push_back({"Frame4",
                 ui::Frame,
                 {.left = 0,
                  .top = 7380,
                  .width = kWidth,
                  .height = 1140,
                  .backColor = kDarkGrey,
                  .borderStyle = 0}});
    // Buttons are 1800 wide and placed 1920 apart, which leaves 120 between them.
    auto button = [](int left) {
        return ui::Props{
            .left = left, .top = 165, .width = 1800, .height = 810, .container = "Frame4", .fontBold = true};
    };
    d.push_back(f::verifyButton(f::flatButtons, button(4560)));
    d.push_back(f::printButton(f::flatButtons, button(6480)));
    d.push_back(f::saveButton(f::flatButtons, button(8400)));
    d.push_back(f::exitButton(0, f::flatButtons, button(10320), false));
    d.push_back(
        {"Frame3",
         ui::Frame,
         {.left = 120, .top = 120, .width = 3600, .height = 900, .container = "Frame4", .visible = false}});
    d.push_back(
        f::savePrintButton({.left = 120, .top = 180, .width = 1500, .height = 615, .container = "Frame3"}));
    d.push_back(
        f::medTechFrame({.left = 1740, .top = 60, .width = 1740, .height = 780, .container = "Frame3"}));
    return d;
}

// Within reach on the first tab, beneath the physical examination.
const reagents::PanelConfig kPanel = {.labelIndex = 13,
                                      .label = {120, 4890, 2040, 285},
                                      .combo = {120, 5160, 4080, kBox},
                                      .container = "fraMain"};

// The saved row in the save's order: the sample number, the six findings at ordinals 1 to 6, the
// 27 results at ordinals 7 to 33 (the morphology, txtResult(13), is Result20).
const core::FieldMap& fields() {
    // The order of this chain is also the order in which values() hands the fields to the save, so
    // it must agree with the procedure's arguments as well as with the row.
    static const core::FieldMap map = core::FieldMap{{"txtAccNum", "AccessionNum"}}
                                          .group("xCbo", 0, kFindings - 1, 1)
                                          .group("txtResult", 0, kResults - 1, 7);
    return map;
}

controls::DTPicker& picker(ui::Form& w, const char* name) {
    return *w.control<controls::DTPickerControl>(name).picker();
}

// A time picker's value as the save sends it alone: "HH:mm AM/PM".
QString timeText(ui::Form& w, const char* name) {
    // With AM/PM in the pattern the hour is on the 12-hour clock, so 14:05 goes out as "02:05 PM".
    // The date and the seconds are dropped, and the fixed locale keeps the marks the same on every
    // workstation.
    return vb::Format(picker(w, name).Value(), QStringLiteral("HH:mm AM/PM"), vb::usLocale());
}

}  // namespace

frmSemenAnalysis::frmSemenAnalysis(core::Session& session)
    : ReagentWindow(session, "frmSemenAnalysis", core::frame::borderlessForm(kWidth, kHeight), design(),
                    kPanel) {}

void frmSemenAnalysis::Form_Load() {
    loadFrame();  // the clerk rule and the server's clock for every picker
    Init_Semen_Form();
    auto& tabs = control<controls::SSTab>("sstbMain");
    // The first tab is chosen before the second is switched off below, so that the form does not
    // open on a disabled page.
    tabs.setTab(0);
    Load_Reagents();
    tabs.setTabEnabled(1, false);
}

// Asks for the combo text to be cleared along with the loading, so it belongs before Fill_Results;
// run afterwards, it would take the saved findings off the form.
void frmSemenAnalysis::Init_Semen_Form() {
    core::Load_PickLists(
        session, *this, {.count = kFindings, .procedure = "Lab_Load_SemenAnalysisValues", .clearText = true});
}

void frmSemenAnalysis::Fill_Results() {
    ado::Recordset rs = core::call("LABORATORY..lab_getresulthcodes", {session.RequestInfo.RequestNum});
    // A request without a saved row leaves the rest of this method unrun: Fill_NewResultDates sets
    // the dates, and the boxes stay as they are.
    if (rs.RecordCount() == 0) return Fill_NewResultDates();
    using core::DatePair;
    fields().fill(*this, rs);
    // When the row has no collection time the picker is left alone and keeps the clock time given
    // to it at load.
    if (const auto examined = core::fieldDate(rs, "Result35"))
        picker(*this, "dtTimeExamined").setValue(*examined);
    // The start as saved; a row saved without one starts now.
    const auto started = core::fieldDate(rs, "Result37");
    picker(*this, "dtReportTime").setValue(started ? *started : vb::Now());
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    const auto lra = core::fieldDate(rs, "lratime");
    // This also sets the visible Time Finished, since that is the pair's time half. A row without
    // a release time takes the server's clock.
    core::setPickerPair(*this, DatePair::LRA, lra ? *lra : core::Get_ServerDate(), core::PairTime::ToMinute);
    core::setPickerPair(*this, DatePair::Finished, rs, "ResultDate");
    // The method comes from the request and not from the saved row. Its box is hidden, but the
    // save reads it back from there.
    core::setControlText(*this, "txtMethod", session.RequestInfo.Method);
    Check_Charged_Reagent();
}

void frmSemenAnalysis::sstbMain_Click(int PreviousTab) {
    (void)PreviousTab;
    // Changing tabs puts the cursor in the remarks, but only when they can be seen. isVisible() is
    // false while a parent page is hidden, so going to the first tab does not send the focus to a
    // hidden control.
    ui::Control& remarks = control("rtfComments");
    if (remarks.widget()->isVisible()) remarks.SetFocus();
}

// The mode, the request, the received and LRA date-times, the sample number, the six findings,
// the 27 results, the remarks, the method, then the collection, finish and start times alone.
void frmSemenAnalysis::sendOwnStatements(core::Save& save) {
    using core::DatePair;
    // The sample number is not listed here because it is the first entry of fields() and so
    // follows the two date-times by itself.
    QList<com::Variant> values = {save.mode(), session.RequestInfo.RequestNum,
                                  save.dateTime(DatePair::Submitted), save.dateTime(DatePair::LRA)};
    // fields() adds 34 values: the sample number, 6 findings and 27 results. The times at the end
    // go as collection, finish, start, which is not their order on the form; swapping the last two
    // would store them the wrong way round.
    values << fields().values(*this) << core::controlText(*this, "rtfComments")
           << core::controlText(*this, "txtMethod") << timeText(*this, "dtTimeExamined")
           << timeText(*this, "dtLRATime") << timeText(*this, "dtReportTime");
    save.call(QStringLiteral("Laboratory..Lab_Save_SemenAnalysis"), values);
}

// The report is found by the request number, so it is not given entries that are still unsaved on
// the form. The hourglass stays up until runReport returns.
void frmSemenAnalysis::Print_Result() {
    setMousePointer(ui::vbHourglass);
    core::runReport({.templateName = "\\LabPrint_SemenAnalysis.RPT",
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = session.RequestInfo.ExamName});
    setMousePointer(ui::vbDefault);
}

}  // namespace microscopy
