// The cell-entry grid on a small window, driven by real keys and clicks: navigation with Enter
// and the arrows, key filters, the spinner, the per-column tables' bounds, events a host changes,
// and the saved settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "GridHost.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/UpDown.h"
#include "platform/vb/Error.h"

using gridtest::click;
using gridtest::editorShown;
using gridtest::press;
using gridtest::typeKeys;
using gridtest::whileShown;
using numeric::grdEntry;
using testing::ElementsAre;

namespace {

// A grid of 16 columns and 5 rows with the given columns enabled.
void shape(grdEntry& g, std::initializer_list<int> enabled, int rows = 5, int cols = 16) {
    // The grid is sized before its columns are enabled. Columns not listed keep their state, so a
    // second call on the same grid adds enabled columns and does not switch the earlier ones off.
    g.setCols(cols);
    g.setRows(rows);
    for (int c : enabled) g.EnableColumn(static_cast<int16_t>(c), true);
}

// The row is written first, then the column, and each write runs the enter step. A move from 1,1
// to 2,3 therefore passes through 2,1, which is why tests clear the log after it.
void moveTo(grdEntry& g, int row, int col) {
    g.setRow(row);
    g.setCol(col);
}

}  // namespace

// One key press: the start cell, the columns switched off once the editor stands there, the key,
// and the cell and editor state expected afterwards.
struct NavigationCase {
    const char* what;
    std::vector<int> enabled;
    int row, col;                   // where the editor starts
    std::vector<int> disableAfter;  // columns the host disables once the editor is there
    int key;
    int expectedRow, expectedCol;
    bool editorAfter;
};

class Navigation : public ::testing::TestWithParam<NavigationCase> {};

// The editor is placed on an enabled column first, then the columns in disableAfter are switched
// off, and then the key is pressed. That order lets a case start in an editor although no enabled
// column is left when the key is handled.
TEST_P(Navigation, MovesTheEditorAsTheKeyAsks) {
    const NavigationCase& c = GetParam();
    frmGridHost w;
    bool focusInGrid = false;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        g.setCols(16);
        g.setRows(5);
        for (int e : c.enabled) g.EnableColumn(static_cast<int16_t>(e), true);
        moveTo(g, c.row, c.col);
        // The keys of these cases must go through the editor. If the grid had the focus instead,
        // its own key handling would be tested.
        ASSERT_TRUE(g.txtEntry()->hasFocus());
        for (int d : c.disableAfter) g.EnableColumn(static_cast<int16_t>(d), false);
        press(w, c.key);
        EXPECT_EQ(g.Row(), c.expectedRow);
        EXPECT_EQ(g.col(), c.expectedCol);
        EXPECT_EQ(editorShown(g), c.editorAfter);
        // Noted while the window is still shown, because the focus cannot be asked for once it has
        // closed. The check for cases without an editor follows below.
        focusInGrid = g.grid()->hasFocus();
        if (c.editorAfter) {
            EXPECT_TRUE(g.txtEntry()->hasFocus());
        }
    });
    if (!c.editorAfter) {
        EXPECT_TRUE(focusInGrid) << "the focus stays in the grid";
    }
}

