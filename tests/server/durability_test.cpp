// Atomicity and durability of a save that spans LABORATORY and Inventory, made through the
// component's own connection and tried against real failures: a child process ended at every
// write, sync and delete of the save, an I/O error at every write, and two processes racing to
// create the same logbook row.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <stdexcept>

#include "FaultVfs.h"
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Server.h"
#include "platform/vb/Error.h"
#include "support/TestServer.h"

using com::Variant;
using testsupport::TestServer;

namespace {

// Shared by save and Saved::all, so the number written and the number expected cannot drift apart.
constexpr int ResultRows = 20;

ado::Connection open(const TestServer& server) {
    ado::Connection cn;
    cn.Open(server.connectionString());
    return cn;
}

// What one result save sends: it reads the request through its procedure, then writes the
// logbook row, the result rows and a stock card line in one transaction.
void save(ado::Connection& cn, const QString& requestNum) {
    // Opened before the read, so the request lookup and all the writes belong to one transaction.
    cn.BeginTrans();
    ado::Command request;
    request.setActiveConnection(cn);
    request.setCommandText("Lab_Get_PatientInformation");
    request.setCommandType(ado::adCmdStoredProc);
    request.Parameters().Add(Variant(requestNum));
    // Throws a type other than vb::Error on purpose of distinction: the I/O error test catches
    // only vb::Error, so a missing request ends its child with status 1 instead of passing for a
    // database error.
    if (request.Execute().RecordCount() != 1) throw std::runtime_error("the request is missing");
    cn.Execute(
        "insert into Laboratory..tbLabLogbook (RequestNum, HospNum, LabExamId, RefNum, FormType, ValueType, "
        "EmployeeCode, SampleSubmitted, LRADate, AccessionNum) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant(requestNum), Variant("900001"), Variant("FBS"), Variant("CS-90001"), Variant("1"),
         Variant("1"), Variant("E-042"), Variant("2024-01-05 14:00:00"), Variant("2024-01-05 15:20:00"),
         Variant("S-17")});
    // Writes ITEM-00 to ITEM-19 with the values 4.5 to 23.5.
    for (int i = 0; i < ResultRows; ++i) {
        cn.Execute(
            "insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit, ResultDate) "
            "values (?, ?, ?, ?, ?)",
            {Variant(requestNum), Variant(QString("ITEM-%1").arg(i, 2, 10, QChar('0'))),
             Variant(QString::number(4.5 + i)), Variant("mmol/L"), Variant("2024-01-05 16:45:00")});
    }
    // This row goes to the other database, so the commit has to cover both. Its key is "L" plus
    // the request number, such as LR-0500, and saved looks for the same key.
    cn.Execute(
        "insert into Inventory..tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate) "
        "values (?, ?, ?, ?, ?)",
        {Variant("L" + requestNum), Variant("RG-GLU"), Variant(-1.0), Variant("LAB-CHEM"),
         Variant("2024-01-05 16:45:00")});
    cn.CommitTrans();
}

// How much of the save a server holds: logbook rows, result rows, stock card lines.
struct Saved {
    // A partial save makes both none() and all() false: one logbook row with 7 result rows is
    // neither.
    int logbook, results, stock;
    bool none() const { return logbook == 0 && results == 0 && stock == 0; }
    bool all() const { return logbook == 1 && results == ResultRows && stock == 1; }
};

Saved saved(const TestServer& server, const QString& requestNum) {
    return {
        server.value("select count(*) from tbLabLogbook where RequestNum = ?", {Variant(requestNum)}).toInt(),
        server.value("select count(*) from tbLabResultNValues where RequestNum = ?", {Variant(requestNum)})
            .toInt(),
        server
            .value("select count(*) from Inventory..tbStockCard where RefNum = ?",
                   {Variant("L" + requestNum)})
            .toInt()};
}

void expectIntact(const TestServer& server) { EXPECT_EQ(ado::server::integrityCheck(server.folder()), "ok"); }

