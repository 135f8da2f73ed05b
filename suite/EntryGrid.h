#pragma once
// The suite's grids that take entry cell by cell (the grid-entry and exam-entry controls): a flex
// grid with a cell editor laid over the current cell. A character typed into a cell of a column
// that is not locked opens the editor with that character; F2 or a double click opens it on the
// cell's text. Every change in the editor is written into the cell at once, so the cell's text is
// always what the user sees. Enter, Up and Down, a click elsewhere and the focus leaving for
// another control close the editor; when the text changed, AfterEdit is raised then.
//
// The window's KeyDown and KeyPress handlers see every key first, through the runtime, with the
// grid or the editor holding the focus: KeyPress may change or cancel the character before it
// reaches the cell.
#include <QLineEdit>
#include <QSet>
#include <cstdint>

#include "platform/controls/FlexGrid.h"

namespace suite {

class EntryGrid : public controls::FlexGridControl {
public:
    explicit EntryGrid(QWidget* parent);

    int32_t Rows() const { return grid()->Rows(); }
    void setRows(int32_t rows);
    int32_t Cols() const { return grid()->Cols(); }
    void setCols(int32_t cols);
    int32_t FixedCols() const { return grid()->FixedCols(); }
    void setFixedCols(int32_t cols) { grid()->setFixedCols(cols); }
    int32_t ColWidth(int32_t col) const { return grid()->ColWidth(col); }
    void setColWidth(int32_t col, int32_t twips) { grid()->setColWidth(col, twips); }
    int16_t ColAlignment(int32_t col) const { return grid()->ColAlignment(col); }
    void setColAlignment(int32_t col, int16_t alignment) { grid()->setColAlignment(col, alignment); }
    QString TextMatrix(int32_t row, int32_t col) const { return grid()->TextMatrix(row, col); }
    void setTextMatrix(int32_t row, int32_t col, const QString& text);

    // The current cell; moving it in code closes the editor first.
    int32_t Row() const { return grid()->Row(); }
    void setRow(int32_t row);
    int32_t Col() const { return grid()->Col(); }
    void setCol(int32_t col);

    // The text being entered in the current cell: the editor's while it is open, the cell's
    // otherwise. Writing it writes the current cell (and the open editor).
    QString EditText() const;
    void setEditText(const QString& text);

    // A locked column keeps the editor out.
    void LockColumn(int32_t col, bool locked);
    bool ColumnLocked(int32_t col) const { return locked_.contains(col); }

    bool editing() const { return editor_->isVisible(); }
    QLineEdit* editor() const { return editor_; }
    // Closes the editor; AfterEdit is raised when its text changed the cell.
    void closeEditor();

protected:
    // Enter in the editor: the exam-entry grid moves on to the next row, the grid-entry control
    // stays (its window moves it).
    void setMoveDownOnEnter(bool move) { moveDownOnEnter_ = move; }
    // The cell may take entry.
    bool takesEntry(int32_t row, int32_t col) const;

private:
    friend class EditorKeys;
    void openEditor(const QString& text);
    void placeEditor();

    QLineEdit* editor_;
    QSet<int32_t> locked_;
    int32_t editRow_ = -1, editCol_ = -1;
    QString textAtOpen_;
    bool moveDownOnEnter_ = false;
};

}  // namespace suite