// The grid has columns 0 to 15 and rows 0 to 4. Enter looks to the right, then goes on to the next
// row: 2,8 leads to 3,3. On the last row it wraps within the row, 4,8 to 4,3, and 4,15 stays. With
// no enabled column it ends in column 0 of the next row, and from the last column the row advances
// twice, 1,15 to 3,0, but not beyond row 4. Arrows move one cell and do not skip disabled columns.
INSTANTIATE_TEST_SUITE_P(
    grdEntry, Navigation,
    ::testing::Values(
        NavigationCase{"EnterToTheNextEnabledColumn", {3, 8}, 2, 3, {}, Qt::Key_Return, 2, 8, true},
        NavigationCase{"EnterWrapsToTheNextRow", {3, 8}, 2, 8, {}, Qt::Key_Return, 3, 3, true},
        NavigationCase{"EnterOnTheLastRowWrapsInTheRow", {3, 8}, 4, 8, {}, Qt::Key_Return, 4, 3, true},
        NavigationCase{"EnterOnTheLastCellDoesNothing", {3, 15}, 4, 15, {}, Qt::Key_Return, 4, 15, true},
        NavigationCase{"EnterWithNoEnabledColumn", {3}, 2, 3, {3}, Qt::Key_Return, 3, 0, false},
        NavigationCase{"EnterWithNoneFromTheLastColumn", {15}, 1, 15, {15}, Qt::Key_Return, 3, 0, false},
        NavigationCase{"EnterWithNoneOnTheLastRow", {3}, 4, 3, {3}, Qt::Key_Return, 4, 0, false},
        NavigationCase{
            "EnterWithNoneFromTheLastColumnOntoTheLastRow", {15}, 3, 15, {15}, Qt::Key_Return, 4, 0, false},
        NavigationCase{"UpOnRowOneDoesNothing", {3}, 1, 3, {}, Qt::Key_Up, 1, 3, true},
        NavigationCase{"UpMovesUp", {3}, 3, 3, {}, Qt::Key_Up, 2, 3, true},
        NavigationCase{"DownOnTheLastRowDoesNothing", {3}, 4, 3, {}, Qt::Key_Down, 4, 3, true},
        NavigationCase{"DownMovesDown", {3}, 1, 3, {}, Qt::Key_Down, 2, 3, true},
        NavigationCase{"LeftOnColumnOneDoesNothing", {1}, 2, 1, {}, Qt::Key_Left, 2, 1, true},
        NavigationCase{"RightOnTheLastColumnDoesNothing", {15}, 2, 15, {}, Qt::Key_Right, 2, 15, true},
        NavigationCase{"RightOntoADisabledColumnHidesTheEditor", {3}, 2, 3, {}, Qt::Key_Right, 2, 4, false},
        NavigationCase{"LeftDoesNotSkipDisabledColumns", {3, 8}, 2, 8, {}, Qt::Key_Left, 2, 7, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Three Enter presses cover the three routes: within the row from 2,3 to 2,8, on to the next row
// from 2,8 to 3,3, and from the last column at 3,15 to 4,3. The log is cleared before each press
// and copied after it, and the copies are compared once the window has closed.
TEST(grdEntry, EnterRaisesEachEventOnceInTheControlsOrder) {
    frmGridHost w;
    QStringList inRow, searchWraps, atRowEnd;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {3, 8, 15});
        // These texts make Change appear in the log when the editor loads a cell. Cell 4,3 stays
        // empty, so the third route ends without a Change.
        g.setTextMatrix(2, 3, "4.1");
        g.setTextMatrix(2, 8, "7");
        g.setTextMatrix(3, 3, "9");
        moveTo(g, 2, 3);
        w.log.clear();
        press(w, Qt::Key_Return);
        inRow = w.log;
        // With column 15 off, nothing enabled is left to the right of column 8, so the search has
        // to go on in row 3. It is switched on again below, since the last press starts there.
        g.EnableColumn(15, false);
        w.log.clear();
        press(w, Qt::Key_Return);
        searchWraps = w.log;
        g.EnableColumn(15, true);
        moveTo(g, 3, 15);
        w.log.clear();
        press(w, Qt::Key_Return);
        atRowEnd = w.log;
    });
    // Before the last column the new cell is current when RowColChange and LeaveCell are raised,
    // even when the search went on to the next row; from the last column LeaveCell comes while the
    // old cell is still current. KeyPress follows the move.
    EXPECT_THAT(inRow, ElementsAre("KeyDown 13", "RowColChange 2,8", "LeaveCell 2,8", "EnterCell 2,8",
                                   "Change \"7\"", "KeyPress 13"));
    EXPECT_THAT(searchWraps, ElementsAre("KeyDown 13", "RowColChange 3,3", "LeaveCell 3,3", "EnterCell 3,3",
                                         "Change \"9\"", "KeyPress 13"));
    EXPECT_THAT(atRowEnd, ElementsAre("KeyDown 13", "LeaveCell 3,15", "RowColChange 3,15", "EnterCell 4,3",
                                      "KeyPress 13"));
}

TEST(grdEntry, GridKeysMoveTheCellWithOneEventOfEachAndRaiseNoKeyPress) {
    frmGridHost w;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {2});
        moveTo(g, 2, 2);
        press(w, Qt::Key_Right);  // onto a disabled column: the focus goes to the grid
        ASSERT_TRUE(g.grid()->hasFocus());
        w.log.clear();
        // The codes in the log are key codes: 88 is the X key and 37 is Left. No KeyPress follows
        // the X, because the grid and not the editor has the focus.
        typeKeys(w, "x");
        press(w, Qt::Key_Left);  // the grid's own move back onto the enabled column
        // In the grid's own move LeaveCell still names the old cell, and RowColChange comes last.
        // When Enter moves the editor, RowColChange comes before EnterCell.
        EXPECT_THAT(w.log, ElementsAre("KeyDown 88", "KeyDown 37", "LeaveCell 2,3", "EnterCell 2,2",
                                       "RowColChange 2,2"));
        EXPECT_TRUE(g.txtEntry()->hasFocus());
    });
}

TEST(grdEntry, WritingColOrRowRunsTheEnterStepOnce) {
    frmGridHost w;
    QStringList marked;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {3});
        // The callback collects the names of changed properties; it is set before the text is
        // written, so TextMatrix is the first name in the list.
        g.PropertyChanged = [&](const QString& name) { marked << name; };
        g.setTextMatrix(2, 3, "5");
        w.log.clear();
        g.setRow(2);
        g.setCol(3);
        // Writing the row enters 2,1, as the current column is still 1. That column is not
        // enabled, so no text is loaded. Writing the column then enters 2,3 and loads its 5, which
        // raises the one Change.
        EXPECT_THAT(w.log, ElementsAre("EnterCell 2,1", "EnterCell 2,3", "Change \"5\""));
        EXPECT_TRUE(g.txtEntry()->hasFocus());
        // The loaded text is selected, so the next typed character replaces it instead of being
        // added to it.
        EXPECT_EQ(g.txtEntry()->selectedText(), "5");
    });
    EXPECT_THAT(marked, ElementsAre("TextMatrix", "Row", "Col"));
}