// Runs `body` in a forked child and returns its exit status (-1 when it did not exit normally).
template <class Body>
int inChild(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        // Stays 1 when the body throws, which keeps an exception apart from success (0) and from
        // the shim's own exit code.
        int code = 1;
        try {
            code = body();
        } catch (...) {
        }
        // _exit keeps the child from returning into the test runner and from running destructors
        // of objects it copied from the parent, such as the test server.
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Repeats the save on a new server with the cut one operation later each time, until a child gets
// through undisturbed.
TEST(Durability, ASaveCutShortAtAnyWriteSyncOrDeleteLeavesAllOrNothing) {
    int crashes = 0, wholeAfterCrash = 0;
    for (int64_t n = 1;; ++n) {
        SCOPED_TRACE(n);
        TestServer server;
        server.addRequest({.requestNum = "R-0500"});
        const int code = inChild([&] {
            // Installed in the child only, so the parent goes on reading through the ordinary VFS.
            faultvfs::install(true);
            ado::Connection cn = open(server);
            // Armed after opening, so operation 1 belongs to the work that follows and not to
            // setting up the connection.
            faultvfs::arm(faultvfs::Action::Exit, n);
            save(cn, "R-0500");
            return 0;
        });
        // Any other status means that the save threw or the child died in some other way, and then
        // the counts would prove nothing.
        ASSERT_TRUE(code == 0 || code == faultvfs::ExitCode) << "child status " << code;
        // The parent reads what the dead child left on disk; SQLite recovers from a leftover
        // journal when the database is next read.
        const Saved s = saved(server, "R-0500");
        EXPECT_TRUE(s.none() || s.all()) << s.logbook << " " << s.results << " " << s.stock;
        expectIntact(server);
        if (code == 0) {
            EXPECT_TRUE(s.all());
            break;
        }
        ++crashes;
        // A cut after the commit has taken effect leaves the whole save in place, which is as
        // valid as leaving nothing.
        if (s.all()) ++wholeAfterCrash;
        // Bounds the loop in case no child ever finishes.
        ASSERT_LT(n, 10000) << "the save never completed";
    }
    // The shim saw the save's files: it was cut short many times, mostly before its commit.
    EXPECT_GE(crashes, 10);
    // At least one cut must have left less than the whole save; otherwise the cuts would all have
    // come too late to test anything.
    EXPECT_LT(wholeAfterCrash, crashes);
}

TEST(Durability, AnIoErrorFailsTheSaveWithItsOwnErrorAndLeavesNothing) {
    int failures = 0;
    for (int64_t n = 1;; ++n) {
        SCOPED_TRACE(n);
        TestServer server;
        server.addRequest({.requestNum = "R-0501"});
        int pipeFd[2];
        // Created before the fork so that both processes share it. The report travels this way
        // because an exit status holds only a small number.
        ASSERT_EQ(pipe(pipeFd), 0);
        const int code = inChild([&] {
            close(pipeFd[0]);
            faultvfs::install(true);
            ado::Connection cn = open(server);
            faultvfs::arm(faultvfs::Action::IoError, n);
            QByteArray report;
            try {
                save(cn, "R-0501");
                report = "saved";
            } catch (const vb::Error& e) {
                report = "error:" + e.description().toUtf8();
                try {
                    // The rollback must still work after the failed write. An error from it is
                    // added to the report, and the parent checks that there is none.
                    cn.RollbackTrans();
                } catch (const vb::Error& e2) {
                    report += "|rollback:" + e2.description().toUtf8();
                }
            }
            // Read after save and rollback. It tells the parent whether operation n was a write
            // that failed or something that was let through.
            report += faultvfs::fired() ? "|fired" : "|clean";
            report += "|ops=" + QByteArray::number(qlonglong(faultvfs::operations()));
            (void)!write(pipeFd[1], report.constData(), size_t(report.size()));
            close(pipeFd[1]);
            return 0;
        });
        // The parent's copy of the write end must be closed, or the read loop would never see the
        // end of the data. The child has already ended by now, so its report has to fit in the
        // pipe's buffer, which a line this short does.
        close(pipeFd[1]);
        QByteArray report;
        char buf[512];
        for (ssize_t k; (k = read(pipeFd[0], buf, sizeof buf)) > 0;) report.append(buf, k);
        close(pipeFd[0]);
        ASSERT_EQ(code, 0) << report.constData();
        const Saved s = saved(server, "R-0501");
        expectIntact(server);
        // The save must fail with the error of the write itself, not with a follow-up complaint
        // about a transaction that is already gone, and must leave no rows.
        if (report.contains("|fired")) {
            ++failures;
            EXPECT_TRUE(report.startsWith("error:")) << report.constData();
            EXPECT_FALSE(report.contains("rollback:")) << report.constData();
            EXPECT_FALSE(report.contains("no transaction is active")) << report.constData();
            EXPECT_TRUE(s.none()) << report.constData();
            continue;
        }
        EXPECT_TRUE(report.startsWith("saved")) << report.constData();
        EXPECT_TRUE(s.all());
        // An undisturbed save alone does not end the loop, since operation n may have been a sync
        // or delete. With "saved|clean|ops=40", n = 40 continues and n = 41 stops, because then no
        // operation was left to fail. The ops field comes last, so the rest of the text is the
        // number.
        if (report.startsWith("saved") && n > report.mid(report.indexOf("ops=") + 4).toLongLong()) break;
        ASSERT_LT(n, 10000);
    }
    EXPECT_GE(failures, 5);
}

TEST(Durability, TwoProcessesCreatingTheSameLogbookRowLeaveExactlyOne) {
    TestServer server;
    // Eight separate races, for R-0600 to R-0607, since a single one could be won by luck of
    // timing.
    constexpr int Keys = 8;
    for (int k = 0; k < Keys; ++k) {
        const QString key = QString("R-06%1").arg(k, 2, 10, QChar('0'));
        SCOPED_TRACE(key.toStdString());
        server.addRequest({.requestNum = key});
        // Holds both children back until the parent writes, so that they start together.
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t pids[2];
        for (pid_t& pid : pids) {
            pid = fork();
            if (pid == 0) {
                int code = 1;
                try {
                    // Without this the child would hold the write end open itself and could wait
                    // forever if the parent went away.
                    close(gate[1]);
                    // Connecting before the wait keeps the time it takes out of the race.
                    ado::Connection cn = open(server);
                    char c;
                    if (read(gate[0], &c, 1) != 1) _exit(3);
                    // The check and the insert share one transaction; the single row expected at
                    // the end depends on the two processes not interleaving here.
                    cn.BeginTrans();
                    const ado::Recordset found =
                        cn.Execute("select RequestNum from Laboratory..tbLabLogbook where RequestNum = ?",
                                   {Variant(key)});
                    usleep(20000);  // widen the window between the check and the insert
                    // Decides on the result read before the pause. The process that comes second
                    // must find the row and commit without inserting.
                    if (found.RecordCount() == 0)
                        cn.Execute(
                            "insert into Laboratory..tbLabLogbook (RequestNum, EmployeeCode) values (?, ?)",
                            {Variant(key), Variant(QString("E-%1").arg(getpid()))});
                    cn.CommitTrans();
                    code = 0;
                } catch (...) {
                }
                _exit(code);
            }
        }
        close(gate[0]);
        // One byte for each child, as each reads exactly one.
        ASSERT_EQ(write(gate[1], "go", 2), 2);
        close(gate[1]);
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
            // Both must succeed: losing the race means finding the row, not failing with a lock or
            // duplicate error.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_EQ(server.value("select count(*) from tbLabLogbook where RequestNum = ?", {Variant(key)}),
                  "1");
    }
    // Checked once, after all the races have written to the same databases.
    expectIntact(server);
}

}  // namespace
