/*
 * Creates and maintains the server folder: it makes the SQLite files, runs scripts, stores log-ins
 * and procedure texts, and checks the files. Writes to the log-in and procedure tables go through
 * openMaster, while scripts, the shell and the statistics use detail::openServer.
 * createFromSources chains the steps in the order they need: create, schema scripts, procedures,
 * demo data, statistics. A connection lives in a Handle within one call and is closed on return or
 * throw.
 */
#include "platform/ado/Server.h"

#include <sys/stat.h>

#include <QDir>

#include "platform/ado/Collation.h"
#include "platform/ado/Engine.h"
#include "platform/ado/Password.h"
#include "platform/ado/Procedure.h"
#include "platform/vb/Error.h"

namespace ado::server {
namespace {

// Owns one connection and closes it when the scope ends, including when a raise unwinds. A copy
// would close the same connection a second time, so helpers are given h.db instead.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { detail::closeHandle(db); }
};

sqlite3* openMaster(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("master.db"));
    if (!QFileInfo::exists(path))
        detail::raiseProvider(QStringLiteral("No server at '%1'.").arg(folder), errServerNotFound);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when the open fails, and it must be closed.
        sqlite3_close(db);
        detail::raiseProvider(QStringLiteral("No server at '%1'.").arg(folder), errServerNotFound);
    }
    sqlite3_busy_timeout(db, 30000);
    return db;
}

void bindText(sqlite3_stmt* st, int i, const QString& text) {
    const QByteArray b = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because b is gone when this
    // returns, before the statement is stepped.
    sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void bindBlob(sqlite3_stmt* st, int i, const QByteArray& b) {
    sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Runs a statement that returns no rows and takes ownership of it. Finalizing comes before the
// check so that a failed step leaks nothing; a returned row would count as a failure too.
void runOne(sqlite3* db, sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) detail::raiseSqlite(db);
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) detail::raiseSqlite(db);
    return st;
}

// The upsert matches names without regard to ASCII case, so adding "CLERK" after "clerk" rewrites
// that row's kind, salt, hash and iterations but keeps the spelling "clerk".
void putLogin(const QString& folder, const QString& user, const QString& kind, const QByteArray& salt,
              const QByteArray& hash, int iterations) {
    Handle h{openMaster(folder)};
    sqlite3_stmt* st =
        prepare(h.db,
                "insert into sys_logins(name, kind, salt, hash, iterations) values (?1, ?2, ?3, ?4, ?5) "
                "on conflict(name) do update set kind = excluded.kind, salt = excluded.salt, "
                "hash = excluded.hash, iterations = excluded.iterations");
    bindText(st, 1, user);
    bindText(st, 2, kind);
    bindBlob(st, 3, salt);
    bindBlob(st, 4, hash);
    sqlite3_bind_int(st, 5, iterations);
    runOne(h.db, st);
}

}  // namespace

const QStringList& databaseNames() {
    static const QStringList names = {QStringLiteral("LABORATORY"), QStringLiteral("Patient_Data"),
                                      QStringLiteral("BUILD_FILE"), QStringLiteral("Inventory")};
    return names;
}

void create(const QString& folder) {
    QDir dir(folder);
    if (dir.exists() && !dir.isEmpty())
        detail::raiseProvider(QStringLiteral("The server folder '%1' exists and is not empty.").arg(folder));
    // Patient data and log-in hashes: the folder and its files are the owner's alone, whatever the
    // umask. SQLite gives a journal the mode of its database file.
    if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), S_IRWXU) != 0)
        detail::raiseProvider(QStringLiteral("Cannot create the folder '%1'.").arg(folder));
    QStringList files = databaseNames();
    files.prepend(QStringLiteral("master"));
    for (const QString& name : files) {
        Handle h;
        const QByteArray path = QFile::encodeName(dir.filePath(name + QStringLiteral(".db")));
        if (sqlite3_open_v2(path.constData(), &h.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            detail::raiseSqlite(h.db);
        // Opening has already created the empty file, and it gets its mode before anything is
        // written to it.
        if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0)
            detail::raiseProvider(
                QStringLiteral("Cannot protect the file '%1'.").arg(QFile::decodeName(path)));
        detail::execSql(h.db, QStringLiteral("PRAGMA journal_mode=DELETE"));
        if (name == QLatin1String("master"))
            detail::execSql(
                h.db, QStringLiteral(
                          "create table sys_logins(name text primary key collate nocase, kind text not null, "
                          "salt blob, hash blob, iterations integer);"
                          "create table sys_procedures(name text primary key collate nocase, source text "
                          "not null);"));
        else
            detail::execSql(h.db, QStringLiteral("PRAGMA user_version=1"));  // writes the file's header
    }
}

