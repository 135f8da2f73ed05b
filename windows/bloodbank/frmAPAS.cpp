/*
 * Builds the antiphospholipid window from a table of controls, fills it from the saved record and
 * hands its contents to the save procedure. The constructor passes design() and kPanel to
 * ReagentWindow, and Form_Load then picks the first tab, loads the reagents and sets the tab
 * order. The boxes are known by number: kRows places them, Form_Load orders them, and fields()
 * ties them to columns. Fill_Results and sendOwnStatements share that one map, so a change to it
 * alters both what is read back and what is stored.
 */
#include "windows/bloodbank/frmAPAS.h"

#include <array>

#include "core/Database.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/SavedHeader.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "windows/bloodbank/SavedResult.h"

namespace bloodbank {

namespace {

constexpr int kWidth = 11820, kHeight = 6390;
constexpr int kBox = 315;
// The header and the tabs start at 120, so their right edge is 9480; the button column in design()
// starts at kLeftWidth + 240 = 9600, a gap of 120.
constexpr int kLeftWidth = 9360;  // the header and the tabs, left of the button column
// Must equal the box number of the "RATIO : " row in kRows: design() prints that box in bold by
// it, and txtResult_KeyDown switches the tab by it.
constexpr int kRatio = 6;         // the DRVVT ratio box

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight, false);

// Gives the name under which control() finds a result box: box(3) is "txtResult(3)".
QString box(int i) { return QStringLiteral("txtResult(%1)").arg(i); }

// A result box in its frame: the label before it, its unit after it.
struct Row {
    // The index in txtResult, reused as the index of the box's unit label.
    int box;
    const char* frame;
    const char* label;
    const char* unit;
    // Measured inside the frame, not the window; the labels sit 30 lower to line up with the text
    // in the box.
    int top;
};
// Box numbers 0 to 8 appear once each and must stay in step with the group in fields(). The frames
// named here have to be among the entries design() adds.
constexpr std::array<Row, 9> kRows = {{
    {0, "fraAPTT", "Control : ", "seconds", 300},
    {1, "fraAPTT", "Patient : ", "seconds", 660},
    {2, "fraAPTT", "w/ Mixing : ", "seconds", 1020},
    {3, "fraKCT", "Patient's Value : ", "", 300},
    {4, "fraDRVVT", "Control : ", "seconds", 300},
    {5, "fraDRVVT", "Patient : ", "seconds", 660},
    {6, "fraDRVVT", "RATIO : ", "", 1020},
    {7, "fraIgG", "Patient's Value : ", "GPL", 300},
    {8, "fraIgM", "Patient's Value : ", "MPL", 300},
}};

// The ratio's legend: range, "=" and reading, row by row.
constexpr std::array<std::array<const char*, 2>, 4> kLegend = {{
    {"< 1.2", "Negative"},
    {"1.2 - 1.5", "Weak L.A. is present"},
    {"1.5 - 2.0", "Moderate L.A. is present"},
    {"> 2.0", "Strong L.A. is present"},
}};

// Containers are listed before the controls placed in them. The container "sstbMain" means the
// first tab and "sstbMain(1)" the second, so the same left and top can be used on both.
ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    using W = frmAPAS;
    // Captions are bold unless the last argument is false, as it is for the units, the normal
    // ranges and the legend.
    auto label = [](const QString& name, int index, const char* text, int left, int top, int width,
                    const QString& container, bool bold = true) {
        return caption(name, index, text, {left, top, width, container}, bold ? Look::Bold : Look::Plain);
    };
    auto frame = [](const char* name, const char* caption, int left, int top, int width, int height,
                    const char* container) {
        return ui::Entry(name, ui::Frame,
                         {.caption = caption,
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = height,
                          .container = container,
                          .fontBold = true});
    };
    ui::Design d = {
        {"fraHeader", ui::Frame, {.left = 120, .top = 60, .width = kLeftWidth, .height = 1020}},
        label("lblLabels", 0, "Accession Number: ", 120, 150, 1800, "fraHeader"),
        f::sampleNumber({.left = 120, .top = 420, .width = 1800, .height = kBox, .container = "fraHeader"}),
    };
    f::add(
        d,
        f::pickerPair(
            DatePair::Submitted,
            {.left = 2040, .top = 150, .container = "fraHeader", .label = 1, .caption = "Date Received: "}));
    f::add(
        d,
        f::pickerPair(
            DatePair::Finished,
            {.left = 5220, .top = 150, .container = "fraHeader", .label = 2, .caption = "Date Released: "}));
    // Hidden, yet it has to exist: Fill_Results writes the LRA date-time into this pair, and the
    // save takes it from there.
    f::add(d, f::pickerPair(DatePair::LRA, {.left = 2040,
                                            .top = 690,
                                            .container = "fraHeader",
                                            .label = 3,
                                            .caption = "LRA Logbook Time: ",
                                            .visible = false}));
    // The Report pair has no visible flag of its own; it stays out of sight because this frame is
    // hidden.
    d.push_back({"fraResultDate",
                 ui::Frame,
                 {.caption = "Date \\ Time Reported",
                  .left = 5220,
                  .top = 690,
                  .width = 3240,
                  .height = 300,
                  .container = "fraHeader",
                  .visible = false}});
    f::add(d, f::pickerPair(DatePair::Report,
                            {.left = 0, .top = 0, .container = "fraResultDate", .labelGap = 0}));
    d.push_back({"sstbMain",
                 ui::SSTab,
                 {.left = 120,
                  .top = 1200,
                  .width = kLeftWidth,
                  .height = 5070,
                  .items = {"Lupus Anticoagulant Assay", "Anticardiolipin Antibodies"},
                  .value = 0,
                  .fontBold = true},
                 {.Click = &W::sstbMain_Click}});
    d.push_back(label("lblLabels", 4, "Method: ", 240, 510, 900, "sstbMain"));
    d.push_back(
        f::method({.left = 1200, .top = 480, .width = 2760, .height = kBox, .container = "sstbMain"}));
    d.push_back(frame("fraAPTT", "I. APTT", 240, 960, 4200, 1440, "sstbMain"));
    d.push_back(frame("fraKCT", "Kaolin Clotting Time (KCT)", 240, 2520, 4200, 1080, "sstbMain"));
    d.push_back(frame("fraDRVVT", "DRVVT Screen", 4560, 960, 4680, 3720, "sstbMain"));
    d.push_back(frame("fraIgG", "Anti - cardiolipin IgG", 240, 480, 4440, 1140, "sstbMain(1)"));
    d.push_back(frame("fraIgM", "Anti - cardiolipin IgM", 4800, 480, 4440, 1140, "sstbMain(1)"));
    // The nine rows take lblLabels(30) to lblLabels(38), clear of the lower numbers used elsewhere
    // in the window.
    int labels = 30;  // lblLabels(13) is the reagent caption, (18) to (21) the legend's "="
    for (const Row& r : kRows) {
        d.push_back(label("lblLabels", labels++, r.label, 120, r.top + 30, 1560, r.frame));
        d.push_back({"txtResult",
                     r.box,
                     ui::TextBox,
                     {.left = 1740,
                      .top = r.top,
                      .width = 1200,
                      .height = kBox,
                      .container = r.frame,
                      .fontBold = r.box == kRatio},
                     {.KeyDown = &W::txtResult_KeyDown, .KeyPress = &W::txtResult_KeyPress}});
        // An empty unit gives no label; that is the case for boxes 3 and 6, the clotting time's
        // index and the ratio.
        if (*r.unit) d.push_back(label("lblUnits", r.box, r.unit, 3000, r.top + 30, 900, r.frame, false));
    }
    // The lblRanges indexes 3, 7 and 8 are the numbers of the boxes they describe.
    d.push_back(label("lblRanges", 3, "Normal Range : less than 0.16 (Rosner Index)", 120, 690, 3960,
                      "fraKCT", false));
    d.push_back(label("lblRanges", 7, "Normal Range : less than 23 GPL", 120, 690, 4200, "fraIgG", false));
    d.push_back(label("lblRanges", 8, "Normal Range : less than 11 MPL", 120, 690, 4200, "fraIgM", false));
    d.push_back(label("lblInterpretation", -1, "Interpretation", 3000, 1050, 1560, "fraDRVVT"));
    d.push_back(frame("fraInterpretation", "Interpretation", 120, 1500, 4440, 1680, "fraDRVVT"));
    // Row i owns lblLegend(2i) and lblLegend(2i + 1) with the "=" in lblLabels(18 + i). Row 2, for
    // example, uses lblLegend(4), lblLegend(5) and lblLabels(20) at top 960.
    for (int i = 0; i < int(kLegend.size()); ++i) {
        const int top = 300 + i * 330;
        d.push_back(
            label("lblLegend", 2 * i, kLegend[size_t(i)][0], 120, top, 1020, "fraInterpretation", false));
        d.push_back(label("lblLabels", 18 + i, "=", 1200, top, 240, "fraInterpretation", false));
        d.push_back(label("lblLegend", 2 * i + 1, kLegend[size_t(i)][1], 1500, top, 2820, "fraInterpretation",
                          false));
    }
    f::add(d, {
                  frame("fraRemarks", "Remarks", 240, 1740, 9000, 3180, "sstbMain(1)"),
                  {"rtfComments",
                   ui::RichTextBox,
                   {.left = 120, .top = 270, .width = 8760, .height = 2790, .container = "fraRemarks"}},
              });
    f::add(d, buttonColumn(kLeftWidth + 240, 5640));
    return d;
}

