/*
 * Runs a grid with one examination per row, each holding a result, normal value, unit and limits
 * in both SI and conventional units. Form_Load() prepares an empty grid; Fill_Results() then fills
 * it from saved rows, an instrument or the defaults, in that order of preference. Typing goes
 * through grdEntry_Change(), which writes the cell and converts the result into the other unit. On
 * saving, copyHeader() must put the header fields into the session before sendOwnStatements()
 * builds the row statements, which Save_Entries() later sends again. Side panels change normal
 * values by reagent or age group and show the patient's earlier results.
 */
#include "windows/numeric/frmWithNormalValues.h"

#include <QCoreApplication>

#include "core/ConnSettings.h"
#include "core/ConvertValue.h"
#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "core/StockCard.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "core/dialogs/frmSearchInstrument.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Forms2CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "suite/GridEntry.h"
#include "suite/combo2002.h"
#include "windows/numeric/grdEntry.h"

namespace numeric {

namespace {

using W = frmWithNormalValues;

// Colours are 0xBBGGRR with blue first, so 0x000080 is red 128 and not blue.
constexpr ui::Color darkGrey = 0x808080;
constexpr ui::Color lightGreen = 0xC0FFC0;
constexpr ui::Color grey = 0xE0E0E0;
constexpr ui::Color lightGrey = 0xC0C0C0;
constexpr ui::Color darkRed = 0x000080;
constexpr ui::Color entryBack = 0xAFE6EF;
constexpr ui::Color entryFore = 0x400000;

// The window's variant of the reagent panel: the label black on light grey, the charged reagent
// shown by its name, and the item grid with its own headings, widths and item code and machine
// columns. The reagent is posted once per save, before the commit.
const reagents::ItemLayout numericItems{
    {"Exam Code", "Description", "Unit", "Qty", "Price", "Amount", "Machine Code"},
    {100, 1000, 3500, 1000, 500, 800, 800, 800},
    "ItemCode",
    "MachineCode",
};
// Keeps the address of numericItems, so that object must live as long as any window using this
// configuration; both are namespace constants and last until the program ends.
const reagents::PanelConfig reagentPanel{
    .labelIndex = 19,
    // Wider than first drawn, to the left, so the caption and a reagent's machine description show
    // in full in the window's font.
    .label = {9000, 720, 2160, 270},
    .combo = {11220, 690, 3720, 315},
    .chargedColumn = "Reagent",
    .items = &numericItems,
    .labelFore = 0x000000,
    .labelBack = lightGrey,
};

// The result grid's headings and widths (-1: the control's own width).
struct GridColumn {
    const char* heading;
    int32_t width;
};
// The position is the grid column, so the order has to match the column constants used throughout
// the window. Columns of width 0 hold data the user does not see, such as the request number and
// the limits. The entries with -1 are never passed on as widths, because Setup_Result_Grid() sets
// just the first 13.
constexpr GridColumn gridColumns[16] = {
    {"RequestNum", 0},  {"ID", 400},      {"  Exam", 2500}, {"Result", 2600}, {"Normal Value", 2000},
    {"Unit", 1230},     {"Min Value", 0}, {"Max Value", 0}, {"Result", 2600}, {"Normal Value", 2000},
    {"Unit", 1190},     {"Min Value", 0}, {"Max Value", 0}, {"Factor", -1},   {"FType", -1},
    {"ReagentCode", -1}};

using ui::at;
using ui::captioned;
using ui::coloured;
using ui::hidden;

// Handlers for pending input and paint events run inside this call, so grid and control state may
// have changed when it returns.
void doEvents() { QCoreApplication::processEvents(); }

}  // namespace

// Picks the examinations of one charge slip that can have results in this kind of window: those
// with form type 7, 1 or 8 themselves, and profiles (P) whose value type is one of these.
const QString previousExamsQuery = QStringLiteral(
    "select * from Laboratory..tblablogbook a "
    "left join Build_file..tbcolabexam b on b.labexamId = a.LabexamId "
    "left join Build_file..tbcolabvalues c on c.Code = a.LabexamId "
    "where a.Refnum = ? and (a.formtype in ('7', '1', '8') or (c.FormType = 'P' and c.Valuetype in ('7', "
    "'1', '8')))");
const QString patientExamQuery = QStringLiteral(
    "select * from tblablogbook a left join Build_file..tbcolabexam b on b.LabExamId = a.LabExamId "
    "where a.Hospnum = ? and a.LabexamId = ?");
// Results for an examination ordered by itself, by patient number and examination code; the two
// values are bound in that order.
const QString previousSingleQuery = QStringLiteral(
    "select * from tbLABResultNValues a left join tbLABlogbook b on b.RequestNum = a.RequestNum "
    "left join BUILD_FILE..tbcolabexam c on c.LabExamID = a.ItemId where b.Hospnum = ? and b.LabExamId = ?");
const QString profileMembersQuery = QStringLiteral(
    "select * from BUILD_FILE..TbCoLabProfileExams a left join BUILD_FILE..tbcolabexam c "
    "on c.LabExamID = a.ExamID where a.ProfileID = ?");
// Results of one member within one profile. The last condition ties the request to the profile's
// own code, so the same examination ordered alone is not included. Rows come oldest verification
// first, which becomes left to right in the history grid.
const QString previousMemberQuery = QStringLiteral(
    "select * from tbLABResultNValues a left join tbLABlogbook b on b.RequestNum = a.RequestNum "
    "left join BUILD_FILE..tbcolabexam c on c.LabExamID = a.ItemId "
    "where b.Hospnum = ? and a.ItemId = ? and b.LabexamId = ? order by b.Verifydate asc");

ui::Design frmWithNormalValues::design() {
    const QString hdr = QStringLiteral("fraMethod");
    const QString grd = QStringLiteral("Frame1");
    const QString all = QStringLiteral("fraAll");
    const QString bar = QStringLiteral("Frame4");
    const auto label = [](QString name, int index, QString caption, ui::Props p) {
        return ui::Entry(std::move(name), index, ui::Label, captioned(std::move(caption), std::move(p)));
    };
    namespace f = core::frame;
    using core::DatePair;
    // The header's pickers, hidden: they load and save all the same.
    const auto picker = [&](DatePair pair, bool time, int left, int top) {
        const ui::Props p = hidden(at(left, top, 1500, 315, hdr));
        return time ? f::timePicker(pair, p) : f::datePicker(pair, p);
    };
    // The bar's graphical flat buttons.
    const auto inBar = [&](int left) {
        // The bar's buttons share size and top and differ only in their left edge; at 1935 twips
        // wide, neighbours such as 5280 and 7320 are 105 apart.
        ui::Props p = at(left, 120, 1935, 495, bar);
        p.style = 1;
        return p;
    };
    ui::Props white = coloured({}, {}, 0xFFFFFF);
    const auto hdrLabel = [&](int index, QString caption, int left, int top, int width) {
        return ui::Entry(
            "lblLabels", index, ui::Label,
            captioned(std::move(caption), coloured(at(left, top, width, 255, hdr), darkGrey, 0xFFFFFF)));
    };
    (void)white;

    // The four main frames are stacked without gaps: the header ends at 1275, the grid area at
    // 6315, the hints at 7335 and the button bar at 8100, which is the window height given in the
    // constructor. Making one taller means moving those below it.
    ui::Design d = {
        // The header.
        {"fraMethod", ui::Frame, coloured(at(0, 0, 15000, 1275), darkGrey)},
        hdrLabel(30, "Sample Number", 120, 300, 1400),
        {"txtAccNum", ui::TextBox, [&] {
             ui::Props p = at(1560, 255, 1935, 315, hdr);
             p.maxLength = 15;
             return p;
         }(), {.Validate = &core::SavingWindow::txtAccNum_Validate, .KeyPress = &W::txtAccNum_KeyPress}},
        hdrLabel(0, "Remarks", 3720, 300, 840),
        {"txtRemarks", ui::RichTextBox, at(4560, 255, 5640, 290, hdr),
         {.GotFocus = &W::txtRemarks_GotFocus, .LostFocus = &W::txtRemarks_LostFocus}},
        hidden(hdrLabel(31, "Date Received", 240, 720, 1260)),
        picker(DatePair::Submitted, false, 1560, 680),
        picker(DatePair::Submitted, true, 3120, 680),
        hidden(hdrLabel(9, "Date Released", 4680, 720, 1260)),
        picker(DatePair::Finished, false, 6000, 680),
        picker(DatePair::Finished, true, 7560, 680),
        hidden(hdrLabel(32, "LRA Logbook Time", 9060, 720, 1560)),  // widened to the left to fit
        picker(DatePair::LRA, false, 10680, 680),
        picker(DatePair::LRA, true, 12240, 680),
        {"txtMethod", ui::TextBox, hidden(at(11040, 300, 1935, 315, hdr)), {.KeyDown = &W::txtMethod_KeyDown}},
        {"cboMethod", ui::ComboBox, [&] {
             ui::Props p = hidden(at(11040, 300, 1935, 315, hdr));
             p.style = 2;
             return p;
         }(), {.Click = &W::cboMethod_Click}},
        label("lblLabels", 4, "  Method", hidden(coloured(at(10200, 300, 840, 255, hdr), darkGrey, 0xFFFFFF))),
        {"chkInstrument", ui::CheckBox, [&] {
             // The box starts ticked, so the first click clears it, and clearing is what makes
             // chkInstrument_Click() open the instrument search.
             ui::Props p = hidden(captioned("Manual", at(240, 960, 1000, 255, hdr)));
             p.value = 1;
             return p;
         }(), {.Click = &W::chkInstrument_Click}},
        {"lblInstrumentName", ui::Label, [&] {
             ui::Props p = hidden(captioned("lblInstrument", at(1320, 960, 3000, 255, hdr)));
             p.fontBold = true;
             p.foreColor = darkRed;
             return p;
         }()},
        {"chkAge", ui::CheckBox, hidden(captioned("Age Normal Values", at(4560, 960, 1860, 255, hdr))),
         {.Click = &W::chkAge_Click}},
        {"fraAge", ui::Frame, hidden(coloured(at(6480, 900, 3000, 345, hdr), darkGrey))},
        label("lblAge", -1, "  Age", coloured(at(60, 60, 600, 255, "fraAge"), darkGrey, 0xFFFFFF)),
        {"cboAge", ui::ComboBox, [&] {
             ui::Props p = at(720, 30, 2200, 315, "fraAge");
             p.style = 2;
             return p;
         }(), {.Click = &W::cboAge_Click}},
        {"cboReagentIndex", ui::ComboBox, [&] {
             ui::Props p = hidden(at(12060, 1000, 2760, 315, hdr));
             p.style = 2;
             return p;
         }()},
        label("Label2", 2, "Proficiency Cert. No.", at(240, 1400, 1600, 255, hdr)),
        {"txtProfNum", ui::TextBox, at(1920, 1380, 1935, 315, hdr)},
        {"xcboMethod", ui::combo2002, hidden(at(10560, 255, 4200, 315))},
        {"fraMask", ui::Frame, hidden(coloured(at(10440, 0, 1695, 1200), darkGrey))},

        // The result grid and what lies over it.
        {"Frame1", ui::Frame, coloured(at(0, 1275, 15000, 5040), lightGreen)},
        label("Label1", 1, "SI", [&] {
            // The band has to cover the three visible SI columns: the grid starts at 60, the ID
            // and Exam columns take 400 + 2500, so it begins at 2960 and spans 2600 + 2000 + 1230
            // = 5830. If a width in gridColumns changes, both bands must be adjusted.
            ui::Props p = coloured(at(2960, 120, 5830, 255, grd), lightGreen);
            p.alignment = 2;
            p.fontBold = true;
            return p;
        }()),
        label("Label1", 0, "CONVENTIONAL", [&] {
            // Begins where the SI band ends, 2960 + 5830 = 8790, above the visible conventional
            // columns.
            ui::Props p = coloured(at(8790, 120, 5820, 255, grd), lightGreen);
            p.alignment = 2;
            p.fontBold = true;
            return p;
        }()),
        {"grdEntry", ui::LabEntry, at(60, 420, 14880, 4560, grd),
         {.Change = &W::grdEntry_Change,
          .KeyDown = &W::grdEntry_KeyDown,
          .KeyPress = &W::grdEntry_KeyPress,
          .RowColChange = &W::grdEntry_RowColChange}},
        {"fraSelect", ui::Frame, hidden(coloured(at(3600, 1200, 7200, 1800, grd), grey))},
        label("Label3", -1, "Please Select an Exam to View Previous Results", at(240, 240, 6600, 255, "fraSelect")),
        {"cboExams", ui::ComboBox, at(240, 600, 6720, 315, "fraSelect")},
        {"cmdViewPrevious", ui::Button, captioned("View", at(4440, 1140, 1200, 435, "fraSelect")),
         {.Click = &W::cmdViewPrevious_Click}},
        {"cmdHidePrevious", ui::Button, captioned("Cancel", at(5760, 1140, 1200, 435, "fraSelect")),
         {.Click = &W::cmdHidePrevious_Click}},
        {"fraPrevious", ui::Frame, hidden(captioned("PREVIOUS RESULTS", coloured(at(600, 360, 13800, 4560, grd), grey)))},
        {"gdDetails", ui::GridEntry, at(120, 300, 13560, 3600, "fraPrevious")},
        {"cmdClosePrevious", ui::Button, captioned("Close", at(12480, 3990, 1200, 435, "fraPrevious")),
         {.Click = &W::cmdClosePrevious_Click}},
        {"frEditResult", ui::Frame, hidden(captioned("Result of:", coloured(at(3000, 1200, 8400, 2640, grd), grey)))},
        {"txtNewEntry", ui::TextBox, [&] {
             // Holds a result of several lines, which a grid cell has no room to edit;
             // cmdEnterEdit_Click() copies the text to the grid's current cell.
             ui::Props p = at(120, 300, 8160, 1740, "frEditResult");
             p.multiLine = true;
             return p;
         }()},
        {"cmdEnterEdit", ui::Button, captioned("Enter", at(5760, 2100, 1200, 435, "frEditResult")),
         {.Click = &W::cmdEnterEdit_Click}},
        {"cmdCloseEdit", ui::Button, captioned("Close", at(7080, 2100, 1200, 435, "frEditResult")),
         {.Click = &W::cmdCloseEdit_Click}},
        {"txtEditCell", ui::TextBox, [&] {
             // Not an entry field: it remembers, as text, the grid row in which F3 was last
             // pressed, and grdEntry_Change() reads it back.
             ui::Props p = hidden(at(120, 120, 600, 255, grd));
             p.locked = true;
             return p;
         }()},

        // The hints, each wide enough for its whole text on one line.
        {"fraAll", ui::Frame, coloured(at(0, 6315, 15000, 1020), grey)},
        label("lblHint", 0, "To change Normal Value - click on the item then press", at(240, 120, 4620, 255, all)),
        label("lblKey", 0, "F3", [&] { ui::Props p = at(4860, 120, 360, 255, all); p.fontBold = true; return p; }()),
        label("lblHint", 1, "To change Reagent Value - click on the item then press", at(240, 420, 4620, 255, all)),
        label("lblKey", 1, "F4", [&] { ui::Props p = at(4860, 420, 360, 255, all); p.fontBold = true; return p; }()),
        label("lblHint", 2, "To change Unit - click on the item then press", at(5280, 120, 4980, 255, all)),
        label("lblKey", 2, "F5", [&] { ui::Props p = at(10260, 120, 300, 255, all); p.fontBold = true; return p; }()),
        label("lblHint", 3, "To search for result template - click on the item then press", at(5280, 420, 4980, 255, all)),
        label("lblKey", 3, "F7", [&] { ui::Props p = at(10260, 420, 300, 255, all); p.fontBold = true; return p; }()),
        {"cmdMultiLine", ui::Forms2Button, captioned("For Multiline Result Click This or Press F6", at(10620, 150, 4260, 555, all)),
         {.Click = &W::cmdMultiLine_Click}},
        f::savePrintButton(at(10440, 720, 1500, 255, all)),
        f::medTechFrame(hidden(at(12000, 720, 1500, 255, all))),

        // The buttons.
        {"Frame4", ui::Frame, coloured(at(0, 7335, 15000, 765), lightGrey)},
        {"cmdTabular", ui::FlatButton, [&] {
             ui::Props p = captioned("&Previous Results", inBar(240));
             p.toolTipText = QStringLiteral("For Clerk");
             return p;
         }(), {.Click = &W::cmdTabular_Click}},
        f::verifyButton(f::flatButtons, inBar(5280)),
        f::printButton(f::flatButtons, inBar(7320)),
        f::saveButton(f::flatButtons, inBar(9360)),
        f::exitButton(1, f::flatButtons, inBar(12840), false),

    };
    return d;
}

// The key preview lets Form_KeyDown() see keys before the focused control does, so its shortcuts
// work from any field.
frmWithNormalValues::frmWithNormalValues(core::Session& session)
    : ReagentWindow(session, QStringLiteral("frmWithNormalValues"),
                    {.caption = "Form1",
                     .width = 15000,
                     .height = 8100,
                     .borderStyle = 0,
                     .controlBox = false,
                     .keyPreview = true},
                    design(), reagentPanel) {
    // A second copy of the window's profile that differs in its failure message only. It is made
    // once here because profile() hands out a reference, which must stay valid after the call.
    olderProfile_ = core::windowProfile(QStringLiteral("frmWithNormalValues"));
    olderProfile_.failure = core::FailureMessage::Standard;
}

frmWithNormalValues::~frmWithNormalValues() = default;

grdEntry& frmWithNormalValues::grid() { return control<grdEntry>(QStringLiteral("grdEntry")); }

// The answer changes while Save_Entries() runs, so code that asks for the profile during that save
// gets the copy with the standard failure message.
const core::WindowProfile& frmWithNormalValues::profile() const {
    return olderSave_ ? olderProfile_ : core::windowProfile(QStringLiteral("frmWithNormalValues"));
}

// ---- Loading and filling --------------------------------------------------------------------

void frmWithNormalValues::Form_Load() {
    // Comes before the header is filled, because it sets the pickers to the current time; run
    // later, it would overwrite the saved times that fillHeader() puts there.
    loadFrame();
    control("fraPrevious").setVisible(false);
    control("fraSelect").setVisible(false);
    // Makes the next click on Previous Results read the examination list of the current charge
    // slip.
    PreviousExamsLoaded_ = false;
    Load_Methods();
    Setup_Result_Grid();
    // Has to run before fillHeader(), which copies from session.ResultHeader and does not query
    // the database itself.
    core::Load_Result_Header();
    const core::HostSettings& host = session.HostSettings;
    if (host.EditMode || host.VerifyMode) {
        if (core::Has_HemaInstrumentResult()) applyEditLock();
        fillHeader();
    } else {
        // A new result: the frame's load gave the pickers the workstation's clock.
        control<controls::RichTextBoxControl>("txtRemarks").box()->setText({});
        control<controls::TextBox>("txtAccNum").setText({});
    }
    if (control("grdEntry").Visible()) grid().setCol(colSIResult);
    Load_Reagents();
}

// Haematology-instrument results in edit or verify mode: only Verify & Print and Exit remain.
void frmWithNormalValues::applyEditLock() {
    // Disabling Frame1 also disables the grid and the panels inside it, since a disabled parent
    // widget blocks its children.
    for (const char* name :
         {"Frame1", "cmdSave", "cmdVerify", "cmdTabular", "cmdMultiLine", "txtRemarks", "txtAccNum"})
        control(name).setEnabled(false);
    control("fraMask").setVisible(true);
    // The mask and the method list are both placed directly on the window and overlap from 10560
    // to 12135, so the mask must be raised to lie on top.
    control("fraMask").widget()->raise();
    control<controls::CommandButton>("cmdPrint").setCaption(QStringLiteral("Verify & Print"));
}

void frmWithNormalValues::fillHeader() {
    const core::ResultHeader& h = session.ResultHeader;
    setPickersFromHeader();
    control<controls::RichTextBoxControl>("txtRemarks").box()->setText(h.Remarks);
    control<controls::TextBox>("txtAccNum").setText(h.AccessionNum);
}

// Needs a grid prepared by Setup_Result_Grid(), as the rows are added to its empty last row. The
// columns are opened or closed after loading, because loading instrument values sets up the grid
// again and so enables both result columns.
void frmWithNormalValues::Fill_Results() {
    Load_Methods();
    Load_Result_Grid();
    Query_Reagent_NValues();
    bool useConventional = false;
    Get_Use_Conventional(useConventional);
    // With conventional units in use the cursor goes to that result column, and the SI column
    // stays open too. Otherwise the conventional column is closed to typing and gets its values by
    // conversion from the SI result.
    if (useConventional) {
        grid().setCol(colConvResult);
        grid().EnableColumn(colConvResult, true);
    } else {
        grid().EnableColumn(colSIResult, true);
        grid().EnableColumn(colConvResult, false);
    }
    Check_Charged_Reagent();
}

void frmWithNormalValues::Setup_Result_Grid() {
    grdEntry& g = grid();
    g.setCols(16);
    // One heading row and one empty row, which is the starting state fillRows() expects.
    g.setRows(2);
    g.setFixedCols(2);
    // Stops at 13 so that the -1 entries for Factor, FType and ReagentCode are not used as widths.
    for (int c = 0; c < 13; ++c) g.setColWidth(c, gridColumns[c].width);
    for (int16_t c : {colSIResult, colConvResult}) {
        g.EnableColumn(c, true);
        g.columnformat(c, 3);
        g.columnControl(c, grdEntry::editorPlain);
    }
    for (int32_t c : {colSIResult, colSINormal, colConvResult, colConvNormal}) g.setColAlignment(c, 4);
    for (int c = 0; c < 16; ++c) g.setTextMatrix(0, c, QString::fromLatin1(gridColumns[c].heading));
}

void frmWithNormalValues::Load_Result_Grid() {
    core::Load_Result_Header();
    ado::Recordset saved = core::call(QStringLiteral("LABORATORY..Lab_FormMaker_GetResult_ReagentValues"),
                                      {session.RequestInfo.RequestNum});
    // Saved rows win over both other sources, so reopening a finished request shows what was
    // stored and not fresh defaults.
    if (saved.RecordCount() > 0) {
        fillRows(saved, RowSource::Saved);
        return;
    }
    // Instrument values only for a request without saved rows, so a save never overwrites them.
    if (!session.ResultHeader.InstrumentID.trimmed().isEmpty()) {
        Fill_Instrument_Values();
        return;
    }
    ado::Recordset defaults =
        core::call(QStringLiteral("Lab_FormMaker_FillReagentValues"),
                   {session.RequestInfo.RequestNum, QString::number(session.HostSettings.EntryMode)});
    // The count is tested because fillRows() with no records would remove the empty row and leave
    // just the heading.
    if (defaults.RecordCount() > 0) fillRows(defaults, RowSource::Defaults);
}

// The row loop: each row goes into the empty last row, which is then added again; the empty
// last row is removed at the end.
void frmWithNormalValues::fillRows(ado::Recordset& rs, RowSource source) {
    // Traced for two records: the grid starts with 2 rows, the first record goes into row 1 and
    // the count becomes 3, the second goes into row 2 and it becomes 4, and the final step brings
    // it back to 3, one heading and two examinations.
    grdEntry& g = grid();
    const bool saved = source == RowSource::Saved;
    const auto text = [&](const char* column) { return core::fieldText(rs, QString::fromLatin1(column)); };
    while (!rs.Eof()) {
        const int32_t r = g.Rows() - 1;
        g.setTextMatrix(r, colRequestNum, core::fieldText(rs, "RequestNum"));
        // The saved set names some columns differently from the other two: Examcode for Code,
        // ExamName for Exam, and sNValues and cNValues for sNValue and CNValue. A wrong choice
        // here would ask the record set for a column it does not have.
        g.setTextMatrix(r, colExamCode, core::fieldText(rs, saved ? "Examcode" : "Code"));
        g.setTextMatrix(r, colExamName,
                        QStringLiteral("  ") + core::fieldText(rs, saved ? "ExamName" : "Exam"));
        // Instrument rows get empty result cells explicitly, so no text from an earlier fill
        // remains beside the new normal values.
        if (source == RowSource::Instrument) {
            g.setTextMatrix(r, colSIResult, {});
            g.setTextMatrix(r, colConvResult, {});
        } else {
            g.setTextMatrix(r, colSIResult, text("sResult"));
        }
        // Taken from saved rows alone; default rows leave the conventional result to be typed or
        // converted.
        if (saved) g.setTextMatrix(r, colConvResult, text("CResult"));
        g.setTextMatrix(r, colSINormal, text(saved ? "sNValues" : "sNValue"));
        g.setTextMatrix(r, colSIUnit, text("sUnit"));
        g.setTextMatrix(r, colSIMin, text("sMin"));
        g.setTextMatrix(r, colSIMax, text("sMax"));
        g.setTextMatrix(r, colConvNormal, text(saved ? "cNValues" : "CNValue"));
        g.setTextMatrix(r, colConvUnit, text("CUnit"));
        g.setTextMatrix(r, colConvMin, text("CMin"));
        g.setTextMatrix(r, colConvMax, text("CMax"));
        g.setTextMatrix(r, colFactor, text("Factor"));
        g.setTextMatrix(r, colFType, core::fieldText(rs, "FormType"));
        if (source != RowSource::Instrument) {
            // Ends as the number of the last row filled, which equals the number of examinations,
            // and itemsQuery() later tests it for exactly one.
            ExamRowCount_ = r;
            // The method comes from the session's result header, so Load_Result_Header() must have
            // run before the rows are filled.
            control<suite::combo2002>("xcboMethod").setText(session.ResultHeader.Method);
        }
        g.setRows(g.Rows() + 1);
        rs.MoveNext();
    }
    g.setRows(g.Rows() - 1);
}

// Replaces the grid content with the rows for the picked instrument. The grid is set up again
// first, which also brings it back to the single empty row that fillRows() needs. If the procedure
// finds nothing, the grid stays in that state.
void frmWithNormalValues::Fill_Instrument_Values() {
    Setup_Result_Grid();
    ado::Recordset rs = core::call(QStringLiteral("Lab_FormMaker_FillInstrumentValues"),
                                   {session.RequestInfo.RequestNum, PickedInstrumentID_,
                                    QString::number(session.HostSettings.EntryMode)});
    if (rs.RecordCount() == 0) {
        return;
    }
    fillRows(rs, RowSource::Instrument);
    // A reagent picked along with the instrument overrides the SI normal value and unit of each
    // row, so this has to come after the rows are filled. Row 0 is the heading and is skipped.
    if (!PickedReagentCode_.trimmed().isEmpty()) {
        doEvents();
        for (int32_t r = 1; r < grid().Rows(); ++r)
            Load_Reagent_Normal_Values(grid().TextMatrix(r, colExamCode), r);
        doEvents();
    }
}

// Both a missing setup row and a NULL setting count as not using conventional units.
void frmWithNormalValues::Get_Use_Conventional(bool& useConventional) {
    ado::Recordset rs = core::query(
        QStringLiteral("Select Isnull(UseConventional,'0') as UseConventional from Laboratory..tbLabSetUp"),
        {});
    useConventional =
        rs.RecordCount() > 0 && vb::CStr(rs(QStringLiteral("UseConventional"))) == QLatin1String("1");
}

void frmWithNormalValues::Query_Reagent_NValues() {
    ado::Recordset rs = core::call(QStringLiteral("Lab_BF_SearchReagentNValues"), {session.RequestInfo.Code});
    while (!rs.Eof()) rs.MoveNext();
}

void frmWithNormalValues::Load_Methods() {
    QString section = session.RequestInfo.SectionID;
    auto& combo = control<suite::combo2002>("xcboMethod");
    combo.setVisible(true);
    auto settings = std::dynamic_pointer_cast<core::ConnSettings>(session.connSettings());
    core::regSQLval kind = core::regString;
    QString database = QStringLiteral("LABORATORY");
    QString connection = settings->connStr(kind, database);
    combo.Connect(connection, database);
    QString procedure = QStringLiteral("Lab_Load_MethodValues");
    QString first = QStringLiteral("0"), second = QStringLiteral("1");
    // The list is built from two calls, and the order matters: LoadList starts it and AppendList
    // adds the second set of methods for the same section.
    combo.LoadList(procedure, first, section);
    combo.AppendList(procedure, second, section);
    // The callback holds a plain pointer to this window, so the combo must not outlive it.
    combo.Reload = [this] { xcboMethod_Reload(); };
}

void frmWithNormalValues::xcboMethod_Reload() { Load_Methods(); }

void frmWithNormalValues::chkInstrument_Click() {
    if (control<controls::CheckBox>("chkInstrument").Value() == 0) {
        core::frmSearchInstrument& picker = session.frmSearchInstrument();
        picker.Show(ui::vbModal);
        // Leaving the search without a choice gives an empty code; the instrument picked before
        // and the grid then stay as they are.
        if (!picker.InstrumentID().trimmed().isEmpty()) {
            PickedInstrumentID_ = picker.InstrumentID();
            PickedInstrumentName_ = picker.InstrumentName();
            PickedReagentCode_ = picker.ReagentCode();
            auto& name = control<controls::Label>("lblInstrumentName");
            name.setCaption(PickedInstrumentName_);
            name.setVisible(true);
            Fill_Instrument_Values();
        }
    } else {
        control<controls::Label>("lblInstrumentName").setCaption({});
    }
}

// ---- Header fields, keys and editing aids ---------------------------------------------------

void frmWithNormalValues::Form_KeyDown(int& KeyCode, int Shift) {
    // Key codes are Windows virtual keys: 73 is the letter I, used here with Ctrl, 114 is F3 and
    // 116 is F5.
    if (KeyCode == 73 && (Shift & ui::vbCtrlMask)) {
        QString idNum = session.RequestInfo.IdNum, user = session.HostSettings.EmployeeCode;
        QString hospNum = session.RequestInfo.HospNum, csNumber;
        core::Show_ResultViewer(idNum, user, hospNum, csNumber);
    } else if (KeyCode == 114) {
        // F3 opens the SI normal value column for typing and moves the cursor into it; F5 does the
        // same for the unit column. The column is enabled before the cursor is set, so it is ready
        // for entry on arrival.
        grid().EnableColumn(colSINormal, true);
        grid().columnformat(colSINormal, grdEntry::filterUpperCase);
        grid().setCol(colSINormal);
    } else if (KeyCode == 116) {
        grid().EnableColumn(colSIUnit, true);
        grid().columnformat(colSIUnit, 3);
        grid().setCol(colSIUnit);
    }
}

void frmWithNormalValues::txtAccNum_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) ui::SendKeys(QStringLiteral("{tab}"));
    // The key is passed by reference, so changing it changes what is typed: a, code 97, arrives as
    // A, code 65. Enter keeps its code 13.
    KeyAscii = QChar(KeyAscii).toUpper().unicode();
}

