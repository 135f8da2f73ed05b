// The culture and sensitivity window as a technologist uses it: a new result's grid of active
// antibiotics and its clock; the cell editor's movement and its character filter; four organisms
// picked from the bacteria list, entered in the grid, saved in order and reopened; the bacteria
// list's search, add and rename; the phrase and template keys; the printed report with its
// antibiotic table; the window drawn without clipped texts.
#include <gmock/gmock.h>

#include <QDateTime>
#include <QTest>
#include <QWindow>

#include "MicrobiologyFixture.h"
#include "platform/ado/Procedure.h"
#include "platform/ado/Trace.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Date.h"
#include "windows/microbiology/frmCS.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace microbiologytest {
namespace {

class CS : public MicrobiologyTest {
protected:
    static controls::FlexGrid& grid(ui::Form& w) { return MicrobiologyTest::grid(w, "grdTable"); }
    static QString cell(ui::Form& w, int r, int c) { return grid(w).TextMatrix(r, c); }
    static bool editorShown(ui::Form& w) { return w.control("txtInput").widget()->isVisible(); }
    // A click on a cell of the antibiotic grid, which must be in view.
    static void clickCell(ui::Form& w, int r, int c) {
        ASSERT_TRUE(grid(w).RowIsVisible(r) && grid(w).ColIsVisible(c)) << r << "," << c;
        MicrobiologyTest::clickCell(w, "grdTable", r, c);
    }

    // Four active antibiotics (Amikacin, Ampicillin, Ciprofloxacin, Gentamicin in name order) and one
    // no longer used; five bacteria.
    void SetUp() override {
        MicrobiologyTest::SetUp();
        lab.exec(
            "insert into BUILD_FILE..tbCoAntibiotic (Code, Description, Status) values ('CIP', "
            "'Ciprofloxacin', "
            "'A'), ('AMP', 'Ampicillin', 'A'), ('CEP', 'Cephalothin', 'I'), ('GEN', 'Gentamicin', 'A'), "
            "('AMK', 'Amikacin', 'A')");
        lab.exec(
            "insert into BUILD_FILE..tbcobacteria (Description, UserId, Status) values ('Escherichia coli', "
            "'MT-02', 'A'), ('Klebsiella pneumoniae', 'MT-02', 'A'), ('Staphylococcus aureus', 'MT-02', "
            "'A'), "
            "('Staphylococcus epidermidis', 'MT-02', 'A'), ('Serratia marcescens', 'MT-02', 'A')");
    }

    void seed(const QString& request) { lab.seedRequest(request).exam("J", "2").examCode("CS"); }

    // The antibiotics tab, the editor opened on column 3 of row r and moved right to column c.
    static void startAt(ui::Form& w, User& u, int r, int c) {
        u.pressTab(w.control("sstbCS"), 3);
        clickCell(w, r, 3);
        for (int i = 3; i < c; ++i) u.key(w, Qt::Key_Right);
    }

    // The list's descriptions, top to bottom.
    static QStringList listed(ui::Form& w) {
        auto& list = w.control<controls::ListView>("lstBacteria");
        QStringList out;
        for (int i = 1; i <= list.itemCount(); ++i) out << list.item(i).SubItems(1);
        return out;
    }

