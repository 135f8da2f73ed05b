/*
 * Lays out, fills, saves and prints the acid-fast smear result of one request. design() describes
 * the controls, and the maps before() and after() tie them to the saved texts; Fill_Results and
 * sendOwnStatements go through the same two maps, so what is read into a box is sent back from it
 * by the next save. Form_Load hides the first page, whose boxes still take part in loading and
 * saving. Design, maps and tab order meet through control names written as text, so a renamed
 * control has to be changed in each of them.
 */
#include "windows/microbiology/frmAfb.h"

#include <utility>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"

namespace microbiology {

namespace {

constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kNavy = 0x00800000;  // RGB(0, 0, 128)

// Twips. The tab strip and the date band leave 120 at either side, hence kWidth - 240 = 15630. The
// strip ends at 1140 + 4800 = 5940, and the button band starts 60 further down.
constexpr int kWidth = 15870, kHeight = 7530;
constexpr int kBox = 315;
constexpr int kTabTop = 1140, kTabHeight = 4800, kTabWidth = kWidth - 240;
constexpr int kRowLabel = 3000;                    // width of the row headings
constexpr int kColumn = 3900, kColumnLeft = 3360;  // the specimen columns of "Format 2"

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight);

QString box(int i) { return QStringLiteral("txtResult(%1)").arg(i); }

// The properties come in by value because they are changed here before being moved into the entry.
// A height of 0 means the caller gave none and becomes 255; one that was given, such as the 315 of
// the column headings, is kept.
ui::Entry label3(int index, const QString& caption, ui::Props p) {
    p.caption = caption;
    if (p.height == 0) p.height = 255;
    p.fontBold = true;
    return ui::Entry("Label3", index, ui::Label, std::move(p));
}

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    using W = frmAfb;
    const ui::Events enter = core::enterMovesOn();
    // The text boxes share one set of events: Enter moves on, as in the plain set, and a change
    // reports the box's index to txtResult_Change, which acts on a single one of them.
    ui::Events result = enter;
    result.Change = &W::txtResult_Change;
    auto header = [](int index, const char* caption, int left, int width) {
        return f::boldLabel("lblLabels", index, caption, left, 120, width, "fraDates");
    };
    ui::Design d = {
        {"fraDates", ui::Frame, {.left = 120, .top = 60, .width = kWidth - 240, .height = 960}},
        header(30, "  Sample Number", 120, 1800),
        f::sampleNumber({.left = 120, .top = 420, .width = 1800, .height = kBox, .container = "fraDates"}),
    };
    f::add(d, f::pickerPair(DatePair::Submitted, {.left = 2100,
                                                  .top = 120,
                                                  .container = "fraDates",
                                                  .label = 31,
                                                  .caption = "  Date Received",
                                                  .labelGap = 300}));
    f::add(d, f::pickerPair(DatePair::Finished, {.left = 5280,
                                                 .top = 120,
                                                 .container = "fraDates",
                                                 .label = 9,
                                                 .caption = "  Date Released",
                                                 .labelGap = 300}));
    d.push_back(header(4, "Method", 8460, 2400));
    d.push_back(
        f::method({.left = 8460, .top = 420, .width = 3600, .height = kBox, .container = "fraDates"}));
    // The report and LRA date-times: loaded, out of sight, each with its hidden label.
    for (const auto& [label, pair] :
         {std::pair{"Label2", DatePair::Report}, std::pair{"Label1", DatePair::LRA}}) {
        // Both pairs are placed on the same spot, which does not show as they are hidden. They
        // have to exist all the same: Fill_Results sets them and the save reads the LRA moment
        // from its pickers.
        d.push_back({label,
                     ui::Label,
                     {.caption = f::pairCaption(pair),
                      .left = 12240,
                      .top = 120,
                      .width = 1800,
                      .height = 255,
                      .container = "fraDates",
                      .visible = false}});
        f::add(d,
               f::pickerPair(
                   pair,
                   {.left = 12240, .top = 120, .container = "fraDates", .visible = false, .labelGap = 300}));
    }
    d.push_back({"tabAFB",
                 ui::SSTab,
                 {.left = 120,
                  .top = kTabTop,
                  .width = kTabWidth,
                  .height = kTabHeight,
                  .items = {"Format 1", "Format 2", "Remarks"},
                  .value = 1,
                  .fontName = "Arial",
                  .fontSize = 9,
                  .tabHeight = 520}});

