/*
 * Lets the user enter, save and print results of many examination formats in one grid. Form_Load
 * fills the grid and sets RowType, LastRow and headerSaved_, which the key handlers, saving and
 * Fill_Results read later; Setup_Exam then adapts columns and rows to the format. Saving has two
 * stages: Build_Save_Commands turns grid rows into prepared calls without sending any, and runRows
 * sends them through core::Save. PanelRows and RowStatements are filled side by side, so entry i
 * of both belongs to grid row i + 1. Printing picks a report template from the section and format
 * of the request.
 */
#include "windows/cutoff_panels/frmNVExams.h"

#include <QTimer>
#include <cmath>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "suite/ExamEntry.h"
#include "windows/cutoff_panels/frmSpecificFormat.h"

namespace cutoff_panels {

namespace {

using W = frmNVExams;
using ui::at;
using ui::captioned;
using ui::coloured;
using ui::hidden;

constexpr ui::Color darkGrey = 0x404040;
constexpr ui::Color grey = 0xC0C0C0;
constexpr ui::Color white = 0xFFFFFF;
// Colours are written blue, green, red: 0xC0FFFF is blue C0, green FF and red FF, which gives
// yellow, and 0x80C0FF has its full part in red, which gives orange.
constexpr ui::Color lightYellow = 0xC0FFFF;
constexpr ui::Color lightOrange = 0x80C0FF;
constexpr ui::Color toolTipYellow = 0xE1FFFF;

// Grid columns.
constexpr int32_t colCode = 0, colName = 1, colResult = 2, colFlag = 4, colLow = 5, colHigh = 6, colUnit = 7;

// Whether an examination has normal values by age group (the server has no functions of its own,
// so the age-format test is asked of the age groups' table).
const QString kIsAgeFormat = QStringLiteral(
    "select case when exists (select 1 from Laboratory..tbLabAgeNValues where ExamCode = ?) then 1 else 0 "
    "end "
    "as IsAge");

// An exact comparison, case included: format "a" is not format "A".
bool is(const QString& value, const char* text) { return value == QLatin1String(text); }
bool isOneOf(const QString& value, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (value == QLatin1String(t)) return true;
    return false;
}

// A cell's text as a number, 0 when it is not one.
double numberOf(const QString& text) {
    // The test comes before the conversion because CDbl raises an error for text that is no
    // number. A blank limit and a result such as "<5" both come out as 0.
    const com::Variant v(text);
    return vb::IsNumeric(v) ? vb::CDbl(v) : 0.0;
}

}  // namespace

ui::Design frmNVExams::design() {
    namespace f = core::frame;
    using core::DatePair;
    const QString band = QStringLiteral("fraAdditional");
    const QString bar = QStringLiteral("Frame4");
    // Index -1 is given to labels that are used by their plain name, such as lblProgress; the
    // others are members of a numbered group.
    const auto label = [](QString name, int index, QString caption, ui::Props p) {
        return ui::Entry(std::move(name), index, ui::Label, captioned(std::move(caption), std::move(p)));
    };
    const auto bandLabel = [&](int index, QString caption, ui::Props p) {
        return label("lblLabels", index, std::move(caption), coloured(std::move(p), darkGrey, white));
    };
    // Takes the frame's maker function for one button and supplies the common size and colour. The
    // buttons stand 1560 apart at a width of 1500, and Exit, built separately because its maker
    // takes other arguments, continues the row at 13920.
    const auto button = [&](ui::Entry (*make)(const f::ButtonStyle&, ui::Props), int left) {
        ui::Props p = coloured(at(left, 240, 1500, 1395, bar), lightOrange);
        p.style = 1;
        return make(f::flatButtons, p);
    };
    ui::Design d = {
        {"fraAdditional", ui::Frame, [] {
             // Props that need more fields than the helpers set are built in a lambda called on
             // the spot, which keeps each control's entry in one place in the list.
             ui::Props p = coloured(at(0, 0, 15870, 1245), darkGrey);
             p.borderStyle = 0;
             return p;
         }()},
        bandLabel(0, "Method", at(240, 150, 1000, 255, band)),
        f::method(at(1320, 120, 3465, 315, band)),
        bandLabel(1, "Remarks", at(240, 510, 1000, 255, band)),
        label("lblProgress", -1, "Processing", hidden(coloured(at(240, 870, 1000, 255, band), darkGrey, white))),
        {"pbarSave", ui::ProgressBar, [&] {
             // The range 0 to 100 is only the starting one; runRows sets it anew for the rows
             // being saved.
             ui::Props p = hidden(at(1320, 900, 3465, 225, band));
             p.min = 0;
             p.max = 100;
             return p;
         }()},
        {"fraAge", ui::Frame, hidden(coloured(at(5160, 90, 4455, 675, band), darkGrey, white))},
        hidden(bandLabel(2, "Age", at(120, 270, 600, 255, "fraAge"))),
        {"cboAge", ui::ComboBox, [] {
             ui::Props p = at(720, 240, 3705, 315, "fraAge");
             p.style = 2;
             return p;
         }(), {.Click = &W::cboAge_Click}},
        {"chkFinal", ui::CheckBox,
         hidden(coloured(captioned("Final Result", at(5160, 870, 1815, 255, band)), darkGrey, white))},
        bandLabel(3, "Sample Number", at(10440, 150, 1620, 255, band)),
        f::sampleNumber(at(12120, 120, 3305, 315, band)),
        bandLabel(4, "Date Collected", at(10440, 510, 1620, 255, band)),
        f::datePicker(DatePair::Finished, at(12120, 480, 1635, 315, band)),
        f::timePicker(DatePair::Finished, at(13800, 480, 1625, 315, band)),
        bandLabel(5, "Date Received", at(10440, 870, 1620, 255, band)),
        f::datePicker(DatePair::Submitted, at(12120, 840, 1635, 315, band)),
        f::timePicker(DatePair::Submitted, at(13800, 840, 1625, 315, band)),
        // Never seen.
        hidden(bandLabel(6, "LRA Logbook Time", at(7200, 870, 1620, 255, band))),
        f::datePicker(DatePair::LRA, hidden(at(7200, 480, 1500, 315, band))),
        f::timePicker(DatePair::LRA, hidden(at(8760, 480, 1500, 315, band))),
        hidden(bandLabel(7, "Method", at(7200, 150, 1000, 255, band))),

        // The grid and the tip under it.
        {"Frame1", ui::Frame, coloured(at(480, 1440, 14895, 4095), grey)},
        {"ExamEntry", ui::ExamEntry, [] {
             // Form_Load moves the grid to these same four numbers again, so a change of place or
             // size must be made in both.
             ui::Props p = at(120, 120, 14592, 3195, "Frame1");
             p.fontName = QStringLiteral("Arial");
             p.fontSize = 9;
             p.fontBold = true;
             return p;
         }(),
         {.KeyDown = &W::ExamEntry_KeyDown, .KeyPress = &W::ExamEntry_KeyPress, .AfterEdit = &W::ExamEntry_AfterEdit}},
        {"txtNewEntry", ui::TextBox, hidden(at(120, 120, 1200, 285, "Frame1"))},
        {"pctTips", ui::PictureBox, [] {
             ui::Props p = coloured(at(120, 3390, 14592, 585, "Frame1"), toolTipYellow);
             p.borderStyle = 0;
             return p;
         }()},
        {"imgTips", ui::Image, at(120, 90, 405, 405, "pctTips")},
        label("lblTips", -1,
              "Press F4 to insert Result Templates. To Add Result Templates call MIS for instructions.",
              [] {
                  ui::Props p = coloured(at(660, 165, 13800, 255, "pctTips"), toolTipYellow);
                  p.fontBold = true;
                  return p;
              }()),

        // The buttons.
        {"Frame4", ui::Frame, [] {
             ui::Props p = coloured(at(0, 5640, 15870, 1965), darkGrey);
             p.borderStyle = 0;
             return p;
         }()},
        button(&f::verifyButton, 9240),
        button(&f::printButton, 10800),
        button(&f::saveButton, 12360),
        [&] {
            ui::Props p = coloured(at(13920, 240, 1500, 1395, bar), lightOrange);
            p.style = 1;
            return f::exitButton(1, f::flatButtons, p, false);
        }(),
        // Shown by Enter on the last row; the Med Tech frame in it is empty.
        {"fraAll", ui::Frame, hidden(coloured(at(480, 240, 3015, 1395, bar), darkGrey, white))},
        f::savePrintButton(at(120, 240, 1335, 495, "fraAll")),
        f::medTechFrame(coloured(at(120, 240, 2775, 1035, "fraAll"), darkGrey, white)),
        {"frmComCodes", ui::Frame, captioned("Common Codes", at(480, 8400, 5000, 700))},
        label("lblCodes", 0, "F1", at(120, 300, 400, 255, "frmComCodes")),
        label("lblCodes", 1, "POSITIVE", at(600, 300, 1500, 255, "frmComCodes")),
        label("lblCodes", 2, "F2", at(2400, 300, 400, 255, "frmComCodes")),
        label("lblCodes", 3, "NEGATIVE ", at(2880, 300, 1500, 255, "frmComCodes")),
        // On the window itself, so that it grows over the grid when it has the focus.
        f::growingRemarks([] {
            ui::Props p = at(1320, 480, 3465, 0);
            p.tabIndex = 3;  // after the method
            return p;
        }()),
        // Covers the method and the remarks of a request the analyser delivered.
        {"fraMask", ui::Frame, [] {
             ui::Props p = hidden(coloured(at(0, 0, 3015, 1200), darkGrey));
             p.borderStyle = 0;
             return p;
         }()},
    };
    return d;
}

// The height of 7605 is the lower edge of the button bar, 5640 + 1965. The frame frmComCodes
// stands at 8400 and thus below the visible window.
frmNVExams::frmNVExams(core::Session& session)
    : SavingWindow(session, QStringLiteral("frmNVExams"), core::frame::borderlessForm(15870, 7605),
                   design()) {}

suite::ExamEntry& frmNVExams::grid() { return control<suite::ExamEntry>(QStringLiteral("ExamEntry")); }

// ---- Loading --------------------------------------------------------------------------------

void frmNVExams::Form_Load() {
    loadFrame();
    // Remembered because Fill_Results must later tell a saved header from a request that has none.
    headerSaved_ = core::Load_Result_Header();
    const core::RequestInfo& rq = session.RequestInfo;
    // A "P" panel takes the format of its rows from ValueType, any other request from FormType:
    // "P" with "2" gives RowType "2", and a plain "9" gives "9".
    RowType = is(rq.FormType, "P") ? rq.ValueType : rq.FormType;
    if (core::Has_HemaInstrumentResult()) readOnlyForInstrument();
    suite::ExamEntry& g = grid();
    g.Move(120, 120, 14592, 3195);
    // The grid reads the examinations itself, so it needs the connection before LoadExams.
    g.setConnection(session.connection());
    // LoadExams gets local copies, so nothing it does to its arguments can reach the session.
    QString request = session.RequestInfo.RequestNum;
    int16_t mode = session.HostSettings.EntryMode;
    g.LoadExams(request, mode);
    g.FormatGrid();
    // Index of the last examination counted from 0, with grid row 0 being the heading: a heading
    // and three examinations make 4 rows and a LastRow of 2. It must be taken before Setup_Exam,
    // which may change the number of rows.
    LastRow = int16_t(g.Rows() - 2);
    Setup_Exam();
}

// The analyser's results are not edited here: the window only prints, and the viewer verifies.
void frmNVExams::readOnlyForInstrument() {
    // Frame1 contains the grid, so this one call closes the whole entry area.
    control("Frame1").setEnabled(false);
    control("cmdSave").setEnabled(false);
    control("cmdVerify").setEnabled(false);
    control("txtAccNum").setEnabled(false);
    control("fraMask").setVisible(true);
    control<controls::CommandButton>("cmdPrint").setCaption(QStringLiteral("Verify & Print"));
}

void frmNVExams::Setup_Exam() {
    // Formats that match no branch keep the columns as FormatGrid left them. For "P" panels the
    // value type decides, and only "1", "U" and "7" have a layout of their own here.
    const QString& form = session.RequestInfo.FormType;
    const QString& value = session.RequestInfo.ValueType;
    if (is(form, "P")) {
        if (isOneOf(value, {"1", "U"})) Setup_Normal_Value_Columns();
        if (is(value, "7")) Setup_Age_Normal_Values();
    } else if (isOneOf(form, {"1", "U"})) {
        Setup_Normal_Value_Columns();
    } else if (is(form, "4")) {
        Setup_Specific_Rows();
    } else if (is(form, "6")) {
        Show_Final_Check();
    } else if (is(form, "8")) {
        Setup_Conversion_Columns();
    } else if (isOneOf(form, {"A", "7"})) {
        Setup_Age_Normal_Values();
    }
}

// A request without a logbook row takes the server's clock; a saved one shows its header.
void frmNVExams::Fill_Results() {
    const bool logged =
        core::query(core::statements::logbookCheck, {session.RequestInfo.RequestNum}).RecordCount() > 0;
    // Without a logbook row only the dates are set; accession number, method and remarks are left
    // as they are.
    if (!logged) {
        Fill_NewResultDates();
        return;
    }
    const core::ResultHeader& h = session.ResultHeader;
    const bool saved = headerSaved_;
    setPickersFromHeader();
    control<controls::TextBox>("txtAccNum").setText(h.AccessionNum);
    // Until a header has been saved, the method is the one of the request, and the remarks box is
    // not touched.
    control<controls::TextBox>("txtMethod").setText(saved ? h.Method : session.RequestInfo.Method);
    if (saved) control<controls::RichTextBoxControl>("txtRemarks").box()->setText(h.Remarks);
}

void frmNVExams::Show_Final_Check() { control("chkFinal").setVisible(true); }

void frmNVExams::Setup_Conversion_Columns() {
    suite::ExamEntry& g = grid();
    g.setColWidth(3, 1500);
    g.setColWidth(4, 1000);
    g.setColWidth(5, 1500);
    // A width of 0 hides a column. The second condition keeps the loop inside grids with fewer
    // than 12 columns.
    for (int32_t c = 6; c <= 11 && c < g.Cols(); ++c) g.setColWidth(c, 0);
}

void frmNVExams::Setup_Normal_Value_Columns() {
    suite::ExamEntry& g = grid();
    g.setColWidth(3, 2000);
    g.setColWidth(4, 1500);
    // Columns 5 and 6 are the low and high limits. They are hidden, not removed:
    // ExamEntry_AfterEdit and Build_Save_Commands still read their text.
    g.setColWidth(5, 0);
    g.setColWidth(6, 0);
    g.setColWidth(7, 1000);
}

// The items of the first item cell, one row each (a blank line is left out); LastRow stays.
void frmNVExams::Setup_Specific_Rows() {
    suite::ExamEntry& g = grid();
    // The item text must be read before the loop below, which overwrites this very cell with the
    // first item. A grid with only its heading gives an empty list.
    const QStringList items =
        g.Rows() > 1 ? frmSpecificFormat::specificItems(g.TextMatrix(1, 0)) : QStringList();
    // One row more than items, for the heading: 3 items make 4 rows. An empty list leaves the rows
    // alone.
    if (!items.isEmpty()) g.setRows(int32_t(items.size()) + 1);
    for (int k = 0; k < items.size(); ++k) {
        g.setTextMatrix(k + 1, 0, items[k]);
        g.setRowHeight(k + 1, 800);
    }
    g.setGridHeight(4280);
    g.setColWidth(0, 5000);
}

void frmNVExams::Setup_Age_Normal_Values() {
    suite::ExamEntry& g = grid();
    for (const auto& [column, width] : {std::pair{0, 600}, {2, 2500}, {3, 2000}, {4, 1000}, {5, 700}})
        g.setColWidth(column, width);
    // One examination by age group shows the age choice; the rows after it need not be asked.
    for (int32_t r = 1; r < g.Rows(); ++r) {
        // One query per row, ended by the first examination that has age groups, as a single one
        // is enough to show the frame.
        ado::Recordset rs = core::query(kIsAgeFormat, {g.TextMatrix(r, colCode)});
        if (rs.RecordCount() > 0 && rs("IsAge").toDouble() != 0) {
            control("fraAge").setVisible(true);
            break;
        }
    }
    auto& combo = control<controls::ComboBox>("cboAge");
    // Each row returned here becomes an entry of the combo. Show_Age_Range calls the same
    // procedure with a position and reads the row it gets.
    ado::Recordset ages =
        core::call(QStringLiteral("Lab_BF_GetAgeNValues"), {session.RequestInfo.Code, QString()});
    for (; !ages.Eof(); ages.MoveNext()) combo.AddItem(core::fieldText(ages, "Age"));
    // Without age groups there is nothing to choose, so the grid keeps the ranges it was loaded
    // with.
    if (combo.ListCount() == 0) return;
    combo.setListIndex(0);
    // The last column is also where Build_Save_Commands finds a row's own request number.
    const int32_t last = g.Cols() - 1;
    for (int32_t r = 1; r < g.Rows(); ++r) {
        ado::Recordset rs = core::call(QStringLiteral("Lab_GetAgeCode"), {g.TextMatrix(r, last)});
        if (rs.RecordCount() > 0) {
            const com::Variant code = rs("AgeCode");
            const int index = code.isNull() ? 0 : int(code.toDouble());
            // The stored code is used directly as a list index counted from 0, and a null code
            // counts as 0. Codes outside the list are ignored, and the last row with a usable code
            // wins: 1 followed by 3 in a list of four entries leaves entry 3 chosen.
            if (index >= 0 && index < combo.ListCount()) combo.setListIndex(index);
        }
    }
    // Must follow the choice above, because Show_Age_Range reads the chosen entry from the combo.
    for (int32_t r = 1; r < g.Rows(); ++r) Show_Age_Range(g.TextMatrix(r, colCode), r);
}

// The age groups are counted from 1 by the procedure, so the chosen entry's own range shows.
void frmNVExams::Show_Age_Range(const QString& examCode, int32_t row) {
    // List entry 0 is sent as position "1".
    const QString position = QString::number(control<controls::ComboBox>("cboAge").ListIndex() + 1);
    ado::Recordset rs = core::call(QStringLiteral("Lab_BF_GetAgeNValues"), {examCode, position});
    // An examination without a range for this group keeps the text already in its cells.
    if (rs.RecordCount() == 0) return;
    grid().setTextMatrix(row, 3, core::fieldText(rs, "RangeValue"));
    // Column 4 holds the flag in the numeric formats. The two uses do not meet:
    // ExamEntry_AfterEdit writes flags for row types "1", "9" and "U" only, none of which has the
    // age layout.
    grid().setTextMatrix(row, 4, core::fieldText(rs, "Unit"));
}

// A new age group changes the range of potentially every examination, so all rows are looked up
// again.
void frmNVExams::cboAge_Click() {
    suite::ExamEntry& g = grid();
    for (int32_t r = 1; r < g.Rows(); ++r) Show_Age_Range(g.TextMatrix(r, colCode), r);
}

// Asks FormType, not RowType, so a "P" panel made of text rows answers false.
bool frmNVExams::Is_Text_Format() const { return isOneOf(session.RequestInfo.FormType, {"2", "3"}); }

// ---- Saving ---------------------------------------------------------------------------------

bool frmNVExams::save() { return Build_Save_Commands() && Execute_Save_Commands(); }

// The text-result call: the request, the result text, the header, the position (the "P"
// panels' rows only), the exam code, the method and the release.
frmNVExams::PreparedCall frmNVExams::textStatement(const PanelRow& row, const QString& position) const {
    // Accession number, method and dates come from the session's header, not from the controls.
    // Build_Save_Commands therefore runs copyHeaderControls before it builds any row.
    const core::ResultHeader& h = session.ResultHeader;
    return {resultRowProcedure, resultRowCall({.request = row.requestNum,
                                               .result = row.resultText,
                                               .remarks = row.remarks,
                                               .accession = h.AccessionNum,
                                               .submitted = core::logbookDateTime(h.samplesubmitted),
                                               .lra = core::logbookDateTime(h.lratime),
                                               .item = QString(),
                                               .position = position,
                                               .examCode = row.examCode,
                                               .extra = {QString(), QString(), QString(), QString()},
                                               .method = h.Method,
                                               .finished = core::logbookDateTime(h.DateFinished)})};
}

// The numeric-result call: the limits, the unit and the value in places 2 to 5; a result that
// is not a plain number also goes as typed in place 6. A result left empty goes as no value, so
// an examination not done never reads back or prints as 0.
frmNVExams::PreparedCall frmNVExams::numericStatement(const PanelRow& row) const {
    // Starts from the text call, so request, remarks, code and dates are the same in both, and
    // then replaces the values at indexes 1 to 5. These indexes depend on the order resultRowCall
    // produces.
    PreparedCall call = textStatement(row, QString());
    call.values[1] = vb::storedNumber(row.lowLimit);
    call.values[2] = vb::storedNumber(row.highLimit);
    call.values[3] = row.unit;
    call.values[4] = row.resultText.trimmed().isEmpty() ? QString() : vb::storedNumber(row.resultValue);
    const bool plain = vb::IsNumeric(com::Variant(row.resultText));
    // A result of "7.2" goes as the number alone. "<5" is no number, so its value goes as 0 and
    // the typed text goes here beside it.
    call.values[5] = plain ? QString() : row.resultText;
    return call;
}

void frmNVExams::addSummary(const PanelRow& row) {
    // Filed under the session's request number even when the row has a request of its own, which
    // is the number the delete statement uses too. A result POSITIVE with the remark "repeat"
    // becomes "POSITIVE; Remarks: repeat".
    SummaryCalls.push_back({core::statements::writeSummary,
                            {session.RequestInfo.RequestNum, row.resultText + QStringLiteral("; ") +
                                                                 QStringLiteral("Remarks: ") + row.remarks}});
}

// Every exam row of the grid into its prepared call, with the summary rows of the text rows.
bool frmNVExams::Build_Save_Commands() {
    // Emptied first, so that a second save from the same window does not send the calls of the
    // first one again.
    RowStatements.clear();
    PanelRows.clear();
    SummaryCalls.clear();
    // A load without examinations leaves the grid one blank row.
    bool examRows = false;
    // LastRow counts from 0 without the heading, so LastRow + 1 is the grid row of the last
    // examination. One row with a code is enough to go on.
    for (int32_t r = 1; r <= LastRow + 1; ++r)
        examRows = examRows || !grid().TextMatrix(r, colCode).trimmed().isEmpty();
    if (!examRows) {
        ui::MsgBox(QStringLiteral("There is no examination in the grid to save."), ui::vbInformation);
        return false;
    }
    try {
        // Comes before any row is read, since readRow and textStatement take remarks, method and
        // dates from the session's header.
        copyHeaderControls();
        const core::RequestInfo& rq = session.RequestInfo;
        const bool p = is(rq.FormType, "P");
        RowType = p ? rq.ValueType : rq.FormType;
        suite::ExamEntry& g = grid();
        const auto readRow = [&](int32_t r, const QString& requestNum) {
            PanelRow row;
            row.examCode = g.TextMatrix(r, colCode);
            row.requestNum = requestNum;
            row.resultText = g.TextMatrix(r, colResult);
            row.remarks = session.ResultHeader.Remarks;
            return row;
        };
        // First in the list, so runRows removes the old summary before it writes the new lines.
        // The formats "1", "9" and "U" add no lines and send this delete alone.
        SummaryCalls.push_back({core::statements::deleteSummary, {rq.RequestNum}});
        if (p && isOneOf(RowType, {"2", "3", "6"})) {
            // Every row under the request, numbered from 0.
            for (int32_t j = 1; j < g.Rows(); ++j) {
                const PanelRow row = readRow(j, rq.RequestNum);
                PanelRows.push_back(row);
                // Grid row 1 gets position "0", row 2 gets "1" and so on. Only these panels number
                // their rows; the other calls pass an empty position.
                RowStatements.push_back(textStatement(row, QString::number(j - 1)));
                addSummary(row);
            }
            return true;
        }
        if (p) SummaryCalls.clear();  // the "P" panels of other types write no summary
        // Three grid rows are a heading and two examinations. From that size on, each row carries
        // its own request number in the last column, except in format "4" and in "P" panels. A
        // single examination uses the request of the session.
        const bool ownRequests = g.Rows() >= 3 && !is(rq.FormType, "4") && !p;
        for (int32_t i = 0; i <= LastRow; ++i) {
            const int32_t r = i + 1;
            PanelRow row = readRow(r, ownRequests ? g.TextMatrix(r, g.Cols() - 1) : rq.RequestNum);
            if (!p && isOneOf(RowType, {"2", "3", "6", "H"})) {
                PanelRows.push_back(row);
                RowStatements.push_back(textStatement(row, QString()));
                addSummary(row);
            } else if (!p && isOneOf(RowType, {"1", "9", "U"})) {
                // Limits that are blank or not numeric are taken as 0 here, while Flag_Abnormal
                // treats such limits as no limits at all.
                row.lowLimit = numberOf(g.TextMatrix(r, colLow));
                row.highLimit = numberOf(g.TextMatrix(r, colHigh));
                row.unit = g.TextMatrix(r, colUnit);
                row.resultValue = numberOf(row.resultText);
                PanelRows.push_back(row);
                RowStatements.push_back(numericStatement(row));
            } else {
                // Reached by any format without a branch above, such as "4" or "8", and by "P"
                // panels other than "2", "3" and "6". The handler below catches the error and
                // shows it, so the save ends without sending anything.
                vb::raise(vb::errInvalidCall,
                          QStringLiteral("The rows of format %1 have no result statement.").arg(RowType));
            }
        }
    } catch (const vb::Error& e) {
        // Drops the calls already built, so that a half-built set cannot be sent. PanelRows may
        // keep entries, but runRows counts by RowStatements and the next build clears both.
        RowStatements.clear();
        SummaryCalls.clear();
        ui::MsgBox(QStringLiteral("ERROR: ") + e.description(), ui::vbOKOnly);
        // A false result also keeps save() from going on to Execute_Save_Commands.
        return false;
    } catch (const std::exception& e) {
        RowStatements.clear();
        SummaryCalls.clear();
        ui::MsgBox(QStringLiteral("ERROR: ") + QString::fromUtf8(e.what()), ui::vbOKOnly);
        return false;
    }
    return true;
}

bool frmNVExams::Execute_Save_Commands() {
    return core::Save(*this).run([this](core::Save& s) { runRows(s); });
}

// Sends the same rows for a save that the base class drives. It sends what the lists hold and does
// not build them.
void frmNVExams::sendOwnStatements(core::Save& save) { runRows(save); }

// The summary, then per row: the verify-mode pass, the logbook row when the row's request has
// none, the row's call and the verification asked for, all in the one transaction.
void frmNVExams::runRows(core::Save& s) {
    auto& bar = control<controls::ProgressBar>("pbarSave");
    auto& progress = control<controls::Label>("lblProgress");
    bar.setVisible(true);
    progress.setVisible(true);
    bar.setMin(0);
    // LastRow + 1 is the number of examinations: a LastRow of 2 gives a range of 0 to 3.
    bar.setMax(float(LastRow + 1));
    for (const PreparedCall& c : SummaryCalls) s.call(c.procedure, c.values);
    const bool p = is(session.RequestInfo.FormType, "P");
    // The index i ties three things together: the prepared call, the PanelRow with its request,
    // and grid row i + 1, whose name the caption shows. Adding to one list without the other would
    // verify a result under the wrong request.
    for (size_t i = 0; i < RowStatements.size(); ++i) {
        const QString request = p ? session.RequestInfo.RequestNum : PanelRows[i].requestNum;
        progress.setCaption(QStringLiteral("Saving ") + grid().TextMatrix(int32_t(i) + 1, colName) +
                            QStringLiteral("..."));
        s.verifyModePass(request);
        s.logbook(request);
        s.call(RowStatements[i].procedure, RowStatements[i].values);
        s.verifyOnRequest(request);
    }
}

// ---- Printing -------------------------------------------------------------------------------

void frmNVExams::Print_Report() {
    setMousePointer(ui::vbHourglass);
    const core::RequestInfo& rq = session.RequestInfo;
    const QString mode = QString::number(session.HostSettings.EntryMode);
    const QString& address = session.HospitalInfo.HospAddress;
    // The parameters shared by the subreports: request number and entry mode.
    const com::Array sub{rq.RequestNum, mode};
    core::ReportCall call{.caption = rq.ExamName};
    if (is(rq.SectionID, "FLW") && is(rq.FormType, "P")) {
        call.templateName = QStringLiteral("\\LabPrint_Campath.RPT");
        call.parameters = {address, rq.RequestNum, mode};
        call.subreports = {{QStringLiteral("mm3"), sub}};
    } else if (is(rq.SectionID, "CEL") && is(rq.FormType, "2")) {
        call.templateName = QStringLiteral("\\LabPrint_Interpretation.RPT");
        call.parameters = {address, rq.RequestNum, mode};
    } else {
        call.templateName = QStringLiteral("\\LabPrint_PreFormattedExams.RPT");
        // This template takes no mode itself; the mode reaches its six subreports through `sub`.
        call.parameters = {address, rq.RequestNum};
        for (const char* name : {"ShortForm.rpt", "NormalValueFormat.rpt", "ConversionFactor.rpt",
                                 "SpecificColumn1.rpt", "SpecificColumn2.rpt", "NormalValueRangeFormat.rpt"})
            call.subreports.push_back({QString::fromLatin1(name), sub});
    }
    try {
        core::runReport(call);
    } catch (...) {
        // Puts the pointer back before passing the error on; otherwise the hourglass would stay
        // after a failed report.
        setMousePointer(ui::vbDefault);
        throw;
    }
    setMousePointer(ui::vbDefault);
}

// ---- Grid editing ---------------------------------------------------------------------------

// Capitals; the numeric rows take digits, ".", "<" and ">"; Enter on the last row brings the
// Save button forward.
void frmNVExams::ExamEntry_KeyPress(int& KeyAscii) {
    // Capitals come first, so the tests below see the converted key: "a" (97) becomes "A" (65).
    if (KeyAscii > 0) KeyAscii = QChar(KeyAscii).toUpper().unicode();
    const bool numeric = isOneOf(RowType, {"1", "8", "9", "B", "U"});
    // 8 is Backspace and 13 is Enter, which must pass in numeric rows too. Setting the key to 0
    // discards it.
    if (numeric && KeyAscii != 8 && KeyAscii != 13 &&
        !QStringLiteral("1234567890.<>").contains(QChar(KeyAscii)))
        KeyAscii = 0;
    // Rows() counts the heading, so the last row has the index Rows() - 1.
    if (KeyAscii == 13 && grid().Row() == grid().Rows() - 1) {
        control("fraAll").setVisible(true);
        // The Enter goes on to the grid first, which keeps the focus; Save takes it after.
        QTimer::singleShot(0, this, [this] {
            // Checked again because the window may have been closed or hidden by the time the
            // timer fires. With `this` as its context, the call is dropped if the window has been
            // destroyed.
            if (isVisible() && hasControl(QStringLiteral("cmdSave")) && control("cmdSave").Visible())
                control("cmdSave").SetFocus();
        });
    }
}

void frmNVExams::ExamEntry_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    // 115 is the key code of F4.
    if (KeyCode == 115) Insert_Interpretation();
}