// The panel's caption label is lblLabels(13) here: lblLabels(19) is an "=" of the ratio's legend.
const reagents::PanelConfig kPanel = {
    .labelIndex = 13, .label = {4200, 1680, 2400, 285}, .combo = {4200, 1650, 4920, kBox}};

// The saved fields in the save's order: boxes 0 to 8 at ordinals 6 to 14, the remarks by name.
const core::FieldMap& fields() {
    // Built on the first call and kept. The boxes are read by position, box 4 at ordinal 10 for
    // instance, so a column put in front of them in the result set would shift their values; the
    // accession number and the remarks are found by name.
    static const core::FieldMap map = core::FieldMap{{"txtAccNum", "AccessionNum"}}
                                          .group("txtResult", 0, 8, 6)
                                          .add({"rtfComments", "result20"});
    return map;
}

}  // namespace

frmAPAS::frmAPAS(core::Session& session) : ReagentWindow(session, "frmAPAS", kProps, design(), kPanel) {}

void frmAPAS::Form_Load() {
    loadFrame();
    control<controls::SSTab>("sstbMain").setTab(0);
    Load_Reagents();
    // kPanel gives the caption the same left edge as the reagent list and a place within its
    // height, so if shown it would overlap the list.
    reagentLabel().setVisible(false);  // the reagent's caption stays hidden in this window
    QStringList order = {"txtAccNum", "dtSubmitted", "dtSubmittedTime", "dtFinishedDate"};
    // The DRVVT boxes 4 to 6 come before the clotting time's box 3, so the order of entry differs
    // from the box numbers and from the order of saving.
    for (int i : {0, 1, 2, 4, 5, 6, 3, 7, 8}) order << box(i);
    order << "rtfComments"
          << "dtFinishedTime"
          << "txtMethod";
    orderTabs(*this, order);
}

