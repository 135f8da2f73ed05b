// The one call/query routine and the save's transaction guard.
#include "core/Database.h"

#include "DataFixture.h"
#include "platform/vb/Error.h"

namespace data {
namespace {

using ado::TraceEntry;

// SetUp clears the trace after opening the connection, so the three statements run here are the
// only entries and can be checked by index.
TEST_F(DataTest, CallAndQueryBindTheirValuesInOrderOnTheSharedConnection) {
    const ado::Recordset patient = core::call("LABORATORY..Lab_Get_PatientInformation", {QString("R100")});
    ASSERT_EQ(patient.RecordCount(), 1);
    EXPECT_EQ(patient("Code").toText(), "APTT");

    // Spliced into the text, the quotes would close the literal and make the condition true for
    // every row. Bound as one value it matches no request number, hence 0 rows.
    const QString typed = "R100' or '1'='1";  // a value, never part of the text
    EXPECT_EQ(core::query("select RequestNum from tbLabRequest where RequestNum = ?", {typed}).RecordCount(),
              0);
    // The stored number is R100, so this row is found only because the comparison ignores case.
    EXPECT_EQ(core::query("select RequestNum from tbLabRequest where RequestNum = ?", {QString("r100")})
                  .RecordCount(),
              1);

    const QList<TraceEntry> e = trace.entries();
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[0].kind, TraceEntry::Kind::Procedure);
    EXPECT_EQ(e[0].text, "LABORATORY..Lab_Get_PatientInformation");
    EXPECT_EQ(e[0].parameters, QList<com::Variant>({QString("R100")}));
    EXPECT_EQ(e[1].kind, TraceEntry::Kind::Sql);
    EXPECT_EQ(e[1].parameters, QList<com::Variant>({typed}));
}

TEST_F(DataTest, AStatementWithoutRowsGivesAClosedRecordset) {
    const ado::Recordset rs =
        core::query("update tbLabRequest set Rush = 1 where RequestNum = ?", {QString("R100")});
    // No row set means a closed recordset, not an open one with zero rows; the update itself has
    // already run.
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    EXPECT_EQ(server.value("select Rush from tbLabRequest"), "True");
}

TEST_F(DataTest, ATransactionCommitsWhatRanInsideIt) {
    {
        core::Transaction t(session.connection());
        core::query("update tbLabRequest set Rush = 1 where RequestNum = ?", {QString("R100")});
        t.commit();
    }
    const QStringList calls = trace.calls();
    // BeginTrans, the update and CommitTrans. A fourth entry would mean the guard still rolled
    // back at the end of the block after a commit.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls.first(), "BeginTrans");
    EXPECT_EQ(calls.last(), "CommitTrans");
    EXPECT_EQ(server.value("select Rush from tbLabRequest"), "True");
}

TEST_F(DataTest, ATransactionLeftUncommittedRollsBackAndTheFirstErrorReachesTheCaller) {
    try {
        core::Transaction t(session.connection());
        core::query("update tbLabRequest set Rush = 1 where RequestNum = ?", {QString("R100")});
        // This throws, so commit is skipped, and unwinding destroys the guard before the handler
        // runs. That is why the rollback is already in the trace below.
        core::call("Lab_No_Such_Procedure", {QString("R100")});
        t.commit();
        FAIL() << "the call should have failed";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains("Lab_No_Such_Procedure")) << e.description().toStdString();
    }
    EXPECT_EQ(trace.calls().last(), "RollbackTrans");
    EXPECT_EQ(server.value("select Rush from tbLabRequest"), "False");
}

TEST_F(DataTest, AFailingRollbackDoesNotHideTheErrorThatEndedTheTransaction) {
    try {
        core::Transaction t(session.connection());
        // The guard's destructor now runs during unwinding on a closed connection. An exception
        // escaping from it there would end the program, so its own failure has to be swallowed for
        // "first" to arrive.
        session.connection().Close();  // the rollback then fails too
        throw vb::Error(5, "first", "test");
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.description(), "first");
    }
}

}  // namespace
}  // namespace data