TEST(grdEntry, AFailingEnterStepReachesTheWriterAfterTheMoveIsMarked) {
    frmGridHost w;
    // The window is loaded but not shown; writing rows and columns runs the enter step all the
    // same.
    w.Load();
    grdEntry& g = w.grid();
    shape(g, {3});
    g.columnControl(3, grdEntry::editorSpinner);
    g.setTextMatrix(2, 3, "99999");  // beyond the spinner's range
    // Done before the callback is set, so that the list of marked properties starts with the
    // column write.
    g.setRow(2);
    QStringList marked;
    g.PropertyChanged = [&](const QString& name) { marked << name; };
    // The write moves to column 3 and marks Col, and then the enter step hands 99999 to the
    // spinner, which refuses it. The error reaches the caller, but the move is not taken back.
    try {
        g.setCol(3);
        ADD_FAILURE() << "the spinner took 99999";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::errInvalidPropertyValue);
    }
    EXPECT_EQ(g.col(), 3);
    EXPECT_THAT(marked, ElementsAre("Col"));
    // Here the grid refuses the column itself, as it has 16 columns. Nothing moves and nothing is
    // marked, unlike the failure in the enter step above.
    EXPECT_THROW(g.setCol(40), vb::Error) << "a column outside the grid is the grid's error";
    EXPECT_EQ(g.col(), 3);
    EXPECT_THAT(marked, ElementsAre("Col")) << "a refused column is not marked";
}

TEST(grdEntry, ShowingRaisesShowAndMakesCellOneOneCurrent) {
    frmGridHost w;
    w.Load();
    // A cell other than 1,1 is made current before showing. The Show event still reports 4,2, and
    // the move to 1,1 comes after it.
    w.grid().setRow(4);
    w.grid().setCol(2);
    w.log.clear();
    whileShown(w, [&](User&) {
        EXPECT_EQ(w.log.value(0), "Show 4,2");
        EXPECT_EQ(w.log.value(1), "EnterCell 1,1");
        // Column 1 is not enabled, so the move to 1,1 brings up neither the editor nor its button
        // or spinner.
        EXPECT_FALSE(editorShown(w.grid()));
        EXPECT_FALSE(w.grid().cmdEntry()->isVisible());
        EXPECT_FALSE(w.grid().upDown()->isVisible());
        EXPECT_FALSE(w.log.contains("GotFocus 1,1"));
    });
}

TEST(grdEntry, FocusFromOutsideMakesRowOneCurrentAndKeepsTheColumn) {
    frmGridHost w;
    whileShown(w, [&](User& u) {
        grdEntry& g = w.grid();
        shape(g, {3});
        moveTo(g, 3, 3);
        // The focus is taken out to the control before the grid, so that Tab comes back in from
        // outside. The current cell is left at 3,3.
        u.focus(w.control("txtBefore"));
        w.log.clear();
        press(w, Qt::Key_Tab);
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.col(), 3);
        EXPECT_TRUE(g.txtEntry()->hasFocus());
        // Going from 3,3 to 1,3 writes the row alone, so there is a single EnterCell and no
        // LeaveCell.
        EXPECT_THAT(w.log, ElementsAre("EnterCell 1,3"));
        press(w, Qt::Key_Tab);  // Tab leaves the control for the next one
        EXPECT_TRUE(w.control("cmdExit").hasFocus());
    });
}

// What is typed into a column with the given format, and the text the editor is left with. Format
// -1 leaves the format unset, which tests the column's default.
struct FilterCase {
    const char* what;
    int format;  // -1: never set
    const char* typed;
    const char* shown;
};

class KeyFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(KeyFilter, KeepsOnlyWhatTheColumnTakes) {
    const FilterCase& c = GetParam();
    frmGridHost w;
    QString shown;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {3});
        if (c.format >= 0) g.columnformat(3, c.format);
        // The plain editor has no button or spinner beside it, so the text in the editor comes
        // from the typed keys alone.
        g.columnControl(3, grdEntry::editorPlain);
        moveTo(g, 2, 3);
        // "<" is Backspace, "[" is Home, "~" is Delete; other characters are typed, those beyond
        // Latin-1 as a keyboard layout of their script sends them.
        for (QChar ch : QString(c.typed)) {
            if (ch == u'<') {
                press(w, Qt::Key_Backspace);
            } else if (ch == u'[') {
                press(w, Qt::Key_Home);
            } else if (ch == u'~') {
                // Delete is sent together with the character U+007F, so the filters meet it as a
                // character too and have to let it pass.
                gridtest::sendKey(Qt::Key_Delete, QString(QChar(0x7f)));
            } else if (ch.unicode() > 255) {
                gridtest::sendKey(Qt::Key_unknown, QString(ch));
            } else {
                typeKeys(w, QString(ch));
            }
        }
        // Text is the content of the editor and TextMatrix that of the cell. They differ while the
        // user types, and the cell stays empty here.
        shown = g.Text();
        EXPECT_EQ(g.TextMatrix(2, 3), "") << "typing never writes the cell";
    });
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(grdEntry, KeyFilter,
                         ::testing::Values(FilterCase{"NeverSetTakesDigitsOnly", -1, "a1b2", "12"},
                                           FilterCase{"DigitsRefuseSignsAndLetters", 0, "-(%x7", "7"},
                                           FilterCase{"DigitsPassBackspace", 0, "12<3", "13"},
                                           FilterCase{"DigitsRefuseThePoint", 0, "1.5", "15"},
                                           FilterCase{"DigitsPassDelete", 0, "12[~", "2"},
                                           FilterCase{"PointPassesDelete", 2, "1.5[~", ".5"},
                                           FilterCase{"DigitsRefuseLettersOfEveryScript", 0, "1я€2", "12"},
                                           FilterCase{"UpperCaseRaisesLetters", 1, "b3x", "B3X"},
                                           FilterCase{"UpperCaseRaisesLettersOfEveryScript", 1, "я", "Я"},
                                           FilterCase{"PointRefusesLettersOfEveryScript", 2, "1α.5", "1.5"},
                                           FilterCase{"UpperCaseLeavesBackspace", 1, "ab<c", "AC"},
                                           FilterCase{"PointTakesASecondPoint", 2, "1.5.2", "1.5.2"},
                                           FilterCase{"PointRefusesAComma", 2, "1,5", "15"},
                                           FilterCase{"PointPassesBackspace", 2, "1.<2", "12"},
                                           FilterCase{"OtherFilterTakesAll", 5, "a,-%", "a,-%"}),
                         [](const auto& info) { return std::string(info.param.what); });

// The handlers get the code by reference, so the host can change it or set it to 0. A case leaves
// the handler it does not need empty.
struct HostCase {
    const char* what;
    std::function<void(int&)> keyDown;
    std::function<void(int&)> keyPress;
    int key;  // pressed, or typed when a character
    int expectedCol;
    const char* shown;
};

class HostHandlers : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostHandlers, TheControlActsOnWhatTheHostLeft) {
    const HostCase& c = GetParam();
    frmGridHost w;
    w.onKeyDown = c.keyDown;
    w.onKeyPress = c.keyPress;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {3, 8});
        moveTo(g, 2, 3);
        // Codes below 128 are characters and are typed; Qt's codes for Enter and the function keys
        // are far above that and are pressed as keys.
        if (c.key < 128) {
            typeKeys(w, QString(QChar(c.key)));
        } else {
            press(w, c.key);
        }
        EXPECT_EQ(g.col(), c.expectedCol);
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(g.Text(), c.shown);
    });
}

// Setting the key code to 0 cancels Enter, so the column stays 3. Setting the character to 0 after
// Enter comes too late, as KeyPress follows the move, and the column is 8. An a changed to 7
// appears as 7 in a digits column, so the filter judges what the host left.
INSTANTIATE_TEST_SUITE_P(
    grdEntry, HostHandlers,
    ::testing::Values(
        HostCase{"ZeroKeyCodeStopsEnter", [](int& k) { k = 0; }, {}, Qt::Key_Return, 3, ""},
        HostCase{"ChangedKeyCodeNavigates",
                 [](int& k) {
                     // Turns F2, the code after F1, into Enter. The editor then moves from column
                     // 3 to column 8 as if Enter had been pressed.
                     if (k == ui::vbKeyF1 + 1) k = ui::vbKeyReturn;
                 },
                 {},
                 Qt::Key_F2,
                 8,
                 ""},
        HostCase{"ZeroKeyAsciiAfterTheMoveKeepsTheMove", {}, [](int& a) { a = 0; }, Qt::Key_Return, 8, ""},
        HostCase{"ZeroKeyAsciiStopsTheCharacter", {}, [](int& a) { a = 0; }, '5', 3, ""},
        HostCase{"ChangedKeyAsciiMeetsTheFilter", {}, [](int& a) { a = a == 'a' ? '7' : a; }, 'a', 3, "7"}),
    [](const auto& info) { return std::string(info.param.what); });

// The navigation reads the current cell when each of its steps runs, so a move the host's
// LeaveCell or RowColChange handler makes counts.
struct HostMoveCase {
    const char* what;
    int key;
    int row, col;
    bool inRowColChange;   // else in LeaveCell
    int hostRow, hostCol;  // where the handler puts the current cell
    int expectedRow, expectedCol;
};

// The parameter names the handler that makes the move, and the rest of the case gives the cells
// before, during and after it.
class HostMoves : public ::testing::TestWithParam<HostMoveCase> {};

