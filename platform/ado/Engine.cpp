/*
 * Runs statements and procedures against a folder of SQLite files and reports results and errors
 * the way an ADO provider would. A Session checks the log-in on a read-only handle to master.db,
 * then opens one main file with the others attached, so a transaction can span them. Ad hoc SQL
 * goes through prepare, binding and stepAll, which reads rows by a StatementShape; procedures are
 * loaded once per session and run in their own transaction or a savepoint. SQLite failures end in
 * raiseSqlite. Prepared statements belong to the session and are finalized before its handles
 * close.
 */
#include "platform/ado/Engine.h"

#include <pwd.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <cstring>

#include "platform/ado/Collation.h"
#include "platform/ado/DateText.h"
#include "platform/ado/Password.h"
#include "platform/ado/Server.h"
#include "platform/vb/Error.h"

namespace ado::detail {
namespace {

constexpr int kBusyTimeoutMs = 30000;  // ADO's default command timeout
constexpr int kStatementCacheLimit = 256;
const QString kNoServer =
    QStringLiteral("[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.");

// The name goes in unescaped, so it must not hold a double quote; callers pass "main" or a name
// from databaseNames().
QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

QString columnText(sqlite3_stmt* st, int column) {
    // The text is fetched before its length: sqlite3_column_text may convert the value to UTF-8,
    // and the byte count belongs to the converted form. A NULL column gives an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return QString::fromUtf8(p, sqlite3_column_bytes(st, column));
}

QString pragmaText(sqlite3* db, const QString& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) raiseSqlite(db);
    QString value;
    if (sqlite3_step(st) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return value;
}

// One save spans several files; SQLite commits them atomically only in rollback-journal mode.
void setDurability(sqlite3* db, const QString& schema) {
    // Setting journal_mode answers with the mode really in force, which can differ from the one
    // asked for. Setting synchronous answers nothing, so it is read back below, where FULL shows
    // as 2.
    const QString mode = pragmaText(db, QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(quoted(schema)));
    execSql(db, QStringLiteral("PRAGMA %1.synchronous=FULL").arg(quoted(schema)));
    const QString sync = pragmaText(db, QStringLiteral("PRAGMA %1.synchronous").arg(quoted(schema)));
    if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0 || sync != QLatin1String("2"))
        raiseProvider(
            QStringLiteral("The database '%1' could not be set to journal_mode=DELETE and synchronous=FULL.")
                .arg(schema));
}

// Finds a name in any letter case and returns the server's own spelling, which is also the file's
// base name; empty means there is no such database.
QString canonicalDatabase(const QString& name) {
    for (const QString& n : server::databaseNames())
        if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
    return {};
}

sqlite3* openFile(const QString& path, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        raiseProvider(kNoServer, errServerNotFound);
    }
    // raiseSqlite masks the extended codes this turns on back to their primary code.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    registerCollation(db);
    return db;
}

QString osUserName() {
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// The provider's text, then which file of which folder is missing; a folder without any of the
// server's files holds no server at all.
[[noreturn]] void raiseMissingFile(const QString& folder, const QString& database) {
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    if (!QFileInfo(folder).isDir())
        raiseProvider(kNoServer + QStringLiteral(" There is no server folder '%1'.").arg(absolute),
                      errServerNotFound);
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("master.db"))))
        raiseProvider(
            kNoServer + QStringLiteral(" There is no server in '%1' (it holds no master.db).").arg(absolute),
            errServerNotFound);
    raiseProvider(
        kNoServer + QStringLiteral(" The database file '%1.db' is missing from the server folder '%2'.")
                        .arg(database, absolute),
        errServerNotFound);
}

// Every save writes a journal beside the databases: a folder or file the process cannot write is
// refused when the connection opens, not at the first save.
void checkWritable(sqlite3* db, const QString& folder) {
    QStringList readOnly;
    // Creating a journal needs write and search permission on the folder itself, whatever the
    // files allow.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        raiseProvider(QStringLiteral("The server folder '%1' is read-only: results could not be saved there.")
                          .arg(QFileInfo(folder).absoluteFilePath()));
    // SQLite quietly opens a write-protected file read-only even when read-write was asked for, so
    // each schema is asked. The first name of databaseNames() is the one looked up as main, which
    // must agree with the file openServer opened first.
    for (const QString& name : server::databaseNames())
        if (sqlite3_db_readonly(
                db, name == server::databaseNames().first() ? "main" : name.toUtf8().constData()) == 1)
            readOnly << name + QStringLiteral(".db");
    if (!readOnly.isEmpty())
        raiseProvider(
            QStringLiteral("The server's database files %1 in '%2' are read-only: results could not be "
                           "saved there.")
                .arg(readOnly.join(QStringLiteral(", ")), QFileInfo(folder).absoluteFilePath()));
}

