/*
 * Turns the items of a request into one grid row each, on two grids, and saves the typed results
 * as prepared procedure calls. Loading lets both grids fetch the request, then splits the items
 * held in each grid's first cell and records how many rows belong to each grid and to both
 * together. Saving has two stages: the header controls and the grids are first read into a list of
 * calls, and only then is that list sent inside the save. The row counts link loading to saving,
 * so a form type whose rows are not set up has nothing to save.
 */
#include "windows/cutoff_panels/frmSpecificFormat.h"

#include "core/Database.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"
#include "suite/ExamEntry.h"

namespace cutoff_panels {

namespace {

using ui::at;
using ui::captioned;
using ui::hidden;

constexpr ui::Color blue = 0xFF0000;  // BGR
constexpr ui::Color white = 0xFFFFFF;
// Five item rows of 800 make up the grid's 4000, before the heading row is counted.
constexpr int kItemRowHeight = 800, kGridHeight = 4000, kItemWidth = 5000;

}  // namespace

const QString resultRowProcedure = QStringLiteral("Lab_PellocDLL_SaveIndividualResultEntries");

// The procedure's values go by place, so a value added or dropped here shifts all that follow.
// Four empty texts bring the result to place 6, the loop's seven bring the remarks to 14, and the
// four extra values end at 24, just before the method.
QList<com::Variant> resultRowCall(const ResultRowValues& row) {
    QList<com::Variant> v = {row.request, "", "", "", "", row.result};
    for (int k = 7; k <= 13; ++k) v << QString();
    v << row.remarks << row.accession << row.submitted << row.lra << row.item << row.position << row.examCode;
    for (const com::Variant& x : row.extra) v << x;
    v << row.method << row.finished;
    return v;
}

ui::Design frmSpecificFormat::design() {
    namespace f = core::frame;
    using core::DatePair;
    const QString band = QStringLiteral("fraAdditional");
    // An index of -1, as lblProgress has, is for a control that is looked up by its bare name; the
    // others are elements of an array such as lblLabels.
    const auto label = [](QString name, int index, QString caption, ui::Props p) {
        return ui::Entry(std::move(name), index, ui::Label, captioned(std::move(caption), std::move(p)));
    };
    const auto bandLabel = [&](int index, QString caption, int left, int top) {
        return label("lblLabels", index, std::move(caption),
                     ui::coloured(at(left, top, 1500, 285, band), blue, white));
    };
    ui::Design d = {
        {"fraAdditional", ui::Frame, at(60, 0, 9465, 1305)},
        bandLabel(0, "Method", 120, 180),
        f::method(at(1680, 150, 3000, 345, band)),
        bandLabel(1, "Remarks", 120, 570),
        label("lblProgress", -1, "Saving Progress", hidden(at(120, 900, 4605, 195, band))),
        {"pbarSave", ui::ProgressBar, hidden(at(120, 1095, 2565, 195, band))},
        bandLabel(2, "Sample Number", 4800, 180),
        f::sampleNumber(at(6360, 150, 3000, 315, band)),
        bandLabel(3, "Date Received", 4800, 570),
        f::datePicker(DatePair::Submitted, at(6360, 540, 1500, 315, band)),
        f::timePicker(DatePair::Submitted, at(7920, 540, 1500, 315, band)),
        bandLabel(4, "Date Released", 4800, 960),
        f::datePicker(DatePair::Finished, at(6360, 930, 1500, 315, band)),
        f::timePicker(DatePair::Finished, at(7920, 930, 1500, 315, band)),
        // Read by nothing, and never seen.
        label("lblLabels", 5, "LRA Logbook Time", hidden(at(4800, 870, 1500, 400, band))),
        f::datePicker(DatePair::LRA, hidden(at(6360, 930, 1500, 315, band))),
        f::timePicker(DatePair::LRA, hidden(at(7920, 930, 1500, 315, band))),
        {"chkFinal", ui::CheckBox, hidden(captioned("Final Result", at(4800, 1320, 1500, 255, band)))},
        {"fraAge", ui::Frame, hidden(at(120, 1320, 2400, 400, band))},
        label("lblLabels", 6, "Age", at(60, 60, 600, 255, "fraAge")),
        {"cboAge", ui::ComboBox, [] {
             ui::Props p = at(720, 30, 1500, 315, "fraAge");
             p.style = 2;
             return p;
         }()},
        // The remarks lie on the window itself, over the band.
        f::growingRemarks(at(1740, 540, 3000, 0)),
        {"SSTab1", ui::SSTab, [] {
             ui::Props p = at(90, 1260, 9435, 5055);
             p.items = {"Result Column &1", "Result Column &2"};
             p.value = 1;
             p.tabHeight = 520;
             p.fontName = QStringLiteral("Arial");
             p.fontSize = 8.25;
             return p;
         }()},
        {"ExamEntry", 1, ui::ExamEntry, [] {
             // Grid 1 has plain "SSTab1" as its parent and grid 0, in the next entry, has
             // "SSTab1(1)", so a grid's number is not the one in its parent's name.
             ui::Props p = at(120, 280, 9195, 4000, "SSTab1");
             p.fontBold = true;
             return p;
         }()},
        {"ExamEntry", 0, ui::ExamEntry, [] {
             ui::Props p = at(120, 280, 9195, 4000, "SSTab1(1)");
             p.fontBold = true;
             return p;
         }()},
        {"txtNewEntry", ui::TextBox, hidden(at(120, 6000, 1200, 285))},
        {"fraAll", ui::Frame, at(9600, 60, 1935, 6225)},
        f::medTechFrame(at(60, 120, 1815, 1575, "fraAll")),
        f::verifyButton(f::standardButtons, at(30, 240, 1755, 615, "fraMedTech")),
        f::printButton(f::standardButtons, at(30, 900, 1755, 615, "fraMedTech")),
        f::saveButton(f::standardButtons, at(90, 1800, 1755, 615, "fraAll")),
        f::exitButton(1, f::standardButtons, at(90, 5490, 1755, 615, "fraAll")),
    };
    return d;
}

frmSpecificFormat::frmSpecificFormat(core::Session& session)
    : SavingWindow(session, QStringLiteral("frmSpecificFormat"),
                   {.caption = "Laboratory Result",
                    .width = 11595,
                    .height = 6345,
                    .borderStyle = 0,
                    .controlBox = false,
                    .keyPreview = true},
                   design()) {}

// The index is 0 or 1, the two elements the design declares.
suite::ExamEntry& frmSpecificFormat::grid(int index) {
    return control<suite::ExamEntry>(QStringLiteral("ExamEntry(%1)").arg(index));
}

// Both grids load the same request and differ only in the entry mode. The items can be split only
// after LoadExams has filled the first cell, so Setup_Exam comes last.
void frmSpecificFormat::Form_Load() {
    loadFrame();
    core::Load_Result_Header();
    for (int i = 0; i < 2; ++i) {
        suite::ExamEntry& g = grid(i);
        g.setConnection(session.connection());
        // LoadExams gets local copies, so the session's request number and entry mode stay as they
        // are whatever it does with its arguments.
        QString request = session.RequestInfo.RequestNum;
        // Grid 0 follows the session's entry mode; grid 1 is loaded with mode 4 whatever the
        // session says.
        int16_t mode = i == 0 ? session.HostSettings.EntryMode : int16_t(4);
        g.LoadExams(request, mode);
        g.FormatGrid();
        // A starting width for the item column; Setup_Specific_Rows widens it to kItemWidth for
        // form type "4".
        g.setColWidth(0, 800);
    }
    Setup_Exam();
}

void frmSpecificFormat::Setup_Exam() {
    // For another form type LastRow keeps its -1, and Build_Save_Commands then refuses to save.
    if (session.RequestInfo.FormType == QLatin1String("4")) Setup_Specific_Rows();
}

// A text "A", an empty line, then "B" gives the two items "A" and "B". Trimming serves only the
// test for a blank line, so an item keeps its own leading and trailing spaces.
QStringList frmSpecificFormat::specificItems(const QString& cell) {
    QStringList items;
    for (const QString& part : cell.split(QStringLiteral("\r\n")))
        if (!part.trimmed().isEmpty()) items << part;
    return items;
}

// Each grid's items, one per row from row 1 on, keeping the results the grid loaded for a saved
// result; the items of both grids together give LastRow. A grid without items keeps one empty
// row below its heading (a grid has one at least), closed to entry and never saved.
void frmSpecificFormat::Setup_Specific_Rows() {
    // Needs the grids as LoadExams left them: the first item overwrites the cell that held the
    // whole list, so a second run would find one item there and shrink the grid to it.
    int total = 0;
    for (int i = 0; i < 2; ++i) {
        suite::ExamEntry& g = grid(i);
        // The list is read before setRows changes the grid, and row 1 is touched only when the
        // grid has one.
        const QStringList items = g.Rows() > 1 ? specificItems(g.TextMatrix(1, 0)) : QStringList();
        // One row more than the items, for the heading: three items give four rows, and no items
        // give two.
        g.setRows(int32_t(std::max<qsizetype>(items.size(), 1)) + 1);
        if (items.isEmpty()) {
            for (int32_t c = 0; c < g.Cols(); ++c) g.setTextMatrix(1, c, QString());
            // Column 1 is where results are typed and where the save reads them.
            g.LockColumn(1, true);
        }
        for (int k = 0; k < items.size(); ++k) {
            // Only column 0 is written, which is why a result already loaded in column 1 stays
            // beside its item.
            g.setTextMatrix(k + 1, 0, items[k]);
            g.setRowHeight(k + 1, kItemRowHeight);
        }
        g.setGridHeight(kGridHeight);
        g.setColWidth(0, kItemWidth);
        // Holds the true number of items, 0 for a grid with just its empty row, so the save's loop
        // passes over that row.
        ItemRows[i] = int(items.size());
        total += ItemRows[i];
    }
    // Three items on grid 0 and two on grid 1 give 4; no items at all give -1, the value the save
    // tests for.
    LastRow = int16_t(total - 1);
}

// A saved header shows in the header fields and the remarks; a new result keeps the window's.
void frmSpecificFormat::Fill_Results() {
    if (!core::Load_Result_Header()) return;
    const core::ResultHeader& h = session.ResultHeader;
    setPickersFromHeader();
    control<controls::TextBox>("txtAccNum").setText(h.AccessionNum);
    control<controls::TextBox>("txtMethod").setText(h.Method);
    control<controls::RichTextBoxControl>("txtRemarks").box()->setText(h.Remarks);
}

bool frmSpecificFormat::save() {
    // The calls are built before the save starts, so a refusal or an error while reading the
    // controls sends nothing to the database.
    if (!Build_Save_Commands()) return false;
    return core::Save(*this).run([this](core::Save& s) { Execute_Save_Commands(s); });
}

// One call per item row, grid 0 first: the request, the result, the header, the item, its
// position, the examination, the grid number, the method and the release. The 23rd value is the
// procedure's short-form release date-time, so the item text (already the 18th) is not repeated
// there: it goes as Null.
bool frmSpecificFormat::Build_Save_Commands() {
    // Cleared first, so that a refused build leaves no calls from an earlier save behind.
    RowStatements.clear();
    if (LastRow < 0) {
        ui::MsgBox(QStringLiteral("There is no item to save."), ui::vbInformation);
        return false;
    }
    try {
        // The header record read below gets its values from the controls here; before this step it
        // would still hold what was loaded.
        copyHeaderControls();
        const core::ResultHeader& h = session.ResultHeader;
        const QString submitted = core::saveDateTimeText(h.samplesubmitted);
        const QString lra = core::saveDateTimeText(h.lratime);
        const QString finished = core::saveDateTimeText(h.DateFinished);
        // Counts on over both grids: after three items on grid 0, the first item of grid 1 gets
        // position 3.
        int position = 0;
        for (int g = 0; g < 2; ++g) {
            suite::ExamEntry& e = grid(g);
            for (int r = 1; r <= ItemRows[g]; ++r) {
                // LastRow is a public field, so it is checked against the rows really met; a row
                // beyond it raises and ends in the handler below.
                if (position > LastRow) vb::raise(vb::errSubscript);
                const QString item = e.TextMatrix(r, 0);
                const QString result = e.TextMatrix(r, 1);
                RowStatements.push_back(
                    {resultRowProcedure,
                     resultRowCall(
                         {.request = session.RequestInfo.RequestNum,
                          .result = result,
                          .remarks = h.Remarks,
                          .accession = h.AccessionNum,
                          .submitted = submitted,
                          .lra = lra,
                          .item = item,
                          .position = QString::number(position),
                          .examCode = session.RequestInfo.Code,
                          .extra = {QString(), QString(), com::Variant(com::Null), QString::number(g + 1)},
                          .method = h.Method,
                          .finished = finished})});
                ++position;
            }
        }
    } catch (const vb::Error& e) {
        // An error half way leaves some calls already in the list; dropping them keeps a later
        // send from saving part of a result.
        RowStatements.clear();
        ui::MsgBox(QStringLiteral("ERROR: ") + e.description(), ui::vbOKOnly);
        return false;
    } catch (const std::exception& e) {
        RowStatements.clear();
        ui::MsgBox(QStringLiteral("ERROR: ") + QString::fromUtf8(e.what()), ui::vbOKOnly);
        return false;
    }
    return true;
}

// The verify-mode pass and the logbook once, the rows with the progress bar, then the
// verification asked for.
bool frmSpecificFormat::Execute_Save_Commands(core::Save& s) {
    auto& bar = control<controls::ProgressBar>("pbarSave");
    auto& progress = control<controls::Label>("lblProgress");
    bar.setVisible(true);
    progress.setVisible(true);
    // Comes before the logbook step, because verify mode depends on whether the logbook row was
    // there before this save.
    s.verifyModePass();
    s.logbook();
    bar.setValue(0);
    for (const RowStatement& row : RowStatements) {
        bar.setMin(0);
        // The top is the number of rows, so with five items LastRow is 4, the top is 5 and the
        // last call fills the bar.
        bar.setMax(float(LastRow + 1));
        progress.setCaption(QStringLiteral("Saving Result ..."));
        s.call(row.procedure, row.values);
        bar.setValue(bar.Value() + 1);
    }
    // Runs after the last row call, so an error in a row keeps the verification from being
    // reached.
    s.verifyOnRequest();
    return true;
}

// Sends what the last successful Build_Save_Commands prepared; with an empty list only the logbook
// and verification steps run.
void frmSpecificFormat::sendOwnStatements(core::Save& save) { Execute_Save_Commands(save); }

void frmSpecificFormat::Print_Result() {
    setMousePointer(ui::vbHourglass);
    const QString request = session.RequestInfo.RequestNum;
    // The same two values, the request and the entry mode as text, go to each of the six
    // subreports.
    const com::Array sub{request, QString::number(session.HostSettings.EntryMode)};
    std::vector<core::ReportCall::Subreport> subreports;
    for (const char* name : {"ShortForm.rpt", "NormalValueFormat.rpt", "ConversionFactor.rpt",
                             "SpecificColumn1.rpt", "SpecificColumn2.rpt", "NormalValueRangeFormat.rpt"})
        subreports.push_back({QString::fromLatin1(name), sub});
    try {
        core::runReport({.templateName = "\\LabPrint_PreFormattedExams.RPT",
                         .parameters = {session.HospitalInfo.HospAddress, request},
                         .subreports = subreports,
                         .caption = QStringLiteral("Department of Laboratory Medicine")});
    } catch (...) {
        // The pointer is put back before the error travels on, otherwise the hourglass would stay
        // after a failed report.
        setMousePointer(ui::vbDefault);
        throw;
    }
    setMousePointer(ui::vbDefault);
}

}  // namespace cutoff_panels