    // "Format 1": specimen, three takes and the interpretation, the legends and the reagent panel.
    const QString page0 = QStringLiteral("fraSub(0)");
    // page0 spells out the name of this frame, element 0 of fraSub, since entries find their
    // container by text. tabAFB without an index means the first page, tabAFB(1) and tabAFB(2) the
    // others.
    d.push_back({"fraSub",
                 0,
                 ui::Frame,
                 {.left = 120, .top = 640, .width = kTabWidth - 240, .height = 4040, .container = "tabAFB"}});
    d.push_back(label3(14, "Result", {.left = 2400, .top = 600, .width = 3600, .container = page0}));
    d.push_back(label3(19, "Date", {.left = 6120, .top = 600, .width = 1500, .container = page0}));
    // One line per row of the page, in screen order: the label's index, its caption, the text
    // box's index, the date picker's index, and whether the label starts visible. The label
    // indices follow no order, so they cannot be derived from the position: the 2nd take has label
    // 0, box 2 and date 1.
    const struct {
        int label;
        const char* caption;
        int box;
        int date;  // -1: none
        bool visible;
    } takes[] = {{1, "Specimen", 0, -1, true},
                 {3, "1st take", 1, 0, false},
                 {0, "2nd take", 2, 1, false},
                 {2, "3rd take", 3, 2, true},
                 {24, "Interpretation", 11, -1, true}};
    int top = 960;
    for (const auto& t : takes) {
        d.push_back(
            label3(t.label, t.caption,
                   {.left = 240, .top = top + 30, .width = 2040, .container = page0, .visible = t.visible}));
        d.push_back({"txtResult",
                     t.box,
                     ui::TextBox,
                     {.left = 2400,
                      .top = top,
                      .width = 3600,
                      .height = kBox,
                      .container = page0,
                      .visible = t.box != 1 && t.box != 2},
                     result});
        if (t.date >= 0)
            d.push_back({"dtCollection",
                         t.date,
                         ui::DatePicker,
                         {.left = 6120,
                          .top = top,
                          .width = 1500,
                          .height = kBox,
                          .container = page0,
                          .format = "MM/dd/yyyy"}});
        top += 420;
    }
    // Builds one legend frame from two lists walked side by side: the label indices of a line and
    // its two texts. The loop ends with the index list, so the text list must be at least as long,
    // or it would be read past its end. Lines are 420 apart, so a fifth one stands at 300 + 4 *
    // 420 = 1980 and still fits the frame's 2400.
    auto legend = [&](const char* frame, int left, int width,
                      std::initializer_list<std::array<int, 2>> labels,
                      std::initializer_list<std::array<const char*, 2>> texts) {
        d.push_back({frame,
                     ui::Frame,
                     {.caption = "LEGEND",
                      .left = left,
                      .top = 480,
                      .width = width,
                      .height = 2400,
                      .container = page0,
                      .visible = false}});
        auto l = labels.begin();
        auto t = texts.begin();
        for (int row = 0; l != labels.end(); ++l, ++t, ++row) {
            d.push_back(label3((*l)[0], (*t)[0],
                               {.left = 120, .top = 300 + 420 * row, .width = 540, .container = frame}));
            d.push_back(
                label3((*l)[1], (*t)[1],
                       {.left = 660, .top = 300 + 420 * row, .width = width - 780, .container = frame}));
        }
    };
    legend("frLegend", 7800, 2400, {{23, 18}, {22, 17}, {21, 16}, {20, 15}},
           {{"0 =", "no AFB seen"}, {"1 =", "1 - 9 / OIF"}, {"2 =", "10 - 299 / OIF"}, {"3 =", "300 / OIF"}});
    legend("frLegendEta", 10320, 4980, {{4, 9}, {5, 10}, {6, 11}, {7, 12}, {8, 13}},
           {{"0  =", "No AFB seen in 300 OIF"},
            {"+n =", "1 - 9 AFB/100 OIF seen          (Actual # of AFB seen)"},
            {"1+ =", "10 - 99 AFB/100 OIF seen"},
            {"2+ =", "1 - 10 AFB/OIF seen in at least 50 fields"},
            {"3+ =", "More than 10 AFB/OIF seen in at least 20 fields"}});