TEST_P(HostMoves, NavigationStepsFromTheCellTheHostLeft) {
    const HostMoveCase& c = GetParam();
    frmGridHost w;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        // Columns 3, 7 and 15 cover the start cells and the expected ones, so the editor is shown
        // at the end of each case. The host's columns 8 and 2 are disabled and serve just as
        // points to step from.
        shape(g, {3, 7, 15});
        moveTo(g, c.row, c.col);
        // The handler is attached after the first move, so it acts on the pressed key. Its own
        // writes of row and column raise EnterCell, not LeaveCell or RowColChange, so it does not
        // call itself.
        auto move = [&] { moveTo(g, c.hostRow, c.hostCol); };
        (c.inRowColChange ? w.onRowColChange : w.onLeaveCell) = move;
        press(w, c.key);
        EXPECT_EQ(g.Row(), c.expectedRow);
        EXPECT_EQ(g.col(), c.expectedCol);
        EXPECT_TRUE(editorShown(g));
    });
}

// Up from 2,3 with the host moving to 4,3 ends in 3,3, not in 1,3. Right from 2,7 with the host
// moving to 2,2 ends in 2,3. Enter at 1,15 reads the row after RowColChange, so the host's row 3
// leads to 4,3.
INSTANTIATE_TEST_SUITE_P(
    grdEntry, HostMoves,
    ::testing::Values(HostMoveCase{"UpFromTheHostsRow", Qt::Key_Up, 2, 3, false, 4, 3, 3, 3},
                      HostMoveCase{"DownFromTheHostsRow", Qt::Key_Down, 3, 3, false, 1, 3, 2, 3},
                      HostMoveCase{"LeftFromTheHostsColumn", Qt::Key_Left, 2, 3, false, 2, 8, 2, 7},
                      HostMoveCase{"RightFromTheHostsColumn", Qt::Key_Right, 2, 7, false, 2, 2, 2, 3},
                      HostMoveCase{"EnterAtRowEndFromTheHostsRow", Qt::Key_Return, 1, 15, true, 3, 15, 4, 3}),
    [](const auto& info) { return std::string(info.param.what); });

// The text of the cell, the text the editor shows for it, and the number the spinner takes from
// it.
struct SpinCase {
    const char* cell;
    const char* shown;
    int value;
};

class SpinnerValue : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinnerValue, ComesFromTheNumberTheCellBeginsWith) {
    const SpinCase& c = GetParam();
    frmGridHost w;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {3});
        g.columnControl(3, grdEntry::editorSpinner);
        g.setTextMatrix(2, 3, c.cell);
        moveTo(g, 2, 3);
        EXPECT_EQ(g.Text(), c.shown);
        EXPECT_EQ(g.upDown()->Value(), c.value);
        // Loading the editor does not write back: an empty cell shows 1 in the editor and stays
        // empty itself.
        EXPECT_EQ(g.TextMatrix(2, 3), c.cell);
        EXPECT_TRUE(g.upDown()->isVisible());
        EXPECT_FALSE(g.cmdEntry()->isVisible());
    });
}

// An empty cell starts at 1, while a text without a leading number gives 0. Halves go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. Spaces inside a number are passed over, so 1 5 reads as
// 15, but a tab ends it. The editor keeps the text as it is, even where the spinner's number
// differs.
INSTANTIATE_TEST_SUITE_P(grdEntry, SpinnerValue,
                         ::testing::Values(SpinCase{"", "1", 1}, SpinCase{"2.5", "2.5", 2},
                                           SpinCase{"3.5", "3.5", 4}, SpinCase{"12 mg", "12 mg", 12},
                                           SpinCase{"1 5", "1 5", 15}, SpinCase{"1\t5", "1\t5", 1},
                                           SpinCase{"abc", "abc", 0}));

TEST(grdEntry, SpinnerArrowsStepOnceAndWidenTheRangeAtItsEnds) {
    frmGridHost w;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {3});
        g.columnControl(3, grdEntry::editorSpinner);
        g.setIncrement(2);
        // The cell holds 0 rather than nothing, because an empty cell would start the spinner at 1
        // and the first step down would not begin at the minimum.
        g.setTextMatrix(2, 3, "0");
        moveTo(g, 2, 3);
        controls::UpDown* spin = g.upDown();
        const auto down = [&] { click(spin->downButton()); };
        const auto up = [&] { click(spin->upButton()); };
        w.log.clear();
        down();  // at the minimum 0: the minimum drops, the value stays
        EXPECT_EQ(spin->Min(), -2);
        EXPECT_EQ(spin->Value(), 0);
        EXPECT_EQ(g.Text(), "0");
        up();
        EXPECT_EQ(spin->Value(), 2);
        EXPECT_EQ(g.Text(), "2");
        // Makes the current value 2 the maximum, so that the next step up has to widen the range:
        // 2 + 2 gives 4.
        spin->setMax(2);
        up();  // at the maximum: it grows by the increment and the value reaches it
        EXPECT_EQ(spin->Max(), 4);
        EXPECT_EQ(spin->Value(), 4);
        down();
        EXPECT_EQ(g.Text(), "2");
        // The first DownClick has no Change after it, since that step lowered the minimum and left
        // the value at 0. The click event comes before the Change it causes.
        EXPECT_THAT(w.log, ElementsAre("DownClick 2,3", "UpClick 2,3", "Change \"2\"", "UpClick 2,3",
                                       "Change \"4\"", "DownClick 2,3", "Change \"2\""));
        EXPECT_EQ(g.TextMatrix(2, 3), "0");
    });
}

