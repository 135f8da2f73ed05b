// Errors that say what happened: a busy server, a damaged file, a missing file, a read-only
// folder and a folder without a server, each in the provider's words with what is wrong.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "AdoFixture.h"
#include "platform/ado/Collation.h"

using namespace adotest;

namespace {

// Adds to the fixture a way to lock a server file from outside and a short way to name one. The
// tests below damage, remove or lock files under folder_ or a copy of it, then check the number
// and the text of the error that comes back.
class ErrorsTest : public AdoFixture {
protected:
    // Another process's hold on one of the server's files, as a plain SQLite connection takes it.
    struct Holder {
        sqlite3* db = nullptr;
        // Opens the file directly through SQLite, past the ado layer, and runs `begin`. The lock
        // lasts as long as the object lives.
        Holder(const QString& path, const char* begin) {
            sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // SQLite keeps collations per connection. A statement that needs a custom one fails on
            // a connection where it is not registered, so this comes before `begin` is run.
            ado::registerCollation(db);
            // sqlite3_exec runs every statement in the text, which lets a case begin a transaction
            // and insert a row in one string. The check is an EXPECT because the ASSERT macros
            // return from the function and cannot be used in a constructor.
            EXPECT_EQ(sqlite3_exec(db, begin, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        }
        ~Holder() {
            // Gives up the lock and drops the row that `begin` may have inserted, so the next case
            // meets the same data.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
    };

    QString file(const QString& name) const { return folder_ + "/" + name; }
};

// BEGIN EXCLUSIVE on the master file keeps readers out, which is what a procedure look-up needs to
// hit. BEGIN IMMEDIATE on LABORATORY.db takes the write lock, which is enough to hold up
// BeginTrans and a single insert.
TEST_F(ErrorsTest, ALockedServerReportsThatItIsBusy) {
    struct Case {
        const char* what;
        QString lockedFile;
        const char* begin;
        // The call that must run into the lock. It gets a connection that is already open.
        std::function<void(ado::Connection&)> action;
    };
    const Case cases[] = {
        {"a procedure looked up while the master file is locked", "master.db", "BEGIN EXCLUSIVE",
         [](ado::Connection& cn) { cn.Execute(QStringLiteral("Lab_SaveBoth 'R1'")); }},
        {"a save while another connection writes", "LABORATORY.db",
         "BEGIN IMMEDIATE; insert into tbLabLogbook(RequestNum) values ('other')",
         [](ado::Connection& cn) { cn.BeginTrans(); }},
        {"a write outside a transaction", "LABORATORY.db",
         "BEGIN IMMEDIATE; insert into tbLabLogbook(RequestNum) values ('other')",
         [](ado::Connection& cn) {
             cn.Execute(QStringLiteral("insert into tbLabLogbook(RequestNum) values ('R2')"));
         }},
    };
    for (const Case& c : cases) {
        // The connection opens before the lock is taken. Opening reads the master file, so with
        // the order reversed the first case would fail in Open and never reach the procedure
        // look-up.
        ado::Connection cn = open();
        // Keeps the wait for the lock short, since every case here runs until its time is up.
        cn.setCommandTimeout(1);
        // Declared after cn and so destroyed before it: the lock is gone by the time the
        // connection closes.
        Holder hold(file(c.lockedFile), c.begin);
        const vb::Error e = errorOf([&] { c.action(cn); });
        EXPECT_EQ(e.number(), ado::errTimeout) << c.what;
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("The server is busy")))
            << c.what << ": " << e.description().toStdString();
        // A look-up that could not read the master file must not pass for one that found no such
        // procedure.
        EXPECT_FALSE(e.description().contains(QStringLiteral("Could not find stored procedure"))) << c.what;
    }
}

TEST_F(ErrorsTest, ADamagedMasterFileIsReportedAsDamagedNotAsAFailedLogIn) {
    struct Case {
        const char* what;
        // With 4096 the first 4096 bytes survive, SQLite's header among them, and the damage shows
        // only when later pages are read. With 0 the header goes too and the file is no longer
        // recognised as a database.
        qint64 from;  // where the damage starts
    };
    for (const Case& c : {Case{"its tables' pages", 4096}, Case{"its header", 0}}) {
        // Creates a complete server, so that the files beside the master file are intact and only
        // that one can cause the error.
        ado::server::create(tmp_.filePath(QStringLiteral("copy")));
        // QFile::copy does not overwrite, so the new master file has to go before the fixture's
        // one, which holds the log-in, can take its place.
        QFile::remove(tmp_.filePath(QStringLiteral("copy/master.db")));
        ASSERT_TRUE(QFile::copy(file("master.db"), tmp_.filePath(QStringLiteral("copy/master.db"))));
        QFile f(tmp_.filePath(QStringLiteral("copy/master.db")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(c.from);
        // Overwrites from the offset to the end and leaves the size unchanged: a file of 20480
        // bytes damaged from 4096 gets 16384 bytes of 0xAB.
        f.write(QByteArray(int(f.size() - c.from), '\xAB'));
        // Closing flushes the buffered bytes to disk. Without it the connection could still read
        // the undamaged file.
        f.close();
        ado::Connection cn;
        const vb::Error e = errorOf([&] {
            cn.Open(QString(connectionString()).replace(folder_, tmp_.filePath(QStringLiteral("copy"))));
        });
        // The log-in is looked up in this file, so a failed read could easily be mistaken for a
        // wrong name or password.
        EXPECT_NE(e.number(), ado::errLoginFailed) << c.what;
        EXPECT_TRUE(e.description().contains(QStringLiteral("master.db' is damaged")))
            << c.what << ": " << e.description().toStdString();
        // Clears the folder so that the next case creates its server from nothing.
        QDir(tmp_.filePath(QStringLiteral("copy"))).removeRecursively();
    }
}

// No statement is run against either database: Open itself has to find the damage and give the
// full path of the file.
TEST_F(ErrorsTest, ADamagedDatabaseFileIsNamedWhenTheConnectionOpens) {
    for (const char* name : {"LABORATORY.db", "Inventory.db"}) {
        const QString copy = tmp_.filePath(QStringLiteral("copy"));
        QDir(copy).removeRecursively();
        QDir().mkpath(copy);
        // Every file is copied, the master file included, so the log-in succeeds and the one file
        // damaged below is the only cause.
        for (const QString& f : QDir(folder_).entryList(QDir::Files)) QFile::copy(file(f), copy + "/" + f);
        QFile f(copy + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The position is 0 after opening, so this covers the whole file, header included.
        f.write(QByteArray(int(f.size()), '\xAB'));
        f.close();
        ado::Connection cn;
        const vb::Error e = errorOf([&] { cn.Open(QString(connectionString()).replace(folder_, copy)); });
        EXPECT_NE(e.number(), ado::errLoginFailed) << name;
        EXPECT_TRUE(e.description().contains(QStringLiteral("%1/%2' is damaged").arg(copy, name)))
            << name << ": " << e.description().toStdString();
    }
}

TEST_F(ErrorsTest, AMissingFileOrServerIsNamedAfterTheProvidersText) {
    const QString noServer = QStringLiteral("SQL Server does not exist or access denied.");
    const QString empty = tmp_.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    struct Case {
        const char* what;
        QString folder;
        QString said;
    };
    // Taken from the fixture's own folder, which only the first case opens. The other two point at
    // folders that hold no server at all.
    QFile::remove(file("Inventory.db"));
    const Case cases[] = {
        {"a missing database file", folder_,
         QStringLiteral("The database file 'Inventory.db' is missing from the server folder '%1'.")
             .arg(folder_)},
        {"an empty folder", empty, QStringLiteral("There is no server in '%1'").arg(empty)},
        {"no folder at all", tmp_.filePath(QStringLiteral("none")),
         QStringLiteral("There is no server folder '%1'.").arg(tmp_.filePath(QStringLiteral("none")))},
    };
    for (const Case& c : cases) {
        ado::Connection cn;
        // For the first case the folder is replaced by itself and the connection string stays as
        // it was.
        const vb::Error e = errorOf([&] { cn.Open(QString(connectionString()).replace(folder_, c.folder)); });
        EXPECT_EQ(e.number(), ado::errServerNotFound) << c.what;
        // All the cases share the provider's sentence and the error number. Only the sentence
        // checked next tells them apart.
        EXPECT_TRUE(e.description().contains(noServer)) << c.what;
        EXPECT_TRUE(e.description().contains(c.said)) << c.what << ": " << e.description().toStdString();
    }
}

// Root writes into any folder, so the connection is opened by a child process that runs as the
// user nobody when the tests run as root.
TEST_F(ErrorsTest, AReadOnlyServerFolderIsRefusedWhenTheConnectionOpens) {
    // The child has its own memory after fork, so it hands its result over in a file. The file
    // lies directly in tmp_, because folder_ is about to lose its write permission.
    const QString said = tmp_.filePath(QStringLiteral("said.txt"));
    if (geteuid() == 0) {
        // The first two entries are absolute paths and the rest bare file names, which file()
        // completes. tmp_ is handed over as well, since the child writes said.txt there.
        for (const QString& p : QStringList{tmp_.path(), folder_} + QDir(folder_).entryList(QDir::Files))
            ASSERT_EQ(::chown(QFile::encodeName(p.startsWith('/') ? p : file(p)).constData(), 65534, 65534),
                      0);
    }
    // 0500 lets the owner list and enter the folder but create nothing in it, and SQLite has to
    // create its journal beside the database to save.
    ASSERT_EQ(::chmod(QFile::encodeName(folder_).constData(), 0500), 0);
    const QString connection = connectionString();
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first: once setuid has given up root, setgid would be refused.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // Stays in place if Open succeeds, so the comparison at the end fails with a text that
        // says what happened.
        QString description = QStringLiteral("<opened>");
        try {
            ado::Connection cn;
            cn.Open(connection);
        } catch (const vb::Error& e) {
            description = e.description();
        }
        QFile out(said);
        if (!out.open(QIODevice::WriteOnly)) _exit(4);
        out.write(description.toUtf8());
        out.close();
        // _exit skips destructors and exit handlers. A normal return would let the child remove
        // tmp_ under the parent and carry on with the remaining tests.
        _exit(0);
    }
    int status = 0;
    // The permissions are restored only after the child has ended. Restored earlier, the folder
    // might be writable when the child opens it.
    waitpid(child, &status, 0);
    ::chmod(QFile::encodeName(folder_).constData(), 0700);
    // Exit code 3 means that the change of user failed, 4 that said.txt could not be written. In
    // either case there is no text worth comparing.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    QFile in(said);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(in.readAll()),
              QStringLiteral("The server folder '%1' is read-only: results could not be saved there.")
                  .arg(folder_));
}

}  // namespace
