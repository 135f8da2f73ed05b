/*
 * Keeps a table of text cells for other code to fill and read, and logs the calls made on it. Row
 * count, column count, cell texts and column widths act on the Qt table; the remaining setters
 * only add a line to the log through note. Widths come in as twips and are held as whole pixels.
 */
#include "suite/ItemGrid.h"

#include <QHeaderView>

#include "platform/vb/Error.h"

namespace suite {

namespace {

constexpr int kTwipsPerPixel = 15;

// Joins the numbers for a log line: {3, 120} becomes "3, 120".
QString args(std::initializer_list<qlonglong> values) {
    QStringList out;
    for (qlonglong v : values) out << QString::number(v);
    return out.join(QLatin1String(", "));
}

}  // namespace

std::unique_ptr<ui::Control> makeItemGrid(QWidget* parent, const ui::Props&) {
    return std::make_unique<ItemGrid>(parent);
}

ItemGrid::ItemGrid(QWidget* parent) : Control(new QTableWidget(initialRows, initialCols, parent)) {
    // The user cannot type into a cell; texts change only through code. Qt's own headers are
    // hidden because heading row 0 is an ordinary table row.
    table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table()->horizontalHeader()->hide();
    table()->verticalHeader()->hide();
}

QTableWidget* ItemGrid::table() const { return static_cast<QTableWidget*>(widget()); }

int16_t ItemGrid::Rows() const { return static_cast<int16_t>(table()->rowCount()); }

void ItemGrid::setRows(int16_t rows) {
    // Recorded before the check, so a refused negative count is in the log too.
    note(QStringLiteral("setRows(%1)").arg(rows));
    if (rows < 0) vb::raise(vb::errInvalidPropertyValue);
    table()->setRowCount(rows);
}

void ItemGrid::setCols(int16_t cols) {
    note(QStringLiteral("setCols(%1)").arg(cols));
    if (cols < 0) vb::raise(vb::errInvalidPropertyValue);
    table()->setColumnCount(cols);
}

void ItemGrid::SetCellText(int16_t row, int16_t col, const QString& text) {
    // The text is put in last, so a "%1" inside it is logged as it stands.
    note(QStringLiteral("SetCellText(%1, %2, \"%3\")").arg(row).arg(col).arg(text));
    if (row < 0 || col < 0 || row >= table()->rowCount() || col >= table()->columnCount())
        vb::raise(381, QStringLiteral("Subscript out of range"));
    // The table owns the new item and deletes the one it replaces.
    table()->setItem(row, col, new QTableWidgetItem(text));
}

com::Variant ItemGrid::CellText(int16_t row, int16_t col) const {
    // Qt gives a null item for a cell never written as well as for one outside the table; both
    // read as empty text.
    const QTableWidgetItem* item = table()->item(row, col);
    return com::Variant(item ? item->text() : QString());
}

void ItemGrid::SetColWidths(int16_t w0, int16_t w1, int16_t w2, int16_t w3, int16_t w4, int16_t w5,
                            int16_t w6, int16_t w7) {
    note(QStringLiteral("SetColWidths(%1)").arg(args({w0, w1, w2, w3, w4, w5, w6, w7})));
    const int16_t widths[] = {w0, w1, w2, w3, w4, w5, w6, w7};
    // Stops at the last column there is, so widths for missing columns are dropped. The division
    // cuts to whole pixels: 100 twips become 6 pixels, which ColWidth reports as 90.
    for (int c = 0; c < 8 && c < table()->columnCount(); ++c)
        table()->setColumnWidth(c, widths[c] / kTwipsPerPixel);
}

int16_t ItemGrid::ColWidth(int16_t col) const {
    return static_cast<int16_t>(table()->columnWidth(col) * kTwipsPerPixel);
}

void ItemGrid::setStyleBits(int32_t value) { note(QStringLiteral("setStyleBits(%1)").arg(value)); }
void ItemGrid::setRowHeightHint(int16_t value) { note(QStringLiteral("setRowHeightHint(%1)").arg(value)); }
void ItemGrid::setHeadingVisible(bool value) {
    note(QStringLiteral("setHeadingVisible(%1)").arg(value ? "True" : "False"));
}
void ItemGrid::setHeadingRows(int16_t value) { note(QStringLiteral("setHeadingRows(%1)").arg(value)); }
void ItemGrid::setHeadingCols(int16_t value) { note(QStringLiteral("setHeadingCols(%1)").arg(value)); }
void ItemGrid::Redraw() { note(QStringLiteral("Redraw()")); }
void ItemGrid::SetSelectionStyle(int16_t kind, int32_t value) {
    note(QStringLiteral("SetSelectionStyle(%1)").arg(args({kind, value})));
}
void ItemGrid::SetCellStyle(int16_t row, int16_t col, int32_t style, const QString& text) {
    note(QStringLiteral("SetCellStyle(%1, \"%2\")").arg(args({row, col, style}), text));
}
void ItemGrid::SetHeadingStyle(int16_t kind, int32_t value) {
    note(QStringLiteral("SetHeadingStyle(%1)").arg(args({kind, value})));
}
void ItemGrid::FitColumn(int16_t col) { note(QStringLiteral("FitColumn(%1)").arg(col)); }

}  // namespace suite
