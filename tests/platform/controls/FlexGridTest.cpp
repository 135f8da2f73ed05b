/*
 * Exercises FlexGrid as VB code and a user would: through its properties, through data binding,
 * and through clicks and keys sent by the input helpers. The Grid fixture builds a filled, visible
 * grid and logs its events by name, so a test can compare both the resulting state and the exact
 * order of events. Moving the current cell in code leaves the log empty, while the same move by
 * mouse or key fills it, and several tests rely on that to set up a start position. Cell looks and
 * colours are checked by reading properties back and, where drawing matters, by looking at the
 * pixels of a grabbed image.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include "input.h"
#include "platform/controls/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/vb/Error.h"

using controls::FlexGrid;
using testing::ElementsAre;

namespace {

// Returns the number of the VB error that the action raises, or 0 if it raises none, so a table
// can hold allowed calls next to refused ones. Exceptions of other types pass through and fail the
// test.
int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

// A shown 4 x 3 grid, one fixed row and column, cells "r,c", recording its events.
struct Grid {
    FlexGrid grid;
    QStringList events;

    // The size is set before the cells are filled, since setTextMatrix refuses a cell outside the
    // grid. The handlers come last, so filling and showing the grid leave no entries in the log.
    Grid(int rows = 4, int cols = 3) {
        grid.resize(600, 400);
        grid.setRows(rows);
        grid.setCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) grid.setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
        grid.show();
        // Builds a handler that adds a fixed name to the log. It keeps the address of this
        // fixture, so a Grid has to stay where it was built and must not be copied. The name is
        // kept as a pointer, which is fine for the string literals passed here.
        auto log = [this](const char* name) { return [this, name] { events << name; }; };
        grid.Click = log("Click");
        grid.DblClick = log("DblClick");
        grid.EnterCell = log("EnterCell");
        grid.LeaveCell = log("LeaveCell");
        grid.RowColChange = log("RowColChange");
        grid.SelChange = log("SelChange");
        grid.Scroll = log("Scroll");
        grid.KeyDown = [this](int& keyCode, int shift) {
            events << QString("KeyDown %1 %2").arg(keyCode).arg(shift);
        };
        grid.KeyPress = [this](int& keyAscii) { events << QString("KeyPress %1").arg(keyAscii); };
    }

    // The centre of a cell in viewport pixels, from the grid's own cell geometry.
    QPoint centreOf(int row, int col) {
        // CellLeft and the other geometry properties describe the current cell, so the grid is
        // moved to the wanted cell and then back. These moves raise no events, which lets a test
        // call this in the middle of a recorded sequence.
        const int savedRow = grid.Row(), savedCol = grid.Col();
        grid.setRow(row);
        grid.setCol(col);
        // Cell geometry has 15 units to the pixel and starts at the outer edge of the frame, while
        // viewport pixels start inside it. For cell 2,2 with columns of 960 and rows of 240, the
        // centre lies 1920 + 480 = 2400 units across and 480 + 120 = 600 down from the inner edge,
        // so the point is 160,40.
        const QPoint p((grid.CellLeft() + grid.CellWidth() / 2) / 15 - grid.frameWidth(),
                       (grid.CellTop() + grid.CellHeight() / 2) / 15 - grid.frameWidth());
        grid.setRow(savedRow);
        grid.setCol(savedCol);
        return p;
    }
};

}  // namespace

TEST(FlexGrid, StartsWithTheGridsDesignShape) {
    FlexGrid grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    // The current cell starts as the first one outside the fixed row and column.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Bands(), 1);
}

// A design of one row without fixed rows or columns keeps its one row.
TEST(FlexGrid, DesignOfOneRowWithoutFixedOnesKeepsOneRow) {
    ui::Form w("frmGrid", {.caption = "Grid", .width = 3000, .height = 1500},
               {{"grdAdd",
                 ui::FlexGrid,
                 {.width = 1200, .height = 600, .rows = 1, .cols = 5, .fixedRows = 0, .fixedCols = 0}}});
    w.Load();
    FlexGrid& grid = *w.control<controls::FlexGridControl>("grdAdd").grid();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.FixedCols(), 0);
}

TEST(FlexGrid, GrowingKeepsCellsAndShrinkingDropsTheLastOnes) {
    Grid g;
    g.grid.setRows(6);
    g.grid.setCols(5);
    EXPECT_EQ(g.grid.TextMatrix(3, 2), "3,2");
    EXPECT_EQ(g.grid.TextMatrix(5, 4), "");
    // Put the current cell in the last row and column, both of which the shrink below removes. It
    // then has to land on the last cell left, 2,1.
    g.grid.setRow(5);
    g.grid.setCol(4);
    g.grid.setRows(3);
    g.grid.setCols(2);
    EXPECT_EQ(g.grid.TextMatrix(2, 1), "2,1");
    EXPECT_EQ(g.grid.Row(), 2) << "the current row follows the shrink";
    EXPECT_EQ(g.grid.Col(), 1);
    // Growing again must not bring back the old text "3,1".
    g.grid.setRows(4);
    EXPECT_EQ(g.grid.TextMatrix(3, 1), "") << "a row dropped by the shrink comes back empty";
}

TEST(FlexGrid, RefusesRowsColumnsAndCellsOutsideTheGrid) {
    Grid g;  // 4 rows, 3 columns, 1 fixed row and column
    struct Case {
        const char* what;
        std::function<void(FlexGrid&)> action;
        int error;
    };
    // Cell and width lookups report a bad subscript, while the row and column properties have
    // error numbers of their own. At least one scrollable row and column must remain, so with one
    // fixed row Rows can't become 1, and with 4 rows FixedRows can't become 4.
    const Case cases[] = {
        {"TextMatrix row past the end", [](FlexGrid& x) { x.TextMatrix(4, 0); }, controls::flexErrSubscript},
        {"TextMatrix negative column", [](FlexGrid& x) { x.setTextMatrix(0, -1, "a"); },
         controls::flexErrSubscript},
        {"ColWidth past the end", [](FlexGrid& x) { x.ColWidth(3); }, controls::flexErrSubscript},
        {"Row past the end", [](FlexGrid& x) { x.setRow(4); }, controls::flexErrInvalidRow},
        {"Col past the end", [](FlexGrid& x) { x.setCol(3); }, controls::flexErrInvalidCol},
        {"Rows not beyond the fixed rows", [](FlexGrid& x) { x.setRows(1); }, controls::flexErrInvalidRow},
        {"Cols not beyond the fixed columns", [](FlexGrid& x) { x.setCols(1); }, controls::flexErrInvalidCol},
        {"FixedRows as many as Rows", [](FlexGrid& x) { x.setFixedRows(4); }, controls::flexErrInvalidRow},
        {"Row in a fixed row is allowed", [](FlexGrid& x) { x.setRow(0); }, 0},
    };
    // The cases share one grid, so a refused call that still changed the shape would show up here
    // and disturb the cases after it.
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { c.action(g.grid); }), c.error) << c.what;
        EXPECT_EQ(g.grid.Rows(), 4) << c.what;
        EXPECT_EQ(g.grid.Cols(), 3) << c.what;
    }
}

TEST(FlexGrid, TextIsTheCurrentCell) {
    Grid g;
    g.grid.setRow(2);
    // Column 0 is fixed, yet code may make it current. A click or an arrow key can't.
    g.grid.setCol(0);
    EXPECT_EQ(g.grid.Text(), "2,0");
    g.grid.setText("x");
    EXPECT_EQ(g.grid.TextMatrix(2, 0), "x");
    EXPECT_TRUE(g.events.isEmpty()) << "moves made in code raise no event";
}

TEST(FlexGrid, AddItemSplitsTabsAndRemoveItemKeepsOneScrollableRow) {
    // One heading row and one scrollable row, so the added item becomes row 2.
    Grid g(2, 3);
    g.grid.AddItem("a\tb\tc\td");
    EXPECT_EQ(g.grid.Rows(), 3);
    EXPECT_EQ(g.grid.TextMatrix(2, 0), "a");
    EXPECT_EQ(g.grid.TextMatrix(2, 2), "c") << "cells beyond the columns are dropped";
    g.grid.setRow(2);
    g.grid.setCol(1);
    g.grid.setCellFontName("WINGDINGS");  // an added row's cells take looks of their own
    EXPECT_EQ(g.grid.CellFontName(), "WINGDINGS");
    g.grid.setRow(1);
    EXPECT_NE(g.grid.CellFontName(), "WINGDINGS");
    // Paints the grid while one cell has a font of its own and the others don't.
    EXPECT_FALSE(g.grid.grab().isNull());
    // With an index the item goes in before that row, so the old row 1 moves down to 2. An item
    // with fewer fields than columns leaves the rest of its row empty.
    g.grid.AddItem("first", 1);
    EXPECT_EQ(g.grid.TextMatrix(1, 0), "first");
    EXPECT_EQ(g.grid.TextMatrix(1, 1), "");
    EXPECT_EQ(g.grid.TextMatrix(2, 0), "1,0");
    // The rows are now the heading, "first", "1,0" and "a". Each removal pulls the next row up to
    // index 1, so the two calls take "first" and "1,0" and leave "a". Removing that one too would
    // leave no scrollable row, so it is refused.
    g.grid.RemoveItem(1);
    g.grid.RemoveItem(1);
    EXPECT_EQ(g.grid.Rows(), 2);
    EXPECT_EQ(g.grid.TextMatrix(1, 0), "a");
    EXPECT_EQ(errorOf([&] { g.grid.RemoveItem(1); }), controls::flexErrLastRow);
}

TEST(FlexGrid, ClearEmptiesEveryCellAndKeepsTheShape) {
    Grid g;
    g.grid.setColWidth(1, 2000);
    g.grid.Clear();
    EXPECT_EQ(g.grid.Rows(), 4);
    EXPECT_EQ(g.grid.Cols(), 3);
    EXPECT_EQ(g.grid.TextMatrix(0, 0), "");
    EXPECT_EQ(g.grid.TextMatrix(3, 2), "");
    // Clear empties the text but leaves a column width set earlier alone.
    EXPECT_EQ(g.grid.ColWidth(1), 2000);
}

TEST(FlexGrid, CellGeometryFollowsWidthsHeightsAndScrolling) {
    Grid g(30, 4);
    g.grid.setColWidth(0, 300);
    g.grid.setColWidth(1, 1200);
    g.grid.setColWidth(2, 0);
    g.grid.setRowHeight(1, 480);
    // The frame width in cell units, because CellLeft and CellTop are measured from outside the
    // frame.
    const int border = g.grid.frameWidth() * 15;
    struct Case {
        int row, col, left, top, width, height;
    };
    // An offset is the sum of the sizes before it. Row 2 starts at 240 + 480 = 720, and column 3
    // starts at 300 + 1200 + 0 = 1500. Column 2 has no width, so it begins at the same place as
    // column 3.
    const Case cases[] = {
        {0, 0, border, border, 300, 240},
        {1, 1, border + 300, border + 240, 1200, 480},
        {2, 3, border + 1500, border + 720, 960, 240},
        {2, 2, border + 1500, border + 720, 0, 240},
    };
    for (const auto& c : cases) {
        g.grid.setRow(c.row);
        g.grid.setCol(c.col);
        EXPECT_EQ(g.grid.CellLeft(), c.left) << c.row << "," << c.col;
        EXPECT_EQ(g.grid.CellTop(), c.top) << c.row << "," << c.col;
        EXPECT_EQ(g.grid.CellWidth(), c.width) << c.row << "," << c.col;
        EXPECT_EQ(g.grid.CellHeight(), c.height) << c.row << "," << c.col;
    }
    // A width of -1 asks for the default again, unlike 0, which hides the column.
    g.grid.setColWidth(2, -1);
    EXPECT_EQ(g.grid.ColWidth(2), FlexGrid::defaultColWidth);

    g.grid.setTopRow(3);
    EXPECT_EQ(g.grid.TopRow(), 3);
    // Scrolling raises Scroll even when code does it. The many setRow and setCol calls above have
    // added nothing to the log.
    EXPECT_THAT(g.events, ElementsAre("Scroll"));
    g.grid.setRow(3);
    g.grid.setCol(1);
    EXPECT_EQ(g.grid.CellTop(), border + 240) << "the top row sits under the fixed row";
}

TEST(FlexGrid, ClickOnAnotherCellRaisesTheCellEventsThenClick) {
    Grid g;
    // The move starts from 1,1, so row and column both change, and still each cell event comes
    // once.
    input::click(g.grid.viewport(), g.centreOf(2, 2));
    EXPECT_EQ(g.grid.Row(), 2);
    EXPECT_EQ(g.grid.Col(), 2);
    EXPECT_THAT(g.events, ElementsAre("LeaveCell", "EnterCell", "RowColChange", "SelChange", "Click"));

    g.events.clear();
    input::click(g.grid.viewport(), g.centreOf(2, 2));
    EXPECT_THAT(g.events, ElementsAre("Click")) << "the same cell raises no cell event";

    g.events.clear();
    // A click on the fixed row raises Click but leaves the current cell and the selection as they
    // were.
    input::click(g.grid.viewport(), g.centreOf(0, 1));
    EXPECT_EQ(g.grid.Row(), 2) << "a heading is not made current";
    EXPECT_THAT(g.events, ElementsAre("Click"));
}

TEST(FlexGrid, LeaveCellSeesTheOldCellAndEnterCellTheNewOne) {
    Grid g;
    QStringList seen;
    // Text reads the current cell, so these handlers show when the move happens: after LeaveCell
    // returns and before EnterCell is called.
    g.grid.LeaveCell = [&] { seen << "leave " + g.grid.Text(); };
    g.grid.EnterCell = [&] { seen << "enter " + g.grid.Text(); };
    input::click(g.grid.viewport(), g.centreOf(3, 1));
    EXPECT_THAT(seen, ElementsAre("leave 1,1", "enter 3,1"));
}

TEST(FlexGrid, DoubleClickRaisesClickThenDblClick) {
    Grid g;
    // Cell 1,1 is already current, so no cell events come before the clicks.
    input::doubleClick(g.grid.viewport(), g.centreOf(1, 1));
    EXPECT_THAT(g.events, ElementsAre("Click", "DblClick"));
}

TEST(FlexGrid, ArrowKeysMoveWithinTheScrollableCells) {
    struct Case {
        const char* what;
        // key is the Qt key that is sent, and keyCode is the VB code that the KeyDown handler
        // should get for it.
        int startRow, startCol, key, keyCode;
        int row, col;
        bool moves;
    };
    // The arrows stop at the edge of the scrollable cells and don't wrap or enter the fixed ones.
    // Home goes to the first scrollable column, 1, and keeps the row.
    const Case cases[] = {
        {"down", 1, 1, Qt::Key_Down, 40, 2, 1, true},
        {"down on the last row", 3, 1, Qt::Key_Down, 40, 3, 1, false},
        {"up on the first scrollable row", 1, 1, Qt::Key_Up, 38, 1, 1, false},
        {"right", 1, 1, Qt::Key_Right, 39, 1, 2, true},
        {"left onto the fixed column", 1, 1, Qt::Key_Left, 37, 1, 1, false},
        {"home", 2, 2, Qt::Key_Home, 36, 2, 1, true},
    };
    for (const auto& c : cases) {
        Grid g;
        g.grid.setRow(c.startRow);
        g.grid.setCol(c.startCol);
        input::key(&g.grid, c.key);
        EXPECT_EQ(g.grid.Row(), c.row) << c.what;
        EXPECT_EQ(g.grid.Col(), c.col) << c.what;
        const QString keyDown = QString("KeyDown %1 0").arg(c.keyCode);
        if (c.moves) {
            EXPECT_THAT(g.events, ElementsAre(keyDown, "LeaveCell", "EnterCell", "RowColChange", "SelChange"))
                << c.what;
        } else {
            // The key is still reported when there is nowhere to go, but no cell event follows.
            EXPECT_THAT(g.events, ElementsAre(keyDown)) << c.what;
        }
    }
}

TEST(FlexGrid, AKeyDownHandlerThatClearsTheKeyCodeStopsTheMove) {
    Grid g;
    // Replaces the logging handler, so the empty log below means that no cell event and no
    // KeyPress came either.
    g.grid.KeyDown = [](int& keyCode, int) { keyCode = 0; };
    input::key(&g.grid, Qt::Key_Down);
    EXPECT_EQ(g.grid.Row(), 1);
    EXPECT_TRUE(g.events.isEmpty());
}

TEST(FlexGrid, EnterAndTypedCharactersReachKeyPress) {
    Grid g;
    input::key(&g.grid, Qt::Key_Return);
    input::type(&g.grid, "a");
    // KeyDown reports the key, which is 65 for the A key whatever the case, and KeyPress reports
    // the character, 97 for a small "a".
    EXPECT_THAT(g.events, ElementsAre("KeyDown 13 0", "KeyPress 13", "KeyDown 65 0", "KeyPress 97"));
}

TEST(FlexGrid, ShiftClickExtendsTheSelectionWithoutMovingTheCurrentCell) {
    Grid g;
    g.grid.setSelectionMode(controls::flexSelectionByRow);
    // The selection runs from the current row 1 to the clicked row 3. As the current cell stays,
    // SelChange comes without LeaveCell, EnterCell or RowColChange.
    input::click(g.grid.viewport(), g.centreOf(3, 2), Qt::ShiftModifier);
    EXPECT_EQ(g.grid.Row(), 1);
    EXPECT_EQ(g.grid.RowSel(), 3);
    EXPECT_THAT(g.events, ElementsAre("SelChange", "Click"));
}

TEST(FlexGrid, BindingPutsHeadingsInTheFixedRowAndNullsAsEmptyText) {
    FlexGrid grid;
    // With no fixed column the first field lands in column 0. Two records and the heading row make
    // 3 rows.
    grid.setFixedCols(0);
    grid.bindRows({"EmployeeID", "LastName", "MiddleName"},
                  {{"E1", "DELA CRUZ", com::Null}, {com::Variant(int32_t{7}), com::Null, "M"}});
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "EmployeeID");
    EXPECT_EQ(grid.TextMatrix(0, 2), "MiddleName");
    EXPECT_EQ(grid.TextMatrix(1, 1), "DELA CRUZ");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(2, 0), "7");
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
}

TEST(FlexGrid, BindingAfterAFixedColumnStartsAtColumnOneAndAnEmptyResultLeavesOneBlankRow) {
    FlexGrid grid;
    grid.setRows(5);
    grid.setTextMatrix(4, 1, "old");
    // The fixed column stays in front of the two fields, which makes 3 columns, and its heading is
    // blank. The five earlier rows shrink to the heading and one empty row, as a scrollable row
    // has to remain.
    grid.bindRows({"ID", "Name"}, {});
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 1), "ID");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Name");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
}

TEST(FlexGrid, FormatStringSetsColumnsHeadingsAndAlignments) {
    FlexGrid grid;
    grid.setFixedCols(0);
    // The bar separates columns, and a leading <, ^ or > sets left, centre or right alignment
    // without becoming part of the heading. The first column has no mark, so its single space is
    // the heading itself.
    grid.setFormatString(" |<EmployeeID|^LastName|>License#");
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 0), " ");
    EXPECT_EQ(grid.TextMatrix(0, 1), "EmployeeID");
    EXPECT_EQ(grid.TextMatrix(0, 3), "License#");
    EXPECT_EQ(grid.ColAlignment(1), controls::flexAlignLeftCenter);
    EXPECT_EQ(grid.ColAlignment(2), controls::flexAlignCenterCenter);
    EXPECT_EQ(grid.ColAlignment(3), controls::flexAlignRightCenter);
    EXPECT_GT(grid.ColWidth(1), grid.ColWidth(0)) << "widths fit the headings";
    EXPECT_EQ(grid.FormatString(), " |<EmployeeID|^LastName|>License#");
}

TEST(FlexGrid, KeysScrollTheCurrentRowIntoView) {
    Grid g(40, 3);
    // At 16 pixels a row, 120 pixels have room for seven full rows at most, so row 21 can't be
    // reached without scrolling.
    g.grid.resize(300, 120);
    g.grid.setRow(1);
    for (int i = 0; i < 20; ++i) input::key(&g.grid, Qt::Key_Down);
    EXPECT_EQ(g.grid.Row(), 21);
    EXPECT_GT(g.grid.TopRow(), 1);
    EXPECT_TRUE(g.events.contains("Scroll"));
    const int bottom = g.grid.CellTop() + g.grid.CellHeight();
    // The frame is added because CellTop counts from its outer edge, while the viewport height
    // leaves it out. The product is the viewport's bottom edge in cell units, and the current cell
    // must end at or above it.
    EXPECT_LE(bottom, (g.grid.viewport()->height() + g.grid.frameWidth()) * 15);
}

TEST(FlexGrid, EachCellKeepsItsOwnFontColoursAndAlignmentUntilCleared) {
    Grid g;
    FlexGrid& grid = g.grid;
    grid.setRow(2);
    grid.setCol(1);
    EXPECT_EQ(grid.CellForeColor(), 0u);  // the grid's own
    EXPECT_EQ(grid.CellAlignment(), controls::flexAlignGeneral);
    grid.setCellFontName("WINGDINGS");
    grid.setCellFontSize(12);
    grid.setCellForeColor(255);
    grid.setCellBackColor(0xC0E0FF);
    grid.setCellFontBold(true);
    grid.setCellAlignment(controls::flexAlignCenterTop);
    // The Cell properties act on the current cell, so moving one column over reads the neighbour's
    // look.
    grid.setCol(2);
    EXPECT_EQ(grid.CellForeColor(), 0u) << "the neighbour keeps the grid's look";
    EXPECT_NE(grid.CellFontName(), "WINGDINGS");
    grid.setCol(1);
    EXPECT_EQ(grid.CellFontName(), "WINGDINGS");
    EXPECT_EQ(grid.CellFontSize(), 12.0f);
    EXPECT_EQ(grid.CellForeColor(), 255u);
    EXPECT_EQ(grid.CellBackColor(), 0xC0E0FFu);
    EXPECT_TRUE(grid.CellFontBold());
    EXPECT_EQ(grid.CellAlignment(), controls::flexAlignCenterTop);
    EXPECT_EQ(errorOf([&] { grid.setCellAlignment(10); }), 380);

    grid.RemoveItem(1);  // the looks move with their rows
    grid.setRow(1);
    EXPECT_EQ(grid.CellForeColor(), 255u);
    // Clear takes the cells' own looks away together with their text.
    grid.Clear();
    EXPECT_EQ(grid.CellForeColor(), 0u);
    EXPECT_NE(grid.CellFontName(), "WINGDINGS");
}

TEST(FlexGrid, AMarkInWingdingsKeepsItsTextAndIsDrawnAsACheckMark) {
    EXPECT_EQ(controls::symbolText("WINGDINGS", QString(QChar(0xFC))), QString(QChar(0x2714)));
    EXPECT_EQ(controls::symbolText("Wingdings", "a"), "a");  // a character without a symbol stays
    EXPECT_EQ(controls::symbolText("Arial", QString(QChar(0xFC))), QString(QChar(0xFC)));

    // Paints the same grid with or without the mark character. The font, size and colour are set
    // in both cases, so the two images should differ just by the glyph.
    auto paintMark = [](bool mark) {
        Grid g;
        g.grid.setRow(1);
        g.grid.setCol(1);
        g.grid.setTextMatrix(1, 1, mark ? QString(QChar(0xFC)) : QString());
        g.grid.setCellFontName("WINGDINGS");
        g.grid.setCellFontSize(12);
        g.grid.setCellForeColor(255);
        g.grid.setRow(3);  // the mark cell is not the current one
        return g.grid.grab().toImage();
    };
    const QImage marked = paintMark(true), empty = paintMark(false);
    int red = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            const QColor c = marked.pixelColor(x, y);
            // Colour 255 is pure red, as the low byte is red. The limits leave room for the
            // blended pixels at the edges of the glyph, and comparing with the empty image leaves
            // out red that is there without the mark.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80 && c != empty.pixelColor(x, y)) ++red;
        }
    EXPECT_GT(red, 15) << "a red glyph is drawn in the marked cell";
}

TEST(FlexGrid, FixedCellsTakeTheirOwnColours) {
    Grid g;
    g.grid.setBackColorFixed(0xDB9B15);
    g.grid.setForeColorFixed(0x80FFFF);
    EXPECT_EQ(g.grid.BackColorFixed(), 0xDB9B15u);
    const QImage image = g.grid.grab().toImage();
    // Column 0 is 960 units or 64 pixels wide, so the point is 94,4, inside the 16-pixel heading
    // row.
    const QPoint inHeading(g.grid.ColWidth(0) / 15 + 30, 4);  // row 0, column 1, left of its text
    // The bytes of a grid colour run blue, green, red from the top, so 0xDB9B15 is red 0x15, green
    // 0x9B and blue 0xDB.
    EXPECT_EQ(image.pixelColor(inHeading), QColor(0x15, 0x9B, 0xDB));
}

TEST(FlexGrid, ARowOfHeightZeroIsHiddenAndRowPositionsFollowTheScrolling) {
    Grid g(30, 3);
    FlexGrid& grid = g.grid;
    grid.resize(600, 120);
    const int32_t row = FlexGrid::defaultRowHeight;
    // Row positions start inside the frame, so row 0 is at 0, where CellTop would include the
    // border.
    EXPECT_EQ(grid.RowPos(0), 0);
    EXPECT_EQ(grid.RowPos(3), 3 * row);
    grid.setRowHeight(2, 0);
    EXPECT_FALSE(grid.RowIsVisible(2));
    // Rows 0 and 1 are all that is left above row 3, now that row 2 takes no space.
    EXPECT_EQ(grid.RowPos(3), 2 * row);
    EXPECT_TRUE(grid.RowIsVisible(1));
    // Row 21 starts 20 visible rows down, at 320 pixels, well below a grid 120 pixels high.
    EXPECT_FALSE(grid.RowIsVisible(21));
    // Rows 1 to 19 scroll away and the fixed row stays, so row 21 is now the third one shown.
    grid.setTopRow(20);
    EXPECT_TRUE(grid.RowIsVisible(21));
    EXPECT_FALSE(grid.RowIsVisible(5));
    EXPECT_EQ(grid.RowPos(20), row);  // just below the fixed row
    EXPECT_EQ(grid.ColPos(2), 2 * FlexGrid::defaultColWidth);
    EXPECT_TRUE(grid.ColIsVisible(2));
}
