// The numeric window's steps that no visible control reaches (each driven through its hidden
// control or called in the shown window), its variant of the reagent panel, previous results of a
// patient with two earlier requests, and the sign-off dialog's verifier by the button pressed.
#include <QApplication>

#include "core/Save.h"
#include "core/dialogs/frmReportViewer.h"
#include "frmWithNormalValuesFixture.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Label.h"
#include "platform/ui/Runtime.h"
#include "suite/GridEntry.h"
#include "suite/ItemGrid.h"

namespace {

using W = frmWithNormalValues;

void expectNothingUnexpected(LabFixture& lab) {
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
}

// Each row shows a different source of values: GLU has its own row for the instrument, CRE has
// only limits for the instrument's reagent, and CHO has neither and so keeps its defaults.
TEST_F(NumericWindow, InstrumentPickFillsItsOwnValuesAndItsReagentsLimitsBySex) {
    // ReagentCode is the link from the picked instrument to the limits in tbLabReagentNValues.
    lab.exec(
        "insert into tbLabInstrumentName (InstrumentID, InstrumentName, ReagentCode) "
        "values ('INS-1', 'Analyser One', 'RG-1')");
    lab.exec(
        "insert into tbLabInstrumentNValues (InstrumentID, Code, sNValue, sUnit, CNValue, CUnit, Factor) "
        "values ('INS-1', 'GLU', '2 - 8', 'mmol/L', '36 - 144', 'mg/dL', '18')");
    lab.exec(
        "insert into tbLabReagentNValues (ExamCode, ReagentCode, MaleMinValue, MaleMaxValue, "
        "FemaleMinValue, FemaleMaxValue, SIUnit) values ('CRE', 'RG-1', '62', '115', '53', '97', 'umol/L')");
    // This handler must exist before the window's handler clears the check box, because that click
    // opens the search dialog. Row 0 is the heading, so row 1 is the only instrument.
    lab.user.onShown("frmSearchInstrument", [](ui::Form& d, User& u) {
        d.control<controls::FlexGridControl>("grdInstrument").grid()->setRow(1);
        u.press(d.control("cmdSelect"));
    });
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User&) {
        auto& w = static_cast<W&>(f);
        w.control<controls::CheckBox>("chkInstrument").setValue(0);  // unticking "Manual" raises Click
        EXPECT_EQ(w.PickedInstrumentID(), "INS-1");
        EXPECT_EQ(w.control<controls::Label>("lblInstrumentName").Caption(), "Analyser One");
        EXPECT_EQ(cell(w, 1, W::colSINormal), "2 - 8") << "the instrument's own normal values";
        // The reagent's text is built from two fields, "53" and "97", joined without blanks,
        // unlike the ranges stored as text, such as "2 - 8".
        EXPECT_EQ(cell(w, 2, W::colSINormal), "53-97") << "the reagent's limits for a female patient";
        EXPECT_EQ(cell(w, 2, W::colSIUnit), "umol/L");
        EXPECT_EQ(cell(w, 3, W::colSINormal), "1 - 9") << "the defaults where neither has values";
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

// The age list and the values come from the same table under different codes: rows with the
// profile's code PRF supply the names, and rows with a member's code supply the ranges.
TEST_F(NumericWindow, AgeGroupsListTheProfilesGroupsAndFillTheRowsOfThePickedGroup) {
    lab.exec(
        "insert into tbLabAgeNValues (ExamCode, AgeOrder, Age) values ('PRF', 1, 'Child'), ('PRF', 2, "
        "'Adult')");
    // Only GLU gets values by age, so the rows of CRE and CHO show what happens to an examination
    // without them.
    lab.exec(
        "insert into tbLabAgeNValues (ExamCode, AgeOrder, Age, RangeValue, MinValue, MaxValue, Unit, "
        "CRangeValue, CMinValue, CMaxValue, ConversionUnit, ConversionFactor) values "
        "('GLU', 1, 'Child', '3 - 5', '3', '5', 'mmol/L', '54 - 90', '54', '90', 'mg/dL', '18'), "
        "('GLU', 2, 'Adult', '4 - 6', '4', '6', 'mmol/L', '72 - 108', '72', '108', 'mg/dL', '18')");
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User&) {
        auto& w = static_cast<W&>(f);
        // Ticking the box shows the frame, fills the list and leaves the first group, Child, as
        // the text.
        w.control<controls::CheckBox>("chkAge").setValue(1);
        auto& ages = w.control<controls::ComboBox>("cboAge");
        EXPECT_TRUE(w.control("fraAge").Visible());
        ASSERT_EQ(ages.ListCount(), 2);
        EXPECT_EQ(ages.Text(), "Child");
        // The list counts from 0 while AgeOrder counts from 1, so index 1 is Adult with AgeOrder
        // 2. The handler then writes that group's ranges, "4 - 6" and "72 - 108", into the GLU
        // row.
        ages.setListIndex(1);
        w.cboAge_Click();
        EXPECT_EQ(cell(w, 1, W::colSINormal), "4 - 6");
        EXPECT_EQ(cell(w, 1, W::colConvNormal), "72 - 108");
        // The upper limit goes into a column of its own, besides the range text.
        EXPECT_EQ(cell(w, 1, W::colSIMax), "6");
        EXPECT_EQ(cell(w, 2, W::colSINormal), "1 - 9") << "a row without age groups keeps its values";
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

TEST_F(NumericWindow, EnterInTheMethodBoxGoesToTheConventionalResult) {
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User&) {
        auto& w = static_cast<W&>(f);
        activate(w);
        auto& g = w.control<numeric::grdEntry>("grdEntry");
        // Read from the grid and not written as a constant, because the set-up's UseConventional
        // decides the column in which the window starts.
        const int32_t start = g.col();
        // 65 is the key code of the letter A, standing for any key other than Enter, which is 13.
        int other = 65;
        w.txtMethod_KeyDown(other, 0);
        EXPECT_EQ(g.col(), start) << "only Enter moves";
        int enter = 13;
        w.txtMethod_KeyDown(enter, 0);
        // Lets pending events run, so that the focus has settled before it is read.
        User::settle();
        EXPECT_EQ(g.col(), W::colConvResult);
        QWidget* focus = QApplication::focusWidget();
        // Focus may rest on the grid or on a widget inside it, and both count as being in the
        // grid.
        EXPECT_TRUE(focus == g.widget() || g.widget()->isAncestorOf(focus));
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

// ValiText returns the code when the character is allowed and 0 when it is not. Letters match in
// either case: 'a' passes against "ABC" and comes back as 'a'. Backspace, code 8, is not looked up
// in the text and passes only when the flag is true.
TEST_F(NumericWindow, ValiTextPassesAllowedCharactersOnly) {
    struct Case {
        int16_t key;
        const char* allowed;
        bool backspace;
        int16_t returned;
    };
    const Case cases[] = {
        {'5', "0123456789.", false, '5'},
        {'x', "0123456789.", false, 0},
        {'a', "ABC", false, 'a'},
        {8, "ABC", true, 8},
        {8, "ABC", false, 0},
    };
    // The window is neither loaded nor shown, as the check needs none of its controls.
    W w(lab.session);
    for (const Case& c : cases) {
        // Each call gets fresh copies, so the checks below can tell whether the function wrote to
        // its arguments.
        int16_t key = c.key;
        QString allowed = c.allowed;
        bool backspace = c.backspace;
        EXPECT_EQ(w.ValiText(key, allowed, backspace), c.returned) << c.key << " in " << c.allowed;
        EXPECT_EQ(key, c.key) << "the code itself is not changed";
        EXPECT_EQ(allowed, c.allowed);
    }
}

// The target column follows the form type, or the value type when the form type is P: 8 moves from
// the SI result, 7 from the SI normal value. A move goes one row down and to column 1, so P with 7
// on row 2 ends at row 3, column 1. Another column, another key (9 is Tab) or the last row leaves
// the cell where it was.
TEST_F(NumericWindow, NextResultRowMovesDownFromTheFormsTargetColumnOnEnter) {
    struct Case {
        const char* formType;
        const char* valueType;
        int16_t key;
        int row;
        int col;
        bool moves;
    };
    const Case cases[] = {
        {"8", "1", 13, 1, W::colSIResult, true},  {"P", "8", 13, 1, W::colSIResult, true},
        {"7", "1", 13, 1, W::colSINormal, true},  {"P", "7", 13, 2, W::colSINormal, true},
        {"P", "7", 13, 1, W::colSIResult, false}, {"8", "1", 9, 1, W::colSIResult, false},
        {"8", "1", 13, 3, W::colSIResult, false},  // the last row
    };
    lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User&) {
        auto& w = static_cast<W&>(f);
        auto& g = w.control<numeric::grdEntry>("grdEntry");
        for (const Case& c : cases) {
            // The types are read from the session at each call, so changing them here switches the
            // case without opening the window again.
            lab.session.RequestInfo.FormType = c.formType;
            lab.session.RequestInfo.ValueType = c.valueType;
            g.setRow(c.row);
            g.setCol(c.col);
            int16_t key = c.key;
            w.Next_Result_Row(key);
            // Row and column are both checked, so a case that must not move also fails if only the
            // column changes.
            EXPECT_EQ(g.Row(), c.moves ? c.row + 1 : c.row) << c.formType << c.valueType << " row " << c.row;
            EXPECT_EQ(g.col(), c.moves ? 1 : c.col) << c.formType << c.valueType << " row " << c.row;
        }
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

// The older save sends, in one transaction, each row the last row save built after its logbook
// check (the row save made the logbook row), and posts no stock.
TEST_F(NumericWindow, OlderSaveSendsTheLastRowSavesRowsWithTheirLogbookInOneTransaction) {
    lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User&) {
        auto& w = static_cast<W&>(f);
        activate(w);
        typeInCell(w, 1, W::colSIResult, "5.5");
        // This save must succeed first, since it builds the statements that Save_Entries sends
        // again. There are three, one for each member, though only GLU has a result.
        ASSERT_TRUE(w.save());
        ASSERT_EQ(w.RowStatements().size(), 3u);
        // Marks the end of the first save's calls, so that only those of Save_Entries are
        // examined.
        const qsizetype before = lab.calls().size();
        EXPECT_TRUE(w.Save_Entries());
        const QStringList calls = lab.calls().mid(before);
        ASSERT_FALSE(calls.isEmpty());
        // With BeginTrans first and CommitTrans last, nothing is sent outside the transaction.
        EXPECT_EQ(calls.first(), "BeginTrans");
        EXPECT_EQ(calls.last(), "CommitTrans");
        // filter matches part of a call's text, while count needs the whole text to be equal; the
        // row statements carry their values, so they are found by name.
        EXPECT_EQ(calls.filter("SaveResultWithNormalValues").size(), 3);
        EXPECT_EQ(calls.count(core::statements::logbookCheck), 3);
        // Compares the first logbook check with the first row statement; the counts above cover
        // the other rows.
        EXPECT_LT(calls.indexOf(core::statements::logbookCheck),
                  calls.indexOf(calls.filter("SaveResultWithNormalValues").value(0)));
        EXPECT_TRUE(calls.filter("StockCard").isEmpty());
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
    // Sending the rows twice still leaves the typed value as the stored result.
    EXPECT_EQ(
        lab.query("select strResult from tbLabResultNValues where RequestNum = 'R-P1' and ItemId = 'GLU'"),
        "5.5");
}

// The window's reagent panel: items by examination for one row, by charge slip otherwise, in its
// own grid layout.
TEST_F(NumericWindow, ReagentItemsAreReadByExaminationForOneRowAndByChargeSlipOtherwise) {
    struct Case {
        const char* request;
        const char* exam;
        const char* mode;
        const char* key;
        const char* amount;  // price 5 times the quantity the query adds up
    };
    // A second request for the same patient, with GLU alone, gives a window with a single row. It
    // shares the charge slip CS-90001 with R-P1.
    lab.seedRequest("R-S1").examCode("GLU").hospNum("H-5");
    // The order of the cases matters, because the rows added for the first stay in the tables.
    // R-S1 gives 2 * 5 = 10; R-P1 then adds the 2 of GLU and the 2 of PRF on the charge slip, so 4
    // * 5 = 20.
    const Case cases[] = {{"R-S1", "GLU", "1", "GLU", "10"}, {"R-P1", "PRF", "4", "CS-90001", "20"}};
    lab.exec(
        "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent, MachineCode) "
        "values ('RG-1', 'Glucose Kit', 'C311')");
    lab.exec(
        "insert into Inventory..tbItem (ItemCode, ItemName, Unit, Price) values ('IT-1', 'Kit', 'pc', 5)");
    // Removes reagent links already present, so that index 0 of the picker can only be RG-1.
    lab.exec("delete from tbLabExamReagent");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        lab.exec("update tbLabExam set WithReagent = 1 where Code = ?", {c.exam});
        lab.exec(
            "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values (?, 'RG-1', 'LOC-1')",
            {c.exam});
        lab.exec(
            "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values (?, 'RG-1', "
            "'IT-1', 2)",
            {c.exam});
        lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User&) {
            auto& w = static_cast<W&>(f);
            EXPECT_TRUE(w.cboReagent().Visible());
            EXPECT_TRUE(w.reagentLabel().Visible());
            // Taken after the window has opened, so that statements sent while loading are not
            // mistaken for the one sent by the pick.
            const qsizetype before = lab.traced().size();
            w.cboReagent().setListIndex(0);  // raises Click
            EXPECT_EQ(w.ChosenReagentCode, "RG-1");
            const QList<ado::TraceEntry> sent = lab.traced().mid(before);
            const auto items = std::find_if(sent.begin(), sent.end(), [](const ado::TraceEntry& e) {
                return e.text.endsWith("Lab_Inv_RetrieveReagent_PerExam");
            });
            // Stops before the iterator is used, because end() must not be dereferenced.
            ASSERT_NE(items, sent.end());
            EXPECT_EQ(items->parameters.value(0).toString(), c.mode);
            EXPECT_EQ(items->parameters.value(1).toString(), c.key);
            // Row 0 holds the headings and row 1 the only item, with the amount in column 6 and
            // the machine code in column 7.
            suite::ItemGrid& g = w.grdReagent();
            const std::pair<int, const char*> cells[] = {{1, "Exam Code"}, {7, "Machine Code"}};
            for (const auto& [col, heading] : cells) EXPECT_EQ(g.CellText(0, col).toText(), heading);
            EXPECT_EQ(g.CellText(1, 1).toText(), "IT-1");
            EXPECT_EQ(g.CellText(1, 6).toText(), c.amount)
                << "both requests of the charge slip count in mode 4";
            EXPECT_EQ(g.CellText(1, 7).toText(), "C311");
            w.Unload();
        });
        lab.host->call("Show_Pelloc", QString(c.request));
        expectNothingUnexpected(lab);
    }
}

// A stock card already posted for the request decides what the window shows: it finds the reagent
// without a pick, displays its name instead of the code RG-1, and disables the picker so that the
// reagent cannot be changed there.
TEST_F(NumericWindow, AChargedRequestShowsItsReagentByNameLockedWithItsItems) {
    lab.exec(
        "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent, MachineDescription) "
        "values ('RG-1', 'Glucose Kit', 'Cobas c311')");
    lab.exec(
        "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values ('PRF', 'RG-1', 'LOC-1')");
    lab.exec(
        "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values ('PRF', 'RG-1', "
        "'IT-1', 1)");
    lab.exec("update tbLabExam set WithReagent = 1 where Code = 'PRF'");
    // RefNum is the request number R-P1 with an L before it, and the quantity is negative because
    // the item was taken out of stock.
    lab.exec(
        "insert into Inventory..tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate, DocNum) "
        "values ('LR-P1', 'IT-1', -1, 'LOC-1', '2024-05-06 08:00:00', 'MRG-1')");
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User&) {
        auto& w = static_cast<W&>(f);
        EXPECT_EQ(w.cboReagent().Text(), "Glucose Kit");
        EXPECT_FALSE(w.cboReagent().Enabled());
        EXPECT_EQ(w.grdReagent().CellText(1, 1).toText(), "IT-1");
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

// Family D: the sign-off dialog lets the verifier be picked only when the press verifies.
TEST_F(NumericWindow, SignOffOffersTheVerifierOnlyWhenThePressVerifies) {
    struct Press {
        const char* button;
        bool verifies;
        bool prints;
    };
    // Save goes on to the report viewer and Verify does not, so the viewer's handler is registered
    // for Save alone.
    const Press presses[] = {{"cmdSave", false, true}, {"cmdVerify", true, false}};
    for (const auto& [button, verifies, prints] : presses) {
        SCOPED_TRACE(button);
        // Both start as the opposite of what is expected, so the test also fails if the sign-off
        // dialog never opens.
        bool fieldEnabled = !verifies, buttonEnabled = !verifies;
        // The states are read while the dialog is open and kept in the outer variables, since the
        // dialog is gone when Show_Pelloc returns.
        lab.user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
            fieldEnabled = d.control("txtMedTech").Enabled();
            buttonEnabled = d.control("cmdMedTech").Enabled();
            u.press(d.control("cmdFinish"));
        });
        if (prints)
            lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.key(v, Qt::Key_Escape); });
        // Capturing button, a structured binding, in a lambda requires C++20.
        lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User& u) { u.press(f.control(button)); });
        lab.host->call("Show_Pelloc", QString("R-P1"));
        expectNothingUnexpected(lab);
        EXPECT_EQ(fieldEnabled, verifies);
        EXPECT_EQ(buttonEnabled, verifies);
    }
}

