// The suite's grids that take entry: the exam-entry grid loading a request's examinations, and
// the grid-entry control's editing members, each on a small window as the result windows place them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/controls/Kinds.h"
#include "platform/ui/Form.h"
#include "suite/ExamEntry.h"
#include "suite/GridEntry.h"
#include "support/LabFixture.h"

using suite::ExamEntry;
using suite::GridEntry;
using testing::ElementsAre;

namespace {

// A small window with the entry grid and one text box, its handlers bound by member pointer. The
// handlers write to log in the order they run, so a test can check the sequence of events as well
// as the cell contents.
class frmPanel : public ui::Form {
public:
    frmPanel()
        : Form("frmPanel", {.caption = "Panel", .width = 12000, .height = 5000},
               {{"ExamEntry",
                 ui::ExamEntry,
                 {.left = 120, .top = 120, .width = 11000, .height = 3000},
                 {.KeyDown = &frmPanel::ExamEntry_KeyDown,
                  .KeyPress = &frmPanel::ExamEntry_KeyPress,
                  .AfterEdit = &frmPanel::ExamEntry_AfterEdit}},
                {"txtMethod", ui::TextBox, {.left = 120, .top = 3300, .width = 3000}}}) {}

    QStringList log;
    // The lookup goes by control name, so the string has to match the one given to the Form
    // constructor above.
    ExamEntry& grid() { return control<ExamEntry>("ExamEntry"); }
    void ExamEntry_KeyDown(int& KeyCode, int) {
        if (KeyCode == 13) log << QString("Enter on row %1").arg(grid().Row());
    }
    // Upper-cases what is typed and keeps only digits, the point and letters.
    void ExamEntry_KeyPress(int& KeyAscii) {
        // The code is passed by reference, so changing it changes what is entered: 'a' is 97 and
        // becomes 65, 'A'.
        if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
        // Zero swallows the key. Typing "3.4a#" therefore leaves "3.4A" in the cell.
        if (KeyAscii == '#') KeyAscii = 0;
    }
    // Logs the row as it stands during the event. The tests expect the row that was edited here,
    // not the one Enter moves to.
    void ExamEntry_AfterEdit() {
        log << QString("AfterEdit row %1: %2").arg(grid().Row()).arg(grid().EditText());
    }
};

// Reads across all columns, hidden ones included, so the expected lists also name the zero-width
// request number column.
QStringList row(ExamEntry& g, int r) {
    QStringList cells;
    for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
    return cells;
}

// Member order matters: the lab comes first because its server must exist before the connection is
// opened, and it is destroyed last, after the window and the connection have gone.
struct Loaded {
    LabFixture lab{{.createHost = false}};
    ado::Connection cn;
    frmPanel w;

    void load(const QString& requestNum, int16_t entryMode = 0) {
        // Opened on the first load only, so a test can load several requests one after another
        // over the same connection.
        if (cn.State() != ado::adStateOpen) cn.Open(lab.server.connectionString());
        w.grid().setConnection(cn);
        // The grid gets a local copy, so the caller's string stays untouched whatever LoadExams
        // does with its argument.
        QString r = requestNum;
        w.grid().LoadExams(r, entryMode);
        w.grid().FormatGrid();
    }
};

}  // namespace