    // "Format 2": a column per specimen.
    const QString page1 = QStringLiteral("Frame3");
    d.push_back(
        {"Frame3",
         ui::Frame,
         {.left = 120, .top = 640, .width = kTabWidth - 240, .height = 4040, .container = "tabAFB(1)"}});
    const ui::Props heading{.top = 300,
                            .height = 315,
                            .container = page1,
                            .alignment = 2,
                            .fontBold = true,
                            .foreColor = kWhite,
                            .backColor = kNavy};
    auto columnHeading = [&](int index, const char* caption, int left, int width) {
        ui::Props p = heading;
        p.left = left;
        p.width = width;
        return label3(index, caption, p);
    };
    d.push_back(columnHeading(37, "Specimen", 120, kRowLabel));
    d.push_back(columnHeading(34, "1", kColumnLeft, kColumn - 60));
    d.push_back(columnHeading(33, "2*", kColumnLeft + kColumn, kColumn - 60));
    d.push_back(columnHeading(32, "3*", kColumnLeft + 2 * kColumn, kColumn - 60));
    auto rowHeading = [&](int index, const char* caption, int rowTop) {
        return label3(index, caption,
                      {.left = 120, .top = rowTop + 30, .width = kRowLabel, .container = page1});
    };
    d.push_back(rowHeading(25, " Date of Submission", 720));
    // These are separate controls named dtCollection1 to dtCollection3, not elements of the
    // dtCollection array on the first page; the names differ just by the parentheses. The map
    // before() carries these three and not the array.
    for (int c = 0; c < 3; ++c)
        d.push_back({QStringLiteral("dtCollection%1").arg(c + 1),
                     ui::DatePicker,
                     {.left = kColumnLeft + c * kColumn,
                      .top = 720,
                      .width = 1800,
                      .height = kBox,
                      .container = page1,
                      .format = "MM/dd/yyyy"}});
    d.push_back(rowHeading(40, " Visual Appearance", 1200));
    d.push_back(rowHeading(39, " Reading", 1680));
    for (int c = 0; c < 3; ++c) {
        // Index 4 + c + 3 * r numbers the boxes row by row: 4, 5, 6 for the appearance and 7, 8, 9
        // for the reading. The third column's boxes, 6 and 9, are disabled, yet after() still
        // loads and saves them, which keeps the numbering of the saved texts unbroken.
        for (int r = 0; r < 2; ++r)
            d.push_back({"txtResult",
                         4 + c + 3 * r,
                         ui::TextBox,
                         {.left = kColumnLeft + c * kColumn,
                          .top = 1200 + 480 * r,
                          .width = kColumn - 60,
                          .height = kBox,
                          .container = page1,
                          .enabled = c < 2},
                         result});
    }
    d.push_back(rowHeading(38, " Laboratory Diagnosis", 2160));
    d.push_back({"txtResult",
                 10,
                 ui::TextBox,
                 {.text = " ",
                  .left = kColumnLeft,
                  .top = 2160,
                  .width = 3 * kColumn - 60,
                  .height = kBox,
                  .container = page1},
                 result});
    for (int i : {3, 4})
        d.push_back({"dtCollection",
                     i,
                     ui::DatePicker,
                     {.left = kColumnLeft,
                      .top = 2640,
                      .width = 1500,
                      .height = kBox,
                      .container = page1,
                      .visible = false,
                      .format = "MM/dd/yyyy"}});

    // "Remarks".
    d.push_back({"Frame5",
                 ui::Frame,
                 {.caption = "Remarks",
                  .left = 120,
                  .top = 640,
                  .width = kTabWidth - 240,
                  .height = 4040,
                  .container = "tabAFB(2)",
                  .fontBold = true}});
    d.push_back({"rtfComments",
                 ui::RichTextBox,
                 {.left = 120,
                  .top = 300,
                  .width = kTabWidth - 480,
                  .height = 3600,
                  .container = "Frame5",
                  .multiLine = true}});