// The demo's chemistry panel patient has two earlier verified panels; the window shows their
// member results side by side, oldest first.
TEST(NumericWindowDemo, PreviousResultsShowThePatientsTwoEarlierPanels) {
    LabFixture lab(LabOptions{.demoData = true});
    // R-0901 and R-0902 are the earlier panels; leaving them out selects the request that is
    // opened now.
    const QString request = lab.query(
        "select RequestNum from tbLabRequest where ExamCode = 'CHEM' and RequestNum not in "
        "('R-0901', 'R-0902')");
    // The panel is in the charge slip's logbook, as after its first save.
    lab.exec(
        "insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, "
        "ValueType) "
        "select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'CHE', 'P', '1' from tbLabRequest where "
        "RequestNum = ?",
        {request});
    lab.session.HostSettings.EmployeeCode = "MT-0101";
    lab.host->put("EmployeeCode", "MT-0101");
    // Opens the request for editing and not as a new result.
    lab.host->put("EditMode", true);
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<W&>(f);
        u.press(w.control("cmdTabular"));
        auto& exams = w.control<controls::ComboBox>("cboExams");
        // Searches for the code followed by a blank, so that a longer code beginning with CHEM
        // does not match. The index equals ListCount when nothing is found, which the next check
        // catches before it is used.
        int chem = 0;
        while (chem < exams.ListCount() && !exams.List(chem).startsWith("CHEM ")) ++chem;
        ASSERT_LT(chem, exams.ListCount()) << "the charge slip's panels are listed";
        exams.setListIndex(chem);
        EXPECT_TRUE(exams.Text().startsWith("CHEM - Blood Chemistry Panel")) << exams.Text().toStdString();
        // The picker's text tells View which examination to look up, so the item must be chosen
        // before this press.
        u.press(w.control("cmdViewPrevious"));
        EXPECT_TRUE(w.control("fraPrevious").Visible());
        auto& g = w.control<suite::GridEntry>("gdDetails");
        ASSERT_EQ(g.Rows(), 4) << "the heading and the panel's three members";
        // The members in the order the profile query gives them (its key: the member code).
        const QStringList expected[] = {
            {"Blood Uric Acid ", "0.32 mmol/L ", "0.41 mmol/L "},
            {"Creatinine ", "88 umol/L ", "97 umol/L "},
            {"Fasting Blood Sugar ", "5.2 mmol/L ", "6.4 mmol/L "},
        };
        // Grid rows count from 1 below the heading and the expected lists from 0. Each value is
        // the result, a blank, the unit and a closing blank, as in "0.32 mmol/L ".
        for (int r = 1; r <= 3; ++r) {
            const QStringList row{g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3)};
            EXPECT_EQ(row, expected[r - 1]);
        }
        // The headings of the result columns begin with the date as month, day and year, January
        // in column 2 and March in column 3, which proves the order from oldest to newest.
        EXPECT_TRUE(g.TextMatrix(0, 2).startsWith("01/10/2024")) << g.TextMatrix(0, 2).toStdString();
        EXPECT_TRUE(g.TextMatrix(0, 3).startsWith("03/15/2024")) << g.TextMatrix(0, 3).toStdString();
        w.Unload();
    });
    lab.host->call("Show_Pelloc", request);
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
}

}  // namespace