    // Picks the first bacterium listed for the prefix into organism box i.
    static void pickOrganism(ui::Form& w, User& u, int i, const QString& prefix) {
        u.focus(w.control(QString("txtOrg(%1)").arg(i)));
        u.type(w.control("txtBacteria"), prefix);
        u.key(w, Qt::Key_Down);
        u.key(w, Qt::Key_Return);
    }
};

// A new result lists the active antibiotics by name with empty result columns and "No" chosen in
// the hidden final-result frame; even in edit mode its report pickers take the server's moment,
// not the workstation's.
TEST_F(CS, NewResultListsTheActiveAntibioticsOnTheServersClock) {
    seed("R-CS0");
    lab.host->put("EditMode", true);
    vb::setClockForTesting(QDateTime(QDate(2021, 7, 14), QTime(8, 30)));
    open(
        "R-CS0", "frmCS",
        [](ui::Form& w, User&) {
            controls::FlexGrid& g = grid(w);
            ASSERT_EQ(g.Rows(), 5);
            EXPECT_EQ(g.Cols(), 15);
            QStringList names, headings;
            for (int r = 1; r < g.Rows(); ++r) names << cell(w, r, 2);
            EXPECT_EQ(names, QStringList({"Amikacin", "Ampicillin", "Ciprofloxacin", "Gentamicin"}));
            for (int c = 1; c < 15; ++c) headings << cell(w, 0, c);
            EXPECT_EQ(headings,
                      QStringList({"Code", "Description", "Reference", "Reading", "1", "Reference", "Reading",
                                   "2", "Reference", "Reading", "3", "Reference", "Reading", "4"}));
            EXPECT_EQ(g.ColWidth(0), 0);
            EXPECT_EQ(g.ColWidth(2), 3800);
            EXPECT_EQ(w.control("grdTable").Height(), 17 * g.RowHeight(1));
            EXPECT_TRUE(selected(w, "optFinal(1)"));
            EXPECT_EQ(picker(w, "dtReportDate").toQDateTime().date(), QDateTime::currentDateTime().date());
            EXPECT_EQ(picker(w, "dtInoculation").toQDateTime().date(), QDateTime::currentDateTime().date());
            EXPECT_FALSE(editorShown(w));
            vb::setClockForTesting({});
            w.Unload();
        },
        "");
    vb::setClockForTesting({});
}

struct MoveRow {
    const char* name;
    int row, col;  // where the editor starts
    int key;
    int toRow, toCol;
};
void PrintTo(const MoveRow& r, std::ostream* os) { *os << r.name; }

class CSEditorMoves : public CS, public ::testing::WithParamInterface<MoveRow> {};

// The arrow keys move the editor from cell to cell; past the last column it goes on at the next row;
// Left in column 3 goes on at column 3 of the next row too; the first and last rows keep it.
TEST_P(CSEditorMoves, MoveTheEditorOverTheCell) {
    const MoveRow& m = GetParam();
    seed("R-CS1");
    open(
        "R-CS1", "frmCS",
        [&](ui::Form& w, User& u) {
            startAt(w, u, m.row, m.col);
            u.key(w, m.key);
            controls::FlexGrid& g = grid(w);
            EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(m.toRow, m.toCol));
            ASSERT_TRUE(editorShown(w));
            const ui::Control& box = w.control("txtInput");
            EXPECT_EQ(box.Left(), w.control("grdTable").Left() + g.CellLeft());
            EXPECT_EQ(box.Top(), w.control("grdTable").Top() + g.CellTop());
            EXPECT_TRUE(box.hasFocus());
            w.Unload();
        },
        "");
}

