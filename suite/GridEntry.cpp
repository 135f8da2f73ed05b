/*
 * Empties the grid when ClearGrid is set to True, closing the cell editor first; False does
 * nothing.
 */
#include "suite/GridEntry.h"

namespace suite {

std::unique_ptr<ui::Control> makeGridEntry(QWidget* parent, const ui::Props&) {
    return std::make_unique<GridEntry>(parent);
}

GridEntry::GridEntry(QWidget* parent) : EntryGrid(parent) {}

void GridEntry::setClearGrid(bool clear) {
    if (!clear) return;
    closeEditor();
    grid()->Clear();
}

}  // namespace suite