// LIPID is the profile, and CHOL and HDL belong to it through SupExamID. Three rows are the
// heading and the two members; the profile gets no row of its own. HDL comes first although CHOL
// is inserted first and has the lower code, because the rows follow the examination names.
TEST(ExamEntry, AProfileRequestListsItsMembersWithTheirSavedResultsAndLimits) {
    Loaded t;
    t.lab.seedRequest("R1").exam("P", "2").examCode("LIPID");
    t.lab.exec(
        "insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, SupExamID) values "
        "('CHOL', 'Total Cholesterol', 'CHE', 'P', '2', 'LIPID'), ('HDL', 'HDL Cholesterol', 'CHE', 'P', "
        "'2', 'LIPID')");
    t.lab.exec(
        "insert into tbLabExamNValues (Code, sNValue, sMin, sMax, sUnit) values ('CHOL', 'below 5.2', '0', "
        "'5.2', "
        "'mmol/L'), ('HDL', '1.0 - 1.6', '1.0', '1.6', 'mmol/L')");
    // Only HDL has a saved result, so CHOL must still be listed with an empty one. The saved unit
    // is empty, which shows that the "mmol/L" expected below comes from the limits table.
    t.lab.exec(
        "insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit) values ('R1', 'HDL', '1.2', "
        "'')");
    t.load("R1");
    ExamEntry& g = t.w.grid();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_THAT(row(g, 0), ElementsAre("Code", "Examination", "Result", "Normal Values", "Flag", "Low",
                                       "High", "Unit", "Request No."));
    EXPECT_THAT(row(g, 1),
                ElementsAre("HDL", "HDL Cholesterol", "1.2", "1.0 - 1.6", "", "1.0", "1.6", "mmol/L", "R1"));
    EXPECT_THAT(row(g, 2),
                ElementsAre("CHOL", "Total Cholesterol", "", "below 5.2", "", "0", "5.2", "mmol/L", "R1"));
    EXPECT_EQ(g.ColWidth(8), 0) << "the request number column is hidden";
    // Only column 2, the result, may be typed into. The streamed c names the failing column.
    for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.ColumnLocked(c), c != 2) << c;
}

TEST(ExamEntry, WithoutMembersTheRowsAreTheChargeSlipsRequestsOfTheSameFormat) {
    Loaded t;
    t.lab.seedRequest("R1").exam("2", "1").examCode("HBSAG");
    t.lab.seedRequest("R2").exam("2", "1").examCode("ANTIHBS");
    t.lab.seedRequest("R3").exam("1", "1").examCode("FBS");                       // another format
    t.lab.seedRequest("R4").exam("2", "1").examCode("HBSAG2").hospNum("900002");  // another patient
    // Loading R2 must also bring in R1, which has the same patient and format, while R3 and R4
    // each differ in one of these and stay out.
    t.load("R2");
    ExamEntry& g = t.w.grid();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 8), "R2");  // by examination name: "Exam ANTIHBS" before "Exam HBSAG"
    EXPECT_EQ(g.TextMatrix(2, 8), "R1");
    EXPECT_EQ(g.TextMatrix(2, 0), "HBSAG");
}

TEST(ExamEntry, ASpecificFormatGivesItsItemsAsLinesInTheFirstCell) {
    Loaded t;
    t.lab.seedRequest("R1").exam("4", "1").examCode("CSFCHEM");
    // Inserted as 2, 1, 3 so that the expected Glucose, Protein, Chloride can only come from
    // SortOrder.
    t.lab.exec(
        "insert into tbLabExamItems (ExamCode, SortOrder, ItemText) values ('CSFCHEM', 2, 'Protein'), "
        "('CSFCHEM', 1, 'Glucose'), ('CSFCHEM', 3, 'Chloride')");
    t.load("R1", 4);
    ExamEntry& g = t.w.grid();
    // The heading plus a single row: the three items share one cell, each ended by a line break,
    // the last one too.
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_THAT(row(g, 0), ElementsAre("Item", "Result", "Request No."));
    EXPECT_EQ(g.TextMatrix(1, 0), "Glucose\r\nProtein\r\nChloride\r\n");
    EXPECT_EQ(g.TextMatrix(1, 2), "R1");
    EXPECT_FALSE(g.ColumnLocked(1));
    // The window writes past the rows it has when an item line is blank: the grid ignores it.
    g.setTextMatrix(5, 0, "Beyond");
    g.setRowHeight(5, 800);
    EXPECT_EQ(g.TextMatrix(5, 0), "");
    EXPECT_EQ(g.Rows(), 2);
}

