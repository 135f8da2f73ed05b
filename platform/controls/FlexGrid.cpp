/*
 * Draws and runs a grid of text cells whose first rows and columns can be fixed while the rest
 * scroll by whole rows and columns. Cell texts, row heights and cell styles are kept in parallel
 * per-row containers, column widths and alignments in per-column ones, and a shape change has to
 * resize them together before updateScrollBars recomputes the scroll range. Sizes are stored in
 * twips and turned into pixels for geometry, hit testing and painting. Keys and mouse presses pass
 * through moveTo, which changes the current cell and the selection and raises the cell events in
 * order. Scrolling goes through the scroll bars, whose values scrollContentsBy turns back into
 * topRow_ and leftCol_. FlexGridControl forwards the grid's events to the window and applies the
 * design's row and column counts.
 */
#include "platform/controls/FlexGrid.h"

#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/controls/KeyCodes.h"
#include "platform/vb/Error.h"

namespace controls {

namespace {

constexpr int twipsPerPixel = 15;

// Rounds to the nearest pixel for the non-negative sizes used here: 22 twips give (22 + 7) / 15 =
// 1 pixel, 23 give 30 / 15 = 2.
int toPx(int32_t twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

// The grid's own error numbers get their texts here; any other number takes the runtime's text.
QString errorDescription(int number) {
    switch (number) {
        case flexErrSubscript:
            return QStringLiteral("Subscript out of range");
        case flexErrInvalidRow:
            return QStringLiteral("Invalid Row value");
        case flexErrInvalidCol:
            return QStringLiteral("Invalid Col value");
        case flexErrLastRow:
            return QStringLiteral("Cannot remove last non-fixed row");
        default:
            return vb::errorText(number);
    }
}

// Does not return, so the range checks below can call it as a plain statement and the code after
// them may rely on valid arguments.
[[noreturn]] void fail(int number) { vb::raise(number, errorDescription(number)); }

bool looksNumeric(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

// Starts as a grid of two rows and two columns. The containers are filled before updateScrollBars,
// which reads the row heights and column widths; -1 in either stands for the default size.
FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    viewport()->setMouseTracking(false);
    cols_ = 2;
    cells_.assign(2, QStringList(2, QString()));
    colWidths_.assign(2, -1);
    rowHeights_.assign(2, -1);
    styles_.assign(2, {});
    alignments_.assign(2, flexAlignGeneral);
    updateScrollBars();
}

// ---- shape ----

void FlexGrid::setRows(int32_t rows) {
    // At least one scrollable row has to remain; maxTopRow and the scroll range rely on it.
    if (rows <= fixedRows_) fail(flexErrInvalidRow);
    // Rows are added or dropped at the bottom in all three containers at once, since the same row
    // index is used in each. New rows come in blank, at the default height and without styles.
    cells_.resize(rows, QStringList(cols_, QString()));
    rowHeights_.resize(rows, -1);
    styles_.resize(rows);
    clampCurrent();
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setCols(int32_t cols) {
    if (cols <= fixedCols_) fail(flexErrInvalidCol);
    for (auto& row : cells_) {
        while (row.size() > cols) row.removeLast();
        while (row.size() < cols) row.append(QString());
    }
    cols_ = cols;
    // Styles are keyed by column, so those of the dropped columns are erased; otherwise they would
    // come back if the grid were widened again.
    for (auto& row : styles_) row.erase(row.lower_bound(cols), row.end());
    colWidths_.resize(cols, -1);
    alignments_.resize(cols, flexAlignGeneral);
    clampCurrent();
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setFixedRows(int32_t fixedRows) {
    // The count must stay below the number of rows: a grid of 3 rows takes 0, 1 or 2 fixed ones.
    if (fixedRows < 0 || fixedRows >= Rows()) fail(flexErrInvalidRow);
    fixedRows_ = fixedRows;
    clampCurrent();
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setFixedCols(int32_t fixedCols) {
    if (fixedCols < 0 || fixedCols >= cols_) fail(flexErrInvalidCol);
    fixedCols_ = fixedCols;
    clampCurrent();
    updateScrollBars();
    viewport()->update();
}

// Keeps the current cell, the selection and the scroll position inside the grid after a change
// of its shape; a current cell in a fixed row or column that is still there stays where it is.
void FlexGrid::clampCurrent() {
    const int32_t lastRow = Rows() - 1, lastCol = cols_ - 1;
    row_ = std::min(row_, lastRow);
    col_ = std::min(col_, lastCol);
    rowSel_ = std::min(rowSel_, lastRow);
    colSel_ = std::min(colSel_, lastCol);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. The tighter limit that keeps the last page filled is applied by updateScrollBars.
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, lastRow));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, lastCol));
}

// The caller picks the error number, so a bad Row value and a bad subscript are reported
// differently by the same test.
void FlexGrid::checkRow(int32_t row, int error) const {
    if (row < 0 || row >= Rows()) fail(error);
}

void FlexGrid::checkCol(int32_t col, int error) const {
    if (col < 0 || col >= cols_) fail(error);
}

// ---- current cell and selection ----

void FlexGrid::setRow(int32_t row) {
    checkRow(row, flexErrInvalidRow);
    row_ = rowSel_ = row;
    viewport()->update();
}

void FlexGrid::setCol(int32_t col) {
    checkCol(col, flexErrInvalidCol);
    col_ = colSel_ = col;
    viewport()->update();
}

// Moves only the far end of the selection; the current cell stays as the anchor.
void FlexGrid::setRowSel(int32_t row) {
    checkRow(row, flexErrInvalidRow);
    rowSel_ = row;
    viewport()->update();
}

void FlexGrid::setColSel(int32_t col) {
    checkCol(col, flexErrInvalidCol);
    colSel_ = col;
    viewport()->update();
}

void FlexGrid::setSelectionMode(FlexSelectionMode mode) {
    selectionMode_ = mode;
    viewport()->update();
}

// The selection spans the current cell and the far corner, in either order: with row_ 5 and
// rowSel_ 3, rows 3 to 5 are in it. By row or by column, the other direction is ignored and the
// selection covers the full scrollable width or height.
bool FlexGrid::isSelected(int32_t row, int32_t col) const {
    const bool inRows = row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_);
    const bool inCols = col >= std::min(col_, colSel_) && col <= std::max(col_, colSel_);
    switch (selectionMode_) {
        case flexSelectionByRow:
            return inRows && col >= fixedCols_;
        case flexSelectionByColumn:
            return inCols && row >= fixedRows_;
        default:
            return inRows && inCols;
    }
}

// ---- cells ----

QString FlexGrid::TextMatrix(int32_t row, int32_t col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_) fail(flexErrSubscript);
    return cells_[row][col];
}

