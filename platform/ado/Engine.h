#pragma once
// The provider's engine, shared by the ADO classes and the server API: SQLite handles, statement
// cache, value binding and typing, procedure execution. Not for use outside platform/ado.
#include <sqlite3.h>

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Procedure.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace ado::detail {

[[noreturn]] void raiseProvider(const QString& message, int number = errProvider);
[[noreturn]] void raiseSqlite(sqlite3* db);  // the handle's last error
// A damaged file is named: `damagedFile`, else the handle's main file when nothing is attached.
[[noreturn]] void raiseSqlite(sqlite3* db, int code, const QString& message, const QString& damagedFile = {});

// Opens the server's databases: `mainName` as main, the others attached under their names, each
// checked for journal_mode=DELETE and synchronous=FULL; the collation registered.
sqlite3* openServer(const QString& folder, const QString& mainName = QStringLiteral("LABORATORY"));
void closeHandle(sqlite3* db);
void execSql(sqlite3* db, const QString& sql);  // statements without results

void bindValue(sqlite3_stmt* st, int index, const com::Variant& value);
// A column of the current row: NULL -> Null, DATETIME decltype -> Date, BIT -> Boolean,
// INTEGER -> Long (Double when too big), REAL -> Double, TEXT -> String.
com::Variant columnValue(sqlite3_stmt* st, int column);
com::Variant typedValue(sqlite3_stmt* st, int column, SqlType type);
QString integrityCheck(sqlite3* db);

// What a statement's rows look like: column names, and for each column a declared procedure type
// (an SqlType) or a negative value to read it by its storage and declared type.
struct StatementShape {
    QStringList columns;
    std::vector<int> types;
    int reprepared = -1;  // the statement's re-prepare count when the shape was taken
};

// `cached` brought up to date: taken again when SQLite has re-prepared the statement since
// (after a schema change its columns may differ).
const StatementShape& currentShape(sqlite3_stmt* st, StatementShape& cached,
                                   const QList<ProcedureColumn>* types = nullptr);

struct PreparedProcedure {
    ProcedureDeclaration decl;
    NativeProcedure native;                 // set for a native procedure
    std::vector<sqlite3_stmt*> statements;  // the body, prepared once per connection
    std::vector<StatementShape> shapes;     // for each statement, matched to "returns" once
    bool writes = true;
};

class Session {
public:
    explicit Session(const ConnectionSettings& settings);  // opens and checks the log-in
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    sqlite3* db() const { return db_; }
    bool inTransaction() const { return !sqlite3_get_autocommit(db_); }

    void setBusyTimeout(int ms);  // both handles

    void begin();
    void commit();
    void rollback();

    // An ad hoc text already in SQLite form, "?" filled from `params` in order.
    Rows execute(const QString& sql, const QList<com::Variant>& params);
    // A procedure call by the name as sent, with positional arguments.
    Rows call(const QString& calledName, const QList<com::Variant>& args);

private:
    const std::vector<sqlite3_stmt*>& prepare(const QString& sql);
    void runCached(const QString& sql);
    PreparedProcedure& procedure(const QString& calledName);

    sqlite3* db_ = nullptr;
    sqlite3* master_ = nullptr;
    QHash<QString, std::vector<sqlite3_stmt*>> cache_;
    QHash<sqlite3_stmt*, StatementShape> shapes_;                    // of the cached statements
    QHash<QString, std::shared_ptr<PreparedProcedure>> procedures_;  // by lower-cased name
};

// Runs a prepared statement to its end with the rows in memory (columns empty when it returns
// none); resets it so it holds no lock.
Rows stepAll(sqlite3_stmt* st, const QList<ProcedureColumn>* types = nullptr);
Rows stepAll(sqlite3_stmt* st, const StatementShape& shape);
StatementShape shapeOf(sqlite3_stmt* st, const QList<ProcedureColumn>* types);

// Binds a statement's @Name parameters from lower-cased names; an unknown one raises.
void bindNamed(sqlite3_stmt* st, const QMap<QString, com::Variant>& values);

// The native procedures registered in-process, by lower-cased name.
const PreparedProcedure* findNative(const QString& baseName);

// Converts a call's argument to a parameter's type ("Error converting data type ..." when not).
com::Variant convertArgument(const com::Variant& value, SqlType type);

}  // namespace ado::detail