void runScript(const QString& folder, const QString& database, const QString& sqlText) {
    Handle h{detail::openServer(folder, database)};
    // IMMEDIATE takes the write lock at once, so a competing writer is met here and not halfway
    // through the script.
    detail::execSql(h.db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        detail::execSql(h.db, sqlText);
        detail::execSql(h.db, QStringLiteral("COMMIT"));
    } catch (...) {
        // Some errors make SQLite roll back by itself, and autocommit is then on again. The plain
        // sqlite3_exec ignores a failing rollback, so the error that gets rethrown is the original
        // one.
        if (!sqlite3_get_autocommit(h.db)) sqlite3_exec(h.db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void addLogin(const QString& folder, const QString& user, const QString& password) {
    const password::Stored stored = password::hash(password.toUtf8());
    putLogin(folder, user, QStringLiteral("SQL"), stored.salt, stored.hash, stored.iterations);
}

// The empty salt and hash with 0 iterations overwrite whatever an SQL log-in of the same name had
// stored, because both kinds share one row per name.
void addOsLogin(const QString& folder, const QString& osUser) {
    putLogin(folder, osUser, QStringLiteral("OS"), {}, {}, 0);
}

// Parsing comes before opening master.db, so a syntax error leaves the stored text as it was. The
// key is the name declared in the text, not a file name, and unlike in putLogin a replacement also
// takes the new spelling.
QString addProcedure(const QString& folder, const QString& sourceText) {
    const ProcedureDeclaration decl = parseProcedure(sourceText);
    Handle h{openMaster(folder)};
    sqlite3_stmt* st =
        prepare(h.db,
                "insert into sys_procedures(name, source) values (?1, ?2) "
                "on conflict(name) do update set name = excluded.name, source = excluded.source");
    bindText(st, 1, decl.name);
    bindText(st, 2, sourceText);
    runOne(h.db, st);
    return decl.name;
}

// Prepares one statement at a time and continues from the tail SQLite reports. For "select 1;
// select 2" the second pass starts after the first semicolon, and only the first result is kept.
// No transaction is begun here, so a later failure does not by itself undo earlier statements.
ShellResult shell(const QString& folder, const QString& sqlText) {
    Handle h{detail::openServer(folder)};
    ShellResult result;
    bool haveRows = false;
    const int before = sqlite3_total_changes(h.db);
    const QByteArray utf8 = sqlText.toUtf8();
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    while (p < end) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(h.db, p, int(end - p), &st, &tail) != SQLITE_OK) detail::raiseSqlite(h.db);
        if (st) {
            const int n = sqlite3_column_count(st);
            const bool first = !haveRows && n > 0;
            if (first) {
                haveRows = true;
                for (int c = 0; c < n; ++c) result.columns << QString::fromUtf8(sqlite3_column_name(st, c));
            }
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                // Later queries are still stepped to their end so that their effects and errors
                // happen; their rows are dropped.
                if (!first) continue;
                QStringList texts;
                for (int c = 0; c < n; ++c)
                    texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                               sqlite3_column_bytes(st, c));
                result.rows << texts;
            }
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) detail::raiseSqlite(h.db);
        }
        if (!tail || tail == p) break;
        p = tail;
    }
    result.changes = sqlite3_total_changes(h.db) - before;
    return result;
}

void updateStatistics(const QString& folder) {
    Handle h{detail::openServer(folder)};
    detail::execSql(h.db, QStringLiteral("ANALYZE"));
}

QList<FileCheck> checkFiles(const QString& folder) {
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(QStringLiteral("master.db"))))
        detail::raiseProvider(QStringLiteral("No server at '%1'.").arg(folder), errServerNotFound);
    QStringList files = databaseNames();
    files.prepend(QStringLiteral("master"));
    QList<FileCheck> out;
    for (const QString& name : files) {
        FileCheck check{name + QStringLiteral(".db"), {}};
        const QByteArray path = QFile::encodeName(dir.filePath(check.file));
        Handle h;
        if (!QFileInfo::exists(dir.filePath(check.file))) {
            check.result = QStringLiteral("missing");
        } else if (sqlite3_open_v2(path.constData(), &h.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            check.result = QString::fromUtf8(sqlite3_errmsg(h.db));
        } else {
            // SQLite can check an index only when the collation it is ordered by is registered on
            // the connection.
            registerCollation(h.db);
            // A check that raises becomes this file's result, so the remaining files are still
            // checked.
            try {
                check.result = detail::integrityCheck(h.db);
            } catch (const vb::Error& e) {
                check.result = e.description();
            }
        }
        out << check;
    }
    return out;
}

QString integrityCheck(const QString& folder) {
    QStringList problems;
    for (const FileCheck& c : checkFiles(folder))
        if (c.result != QLatin1String("ok")) problems << c.file + QStringLiteral(": ") + c.result;
    return problems.isEmpty() ? QStringLiteral("ok") : problems.join(QLatin1Char('\n'));
}

namespace {

QString readSourceFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

void runSourceScripts(const QString& folder, const QDir& source, const QString& kind) {
    for (const QString& db : databaseNames()) {
        const QString path = source.filePath(kind + "/" + db + ".sql");
        if (QFile::exists(path)) runScript(folder, db, readSourceFile(path));
    }
}

}  // namespace

int createFromSources(const QString& folder, const QString& source, bool demo) {
    const QDir dir(source);
    create(folder);
    runSourceScripts(folder, dir, QStringLiteral("schema"));
    const QDir procs(dir.filePath(QStringLiteral("procedures")));
    // Name order makes the outcome repeatable: when two files declare the same procedure, the
    // later one wins, and both count in the returned number.
    const QStringList files = procs.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& f : files) addProcedure(folder, readSourceFile(procs.filePath(f)));
    if (demo) runSourceScripts(folder, dir, QStringLiteral("demo"));
    // Comes last so that the statistics count the demo rows too.
    updateStatistics(folder);
    return int(files.size());
}

}  // namespace ado::server