void frmAPAS::Fill_Results() {
    ado::Recordset rs = savedResult(session, QStringLiteral("LABORATORY..lab_getresulthcodes"));
    // Without a saved record the result boxes are left as they are, and neither the method nor the
    // charged reagent is looked up.
    if (rs.RecordCount() == 0) return Fill_NewResultDates();
    using core::DatePair;
    fields().fill(*this, rs);
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate");
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    // A record may have no LRA time; the pair then gets the server's date rather than a null.
    if (rs("lratime").isNull()) {
        core::setPickerPair(*this, DatePair::LRA, core::Get_ServerDate());
    } else {
        core::setPickerPair(*this, DatePair::LRA, rs, "lratime");
    }
    // The method comes from the session's request, not from the recordset, which is why it has no
    // entry in fields().
    control<controls::TextBox>("txtMethod").setText(session.RequestInfo.Method);
    core::setPickerPair(*this, DatePair::Finished, rs, "DateFinished");
    Check_Charged_Reagent();
}

// Digits and the decimal point only; anything else, Enter included, is dropped with a beep.
void frmAPAS::txtResult_KeyPress(int Index, int& KeyAscii) {
    (void)Index;
    int16_t key = int16_t(KeyAscii);
    QString allowed = QStringLiteral("1234567890.");
    bool backspace = true;
    // The result goes back through the reference, which is how the keystroke is replaced or
    // cancelled.
    KeyAscii = core::Filter_Key(key, allowed, backspace);
}

// Enter moves on; from the ratio it first brings the antibodies' tab to the front.
void frmAPAS::txtResult_KeyDown(int Index, int& KeyCode, int Shift) {
    (void)Shift;
    // Enter has to be handled on KeyDown, because the KeyPress filter above does not let it
    // through.
    if (KeyCode != ui::vbKeyReturn) return;
    // The tab is switched before the TAB key is sent, so that the focus moves with the second tab
    // already in front.
    if (Index == kRatio) control<controls::SSTab>("sstbMain").setTab(1);
    ui::SendKeys(QStringLiteral("{TAB}"));
}

void frmAPAS::sstbMain_Click(int PreviousTab) {
    (void)PreviousTab;
    // The check on visibility keeps the focus call from running while the window is not yet shown,
    // as when Form_Load selects the first tab.
    if (isVisible()) control("rtfComments").SetFocus();
}

// The mode, then the request, the received and LRA date-times, the saved fields, the method and
// the release.
void frmAPAS::sendOwnStatements(core::Save& save) {
    // The values travel as a list without names, so their order is part of the agreement with the
    // procedure; reordering fields() changes which argument a box becomes.
    save.call(QStringLiteral("Laboratory..Lab_Save_APAS"), core::savedResultValues(save, fields()));
}

void frmAPAS::Print_Result() {
    setMousePointer(ui::vbHourglass);
    // The report gets the request number, not the boxes' contents, so it does not print text that
    // has been typed but not saved.
    core::runReport({.templateName = "\\LabPrint_APAS.RPT",
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = ""});
    setMousePointer(ui::vbDefault);
}

}  // namespace bloodbank