void FlexGrid::setTextMatrix(int32_t row, int32_t col, const QString& text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_) fail(flexErrSubscript);
    cells_[row][col] = text;
    viewport()->update();
}

// Column headings come before the semicolon and row headings after it, both split at "|". With one
// fixed row and column and three rows, "<Month|>Sum;|Jan|Feb" left-aligns "Month", right-aligns
// "Sum" and writes "Jan" and "Feb" into column 0 of rows 1 and 2.
void FlexGrid::setFormatString(const QString& format) {
    const qsizetype semicolon = format.indexOf(u';');
    const QString columnPart = semicolon < 0 ? format : format.left(semicolon);
    const QStringList headings = columnPart.split(u'|');
    // There are as many columns as headings, but never so few that no scrollable one is left,
    // which setCols would refuse.
    setCols(std::max<int32_t>(static_cast<int32_t>(headings.size()), fixedCols_ + 1));
    const QFontMetrics metrics(font());
    for (int32_t c = 0; c < headings.size(); ++c) {
        QString heading = headings[c];
        int16_t alignment = flexAlignGeneral;
        if (heading.startsWith(u'<')) alignment = flexAlignLeftCenter;
        if (heading.startsWith(u'^')) alignment = flexAlignCenterCenter;
        if (heading.startsWith(u'>')) alignment = flexAlignRightCenter;
        // The alignment mark is stripped before the heading is stored and measured, so it takes no
        // part in the width.
        if (alignment != flexAlignGeneral) heading.remove(0, 1);
        alignments_[c] = alignment;
        if (fixedRows_ > 0) cells_[0][c] = heading;
        // Fits the column to its heading plus 8 pixels, kept in twips: a heading 50 pixels wide
        // gives (50 + 8) * 15 = 870.
        colWidths_[c] = (metrics.horizontalAdvance(heading) + 8) * twipsPerPixel;
    }
    if (semicolon >= 0 && fixedCols_ > 0) {
        const QStringList rowHeadings = format.mid(semicolon + 1).split(u'|');
        for (int32_t r = 0; r < rowHeadings.size() && r < Rows(); ++r) {
            // An empty first entry keeps the column heading just written to the corner cell; later
            // empty entries do blank their cells. Entries beyond the last row are dropped.
            if (!rowHeadings[r].isEmpty() || r > 0) cells_[r][0] = rowHeadings[r];
        }
    }
    formatString_ = format;
    updateScrollBars();
    viewport()->update();
}

// ---- sizes ----

int32_t FlexGrid::ColWidth(int32_t col) const {
    if (col < 0 || col >= cols_) fail(flexErrSubscript);
    return colWidths_[col] < 0 ? defaultColWidth : colWidths_[col];
}

void FlexGrid::setColWidth(int32_t col, int32_t twips) {
    // -1 is accepted and returns the column to the default width. 0 hides it: painting skips it
    // and cellAt cannot hit it.
    if (col < 0 || col >= cols_ || twips < -1) fail(flexErrSubscript);
    colWidths_[col] = twips;
    updateScrollBars();
    viewport()->update();
}

int32_t FlexGrid::RowHeight(int32_t row) const {
    if (row < 0 || row >= Rows()) fail(flexErrSubscript);
    return rowHeights_[row] < 0 ? defaultRowHeight : rowHeights_[row];
}