// A name for the failure message and one write to a table for a given column, so that the three
// tables share the same checks.
struct TableCase {
    const char* what;
    std::function<void(grdEntry&, int16_t)> write;
};

// The grid gets 102 columns, 0 to 101, so column 101 exists in the grid but has no place in the
// tables. That separates the tables' limit from the grid's own.
TEST(grdEntry, PerColumnTablesCoverColumnsZeroToHundred) {
    const TableCase members[] = {
        {"EnableColumn", [](grdEntry& g, int16_t c) { g.EnableColumn(c, true); }},
        {"columnformat", [](grdEntry& g, int16_t c) { g.columnformat(c, grdEntry::filterUpperCase); }},
        {"columnControl", [](grdEntry& g, int16_t c) { g.columnControl(c, grdEntry::editorPlain); }},
    };
    for (const TableCase& m : members) {
        for (int16_t c : {int16_t(-1), int16_t(101)}) {
            // A new window for each case, so that a write from an earlier case cannot influence
            // this one.
            frmGridHost w;
            w.Load();
            grdEntry& g = w.grid();
            shape(g, {}, 3, 102);
            try {
                m.write(g, c);
                ADD_FAILURE() << m.what << "(" << c << ") raised nothing";
            } catch (const vb::Error& e) {
                EXPECT_EQ(e.number(), vb::errSubscript) << m.what << "(" << c << ")";
            }
            // Nothing changed: no column takes the editor, column 100 still has its defaults.
            for (int col : {0, 1, 100, 101}) {
                // Making column 101 current must not raise an error either: the enter step treats
                // a column beyond the tables as one without an editor.
                g.setCol(col);
                EXPECT_FALSE(editorShown(g)) << m.what << "(" << c << ") at column " << col;
            }
        }
        frmGridHost w;
        w.Load();
        grdEntry& g = w.grid();
        shape(g, {100}, 3, 102);
        m.write(g, 100);
        g.setCol(100);
        // isVisibleTo asks whether the editor would show if its parent did. The window is loaded
        // but not shown, so isVisible would be false here in any case.
        EXPECT_TRUE(g.txtEntry()->isVisibleTo(g.widget())) << m.what << "(100)";
    }
}

TEST(grdEntry, EditorKindsPlaceTheEditorOverTheCell) {
    frmGridHost w;
    w.Load();
    grdEntry& g = w.grid();
    shape(g, {2, 3, 4});
    g.columnControl(3, grdEntry::editorSpinner);
    g.columnControl(4, grdEntry::editorPlain);
    // Column 2 gets a width of its own, while columns 3 and 4 keep 960, so the editor's width has
    // to follow the column.
    g.setColWidth(2, 1500);
    g.setRow(2);
    // For a column, which helper stands beside the editor and how much of the cell's width is left
    // for the text.
    struct Expect {
        int col;
        bool button, spinner;
        int textWidth;
    };
    // The button takes 285 and the spinner 255 from the cell: 1500 - 285 leaves 1215 and 960 - 255
    // leaves 705. The plain editor keeps the full 960. Column 2 has no kind set, so its button is
    // the default.
    for (const Expect& e : {Expect{2, true, false, 1500 - 285}, Expect{3, false, true, 960 - 255},
                            Expect{4, false, false, 960}}) {
        g.setCol(e.col);
        const QRect text = g.placement(g.txtEntry());
        // CellLeft and CellTop count from the grid's corner, while the editor is placed in the
        // surrounding control, so the grid's own offset is added.
        EXPECT_EQ(text.left(), grdEntry::gridLeft + g.grid()->CellLeft()) << e.col;
        EXPECT_EQ(text.top(), grdEntry::gridTop + g.grid()->CellTop()) << e.col;
        EXPECT_EQ(text.width(), e.textWidth) << e.col;
        EXPECT_EQ(text.height(), g.grid()->CellHeight()) << e.col;
        EXPECT_EQ(g.cmdEntry()->isVisibleTo(g.widget()), e.button) << e.col;
        EXPECT_EQ(g.upDown()->isVisibleTo(g.widget()), e.spinner) << e.col;
        const QWidget* end = e.button ? static_cast<QWidget*>(g.cmdEntry()) : g.upDown();
        if (e.button || e.spinner) {
            // The button or spinner begins exactly where the text ends, with neither a gap nor an
            // overlap.
            EXPECT_EQ(g.placement(end).left(), text.left() + text.width()) << e.col;
        }
    }
}