void frmWithNormalValues::txtMethod_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode != 13) return;
    grid().setCol(colConvResult);
    control("grdEntry").SetFocus();
}

void frmWithNormalValues::txtRemarks_GotFocus() { control("txtRemarks").setHeight(2000); }
void frmWithNormalValues::txtRemarks_LostFocus() { control("txtRemarks").setHeight(315); }

void frmWithNormalValues::cmdMultiLine_Click() {
    // Column 1 holds the examination code and not a result, so a cursor there counts as no
    // examination chosen.
    if (grid().col() == 1) {
        ui::MsgBox(QStringLiteral("Please select an exam."), ui::vbOKOnly);
        return;
    }
    control("frEditResult").setVisible(true);
    control<controls::Frame>("frEditResult")
        .setCaption(QStringLiteral("Result of:") + grid().TextMatrix(grid().Row(), colExamName));
}

void frmWithNormalValues::cmdEnterEdit_Click() {
    // The text goes to whichever cell is current when Enter is clicked, not to the cell that was
    // current when the panel opened.
    grid().setText(control<controls::TextBox>("txtNewEntry").Text());
    control("frEditResult").setVisible(false);
}

void frmWithNormalValues::cmdCloseEdit_Click() { control("frEditResult").setVisible(false); }

// The panel lies inside Frame1, so that frame must be enabled for the panel to react.
// cmdHidePrevious_Click() and cmdClosePrevious_Click() disable it again when haematology
// instrument results are present.
void frmWithNormalValues::cmdTabular_Click() {
    control("fraSelect").setVisible(true);
    control("fraSelect").widget()->raise();
    control("Frame1").setEnabled(true);
    // The flag is set after a successful load, so the list is not filled twice, while a charge
    // slip that gave nothing is queried again on the next click.
    if (!PreviousExamsLoaded_) Load_Chargeslip_Exams();
}

