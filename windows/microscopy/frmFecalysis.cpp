/*
 * Builds the two-tab fecalysis form, loads its pick lists and saved row, and writes it back in one
 * transaction with the logbook and stock steps. Reading goes through the map in fields(), while
 * sendOwnStatements lists its values by hand, so a field added or moved has to be changed in both
 * places. Hidden and disabled controls take part in both directions, which is why they must exist
 * even though nobody types in them. Form_Load prepares the lists and the tab order, and the key
 * handlers turn Enter into Tab to follow that order.
 */
#include "windows/microscopy/frmFecalysis.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/PickLists.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Format.h"
#include "suite/combo2002.h"

namespace microscopy {

namespace {

// The combos xCbo(0) to xCbo(16), hidden ones included. This count drives only the pick lists; the
// map and the save spell out their own index ranges, so a new combo means changing those too.
constexpr int kFindings = 17;
constexpr int kWidth = 15855, kHeight = 7350;
constexpr int kBox = 315;
// The distance from one column to the next on the first tab. Headings are 120 narrower, which
// leaves the gap between columns.
constexpr int kColumn = 3810;
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kDarkBlue = 0x00800000;

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight);

// Gives the name by which one member of the combo array is looked up, such as "xCbo(4)".
QString cbo(int i) { return QStringLiteral("xCbo(%1)").arg(i); }

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    // The combos share one name and one handler, so the handler receives the index of the combo
    // first.
    const ui::Events comboKeys{.KeyDown = &frmFecalysis::xCbo_KeyDown};
    auto label = [](QString name, int index, QString caption, int left, int top, int width, QString container,
                    bool visible = true) {
        return ui::Entry(std::move(name), index, ui::Label,
                         {.caption = std::move(caption),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = 255,
                          .container = std::move(container),
                          .visible = visible,
                          .fontBold = true});
    };
    // A white on dark blue bar over a column; alignment 2 centres the caption.
    auto heading = [](int index, const char* caption, int left, int top, QString container,
                      bool visible = true) {
        return ui::Entry("lblHeading", index, ui::Label,
                         {.caption = caption,
                          .left = left,
                          .top = top,
                          .width = kColumn - 120,
                          .height = 285,
                          .container = std::move(container),
                          .visible = visible,
                          .alignment = 2,
                          .fontBold = true,
                          .foreColor = kWhite,
                          .backColor = kDarkBlue});
    };
    // A finding: its label, and its combo to the right.
    auto finding = [&](ui::Design& d, int index, const char* caption, int left, int top, QString container,
                       bool enabled = true, bool visible = true, int labelWidth = 1440) {
        // A null caption gives a combo without a label, as for xCbo(8). Labels are numbered 40 +
        // index, so findings use lblLabels(40) to (56), clear of the numbers 8, 9 and 30 to 32
        // used elsewhere on the form.
        if (caption)
            d.push_back(
                label("lblLabels", 40 + index, caption, left, top + 45, labelWidth, container, visible));
        // The container name is moved away here, so the label, which needs its own copy, has to be
        // built first.
        d.push_back({"xCbo",
                     index,
                     ui::combo2002,
                     {.left = left + 1500,
                      .top = top,
                      .width = 2130,
                      .height = kBox,
                      .container = std::move(container),
                      .visible = visible,
                      .enabled = enabled},
                     comboKeys});
    };
    // These labels are numbered from 60 upwards: labelIndex 2 gives lblLabels(62) and 12 gives
    // lblLabels(72), past the last finding label at 56.
    auto others = [&](ui::Design& d, int index, int labelIndex, int left, int top, int height,
                      QString container, bool visible = true) {
        d.push_back(
            label("lblLabels", 60 + labelIndex, "Others: ", left, top + 45, 1440, container, visible));
        d.push_back({"rtfOthers",
                     index,
                     ui::RichTextBox,
                     {.left = left + 1500,
                      .top = top,
                      .width = 2130,
                      .height = height,
                      .container = std::move(container),
                      .visible = visible,
                      .multiLine = true}});
    };