TEST(grdEntry, LeaveKeepsTheButtonAndScrollingKeepsOnlyTheSpinner) {
    frmGridHost w;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        // Forty rows, so that there is enough below the visible part for the two scroll steps to
        // 10 and 20.
        shape(g, {2, 3}, 40);
        g.columnControl(3, grdEntry::editorSpinner);
        moveTo(g, 2, 2);
        press(w, Qt::Key_Right);  // leave step from the button editor onto the spinner column
        EXPECT_TRUE(g.upDown()->isVisible());
        moveTo(g, 2, 2);
        // The leave step is called by itself, without the enter step that follows it in a normal
        // move. That shows what it hides: the text editor goes, the button stays.
        g.grdEntry_LeaveCell();
        EXPECT_FALSE(editorShown(g));
        EXPECT_TRUE(g.cmdEntry()->isVisible()) << "the button waits for the next enter step";
        // Scrolling takes the cell away from under the button, and this time the button goes as
        // well.
        g.grid()->setTopRow(10);
        EXPECT_FALSE(g.cmdEntry()->isVisible());
        moveTo(g, 2, 3);
        g.grid()->setTopRow(20);
        EXPECT_FALSE(editorShown(g));
        EXPECT_TRUE(g.upDown()->isVisible()) << "the spinner stays when the grid scrolls";
    });
}

TEST(grdEntry, ANewControlShowsNoEditorOnAnyCell) {
    frmGridHost w;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        // A new grid has nine rows and columns, so 0 and 8 are its outermost indexes, and the
        // fixed row and column are covered too.
        for (int row : {0, 1, 4, 8})
            for (int col : {0, 1, 5, 8}) {
                moveTo(g, row, col);
                EXPECT_FALSE(editorShown(g)) << row << "," << col;
                EXPECT_FALSE(g.cmdEntry()->isVisible()) << row << "," << col;
                EXPECT_FALSE(g.upDown()->isVisible()) << row << "," << col;
            }
    });
}

TEST(grdEntry, TypingRaisesChangeAndLeavesTheCell) {
    frmGridHost w;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {3});
        g.setTextMatrix(2, 3, "4");
        moveTo(g, 2, 3);
        w.log.clear();
        // The loaded 4 is selected when the cell is entered, so the 7 replaces it and the first
        // Change says 7, not 47. For digits the key code and the character code are the same
        // number: 55 for 7 and 50 for 2.
        typeKeys(w, "72");
        EXPECT_THAT(w.log, ElementsAre("KeyDown 55", "KeyPress 55", "Change \"7\"", "KeyDown 50",
                                       "KeyPress 50", "Change \"72\""));
        EXPECT_EQ(g.TextMatrix(2, 3), "4");
    });
}

TEST(grdEntry, ClearHidesTheSpinnerToo) {
    frmGridHost w;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {3});
        g.columnControl(3, grdEntry::editorSpinner);
        moveTo(g, 2, 3);
        ASSERT_TRUE(g.upDown()->isVisible());
        // Clear removes the editor and the spinner together, whereas scrolling leaves the spinner
        // in place.
        g.Clear();
        EXPECT_FALSE(editorShown(g));
        EXPECT_FALSE(g.upDown()->isVisible());
    });
}

TEST(grdEntry, ButtonClickClearAndAddItem) {
    frmGridHost w;
    whileShown(w, [&](User& u) {
        grdEntry& g = w.grid();
        shape(g, {2}, 3, 4);
        moveTo(g, 1, 2);
        w.log.clear();
        click(g.cmdEntry());
        EXPECT_THAT(w.log, ElementsAre("ButtonClick 1,2"));
        // The tabs divide the text over the columns from 0 on, so c lands in column 2. With three
        // rows before the call, the new row is row 3.
        g.AddItem("a\tb\tc", 1);  // the index has no effect: the row goes last
        EXPECT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.TextMatrix(3, 2), "c");
        g.Clear();
        EXPECT_EQ(g.TextMatrix(3, 2), "");
        EXPECT_FALSE(editorShown(g));
        EXPECT_FALSE(g.cmdEntry()->isVisible());
        (void)u;
    });
}

// ---- saved settings ----

TEST(grdEntrySettings, MissingNamesLoadTheirDefaultsAndDefaultsAreNotStored) {
    frmGridHost w;
    w.Load();
    grdEntry& g = w.grid();
    EXPECT_EQ(g.Rows(), 9);
    EXPECT_EQ(g.Cols(), 9);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(g.Increment(), 1);
    EXPECT_EQ(g.BackColor_TextEntry(), grdEntry::savedBackColor);
    EXPECT_EQ(g.ForeColor(), grdEntry::white);
    // Values equal to their defaults are left out when saving, so a control nobody has changed
    // writes an empty bag. Reading has to use the same defaults, or a value left out would come
    // back different.
    numeric::PropertyBag bag;
    g.WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << bag.names().join(",").toStdString();

    // The design colour differs from the saved default, so it is the one setting that has to be
    // written.
    g.setBackColor_TextEntry(grdEntry::designBackColor);
    numeric::PropertyBag design;
    g.WriteProperties(design);
    EXPECT_THAT(design.names(), ElementsAre("BkgColor_txtEntry"));
    // 5515500 is 84 * 65536 + 40 * 256 + 236: blue 84, green 40 and red 236, with red in the
    // lowest byte.
    EXPECT_EQ(design.ReadProperty("BkgColor_txtEntry").toLong(), 5515500);
}