// ---- Entering results and unit conversion ---------------------------------------------------

void frmWithNormalValues::convertInto(int32_t row, int32_t target, int32_t source, const QString& direction) {
    // Reads the source value from the grid, not from the entry box, so the caller must have
    // written the cell first. The direction is empty for SI to conventional and "2" for the way
    // back.
    grdEntry& g = grid();
    QString factor = g.TextMatrix(row, colFactor), value = g.TextMatrix(row, source);
    QString code = g.TextMatrix(row, colExamCode), dir = direction;
    int16_t current = static_cast<int16_t>(g.col());
    g.setTextMatrix(row, target, core::Convert_Value(factor, value, code, current, dir));
}

// Writes the typed text into the grid and keeps the two result columns in step. Typing an SI
// result recomputes the conventional one, typing a conventional result recomputes the SI one, and
// a change to the SI normal value or unit is stored without conversion.
void frmWithNormalValues::grdEntry_Change() {
    grdEntry& g = grid();
    const int32_t r = g.Row(), c = g.col();
    // The enter step puts the cell's own text into the entry box: nothing changed, nothing to
    // write, and the other unit keeps the value it was typed or computed with.
    if (g.Text() == g.TextMatrix(r, c)) return;
    switch (c) {
        case colSIResult:
            control<controls::Frame>("frEditResult")
                .setCaption(QStringLiteral("Edit Result of:") + g.TextMatrix(r, colExamName));
            // Keeps the multi-line box equal to the cell, so opening the panel afterwards starts
            // from the current text.
            control<controls::TextBox>("txtNewEntry").setText(g.Text());
            // Must stand before the conversion, which reads this cell; the other way round the
            // previous text would be converted.
            g.setTextMatrix(r, colSIResult, g.Text());
            convertInto(r, colConvResult, colSIResult, QString());
            break;
        case colSINormal:
        case colSIUnit:
            g.setTextMatrix(r, c, g.Text());
            break;
        case colConvNormal: {
            doEvents();
            bool ok = false;
            // An empty or non-numeric box gives ok = false, so nothing is accepted until F3 has
            // marked a row. After F3 in row 3 the box holds "3": a change in row 3 is written,
            // while one in row 4 is not.
            const int remembered = control<controls::TextBox>("txtEditCell").Text().trimmed().toInt(&ok);
            if (ok && remembered == r) {
                g.setTextMatrix(r, colConvNormal, g.Text());
                convertInto(r, colSIResult, colConvResult, QStringLiteral("2"));
            }
            doEvents();
            break;
        }
        default:
            g.setTextMatrix(r, c, g.Text());
            convertInto(r, colSIResult, colConvResult, QStringLiteral("2"));
            break;
    }
}

