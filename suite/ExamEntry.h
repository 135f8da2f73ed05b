#pragma once
// The suite's exam-entry grid (prjSorvane.ExamEntry): the examinations of one request, one row
// each under the heading row 0, with their results entered in the "Result" column. The grid reads
// them itself over the connection it is given, through the stored procedure Lab_ExamEntry_Load
// (request number, entry mode). Columns after the load:
//   a panel:                 0 Code, 1 Examination, 2 Result, 3 Normal Values, 4 Flag (LOW or
//                            HIGH, written by the window), 5 Low, 6 High, 7 Unit, 8 Request No.
//   a specific format ("4"): 0 Item, 1 Result, 2 Request No.; cell (1, 0) holds the
//                            examination's items as lines, each ended by a carriage return and
//                            line feed, which the window splits into rows. Once saved, the rows
//                            are the items saved for one result column (entry mode 4 the second,
//                            any other the first), each with its result, and cell (1, 0) lists
//                            them as lines.
// The last column is always the row's request number. Only the Result column takes entry; Enter
// in it moves to the next row. A cell or row height written beyond the last row is ignored and
// reads as empty, so a window may write past the rows it has.
#include <cstdint>

#include "platform/ado/Connection.h"
#include "suite/EntryGrid.h"

namespace suite {

class ExamEntry : public EntryGrid {
public:
    explicit ExamEntry(QWidget* parent);

    // The connection the grid reads over (the window's own, shared).
    void setConnection(ado::Connection& cn) { cn_ = cn; }
    // Fills the grid with the request's examinations.
    void LoadExams(QString& RequestNum, int16_t& EntryMode);
    // Lays the loaded grid out: column widths, the request number column hidden, the Result
    // column alone open to entry.
    void FormatGrid();

    QString TextMatrix(int32_t row, int32_t col) const;
    void setTextMatrix(int32_t row, int32_t col, const QString& text);
    int32_t RowHeight(int32_t row) const;
    void setRowHeight(int32_t row, int32_t twips);
    // The height of the grid, in twips.
    int32_t GridHeight() const { return Height(); }
    void setGridHeight(int32_t twips) { setHeight(twips); }
    // The colours of the current row's cells (a fore colour of 0 is black) and, as the value, the
    // back colour of the cell editor.
    void setRowColors(uint32_t backColor, uint32_t foreColor, uint32_t editorColor);
    // Ends the entry in the current cell, as a pick from another window is about to write it.
    void EndEdit() { closeEditor(); }

private:
    ado::Connection cn_;
};

std::unique_ptr<ui::Control> makeExamEntry(QWidget* parent, const ui::Props& props);

}  // namespace suite

namespace ui {
inline constexpr Kind ExamEntry{"prjSorvane.ExamEntry", &suite::makeExamEntry};
}  // namespace ui
