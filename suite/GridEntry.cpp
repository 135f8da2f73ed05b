#include "suite/GridEntry.h"

#include <QSet>

namespace suite {

namespace {
// The locked columns of each grid, kept beside the widget.
const char* lockedProperty = "lockedColumns";
}  // namespace

std::unique_ptr<ui::Control> makeGridEntry(QWidget* parent, const ui::Props& props) {
    (void)props;
    return std::make_unique<GridEntry>(parent);
}

GridEntry::GridEntry(QWidget* parent) : FlexGridControl(parent) {}

void GridEntry::LockColumn(int32_t col, bool locked) {
    QList<QVariant> cols = grid()->property(lockedProperty).toList();
    cols.removeAll(col);
    if (locked) cols << col;
    grid()->setProperty(lockedProperty, cols);
}

bool GridEntry::ColumnLocked(int32_t col) const {
    return grid()->property(lockedProperty).toList().contains(col);
}

void GridEntry::setClearGrid(bool clear) {
    if (clear) grid()->Clear();
}

}  // namespace suite