void FlexGrid::setRowHeight(int32_t row, int32_t twips) {
    if (row < 0 || row >= Rows() || twips < -1) fail(flexErrSubscript);
    rowHeights_[row] = twips;
    updateScrollBars();
    viewport()->update();
}

int16_t FlexGrid::ColAlignment(int32_t col) const {
    if (col < 0 || col >= cols_) fail(flexErrSubscript);
    return alignments_[col];
}

void FlexGrid::setColAlignment(int32_t col, int16_t alignment) {
    // The accepted codes run from flexAlignLeftTop to flexAlignGeneral, which alignmentFor depends
    // on when it uses a code as a table index.
    if (col < 0 || col >= cols_ || alignment < flexAlignLeftTop || alignment > flexAlignGeneral)
        fail(flexErrSubscript);
    alignments_[col] = alignment;
    viewport()->update();
}

// ---- the cells' own looks ----

const FlexGrid::CellStyle* FlexGrid::styleAt(int32_t row, int32_t col) const {
    const auto& rowStyles = styles_[row];
    const auto it = rowStyles.find(col);
    return it == rowStyles.end() ? nullptr : &it->second;
}

// Creates the current cell's style on first use, so it is meant for writing. The repaint is
// requested before the caller changes the style, which works because update() only schedules it.
FlexGrid::CellStyle& FlexGrid::currentStyle() {
    viewport()->update();
    return styles_[row_][col_];
}

QString FlexGrid::CellFontName() const {
    const CellStyle* style = styleAt(row_, col_);
    return style && !style->fontName.isEmpty() ? style->fontName : font().family();
}
void FlexGrid::setCellFontName(const QString& name) { currentStyle().fontName = name; }

float FlexGrid::CellFontSize() const {
    const CellStyle* style = styleAt(row_, col_);
    if (style && style->fontSize > 0) return style->fontSize;
    // A Qt font is sized either in pixels or in points, and the other measure is then -1. Pixels
    // are converted at 96 to the inch: 16 pixels are 16 * 72 / 96 = 12 points.
    return static_cast<float>(font().pixelSize() > 0 ? font().pixelSize() * 72.0 / 96.0
                                                     : font().pointSizeF());
}
void FlexGrid::setCellFontSize(float points) {
    // Checked before currentStyle() so that a refused size leaves no style entry behind. Zero is
    // refused because it marks a size that was not set.
    if (points <= 0) fail(vb::errInvalidPropertyValue);
    currentStyle().fontSize = points;
}

bool FlexGrid::CellFontBold() const {
    const CellStyle* style = styleAt(row_, col_);
    // bold is optional: an explicit false overrides a bold grid font, while an unset one follows
    // it.
    return style && style->bold ? *style->bold : font().bold();
}
void FlexGrid::setCellFontBold(bool bold) { currentStyle().bold = bold; }

uint32_t FlexGrid::CellForeColor() const {
    const CellStyle* style = styleAt(row_, col_);
    // 0 doubles as "no colour of its own"; paintEvent then keeps the palette's or the fixed cells'
    // colour.
    return style ? style->fore : 0;
}
void FlexGrid::setCellForeColor(uint32_t color) { currentStyle().fore = color; }

uint32_t FlexGrid::CellBackColor() const {
    const CellStyle* style = styleAt(row_, col_);
    return style ? style->back : 0;
}
void FlexGrid::setCellBackColor(uint32_t color) { currentStyle().back = color; }

int16_t FlexGrid::CellAlignment() const {
    const CellStyle* style = styleAt(row_, col_);
    // A negative alignment means the cell has none and follows its column.
    return style && style->alignment >= 0 ? style->alignment : alignments_[col_];
}
void FlexGrid::setCellAlignment(int16_t alignment) {
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral) fail(vb::errInvalidPropertyValue);
    currentStyle().alignment = alignment;
}

void FlexGrid::setBackColorFixed(uint32_t color) {
    backColorFixed_ = color;
    viewport()->update();
}
void FlexGrid::setForeColorFixed(uint32_t color) {
    foreColorFixed_ = color;
    viewport()->update();
}

namespace {
// Red is in the lowest byte and blue in the third: 0x0000FF is red, 0xFF0000 is blue.
QColor toQColor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The symbols "WINGDINGS" shows for the characters the windows write in it, as Unicode.
const QHash<char16_t, char16_t>& wingdings() {
    static const QHash<char16_t, char16_t> map = {
        {0xFC, 0x2714},  // check mark
        {0xFB, 0x2718},  // ballot x
        {0xFE, 0x2611},  // box with a check mark
        {0xFD, 0x2612},  // box with an x
        {0x6C, 0x25CF},  // black circle
        {0x6E, 0x25A0},  // black square
        {0xA1, 0x25CB},  // white circle
        {0xA8, 0x25FB},  // white square
    };
    return map;
}
}  // namespace

bool isSymbolFont(const QString& fontName) {
    return fontName.trimmed().compare(u"WINGDINGS", Qt::CaseInsensitive) == 0;
}