INSTANTIATE_TEST_SUITE_P(Keys, CSEditorMoves,
                         ::testing::Values(MoveRow{"RightInARow", 1, 3, Qt::Key_Right, 1, 4},
                                           MoveRow{"RightAtTheEndGoesOnBelow", 1, 14, Qt::Key_Right, 2, 3},
                                           MoveRow{"RightAtTheVeryEndStays", 4, 14, Qt::Key_Right, 4, 3},
                                           MoveRow{"LeftInARow", 2, 5, Qt::Key_Left, 2, 4},
                                           MoveRow{"LeftInColumn3GoesOnBelow", 1, 3, Qt::Key_Left, 2, 3},
                                           MoveRow{"LeftInColumn3OfTheLastRow", 4, 3, Qt::Key_Left, 4, 3},
                                           MoveRow{"DownAtTheLastRowStays", 4, 5, Qt::Key_Down, 4, 5},
                                           MoveRow{"UpAtTheFirstRowStays", 1, 5, Qt::Key_Up, 1, 5},
                                           MoveRow{"Down", 2, 6, Qt::Key_Down, 3, 6},
                                           MoveRow{"EnterMovesDown", 2, 8, Qt::Key_Return, 3, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FilterRow {
    const char* name;
    const char* typed;
    const char* cell;
    int beeps;
    bool shownAfterEscape;
};
void PrintTo(const FilterRow& r, std::ostream* os) { *os << r.name; }

class CSEditorFilter : public CS, public ::testing::WithParamInterface<FilterRow> {};

// What the editor lets into a cell, and whether Escape then closes it: only a code, starred or not,
// or an empty cell closes it.
TEST_P(CSEditorFilter, KeepsTheAllowedCharacters) {
    const FilterRow& f = GetParam();
    seed("R-CS2");
    open(
        "R-CS2", "frmCS",
        [&](ui::Form& w, User& u) {
            startAt(w, u, 2, 5);
            const int before = u.beeps();
            u.type(w.control("txtInput"), f.typed);
            EXPECT_EQ(cell(w, 2, 5), f.cell);
            EXPECT_EQ(u.beeps() - before, f.beeps);
            u.key(w, Qt::Key_Escape);
            EXPECT_EQ(editorShown(w), f.shownAfterEscape);
            w.Unload();
        },
        "");
}

INSTANTIATE_TEST_SUITE_P(Characters, CSEditorFilter,
                         ::testing::Values(FilterRow{"LetterX", "x", "", 1, false},
                                           FilterRow{"LowerCaseCode", "s", "s", 0, false},
                                           FilterRow{"StarredCode", "R*", "R*", 0, false},
                                           FilterRow{"Reading", "18", "18", 0, true},
                                           FilterRow{"Signs", ">=16.5/-+<", ">=16.5/-+<", 0, true},
                                           FilterRow{"Apostrophe", "'", "", 1, false},
                                           FilterRow{"OtherLetters", "mdcnq", "mdcn", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clicking an antibiotic's name opens the editor on organism 1's interpretation; the search finds
// the first name that begins with the text, in any case, highlights its row and Enter opens the
// editor on its reference; Clear answered No keeps the cells, Yes empties the results only.
TEST_F(CS, SearchClickAndClear) {
    seed("R-CS3");
    lab.user.answer(ui::App::Title(), ui::vbNo);
    lab.user.answer(ui::App::Title(), ui::vbYes);
    open(
        "R-CS3", "frmCS",
        [](ui::Form& w, User& u) {
            u.pressTab(w.control("sstbCS"), 3);
            clickCell(w, 3, 2);
            controls::FlexGrid& g = grid(w);
            EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(3, 5));
            u.type(w.control("txtInput"), "R");
            u.type(w.control("txtAntibiotic"), "amp");
            EXPECT_EQ(g.Row(), 2);
            EXPECT_EQ(std::pair(g.Col(), g.ColSel()), std::pair(0, 14));
            u.type(w.control("txtAntibiotic"), "x");  // no name begins with it
            EXPECT_EQ(g.Row(), 2);
            u.key(w, Qt::Key_Return);
            EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(2, 3));
            u.type(w.control("txtInput"), "12");
            u.press(w.control("cmdClear"));  // No
            EXPECT_EQ(cell(w, 3, 5), "R");
            u.press(w.control("cmdClear"));  // Yes
            EXPECT_EQ(cell(w, 3, 5), "");
            EXPECT_EQ(cell(w, 2, 3), "");
            EXPECT_EQ(cell(w, 2, 2), "Ampicillin");
            EXPECT_EQ(cell(w, 2, 1), "AMP");
            clickCell(w, 4, 5);  // F3 in the editor goes to the search, emptied: row 1
            u.key(w, Qt::Key_F3);
            EXPECT_FALSE(editorShown(w));
            EXPECT_TRUE(w.control("txtAntibiotic").hasFocus());
            EXPECT_EQ(text(w, "txtAntibiotic"), "");
            EXPECT_EQ(g.Row(), 1);
            w.Unload();
        },
        "");
    ASSERT_EQ(lab.user.messages().size(), 2u);
    EXPECT_EQ(lab.user.messages()[0].text, "Do you want to clear the Antibiotic Result fields?");
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbExclamation);
    EXPECT_EQ(lab.user.messages()[0].buttons, ui::vbYesNo);
}

// Four organisms picked from the bacteria list and entered in the grid: Verify saves the logbook
// row, one row per filled interpretation cell, column by column (a reading without an
// interpretation stays unsaved), then the header with mode "0", and verifies. Reopened, the window
// shows all of it, and Save deletes the rows first and sends mode "1".
TEST_F(CS, FourOrganismsSavedInOrderAndReopened) {
    seed("R-CS4");
    const Shown first = open(
        "R-CS4", "frmCS",
        [](ui::Form& w, User& u) {
            u.type(w.control("txtAccNum"), "MB-24-1");
            u.type(w.control("rtfSpecimen"), "Urine");
            u.type(w.control("txtColony"), ">100,000 CFU/mL");
            u.key(w, Qt::Key_F5);
            u.pressTab(w.control("sstbCS"), 2);
            pickOrganism(w, u, 0, "Esch");
            EXPECT_TRUE(w.control("txtOrgComment(0)").hasFocus());
            u.type(w.control("txtOrgComment(0)"), "ESBL producer");
            pickOrganism(w, u, 1, "kleb");
            pickOrganism(w, u, 2, "Staph");  // the names from Z to A: epidermidis first
            pickOrganism(w, u, 3, "Ser");
            startAt(w, u, 1, 3);
            for (const char* typed : {"15", "17", "S", "", "20", "", "", "", "R", "", "", "I*"}) {
                if (*typed) u.type(w.control("txtInput"), typed);
                u.key(w, Qt::Key_Right);
            }
            clickCell(w, 2, 8);
            u.type(w.control("txtInput"), "S");
        },
        "cmdVerify");
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_CSCodes",
                                        "Lab_Save_CSCodes", "Lab_Save_CSCodes", "Lab_Save_CSCodes",
                                        "Lab_Save_CSResult", "check", "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(calls("Lab_Save_CSCodes"), QList<QStringList>({{"R-CS4", "AMK", "15", "1", "17", "S"},
                                                             {"R-CS4", "AMP", "", "2", "", "S"},
                                                             {"R-CS4", "AMK", "", "3", "", "R"},
                                                             {"R-CS4", "AMK", "", "4", "", "I*"}}));
    const QStringList header = sent("Lab_Save_CSResult");
    ASSERT_EQ(header.size(), 29);
    EXPECT_EQ(header.mid(0, 2), QStringList({"0", "R-CS4"}));
    EXPECT_EQ(header.mid(3, 3),
              QStringList({"Urine", "\r\nNo growth after 72 hours of incubation.", ">100,000 CFU/mL"}));
    EXPECT_EQ(header[6], QDate::currentDate().toString("MM/dd/yyyy"));
    EXPECT_EQ(header.mid(7, 4), QStringList({"N", "", "", "MB-24-1"}));
    EXPECT_EQ(header.mid(14, 4), QStringList({"Escherichia coli", "Klebsiella pneumoniae",
                                              "Staphylococcus epidermidis", "Serratia marcescens"}));
    EXPECT_EQ(header.mid(20, 4), QStringList({"ESBL producer", "", "", ""}));
    EXPECT_EQ(header[28], "MT-01");
    EXPECT_EQ(sent("Lab_PellocDLL_SaveToLogbook").value(5), "MB-24-1");
    EXPECT_TRUE(first.signedOff);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R-CS4'"), "True");

    const qsizetype before = lab.traced().size();
    open(
        "R-CS4", "frmCS",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtAccNum"), "MB-24-1");
            EXPECT_EQ(text(w, "rtfSpecimen"), "Urine");
            EXPECT_EQ(text(w, "rtfOrganism"), "\r\nNo growth after 72 hours of incubation.");
            EXPECT_EQ(text(w, "txtOrg(2)"), "Staphylococcus epidermidis");
            EXPECT_EQ(text(w, "txtOrgComment(0)"), "ESBL producer");
            EXPECT_TRUE(selected(w, "optFinal(1)"));
            EXPECT_EQ(grid(w).Rows(), 5);  // every active antibiotic, to go on entering
            const QStringList amikacin = {cell(w, 1, 3), cell(w, 1, 4),  cell(w, 1, 5),
                                          cell(w, 1, 7), cell(w, 1, 11), cell(w, 1, 14)};
            EXPECT_EQ(amikacin, QStringList({"15", "17", "S", "", "R", "I*"}));
            EXPECT_EQ(cell(w, 2, 8), "S");
            startAt(w, u, 3, 5);
            u.type(w.control("txtInput"), "R");
        },
        "cmdSave");
    EXPECT_EQ(saveSteps(before), QStringList({"begin", "check", "Lab_Delete_CSCodes", "Lab_Save_CSCodes",
                                              "Lab_Save_CSCodes", "Lab_Save_CSCodes", "Lab_Save_CSCodes",
                                              "Lab_Save_CSCodes", "Lab_Save_CSResult", "commit"}));
    EXPECT_EQ(lab.query("select count(*) from tbLabResultCSCodes where RequestNum = 'R-CS4'"), "5");
    EXPECT_EQ(lab.query("select Interpretation from tbLabResultCSCodes where AntibioticCode = 'CIP'"), "R");
    EXPECT_EQ(calls("Lab_Save_CSResult").last().first(), "1");
}

