#pragma once
// Stored procedures: the declaration shared by SQL procedures and native (C++) ones.
//
//   -- What the procedure does.
//   create procedure Lab_X
//       @RequestNum text
//     , @Mode integer = 0
//   returns (RequestNum text, requestdate datetime, Rush bit)
//   as
//   select ... where RequestNum = @RequestNum;
//
// Parameter and column types: text, integer, double, datetime, bit. A default is 'text', a number
// or null. The body's statements run in order inside a savepoint with the parameters bound by
// name; the rows of the first statement that returns rows are the result, typed by "returns".
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

struct sqlite3;

namespace ado {

enum class SqlType { Text, Integer, Double, DateTime, Bit };

struct ProcedureParameter {
    QString name;  // without the "@"
    SqlType type = SqlType::Text;
    bool hasDefault = false;
    com::Variant defaultValue;  // Null, a String, a Long or a Double
};

struct ProcedureColumn {
    QString name;
    SqlType type = SqlType::Text;
};

struct ProcedureDeclaration {
    QString name;
    QString description;  // the leading comment lines
    QList<ProcedureParameter> parameters;
    QList<ProcedureColumn> returns;
    QString body;      // SQLite statements; empty for a native procedure
    int bodyLine = 0;  // the body's first line in the source text, for messages
};

// Parses a procedure's source text; a syntax error raises an error naming the procedure and line.
ProcedureDeclaration parseProcedure(const QString& sourceText);

// What a native procedure works with: its arguments (converted to the declared types, defaults
// applied) and the connection, inside the procedure's savepoint.
class NativeContext {
public:
    NativeContext(sqlite3* db, const ProcedureDeclaration& decl, QMap<QString, com::Variant> args)
        : db_(db), decl_(decl), args_(std::move(args)) {}

    // The argument by parameter name (without "@", case-insensitive).
    com::Variant arg(const QString& name) const;

    // Runs one SQLite statement with @Name parameters bound from the arguments and from `extra`
    // (which wins); query returns its rows typed by their storage, execute the number of changes.
    Rows query(const QString& sql, const QMap<QString, com::Variant>& extra = {}) const;
    int execute(const QString& sql, const QMap<QString, com::Variant>& extra = {}) const;

    sqlite3* db() const { return db_; }
    const ProcedureDeclaration& declaration() const { return decl_; }

private:
    sqlite3* db_;
    const ProcedureDeclaration& decl_;
    QMap<QString, com::Variant> args_;  // keys lower-cased
};

// A native procedure returns its result rows (no columns: no recordset); "returns" types them.
using NativeProcedure = std::function<Rows(NativeContext&)>;

// Registers a native procedure under the name its declaration text gives (replacing one of the
// same name). The declaration has no body ("as" may end it).
void registerNativeProcedure(const QString& declarationText, NativeProcedure fn);

// Registration at library load, for server/native/*.cpp:
//   static const ado::NativeRegistration reg(R"(create procedure X ...)", &fn);
struct NativeRegistration {
    NativeRegistration(const QString& declarationText, NativeProcedure fn) {
        registerNativeProcedure(declarationText, std::move(fn));
    }
};

// The name a call resolves: database prefix dropped ("Laboratory..Lab_X", "LABORATORY.dbo.Lab_X"
// -> "Lab_X"), brackets removed.
QString procedureBaseName(const QString& calledName);

}  // namespace ado