void frmNVExams::ExamEntry_AfterEdit() {
    // The same formats that Build_Save_Commands sends with limits. "8" and "B" restrict the keys
    // as well but get no flag.
    if (!isOneOf(RowType, {"1", "9", "U"})) return;
    suite::ExamEntry& g = grid();
    const int32_t r = g.Row();
    // Judges the text of the editor, not that of the cell, and an empty answer clears an earlier
    // flag.
    g.setTextMatrix(r, colFlag,
                    Flag_Abnormal(g.EditText(), g.TextMatrix(r, colLow), g.TextMatrix(r, colHigh)));
}

// Returns the flag text and, as a side effect, colours the grid row. When a limit is missing or
// not numeric it returns before any colouring, so the row keeps the colours it had.
QString frmNVExams::Flag_Abnormal(const QString& result, const QString& low, const QString& high) {
    if (low.isEmpty() || high.isEmpty()) return {};
    // A limit that is not a number marks nothing.
    if (!vb::IsNumeric(com::Variant(low)) || !vb::IsNumeric(com::Variant(high))) return {};
    const double lo = vb::CDbl(com::Variant(low)), hi = vb::CDbl(com::Variant(high));
    suite::ExamEntry& g = grid();
    // An empty or non-numeric result, such as "<5", cannot be compared. The row goes back to
    // white, which also removes the mark of an earlier value.
    if (result.isEmpty() || !vb::IsNumeric(com::Variant(result))) {
        g.setRowColors(white, 0, white);
        return {};
    }
    const double value = vb::CDbl(com::Variant(result));
    // The limits themselves are normal: with 3.5 to 5.0, a result of 5.0 is unmarked, 5.1 gives
    // HIGH and 3.4 gives LOW.
    if (value < lo || value > hi) {
        g.setRowColors(lightYellow, 0, white);
        return value < lo ? QStringLiteral("LOW") : QStringLiteral("HIGH");
    }
    g.setRowColors(white, 0, white);
    return {};
}

