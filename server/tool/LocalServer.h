/*
 * Work goes through a Connection, which owns one SQLite handle. Its constructor opens and attaches
 * the files, and statement text then passes through dialect before SQLite compiles it. query, exec
 * and call share the same path of prepare, bind and step, while script hands a whole text to
 * SQLite at once. A procedure is text in master's sys_procedures table: addProcedure stores it,
 * and call looks it up and interprets it inside a savepoint. The free functions at the end open a
 * short-lived Connection for one job.
 */
#pragma once
// A direct SQLite view of a server folder for the tool and the tests: opens LABORATORY.db as
// main with the other databases attached, registers the server's collation, and runs
// statements and stored procedures with bound values. It keeps the storage rules of the
// database layer (rollback journal, full sync, BEGIN IMMEDIATE, a busy timeout) so what it
// writes is what the component would write.
#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/vb/Error.h"

namespace localserver {

// The names serve both as file names and as schema names spliced into SQL, so they must stay plain
// identifiers. The constructor adds master itself.
inline const QStringList& databaseNames() {
    static const QStringList names = {"LABORATORY", "Patient_Data", "BUILD_FILE", "Inventory"};
    return names;
}

// Case-insensitive with trailing blanks ignored: trailing blanks trimmed, then case folded.
inline int collate(void*, int la, const void* a, int lb, const void* b) {
    // SQLite passes byte lengths and does not promise a terminating zero, so the trim counts from
    // n. Cutting bytes is sound in UTF-8, where a space byte is never part of a longer character:
    // "Ab  " with length 4 shrinks to 2 and folds to "ab".
    auto trim = [](const char* s, int n) {
        while (n > 0 && s[n - 1] == ' ') --n;
        return QString::fromUtf8(s, n);
    };
    const QString x = trim(static_cast<const char*>(a), la).toCaseFolded();
    const QString y = trim(static_cast<const char*>(b), lb).toCaseFolded();
    // Indexes using this collation are stored in the order it gives, so changing the rule means
    // rebuilding them with REINDEX.
    return x.compare(y);
}

// Values stand in column order. A select that matches nothing has columns but no rows; a statement
// that returns no result set has neither.
struct Rows {
    QStringList columns;
    std::vector<com::Array> rows;
};

// "db..t" and "db.dbo.t" become "db.t"; LABORATORY, in any case, is the main database.
inline QString dialect(QString sql) {
    static const QRegularExpression threePart(R"(\b(\w+)\.(?:dbo)?\.(?=\w))");
    sql.replace(threePart, "\\1.");
    // This must run second, because it needs a word character straight after the dot:
    // "LABORATORY..T" first becomes "LABORATORY.T" and only then "main.T".
    static const QRegularExpression lab(R"(\blaboratory\.(?=\w))", QRegularExpression::CaseInsensitiveOption);
    return sql.replace(lab, "main.");
}

class Connection {
public:
    // Opens `main` (LABORATORY unless given) with the other databases attached.
    explicit Connection(const QString& folder, const QString& main = "LABORATORY") : folder_(folder) {
        check(sqlite3_open_v2(QDir(folder).filePath(main + ".db").toUtf8().constData(), &db_,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
        sqlite3_busy_timeout(db_, 10000);
        // The schema stores only the collation's name, so a connection has to register the
        // function before it uses a column or index declared with it.
        sqlite3_create_collation_v2(db_, "SQLSERVER", SQLITE_UTF8, nullptr, collate, nullptr);
        exec("pragma main.journal_mode=DELETE");
        exec("pragma main.synchronous=FULL");
        QStringList attach = databaseNames();
        attach.prepend("master");
        for (const QString& name : attach) {
            // The file already open as main is skipped, so it is not opened a second time under
            // another schema name. With LABORATORY as main, the attached ones are master,
            // Patient_Data, BUILD_FILE and Inventory.
            if (name == main) continue;
            // The path is bound as a value, so quotes in a folder name do no harm. The attached
            // files inherit the open flags, so a missing one is created.
            exec("attach database ? as " + name, {com::Variant(QDir(folder).filePath(name + ".db"))});
            exec("pragma " + name + ".journal_mode=DELETE");  // several files commit atomically only so
            exec("pragma " + name + ".synchronous=FULL");
        }
    }
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const QString& sql, const com::Array& values = {}) { query(sql, values); }

    // Values bind by position. types optionally names a conversion for a result column, as read by
    // column(). Only the first statement in the text is compiled, since no tail is requested; use
    // script for several.
    Rows query(const QString& sql, const com::Array& values = {}, const QStringList& types = {}) {
        Rows out;
        const QByteArray text = dialect(sql).toUtf8();
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st, nullptr));
        // SQLite numbers parameters from 1, so values[0] goes to parameter 1. A parameter without
        // a value stays null.
        for (int i = 0; i < int(values.size()); ++i) bind(st, i + 1, values[size_t(i)]);
        step(st, out, types);
        return out;
    }

