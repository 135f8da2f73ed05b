#pragma once
// The suite's item grid control (Wexlo.ctlGrid): a table of text cells that carries a reagent's
// inventory items from the reagent panel to the stock posting. It sits outside the visible area of
// its window, so only what its callers rely on has an effect: the row count, the column count, cell
// writes and reads, and the column widths. The other set-up members are accepted and recorded, and
// do nothing of their own.
#include <QStringList>
#include <QTableWidget>
#include <cstdint>

#include "platform/com/Variant.h"
#include "platform/controls/Control.h"

namespace suite {

class ItemGrid : public ui::Control {
public:
    static constexpr int16_t initialRows = 2;
    static constexpr int16_t initialCols = 8;

    explicit ItemGrid(QWidget* parent);

    // Rows including heading row 0.
    int16_t Rows() const;
    void setRows(int16_t rows);
    void setCols(int16_t cols);
    // A cell outside the grid cannot be written (error 381); it reads as the empty text.
    void SetCellText(int16_t row, int16_t col, const QString& text);
    com::Variant CellText(int16_t row, int16_t col) const;
    // The widths of columns 0 to 7, in twips.
    void SetColWidths(int16_t w0, int16_t w1, int16_t w2, int16_t w3, int16_t w4, int16_t w5, int16_t w6,
                      int16_t w7);
    int16_t ColWidth(int16_t col) const;

    // Set-up members without an effect of their own.
    void setStyleBits(int32_t value);
    void setRowHeightHint(int16_t value);
    void setHeadingVisible(bool value);
    void setHeadingRows(int16_t value);
    void setHeadingCols(int16_t value);
    void Redraw();
    void SetSelectionStyle(int16_t kind, int32_t value);
    void SetCellStyle(int16_t row, int16_t col, int32_t style, const QString& text);
    void SetHeadingStyle(int16_t kind, int32_t value);
    void FitColumn(int16_t col);

    // Every call that changed or set up the grid, in order ("setRows(3)", "Redraw()"); cell
    // reads are not recorded.
    const QStringList& calls() const { return calls_; }

    bool takesFocus() const override { return false; }
    QTableWidget* table() const;

private:
    void note(const QString& call) { calls_ << call; }

    QStringList calls_;
};

std::unique_ptr<ui::Control> makeItemGrid(QWidget* parent, const ui::Props& props);

}  // namespace suite

namespace ui {
inline constexpr Kind ItemGrid{"Wexlo.ctlGrid", &suite::makeItemGrid};
}  // namespace ui