bool frmNVExams::Is_Valid_Number(QString& text) {
    // The argument is changed in place: "abc" comes back as "0", and the answer is then true
    // because "0" has no decimal point.
    if (!vb::IsNumeric(com::Variant(text))) text = QStringLiteral("0");
    return text.count(QLatin1Char('.')) < 2;
}

double frmNVExams::Divide(double a, double b) {
    // Floating-point division by zero would quietly give infinity or NaN, so it is raised as an
    // error here, 0 / 0 included.
    if (b == 0) vb::raise(vb::errDivisionByZero);
    const double q = a / b;
    // Catches a quotient too large for a double, such as 1e308 / 1e-10.
    if (!std::isfinite(q)) vb::raise(vb::errOverflow);
    return q;
}

// F4: the examination's result template picked from the suite's search, added as a new line
// below the row's result. Nothing picked changes nothing.
void frmNVExams::Insert_Interpretation() {
    try {
        suite::ExamEntry& g = grid();
        int16_t kind = 28;
        QString text, code = g.TextMatrix(g.Row(), colCode);
        // Called by name on the session's search object, with the code of the current row to look
        // up its templates.
        const com::ObjectPtr picked =
            com::callByName(session.ExamSearch, QStringLiteral("showSearchForm"), kind, text, code)
                .toObject();
        // Ends an open edit before the cell is read, so that text still in the editor is part of
        // the result the template is added to.
        g.EndEdit();
        const int32_t r = g.Row();
        // Read before the cell is written: if this call raises an error, the handler below takes
        // over and the result is unchanged.
        const QString interpretation = com::callByName(picked, QStringLiteral("Interpretation")).toString();
        // POSITIVE becomes POSITIVE, a line break and the template text. An empty result gets the
        // line break too, so the template then starts on the second line.
        g.setTextMatrix(r, colResult, g.TextMatrix(r, colResult) + QStringLiteral("\r\n") + interpretation);
    } catch (const vb::Error&) {
        // No template picked: the row keeps its result.
    }
}

}  // namespace cutoff_panels