QString symbolFamily() { return QStringLiteral("DejaVu Sans"); }

// Replaces the characters found in the table and passes the others through; text in another font
// comes back unchanged. For example, 0xFC becomes U+2714.
QString symbolText(const QString& fontName, const QString& text) {
    if (!isSymbolFont(fontName)) return text;
    QString out = text;
    for (QChar& ch : out) ch = QChar(wingdings().value(ch.unicode(), ch.unicode()));
    return out;
}

// The cell's own alignment wins over the column's, and the general one puts numbers right and
// other text left.
Qt::Alignment FlexGrid::alignmentFor(int32_t row, int32_t col, const QString& text) const {
    const CellStyle* style = styleAt(row, col);
    const int16_t code = style && style->alignment >= 0 ? style->alignment : alignments_[col];
    if (code == flexAlignGeneral)
        return Qt::AlignVCenter | (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft);
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The codes run top, centre, bottom within left, centre, right: 7 gives horizontal[2] and
    // vertical[1], right and vertically centred. The general code must have been handled above, as
    // it lies outside the tables.
    return horizontal[code / 3] | vertical[code % 3];
}

int FlexGrid::colPx(int32_t col) const { return toPx(ColWidth(col)); }
int FlexGrid::rowPx(int32_t row) const { return toPx(RowHeight(row)); }

// ---- geometry ----

// Fixed rows and columns stay at the top and left; the scrollable ones start at TopRow and
// LeftCol. A scrollable cell above TopRow or left of LeftCol lies at a negative offset.
QRect FlexGrid::cellRect(int32_t row, int32_t col) const {
    int x = 0;
    for (int32_t c = 0; c < fixedCols_ && c < col; ++c) x += colPx(c);
    if (col >= fixedCols_) {
        // At most one of these two loops runs. With 16-pixel rows, one fixed row and topRow_ 5,
        // the matching row loops put row 7 at 16 + 2 * 16 = 48.
        for (int32_t c = leftCol_; c < col; ++c) x += colPx(c);
        for (int32_t c = col; c < leftCol_; ++c) x -= colPx(c);
    }
    int y = 0;
    for (int32_t r = 0; r < fixedRows_ && r < row; ++r) y += rowPx(r);
    if (row >= fixedRows_) {
        for (int32_t r = topRow_; r < row; ++r) y += rowPx(r);
        for (int32_t r = row; r < topRow_; ++r) y -= rowPx(r);
    }
    return QRect(x, y, colPx(col), rowPx(row));
}

int32_t FlexGrid::RowPos(int32_t row) const {
    checkRow(row, flexErrSubscript);
    // Measured from the inside of the frame, whereas CellTop and CellLeft add the frame width and
    // so count from the widget's outer edge.
    return cellRect(row, 0).top() * twipsPerPixel;
}

int32_t FlexGrid::ColPos(int32_t col) const {
    checkCol(col, flexErrSubscript);
    return cellRect(0, col).left() * twipsPerPixel;
}

bool FlexGrid::RowIsVisible(int32_t row) const {
    checkRow(row, flexErrSubscript);
    const QRect r = cellRect(row, 0);
    return r.height() > 0 && r.bottom() >= 0 && r.top() < viewport()->height();
}

bool FlexGrid::ColIsVisible(int32_t col) const {
    checkCol(col, flexErrSubscript);
    const QRect r = cellRect(0, col);
    return r.width() > 0 && r.right() >= 0 && r.left() < viewport()->width();
}

int32_t FlexGrid::CellLeft() const { return (cellRect(row_, col_).left() + frameWidth()) * twipsPerPixel; }
int32_t FlexGrid::CellTop() const { return (cellRect(row_, col_).top() + frameWidth()) * twipsPerPixel; }
// Goes through whole pixels so that it matches what is drawn: a width of 1000 twips is 67 pixels
// and is reported as 1005.
int32_t FlexGrid::CellWidth() const { return colPx(col_) * twipsPerPixel; }
int32_t FlexGrid::CellHeight() const { return rowPx(row_) * twipsPerPixel; }

// Walks the fixed cells and then the scrolled ones, adding up their far edges until one lies
// beyond the coordinate. With 16-pixel rows, one fixed row and topRow_ 5, y = 40 passes the edges
// 16 and 32 and stops at 48, row 6. Points past the last cell yield nothing.
std::optional<std::pair<int32_t, int32_t>> FlexGrid::cellAt(const QPoint& pos) const {
    auto find = [](int coordinate, int32_t fixed, int32_t first, int32_t count, auto size) -> int32_t {
        int edge = 0;
        for (int32_t i = 0; i < fixed; ++i) {
            edge += size(i);
            if (coordinate < edge) return i;
        }
        for (int32_t i = first; i < count; ++i) {
            edge += size(i);
            if (coordinate < edge) return i;
        }
        return -1;
    };
    // A negative coordinate would otherwise be below the first edge and count as a hit on the
    // first cell.
    if (pos.x() < 0 || pos.y() < 0) return std::nullopt;
    const int32_t row = find(pos.y(), fixedRows_, topRow_, Rows(), [this](int32_t r) { return rowPx(r); });
    const int32_t col = find(pos.x(), fixedCols_, leftCol_, cols_, [this](int32_t c) { return colPx(c); });
    if (row < 0 || col < 0) return std::nullopt;
    return std::make_pair(row, col);
}

