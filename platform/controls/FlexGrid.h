#pragma once
// The hierarchical flex grid: a grid of text cells with fixed (heading) rows and columns at the
// top and left, a current cell, a selection, column widths and row heights in twips, and the
// grid's events. Cells hold text only; a Null bound into a cell shows the empty text.
#include <QAbstractScrollArea>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/controls/Control.h"

namespace ado {
class Recordset;
}

namespace controls {

// The grid's alignment codes (ColAlignment).
enum FlexAlignment : int16_t {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,  // numbers to the right, other text to the left
};

enum FlexSelectionMode : int16_t { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };

// Errors the grid raises for a refused row, column or cell.
enum FlexGridError : int {
    flexErrSubscript = 381,     // Subscript out of range (a cell, width or height outside the grid)
    flexErrInvalidRow = 30009,  // Invalid Row value
    flexErrInvalidCol = 30010,  // Invalid Col value
    flexErrLastRow = 30015,     // Cannot remove last non-fixed row
};

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int32_t defaultColWidth = 960;   // twips
    static constexpr int32_t defaultRowHeight = 240;  // twips

    explicit FlexGrid(QWidget* parent = nullptr);

    // Shape. Rows and Cols keep at least one scrollable row and column beyond the fixed ones.
    int32_t Rows() const { return static_cast<int32_t>(cells_.size()); }
    void setRows(int32_t rows);
    int32_t Cols() const { return cols_; }
    void setCols(int32_t cols);
    int32_t FixedRows() const { return fixedRows_; }
    void setFixedRows(int32_t fixedRows);
    int32_t FixedCols() const { return fixedCols_; }
    void setFixedCols(int32_t fixedCols);
    int32_t Bands() const { return 1; }

    // The current cell (any cell, fixed ones included, may be made current in code) and the
    // selection's far corner. Changing them in code raises no event.
    int32_t Row() const { return row_; }
    void setRow(int32_t row);
    int32_t Col() const { return col_; }
    void setCol(int32_t col);
    int32_t RowSel() const { return rowSel_; }
    void setRowSel(int32_t row);
    int32_t ColSel() const { return colSel_; }
    void setColSel(int32_t col);
    FlexSelectionMode SelectionMode() const { return selectionMode_; }
    void setSelectionMode(FlexSelectionMode mode);