    // The lower band: the buttons, flat with a picture, and the empty forms-package Med Tech frame.
    const f::ButtonStyle flat{&ui::FlatButton, f::Captions::Flat, false};
    auto button = [](int left) {
        return ui::Props{
            .left = left, .top = 120, .width = 1500, .height = 1395, .container = "Frame4", .fontBold = true};
    };
    ui::Props save = button(3360);
    save.toolTipText = QStringLiteral("For Clerk");
    f::add(d, {
                  {"Frame4",
                   ui::Frame,
                   {.left = 120, .top = kTabTop + kTabHeight + 60, .width = kWidth - 240, .height = 1560}},
                  f::verifyButton(flat, button(120)),
                  f::printButton(flat, button(1740)),
                  f::saveButton(flat, save),
                  f::exitButton(1, flat, button(4980), false),
                  {"fraMedTech",
                   ui::Forms2Frame,
                   {.caption = "For Med Tech",
                    .left = 6600,
                    .top = 120,
                    .width = 1500,
                    .height = 1395,
                    .container = "Frame4",
                    .visible = false,
                    .enabled = false}},
              });
    return d;
}

// The reagent panel hangs in fraSub(0), so it goes out of sight with the first page; the
// container's name here must match the one the design gives that frame.
const reagents::PanelConfig kPanel = {
    .label = {240, 240, 2160, 285}, .combo = {2400, 210, 3600, kBox}, .container = "fraSub(0)"};

// What the save sends before the released date-time (texts 4 to 13) and after it (15 to 21), and
// where each is read back. The first page's boxes (the specimen and the take readings) and the
// method are read back as saved, so a later save sends them again instead of emptying them.
const core::FieldMap& before() {
    // The order of this map is the order of its texts in the save statement: the sample number,
    // boxes 0 to 3, the three dates, the remarks and the method, ten in all. An entry added,
    // removed or moved shifts the texts after it, since the statement passes them by position. The
    // map is built on first use and then shared.
    static const core::FieldMap map = core::FieldMap{{"txtAccNum", "AccessionNum"}}
                                          .group("txtResult", 0, 3, 1)
                                          .add({"dtCollection1", "Result5", core::FieldKind::Date})
                                          .add({"dtCollection2", "Result6", core::FieldKind::Date})
                                          .add({"dtCollection3", "Result7", core::FieldKind::Date})
                                          .add({"rtfComments", "result8"})
                                          .add({"txtMethod", "Result9"});
    return map;
}
const core::FieldMap& after() {
    // Boxes 4 to 10 give seven texts, numbered from 11 because Result10 is the release date, which
    // travels as a picker pair and not through a map. Box 11 is in neither map: its text reaches
    // the save through box 10.
    static const core::FieldMap map = core::FieldMap{}.group("txtResult", 4, 10, 11);
    return map;
}

}  // namespace

frmAfb::frmAfb(core::Session& session) : ReagentWindow(session, "frmAfb", kProps, design(), kPanel) {}