    ui::Design d = {
        {"fraDates", ui::Frame, {.left = 0, .top = 0, .width = kWidth, .height = 900}},
        label("lblLabels", 30, "  Sample  Number", 120, 150, 1800, "fraDates"),
        f::sampleNumber({.left = 120, .top = 450, .width = 1800, .height = kBox, .container = "fraDates"}),
    };
    // This pair and the LRA pair below are hidden but not idle: the save reads both through
    // save.dateTime().
    f::add(d, f::pickerPair(DatePair::Submitted, {.left = 9000,
                                                  .top = 120,
                                                  .container = "fraDates",
                                                  .label = 31,
                                                  .caption = "  Date Received",
                                                  .visible = false}));
    f::add(d, f::pickerPair(DatePair::LRA, {.left = 12300,
                                            .top = 120,
                                            .container = "fraDates",
                                            .label = 32,
                                            .caption = "  Date Released",
                                            .visible = false}));

    d.push_back({"sstbMain",
                 ui::SSTab,
                 {.left = 120,
                  .top = 1020,
                  .width = kWidth - 240,
                  .height = 5220,
                  .items = {"Screen &1", "Screen 2"},
                  .fontBold = true}});
    // Tab 0: four columns, then the remarks across.
    d.push_back({"fraMain",
                 ui::Frame,
                 {.left = 120,
                  .top = 480,
                  .width = kWidth - 480,
                  .height = 4620,
                  .container = "sstbMain",
                  .borderStyle = 0}});
    const QString main = QStringLiteral("fraMain");
    // Columns 0 to 3 start at 60, 3870, 7680 and 11490; the last heading ends at 15180, inside the
    // frame's 15375.
    auto col = [](int c) { return 60 + c * kColumn; };
    d.push_back(heading(0, "Physical Examination", col(0), 60, main));
    d.push_back(heading(1, "Chemicall Examination", col(1), 60, main));
    d.push_back(heading(2, "Microscopic Examination", col(2), 60, main));
    d.push_back(heading(3, "PARASITES or OVA", col(3), 60, main));
    // Row 4 starts at 2880, so a box 480 high there ends at 3360, just above the remarks frame at
    // 3480.
    auto row = [](int r) { return 480 + r * 600; };
    finding(d, 0, "Color: ", col(0), row(0), main);
    finding(d, 1, "Consistency: ", col(0), row(1), main);
    // The false switches the combo off for typing. xCbo(2), like xCbo(6) further down, still loads
    // and saves its value.
    finding(d, 2, "pH: ", col(1), row(0), main, false);
    finding(d, 3, "Occult Blood: ", col(1), row(1), main);
    others(d, 2, 2, col(1), row(2), 900, main);
    finding(d, 4, "WBC/hpf: ", col(2), row(0), main);
    finding(d, 5, "RBC/hpf: ", col(2), row(1), main);
    finding(d, 6, "Bacteria: ", col(2), row(2), main, false);
    finding(d, 7, "Yeast cells: ", col(2), row(3), main);
    others(d, 3, 3, col(2), row(4), 480, main);
    d.push_back(label("lblLabels", 8, "RESULT: ", col(3), row(0) + 45, 1440, main));
    d.push_back(
        {"txtResult",
         ui::TextBox,
         {.left = col(3), .top = row(0) + 330, .width = kColumn - 120, .height = kBox, .container = main},
         {.KeyDown = &frmFecalysis::txtResult_KeyDown}});
    // The hint repeats the phrase that txtResult_KeyDown writes on F3; the two texts have to be
    // changed together.
    d.push_back(label("lblLabels", 9, "Press F3 : NO INTESTINAL PARASITE SEEN", col(3), row(0) + 720,
                      kColumn - 120, main));
    // Hidden and without a label, yet needed: the map and the save both reach xCbo(8) by name in
    // their runs from 0 to 12.
    finding(d, 8, nullptr, col(3), row(4), main, true, false);
    d.push_back({"fraRemarks",
                 ui::Frame,
                 {.caption = "REMARKS",
                  .left = 60,
                  .top = 3480,
                  .width = kWidth - 600,
                  .height = 1080,
                  .container = main,
                  .fontBold = true}});
    d.push_back({"rtfComments",
                 ui::RichTextBox,
                 {.left = 120,
                  .top = 270,
                  .width = kWidth - 840,
                  .height = 690,
                  .container = "fraRemarks",
                  .multiLine = true}});
    // The frame is hidden, but its two pickers are filled from the row and sent by the save.
    d.push_back({"Frame2",
                 ui::Frame,
                 {.caption = "Date \\ Time Reported",
                  .left = col(3),
                  .top = row(3),
                  .width = 3450,
                  .height = 720,
                  .container = main,
                  .visible = false,
                  .fontBold = true}});
    d.push_back(f::datePicker(
        DatePair::Report, {.left = 120, .top = 300, .width = 1500, .height = kBox, .container = "Frame2"}));
    d.push_back(f::timePicker(
        DatePair::Report, {.left = 1650, .top = 300, .width = 1680, .height = kBox, .container = "Frame2"}));