    // Cells.
    QString TextMatrix(int32_t row, int32_t col) const;
    void setTextMatrix(int32_t row, int32_t col, const QString& text);
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }

    // Headings, widths and alignments in the grid's own syntax: columns separated by "|", each
    // heading optionally led by "<" (left), "^" (centre) or ">" (right); text after ";" gives the
    // fixed column's row headings. Sets Cols, the first row's texts and widths to fit the headings.
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString& format);

    // Sizes in twips. A width of -1 restores the default; 0 hides the column.
    int32_t ColWidth(int32_t col) const;
    void setColWidth(int32_t col, int32_t twips);
    int32_t RowHeight(int32_t row) const;
    void setRowHeight(int32_t row, int32_t twips);
    int16_t ColAlignment(int32_t col) const;
    void setColAlignment(int32_t col, int16_t alignment);

    // The look of the current cell: font, colours and alignment of its own. A colour of 0 and an
    // alignment of -1 stand for the grid's own (so black is written 1, as the grid has it); a
    // font size of 0 or an empty font name for the grid's font. Text in the font "WINGDINGS"
    // keeps its characters and is drawn with the symbols they stand for there ("ü" as a check
    // mark), from a packaged font (see symbolText).
    QString CellFontName() const;
    void setCellFontName(const QString& name);
    float CellFontSize() const;
    void setCellFontSize(float points);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    uint32_t CellForeColor() const;  // &H00BBGGRR
    void setCellForeColor(uint32_t color);
    uint32_t CellBackColor() const;
    void setCellBackColor(uint32_t color);
    int16_t CellAlignment() const;
    void setCellAlignment(int16_t alignment);
    // The colours of the fixed rows and columns (0: the window's button colours).
    uint32_t BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(uint32_t color);
    uint32_t ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(uint32_t color);

    // The current cell's rectangle in twips, relative to the grid's own top-left corner.
    int32_t CellLeft() const;
    int32_t CellTop() const;
    int32_t CellWidth() const;
    int32_t CellHeight() const;

    // Where a row or column lies, in twips from the grid's top or left edge as it is scrolled
    // now, and whether any of it is in view (a row of height 0 never is).
    int32_t RowPos(int32_t row) const;
    int32_t ColPos(int32_t col) const;
    bool RowIsVisible(int32_t row) const;
    bool ColIsVisible(int32_t col) const;

    // Scrolling: the first scrollable row and column shown.
    int32_t TopRow() const { return topRow_; }
    void setTopRow(int32_t row);
    int32_t LeftCol() const { return leftCol_; }
    void setLeftCol(int32_t col);

    // Rows: a row of height 0 is hidden. AddItem adds one row (cells separated by tab characters,
    // from column 0) at the end or before `index`; RemoveItem removes one; Clear empties every
    // cell and drops the cells' own looks, and keeps the shape.
    void AddItem(const QString& item, std::optional<int32_t> index = std::nullopt);
    void RemoveItem(int32_t index);
    void Clear();

    // Moves the current cell as the arrow, page, Home or End key would (a Qt key code), raising
    // the grid's cell events; for the cell editors of grids built on this one.
    void navigateByKey(int key) { navigate(key, false); }

    // Binds a result: the column names as headings in the last fixed row, one row per record
    // from the first scrollable row, the fields from the first scrollable column. An empty
    // result leaves one blank row. Null shows as the empty text.
    void bindRows(const QStringList& columnNames, const std::vector<std::vector<com::Variant>>& records);
    // The same for a recordset, read from its first record to its end.
    void bindRecordset(ado::Recordset& rs);

    // Events. Arguments by reference may be changed by the handler; the grid reads them back.
    std::function<void()> Click, DblClick, EnterCell, LeaveCell, RowColChange, SelChange, Scroll;
    std::function<void()> GotFocus, LostFocus;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& Button, int& Shift, float& X, float& Y)> MouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void checkRow(int32_t row, int error) const;
    void checkCol(int32_t col, int error) const;
    int colPx(int32_t col) const;
    int rowPx(int32_t row) const;
    QRect cellRect(int32_t row, int32_t col) const;  // in viewport pixels
    std::optional<std::pair<int32_t, int32_t>> cellAt(const QPoint& viewportPos) const;
    Qt::Alignment alignmentFor(int32_t row, int32_t col, const QString& text) const;
    bool isSelected(int32_t row, int32_t col) const;

    // A cell's own look; unset members are the grid's.
    struct CellStyle {
        QString fontName;
        float fontSize = 0;
        std::optional<bool> bold;
        uint32_t fore = 0, back = 0;
        int16_t alignment = -1;
    };
    const CellStyle* styleAt(int32_t row, int32_t col) const;
    CellStyle& currentStyle();

    // A move of the current cell by the user, raising the grid's cell events in their order.
    void moveTo(int32_t row, int32_t col, bool extend);
    void navigate(int key, bool extend);
    void ensureVisible(int32_t row, int32_t col);
    int32_t maxTopRow() const;
    int32_t maxLeftCol() const;
    void updateScrollBars();
    void clampCurrent();
    void raise(const std::function<void()>& handler);

    std::vector<QStringList> cells_;                    // one list of Cols texts per row
    std::vector<std::map<int32_t, CellStyle>> styles_;  // per row, by column: the cells' own looks
    uint32_t backColorFixed_ = 0, foreColorFixed_ = 0;
    int32_t cols_ = 0;
    int32_t fixedRows_ = 1, fixedCols_ = 1;
    int32_t row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    int32_t topRow_ = 1, leftCol_ = 1;
    std::vector<int32_t> colWidths_, rowHeights_;  // twips; -1 is the default
    std::vector<int16_t> alignments_;
    FlexSelectionMode selectionMode_ = flexSelectionFree;
    QString formatString_;
    bool syncingScroll_ = false;
    bool dragging_ = false;
    bool doubleClicked_ = false;
};

// Text written in a symbol font as the packaged font draws it: for "WINGDINGS" the characters
// it shows as symbols become those symbols' own characters ("ü" a check mark), for any other font
// the text stays. The family to draw such text in is symbolFamily().
QString symbolText(const QString& fontName, const QString& text);
bool isSymbolFont(const QString& fontName);
QString symbolFamily();

// The grid as a control of a window's design table (design rows, columns and fixed ones).
class FlexGridControl : public ui::Control {
public:
    explicit FlexGridControl(QWidget* parent);
    FlexGrid* grid() const { return static_cast<FlexGrid*>(widget()); }

protected:
    void applyDesign(const ui::Props& props) override;
};
std::unique_ptr<ui::Control> makeFlexGrid(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind FlexGrid{"MSHFlexGrid", &controls::makeFlexGrid};
}  // namespace ui