void frmAfb::Form_Load() {
    loadFrame();
    core::Resize_Form(QStringLiteral("frmAfb"));
    // Centred after Resize_Form, so the width used is the one the window has from then on.
    setLeft((ui::Screen::Width() - Width()) / 2);
    // "Format 1" is hidden, not greyed: a click on the strip can only reach the pages in use.
    control<controls::SSTab>("tabAFB").setTabVisible(0, false);
    // Hiding the page leaves its controls in use: Fill_Results writes the specimen into box 0
    // there, and the save sends boxes 0 to 3.
    control("frLegendEta").setVisible(false);
    control("frLegend").setVisible(true);
    for (const char* name : {"txtResult(1)", "txtResult(2)", "Label3(0)", "Label3(1)"})
        control(name).setVisible(true);
    Load_Reagents();
    // The design's tab order; the first page's controls stand after the sample number, out of reach.
    const QStringList order = {"txtAccNum",       "txtResult(0)",    "txtResult(1)",   "dtCollection(0)",
                               "txtResult(2)",    "dtCollection(1)", "txtResult(3)",   "dtCollection(2)",
                               "txtResult(11)",   "txtResult(4)",    "txtResult(5)",   "txtResult(7)",
                               "txtResult(8)",    "txtResult(10)",   "txtMethod",      "dtSubmitted",
                               "dtSubmittedTime", "dtFinishedDate",  "dtFinishedTime", "tabAFB",
                               "rtfComments",     "dtCollection3",   "dtCollection1",  "dtCollection2",
                               "cmdExam(1)",      "cmdSave",         "cmdVerify",      "cmdPrint"};
    // Indices are given out from 0 in list order, so the list itself is the tab order. On the
    // second page it runs 4, 5, 7, 8, 10: both appearances, both readings, then the diagnosis. The
    // disabled boxes 6 and 9 are not in it.
    for (int i = 0; i < order.size(); ++i) control(order[i]).setTabIndex(i);
}

// Shows the saved result, or prepares a new one when the stored procedure returns no row. A new
// result takes its starting dates and the request's specimen; a saved one goes through the picker
// pairs and the two maps, with the release date read from its numbered column.
void frmAfb::Fill_Results() {
    core::Load_Result_Header();
    const ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..Lab_GetResultHcodes"), {session.RequestInfo.RequestNum});
    if (rs.RecordCount() == 0) {
        Fill_NewResultDates();
        // Box 0 lies on the hidden page, so the specimen is not seen here, but it is saved with
        // the result.
        control<controls::TextBox>(box(0)).setText(session.RequestInfo.Specimen);
        // Read back from the pickers after Fill_NewResultDates has set them, so the three
        // submission dates agree with the received date. datePart drops the time of day.
        const vb::Date today = control<controls::DTPickerControl>("dtSubmitted").picker()->Value().datePart();
        for (const char* name : {"dtCollection1", "dtCollection2", "dtCollection3"})
            control<controls::DTPickerControl>(name).picker()->setValue(today);
        // A new result ends here, so Check_Charged_Reagent runs for a saved result alone.
        return;
    }
    using core::DatePair;
    using core::PairTime;
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate", PairTime::ToMinute);
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    core::setPickerPair(*this, DatePair::LRA, rs, "lratime");
    before().fill(*this, rs);
    after().fill(*this, rs);
    core::setPickerPair(*this, DatePair::Finished, rs, "Result10", PairTime::ToMinute);
    Check_Charged_Reagent();
}

// The mode, then the 22 texts: the request, the received and LRA date-times, the fields before the
// release, the released date-time, the fields after it, and an empty text.
void frmAfb::sendOwnStatements(core::Save& save) {
    // With ten entries in before() and seven in after() this comes to 23 values: the mode and 3 +
    // 10 + 1 + 7 + 1 = 22 texts. A change to a map has to be matched in Lab_Save_AFB, or the
    // values land in the wrong parameters.
    QList<com::Variant> values = {save.mode(), session.RequestInfo.RequestNum,
                                  save.dateTime(core::DatePair::Submitted),
                                  save.dateTime(core::DatePair::LRA)};
    values << before().values(*this) << save.dateTime(core::DatePair::Finished) << after().values(*this)
           << QString();
    save.call(QStringLiteral("Laboratory..Lab_Save_AFB"), values);
}

void frmAfb::Print_Result() {
    core::runReport({.templateName = QStringLiteral("\\LabPrint_Afb.RPT"),
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = session.RequestInfo.ExamName});
}

// The interpretation of "Format 1" is the laboratory diagnosis of "Format 2".
void frmAfb::txtResult_Change(int Index) {
    // The handler serves the whole txtResult array, and setText on box 10 raises it again with
    // Index 10; this test ends that second call. The copy goes one way: a diagnosis typed into box
    // 10 leaves box 11 alone, and a later change of box 11 overwrites it.
    if (Index != 11) return;
    control<controls::TextBox>(box(10)).setText(control<controls::TextBox>(box(11)).Text());
}

}  // namespace microbiology