// ---- scrolling ----

int32_t FlexGrid::maxTopRow() const {
    int room = viewport()->height();
    for (int32_t r = 0; r < fixedRows_; ++r) room -= rowPx(r);
    int32_t top = Rows() - 1;
    int used = rowPx(top);
    while (top - 1 >= fixedRows_ && used + rowPx(top - 1) <= room) used += rowPx(--top);
    return std::max(top, fixedRows_);
}

int32_t FlexGrid::maxLeftCol() const {
    int room = viewport()->width();
    for (int32_t c = 0; c < fixedCols_; ++c) room -= colPx(c);
    int32_t left = cols_ - 1;
    int used = colPx(left);
    while (left - 1 >= fixedCols_ && used + colPx(left - 1) <= room) used += colPx(--left);
    return std::max(left, fixedCols_);
}

// Has to run after a change of row or column counts, of sizes or of the viewport. It pulls topRow_
// and leftCol_ into range and keeps the bars' values equal to their distance from the first
// scrollable row and column.
void FlexGrid::updateScrollBars() {
    // Setting the range or the value can call scrollContentsBy; the flag keeps that from raising
    // Scroll or reading one bar while the other is still out of date.
    syncingScroll_ = true;
    topRow_ = std::clamp(topRow_, fixedRows_, maxTopRow());
    leftCol_ = std::clamp(leftCol_, fixedCols_, maxLeftCol());
    verticalScrollBar()->setRange(0, maxTopRow() - fixedRows_);
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    horizontalScrollBar()->setRange(0, maxLeftCol() - fixedCols_);
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
    syncingScroll_ = false;
}

void FlexGrid::setTopRow(int32_t row) {
    checkRow(row, flexErrInvalidRow);
    // Moves the bar rather than topRow_ itself, so the bar's range limits the row and
    // scrollContentsBy repaints and raises Scroll. A fixed row scrolls to the first scrollable
    // one.
    verticalScrollBar()->setValue(std::max(row, fixedRows_) - fixedRows_);
}

void FlexGrid::setLeftCol(int32_t col) {
    checkCol(col, flexErrInvalidCol);
    horizontalScrollBar()->setValue(std::max(col, fixedCols_) - fixedCols_);
}

// The pixel deltas are ignored because the bars count rows and columns; the positions are read
// back from both bars and the whole viewport is repainted.
void FlexGrid::scrollContentsBy(int, int) {
    if (syncingScroll_) return;
    const int32_t top = fixedRows_ + verticalScrollBar()->value();
    const int32_t left = fixedCols_ + horizontalScrollBar()->value();
    if (top == topRow_ && left == leftCol_) return;
    topRow_ = top;
    leftCol_ = left;
    viewport()->update();
    raise(Scroll);
}

void FlexGrid::ensureVisible(int32_t row, int32_t col) {
    if (row >= fixedRows_) {
        if (row < topRow_) {
            setTopRow(row);
        } else {
            // Steps one row at a time because heights differ, and a step that scrolls raises
            // Scroll. It ends when the row's bottom is in view or the row is at the top, so a row
            // taller than the viewport also ends it. This needs an up-to-date range: at maxTopRow
            // the rows below already fit.
            while (topRow_ < row && cellRect(row, col_).bottom() >= viewport()->height())
                setTopRow(topRow_ + 1);
        }
    }
    if (col >= fixedCols_) {
        if (col < leftCol_) {
            setLeftCol(col);
        } else {
            while (leftCol_ < col && cellRect(row_, col).right() >= viewport()->width())
                setLeftCol(leftCol_ + 1);
        }
    }
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// ---- rows ----

void FlexGrid::AddItem(const QString& item, std::optional<int32_t> index) {
    // Without an index the row is appended. An index equal to Rows() is allowed for the same
    // reason.
    const int32_t at = index.value_or(Rows());
    if (at < 0 || at > Rows()) fail(flexErrSubscript);
    QStringList row(cols_, QString());
    const QStringList parts = item.split(u'\t');
    // Tabs separate the cells; missing ones stay empty and surplus ones are dropped.
    for (int32_t c = 0; c < cols_ && c < parts.size(); ++c) row[c] = parts[c];
    cells_.insert(cells_.begin() + at, row);
    rowHeights_.insert(rowHeights_.begin() + at, -1);
    // An empty map, not {}: inserting an empty initializer list adds no row.
    styles_.insert(styles_.begin() + at, std::map<int32_t, CellStyle>());
    // The current cell keeps its row number, not its content: with row 3 current, an insert at 2
    // leaves the former row 2 under it.
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::RemoveItem(int32_t index) {
    if (index < 0 || index >= Rows()) fail(flexErrSubscript);
    // One scrollable row must remain: with one fixed row and two rows in all, 2 - 1 <= 1 refuses
    // the removal.
    if (Rows() - 1 <= fixedRows_) fail(flexErrLastRow);
    cells_.erase(cells_.begin() + index);
    rowHeights_.erase(rowHeights_.begin() + index);
    styles_.erase(styles_.begin() + index);
    clampCurrent();
    updateScrollBars();
    viewport()->update();
}

// Empties texts and styles, those of fixed cells included. Sizes, column alignments, the current
// cell and the selection stay.
void FlexGrid::Clear() {
    for (auto& row : cells_) row.fill(QString());
    for (auto& row : styles_) row.clear();
    viewport()->update();
}

void FlexGrid::bindRecordset(ado::Recordset& rs) {
    QStringList columns;
    for (int f = 0; f < rs.Fields().Count(); ++f) columns << rs.Fields(f).Name();
    // The records are copied out first, so that bindRows knows their number before it shapes the
    // grid. Reading them leaves the recordset past its last record.
    std::vector<std::vector<com::Variant>> rows;
    if (rs.RecordCount() > 0) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            std::vector<com::Variant>& row = rows.emplace_back();
            for (int f = 0; f < rs.Fields().Count(); ++f) row.push_back(rs.Fields(f).Value());
        }
    }
    bindRows(columns, rows);
}

