// The server's files and log-ins: owner-only files whatever the umask, Argon2id hashes with old
// PBKDF2 rows upgraded at the next good log-in, the same verification for an unknown name as for
// a wrong password, and connection-string values that stay one value.
#include <sqlite3.h>
#include <sys/stat.h>

#include <QPasswordDigestor>

#include "AdoFixture.h"
#include "platform/ado/Password.h"

using namespace adotest;

namespace {

// Reads and writes the log-in table directly through SQLite, so the tests see what is stored and
// not what the ado layer reports about it.
class SecurityTest : public AdoFixture {
protected:
    // The stored log-in row of `user` in the master file, as hex text of its hash and its iterations.
    struct Row {
        // The bytes as stored, so that an encoded Argon2id hash can be recognised by the text it
        // starts with.
        QByteArray hash;
        // Stays at -1 if the user has no row, which differs from the 0 of an upgraded row.
        int iterations = -1;
    };
    Row loginRow(const QString& user) const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(folder_ + "/master.db").constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select hash, iterations from sys_logins where name = ?1", -1, &st, nullptr);
        const QByteArray name = user.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        Row row;
        if (sqlite3_step(st) == SQLITE_ROW) {
            // The size is given because a blob may hold zero bytes, where a plain C string would
            // end.
            row.hash =
                QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
            row.iterations = sqlite3_column_int(st, 1);
        }
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return row;
    }
    // A log-in row as servers made before Argon2id stored it: PBKDF2-SHA256, 10000 iterations.
    void putPbkdf2Login(const QString& user, const QString& password) const {
        const QByteArray salt = "0123456789abcdef";
        // Derives 32 bytes with the same salt and number of rounds that are stored in the row. A
        // difference in either would make the right password fail.
        const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                   password.toUtf8(), salt, 10000, 32);
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(folder_ + "/master.db").constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        sqlite3_stmt* st = nullptr;
        // Replaces a row of the same name if there is one. The number of rounds is stored with the
        // row so that the hash can be worked out again at log-in.
        sqlite3_prepare_v2(db, "insert or replace into sys_logins values (?1, 'SQL', ?2, ?3, 10000)", -1, &st,
                           nullptr);
        const QByteArray name = user.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 2, salt.constData(), int(salt.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 3, hash.constData(), int(hash.size()), SQLITE_TRANSIENT);
        // Reports a failed insert, but returns from this helper only. The calling test goes on.
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
};

// Returns the nine permission bits, or -1 if the path cannot be read, which equals no real mode
// and so fails the comparison.
int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

TEST_F(SecurityTest, TheServerFolderAndEveryFileInItAreTheOwnersAloneWhateverTheUmask) {
    // With a umask of 0 nothing is taken away from the mode a file is created with, so the
    // permissions must come from the server code itself. The umask belongs to the whole process,
    // so it is put back straight after the server is created.
    const mode_t saved = ::umask(0);
    const QString folder = tmp_.filePath(QStringLiteral("open-umask"));
    ado::server::create(folder);
    ::umask(saved);
    ado::server::runScript(folder, QStringLiteral("LABORATORY"), QStringLiteral("create table t(x)"));
    ado::server::addLogin(folder, kUser, kPassword);
    EXPECT_EQ(modeOf(folder), 0700);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    // Makes sure that the loop below has files to check. An empty list would pass without testing
    // anything. A server that gains a file needs a new number here.
    EXPECT_EQ(files.size(), 5);
    for (const QString& f : files) EXPECT_EQ(modeOf(folder + "/" + f), 0600) << f.toStdString();

    // The journal a save writes beside the databases is the owner's alone too.
    ado::Connection cn;
    cn.Open(QString(connectionString()).replace(folder_, folder));
    cn.BeginTrans();
    // SQLite creates the rollback journal at the first change and deletes it when the transaction
    // ends, so the mode has to be read between this insert and the rollback.
    cn.Execute(QStringLiteral("insert into t values (1)"));
    const QString journal = folder + "/LABORATORY.db-journal";
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_EQ(modeOf(journal), 0600);
    cn.RollbackTrans();
}