[[noreturn]] void loginFailed(const QString& user) {
    raiseProvider(QStringLiteral("Login failed for user '%1'.").arg(user), errLoginFailed);
}

// The log-ins this process has verified, as a pool keeps them: the stored row with a quick digest
// of the password that matched, so a window that opens several connections pays for the slow
// derivation once. A changed password changes the stored row and misses.
bool passwordMatches(const QByteArray& password, const password::Stored& stored) {
    static QMutex mutex;
    static QHash<QByteArray, QByteArray> verified;
    // Salt, hash and iterations together identify the stored password, so a row that changed no
    // longer finds its old entry.
    const QByteArray key = stored.salt + stored.hash + QByteArray::number(stored.iterations);
    const QByteArray quick =
        QCryptographicHash::hash(stored.salt + stored.hash + password, QCryptographicHash::Sha256);
    {
        const QMutexLocker lock(&mutex);
        // A missing key yields an empty array, which cannot equal a 32-byte digest.
        if (verified.value(key) == quick) return true;
    }
    // The slow derivation runs without the lock, so other log-ins need not wait. Two threads may
    // both verify the same password; they then insert the same pair.
    if (!password::verify(password, stored)) return false;
    const QMutexLocker lock(&mutex);
    verified.insert(key, quick);
    return true;
}

// Replaces an older hash by the current one after a good log-in. The row is replaced only while it
// still holds the hash that was verified; a server whose master file cannot be written keeps it.
void upgradeLogin(const QString& masterPath, const QString& user, const password::Stored& old,
                  const QByteArray& pw) {
    const password::Stored now = password::hash(pw);
    // Needs its own handle because the session's master handle is read-only. SQLite failures are
    // passed over: the password has already been accepted, and the old row simply stays for the
    // next log-in to try.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(masterPath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        sqlite3_stmt* st = nullptr;
        // The new row carries only the hash, with no salt and zero iterations. Matching on the old
        // hash keeps a password changed in the meantime from being overwritten.
        const char* sql =
            "update sys_logins set salt = null, hash = ?1, iterations = 0 where name = ?2 and hash = ?3";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray name = user.toUtf8();
            sqlite3_bind_blob(st, 1, now.hash.constData(), int(now.hash.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(st, 3, old.hash.constData(), int(old.hash.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

// Copies the bytes, because SQLite's pointer ends with the statement. A NULL column gives an empty
// array, which checkLogin treats as no password hash.
QByteArray blobColumn(sqlite3_stmt* st, int column) {
    return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, column)),
                      sqlite3_column_bytes(st, column));
}

// A name without an SQL log-in runs the same verification as a wrong password, so the time a
// refusal takes says nothing about which names exist.
void checkLogin(sqlite3* master, const QString& masterPath, const ConnectionSettings& s) {
    const QString user = s.integratedSecurity ? osUserName() : s.user;
    sqlite3_stmt* st = nullptr;
    const char* sql = "select kind, salt, hash, iterations from sys_logins where name = ?1";
    if (sqlite3_prepare_v2(master, sql, -1, &st, nullptr) != SQLITE_OK) raiseSqlite(master);
    const QByteArray name = user.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_finalize(st);
        raiseSqlite(master);
    }
    const QString kind = rc == SQLITE_ROW ? columnText(st, 0) : QString();
    password::Stored stored;
    if (rc == SQLITE_ROW) stored = {blobColumn(st, 1), blobColumn(st, 2), sqlite3_column_int(st, 3)};
    sqlite3_finalize(st);
    bool ok = false;
    // An integrated log-in needs only a row of kind OS for the process's user; no password is
    // looked at. The other way round, an OS name given with a password ends in verifyNothing and
    // is refused.
    if (s.integratedSecurity) {
        ok = kind == QLatin1String("OS");
    } else {
        const QByteArray pw = s.password.toUtf8();
        if (kind == QLatin1String("SQL") && !stored.hash.isEmpty()) {
            ok = passwordMatches(pw, stored);
            // The rewritten row has another hash, so the next log-in misses the cache in
            // passwordMatches and derives once more.
            if (ok && password::needsUpgrade(stored)) upgradeLogin(masterPath, user, stored, pw);
        } else {
            password::verifyNothing(pw);
        }
    }
    if (!ok) loginFailed(user);
}

// Guards the map that natives() returns; findNative and registerNativeProcedure both hold it while
// they use the map.
QMutex g_nativeMutex;
QHash<QString, std::shared_ptr<PreparedProcedure>>& natives() {
    static QHash<QString, std::shared_ptr<PreparedProcedure>> map;
    return map;
}

QString bindName(sqlite3_stmt* st, int i) {
    const char* n = sqlite3_bind_parameter_name(st, i);
    return n ? QString::fromUtf8(n) : QString();
}

}  // namespace