// Handles F3 (114), F4 (115), F6 (117) and F7 (118) for the current row; F5 is left to
// Form_KeyDown(). The cell colours are set again after any key, because the key may have changed
// the column or its state.
void frmWithNormalValues::grdEntry_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    grdEntry& g = grid();
    const int32_t r = g.Row();
    switch (KeyCode) {
        case 114:
            g.EnableColumn(colSINormal, true);
            g.columnformat(colSINormal, grdEntry::filterUpperCase);
            control<controls::TextBox>("txtEditCell").setText(QString::number(r));
            break;
        case 115: {
            QString text, code = g.TextMatrix(r, colExamCode), request = g.TextMatrix(r, colRequestNum);
            // The code and request number are taken from the row, not from the session, so the
            // search is for the examination under the cursor.
            Search_Normal_Values(text, code, request);
            break;
        }
        case 117:
            control("frEditResult").setVisible(true);
            control<controls::Frame>("frEditResult")
                .setCaption(QStringLiteral("Result of:") + g.TextMatrix(r, colExamName));
            break;
        case 118:
            Insert_Interpretation();
            break;
        default:
            break;
    }
    grdEntry_RowColChange();
}

void frmWithNormalValues::grdEntry_KeyPress(int& KeyAscii) {
    (void)KeyAscii;
    // With the panel open, typing on the SI result is sent on to the large box, so that the text
    // is not entered in two places.
    if (grid().col() == colSIResult && control("frEditResult").Visible()) control("txtNewEntry").SetFocus();
}

