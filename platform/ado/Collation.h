#pragma once
// The server's collation SQLSERVER: case-insensitive, trailing blanks ignored. A total order
// (trailing blanks trimmed, then case folded), so indexes built with it stay valid.
#include <QString>

struct sqlite3;

namespace ado {

int compareSqlServer(const QString& a, const QString& b);  // <0, 0, >0
// On every connection: the collation, and name_starts(text, typed) for the name searches, which
// matches the typed text literally at the start of the name, case-folded in every script.
void registerCollation(sqlite3* db);

}  // namespace ado