void raiseProvider(const QString& message, int number) { throw vb::Error(number, message, kSourceProvider); }

// Only for use straight after the failing call: a later call on the handle can replace its code
// and text.
void raiseSqlite(sqlite3* db) { raiseSqlite(db, sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))); }

// SQLite's own text, said in the server's words where it means a busy or a damaged server.
void raiseSqlite(sqlite3* db, int code, const QString& message, const QString& damagedFile) {
    // The low byte is the primary code: 517, a busy snapshot, masks to 5, which is SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            raiseProvider(QStringLiteral("The server is busy: another connection holds its database locked "
                                         "(%1). Try again in a moment.")
                              .arg(message),
                          errTimeout);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: {
            // With files attached, the error does not tell which of them is damaged, so only the
            // folder is named. A caller that knows the file, as openServer does while attaching,
            // passes it in damagedFile and gets it named.
            const QString file =
                damagedFile.isEmpty() ? QFile::decodeName(sqlite3_db_filename(db, "main")) : damagedFile;
            if (damagedFile.isEmpty() &&
                sqlite3_db_filename(db, "Inventory"))  // attached: any file of the server
                raiseProvider(QStringLiteral("A database file of the server in '%1' is damaged (%2); "
                                             "quillet-server check names it.")
                                  .arg(QFileInfo(file).absolutePath(), message));
            raiseProvider(QStringLiteral("The server file '%1' is damaged (%2).").arg(file, message));
        }
        default:
            raiseProvider(message);
    }
}

void closeHandle(sqlite3* db) {
    if (db) sqlite3_close_v2(db);
}

void execSql(sqlite3* db, const QString& sql) {
    char* err = nullptr;
    if (const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err); rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        raiseSqlite(db, rc, msg);
    }
}