void frmWithNormalValues::grdEntry_RowColChange() {
    grid().setBackColor_TextEntry(entryBack);
    // The SI normal value column is left out, so the entry text colour is not applied while the
    // cursor is there.
    if (grid().col() != colSINormal) grid().setForeColor(entryFore);
}

void frmWithNormalValues::Insert_Interpretation() {
    try {
        int16_t kind = 28;
        QString text, code = grid().TextMatrix(grid().Row(), colExamCode);
        com::ObjectPtr picked =
            com::callByName(session.ExamSearch, QStringLiteral("showSearchForm"), kind, text, code)
                .toObject();
        const QString interpretation = com::callByName(picked, QStringLiteral("Interpretation")).toString();
        // The cell is written last, after both late-bound calls have succeeded, so an error in
        // either leaves the old result untouched.
        grid().setTextMatrix(grid().Row(), colSIResult, interpretation);
    } catch (const vb::Error&) {
        // No template chosen or the search failed: the cell keeps its text.
    }
}

// Filters one typed character: an allowed one is returned unchanged, any other gives a beep and 0.
// With "0123456789" allowed, 5 (code 53) passes and x gives 0. Case does not matter, and Backspace
// (code 8) passes only if asked for. The list is extended in a copy, so the caller's text does not
// grow.
int16_t frmWithNormalValues::ValiText(int16_t& KeyAscii, QString& Allowed, bool& AllowBackspace) {
    QString allowed = Allowed;
    if (AllowBackspace) allowed += QChar(8);
    if (KeyAscii > 0 && allowed.contains(QChar(KeyAscii), Qt::CaseInsensitive)) return KeyAscii;
    ui::Beep();
    return 0;
}

