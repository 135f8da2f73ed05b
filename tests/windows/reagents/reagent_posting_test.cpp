// The stock posting of the reagent panel inside a host's save: its gates, the 33 values that reach
// the stock card, and the save's transaction around them.
#include "ReagentFixture.h"
#include "core/StockCard.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Locale.h"

using reagenttest::PanelHost;
using reagenttest::ReagentTest;

namespace {

// The order is kept, so element n is the parameter at position n of the call and tests can index
// into the result.
QStringList texts(const QList<com::Variant>& values) {
    QStringList out;
    for (const com::Variant& v : values) out << v.toText();
    return out;
}

// Every test here runs on a pinned clock, because the transaction date is one of the posted
// values. pickedHost brings a panel to the state just before a save, and stockCalls reads back
// from the trace what that save sent.
class PostingTest : public ReagentTest {
protected:
    void SetUp() override {
        ReagentTest::SetUp();
        // The expected "3/7/2024" and the stored 2024-03-07 both come from this date. The 10:15
        // must not show up: the stored TranDate has a time of 00:00:00.
        vb::setClockForTesting(QDateTime(QDate(2024, 3, 7), QTime(10, 15)));
    }
    // The pinned clock lives outside the fixture, so it would outlast the test if it were not
    // replaced with a null QDateTime here.
    void TearDown() override { vb::setClockForTesting(QDateTime()); }

    // A host whose user picked "Actin FS", so its grid holds IT-1 and IT-2.
    std::shared_ptr<PanelHost> pickedHost(reagents::PanelConfig panel = {}) {
        // Load_Reagents has to come before the pick, since list index 0 needs a filled combo.
        // Loading leaves its own calls in the trace, which is why tests clear the trace after this
        // helper.
        auto w = makeHost(panel);
        w->Load_Reagents();
        w->cboReagent().setListIndex(0);
        return w;
    }