sqlite3* openServer(const QString& folder, const QString& mainName) {
    const QDir dir(folder);
    const QString main = canonicalDatabase(mainName);
    if (folder.isEmpty() || main.isEmpty()) raiseProvider(kNoServer, errServerNotFound);
    for (const QString& name : {QStringLiteral("master"), main})
        if (!QFileInfo::exists(dir.filePath(name + QStringLiteral(".db")))) raiseMissingFile(folder, name);
    sqlite3* db = openFile(dir.filePath(main + QStringLiteral(".db")), SQLITE_OPEN_READWRITE);
    try {
        setDurability(db, QStringLiteral("main"));
        for (const QString& name : server::databaseNames()) {
            if (name == main) continue;
            const QString path = dir.filePath(name + QStringLiteral(".db"));
            if (!QFileInfo::exists(path)) raiseMissingFile(folder, name);
            sqlite3_stmt* st = nullptr;
            // The path is bound, so quotes or other marks in a folder name need no escaping.
            const QByteArray sql = QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(quoted(name)).toUtf8();
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) raiseSqlite(db);
            const QByteArray p = QFile::encodeName(path);
            sqlite3_bind_text(st, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
            const int rc = sqlite3_step(st);
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE)
                raiseSqlite(db, sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)), path);
            setDurability(db, name);
        }
    } catch (...) {
        // The handle is still local here, so no destructor would close it.
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

// Binds a value in the form columnValue and typedValue read back: truth values as 1 or 0, dates as
// ISO text, the kinds without a value as NULL. Kinds not listed raise errCantConvert. index counts
// from 1.
void bindValue(sqlite3_stmt* st, int index, const com::Variant& value) {
    switch (value.type()) {
        case com::VarType::Empty:
        case com::VarType::Null:
        case com::VarType::Missing:
            sqlite3_bind_null(st, index);
            break;
        case com::VarType::Boolean:
            sqlite3_bind_int(st, index, value.toBool() ? 1 : 0);
            break;
        case com::VarType::Integer:
        case com::VarType::Long:
            sqlite3_bind_int64(st, index, value.toLong());
            break;
        case com::VarType::Double:
            sqlite3_bind_double(st, index, value.toDouble());
            break;
        case com::VarType::Date: {
            const QByteArray t = toIsoText(std::get<vb::Date>(value.storage())).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes; t is gone at the end of this case,
            // before the statement runs.
            sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case com::VarType::String: {
            const QByteArray t = std::get<QString>(value.storage()).toUtf8();
            sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            raiseProvider(
                QStringLiteral("Application uses a value of the wrong type for the current operation."),
                errCantConvert);
    }
}

namespace {

com::Variant integerValue(sqlite3_int64 v) {
    // Values outside 32 bits become a Double: 2147483647 stays an integer, 2147483648 turns into
    // 2147483648.0. Beyond 2^53 a Double can no longer hold every integer exactly.
    if (v >= INT32_MIN && v <= INT32_MAX) return com::Variant(int32_t(v));
    return com::Variant(double(v));
}

// An expression (no declared type) whose text is exactly a date-time is a datetime, as getdate() is.
bool looksLikeDateTime(const QString& t) {
    static constexpr char pattern[] = "0000-00-00 00:00:00";  // 0 stands for a digit
    // sizeof counts the terminating zero, hence 19 characters. Only the form is compared:
    // 2024-13-05 00:00:00 passes here, and parseIsoText then refuses the month, so the value stays
    // text.
    if (t.size() != qsizetype(sizeof pattern - 1)) return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (pattern[i] == '0' ? (c < u'0' || c > u'9') : c != char16_t(pattern[i])) return false;
    }
    return true;
}

}  // namespace

com::Variant columnValue(sqlite3_stmt* st, int column) {
    // The storage class is asked first, because SQLite leaves it undefined once a text or number
    // conversion has taken place.
    const int storage = sqlite3_column_type(st, column);
    if (storage == SQLITE_NULL) return com::Null;
    const char* declared = sqlite3_column_decltype(st, column);
    const QByteArray decl = declared ? QByteArray(declared).toUpper() : QByteArray();
    // The declared type outranks the storage class, so a BIT column holding the integer 1 reads as
    // True and not as 1. Expressions have no declared type and fall to the switch.
    if (decl.contains("DATE") || decl.contains("TIME")) return typedValue(st, column, SqlType::DateTime);
    if (decl == "BIT" || decl == "BOOLEAN") return typedValue(st, column, SqlType::Bit);
    switch (storage) {
        case SQLITE_INTEGER:
            return integerValue(sqlite3_column_int64(st, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(st, column);
        default: {
            const QString t = columnText(st, column);
            if (!declared && looksLikeDateTime(t))
                if (auto d = parseIsoText(t)) return *d;
            return t;
        }
    }
}

com::Variant typedValue(sqlite3_stmt* st, int column, SqlType type) {
    const int storage = sqlite3_column_type(st, column);
    if (storage == SQLITE_NULL) return com::Null;
    switch (type) {
        case SqlType::Text:
            return columnText(st, column);
        case SqlType::Integer:
            // A fraction is cut toward zero, so 2.9 reads as 2 and -2.9 as -2.
            if (storage == SQLITE_FLOAT)
                return integerValue(sqlite3_int64(sqlite3_column_double(st, column)));
            return integerValue(sqlite3_column_int64(st, column));
        case SqlType::Double:
            return sqlite3_column_double(st, column);
        case SqlType::Bit: {
            if (storage == SQLITE_TEXT) {
                const QString t = columnText(st, column).trimmed();
                if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
                if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
            }
            // Text other than true or false goes through SQLite's number conversion: "1" is true,
            // "0" and text without a leading number are false.
            return sqlite3_column_double(st, column) != 0.0;
        }
        case SqlType::DateTime: {
            const QString t = columnText(st, column);
            // Text that is no date is handed on unchanged rather than raised or turned into Null.
            if (auto d = parseIsoText(t)) return *d;
            return t;
        }
    }
    return com::Null;
}

QString integrityCheck(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) raiseSqlite(db);
    QStringList lines;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) lines << columnText(st, 0);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) raiseSqlite(db);
    return lines.join(QLatin1Char('\n'));
}

namespace {

// How a column is read: a declared procedure type, or by its storage class with its declared
// type (a date-time or bit type reads as that type; none at all lets a date-time text through).
enum ColumnKind : int { ByStorage = -1, ByStorageUndeclared = -2 };

bool containsNoCase(const char* text, const char* word) {
    const size_t n = std::strlen(word);
    for (; *text; ++text)
        if (sqlite3_strnicmp(text, word, int(n)) == 0) return true;
    return false;
}

// Applies the tests of columnValue in the same order; the two have to change together, or a value
// would read differently by the two ways.
int declaredKind(sqlite3_stmt* st, int column) {
    const char* declared = sqlite3_column_decltype(st, column);
    if (!declared) return ByStorageUndeclared;
    if (containsNoCase(declared, "DATE") || containsNoCase(declared, "TIME")) return int(SqlType::DateTime);
    if (sqlite3_stricmp(declared, "BIT") == 0 || sqlite3_stricmp(declared, "BOOLEAN") == 0)
        return int(SqlType::Bit);
    return ByStorage;
}

// The reading for columns that neither a procedure nor a declared type settles. Only undeclared
// columns, such as expressions, may turn a date-time text into a date; in a declared text column
// it stays text.
com::Variant storageValue(sqlite3_stmt* st, int column, bool undeclared) {
    switch (sqlite3_column_type(st, column)) {
        case SQLITE_NULL:
            return com::Null;
        case SQLITE_INTEGER:
            return integerValue(sqlite3_column_int64(st, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(st, column);
        default: {
            const QString t = columnText(st, column);
            if (undeclared && looksLikeDateTime(t))
                if (auto d = parseIsoText(t)) return *d;
            return t;
        }
    }
}

}  // namespace

StatementShape shapeOf(sqlite3_stmt* st, const QList<ProcedureColumn>* types) {
    StatementShape shape;
    const int n = sqlite3_column_count(st);
    shape.types.assign(size_t(n), ByStorage);
    for (int c = 0; c < n; ++c) {
        shape.columns << QString::fromUtf8(sqlite3_column_name(st, c));
        // Columns are matched to the procedure's declared ones by name, not by position, and the
        // first match counts.
        if (types)
            for (const auto& col : *types)
                if (col.name.compare(shape.columns.back(), Qt::CaseInsensitive) == 0) {
                    shape.types[size_t(c)] = int(col.type);
                    break;
                }
    }
    return shape;
}

const StatementShape& currentShape(sqlite3_stmt* st, StatementShape& cached,
                                   const QList<ProcedureColumn>* types) {
    // SQLite prepares a statement again by itself when the schema has changed, and the columns of
    // a select * may then differ. The counter, read without resetting it, shows that. types is
    // used only when the shape is rebuilt, so a statement must be passed the same types each time.
    const int reprepared = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (cached.reprepared != reprepared) {
        cached = shapeOf(st, types);
        cached.reprepared = reprepared;
    }
    return cached;
}

Rows stepAll(sqlite3_stmt* st, const QList<ProcedureColumn>* types) {
    return stepAll(st, shapeOf(st, types));
}

Rows stepAll(sqlite3_stmt* st, const StatementShape& shape) {
    Rows rows;
    const int n = sqlite3_column_count(st);
    rows.columns = shape.columns;
    // The declared types are looked up once per column, not once per value.
    std::vector<int> kind(size_t(n), ByStorage);
    for (int c = 0; c < n; ++c) {
        const int given = c < int(shape.types.size()) ? shape.types[size_t(c)] : int(ByStorage);
        // A procedure's declared type wins over the column's own.
        kind[size_t(c)] = given >= 0 ? given : declaredKind(st, c);
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<com::Variant> row;
        row.reserve(size_t(n));
        for (int c = 0; c < n; ++c) {
            const int k = kind[size_t(c)];
            row.push_back(k >= 0 ? typedValue(st, c, SqlType(k))
                                 : storageValue(st, c, k == ByStorageUndeclared));
        }
        rows.values.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        sqlite3* db = sqlite3_db_handle(st);
        // Code and text are saved first, since the reset and the clearing that follow are calls on
        // the same handle.
        const int code = sqlite3_extended_errcode(db);
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        raiseSqlite(db, code, msg);
    }
    // Without the reset the statement would not accept new bindings on its next run, and the old
    // values stay bound until cleared.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rows;
}

void bindNamed(sqlite3_stmt* st, const QMap<QString, com::Variant>& values) {
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const QString name = bindName(st, i);
        if (name.isEmpty())
            raiseProvider(
                QStringLiteral("A procedure body names its parameters (@Name); \"?\" is not allowed."));
        // mid(1) drops the @ and the key is lower case, as Session::call stores it: @SampleId
        // looks up sampleid. Values the body does not use are ignored.
        const auto it = values.constFind(name.mid(1).toLower());
        if (it == values.constEnd())
            raiseProvider(QStringLiteral("Must declare the scalar variable \"%1\".").arg(name));
        bindValue(st, i, *it);
    }
}

// Turns an argument into the declared type of its parameter. Blank text gives 0, 0.0, False or
// midnight of 1900-01-01, except for a Text parameter, which keeps it; the three kinds without a
// value give Null.
com::Variant convertArgument(const com::Variant& value, SqlType type) {
    using com::VarType;
    const VarType vt = value.type();
    if (vt == VarType::Null || vt == VarType::Empty || vt == VarType::Missing) return com::Null;
    const bool isText = vt == VarType::String;
    const QString text = isText ? std::get<QString>(value.storage()).trimmed() : QString();
    auto fail = [](const char* to) -> com::Variant {
        raiseProvider(QStringLiteral("Error converting data type varchar to %1.").arg(QLatin1String(to)),
                      errCantConvert);
    };
    try {
        switch (type) {
            case SqlType::Text:
                // Uses the value itself, not the trimmed copy, so blanks around a text parameter
                // are kept.
                return value.toString();
            case SqlType::Integer: {
                if (!isText) return value.toLong();
                if (text.isEmpty()) return int32_t(0);
                bool ok = false;
                // Whole numbers only: " 42 " gives 42, while "4.5" is refused.
                const qlonglong v = text.toLongLong(&ok);
                if (!ok) return fail("int");
                return integerValue(v);
            }
            case SqlType::Double: {
                if (!isText) return value.toDouble();
                if (text.isEmpty()) return 0.0;
                bool ok = false;
                const double v = QLocale::c().toDouble(text, &ok);
                if (!ok) return fail("float");
                return v;
            }
            case SqlType::Bit: {
                if (!isText) return value.toDouble() != 0.0;
                if (text.isEmpty() || text == QLatin1String("0") ||
                    text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                    return false;
                if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
                bool ok = false;
                const double v = QLocale::c().toDouble(text, &ok);
                if (!ok) return fail("bit");
                return v != 0.0;
            }
            case SqlType::DateTime: {
                // Dates are passed on as ISO text because that is how the databases hold them, so
                // comparisons in a body work on like forms.
                if (vt == VarType::Date) return toIsoText(std::get<vb::Date>(value.storage()));
                if (!isText) return fail("datetime");
                if (text.isEmpty()) return QStringLiteral("1900-01-01 00:00:00");  // as SQL Server reads ''
                if (auto d = parseDateTimeParameter(text)) return toIsoText(*d);
                return fail("datetime");
            }
        }
    } catch (const vb::Error& e) {
        // Errors from fail already speak as the provider and pass through; those from the
        // Variant's own conversions are reworded here.
        if (e.source() == kSourceProvider) throw;
        raiseProvider(QStringLiteral("Error converting data type to the parameter's type."), errCantConvert);
    }
    return com::Null;
}

// Takes the name in any case and returns null when no native procedure has it; Session::procedure
// then turns to sys_procedures.
const PreparedProcedure* findNative(const QString& baseName) {
    QMutexLocker lock(&g_nativeMutex);
    const auto it = natives().constFind(baseName.toLower());
    return it == natives().constEnd() ? nullptr : it->get();
}

// ---- Session ----

Session::Session(const ConnectionSettings& s) {
    if (!s.provider.startsWith(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive))
        throw vb::Error(errProviderNotFound,
                        QStringLiteral("Provider cannot be found. It may not be properly installed."),
                        kSourceConnection);
    const QDir dir(s.dataSource);
    const QString masterPath = dir.filePath(QStringLiteral("master.db"));
    // An empty folder name would otherwise stand for the current directory.
    if (s.dataSource.isEmpty()) raiseProvider(kNoServer, errServerNotFound);
    if (!QFileInfo::exists(masterPath)) raiseMissingFile(s.dataSource, QStringLiteral("master"));
    master_ = openFile(masterPath, SQLITE_OPEN_READONLY);
    try {
        // The log-in comes before anything that depends on the catalog or the other files, so
        // those errors are seen only after a good log-in.
        checkLogin(master_, masterPath, s);
        if (!s.catalog.isEmpty() && canonicalDatabase(s.catalog).isEmpty())
            raiseProvider(
                QStringLiteral("Cannot open database \"%1\" requested by the login. The login failed.")
                    .arg(s.catalog),
                errLoginFailed);
        db_ = openServer(s.dataSource);
        checkWritable(db_, s.dataSource);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so both handles are
        // closed here.
        closeHandle(db_);
        db_ = nullptr;
        closeHandle(master_);
        throw;
    }
}

Session::~Session() {
    // Statements are finalized first, since sqlite3_close_v2 puts off the real close while one is
    // left.
    for (auto& list : cache_)
        for (sqlite3_stmt* st : list) sqlite3_finalize(st);
    for (auto& p : procedures_)
        for (sqlite3_stmt* st : p->statements) sqlite3_finalize(st);
    // Goes through sqlite3_exec and not execSql, which throws and must not do so from a
    // destructor. Whatever was not committed is undone.
    if (db_ && inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Keeps the planner's statistics as the tables grow: optimize analyzes again a table this
    // connection searched once it has no statistics or has grown well past them. Sampled, so it
    // stays quick on a large table, and it never waits for another connection's lock.
    if (db_) {
        sqlite3_busy_timeout(db_, 0);
        sqlite3_exec(db_, "PRAGMA analysis_limit=1000; PRAGMA optimize", nullptr, nullptr, nullptr);
    }
    closeHandle(db_);
    closeHandle(master_);
}

void Session::setBusyTimeout(int ms) {
    // Both handles are set because procedure sources are read through master_ and can meet a lock
    // as well.
    sqlite3_busy_timeout(db_, ms);
    sqlite3_busy_timeout(master_, ms);
}

// IMMEDIATE takes the write lock at the start, so a busy server shows up here and not in the
// middle of the work.
void Session::begin() { execSql(db_, QStringLiteral("BEGIN IMMEDIATE")); }
void Session::commit() { execSql(db_, QStringLiteral("COMMIT")); }
void Session::rollback() {
    // After an error that made SQLite roll back already, there is nothing left to roll back.
    if (inTransaction()) execSql(db_, QStringLiteral("ROLLBACK"));
}

namespace {

// Prepares each statement of a text; the caller owns the result. None is run in between, so a
// statement cannot use a table that an earlier one of the same text creates.
std::vector<sqlite3_stmt*> prepareAll(sqlite3* db, const QString& sql) {
    std::vector<sqlite3_stmt*> out;
    const QByteArray utf8 = sql.toUtf8();
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    while (p < end) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, p, int(end - p), &st, &tail) != SQLITE_OK) {
            const int code = sqlite3_extended_errcode(db);
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
            for (sqlite3_stmt* s : out) sqlite3_finalize(s);
            raiseSqlite(db, code, msg);
        }
        // A piece holding only blanks or a comment prepares to null and is left out.
        if (st) out.push_back(st);
        if (!tail || tail == p) break;
        p = tail;
    }
    return out;
}

}  // namespace

// The reference lasts only until the next call of prepare, which may insert into the cache or
// empty it. Equal texts share their statements, so a text must not be run again while its rows are
// still being read.
const std::vector<sqlite3_stmt*>& Session::prepare(const QString& sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end()) return *it;
    if (cache_.size() >= kStatementCacheLimit) {
        for (auto& list : cache_)
            for (sqlite3_stmt* st : list) sqlite3_finalize(st);
        cache_.clear();
        // Shapes are keyed by statement pointer, and a new statement may get the address of a
        // finalized one.
        shapes_.clear();
    }
    return *cache_.insert(sql, prepareAll(db_, sql));
}

