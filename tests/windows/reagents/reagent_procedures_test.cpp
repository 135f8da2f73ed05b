// The server's reagent procedures on their own: the reagent list and the item modes, and the
// charged check that finds a request's lines by its reference, also inside an open transaction.
#include <gtest/gtest.h>

#include "support/TestServer.h"

namespace {

using testsupport::Db;
using testsupport::TestServer;

// Row order is kept, so comparing the list also checks the procedure's sorting. A result without
// rows gives an empty list.
QStringList column(const testsupport::Rows& rows, const QString& name) {
    QStringList out;
    for (size_t i = 0; i < rows.rows.size(); ++i) out << rows.at(i, name).toText();
    return out;
}

class ReagentProcedures : public ::testing::Test {
protected:
    void SetUp() override {
        // Both requests carry the reference CS-7 but different examinations, which lets mode 4 be
        // told apart from a lookup by a single examination.
        server.addRequest(
            {.requestNum = "R1", .examCode = "APTT", .formType = "H", .valueType = "0", .refNum = "CS-7"});
        server.addRequest(
            {.requestNum = "R2", .examCode = "PT", .formType = "H", .valueType = "1", .refNum = "CS-7"});
        server.exec(
            "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent, MachineDescription, MachineCode) "
            "values ('RG-A', 'Actin FS', 'CA-600 Actin', 'CA-600'), ('RG-B', 'Calcium chloride', '', '')");
        // RG-B is inserted before RG-A, and IT-2 before IT-1 below, so the expected lists cannot
        // come out right by insertion order alone.
        server.exec(
            "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values "
            "('APTT', 'RG-B', 'L'), ('APTT', 'RG-A', 'L'), ('PT', 'RG-A', 'L')");
        // IT-1 appears under both examinations: mode 1 for APTT gives 0.5, while mode 4 for the
        // charge slip adds 0.5 + 0.25 = 0.75.
        server.exec(
            "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values "
            "('APTT', 'RG-A', 'IT-2', 1), ('APTT', 'RG-A', 'IT-1', 0.5), ('PT', 'RG-A', 'IT-1', 0.25)");
        server.exec(
            "insert into Inventory..tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values "
            "('IT-1', 'Actin vial', 'mL', 40, 'Hemotech'), ('IT-2', 'Cuvette', 'pc', 2.5, 'Hemotech')");
    }

    TestServer server;
};

TEST_F(ReagentProcedures, RetrieveByMode) {
    struct Case {
        const char* mode;
        const char* code;
        const char* reagent;
        const char* column;
        QStringList values;
    };
    // Mode 1 returns the item code under the name ReagentCode as well, and its Amount is the
    // item's unit price, not quantity times price. In mode 4 the code argument is the charge
    // slip's reference instead of an examination. RG-B has no items, so its list is empty.
    const Case cases[] = {
        {"3", "APTT", "", "Reagent", {"Actin FS", "Calcium chloride"}},
        {"1", "APTT", "RG-A", "ReagentCode", {"IT-1", "IT-2"}},
        {"1", "APTT", "RG-A", "ItemCode", {"IT-1", "IT-2"}},
        {"1", "APTT", "RG-A", "Quantity", {"0.5", "1"}},
        {"1", "APTT", "RG-A", "Amount", {"40", "2.5"}},
        {"1", "APTT", "RG-A", "Suppliername", {"Hemotech", "Hemotech"}},
        {"1", "APTT", "RG-B", "ItemCode", {}},
        {"4", "CS-7", "RG-A", "Quantity", {"0.75", "1"}},  // both examinations of the charge slip
        {"4", "CS-7", "RG-A", "MachineCode", {"CA-600", "CA-600"}},
    };
    Db db(server.connectionString());
    for (const Case& c : cases) {
        // Several cases share mode and reagent, so the column name is needed to tell which one
        // failed.
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.mode, c.column, c.reagent).toStdString());
        const auto rows =
            db.call("LABORATORY..Lab_Inv_RetrieveReagent_PerExam", {c.mode, c.code, "", c.reagent});
        EXPECT_EQ(column(rows, c.column), c.values);
    }
}

TEST_F(ReagentProcedures, ChargedCheckFindsOneRowPerChargedReagentIncludingTheOpenTransaction) {
    Db db(server.connectionString());
    // The reagent's code travels solely inside the second value, as "M" plus the code: RG-A is
    // sent as MRG-A. The ReagentCode that the check returns has to be recovered from there.
    const auto post = [&](const char* reagent, const char* item) {
        db.call("Inventory.dbo.Drug_AddStockCard", {"CS",       QString("M") + reagent,
                                                    "LR1",      item,
                                                    "3/7/2024", "CS",
                                                    "CS-7",     "1",
                                                    "0",        "1",
                                                    "E01",      "PRN",
                                                    "",         "D",
                                                    "E01",      "L",
                                                    "L",        "OPD",
                                                    "",         "",
                                                    "I",        "0",
                                                    "1",        "",
                                                    "0",        "",
                                                    "",         "",
                                                    "1",        "0",
                                                    "",         "",
                                                    ""});
    };
    // The lines stay uncommitted while the check runs on the same connection. The panel's
    // row-by-row posting relies on this, since its later rows must see what the first row posted.
    db.beginTrans();
    post("RG-A", "IT-1");
    post("RG-A", "IT-2");
    post("RG-B", "IT-3");

    const auto rows = db.call("Lab_CheckReagents", {"CS-7", "LR1"});
    // Three lines give two rows, because the two items of RG-A count as one charged reagent.
    EXPECT_EQ(column(rows, "ReagentCode"), (QStringList{"RG-A", "RG-B"}));
    EXPECT_EQ(column(rows, "MachineDescription"), (QStringList{"CA-600 Actin", ""}));
    // The charge slip matches here but the request's reference does not, and that is enough to
    // find nothing.
    EXPECT_TRUE(db.call("Lab_CheckReagents", {"CS-7", "LR2"}).rows.empty());
    db.rollbackTrans();

    // The rollback takes the charge away, so a request whose save failed can be charged again.
    EXPECT_TRUE(db.call("Lab_CheckReagents", {"CS-7", "LR1"}).rows.empty());
}

}  // namespace