    // Covers the calls since the last trace.clear(), in the order sent, so element 0 belongs to
    // the first posted grid row. The base name is compared so that a database or owner prefix on
    // the procedure does not matter.
    QList<ado::TraceEntry> stockCalls() const {
        QList<ado::TraceEntry> out;
        for (const ado::TraceEntry& e : trace.entries()) {
            if (ado::procedureBaseName(e.text) == "Drug_AddStockCard") out << e;
        }
        return out;
    }
};

TEST_F(PostingTest, TwoItemReagentPostsTheExactValuesInsideTheSavesTransaction) {
    auto w = pickedHost();
    trace.clear();

    ASSERT_TRUE(w->save());

    const QStringList called = procedures();
    // The result is written first, then one charged check covers the whole grid, and after it
    // comes one posting per item row.
    EXPECT_EQ(called, (QStringList{"Lab_PellocDLL_SaveToLogbook", "Lab_Save_PanelHost", "Lab_CheckReagents",
                                   "Drug_AddStockCard", "Drug_AddStockCard"}));
    const QStringList all = trace.calls();
    // With the transaction's start and end as the outermost calls, the stock lines commit or roll
    // back together with the result.
    EXPECT_EQ(all.first(), "BeginTrans");
    EXPECT_EQ(all.last(), "CommitTrans");

    const QList<ado::TraceEntry> stock = stockCalls();
    ASSERT_EQ(stock.size(), 2);
    // In the procedure's order: place 17, 1, 2, 3, 4, 16, 5, 6, 7, 8, 9, 10, 18, 19, 11, 12, 13,
    // 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 15, 30, 31, 32, 33.
    const QStringList first{"CS", "MRG-A", "LR100", "IT-1", "3/7/2024", "CS",  "CS-1",  "0.5",   "0",
                            "20", "E01",   "PRN",   "",     "D",        "E01", "LOC-H", "LOC-H", "OPD",
                            "",   "",      "I",     "0",    "1",        "",    "0",     "",      "",
                            "",   "1",     "0",     "",     "",         ""};
    // An index here is the position in the call, not the place number listed above: index 3 is
    // place 3 (item code), but index 7 is place 6 (quantity) and index 9 is place 8 (amount).
    EXPECT_EQ(texts(stock[0].parameters), first);
    // The two calls differ in three positions; the other thirty values are the same for both rows.
    QStringList second = first;
    second[3] = "IT-2";
    second[7] = "1";  // an empty quantity counts as 1
    second[9] = "1";  // and so does an empty amount
    EXPECT_EQ(texts(stock[1].parameters), second);

    // Quantities are sent positive and stored negative, as 0.5 becomes -0.5, while the amount
    // keeps its sign. The inner select sorts by StockCardID so that the joined text follows the
    // posting order.
    EXPECT_EQ(
        server.value("select group_concat(ItemCode || ':' || Quantity || ':' || Amount || ':' || DocNum "
                     "|| ':' || ChargeRef || ':' || LocationID, ' ') from (select * from "
                     "Inventory..tbStockCard where RefNum = 'LR100' order by StockCardID)"),
        "IT-1:-0.5:20.0:MRG-A:CS-1:LOC-H IT-2:-1.0:1.0:MRG-A:CS-1:LOC-H");
}

// The user picks the reagent in the shown window and presses Save; the controller's save posts.
TEST_F(PostingTest, SavePressedInTheHostWindowLandsOneLinePerItem) {
    // The section's head is the request's default pathologist, so Finish signs off at once.
    server.exec("insert into tbLabSection (SectionID, LabSection) values ('CHE', 'Chemistry')");
    server.exec(
        "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title, "
        "Pathologist) values ('P1', 'De Leon', 'Teresa', 'Manalo', 'MD', 1)");
    server.exec("insert into tbLabSectionHead (SectionID, DoctorID) values ('CHE', 'P1')");
    int signOffs = 0;
    // The handlers are set up before the modal Show below, because they do the user's part while
    // the windows are open.
    user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
        ++signOffs;
        u.press(d.control("cmdFinish"));
    });
    auto w = makeHost();
    user.onShown("frmPanelHost", [&](ui::Form& f, User& u) {
        w->Load_Reagents();
        w->cboReagent().setListIndex(0);
        u.press(f.control("cmdSave"));
        // The window is already hidden when the press returns, so the save and the sign-off have
        // both run inside that press.
        EXPECT_FALSE(f.isVisible());
    });
    trace.clear();

    w->Show(ui::vbModal);

    EXPECT_EQ(signOffs, 1);
    EXPECT_EQ(server.value("select group_concat(ItemCode || ':' || Quantity, ' ') from (select * from "
                           "Inventory..tbStockCard where RefNum = 'LR100' order by StockCardID)"),
              "IT-1:-0.5 IT-2:-1.0");
    EXPECT_EQ(trace.calls().count("CommitTrans"), 2);  // the save, then the sign-off
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

TEST_F(PostingTest, SecondSaveOfTheSameRequestPostsNothing) {
    auto w = pickedHost();
    ASSERT_TRUE(w->save());
    trace.clear();

    ASSERT_TRUE(w->save());

    // The two lines of the first save make the charged check stop the second one, yet the save
    // itself still succeeds.
    EXPECT_TRUE(stockCalls().isEmpty());
    EXPECT_EQ(stockLines(), "2");
}