    // Tab 1: the amoeba findings.
    const QString page = QStringLiteral("sstbMain(1)");
    // The container "sstbMain" puts a control on the first tab and "sstbMain(1)" on the second.
    d.push_back(heading(4, "AMOEBA", 120, 540, page));
    d.push_back(heading(5, "PHYSICAL EXAMINATION", 120, 3960, page, false));
    d.push_back(heading(6, "MICROSCOPIC EXAMINATION", 4080, 3960, page, false));
    const char* const amoebae[3] = {"Entamoeba coli", "Entamoeba histolytica", "Blastocytis hominis"};
    // Each frame takes two combos, cysts then trophozoite: k = 0 gives xCbo(11) and (12), k = 1
    // gives 13 and 14, k = 2 gives 15 and 16. The saved row splits this run: the first frame's
    // pair is at ordinals 12 and 13, the other four at 22 to 25.
    for (int k = 0; k < 3; ++k) {
        const QString frame = QStringLiteral("fraAmoeba(%1)").arg(k);
        d.push_back({"fraAmoeba",
                     k,
                     ui::Frame,
                     {.caption = amoebae[k],
                      .left = 120 + k * 5040,
                      .top = 960,
                      .width = 4920,
                      .height = 1320,
                      .container = page,
                      .fontBold = true}});
        finding(d, 11 + 2 * k, "Cysts: ", 240, 360, frame);
        finding(d, 12 + 2 * k, "Trophozoite: ", 240, 780, frame);
    }
    others(d, 1, 11, 120, 2520, 900, page);
    // xCbo(9) here and xCbo(10) below are hidden as well, and are loaded and saved with the first
    // run of findings.
    finding(d, 9, "Giardia Lamblia: ", 5160, 2520, page, true, false, 2040);
    finding(d, 10, "Trichiuris trichiura: ", 5160, 2940, page, true, false, 2040);
    others(d, 0, 12, 10200, 2520, 900, page, false);

    // The buttons, and the hidden frame with the second print button and the clerk frame.
    d.push_back({"Frame4", 1, ui::Frame, {.left = 0, .top = 6330, .width = kWidth, .height = 1020}});
    auto button = [](int left) {
        return ui::Props{.left = left,
                         .top = 120,
                         .width = 1800,
                         .height = 810,
                         .container = "Frame4(1)",
                         .fontBold = true};
    };
    d.push_back(f::verifyButton(f::flatButtons, button(120)));
    d.push_back(f::printButton(f::flatButtons, button(2040)));
    d.push_back(f::saveButton(f::flatButtons, button(3960)));
    d.push_back(f::exitButton(0, f::flatButtons, button(5880), false));
    d.push_back({"Frame4",
                 0,
                 ui::Frame,
                 {.left = 8040, .top = 6390, .width = 3600, .height = 900, .visible = false}});
    d.push_back(f::savePrintButton(
        {.left = 120, .top = 180, .width = 1500, .height = 615, .container = "Frame4(0)"}));
    d.push_back(
        f::medTechFrame({.left = 1740, .top = 60, .width = 1740, .height = 780, .container = "Frame4(0)"}));
    return d;
}