// Once saved, each result column reloads what was saved for it (entry mode 4 the second column),
// in position order with its results; another specific-format request of the slip stays out.
TEST(ExamEntry, ASavedSpecificFormatGivesTheItemsSavedForTheColumn) {
    Loaded t;
    t.lab.seedRequest("R1").exam("4", "1").examCode("CSFCHEM");
    t.lab.seedRequest("R2").exam("4", "1").examCode("CSFCELL");
    t.lab.exec(
        "insert into tbLabExamItems (ExamCode, SortOrder, ItemText) values ('CSFCHEM', 1, 'Glucose'), "
        "('CSFCHEM', 2, 'Protein'), ('CSFCELL', 1, 'Cells')");
    // Position 1 is inserted before position 0, so a load that kept the insertion order would
    // fail. GridNum tells the two result columns apart.
    t.lab.exec(
        "insert into tbLabResultSpecific (RequestNum, ExamCode, Position, GridNum, ItemText, Result) values "
        "('R1', 'CSFCHEM', 1, 1, 'Protein', '0.35'), ('R1', 'CSFCHEM', 0, 1, 'Glucose', '3.1'), "
        "('R1', 'CSFCHEM', 2, 2, 'Glucose', ''), ('R1', 'CSFCHEM', 3, 2, 'Protein', '0.4')");
    // Mode 0 expects the GridNum 1 results, 3.1 and 0.35; mode 4 expects those of GridNum 2, an
    // empty text and 0.4.
    for (const auto& [mode, first, second] :
         {std::tuple{int16_t(0), "3.1", "0.35"}, std::tuple{int16_t(4), "", "0.4"}}) {
        SCOPED_TRACE(mode);
        t.load("R1", mode);
        ExamEntry& g = t.w.grid();
        ASSERT_EQ(g.Rows(), 3);
        // The first row's cell carries the whole item list but the result of the first item only;
        // the row after it names its own item, Protein.
        EXPECT_THAT(row(g, 1), ElementsAre("Glucose\r\nProtein\r\n", first, "R1"));
        EXPECT_THAT(row(g, 2), ElementsAre("Protein", second, "R1"));
    }
    // Nothing is saved for R2, so its items come from the examination's list. The grid had three
    // rows from the loads before and must shrink to two, leaving none of R1 behind.
    t.load("R2");
    EXPECT_THAT(row(t.w.grid(), 1), ElementsAre("Cells\r\n", "", "R2"));
    EXPECT_EQ(t.w.grid().Rows(), 2);
}

TEST(ExamEntry, ALoadWithoutAConnectionFailsClearly) {
    frmPanel w;
    QString r = "R1";
    int16_t mode = 0;
    // ADD_FAILURE records a failure without throwing, so the catch sees nothing but the error
    // raised by LoadExams.
    try {
        w.grid().LoadExams(r, mode);
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::errObjectNotSet);
    }
}

TEST(ExamEntry, TypedResultsPassTheWindowsKeyHandlersAndEnterMovesDownRaisingAfterEdit) {
    Loaded t;
    t.lab.seedRequest("R1").exam("9", "1").examCode("A");
    t.lab.seedRequest("R2").exam("9", "1").examCode("B");
    t.load("R1");
    QStringList results;
    // Set before Show, because the checks after Show read what this handler has collected. The
    // cells are read before Unload, while the window is still loaded.
    t.lab.user.onShown("frmPanel", [&](ui::Form& f, User& u) {
        ExamEntry& g = t.w.grid();
        u.type(g, "3.4a#");
        // Return goes to the form and the text to the grid. The first one moves from row 1 to row
        // 2, so "neg" lands in row 2.
        u.key(f, Qt::Key_Return);
        u.type(g, "neg");
        u.key(f, Qt::Key_Return);  // on the last row: stays there
        results << g.TextMatrix(1, 2) << g.TextMatrix(2, 2) << QString::number(g.Row());
        f.Unload();
    });
    t.w.Show();
    EXPECT_THAT(results, ElementsAre("3.4A", "NEG", "2"));
    // For each Enter the window's KeyDown handler runs before AfterEdit, and both still see the
    // row being left.
    EXPECT_THAT(t.w.log, ElementsAre("Enter on row 1", "AfterEdit row 1: 3.4A", "Enter on row 2",
                                     "AfterEdit row 2: NEG"));
    EXPECT_TRUE(t.lab.user.unexpected().empty()) << t.lab.user.unexpected().join("\n").toStdString();
}

TEST(ExamEntry, RowColoursPaintTheCurrentRowOnly) {
    Loaded t;
    t.lab.seedRequest("R1").exam("9", "1").examCode("A");
    t.lab.seedRequest("R2").exam("9", "1").examCode("B");
    t.load("R1");
    ExamEntry& g = t.w.grid();
    // The row is chosen before the colours are set, since they apply to the current row.
    g.setRow(2);
    g.setRowColors(0x00C0FFFF, 0, 0x00FFFFFF);
    controls::FlexGrid& fg = *g.grid();
    // CellBackColor reads the current cell of the inner grid, so the position is moved there
    // before each check. Row 1 must give 0, no colour of its own.
    fg.setCol(4);
    EXPECT_EQ(fg.CellBackColor(), 0x00C0FFFFu);
    fg.setRow(1);
    EXPECT_EQ(fg.CellBackColor(), 0u);
    // The column was set on the inner grid, and the entry control must report the same one.
    EXPECT_EQ(g.Col(), 4);
}

