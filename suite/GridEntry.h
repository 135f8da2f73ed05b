#pragma once
// The suite's grid-entry control (prjTindrel.GridEntry): rows and columns of text cells with
// fixed columns at the left and heading row 0, entered cell by cell through its editor (see
// EntryGrid). Enter leaves the current cell where it is: the window moves it. ClearGrid set to
// True empties every cell.
#include "suite/EntryGrid.h"

namespace suite {

class GridEntry : public EntryGrid {
public:
    explicit GridEntry(QWidget* parent);

    void setClearGrid(bool clear);
};

std::unique_ptr<ui::Control> makeGridEntry(QWidget* parent, const ui::Props& props);

}  // namespace suite

namespace ui {
inline constexpr Kind GridEntry{"prjTindrel.GridEntry", &suite::makeGridEntry};
}  // namespace ui