// Each group is left, top, width and height. The panel lies in the header strip, between the
// sample number, which ends at 1920, and the hidden received pickers at 9000.
const reagents::PanelConfig kPanel = {.label = {2160, 135, 2400, 285}, .combo = {2160, 450, 4800, kBox}};

// The saved row: the first tab's findings at ordinals 1 to 13 and the amoeba findings at 22 to 25;
// the texts by name.
const core::FieldMap& fields() {
    // In the first group xCbo(i) is at ordinal i + 1, so xCbo(12) is at 13. The second group
    // starts again at 22, so xCbo(14) is at 23. The split has to match the two loops in
    // sendOwnStatements.
    static const core::FieldMap map = core::FieldMap{{"rtfComments", "result20"},
                                                     {"txtResult", "result18"},
                                                     {"rtfOthers(2)", "result19"},
                                                     {"rtfOthers(3)", "result21"},
                                                     {"txtAccNum", "AccessionNum"}}
                                          .group("xCbo", 0, 12, 1)
                                          .group("xCbo", 13, 16, 22);
    return map;
}

QString text(ui::Form& w, const QString& name) { return core::controlText(w, name); }

vb::Date pickerValue(ui::Form& w, const char* name) {
    return w.control<controls::DTPickerControl>(name).picker()->Value();
}

void setPicker(ui::Form& w, const char* name, vb::Date value) {
    w.control<controls::DTPickerControl>(name).picker()->setValue(value);
}

}  // namespace

frmFecalysis::frmFecalysis(core::Session& session)
    : ReagentWindow(session, "frmFecalysis", kProps, design(), kPanel) {}

void frmFecalysis::Form_Load() {
    loadFrame();  // the clerk rule and the workstation's clock for every picker
    Init_Fecalysis_Form();
    auto& tabs = control<controls::SSTab>("sstbMain");
    // The first tab is brought forward before the second is switched off, so the window does not
    // open on a disabled page.
    tabs.setTab(0);
    Load_Reagents();
    tabs.setTabEnabled(1, false);
    // Enter moves through the fields in this order; the header and the buttons follow.
    QStringList order = {cbo(0),        cbo(1), cbo(3),         cbo(2),         cbo(5),
                         cbo(6),        cbo(7), "txtResult",    "rtfOthers(2)", "rtfOthers(3)",
                         "rtfComments", cbo(8), "dtReportDate", "dtReportTime"};
    for (int i = 11; i <= 16; ++i) order << cbo(i);
    order << "rtfOthers(1)" << cbo(4) << cbo(10) << "rtfOthers(0)" << cbo(9);
    // The position in the list becomes the tab index, 0 to 24. Enter is sent on as a Tab, so
    // moving a name in the list changes where Enter goes next.
    for (int i = 0; i < order.size(); ++i) control(order[i]).setTabIndex(i);
}

// One procedure supplies the lists for all 17 combos, those on the disabled tab among them.
void frmFecalysis::Init_Fecalysis_Form() {
    core::Load_PickLists(session, *this, {.count = kFindings, .procedure = "Lab_Load_FecalysisValues"});
}

void frmFecalysis::Fill_Results() {
    ado::Recordset rs = core::call("LABORATORY..lab_getresulthcodes", {session.RequestInfo.RequestNum});
    // With no saved row the window keeps the picker times set at load, and the reagent check at
    // the end is not reached.
    if (rs.RecordCount() == 0) return;
    fields().fill(*this, rs);
    const auto reportDate = core::fieldDate(rs, "Result35");
    const auto reportTime = core::fieldDate(rs, "Result36");
    // A row without a report date or time gets the present moment. Each half falls back by itself,
    // so a saved date can stand beside a current time.
    setPicker(*this, "dtReportDate", reportDate ? *reportDate : vb::Now());
    setPicker(*this, "dtReportTime", reportTime ? *reportTime : vb::Now());
    core::setPickerPair(*this, core::DatePair::Submitted, rs, "samplesubmitted");
    const auto lra = core::fieldDate(rs, "lratime");
    // The release pair has the same fallback, so the save has a date-time to send even when the
    // row carries none.
    core::setPickerPair(*this, core::DatePair::LRA, lra ? *lra : vb::Now(), core::PairTime::ToMinute);
    Check_Charged_Reagent();
}