namespace {

// Three rows and five columns with one of each fixed leave rows 1 to 2 and columns 1 to 4 for
// entry. Moving on after Enter is done by this window's own handler.
class frmCutOff : public ui::Form {
public:
    frmCutOff()
        : Form("frmCutOff", {.caption = "Cut-off", .width = 12000, .height = 5000},
               {{"grdEntry",
                 ui::GridEntry,
                 {.left = 120,
                  .top = 120,
                  .width = 11000,
                  .height = 2500,
                  .rows = 3,
                  .cols = 5,
                  .fixedRows = 1,
                  .fixedCols = 1},
                 {.KeyDown = &frmCutOff::grdEntry_KeyDown, .KeyPress = &frmCutOff::grdEntry_KeyPress}}}) {}

    QStringList log;
    GridEntry& grid() { return control<GridEntry>("grdEntry"); }
    // F1 writes a quick result; Enter in the last entry column moves to the next row.
    void grdEntry_KeyDown(int& KeyCode, int) {
        GridEntry& g = grid();
        // 112 is the key code of F1. The text goes through the editor, not straight into the cell.
        if (KeyCode == 112) g.setEditText("POSITIVE");
        // With three rows only row 1 passes the guard (1 < 2), so Enter at 1,3 leads to 2,1, while
        // in row 2 the position stays inside the grid.
        if (KeyCode == 13 && g.Col() == 3 && g.Row() < g.Rows() - 1) {
            g.setCol(1);
            g.setRow(g.Row() + 1);
        }
    }
    // Only digits and the point in column 2.
    void grdEntry_KeyPress(int& KeyAscii) {
        // Code 8 is backspace, let through so that typing can be corrected. Other columns are not
        // filtered.
        if (grid().Col() == 2 && !(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '.' && KeyAscii != 8)
            KeyAscii = 0;
    }
};

}  // namespace

TEST(GridEntry, CellsTakeTheTypedTextOutsideLockedColumnsAndTheWindowMovesOnEnter) {
    frmCutOff w;
    User user;
    QStringList seen;
    user.onShown("frmCutOff", [&](ui::Form& f, User& u) {
        GridEntry& g = w.grid();
        g.LockColumn(1, true);
        g.setRow(1);
        g.setCol(1);
        u.type(g, "x");  // locked: nothing is entered
        g.setCol(2);
        u.type(g, "1.5ab");  // the window's filter keeps the number
        g.setCol(3);
        u.key(g, Qt::Key_F1);  // the window writes the editor text
        seen << g.EditText();
        u.key(f, Qt::Key_Return);
        seen << QString("%1,%2").arg(g.Row()).arg(g.Col());
        // Row 1 is named explicitly because Enter has already moved the current cell to 2,1.
        seen << g.TextMatrix(1, 1) << g.TextMatrix(1, 2) << g.TextMatrix(1, 3);
        f.Unload();
    });
    w.Show();
    EXPECT_THAT(seen, ElementsAre("POSITIVE", "2,1", "", "1.5", "POSITIVE"));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

// Runs without showing the window: the editor text follows the current cell, and setting it writes
// through to that cell at once.
TEST(GridEntry, TheEditorTextIsTheCellsUntilTheUserTypesAndAColumnCanBeCentred) {
    frmCutOff w;
    GridEntry& g = w.grid();
    g.setRow(2);
    g.setCol(4);
    g.setTextMatrix(2, 4, "REACTIVE");
    EXPECT_EQ(g.EditText(), "REACTIVE");
    g.setEditText("NON-REACTIVE");
    EXPECT_EQ(g.TextMatrix(2, 4), "NON-REACTIVE");
    g.setColAlignment(4, controls::flexAlignCenterCenter);
    EXPECT_EQ(g.ColAlignment(4), 4);
    EXPECT_EQ(g.FixedCols(), 1);
}