// A statement without parameters or rows, prepared once: the savepoint around every procedure
// call would otherwise be parsed on every call.
void Session::runCached(const QString& sql) {
    for (sqlite3_stmt* st : prepare(sql)) {
        if (sqlite3_step(st) != SQLITE_DONE) {
            const int code = sqlite3_extended_errcode(db_);
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
            sqlite3_reset(st);
            raiseSqlite(db_, code, msg);
        }
        sqlite3_reset(st);
    }
}

Rows Session::execute(const QString& sql, const QList<com::Variant>& params) {
    const auto& statements = prepare(sql);
    bool writes = false;
    // Writes are judged for the whole text in advance, so several statements that include one
    // write form a single transaction.
    for (sqlite3_stmt* st : statements) writes = writes || !sqlite3_stmt_readonly(st);
    // Inside the caller's transaction nothing is undone here: after an error, the statements that
    // already ran wait for the caller's rollback.
    const bool own = writes && !inTransaction();
    if (own) begin();
    Rows result;
    bool haveResult = false;
    try {
        // Runs on across the statements: with two marks in the first and one in the second, the
        // second takes params[2]. Surplus values are ignored.
        qsizetype next = 0;
        for (sqlite3_stmt* st : statements) {
            const int n = sqlite3_bind_parameter_count(st);
            for (int i = 1; i <= n; ++i) {
                if (next >= params.size()) {
                    sqlite3_clear_bindings(st);
                    raiseProvider(QStringLiteral("No value given for one or more required parameters."),
                                  -2147217904);
                }
                bindValue(st, i, params[next++]);
            }
            Rows rows = stepAll(st, currentShape(st, shapes_[st]));
            // The first statement with columns supplies the result; later ones still run, but
            // their rows are dropped.
            if (!haveResult && !rows.columns.isEmpty()) {
                result = std::move(rows);
                haveResult = true;
            }
        }
        if (own) commit();
    } catch (...) {
        if (own) rollback();
        throw;
    }
    return result;
}