void FlexGrid::bindRows(const QStringList& columnNames,
                        const std::vector<std::vector<com::Variant>>& records) {
    const int32_t fields = static_cast<int32_t>(columnNames.size());
    // At least one scrollable row and column are kept even without data, since setRows and setCols
    // refuse fewer. With one fixed row, 3 records make 4 rows and no records make 2, the second
    // blank.
    setRows(fixedRows_ + std::max<int32_t>(1, static_cast<int32_t>(records.size())));
    setCols(fixedCols_ + std::max<int32_t>(1, fields));
    Clear();
    if (fixedRows_ > 0) {
        // The names go into the last fixed row, directly above the data; without fixed rows they
        // are not shown.
        for (int32_t f = 0; f < fields; ++f) cells_[fixedRows_ - 1][fixedCols_ + f] = columnNames[f];
    }
    for (size_t r = 0; r < records.size(); ++r) {
        const auto& record = records[r];
        // A record with fewer values than there are names leaves its remaining cells blank, and
        // surplus values are ignored.
        for (int32_t f = 0; f < fields && f < static_cast<int32_t>(record.size()); ++f)
            cells_[fixedRows_ + r][fixedCols_ + f] = record[f].toText();
    }
    // The current cell moves to the first scrollable one without raising cell events.
    row_ = rowSel_ = fixedRows_;
    col_ = colSel_ = fixedCols_;
    updateScrollBars();
    viewport()->update();
}

// ---- user moves and events ----

void FlexGrid::raise(const std::function<void()>& handler) {
    // A handler that was not assigned is skipped, as calling an empty std::function throws.
    if (handler) raiseEvent(this, handler);
}

// The way in for user moves by key and mouse. Extending moves only the far corner of the selection
// and raises SelChange alone, or nothing if the corner is already there.
void FlexGrid::moveTo(int32_t row, int32_t col, bool extend) {
    const bool cellChanges = row != row_ || col != col_;
    const int32_t oldRowSel = rowSel_, oldColSel = colSel_;
    if (extend) {
        if (row == rowSel_ && col == colSel_) return;
        rowSel_ = row;
        colSel_ = col;
        ensureVisible(row, col);
        viewport()->update();
        raise(SelChange);
        return;
    }
    // Raised while row_ and col_ still name the old cell, so the handler can read the cell being
    // left. EnterCell and RowColChange follow once the new one is set.
    if (cellChanges) raise(LeaveCell);
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    ensureVisible(row, col);
    viewport()->update();
    if (cellChanges) {
        raise(EnterCell);
        raise(RowColChange);
    }
    // Moving to the same cell can still collapse a wider selection, which changes the selection
    // but not the cell.
    if (cellChanges || oldRowSel != rowSel_ || oldColSel != colSel_) raise(SelChange);
}

