#pragma once
// The T-SQL dialect of the component's own ad hoc statements, rewritten to SQLite over tokens.
// String literals, [bracketed names], "quoted names" and comments are left alone.
//   db..t, db.dbo.t          -> db.t   (LABORATORY in any case -> main)
//   ISNULL(                  -> ifnull(
//   getdate()                -> datetime('now','localtime')  (the local time, never UTC)
//   SELECT TOP n ...         -> SELECT ... LIMIT n
//   'a' + x                  -> 'a' || x  (+ in a chain that holds a string literal)
#include <QString>

namespace ado {

QString rewriteTSql(const QString& sql);

}  // namespace ado