// Moves to the next examination on Enter. The column that triggers the move depends on the
// request: the SI result for type 8 and the SI normal value for type 7, where a profile (P) goes
// by its value type. In other cases the target stays 0, which is not a result column.
void frmWithNormalValues::Next_Result_Row(int16_t& KeyAscii) {
    if (KeyAscii != 13) return;
    const QString& form = session.RequestInfo.FormType;
    const QString& value = session.RequestInfo.ValueType;
    int32_t target = 0;
    if (form == QLatin1String("8") || (form == QLatin1String("P") && value == QLatin1String("8")))
        target = colSIResult;
    else if (form == QLatin1String("7") || (form == QLatin1String("P") && value == QLatin1String("7")))
        target = colSINormal;
    grdEntry& g = grid();
    // The last row is left alone: with 4 grid rows the move works from rows 1 and 2, but not from
    // row 3.
    if (g.Row() < g.Rows() - 1 && g.col() == target) {
        const int32_t next = g.Row() + 1;
        g.setCol(1);
        g.setRow(next);
    }
}

// ---- Normal values by set, reagent and age group --------------------------------------------

void frmWithNormalValues::Search_Normal_Values(QString& searchText, QString& examCode, QString& requestNum) {
    int16_t kind = 9;
    com::ObjectPtr set = com::callByName(session.ExamSearch, QStringLiteral("showSearchForm"), kind,
                                         searchText, examCode, requestNum)
                             .toObject();
    const auto member = [&](const char* name) {
        return com::callByName(set, QString::fromLatin1(name)).toString();
    };
    // An empty code means that no set was chosen. Returning here, before any cell is written,
    // keeps the row's values together as one set.
    if (member("Code").isEmpty()) {
        ui::MsgBox(QStringLiteral("Invalid Reagent Code!"), ui::vbExclamation,
                   QStringLiteral("Invalid Code"));
        return;
    }
    grdEntry& g = grid();
    const int32_t r = g.Row();
    const std::pair<int32_t, const char*> cells[] = {{colSINormal, "sNValue"},
                                                     {colSIMin, "sMin"},
                                                     {colSIMax, "sMax"},
                                                     {colSIUnit, "sUnit"},
                                                     {colConvNormal, "CNValue"},
                                                     {colConvMin, "CMin"},
                                                     {colConvMax, "CMax"},
                                                     {colConvUnit, "CUnit"},
                                                     {colFactor, "Factor"},
                                                     {colFType, "FormType"},
                                                     {colReagentCode, "ReagentCode"}};
    // The whole set is replaced at once, including the factor and the form type, because the
    // limits, units and conversion factor of one set belong together.
    for (const auto& [column, name] : cells) g.setTextMatrix(r, column, member(name));
    auto& reagent = control<controls::ComboBox>("cboReagent");
    // The charged reagent follows the chosen set only while the user could change it by hand; a
    // locked or hidden list keeps its selection.
    if (reagent.Enabled() && reagent.Visible()) {
        reagent.setText(member("Reagent"));
        Select_Reagent();
    }
}

// Puts the picked reagent's normal range and unit into one row. A sex text starting with M reads
// the male limits, anything else the female ones. Limits of 3.5 and 5.1 become the text "3.5-5.1".
// Without a record for this examination and reagent the row keeps its values.
void frmWithNormalValues::Load_Reagent_Normal_Values(const QString& examCode, int row) {
    ado::Recordset rs =
        core::call(QStringLiteral("Lab_BF_GetReagentNValues"), {examCode, PickedReagentCode_.trimmed()});
    if (rs.RecordCount() > 0) {
        const bool male = session.RequestInfo.Sex.startsWith(QLatin1Char('M'));
        const QString low = core::fieldText(rs, male ? "Maleminvalue" : "feMaleminvalue");
        const QString high = core::fieldText(rs, male ? "MaleMaxVAlue" : "feMaleMaxVAlue");
        grid().setTextMatrix(row, colSINormal, low + QLatin1Char('-') + high);
        grid().setTextMatrix(row, colSIUnit, core::fieldText(rs, "SIUnit"));
    }
}

void frmWithNormalValues::chkAge_Click() {
    if (control<controls::CheckBox>("chkAge").Value() != 1) return;
    // The window takes no input while the groups are loaded, and it is enabled again afterwards.
    setEnabled(false);
    Load_Age_Groups();
    setEnabled(true);
}

void frmWithNormalValues::Load_Age_Groups() {
    control("fraAge").setVisible(true);
    ado::Recordset rs =
        core::call(QStringLiteral("Lab_BF_GetAgeNValues"), {session.RequestInfo.Code, QString()});
    std::vector<QString> ages;
    while (!rs.Eof()) {
        ages.push_back(core::fieldText(rs, "Age"));
        rs.MoveNext();
    }
    // The ages are collected before the list is cleared, so an examination without age groups
    // leaves the list as it was.
    if (ages.empty()) return;
    auto& combo = control<controls::ComboBox>("cboAge");
    combo.Clear();
    for (const QString& age : ages) combo.AddItem(age);
    combo.setListIndex(0);
}

// The chosen age group applies to the whole grid, so each examination row is looked up by its own
// code.
void frmWithNormalValues::cboAge_Click() {
    for (int32_t i = 1; i < grid().Rows(); ++i) Show_Age_Range(grid().TextMatrix(i, colExamCode), i);
}