// The logbook step, the verification when asked, the stock posting, then the window's statement;
// a failure rolls everything back before its message.
bool frmFecalysis::save() {
    // The four steps share one Save object inside run(), which is what lets a failure in the last
    // undo the earlier ones. A database step placed outside this lambda would not be rolled back
    // with them. The result of run() tells the caller whether the save went through.
    return core::Save(*this).run([this](core::Save& s) {
        s.logbook();
        s.verifyOnRequest();
        s.postStock();
        sendOwnStatements(s);
    });
}

// The mode, the request, the received and released date-times, the sample number, the first
// tab's findings, two empty texts, the report date and time, the result, the remarks, the two
// other findings, an empty text, the report date-time, the amoeba findings and an empty text.
void frmFecalysis::sendOwnStatements(core::Save& save) {
    using core::DatePair;
    const vb::Date reportDate = pickerValue(*this, "dtReportDate"),
                   reportTime = pickerValue(*this, "dtReportTime");
    // Each picker holds a full date-time, so the day is taken from one and the time of day from
    // the other. A serial counts days with the time as a fraction: 1 March 2024 is 45352 and 6:00
    // PM is 0.75, which gives 45352.75. Adding the untrimmed values would count a day twice.
    const vb::Date reported(reportDate.datePart().serial() + reportTime.timePart().serial());
    // A fixed locale keeps the date separator and the AM/PM marks the same on every workstation,
    // whatever its regional settings.
    const vb::Locale& us = vb::usLocale();
    // The procedure takes its arguments by position, 33 in all, so the sequence below must not
    // change on this side alone.
    QList<com::Variant> values = {save.mode(), session.RequestInfo.RequestNum,
                                  save.dateTime(DatePair::Submitted), save.dateTime(DatePair::LRA),
                                  text(*this, "txtAccNum")};
    for (int i = 0; i <= 12; ++i) values << text(*this, cbo(i));
    // The empty strings hold places in the argument list; dropping one would shift every value
    // after it. In these formats mm means the month in the date and the minutes after hh.
    values << QString() << QString() << vb::Format(reportDate, "mm/dd/yyyy", us)
           << vb::Format(reportTime, "hh:mm:ss AM/PM", us) << text(*this, "txtResult")
           << text(*this, "rtfComments") << text(*this, "rtfOthers(2)") << text(*this, "rtfOthers(3)")
           << QString() << vb::Format(reported, "mm/dd/yyyy hh:mm:ss AM/PM", us);
    // The second run of combos, which fields() reads back from ordinals 22 to 25.
    for (int i = 13; i <= 16; ++i) values << text(*this, cbo(i));
    values << QString();
    save.call(QStringLiteral("Laboratory..Lab_Save_Fecalysis"), values);
}

void frmFecalysis::xCbo_KeyDown(int Index, int& KeyCode, int Shift) {
    (void)Index, (void)Shift;
    // Enter moves on as Tab would; the index is not needed because the combos all behave alike.
    if (KeyCode == ui::vbKeyReturn) ui::SendKeys(QStringLiteral("{TAB}"));
}

void frmFecalysis::txtResult_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    // F3 replaces whatever the box holds with the standard phrase; it does not add to it.
    if (KeyCode == ui::vbKeyF3) core::setControlText(*this, "txtResult", "NO INTESTINAL PARASITE SEEN");
    if (KeyCode == ui::vbKeyReturn) {
        // Clearing the code uses up the Enter, so the text box does not act on it as well as the
        // Tab.
        KeyCode = 0;
        ui::SendKeys(QStringLiteral("{TAB}"));
    }
}

// The report is given the request number and not the form's contents, so unsaved changes are not
// passed to it.
void frmFecalysis::Print_Result() {
    core::runReport({.templateName = "\\LabPrint_Fecalysis.RPT",
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = session.RequestInfo.ExamName});
}

}  // namespace microscopy