// Looks in this session's map, then among the native procedures, then in sys_procedures, so a
// native one hides a stored one of the same name. Once loaded, a procedure is kept for the
// session, and a later change of its source is not seen.
PreparedProcedure& Session::procedure(const QString& calledName) {
    const QString base = procedureBaseName(calledName);
    const QString key = base.toLower();
    if (auto it = procedures_.find(key); it != procedures_.end()) return **it;
    auto proc = std::make_shared<PreparedProcedure>();
    if (const PreparedProcedure* native = findNative(key)) {
        proc->decl = native->decl;
        proc->native = native->native;
    } else {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(master_, "select source from sys_procedures where name = ?1 collate nocase",
                               -1, &st, nullptr) != SQLITE_OK)
            raiseSqlite(master_);
        const QByteArray b = base.toUtf8();
        sqlite3_bind_text(st, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        QString source;
        const int rc = sqlite3_step(st);
        const bool found = rc == SQLITE_ROW;
        if (found) source = columnText(st, 0);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) raiseSqlite(master_);  // busy or damaged: not "missing"
        if (!found) raiseProvider(QStringLiteral("Could not find stored procedure '%1'.").arg(calledName));
        proc->decl = parseProcedure(source);
        // The body's statements belong to the procedure and not to cache_, so emptying that cache
        // leaves them alone.
        proc->statements = prepareAll(db_, proc->decl.body);
        proc->writes = false;
        for (sqlite3_stmt* s : proc->statements) {
            proc->writes = proc->writes || !sqlite3_stmt_readonly(s);
            proc->shapes.emplace_back();
        }
    }
    return **procedures_.insert(key, proc);
}