void frmWithNormalValues::Show_Age_Range(const QString& examCode, int row) {
    // The procedure receives the position in the list counted from 1: the first age, at list index
    // 0, is sent as "1".
    const QString position = QString::number(control<controls::ComboBox>("cboAge").ListIndex() + 1);
    ado::Recordset rs = core::call(QStringLiteral("Lab_BF_GetAgeNValues"), {examCode, position});
    // An examination without values for this age group keeps its present range, so after a change
    // of group the rows can come from different sources.
    if (rs.RecordCount() > 0) {
        const std::pair<int32_t, const char*> cells[] = {
            {colSINormal, "RangeValue"}, {colSIMin, "MinValue"},          {colSIMax, "MaxValue"},
            {colSIUnit, "Unit"},         {colConvNormal, "CRangeValue"},  {colConvMin, "CMinValue"},
            {colConvMax, "CMaxValue"},   {colConvUnit, "ConversionUnit"}, {colFactor, "ConversionFactor"}};
        for (const auto& [column, name] : cells) grid().setTextMatrix(row, column, core::fieldText(rs, name));
    }
}

// ---- Saving, sign-off and printing ----------------------------------------------------------

// A grid without examination rows saves nothing, so no save is reported that stored no result.
bool frmWithNormalValues::save() {
    if (!hasExaminationRows()) {
        ui::MsgBox(QStringLiteral("There is no examination in the grid to save."), ui::vbInformation);
        return false;
    }
    // The outcome is kept for afterPress(), which writes the user log and has no other way to know
    // whether the save went through.
    committed_ = SavingWindow::save();
    return committed_;
}

// Row 0 is the heading. A code made of blanks does not count, so the empty row left by
// Setup_Result_Grid() is not taken for an examination.
bool frmWithNormalValues::hasExaminationRows() {
    for (int32_t r = 1; r < grid().Rows(); ++r)
        if (!grid().TextMatrix(r, colExamCode).trimmed().isEmpty()) return true;
    return false;
}

void frmWithNormalValues::copyHeader(core::Save& save) {
    if (olderSave_) return;  // the older save uses the header the last row save left
    core::ResultHeader& h = session.ResultHeader;
    // The values go into the session's header because rowStatement() and Save_Entries() read them
    // from there and not from the controls.
    h.samplesubmitted = save.dateTimeValue(core::DatePair::Submitted);
    h.lratime = save.dateTimeValue(core::DatePair::LRA);
    h.DateFinished = save.dateTimeValue(core::DatePair::Finished);
    h.Remarks = control<controls::RichTextBoxControl>("txtRemarks").box()->Text();
    h.AccessionNum = control<controls::TextBox>("txtAccNum").Text();
    h.Method = control<suite::combo2002>("xcboMethod").Text();
}

// The 25 values of one row's statement.
QList<com::Variant> frmWithNormalValues::rowStatement(int32_t r) const {
    // The cast is needed because grid() is not a const method; the grid is only read here.
    auto& g = const_cast<frmWithNormalValues*>(this)->grid();
    const core::ResultHeader& h = session.ResultHeader;
    const core::HostSettings& host = session.HostSettings;
    // A clerk's row is never sent as verified.
    const bool verified = (VerifyRequested || host.VerifyMode) && !host.Clerk;
    QList<com::Variant> v;
    // Fourteen cells and the eleven values below make up the 25. They are matched by position, so
    // the order of this list is part of the procedure's interface.
    for (int32_t c : {colRequestNum, colExamCode, colSIResult, colSINormal, colSIUnit, colSIMin, colSIMax,
                      colConvResult, colConvNormal, colConvUnit, colConvMin, colConvMax, colFactor, colFType})
        v << g.TextMatrix(r, c);
    // The row number is sent with each examination. Remarks, accession number, method and times
    // come from the header and are the same in each row of one save.
    v << QString::number(r) << h.AccessionNum << h.Remarks << QString()
      << core::logbookDateTime(h.samplesubmitted) + QLatin1Char(' ') << core::logbookDateTime(h.lratime)
      << session.LogbookArg2 << host.EmployeeCode << QString::fromLatin1(verified ? "Y" : "N") << h.Method
      << core::logbookDateTime(h.DateFinished);
    return v;
}

const QString rowSave = QStringLiteral("Lab_FormMaker_SaveResultWithNormalValues");

// Every data row, whether or not it has a result, in grid order.
void frmWithNormalValues::sendOwnStatements(core::Save& save) {
    const int32_t rows = grid().Rows() - 1;
    // The list is rebuilt on each save, so statements from an earlier one are not sent again. A
    // grid of 3 rows has 2 data rows, stored at positions 0 and 1.
    RowStatements_.assign(static_cast<size_t>(std::max(rows, 0)), {});
    for (int32_t r = 1; r <= rows; ++r) {
        RowStatements_[static_cast<size_t>(r - 1)] = rowStatement(r);
        // Sends the stored copy, so Save_Entries() can later repeat exactly these values even if
        // the grid has been edited since.
        save.call(rowSave, RowStatements_[static_cast<size_t>(r - 1)]);
    }
}

// Repeats the row statements of the last sendOwnStatements(), with the logbook and verification
// steps around each one. The flag must be set before the run, because profile() and copyHeader()
// behave differently while it is on, and cleared afterwards so that the next normal save reads the
// controls again. With no stored statements the loop does nothing.
bool frmWithNormalValues::Save_Entries() {
    olderSave_ = true;
    const bool saved = core::Save(*this).run([this](core::Save& s) {
        const core::ResultHeader& h = session.ResultHeader;
        const core::LogbookValues values{h.samplesubmitted, h.lratime, h.AccessionNum, std::nullopt};
        for (size_t i = 0; i < RowStatements_.size(); ++i) {
            // Position i in the list belongs to grid row i + 1, since row 0 is the heading. The
            // request number is read from the grid now, so rows must not be added or removed
            // between the two saves.
            const QString request = grid().TextMatrix(static_cast<int32_t>(i) + 1, colRequestNum);
            s.verifyModePass(request);
            s.logbook(request, values);
            s.call(rowSave, RowStatements_[i]);
            s.verifyOnRequest(request);
        }
    });
    olderSave_ = false;
    return saved;
}

// The user log records a save only when it committed.
void frmWithNormalValues::afterPress() {
    if (!committed_) return;
    // Cleared before logging, so one committed save gives one log entry even if this method is
    // called again without another save.
    committed_ = false;
    const core::RequestInfo& rq = session.RequestInfo;
    core::call(QStringLiteral("BUILD_FILE..spBuild_LogUserUpdate"),
               {session.HostSettings.EmployeeCode, QStringLiteral("LB"),
                QStringLiteral("Saved Result. ") + rq.RefNum + QLatin1Char('-') + rq.RequestNum});
}

// The two subreports have parameters of their own, so the request number is passed three times: to
// the main report, to Conversion and to SI.
void frmWithNormalValues::Print_Result() {
    const core::RequestInfo& rq = session.RequestInfo;
    core::runReport(
        {.templateName = QStringLiteral("\\LabPrint_With_NormalValues.RPT"),
         .parameters = {session.HospitalInfo.HospAddress, rq.RequestNum, session.HostSettings.EmployeeName},
         .subreports = {{QStringLiteral("Conversion"), {rq.RequestNum}},
                        {QStringLiteral("SI"), {rq.RequestNum}}},
         .caption = QStringLiteral("Laboratory Result")});
}

// ---- Previous results -----------------------------------------------------------------------