TEST_F(SecurityTest, NewLoginsAreArgon2idAndOldPbkdf2RowsAreUpgradedAtTheNextGoodLogIn) {
    EXPECT_TRUE(loginRow(kUser).hash.startsWith("$argon2id$")) << loginRow(kUser).hash.toStdString();

    putPbkdf2Login(QStringLiteral("olduser"), QStringLiteral("old-secret"));
    ado::Connection wrong;
    EXPECT_THROW(wrong.Open(connectionString(QStringLiteral("olduser"), QStringLiteral("guess"))), vb::Error);
    // The upgrade needs the plain password, which is known to be right only after a good log-in. A
    // wrong guess must not replace the row.
    EXPECT_EQ(loginRow(QStringLiteral("olduser")).iterations, 10000) << "a refused log-in changes nothing";

    ado::Connection cn;
    cn.Open(connectionString(QStringLiteral("olduser"), QStringLiteral("old-secret")));
    EXPECT_EQ(cn.State(), ado::adStateOpen);
    const auto upgraded = loginRow(QStringLiteral("olduser"));
    EXPECT_TRUE(upgraded.hash.startsWith("$argon2id$"));
    // An encoded Argon2id hash carries its own cost settings, so the column is no longer used and
    // holds 0.
    EXPECT_EQ(upgraded.iterations, 0);

    ado::Connection again, refused;
    // Logs in against the upgraded row: the same password must still fit the new hash, and a wrong
    // one must still be refused.
    again.Open(connectionString(QStringLiteral("olduser"), QStringLiteral("old-secret")));
    EXPECT_EQ(again.State(), ado::adStateOpen);
    EXPECT_THROW(refused.Open(connectionString(QStringLiteral("olduser"), QStringLiteral("guess"))),
                 vb::Error);
}

// A name without an SQL log-in runs one full verification, exactly as a wrong password does, so the
// time a refusal takes does not tell which names exist.
TEST_F(SecurityTest, AnUnknownUserRunsTheSameVerificationAsAWrongPassword) {
    // This name exists but has no password hash, so the code has nothing of its own to verify
    // against.
    ado::server::addOsLogin(folder_, QStringLiteral("os-only"));
    struct Case {
        const char* what;
        QString user, password;
    };
    const Case cases[] = {
        {"wrong password", kUser, QStringLiteral("guess-1")},
        {"unknown user", QStringLiteral("nobody-here"), QStringLiteral("guess-2")},
        {"an OS log-in's name with a password", QStringLiteral("os-only"), QStringLiteral("guess-3")},
    };
    for (const Case& c : cases) {
        // A running counter, so only the difference counts.
        const quint64 before = ado::password::derivations();
        ado::Connection cn;
        const vb::Error e = errorOf([&] { cn.Open(connectionString(c.user, c.password)); });
        EXPECT_EQ(e.number(), ado::errLoginFailed) << c.what;
        // Zero would mean a quicker refusal and two a slower one. Either would tell the cases
        // apart by time, although the error number is the same.
        EXPECT_EQ(ado::password::derivations() - before, 1u) << c.what;
    }
}

TEST_F(SecurityTest, ValuesWithSemicolonsOrQuotesStayOneValue) {
    // Each value holds something the parser treats specially: a separator, either quote or both,
    // or blanks at the ends that an unquoted value could lose. The last one would switch on
    // integrated security if it were split at its semicolon.
    const QString values[] = {"ab;cd",           "it's",     "say \"hi\"",
                              "both ' and \" ;", " padded ", "x;Integrated Security=SSPI"};
    for (const QString& v : values) {
        const QString quoted = ado::connectionStringValue(v);
        // The blank before the equals sign is part of the test, and the data source after the
        // password shows whether parsing went on at the right place.
        const auto s = ado::parseConnectionString("Provider=SQLOLEDB.8;User ID=u;Password =" + quoted +
                                                  ";Data Source=/srv");
        EXPECT_EQ(s.password, v) << quoted.toStdString();
        EXPECT_EQ(s.dataSource, "/srv") << quoted.toStdString();
        EXPECT_FALSE(s.integratedSecurity) << quoted.toStdString();
    }
    // A value is quoted only if it needs it. Double quotes are the first choice, and single quotes
    // are used if the value contains a double one.
    EXPECT_EQ(ado::connectionStringValue("plain"), "plain");
    EXPECT_EQ(ado::connectionStringValue("ab;cd"), "\"ab;cd\"");
    EXPECT_EQ(ado::connectionStringValue("say \"hi\""), "'say \"hi\"'");
    // With both kinds inside, double quotes go around the value and each double quote within is
    // doubled: a'b"c becomes "a'b""c".
    EXPECT_EQ(ado::connectionStringValue("a'b\"c"), "\"a'b\"\"c\"");
}

TEST_F(SecurityTest, APasswordWithASemicolonLogsInAndTheKeptStringDropsIt) {
    ado::server::addLogin(folder_, QStringLiteral("semi"), QStringLiteral("ab;cd"));
    ado::Connection cn;
    cn.Open(connectionString(QStringLiteral("semi"), QStringLiteral("ab;cd")));
    EXPECT_EQ(cn.State(), ado::adStateOpen);
    EXPECT_FALSE(cn.ConnectionString().contains(QStringLiteral("ab;cd")));
    // What would remain if the password were cut at its first semicolon: Password="ab would go and
    // cd" would stay behind.
    EXPECT_FALSE(cn.ConnectionString().contains(QStringLiteral("cd\"")));
    // The rest of the string has to survive the removal.
    EXPECT_TRUE(cn.ConnectionString().contains(QStringLiteral("Data Source=") + folder_));
}

}  // namespace