struct FinalRow {
    const char* name;
    const char* stored;  // FinalResult; nullptr for NULL
    const char* asked;   // the flag Lab_Get_CSCodes is called with
    int rows;            // antibiotic rows shown
};
void PrintTo(const FinalRow& r, std::ostream* os) { *os << r.name; }

class CSFinalFlag : public CS, public ::testing::WithParamInterface<FinalRow> {};

// A final result reads its saved rows only, chooses "Yes" and locks the hidden choice; "N", an empty
// text or NULL read every active antibiotic with "N".
TEST_P(CSFinalFlag, ChoosesTheRowsAndTheHiddenChoice) {
    const FinalRow& f = GetParam();
    seed("R-CS13");
    lab.exec(
        "insert into tbLabResultCS (RequestNum, FinalResult, Org1) values ('R-CS13', ?, 'Escherichia coli')",
        {f.stored ? com::Variant(QString(f.stored)) : com::Variant(com::Null)});
    lab.exec(
        "insert into tbLabResultCSCodes (RequestNum, AntibioticCode, OrgNum, Interpretation) values "
        "('R-CS13', "
        "'GEN', '1', 'S')");
    const bool final = QString(f.asked) == "Y";
    open(
        "R-CS13", "frmCS",
        [&](ui::Form& w, User&) {
            EXPECT_EQ(grid(w).Rows(), f.rows + 1);
            EXPECT_EQ(text(w, "txtOrg(0)"), "Escherichia coli");
            EXPECT_TRUE(selected(w, final ? "optFinal(0)" : "optFinal(1)"));
            EXPECT_EQ(w.control("fraFinalResult").Enabled(), !final);
            w.Unload();
        },
        "");
    EXPECT_EQ(sent("Lab_Get_CSCodes"), QStringList({"R-CS13", f.asked}));
}