void frmWithNormalValues::Load_Chargeslip_Exams() {
    ado::Recordset rs = core::query(previousExamsQuery, {session.RequestInfo.RefNum});
    auto& exams = control<controls::ComboBox>("cboExams");
    if (rs.RecordCount() > 0) {
        while (!rs.Eof()) {
            const QString formType = core::fieldText(rs, "FormType");
            QString item = core::fieldText(rs, "LabExamId") + QStringLiteral(" - ") +
                           core::fieldText(rs, "LabExam") + QLatin1Char(' ');
            // The ending tells cmdViewPrevious_Click() the kind of examination. Code 12 named FBS
            // gives "12 - FBS  - *", and a profile ends in " - P " instead. The dashes and spaces
            // are parsed again there, so the text format is more than display.
            item += formType == QLatin1String("P") ? QStringLiteral(" - P ") : QStringLiteral(" - *");
            exams.AddItem(item);
            rs.MoveNext();
        }
        PreviousExamsLoaded_ = true;
        return;
    }
    exams.setText(QStringLiteral(" "));
    ui::MsgBox(QStringLiteral("Sorry, no record(s) matched the procedure(s) in this Chargeslip. "),
               ui::vbOKOnly);
    control("fraSelect").setVisible(false);
}

void frmWithNormalValues::cmdViewPrevious_Click() {
    const QString text = control<controls::ComboBox>("cboExams").Text();
    if (text.isEmpty()) {
        ui::MsgBox(QStringLiteral("Please select the Exam to proceed... "), ui::vbOKOnly);
        return;
    }
    const QStringList pieces = text.split(QLatin1Char('-'));
    // Splitting "12 - FBS  - P " at the dashes gives "12 ", " FBS  " and " P ", so the first piece
    // is the code and the third the kind. value() returns an empty text for a missing piece, so
    // typed text without dashes does not read out of range.
    const QString code = pieces.value(0), kind = pieces.value(2);
    ado::Recordset rs = core::query(patientExamQuery, {session.RequestInfo.HospNum, code});
    if (rs.RecordCount() == 0) {
        ui::MsgBox(QStringLiteral("Sorry, no previous record(s) found."), ui::vbOKOnly);
        return;
    }
    // The number of the patient's logbook entries for this examination, later used to size the
    // history grid.
    const int count = rs.RecordCount();
    control<controls::Frame>("fraPrevious")
        .setCaption(QStringLiteral("Previous results for: ") + core::fieldText(rs, "LabExam") +
                    QLatin1Char(' '));
    // Filled while still hidden, so the panel appears with its results in place.
    Fill_Previous_Results(code, kind, count);
    control("fraPrevious").setVisible(true);
    control("fraPrevious").widget()->raise();
}

// Lays out the history with one column per earlier result. An examination on its own gets a single
// row under the dates; a profile gets a row per member, with a query for each. Columns are locked
// as they are filled, because the history is for reading.
void frmWithNormalValues::Fill_Previous_Results(const QString& code, const QString& kind, int count) {
    auto& g = control<suite::GridEntry>("gdDetails");
    const QString hospNum = session.RequestInfo.HospNum;
    const auto stamp = [](const com::Variant& v) {
        return vb::Format(v, QStringLiteral("mm/dd/yyyy HH:mm AM/PM")) + QLatin1Char(' ');
    };
    const auto result = [](const ado::Recordset& rs) {
        return core::fieldText(rs, "strResult") + QLatin1Char(' ') + core::fieldText(rs, "Unit") +
               QLatin1Char(' ');
    };
    // The spaces are part of the comparison, as the text comes from a split and is not trimmed.
    if (kind != QLatin1String(" P ")) {
        ado::Recordset rs = core::query(previousSingleQuery, {hospNum, code});
        if (rs.RecordCount() > 0) {
            g.setRows(2);
            // With 3 logbook entries the grid has 13 columns: one for the name and 12 for results.
            // The spare ones matter because the results come from a different query than the
            // count.
            g.setCols(count + 10);
            g.setColWidth(0, 3000);
            int32_t c = 1;
            while (!rs.Eof()) {
                g.setColWidth(c, 2000);
                g.LockColumn(c, true);
                const com::Variant verified = rs(QStringLiteral("VerifyDate"));
                // An unverified result has no verification date, so the date of the result itself
                // heads the column.
                g.setTextMatrix(0, c, stamp(verified.isNull() ? rs(QStringLiteral("ResultDate")) : verified));
                g.setTextMatrix(1, c, result(rs));
                g.setTextMatrix(1, 0, core::fieldText(rs, "LabExam") + QLatin1Char(' '));
                ++c;
                rs.MoveNext();
            }
            g.setTextMatrix(0, 0, QStringLiteral("Exam Name"));
        }
        return;
    }
    ado::Recordset members = core::query(profileMembersQuery, {code});
    if (members.RecordCount() > 0) {
        g.setRows(members.RecordCount() + 1);
        g.setCols(count + 10);
        // Column 0 keeps the member's code at width 0, so it is there but not seen; the name in
        // column 1 is what the user reads. Results therefore start at column 2.
        g.setColWidth(0, 0);
        g.setColWidth(1, 3000);
        g.LockColumn(1, true);
        // Set after the number of columns, so that two fixed columns fit into the grid.
        g.setFixedCols(2);
        int32_t r = 1;
        while (!members.Eof()) {
            const QString member = core::fieldText(members, "LabExamId");
            g.setTextMatrix(r, 1, core::fieldText(members, "LabExam") + QLatin1Char(' '));
            g.setTextMatrix(r, 0, member + QLatin1Char(' '));
            ado::Recordset rs = core::query(previousMemberQuery, {hospNum, member, code});
            // Starts again at column 2 for each member, so results line up by their order within
            // the member's own history.
            int32_t c = 2;
            while (!rs.Eof()) {
                g.setColWidth(c, 2000);
                g.LockColumn(c, true);
                g.setTextMatrix(0, c, stamp(rs(QStringLiteral("ResultDate"))));
                g.setTextMatrix(r, c, result(rs));
                ++c;
                rs.MoveNext();
            }
            ++r;
            members.MoveNext();
        }
        g.setTextMatrix(0, 0, QStringLiteral("Code"));
        g.setTextMatrix(0, 1, QStringLiteral("Exam Name"));
    }
}

void frmWithNormalValues::cmdHidePrevious_Click() {
    control("fraSelect").setVisible(false);
    // Takes back the enabling done by cmdTabular_Click(), so that instrument results cannot be
    // edited after the panel closes.
    if (core::Has_HemaInstrumentResult()) control("Frame1").setEnabled(false);
}

void frmWithNormalValues::cmdClosePrevious_Click() {
    control("fraPrevious").setVisible(false);
    control("fraSelect").setVisible(false);
    if (core::Has_HemaInstrumentResult()) control("Frame1").setEnabled(false);
    auto& g = control<suite::GridEntry>("gdDetails");
    // The grid is shrunk and cleared on closing, so the results of one examination do not show
    // through when another one is viewed.
    g.setRows(1);
    g.setCols(1);
    g.setClearGrid(true);
}

// ---- Reagent list and items -----------------------------------------------------------------

// One examination row lists the chosen reagent's items for that examination; none or several
// list them for the whole charge slip.
reagents::ReagentWindow::ItemsQuery frmWithNormalValues::itemsQuery() const {
    const core::RequestInfo& rq = session.RequestInfo;
    // The first value tells the query which kind of key follows: "1" goes with the examination
    // code, "4" with the charge slip number. A count of 0 takes the charge slip as well.
    if (ExamRowCount_ == 1) return {QStringLiteral("1"), rq.Code.trimmed()};
    return {QStringLiteral("4"), rq.RefNum.trimmed()};
}

}  // namespace numeric
