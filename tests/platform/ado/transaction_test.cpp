/*
 * Checks how transactions on a connection behave towards their own statements, other connections
 * and the call trace. The tests write through a connection opened anew in SetUp and, where
 * visibility matters, count rows through a second one, which sees only committed data. Some writes
 * reach tables of both the Laboratory and the Inventory database, which must commit or roll back
 * together. The last test opens its own connections while a trace is alive and compares the
 * recorded calls with what was sent.
 */
#include "AdoFixture.h"
#include "platform/ado/Trace.h"

using namespace adotest;

class TransactionTest : public AdoFixture {
protected:
    void SetUp() override {
        AdoFixture::SetUp();
        cn_ = open();
    }
    int rows(const char* table) {
        // Counting through cn_ itself includes rows its open transaction has written but not
        // committed.
        return count(cn_, QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
    }
    ado::Connection cn_;
};

TEST_F(TransactionTest, ASaveOverLaboratoryAndInventoryRollsBackAsAWhole) {
    cn_.BeginTrans();
    cn_.Execute(QStringLiteral("Laboratory..Lab_SaveBoth 'R1', 2"));
    cn_.Execute(QStringLiteral("insert into Inventory..tbStockCard values ('extra', 1)"));
    // Proves that the procedure did write, so the zero counts after the rollback mean something.
    EXPECT_EQ(rows("tbLabLogbook"), 1);
    cn_.RollbackTrans();
    EXPECT_EQ(rows("tbLabLogbook"), 0);
    EXPECT_EQ(rows("Inventory.tbStockCard"), 0);

    cn_.BeginTrans();
    cn_.Execute(QStringLiteral("Lab_SaveBoth 'R1', 2"));
    cn_.CommitTrans();
    // A second connection is used because cn_ would also see its own uncommitted rows. One row in
    // each table shows that the single procedure call reached both databases.
    ado::Connection other = open();
    EXPECT_EQ(count(other, QStringLiteral("select count(*) from tbLabLogbook")), 1);
    EXPECT_EQ(count(other, QStringLiteral("select count(*) from Inventory..tbStockCard")), 1);
}

TEST_F(TransactionTest, RollbackAfterAFailedStatementKeepsTheFirstError) {
    struct Case {
        const char* what;
        const char* failing;
    };
    // The first fails inside the transaction; the second makes SQLite roll the whole transaction back.
    const Case cases[] = {
        {"statement error", "insert into tbLabLogbook(RequestNum) values ('R1')"},
        {"SQLite rolled back", "insert or rollback into tbLabLogbook(RequestNum) values ('R1')"},
    };
    for (const auto& c : cases) {
        // Both passes share cn_, so the second one also depends on the first rollback leaving the
        // connection ready for a new transaction.
        cn_.BeginTrans();
        cn_.Execute(QStringLiteral("insert into tbLabLogbook(RequestNum) values ('R1')"));
        const vb::Error first = errorOf([&] { cn_.Execute(QString::fromLatin1(c.failing)); });
        EXPECT_TRUE(first.description().contains(QStringLiteral("UNIQUE constraint failed"))) << c.what;
        // In the second case SQLite has already ended the transaction, so there is nothing left to
        // roll back. The call must still succeed, or its own error would hide the UNIQUE failure
        // that the caller needs to see.
        EXPECT_NO_THROW(cn_.RollbackTrans()) << c.what;
        EXPECT_EQ(rows("tbLabLogbook"), 0) << c.what;
    }
}

TEST_F(TransactionTest, AWriteOutsideATransactionIsVisibleToOthersAtOnce) {
    // With no BeginTrans before it, the statement commits by itself.
    cn_.Execute(QStringLiteral("insert into tbLabLogbook(RequestNum) values (?)"), {"R7"});
    ado::Connection other = open();
    EXPECT_EQ(count(other, QStringLiteral("select count(*) from tbLabLogbook where RequestNum = 'R7'")), 1);
}

TEST_F(TransactionTest, BeginTransTakesTheWriteLock) {
    cn_.BeginTrans();
    // In this journal mode readers can work beside a writer that has not committed yet, but the
    // commit itself has to wait until they have finished. The count on the other connection is
    // therefore complete before CommitTrans.
    EXPECT_EQ(cn_.Execute(QStringLiteral("PRAGMA main.journal_mode")).Fields(0).Value().toString(), "delete");
    ado::Connection other = open();
    // Reads go on while the lock is held; the transaction's own writes are not seen.
    cn_.Execute(QStringLiteral("insert into tbLabLogbook(RequestNum) values ('R1')"));
    EXPECT_EQ(count(other, QStringLiteral("select count(*) from tbLabLogbook")), 0);
    cn_.CommitTrans();
    EXPECT_EQ(count(other, QStringLiteral("select count(*) from tbLabLogbook")), 1);
}

TEST_F(TransactionTest, TraceRecordsWhatIsSentInOrderAndNeverAPassword) {
    // Created before the connection opens, so that the login falls within the traced period as
    // well.
    ado::Trace trace;
    ado::Connection cn;
    cn.Open(connectionString());
    cn.BeginTrans();
    ado::Command cmd;
    cmd.setActiveConnection(cn);
    cmd.setCommandType(ado::adCmdStoredProc);
    cmd.setCommandText(QStringLiteral("Laboratory..Lab_SaveBoth"));
    cmd.Parameters().Add("R1");
    cmd.Parameters().Add(int32_t(4));
    cmd.Execute();
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from Laboratory..tbLabLogbook where RequestNum = 'R1'"), cn);
    cn.Execute(QStringLiteral("select Qty from tbLabLogbook where RequestNum = ?"), {"R1"});
    cn.CommitTrans();
    cn.BeginTrans();
    cn.RollbackTrans();
    cn.Close();
    EXPECT_THROW(ado::Connection().Open(connectionString(kUser, QStringLiteral("wrong-pw"))), vb::Error);

    // Open, Close and the refused login leave no entry. A procedure is listed by its command text,
    // and a parameterised statement keeps its question mark.
    EXPECT_EQ(trace.calls(), QStringList({"BeginTrans", "Laboratory..Lab_SaveBoth",
                                          "select * from Laboratory..tbLabLogbook where RequestNum = 'R1'",
                                          "select Qty from tbLabLogbook where RequestNum = ?", "CommitTrans",
                                          "BeginTrans", "RollbackTrans"}));
    // Entry 0 is BeginTrans, so index 1 is the procedure call and index 3 the select with a
    // parameter. Values are kept apart from the text.
    const auto entries = trace.entries();
    EXPECT_EQ(entries[1].kind, ado::TraceEntry::Kind::Procedure);
    EXPECT_EQ(entries[1].parameters, QList<com::Variant>({"R1", int32_t(4)}));
    EXPECT_EQ(entries[3].kind, ado::TraceEntry::Kind::Sql);
    EXPECT_EQ(entries[3].parameters, QList<com::Variant>({"R1"}));
    for (const auto& e : entries) {
        EXPECT_FALSE(e.text.contains(kPassword));
        for (const auto& p : e.parameters) EXPECT_FALSE(p.toText().contains(kPassword));
    }
}
