#pragma once
// The server's collation SQLSERVER: case-insensitive, trailing blanks ignored. A total order
// (trailing blanks trimmed, then case folded), so indexes built with it stay valid.
#include <QString>

struct sqlite3;

namespace ado {

int compareSqlServer(const QString& a, const QString& b);  // <0, 0, >0
void registerCollation(sqlite3* db);                       // on every connection

}  // namespace ado