INSTANTIATE_TEST_SUITE_P(Flags, CSFinalFlag,
                         ::testing::Values(FinalRow{"Final", "Y", "Y", 1}, FinalRow{"NotFinal", "N", "N", 4},
                                           FinalRow{"Empty", "", "N", 4}, FinalRow{"Null", nullptr, "N", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failing header statement takes back the logbook row and every cell row of the same save; the
// window stays open with the entries.
TEST_F(CS, FailedSaveRollsBackAndKeepsTheWindow) {
    seed("R-CS5");
    lab.exec(
        "create trigger trRefuse before insert on tbLabResultCS begin select raise(abort, 'CS refused'); "
        "end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmCS", [](ui::Form& w, User& u) {
        startAt(w, u, 1, 5);
        u.type(w.control("txtInput"), "S");
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(cell(w, 1, 5), "S");
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R-CS5"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [CS refused]");
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R-CS5'"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultCSCodes where RequestNum = 'R-CS5'"), "0");
}

// The sample number cannot be left blank; Enter in a filled box moves on to the method.
TEST_F(CS, SampleNumberIsNeededToLeaveItsBox) {
    seed("R-CS11");
    lab.user.answer("Incomplete Data", ui::vbOK);
    open(
        "R-CS11", "frmCS",
        [](ui::Form& w, User& u) {
            u.key(w.control("txtAccNum"), Qt::Key_Return);
            EXPECT_TRUE(w.control("txtAccNum").hasFocus());
            u.type(w.control("txtAccNum"), "MB-7");
            u.key(w, Qt::Key_Return);
            EXPECT_TRUE(w.control("txtMethod").hasFocus());
            w.Unload();
        },
        "");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "You have to fill-in the SAMPLE NUMBER first.");
}

// The user-log panel, which lies out of sight and which nothing on the window opens: without a save
// it says so; after one it lists who saved the result.
TEST_F(CS, UserLogsListWhoSaved) {
    seed("R-CS12");
    lab.user.answer(ui::App::Title(), ui::vbOK);
    open(
        "R-CS12", "frmCS",
        [this](ui::Form& w, User&) {
            auto& cs = static_cast<microbiology::frmCS&>(w);
            cs.cmdShowLogs_Click();
            EXPECT_EQ(w.control<controls::FlexGridControl>("grdUserlogs").grid()->TextMatrix(0, 0),
                      "User Name");
            lab.exec(
                "insert into tbLabResultCSLogs (RequestNum, EmployeeCode, LogDate) values ('R-CS12', "
                "'MT-01', "
                "'2024-05-12 14:32:00')");
            cs.cmdShowLogs_Click();
            EXPECT_TRUE(w.control("frmUserlogs").Visible());
            auto& g = *w.control<controls::FlexGridControl>("grdUserlogs").grid();
            EXPECT_EQ(g.TextMatrix(1, 0), "Jose Reyes");
            EXPECT_EQ(g.TextMatrix(0, 0), "UserName");  // the result's column names
            cs.cmdCloseLogs_Click();
            EXPECT_FALSE(w.control("frmUserlogs").Visible());
            w.Unload();
        },
        "");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "No logs found for this request.");
}

// The organism picker: the third box opens it headed "ORGANISM 3"; the search lists the names that
// begin with the text, Z to A, and takes "%" as itself; a name nothing begins with can be added (not
// a blank one), with the user's code; a listed name can be renamed; a failed search is reported.
TEST_F(CS, BacteriaPickerSearchesAddsAndRenames) {
    seed("R-CS6");
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.answer(ui::App::Title(), ui::vbOK);
    open(
        "R-CS6", "frmCS",
        [&](ui::Form& w, User& u) {
            u.pressTab(w.control("sstbCS"), 2);
            u.focus(w.control("txtOrg(2)"));
            EXPECT_TRUE(w.control("pctBacteria").Visible());
            EXPECT_EQ(text(w, "lblOrganism"), "ORGANISM 3");
            EXPECT_TRUE(w.control("txtBacteria").hasFocus());
            EXPECT_EQ(listed(w).size(), 5);
            u.type(w.control("txtBacteria"), "st");
            EXPECT_EQ(listed(w), QStringList({"Staphylococcus epidermidis", "Staphylococcus aureus"}));
            EXPECT_FALSE(w.control("cmdAdd").Enabled());
            u.type(w.control("txtBacteria"), "%");
            EXPECT_EQ(listed(w), QStringList());
            EXPECT_TRUE(w.control("cmdAdd").Enabled());

            w.control<controls::TextBox>("txtBacteria").setText("   ");
            u.press(w.control("cmdAdd"));  // blank: refused
            w.control<controls::TextBox>("txtBacteria").setText("Streptococcus agalactiae");
            u.press(w.control("cmdAdd"));
            EXPECT_EQ(listed(w), QStringList({"Streptococcus agalactiae"}));
            EXPECT_FALSE(w.control("cmdAdd").Enabled());

            u.press(w.control("lstBacteria"));
            EXPECT_TRUE(w.control("cmdEdit").Enabled());
            u.press(w.control("cmdEdit"));
            EXPECT_EQ(w.control<controls::CommandButton>("cmdAdd").Caption(), "Save");
            u.type(w.control("txtBacteria"), " (GBS)");  // no search while editing
            EXPECT_EQ(listed(w), QStringList({"Streptococcus agalactiae"}));
            u.press(w.control("cmdAdd"));
            EXPECT_EQ(w.control<controls::CommandButton>("cmdAdd").Caption(), "Add");
            EXPECT_EQ(listed(w), QStringList({"Streptococcus agalactiae (GBS)"}));
            u.key(w.control("lstBacteria"), Qt::Key_Return);
            EXPECT_EQ(text(w, "txtOrg(2)"), "Streptococcus agalactiae (GBS)");
            EXPECT_FALSE(w.control("pctBacteria").Visible());

            lab.exec("alter table BUILD_FILE..tbcobacteria rename to tbcobacteria_gone");
            u.focus(w.control("txtOrg(0)"));
            u.type(w.control("txtBacteria"), "E");
            EXPECT_EQ(listed(w).size(), 6) << "the failed search keeps the list";
            w.Unload();
        },
        "");
    EXPECT_EQ(
        lab.query("select UserId || '/' || Status from BUILD_FILE..tbcobacteria_gone where Description = "
                  "'Streptococcus agalactiae (GBS)'"),
        "MT-01/A");
    ASSERT_EQ(lab.user.messages().size(), 2u);
    EXPECT_EQ(lab.user.messages()[0].title, "Incomplete Data");
    EXPECT_THAT(lab.user.messages()[1].text.toStdString(), HasSubstr("tbcobacteria"));
}

// A search begun while another fills the list (the list lets the window's messages run) takes the
// list over: the first one stops, so the two never mix.
TEST_F(CS, ASearchBegunDuringAnotherTakesTheListOver) {
    seed("R-CS7");
    open(
        "R-CS7", "frmCS",
        [](ui::Form& w, User& u) {
            u.pressTab(w.control("sstbCS"), 2);
            u.focus(w.control("txtOrg(0)"));
            QWidget* box = w.control("txtBacteria").focusWidget();
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e"));
            w.control<controls::TextBox>("txtBacteria").setText("S");  // a key waits while it fills the list
            EXPECT_EQ(text(w, "txtBacteria"), "Se");
            EXPECT_EQ(listed(w), QStringList({"Serratia marcescens"}));
            w.Unload();
        },
        "");
}

// F4 to F7 add their phrase on a line of its own to the preliminary report from any field; F9 adds
// the template chosen in the search after a blank, and leaves the text alone when none is chosen.
TEST_F(CS, PhraseAndTemplateKeys) {
    seed("R-CS8");
    lab.exec(
        "insert into tbLabInterpretation (ExamCode, SortOrder, Interpretation) values ('CS', 1, 'Mixed "
        "flora.')");
    lab.user.onShown("frmExamSearch", [](ui::Form& d, User& u) {
        d.control<controls::FlexGridControl>("grdSearch").grid()->setRow(1);
        u.press(d.control("cmdSelect"));
    });
    lab.user.onShown("frmExamSearch", [](ui::Form& d, User& u) { u.press(d.control("cmdClose")); });
    open(
        "R-CS8", "frmCS",
        [](ui::Form& w, User& u) {
            u.type(w.control("txtColony"), "10");
            u.key(w, Qt::Key_F5);
            EXPECT_EQ(text(w, "rtfOrganism"), "\r\nNo growth after 72 hours of incubation.");
            u.key(w, Qt::Key_F7);
            EXPECT_EQ(text(w, "rtfOrganism"),
                      "\r\nNo growth after 72 hours of incubation.\r\nNo growth after 7 days of incubation.");
            EXPECT_EQ(text(w, "txtColony"), "10");
            u.pressTab(w.control("sstbCS"), 1);
            u.type(w.control("rtfMicroscopy"), "Culture:");
            u.key(w, Qt::Key_F9);
            EXPECT_EQ(text(w, "rtfMicroscopy"), "Culture: Mixed flora.");
            u.key(w, Qt::Key_F9);
            EXPECT_EQ(text(w, "rtfMicroscopy"), "Culture: Mixed flora.");
            w.Unload();
        },
        "");
}

// The printed report: the header, the organisms with their comments and the antibiotic table of the
// subreport, without the interpretations that are not to be released.
TEST_F(CS, PrintedReportCarriesTheOrganismsAndTheirSensitivity) {
    seed("R-CS9");
    const QString page = printed(
        "R-CS9", "frmCS",
        [](ui::Form& w, User& u) {
            u.type(w.control("rtfSpecimen"), "Wound swab");
            u.pressTab(w.control("sstbCS"), 2);
            pickOrganism(w, u, 0, "Esch");
            pickOrganism(w, u, 1, "Kleb");
            startAt(w, u, 1, 5);
            u.type(w.control("txtInput"), "S");
            u.key(w, Qt::Key_Down);
            u.type(w.control("txtInput"), "R*");
            clickCell(w, 3, 8);
            u.type(w.control("txtInput"), "I");
        },
        "cmdPrint", "LabPrint_CS-0001.pdf");
    for (const char* t :
         {"GENERAL HOSPITAL", "Exam CS", "Wound swab", "ORGANISM 1: Escherichia coli",
          "ORGANISM 2: Klebsiella pneumoniae", "ANTIBIOTIC SENSITIVITY", "Amikacin S", "Ciprofloxacin I"})
        EXPECT_THAT(page.simplified().toStdString(), HasSubstr(t));
    EXPECT_THAT(page.toStdString(), Not(HasSubstr("Ampicillin")));
}

TEST_F(CS, WindowIsDrawnWithoutClippedTexts) {
    seed("R-CS10");
    lab.session.RequestInfo.RequestNum = "R-CS10";
    microbiology::frmCS w(lab.session);
    expectDrawnWithoutClipping(w, "frmCS",
                               {"frmUserlogs", "grdUserlogs", "cmdCloseLogs", "fraReagent", "grdReagent"});
}

}  // namespace
}  // namespace microbiologytest