TEST(grdEntrySettings, SavedInTheirOrderAndLoadedBack) {
    frmGridHost w;
    w.Load();
    grdEntry& g = w.grid();
    g.setFixedRows(2);
    g.setRows(6);
    g.setCols(4);
    g.setRow(3);
    g.setCol(2);
    // Written to 3,2, the current cell, whose text is what gets saved under TextMatrix0.
    g.setTextMatrix(3, 2, "ignored");
    g.setColWidth(0, 600);
    g.setText("4.5");
    g.setIncrement(5);
    g.setForeColor(0x000080);
    numeric::PropertyBag bag;
    g.WriteProperties(bag);
    // The order matters, because loading applies the settings one after another. FixedCols and the
    // editor's back colour are missing from the list because they still have their defaults.
    EXPECT_THAT(bag.names(), ElementsAre("FixedRows", "Rows", "TextMatrix0", "Cols", "Col", "Row",
                                         "ColWidth0", "Text", "Increment", "ForeColor"));

    frmGridHost loaded;
    loaded.Load();
    grdEntry& h = loaded.grid();
    h.ReadProperties(bag);
    EXPECT_EQ(h.FixedRows(), 2);
    EXPECT_EQ(h.Rows(), 6);
    EXPECT_EQ(h.Cols(), 4);
    EXPECT_EQ(h.Row(), 3);
    EXPECT_EQ(h.col(), 2);
    // TextMatrix0 is loaded before Col and Row, when 1,1 is still the current cell. The text saved
    // from 3,2 therefore comes back in 1,1.
    EXPECT_EQ(h.TextMatrix(1, 1), "ignored") << "the cell current after Rows gets the saved text";
    EXPECT_EQ(h.ColWidth(0), 600);
    EXPECT_EQ(h.Text(), "4.5");
    EXPECT_EQ(h.Increment(), 5);
    EXPECT_EQ(h.ForeColor(), 0x000080u);
}

TEST(grdEntrySettings, SavedColumnsLoadAndShowingMakesCellOneOneCurrent) {
    numeric::PropertyBag bag;
    // Only three names are stored, so the others take their defaults: nine rows, which makes the
    // saved row 6 valid.
    bag.WriteProperty("Cols", 2);
    bag.WriteProperty("Col", 1);
    bag.WriteProperty("Row", 6);
    frmGridHost w;
    w.Load();
    w.grid().ReadProperties(bag);
    EXPECT_EQ(w.grid().Cols(), 2);
    EXPECT_EQ(w.grid().Rows(), 9);
    EXPECT_EQ(w.grid().Row(), 6);
    whileShown(w, [&](User&) {
        // The saved position holds until the control is shown; then 1,1 becomes current, just as
        // for a position set in code.
        EXPECT_EQ(w.grid().Row(), 1);
        EXPECT_EQ(w.grid().col(), 1);
    });
}

TEST(grdEntrySettings, DesignTableValuesAreTheSavedSettings) {
    ui::Props props = frmGridHost::defaultGrid();
    // A single value is changed in the design table, so the nine rows must still come from its
    // defaults.
    props.cols = 2;
    frmGridHost w(ui::grdEntry, props);
    w.Load();
    EXPECT_EQ(w.grid().Cols(), 2);
    EXPECT_EQ(w.grid().Rows(), 9);
}

// ---- what the user sees ----

TEST(grdEntry, EditorIsDrawnInItsColourOverTheCell) {
    frmGridHost w;
    QImage image;
    QRect editor;
    whileShown(w, [&](User&) {
        grdEntry& g = w.grid();
        shape(g, {2, 3});
        g.setBackColor_TextEntry(grdEntry::designBackColor);
        // Each cell gets a number of its own made of row and column, such as 22 for 2,2, so that
        // the picture shows which cell is where.
        for (int r = 1; r < 5; ++r)
            for (int c = 1; c < 16; ++c) g.setTextMatrix(r, c, QString::number(r * 10 + c));
        g.setColWidth(0, 600);
        g.setTextMatrix(0, 2, "Result");
        moveTo(g, 2, 2);
        // The editor's geometry is relative to its parent, but the picture is of the whole window,
        // so the rectangle is moved into window coordinates.
        editor = g.txtEntry()->geometry().translated(g.widget()->mapTo(&w, QPoint(0, 0)));
        // Taken while the window is still shown; the pixels are examined after it has closed.
        image = w.grab().toImage();
    });
    ASSERT_FALSE(image.isNull());
    // One pixel in from the corner lies within the editor, so its background colour is read there
    // and not the edge of the cell.
    const QColor corner = image.pixelColor(editor.left() + 1, editor.top() + 1);
    EXPECT_EQ(corner, QColor(236, 40, 84));
    // The picture is kept only when the variable names a folder; without it the test leaves no
    // file behind.
    if (const QByteArray dir = qgetenv("QUILLET_SNAPSHOT_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + "/grdEntry.png");
}