Rows Session::call(const QString& calledName, const QList<com::Variant>& args) {
    PreparedProcedure& proc = procedure(calledName);
    const ProcedureDeclaration& decl = proc.decl;
    if (args.size() > decl.parameters.size())
        raiseProvider(
            QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(decl.name));
    QMap<QString, com::Variant> values;
    for (qsizetype i = 0; i < decl.parameters.size(); ++i) {
        const ProcedureParameter& p = decl.parameters[i];
        // Arguments go by position. One left out, at the end or as Missing, takes the default, and
        // the default passes through the same conversion.
        if (i < args.size() && !args[i].isMissing()) {
            values.insert(p.name.toLower(), convertArgument(args[i], p.type));
        } else if (p.hasDefault) {
            values.insert(p.name.toLower(), convertArgument(p.defaultValue, p.type));
        } else {
            raiseProvider(
                QStringLiteral("Procedure or function '%1' expects parameter '@%2', which was not supplied.")
                    .arg(decl.name, p.name));
        }
    }
    // A writing procedure outside BeginTrans is its own transaction; inside one (or when it only
    // reads) it runs in a savepoint, so it takes effect whole or not at all.
    const bool own = proc.writes && !inTransaction();
    static const QString beginText = QStringLiteral("BEGIN IMMEDIATE"), commitText = QStringLiteral("COMMIT"),
                         savepointText = QStringLiteral("SAVEPOINT quillet_procedure"),
                         releaseText = QStringLiteral("RELEASE quillet_procedure");
    // Stands before the try: if the transaction cannot start, there is nothing to undo.
    runCached(own ? beginText : savepointText);
    Rows result;
    try {
        if (proc.native) {
            NativeContext ctx(db_, decl, values);
            Rows rows = proc.native(ctx);
            for (qsizetype c = 0; c < rows.columns.size(); ++c)
                for (const auto& col : decl.returns)
                    if (col.name.compare(rows.columns[c], Qt::CaseInsensitive) == 0) {
                        for (auto& row : rows.values) {
                            com::Variant& v = row[size_t(c)];
                            // Native code may return dates as ISO text; they become Dates here, as
                            // typedValue does for stored procedures. Text that is no date, and
                            // Null, stay as they are.
                            if (col.type == SqlType::DateTime && v.type() == com::VarType::String) {
                                if (auto d = parseIsoText(std::get<QString>(v.storage()))) v = *d;
                            } else if (!v.isNull()) {
                                v = col.type == SqlType::Text      ? com::Variant(v.toString())
                                    : col.type == SqlType::Integer ? com::Variant(v.toLong())
                                    : col.type == SqlType::Double  ? com::Variant(v.toDouble())
                                    : col.type == SqlType::Bit     ? com::Variant(v.toBool())
                                                                   : v;
                            }
                        }
                        break;
                    }
            result = std::move(rows);
        } else {
            bool haveResult = false;
            for (size_t i = 0; i < proc.statements.size(); ++i) {
                sqlite3_stmt* st = proc.statements[i];
                bindNamed(st, values);
                Rows rows = stepAll(st, currentShape(st, proc.shapes[i], &decl.returns));
                if (!haveResult && !rows.columns.isEmpty()) {
                    result = std::move(rows);
                    haveResult = true;
                }
            }
        }
        // Inside the try, so that a commit that fails is rolled back too.
        runCached(own ? commitText : releaseText);
    } catch (...) {
        for (sqlite3_stmt* st : proc.statements) {
            // An error in bindNamed or in reading a value leaves a statement partly bound or
            // partly stepped, and the next call could not bind it afresh.
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
        // SQLite may have ended the transaction by itself after a severe error, and then there is
        // nothing to undo. ROLLBACK TO leaves the savepoint on the stack, so RELEASE has to
        // follow; results are ignored to let the first error through.
        if (inTransaction()) {
            if (own)
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            else
                sqlite3_exec(db_, "ROLLBACK TO quillet_procedure; RELEASE quillet_procedure", nullptr,
                             nullptr, nullptr);
        }
        throw;
    }
    return result;
}

}  // namespace ado::detail

namespace ado {

void registerNativeProcedure(const QString& declarationText, NativeProcedure fn) {
    // Takes the name, parameters and result types from the declaration text. A second registration
    // of a name replaces the first for sessions that have not loaded it yet; a session that has
    // called it keeps its copy.
    auto proc = std::make_shared<detail::PreparedProcedure>();
    proc->decl = parseProcedure(declarationText);
    proc->native = std::move(fn);
    QMutexLocker lock(&detail::g_nativeMutex);
    detail::natives().insert(proc->decl.name.toLower(), proc);
}

}  // namespace ado
