// The reagent panel in a small host window: what it shows at load, after the charged check and
// after a pick, and what the item grid holds.
#include "ReagentFixture.h"
#include "platform/ui/Runtime.h"

using reagenttest::ReagentTest;

namespace {

// Compared with the whole message text, so a change of wording in the panel has to be made here
// too.
const QString kMoreThanOne = "Exam has more than one Item/Reagent!";

// The number of charges decides the path. Exactly one charge puts its machine text in the combo
// and leaves the list empty; none or several leave the text empty and list the examination's
// reagents.
TEST_F(ReagentTest, LoadShowsTheChargedReagentOrListsTheExaminationsReagents) {
    struct Case {
        const char* name;
        QStringList charged;       // reagents already on the request's stock card
        QStringList examReagents;  // reagents of the examination beyond RG-A
        bool noExamReagents;       // the examination has none in the inventory
        QString text;              // the combo's text afterwards
        QStringList list;
        bool message;
        bool shown;
    };
    // "Charged twice" lists only "Actin FS" because RG-B is charged but not linked to the
    // examination. The notice depends on the length of that list, not on the number of charges, so
    // this case expects none.
    const Case cases[] = {
        {"never charged, one reagent", {}, {}, false, "", {"Actin FS"}, false, true},
        {"never charged, two reagents",
         {},
         {"RG-B"},
         false,
         "",
         {"Actin FS", "Calcium chloride"},
         true,
         true},
        {"charged once", {"RG-B"}, {}, false, "CA-600 CaCl2", {}, false, true},
        {"charged twice", {"RG-A", "RG-B"}, {}, false, "", {"Actin FS"}, false, true},
        {"no reagent in the inventory", {}, {}, true, "", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one server, so each starts by clearing the charges and bringing the
        // links back to RG-A alone. The insert restores that link if an earlier case deleted it,
        // and the cases can stand in any order.
        server.exec("delete from Inventory..tbStockCard");
        server.exec("delete from tbLabExamReagent where ReagentCode <> 'RG-A'");
        server.exec(
            "insert or ignore into tbLabExamReagent (ExamCode, ReagentCode, LocationID) "
            "values ('APTT', 'RG-A', 'LOC-H')");
        if (c.noExamReagents) server.exec("delete from tbLabExamReagent");
        for (const QString& code : c.examReagents)
            server.exec(
                "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values ('APTT', ?, 'L')",
                {code});
        for (const QString& code : c.charged) charge(code);
        // A User for each case starts with no messages, so the counts below belong to this case
        // alone. An answer is prepared only where the notice is expected.
        User local;
        if (c.message) local.answer(ui::App::Title(), ui::vbOK);
        auto w = makeHost();

        w->Load_Reagents();

        controls::ComboBox& combo = w->cboReagent();
        QStringList list;
        for (int i = 0; i < combo.ListCount(); ++i) list << combo.List(i);
        EXPECT_EQ(combo.Text(), c.text);
        EXPECT_EQ(list, c.list);
        // Filling the list must not select an entry, because a selection counts as a pick and
        // would load items. The empty ChosenReagentCode and the untouched grid below check the
        // same rule.
        EXPECT_EQ(combo.ListIndex(), -1);
        EXPECT_TRUE(combo.Enabled());
        EXPECT_EQ(combo.Visible(), c.shown);
        EXPECT_EQ(w->reagentLabel().Visible(), c.shown);
        // This has to stop the test on a mismatch, since the next lines read messages()[0].
        ASSERT_EQ(local.messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(local.messages()[0].text, kMoreThanOne);
            EXPECT_EQ(local.messages()[0].icon, 0);
            EXPECT_EQ(local.messages()[0].buttons, ui::vbOKOnly);
        }
        EXPECT_TRUE(w->ChosenReagentCode.isEmpty());
        EXPECT_EQ(w->grdReagent().Rows(), suite::ItemGrid::initialRows);
        EXPECT_TRUE(local.unexpected().empty()) << local.unexpected().join('\n').toStdString();
    }
}

// Only spaces count as blank. "" and "   " end the load before any statement is sent, while "\t"
// is treated as a code, so the queries run and the panel shows.
TEST_F(ReagentTest, BlankDefaultReagentQueriesNothingAndKeepsThePanelHidden) {
    struct Case {
        const char* name;
        QString reagentCode;
        bool queried;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"blanks only", "   ", false},
        {"a tab is not a blank", "\t", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.ReagentInfo.ReagentCode = c.reagentCode;
        auto w = makeHost();
        // Cleared after the window is made, so that the trace holds only what Load_Reagents sends.
        trace.clear();

        w->Load_Reagents();

        EXPECT_EQ(!trace.entries().isEmpty(), c.queried);
        EXPECT_EQ(w->cboReagent().Visible(), c.queried);
        EXPECT_EQ(w->reagentLabel().Visible(), c.queried);
    }
}

// The notice about several reagents comes before the panel shows.
TEST_F(ReagentTest, SeveralReagentsShowTheNoticeBeforeThePanel) {
    // Runs the hook while the message is being raised, before the base class gives the prepared
    // answer. The test can then see the window as it is at that moment.
    struct Watching : User {
        std::function<void()> atMessage;
        int messageBox(const ui::MessageBox& box) override {
            if (atMessage) atMessage();
            return User::messageBox(box);
        }
    };
    server.exec(
        "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values ('APTT', 'RG-B', 'L')");
    Watching local;
    local.answer(ui::App::Title(), ui::vbOK);
    auto w = makeHost();
    // Starts as true so that the check below also fails if the hook never ran.
    bool shownAtMessage = true;
    local.atMessage = [&] { shownAtMessage = w->cboReagent().Visible() || w->reagentLabel().Visible(); };

    w->Load_Reagents();

    ASSERT_EQ(local.messages().size(), 1u);
    EXPECT_FALSE(shownAtMessage);
    EXPECT_TRUE(w->cboReagent().Visible());
    EXPECT_TRUE(w->reagentLabel().Visible());
}

// What the panel sends, in order: the reagent list takes the examination and the default reagent
// as they are; the items query takes both without their surrounding blanks.
TEST_F(ReagentTest, LoadAndPickSendTheirArgumentsInOrder) {
    // The trailing blanks make it visible which query trims its arguments and which passes them
    // on.
    session.RequestInfo.Code = "APTT  ";
    session.ReagentInfo.ReagentCode2 = "RG-A ";
    auto w = makeHost();
    trace.clear();

    w->Load_Reagents();
    // Selecting an entry runs the pick: it looks up the code by the reagent's name and then loads
    // the items.
    w->cboReagent().setListIndex(0);
    // Replaces the code the pick has just stored with a padded one, so the direct call below shows
    // that the items query trims this value as well.
    w->ChosenReagentCode = "  RG-A  ";
    w->Load_Reagent_Items();

    QStringList sent;
    for (const ado::TraceEntry& e : trace.entries()) {
        QStringList args;
        // The brackets keep blanks visible: "[APTT  ]" and "[APTT]" would be hard to tell apart
        // without them.
        for (const com::Variant& v : e.parameters) args << "[" + v.toText() + "]";
        sent << e.text + " " + args.join(' ');
    }
    // The first two statements come from the load, the next two from the pick, and the last from
    // the direct call. The list and the items use the same procedure and differ in the first
    // argument, 3 for the list and 1 for the items.
    EXPECT_EQ(sent, (QStringList{
                        "Lab_CheckReagents [CS-1] [LR100]",
                        "LABORATORY..Lab_Inv_RetrieveReagent_PerExam [3] [APTT  ] [] [RG-A ]",
                        "SELECT reagentcode FROM Build_file..TbCoLabReagents WHERE Reagent = ? [Actin FS]",
                        "LABORATORY..Lab_Inv_RetrieveReagent_PerExam [1] [APTT] [] [RG-A]",
                        "LABORATORY..Lab_Inv_RetrieveReagent_PerExam [1] [APTT] [] [RG-A]",
                    }));
}

TEST_F(ReagentTest, PickingAReagentFillsTheHiddenGrid) {
    auto w = makeHost();
    w->Load_Reagents();

    w->cboReagent().setListIndex(0);  // the user picks "Actin FS"

    EXPECT_EQ(w->ChosenReagentCode, "RG-A");
    // The count includes the heading row: two items plus one heading give 3.
    EXPECT_EQ(w->ReagentItemRows, 3);
    suite::ItemGrid& grid = w->grdReagent();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(w->row(0), (QStringList{"Code", "Description", "Unit", "Qty", "Price", "Amount", "Supplier"}));
    // Amount is quantity times price, 0.5 x 40 = 20. IT-2 in the next row has no quantity, so its
    // amount stays empty rather than 0.
    EXPECT_EQ(w->row(1), (QStringList{"IT-1", "Actin vial", "mL", "0.5", "40", "20", "Hemotech"}));
    EXPECT_EQ(w->row(2), (QStringList{"IT-2", "Cuvette", "pc", "", "2.5", "", "Hemotech"}));
    EXPECT_EQ(w->cell(1, 0), "");
    const QStringList widths{"100", "700", "3500", "1000", "500", "800", "800", "2500"};
    // The first 13 recorded calls are compared in order, from the grid's style to the first cell
    // style. setHeadingCols and Redraw are expected twice, before and after the size is set.
    QStringList setUp = grid.calls().mid(0, 13);
    EXPECT_EQ(setUp,
              (QStringList{"setStyleBits(112)", "setRowHeightHint(27)", "setHeadingVisible(True)",
                           "setHeadingRows(1)", "setHeadingCols(0)", "setCols(8)", "setRows(3)", "Redraw()",
                           "setHeadingCols(0)", "Redraw()", "SetColWidths(" + widths.join(", ") + ")",
                           "SetSelectionStyle(2, 0)", "SetCellStyle(1, 1, 3, \"\")"}));
    // Calls 13 to 19 are not compared; the check resumes at index 20 with the heading style and
    // the column fitting. A call added to or removed from the set-up shifts this position.
    EXPECT_EQ(grid.calls().mid(20, 8),
              (QStringList{"SetHeadingStyle(4, 4)", "FitColumn(2)", "FitColumn(7)", "FitColumn(3)",
                           "FitColumn(6)", "FitColumn(1)", "FitColumn(4)", "FitColumn(5)"}));
    // The frame keeps its design state: disabled, below the window's lower edge.
    EXPECT_FALSE(w->control("frmReagent").Enabled());
    EXPECT_GE(w->control("frmReagent").Top(), w->Height());
}

// An empty item result blanks the item rows but does not resize the grid. After a pick with items
// both counts stay at 3; on a fresh grid ReagentItemRows stays 0 and the grid keeps its initial
// size.
TEST_F(ReagentTest, PickingAReagentWithoutItemsBlanksTheRowsAndKeepsTheCount) {
    struct Case {
        const char* name;
        bool pickedBefore;  // "Actin FS" was picked first, so the grid was set up with its items
        int16_t rows;
        int16_t itemRows;
    };
    const Case cases[] = {
        {"after a pick with items", true, 3, 3},
        {"grid never set up", false, suite::ItemGrid::initialRows, 0},
    };
    // Linking RG-B gives the list its second entry, index 1, and makes the load raise the notice
    // that each case answers.
    server.exec(
        "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values ('APTT', 'RG-B', 'L')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User local;
        local.answer(ui::App::Title(), ui::vbOK);
        auto w = makeHost();
        w->Load_Reagents();
        if (c.pickedBefore) w->cboReagent().setListIndex(0);

        w->cboReagent().setListIndex(1);  // "Calcium chloride" has no items

        EXPECT_EQ(w->ChosenReagentCode, "RG-B");
        EXPECT_EQ(w->ReagentItemRows, c.itemRows);
        EXPECT_EQ(w->grdReagent().Rows(), c.rows);
        // The heading survives the blanking, so "Code" is still there if an earlier pick wrote it.
        EXPECT_EQ(w->row(0).first(), c.pickedBefore ? "Code" : "");
        for (int r = 1; r < c.rows; ++r) EXPECT_EQ(w->row(r), QStringList(7, ""));
        // The one setRows call belongs to the first pick; the pick without items adds none.
        EXPECT_EQ(w->grdReagent().calls().filter("setRows").size(), c.pickedBefore ? 1 : 0);
    }
}

TEST_F(ReagentTest, TypingIntoTheComboWithoutPickingRunsNothing) {
    auto w = makeHost();
    w->Load_Reagents();
    w->cboReagent().setListIndex(0);
    // The typing has to happen while the window is shown, so it runs from this callback inside the
    // modal Show below. The Unload at its end closes the window and lets Show return.
    user.onShown("frmPanelHost", [&](ui::Form&, User& u) {
        trace.clear();
        u.type(w->cboReagent(), " other");
        EXPECT_EQ(w->cboReagent().Text(), "Actin FS other");
        // The text no longer matches the picked reagent, yet no statement is sent: the code and
        // the items follow a pick, not the text.
        EXPECT_TRUE(trace.entries().isEmpty());
        EXPECT_EQ(w->row(1).first(), "IT-1");
        w->Unload();
    });

    w->Show(ui::vbModal);

    EXPECT_EQ(w->ChosenReagentCode, "RG-A");
    EXPECT_EQ(w->ReagentItemRows, 3);
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

// An item the inventory does not know has no name, unit or price: those cells are empty, and so
// is its amount.
TEST_F(ReagentTest, NullColumnsOfAnItemGiveEmptyCells) {
    // IT-0 is an item of the reagent without a row in tbItem. It is listed all the same, with its
    // own quantity of 2.
    server.exec(
        "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values "
        "('APTT', 'RG-A', 'IT-0', 2)");
    auto w = makeHost();
    w->Load_Reagents();

    w->cboReagent().setListIndex(0);

    // Three items and the heading. IT-0 was inserted last but is expected first, ahead of IT-1 and
    // IT-2.
    EXPECT_EQ(w->ReagentItemRows, 4);
    EXPECT_EQ(w->row(1), (QStringList{"IT-0", "", "", "2", "", "", ""}));
    EXPECT_EQ(w->row(2), (QStringList{"IT-1", "Actin vial", "mL", "0.5", "40", "20", "Hemotech"}));
    EXPECT_EQ(w->row(3), (QStringList{"IT-2", "Cuvette", "pc", "", "2.5", "", "Hemotech"}));
}

TEST_F(ReagentTest, ChargedCheckLocksTheChargedReagentAndLoadsItsItems) {
    charge("RG-A");
    auto w = makeHost();
    w->Load_Reagents();

    // After a single charge the load has only set the text. This call disables the combo, finds
    // the code by that text and fills the grid.
    w->Check_Charged_Reagent();

    EXPECT_EQ(w->cboReagent().Text(), "Actin FS");
    EXPECT_FALSE(w->cboReagent().Enabled());
    EXPECT_EQ(w->ChosenReagentCode, "RG-A");
    EXPECT_EQ(w->row(1).first(), "IT-1");
    EXPECT_EQ(w->row(2).first(), "IT-2");
}

// Charged twice: the load lists the examination's reagents; the check shows the first charge.
TEST_F(ReagentTest, ChargedCheckOfSeveralChargesShowsTheFirst) {
    struct Case {
        QStringList charged;  // in the order posted
        QString text;
        QString chosen;
    };
    // "CA-600 CaCl2" is the machine text of RG-B, whose name is "Calcium chloride". The lookup by
    // name finds nothing, so the code and the item rows stay empty although the combo shows the
    // text and is locked.
    const Case cases[] = {
        {{"RG-A", "RG-B"}, "Actin FS", "RG-A"},
        {{"RG-B", "RG-A"}, "CA-600 CaCl2", ""},  // its machine text names no reagent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charged.join(' ').toStdString());
        server.exec("delete from Inventory..tbStockCard");
        for (const QString& code : c.charged) charge(code);
        auto w = makeHost();
        w->Load_Reagents();
        ASSERT_EQ(w->cboReagent().ListCount(), 1);
        ASSERT_EQ(w->cboReagent().Text(), "");

        w->Check_Charged_Reagent();

        EXPECT_EQ(w->cboReagent().Text(), c.text);
        EXPECT_FALSE(w->cboReagent().Enabled());
        EXPECT_EQ(w->ChosenReagentCode, c.chosen);
        EXPECT_EQ(w->row(1).first(), c.chosen.isEmpty() ? "" : "IT-1");
    }
}

// The blank default stops the load but not the check. The combo stays hidden, yet it gets the
// charged text, is disabled, and the grid is filled with the heading and two items.
TEST_F(ReagentTest, ChargedCheckWithoutADefaultReagentStillLocksTheHiddenCombo) {
    session.ReagentInfo.ReagentCode.clear();
    charge("RG-A");
    auto w = makeHost();
    w->Load_Reagents();

    w->Check_Charged_Reagent();

    EXPECT_FALSE(w->cboReagent().Visible());
    EXPECT_FALSE(w->cboReagent().Enabled());
    EXPECT_EQ(w->cboReagent().Text(), "Actin FS");
    EXPECT_EQ(w->grdReagent().Rows(), 3);
}

TEST_F(ReagentTest, ChargedCheckOfAnUnchargedRequestEmptiesTheText) {
    auto w = makeHost();
    // Some text has to be there first, or the empty text expected below would prove nothing.
    w->cboReagent().setText("typed");

    w->Check_Charged_Reagent();

    EXPECT_EQ(w->cboReagent().Text(), "");
    // Without a charge the combo is not locked, so the user can still pick.
    EXPECT_TRUE(w->cboReagent().Enabled());
}

// The charged text is the reagent's machine text; when the master has no reagent of that name the
// panel is left empty and the window opens.
TEST_F(ReagentTest, ChargedReagentNoLongerFoundByItsNameLeavesThePanelEmpty) {
    charge("RG-B");
    auto w = makeHost();
    w->Load_Reagents();
    // A code left from earlier must not survive a failed lookup, or it would stand next to the
    // text of another reagent.
    w->ChosenReagentCode = "RG-A";

    EXPECT_NO_THROW(w->Check_Charged_Reagent());

    EXPECT_EQ(w->cboReagent().Text(), "CA-600 CaCl2");
    EXPECT_FALSE(w->cboReagent().Enabled());
    EXPECT_EQ(w->ChosenReagentCode, "");
    EXPECT_EQ(w->grdReagent().Rows(), suite::ItemGrid::initialRows);
    EXPECT_EQ(w->row(1), QStringList(7, ""));
}

TEST_F(ReagentTest, ReagentNoLongerFoundLeavesNoItemsOfAnEarlierPick) {
    auto w = makeHost();
    w->Load_Reagents();
    w->cboReagent().setListIndex(0);
    // Removes the reagent after the list was filled, so the combo still offers a name that the
    // lookup can no longer find.
    server.exec("delete from BUILD_FILE..TbCoLabReagents where ReagentCode = 'RG-A'");

    // Setting the index it already has still runs the pick; the test relies on that to repeat the
    // lookup.
    w->cboReagent().setListIndex(0);

    EXPECT_EQ(w->ChosenReagentCode, "");
    // Both item rows of the first pick must be blanked along with the code, so that no items
    // remain without a reagent.
    EXPECT_EQ(w->row(1), QStringList(7, ""));
    EXPECT_EQ(w->row(2), QStringList(7, ""));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

TEST_F(ReagentTest, ConfigurationPlacesTheLabelAndHidesTheFrame) {
    auto w = makeHost({.labelIndex = 13, .frameHidden = true});

    // The configured index becomes part of the label's name, so windows that use other indexes of
    // lblLabels themselves can keep the panel's label clear of them.
    EXPECT_EQ(w->reagentLabel().fullName(), "lblLabels(13)");
    EXPECT_FALSE(w->hasControl("lblLabels(19)"));
    EXPECT_EQ(w->control<controls::Label>("lblLabels(13)").Caption(), "Machine/Reagent used :");
    EXPECT_FALSE(w->control("frmReagent").Visible());
    // The combo is hidden from the start, whatever frameHidden says; Load_Reagents is what shows
    // it.
    EXPECT_FALSE(w->cboReagent().Visible());
}

TEST_F(ReagentTest, ReloadedWindowStartsThePanelAfreshAndKeepsItsVariables) {
    auto w = makeHost();
    w->Load_Reagents();
    w->cboReagent().setListIndex(0);
    w->Unload();
    User::settle();

    w->Load();

    // The controls start again: hidden combo, empty list, grid at its initial size. The two
    // variables belong to the window object and outlive the unload, so after a reload they still
    // describe the earlier pick, RG-A with 3 rows, while the grid is empty.
    EXPECT_FALSE(w->cboReagent().Visible());
    EXPECT_EQ(w->cboReagent().ListCount(), 0);
    EXPECT_EQ(w->grdReagent().Rows(), suite::ItemGrid::initialRows);
    EXPECT_EQ(w->ChosenReagentCode, "RG-A");
    EXPECT_EQ(w->ReagentItemRows, 3);
}

}  // namespace