    // Runs a whole script (several statements, no values).
    void script(const QString& sql) {
        char* msg = nullptr;
        // Execution stops at the first failing statement, and what earlier ones committed stays
        // unless the script opened a transaction. The message is copied and freed before the
        // raise, which leaves the function.
        if (sqlite3_exec(db_, dialect(sql).toUtf8().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
            const QString m = QString::fromUtf8(msg);
            sqlite3_free(msg);
            vb::raise(-2147217900, m);
        }
    }

    // Calls a stored procedure kept in master.db with positional values.
    Rows call(const QString& procedure, const com::Array& values = {}) {
        // Only the part after the last dot is looked up: "LABORATORY.dbo.Load" searches for
        // "Load", and a name without dots is used whole.
        QString name = procedure.section('.', -1);
        const Rows src =
            query("select source from master.sys_procedures where name = ?", {com::Variant(name)});
        if (src.rows.empty()) vb::raise(-2147217900, "Could not find stored procedure '" + procedure + "'.");
        return runProcedure(src.rows[0][0].toString(), values);
    }

    // Taking the write lock at the start makes a competing writer wait here, within the busy
    // timeout, instead of failing later when a read has to become a write.
    void begin() { exec("begin immediate"); }
    void commit() { exec("commit"); }
    void rollback() {
        // SQLite ends the transaction by itself after some errors, such as a full disk, and a
        // rollback without one would be an error of its own.
        if (!sqlite3_get_autocommit(db_)) exec("rollback");
    }

private:
    // The message belongs to the latest call on the handle, so check the result before making
    // another call that could replace it.
    void check(int rc) {
        if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
            vb::raise(-2147467259, QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    }

    static void bind(sqlite3_stmt* st, int i, const com::Variant& v) {
        switch (v.type()) {
            case com::VarType::Null:
            case com::VarType::Empty:
                sqlite3_bind_null(st, i);
                break;
            case com::VarType::Boolean:
                sqlite3_bind_int(st, i, v.toBool() ? 1 : 0);
                break;
            case com::VarType::Integer:
            case com::VarType::Long:
                sqlite3_bind_int64(st, i, v.toLong());
                break;
            case com::VarType::Double:
                sqlite3_bind_double(st, i, v.toDouble());
                break;
            default: {
                const QByteArray s = v.toString().toUtf8();
                // Types without a case above are stored as their text. SQLITE_TRANSIENT makes
                // SQLite copy the bytes, which is needed because s is gone before the statement is
                // stepped.
                sqlite3_bind_text(st, i, s.constData(), int(s.size()), SQLITE_TRANSIENT);
            }
        }
    }

    static com::Variant column(sqlite3_stmt* st, int c, const QString& type) {
        // The storage class is read before the text, because sqlite3_column_text may convert the
        // value and leave the reported type undefined.
        const int t = sqlite3_column_type(st, c);
        if (t == SQLITE_NULL) return com::Null;
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        if (type == "datetime") {
            // Only this exact pattern becomes a date: "2024-03-05 10:30:00" converts, while
            // "2024-03-05" is returned as text.
            const QDateTime dt = QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
            return dt.isValid() ? com::Variant(vb::Date::fromQDateTime(dt)) : com::Variant(text);
        }
        if (type == "bit") return sqlite3_column_int(st, c) != 0;
        // Without a declared type the storage class decides, so a stored 7 comes back as an
        // integer and 2.5 as a double. A declared type not tested here yields text, even for a
        // stored number.
        if (type == "integer" || (type.isEmpty() && t == SQLITE_INTEGER))
            return int32_t(sqlite3_column_int(st, c));
        if (type == "double" || (type.isEmpty() && t == SQLITE_FLOAT)) return sqlite3_column_double(st, c);
        return text;
    }

    void step(sqlite3_stmt* st, Rows& out, const QStringList& types) {
        const int n = sqlite3_column_count(st);
        for (int c = 0; c < n; ++c) out.columns << QString::fromUtf8(sqlite3_column_name(st, c));
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            com::Array row;
            for (int c = 0; c < n; ++c) row.push_back(column(st, c, types.value(c)));
            out.rows.push_back(std::move(row));
        }
        // Finalizing before the check releases the statement even when check raises. It reports
        // the same failure again, so the error message is still there to read.
        sqlite3_finalize(st);
        check(rc);
    }

    // The procedure file format: "create procedure Name", "@Param type [= default]" lines,
    // optionally "returns (Column type, ...)", a line "as", then SQLite statements using @Param.
    Rows runProcedure(const QString& source, const com::Array& values) {
        // The first line holding only "as" splits the source. mid(as) starts at the newline before
        // it, so for "\nas\nselect 1" the sections are "", "as" and "select 1", and the body
        // starts at section 2.
        const qsizetype as =
            source.indexOf(QRegularExpression(R"(\n\s*as\s*\n)", QRegularExpression::CaseInsensitiveOption));
        const QString head = source.left(as), body = source.mid(as).section('\n', 2);
        QStringList params, types;
        static const QRegularExpression param(R"(@(\w+)\s+\w+)");
        // The order of declaration is the order of the caller's values: the first name found pairs
        // with values[0].
        for (auto it = param.globalMatch(head); it.hasNext();) params << it.next().captured(1);
        static const QRegularExpression ret(R"(returns\s*\(([^)]*)\))",
                                            QRegularExpression::CaseInsensitiveOption);
        // "returns (Code text, Low DOUBLE)" gives "text" and "double". Lower case matters because
        // column() compares exactly, and the list ends at the first closing parenthesis.
        if (const auto m = ret.match(head); m.hasMatch())
            for (const QString& c : m.captured(1).split(','))
                types << c.simplified().section(' ', 1, 1).toLower();
        // A savepoint works both inside a caller's begin() and alone. Alone, it starts a
        // transaction that the final release commits.
        exec("savepoint proc");
        Rows result;
        bool haveResult = false;
        // tail points into this buffer, so it must outlive the loop.
        QByteArray text = dialect(body).toUtf8();
        const char* tail = text.constData();
        try {
            while (tail && *tail) {
                sqlite3_stmt* st = nullptr;
                // prepare moves tail past one statement, and the next is compiled only after this
                // one has run, so it can use a table created here. Trailing blanks or comments
                // give a null statement, which is skipped.
                check(sqlite3_prepare_v2(db_, tail, -1, &st, &tail));
                if (!st) continue;
                for (int i = 0; i < params.size(); ++i) {
                    // The index is 0 when this statement does not mention the parameter. A
                    // parameter beyond the supplied values is bound to null.
                    const int idx = sqlite3_bind_parameter_index(st, ("@" + params[i]).toUtf8().constData());
                    if (idx > 0)
                        bind(st, idx, i < int(values.size()) ? values[size_t(i)] : com::Variant(com::Null));
                }
                Rows r;
                step(st, r, types);
                // The first statement with columns supplies the result, even if it found no rows;
                // later statements still run.
                if (!haveResult && !r.columns.isEmpty()) {
                    result = std::move(r);
                    haveResult = true;
                }
            }
        } catch (...) {
            // "rollback to" undoes the work but keeps the savepoint open, so the release must
            // follow.
            exec("rollback to proc");
            exec("release proc");
            throw;
        }
        exec("release proc");
        return result;
    }

    QString folder_;
    sqlite3* db_ = nullptr;
};

inline QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

// Creates the server folder: master.db with its tables, then one file per database.
inline void create(const QString& folder) {
    QDir dir(folder);
    // A missing or empty folder is accepted; one with contents is refused before anything is
    // written.
    if (dir.exists() && !dir.isEmpty()) throw std::runtime_error(("not empty: " + folder).toStdString());
    QDir().mkpath(folder);
    {
        // Opening master also attaches the four other databases, and that is what creates their
        // files.
        Connection master(folder, "master");
        master.script(
            "create table if not exists sys_procedures (name text not null primary key collate nocase, "
            "source text not null);"
            "create table if not exists sys_logins (name text not null primary key, kind text not null, "
            "salt blob, hash blob)");
    }
}

// The chosen database is opened as main, so unqualified table names in the script refer to it.
inline void runScript(const QString& folder, const QString& database, const QString& sql) {
    Connection c(folder, database);
    c.script(sql);
}

inline QString addProcedure(const QString& folder, const QString& source) {
    static const QRegularExpression name(R"(create\s+procedure\s+(\w+))",
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = name.match(source);
    if (!m.hasMatch()) throw std::runtime_error("no procedure declaration");
    Connection c(folder, "master");
    // The name column ignores ASCII case, so storing "loadexams" replaces an earlier "LoadExams".
    c.exec("insert or replace into sys_procedures (name, source) values (?, ?)",
           {com::Variant(m.captured(1)), com::Variant(source)});
    return m.captured(1);
}

}  // namespace localserver