// A closed gate skips the posting without failing the save. The cases also pin the order of the
// gates: the combo and the default reagent are tested before the charged check, the item codes of
// the rows after it.
TEST_F(PostingTest, GatesPostNothing) {
    struct Case {
        const char* name;
        std::function<void(PanelHost&)> arrange;
        const char* linesAfter;
        bool checks;  // the charged check runs
    };
    // The charged case posts RG-B while the session's default reagent is RG-A, so a charge for
    // another reagent is enough to block. Its one remaining line is the one that charge() put
    // there.
    const Case cases[] = {
        {"no reagent in the combo", [](PanelHost& w) { w.cboReagent().setText(""); }, "0", false},
        {"blank default reagent", [this](PanelHost&) { session.ReagentInfo.ReagentCode = "  "; }, "0", false},
        {"already charged", [this](PanelHost&) { charge("RG-B"); }, "1", true},
        {"rows without an item code",
         [](PanelHost& w) {
             w.grdReagent().SetCellText(1, 1, "  ");
             w.grdReagent().SetCellText(2, 1, "");
         },
         "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the line left by the "already charged" case would also stop the case after
        // it, which would then no longer test the item codes.
        server.exec("delete from Inventory..tbStockCard");
        session.ReagentInfo.ReagentCode = "RG-A";
        auto w = pickedHost();
        // The arrangement follows the pick, so loading still sees a valid reagent, and precedes
        // trace.clear(), so calls it makes are not counted.
        c.arrange(*w);
        trace.clear();

        ASSERT_TRUE(w->save());

        EXPECT_TRUE(stockCalls().isEmpty());
        EXPECT_EQ(procedures().contains("Lab_CheckReagents"), c.checks);
        EXPECT_EQ(stockLines(), c.linesAfter);
    }
}

// Cells and the default reagent lose their blanks, and only their blanks.
TEST_F(PostingTest, BlanksAroundTheValuesAreDropped) {
    struct Case {
        const char* name;
        QString reagentCode, code, quantity, amount;
        QString sentCode, sentQuantity, sentAmount;
    };
    // Two spaces as the default reagent close the gate in the test above; a tab does not, so the
    // last case still posts.
    const Case cases[] = {
        {"blanks around each value", "RG-A", "  IT-1  ", " 2 ", " 30 ", "IT-1", "2", "30"},
        {"blanks only count as 1", "RG-A", "IT-1", "   ", "   ", "IT-1", "1", "1"},
        {"a tab is not a blank", "RG-A", "\tIT-1", "2", "30", "\tIT-1", "2", "30"},
        {"default reagent of a tab", "\t", "IT-1", "2", "30", "IT-1", "2", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.exec("delete from Inventory..tbStockCard");
        session.ReagentInfo.ReagentCode = "RG-A";
        auto w = pickedHost();
        session.ReagentInfo.ReagentCode = c.reagentCode;
        suite::ItemGrid& grid = w->grdReagent();
        grid.SetCellText(1, 1, c.code);
        // Grid columns count from 1: the item code is in 1, the quantity in 4 and the amount in 6.
        grid.SetCellText(1, 4, c.quantity);
        grid.SetCellText(1, 6, c.amount);
        // An empty item code takes the second row out, leaving exactly one call to look at.
        grid.SetCellText(2, 1, "");
        trace.clear();

        ASSERT_TRUE(w->save());

        const QList<ado::TraceEntry> stock = stockCalls();
        ASSERT_EQ(stock.size(), 1);
        const QStringList sent = texts(stock[0].parameters);
        EXPECT_EQ(sent[3], c.sentCode);
        EXPECT_EQ(sent[7], c.sentQuantity);
        EXPECT_EQ(sent[9], c.sentAmount);
    }
}

// The grid shows the workstation's numbers; the stock card gets United States texts.
TEST_F(PostingTest, OtherWorkstationSettingsReachTheStockCardInUnitedStatesRules) {
    vb::Locale german;
    german.shortDate = "dd.MM.yyyy";
    german.dateSeparator = ".";
    german.decimalSeparator = ",";
    german.thousandsSeparator = ".";
    vb::setWorkstationLocale(german);
    // A destructor puts the locale back even when a failed ASSERT leaves the test early; otherwise
    // later tests would run with German settings.
    struct Restore {
        ~Restore() { vb::setWorkstationLocale(vb::usLocale()); }
    } restore;
    auto w = pickedHost();
    // The amount is quantity times price, 0,5 x 40 = 20. The second row has no quantity, so its
    // amount stays empty too.
    EXPECT_EQ(w->row(1), (QStringList{"IT-1", "Actin vial", "mL", "0,5", "40", "20", "Hemotech"}));
    EXPECT_EQ(w->row(2), (QStringList{"IT-2", "Cuvette", "pc", "", "2,5", "", "Hemotech"}));
    trace.clear();

    ASSERT_TRUE(w->save());

    const QList<ado::TraceEntry> stock = stockCalls();
    ASSERT_EQ(stock.size(), 2);
    const QStringList first = texts(stock[0].parameters);
    EXPECT_EQ(first[4], "3/7/2024");
    EXPECT_EQ(first[7], "0.5");
    EXPECT_EQ(first[9], "20");
    EXPECT_EQ(server.value("select group_concat(Quantity || ':' || TranDate, ' ') from (select * from "
                           "Inventory..tbStockCard order by StockCardID)"),
              "-0.5:2024-03-07 00:00:00 -1.0:2024-03-07 00:00:00");
}

TEST_F(PostingTest, GridNeverSetUpPostsNothing) {
    auto w = makeHost();
    // The text alone gets past the combo gate, although Load_Reagents never ran and the grid has
    // no rows to post.
    w->cboReagent().setText("Actin FS");

    ASSERT_TRUE(w->save());

    EXPECT_EQ(stockLines(), "0");
}

TEST_F(PostingTest, PerRowPostingChargesTheRequestOnce) {
    auto w = pickedHost({.posting = reagents::Posting::PerRow});
    trace.clear();

    ASSERT_TRUE(w->savePerRow(3));

    // The check runs once for each of the three rows, but the first row's two lines already charge
    // the request, so rows two and three post nothing.
    EXPECT_EQ(procedures().count("Lab_CheckReagents"), 3);
    EXPECT_EQ(stockCalls().size(), 2);
    EXPECT_EQ(stockLines(), "2");
}

// With PerRow the stock step of the plain save stands aside; posting is then up to the host's own
// row loop.
TEST_F(PostingTest, PerRowHostPostsNothingInTheDefaultStockStep) {
    auto w = pickedHost({.posting = reagents::Posting::PerRow});

    ASSERT_TRUE(w->save());

    EXPECT_EQ(stockLines(), "0");
}

// A failure anywhere in the save takes the lines already posted with it.
TEST_F(PostingTest, FailedSaveLeavesNoStockCardLine) {
    struct Case {
        const char* name;
        bool perRow;
        std::function<void(PanelHost&)> arrange;
    };
    const Case cases[] = {
        {"a quantity that is not a number", false,
         [](PanelHost& w) { w.grdReagent().SetCellText(2, 4, "two"); }},
        {"the second row's own statement fails, after the first row posted", true, [](PanelHost&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User local;
        local.answer("Save_Entries of Pelloc Class", ui::vbOK);
        auto w =
            pickedHost({.posting = c.perRow ? reagents::Posting::PerRow : reagents::Posting::BeforeCommit});
        c.arrange(*w);
        trace.clear();

        const bool saved =
            c.perRow ? w->savePerRow(2,
                                     [&](int row) {
                                         // Rows count from 0, so this spoils the second one, when
                                         // the first has already posted its two items.
                                         if (row == 1)
                                             w->control<controls::TextBox>("txtAccNum").setText("FAIL");
                                     })
                     : w->save();

        EXPECT_FALSE(saved);
        EXPECT_EQ(trace.calls().last(), "RollbackTrans");
        EXPECT_EQ(stockLines(), "0");
        EXPECT_EQ(server.value("select count(*) from tbLabLogbook"), "0");
        if (c.perRow) {
            // Both lines did reach the server, so the zero count above is the rollback's work and
            // not a posting that never happened.
            EXPECT_EQ(stockCalls().size(), 2);
        }
        ASSERT_EQ(local.messages().size(), 1u);
        EXPECT_TRUE(local.messages()[0].text.startsWith("Data was not saved! Error: ["));
    }
}

}  // namespace
