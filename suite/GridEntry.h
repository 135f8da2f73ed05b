#pragma once
// The suite's read-only grid of results (prjTindrel.GridEntry): rows and columns of text cells
// with fixed columns at the left and heading row 0. LockColumn marks a column as shown read-only
// and sized to its texts' first line; ClearGrid set to True empties every cell.
#include <cstdint>

#include "platform/controls/FlexGrid.h"

namespace suite {

class GridEntry : public controls::FlexGridControl {
public:
    explicit GridEntry(QWidget* parent);

    int32_t Rows() const { return grid()->Rows(); }
    void setRows(int32_t rows) { grid()->setRows(rows); }
    int32_t Cols() const { return grid()->Cols(); }
    void setCols(int32_t cols) { grid()->setCols(cols); }
    int32_t FixedCols() const { return grid()->FixedCols(); }
    void setFixedCols(int32_t cols) { grid()->setFixedCols(cols); }
    int32_t ColWidth(int32_t col) const { return grid()->ColWidth(col); }
    void setColWidth(int32_t col, int32_t twips) { grid()->setColWidth(col, twips); }
    QString TextMatrix(int32_t row, int32_t col) const { return grid()->TextMatrix(row, col); }
    void setTextMatrix(int32_t row, int32_t col, const QString& text) {
        grid()->setTextMatrix(row, col, text);
    }

    void LockColumn(int32_t col, bool locked);
    bool ColumnLocked(int32_t col) const;
    void setClearGrid(bool clear);
};

std::unique_ptr<ui::Control> makeGridEntry(QWidget* parent, const ui::Props& props);

}  // namespace suite

namespace ui {
inline constexpr Kind GridEntry{"prjTindrel.GridEntry", &suite::makeGridEntry};
}  // namespace ui