void FlexGrid::navigate(int key, bool extend) {
    // An extending key continues from the far corner of the selection, a plain one from the
    // current cell.
    int32_t row = extend ? rowSel_ : row_, col = extend ? colSel_ : col_;
    const int32_t firstRow = fixedRows_, lastRow = Rows() - 1, firstCol = fixedCols_, lastCol = cols_ - 1;
    int page = viewport()->height();
    for (int32_t r = 0; r < fixedRows_; ++r) page -= rowPx(r);
    // A page is counted in rows of the default height, whatever the actual heights are, and is at
    // least one row so that the key still moves in a very low grid.
    const int32_t pageRows = std::max(1, page / std::max(1, toPx(defaultRowHeight)));
    switch (key) {
        case Qt::Key_Up:
            row = std::max(firstRow, row - 1);
            break;
        case Qt::Key_Down:
            row = std::min(lastRow, row + 1);
            break;
        case Qt::Key_Left:
            col = std::max(firstCol, col - 1);
            break;
        case Qt::Key_Right:
            col = std::min(lastCol, col + 1);
            break;
        case Qt::Key_Home:
            col = firstCol;
            break;
        case Qt::Key_End:
            col = lastCol;
            break;
        case Qt::Key_PageUp:
            row = std::max(firstRow, row - pageRows);
            break;
        case Qt::Key_PageDown:
            row = std::min(lastRow, row + pageRows);
            break;
        default:
            return;
    }
    // A current cell in a fixed row or column moves into the scrollable area.
    row = std::max(row, firstRow);
    col = std::max(col, firstCol);
    moveTo(row, col, extend && selectionMode_ != flexSelectionFree ? true : extend);
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    int keyCode = vbKeyCode(*event);
    const int shift = vbShift(event->modifiers());
    if (keyCode != 0 && KeyDown) raiseEvent(this, [&] { KeyDown(keyCode, shift); });
    // The code is tested again after KeyDown, so 0 there means the key is not to move the cell.
    // Another changed value does not redirect the move, because navigate reads the event's own
    // key.
    if (keyCode != 0) navigate(event->key(), (event->modifiers() & Qt::ShiftModifier) != 0);
    int keyAscii = vbKeyAscii(*event);
    // Comes after the move, so a KeyPress handler sees the new current cell.
    if (keyAscii != 0 && KeyPress) raiseEvent(this, [&] { KeyPress(keyAscii); });
    event->setAccepted(event->key() != Qt::Key_Escape);  // Escape belongs to the window
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    int button = vbMouseButton(event->button());
    int shift = vbShift(event->modifiers());
    // Event positions are relative to the viewport; adding the frame width makes them count from
    // the widget's edge, as CellLeft does. With a frame of 1, x = 40 becomes 41 * 15 = 615 twips.
    float x = static_cast<float>((event->position().x() + frameWidth()) * twipsPerPixel);
    float y = static_cast<float>((event->position().y() + frameWidth()) * twipsPerPixel);
    // Raised for any button and before the current cell moves. What follows reads the event again,
    // so the handler's changes to these variables do not alter it.
    if (MouseDown) raiseEvent(this, [&] { MouseDown(button, shift, x, y); });
    if (event->button() != Qt::LeftButton) return;
    const auto cell = cellAt(event->position().toPoint());
    // A press on a fixed cell or beyond the last one neither moves the current cell nor starts a
    // drag, though its release can still raise Click.
    if (!cell || cell->first < fixedRows_ || cell->second < fixedCols_) return;
    dragging_ = true;
    moveTo(cell->first, cell->second, (event->modifiers() & Qt::ShiftModifier) != 0);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    // Dragging extends the selection from the pressed cell. Over fixed cells or outside the grid
    // the far corner stays where it last was.
    if (!dragging_) return;
    const auto cell = cellAt(event->position().toPoint());
    if (cell && cell->first >= fixedRows_ && cell->second >= fixedCols_)
        moveTo(cell->first, cell->second, true);
}

// The release that ends a double click raises no second Click.
void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    // Reads and resets the flag in one step, so it suppresses one release and the next click
    // counts again.
    const bool afterDoubleClick = std::exchange(doubleClicked_, false);
    if (event->button() == Qt::LeftButton && !afterDoubleClick &&
        viewport()->rect().contains(event->position().toPoint()))
        raise(Click);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Qt delivers this event in place of the second press, so the release that follows has to be
    // told apart by this flag.
    doubleClicked_ = true;
    raise(DblClick);
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    raise(GotFocus);
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // Ends the drag with the focus, so that later mouse moves do not go on extending the
    // selection.
    dragging_ = false;
    viewport()->update();
    raise(LostFocus);
}

// ---- drawing ----

void FlexGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& pal = palette();
    // The dark background stays visible to the right of and below the last cells.
    painter.fillRect(viewport()->rect(), pal.color(QPalette::Dark));
    auto paintCell = [&](int32_t r, int32_t c) {
        const QRect rect = cellRect(r, c);
        if (rect.width() <= 0 || rect.height() <= 0) return;
        const bool fixed = r < fixedRows_ || c < fixedCols_;
        const bool current = r == row_ && c == col_;
        // The current cell is left out of the highlight and keeps its own colours, so it stands
        // out within the selection.
        const bool selected = !fixed && !current && isSelected(r, c);
        const CellStyle* style = styleAt(r, c);
        QColor back = fixed ? (backColorFixed_ ? toQColor(backColorFixed_) : pal.color(QPalette::Button))
                            : pal.color(QPalette::Base);
        QColor fore = fixed ? (foreColorFixed_ ? toQColor(foreColorFixed_) : pal.color(QPalette::ButtonText))
                            : pal.color(QPalette::Text);
        // A cell's own colours override the fixed or normal ones, and the selection below
        // overrides both.
        if (style && style->back) back = toQColor(style->back);
        if (style && style->fore) fore = toQColor(style->fore);
        if (selected) {
            back = pal.color(QPalette::Highlight);
            fore = pal.color(QPalette::HighlightedText);
        }
        painter.fillRect(rect, back);
        painter.setPen(pal.color(QPalette::Mid));
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.setPen(fore);
        painter.save();
        // Keeps long text off the grid lines at the right and bottom. The surrounding save and
        // restore stop the clip and the cell's font from carrying over to the next cell.
        painter.setClipRect(rect.adjusted(0, 0, -1, -1));
        QString text = cells_[r][c];
        if (style) {
            QFont f = font();
            if (!style->fontName.isEmpty()) f.setFamily(style->fontName);
            if (style->fontSize > 0) f.setPixelSize(std::max(1, ui::fontPixels(style->fontSize)));
            if (style->bold) f.setBold(*style->bold);
            if (isSymbolFont(style->fontName)) {
                f.setFamily(symbolFamily());
                text = symbolText(style->fontName, text);
            }
            painter.setFont(f);
        }
        // Alignment is judged from the stored text, not from the substituted symbols.
        painter.drawText(rect.adjusted(2, 0, -3, -1), alignmentFor(r, c, cells_[r][c]) | Qt::TextSingleLine,
                         text);
        painter.restore();
        if (current && hasFocus()) {
            painter.setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
            painter.drawRect(rect.adjusted(1, 1, -2, -2));
        }
    };
    auto visibleRows = [&] {
        std::vector<int32_t> rows;
        for (int32_t r = 0; r < fixedRows_; ++r) rows.push_back(r);
        // Stops at the first row that starts below the viewport, so the cost depends on what is
        // shown rather than on the size of the grid.
        for (int32_t r = topRow_; r < Rows() && cellRect(r, 0).top() < viewport()->height(); ++r)
            rows.push_back(r);
        return rows;
    }();
    std::vector<int32_t> visibleCols;
    for (int32_t c = 0; c < fixedCols_; ++c) visibleCols.push_back(c);
    for (int32_t c = leftCol_; c < cols_ && cellRect(0, c).left() < viewport()->width(); ++c)
        visibleCols.push_back(c);
    // Scrollable cells first, then the fixed ones over them.
    for (int32_t r : visibleRows)
        for (int32_t c : visibleCols)
            if (r >= fixedRows_ && c >= fixedCols_) paintCell(r, c);
    for (int32_t r : visibleRows)
        for (int32_t c : visibleCols)
            if (r < fixedRows_ || c < fixedCols_) paintCell(r, c);
}

// The design's properties are not used here; FlexGridControl::applyDesign takes the counts from
// them.
std::unique_ptr<ui::Control> makeFlexGrid(QWidget* parent, const ui::Props&) {
    return std::make_unique<FlexGridControl>(parent);
}

// Key and focus events reach the window's handlers through the runtime; the grid raises the rest.
FlexGridControl::FlexGridControl(QWidget* parent) : Control(new FlexGrid(parent)) {
    FlexGrid* g = grid();
    g->Click = [this] { raise(&ui::Events::Click); };
    g->DblClick = [this] { raise(&ui::Events::DblClick); };
    g->EnterCell = [this] { raise(&ui::Events::EnterCell); };
    g->LeaveCell = [this] { raise(&ui::Events::LeaveCell); };
    g->RowColChange = [this] { raise(&ui::Events::RowColChange); };
    g->SelChange = [this] { raise(&ui::Events::SelChange); };
    g->Scroll = [this] { raise(&ui::Events::Scroll); };
    g->MouseDown = [this](int& button, int& shift, float& x, float& y) {
        raise(&ui::Events::MouseDown, button, shift, x, y);
    };
}

// Rows and columns are set before the fixed ones, which must stay fewer.
void FlexGridControl::applyDesign(const ui::Props& props) {
    Control::applyDesign(props);
    FlexGrid* g = grid();
    // Fewer fixed rows and columns first (always allowed), so one row without fixed ones stays one.
    if (props.rows > 0 || props.cols > 0) {
        g->setFixedRows(std::min(props.fixedRows, g->FixedRows()));
        g->setFixedCols(std::min(props.fixedCols, g->FixedCols()));
    }
    // The max keeps setRows from raising an error when the design asks for no more rows than are
    // fixed at this point.
    if (props.rows > 0) g->setRows(std::max(props.rows, g->FixedRows() + 1));
    if (props.cols > 0) g->setCols(std::max(props.cols, g->FixedCols() + 1));
    if (props.rows > 0 || props.cols > 0) {
        // Now that the counts are final, the fixed ones can grow to the design's values, capped to
        // leave one scrollable: 3 rows with 5 fixed ones requested get min(5, 2) = 2.
        g->setFixedRows(std::min(props.fixedRows, g->Rows() - 1));
        g->setFixedCols(std::min(props.fixedCols, g->Cols() - 1));
    }
}

}  // namespace controls
