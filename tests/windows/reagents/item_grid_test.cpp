// The item grid stand-in: what the panel and the posting rely on.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/vb/Error.h"
#include "suite/ItemGrid.h"

namespace {

TEST(ItemGrid, CellsReadBackWhatWasWrittenAndEmptyOtherwise) {
    QWidget parent;
    suite::ItemGrid grid(&parent);
    EXPECT_EQ(grid.Rows(), suite::ItemGrid::initialRows);

    grid.setCols(8);
    grid.setRows(4);
    grid.SetCellText(3, 7, "Hemotech");

    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.CellText(3, 7).toText(), "Hemotech");
    EXPECT_EQ(grid.CellText(2, 7).toText(), "");  // never written
    EXPECT_EQ(grid.CellText(9, 9).toText(), "");  // outside the grid
    try {
        grid.SetCellText(4, 0, "x");
        FAIL() << "a write outside the grid was accepted";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 381);
    }
    grid.setRows(2);
    EXPECT_EQ(grid.CellText(3, 7).toText(), "");  // the dropped row is gone
}

TEST(ItemGrid, SetUpCallsAreRecordedAndChangeNoCell) {
    QWidget parent;
    suite::ItemGrid grid(&parent);
    grid.setCols(8);
    grid.SetCellText(1, 1, "IT-1");

    grid.setStyleBits(112);
    grid.Redraw();
    grid.SetCellStyle(1, 1, 3, "");
    grid.SetColWidths(100, 700, 3500, 1000, 500, 800, 800, 2500);

    EXPECT_EQ(grid.CellText(1, 1).toText(), "IT-1");
    EXPECT_EQ(grid.ColWidth(2), 3495);  // kept in whole pixels of 15 twips
    EXPECT_EQ(grid.calls().mid(2),
              (QStringList{"setStyleBits(112)", "Redraw()", "SetCellStyle(1, 1, 3, \"\")",
                           "SetColWidths(100, 700, 3500, 1000, 500, 800, 800, 2500)"}));
}

}  // namespace
