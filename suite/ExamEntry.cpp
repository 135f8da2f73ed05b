/*
 * Fills an entry grid from a stored procedure and leaves only its Result column open for typing.
 * LoadExams picks one of two column layouts from the returned data, binds the rows and sets the
 * locks. FormatGrid depends on that: it recognises the layout by its column count and the entry
 * column by its lock, so it belongs after LoadExams.
 */
#include "suite/ExamEntry.h"

#include <QPalette>

#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

namespace suite {

namespace {

// Headings, columns and widths of a layout match by index, so a column has to be added to all
// three at the same place. The width of 0 keeps the request number in the grid without showing it.
const QStringList panelHeadings = {"Code", "Examination", "Result", "Normal Values", "Flag",
                                   "Low",  "High",        "Unit",   "Request No."};
const QStringList panelColumns = {"Code",     "Examination", "Result", "NormalValues", "Flag",
                                  "LowLimit", "HighLimit",   "Unit",   "RequestNum"};
const QList<int32_t> panelWidths = {900, 3000, 2400, 1800, 700, 700, 700, 1000, 0};
const QStringList itemHeadings = {"Item", "Result", "Request No."};
const QStringList itemColumns = {"Items", "Result", "RequestNum"};
const QList<int32_t> itemWidths = {3000, 4000, 0};

}  // namespace

std::unique_ptr<ui::Control> makeExamEntry(QWidget* parent, const ui::Props&) {
    return std::make_unique<ExamEntry>(parent);
}

ExamEntry::ExamEntry(QWidget* parent) : EntryGrid(parent) {
    grid()->setFixedCols(0);
    setMoveDownOnEnter(true);
}

void ExamEntry::LoadExams(QString& RequestNum, int16_t& EntryMode) {
    if (cn_.State() != ado::adStateOpen)
        vb::raise(vb::errObjectNotSet, QStringLiteral("The exam-entry grid has no connection."));
    // Closing before the rows are replaced lets a pending AfterEdit still find the old row.
    closeEditor();
    ado::Recordset rs =
        cn_.Execute(QStringLiteral("Lab_ExamEntry_Load"),
                    {com::Variant(RequestNum), com::Variant(int32_t(EntryMode))}, ado::adCmdStoredProc);
    std::vector<std::vector<com::Variant>> rows;
    bool items = false;
    if (rs.RecordCount() > 0) {
        // The first record's form type sets the layout for the whole load. An empty result skips
        // this read, which needs a current record, and gets the panel headings without data rows.
        items = rs.Fields("FormType").Value().toText() == QLatin1String("4");
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            std::vector<com::Variant>& row = rows.emplace_back();
            for (const QString& column : items ? itemColumns : panelColumns)
                row.push_back(rs.Fields(column).Value());
        }
    }
    rs.Close();
    grid()->setFixedRows(1);
    grid()->setFixedCols(0);
    grid()->bindRows(items ? itemHeadings : panelHeadings, rows);
    // Columns are unlocked as well as locked here, because Result is column 2 in the panel layout
    // but column 1 in the item layout, and locks from an earlier load would otherwise remain.
    for (int32_t c = 0; c < Cols(); ++c) LockColumn(c, grid()->TextMatrix(0, c) != QLatin1String("Result"));
}

void ExamEntry::FormatGrid() {
    const bool items = Cols() == itemHeadings.size();
    const QList<int32_t>& widths = items ? itemWidths : panelWidths;
    for (int32_t c = 0; c < Cols() && c < widths.size(); ++c) grid()->setColWidth(c, widths[c]);
    for (int32_t c = 0; c < Cols(); ++c) {
        // Bold applies to the current cell, so the loop has to move through the headings; the
        // lines after it put the cell back on a useful place.
        grid()->setRow(0);
        grid()->setCol(c);
        grid()->setCellFontBold(true);
    }
    // Row 1 is the first below the headings; with headings alone, row 0 is used. The cell then
    // lands on the first unlocked column, ready for entry.
    const int32_t first = Rows() > 1 ? 1 : 0;
    grid()->setRow(first);
    for (int32_t c = 0; c < Cols(); ++c)
        if (!ColumnLocked(c)) {
            grid()->setCol(c);
            break;
        }
}

QString ExamEntry::TextMatrix(int32_t row, int32_t col) const {
    // Reading outside the grid gives an empty string, and setTextMatrix ignores such a write, so
    // callers need no range check.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return {};
    return EntryGrid::TextMatrix(row, col);
}

void ExamEntry::setTextMatrix(int32_t row, int32_t col, const QString& text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
    EntryGrid::setTextMatrix(row, col, text);
}

int32_t ExamEntry::RowHeight(int32_t row) const {
    if (row < 0 || row >= Rows()) return 0;
    return grid()->RowHeight(row);
}

void ExamEntry::setRowHeight(int32_t row, int32_t twips) {
    if (row < 0 || row >= Rows()) return;
    grid()->setRowHeight(row, twips);
}

void ExamEntry::setRowColors(uint32_t backColor, uint32_t foreColor, uint32_t editorColor) {
    controls::FlexGrid& g = *grid();
    // Colours also go to the current cell, so its position is saved here and restored after the
    // loop.
    const int32_t row = g.Row(), col = g.Col();
    for (int32_t c = 0; c < g.Cols(); ++c) {
        g.setCol(c);
        // The grid takes 0 for its own colour: black text is written 1.
        g.setCellForeColor(foreColor == 0 ? 1 : foreColor);
        g.setCellBackColor(backColor == 0 ? 1 : backColor);
    }
    g.setRow(row);
    g.setCol(col);
    QPalette p = editor()->palette();
    // The colour keeps red in its lowest byte: 0xC0FFFF gives red 255, green 255 and blue 192.
    p.setColor(QPalette::Base,
               QColor(editorColor & 0xFF, (editorColor >> 8) & 0xFF, (editorColor >> 16) & 0xFF));
    editor()->setPalette(p);
}

}  // namespace suite
