#pragma once
// The embedded database server: a folder holding one SQLite file per database.
//
//   <folder>/master.db        the server's own tables: sys_logins, sys_procedures
//   <folder>/LABORATORY.db    opened as the main database of every connection
//   <folder>/Patient_Data.db  attached as Patient_Data
//   <folder>/BUILD_FILE.db    attached as BUILD_FILE
//   <folder>/Inventory.db     attached as Inventory
//
// Stored procedures are kept in master.db (sys_procedures: name, source) as the text of their
// server/procedures/<Name>.sql file; the provider parses and caches them per connection.
// Native procedures (C++ functions with the same declaration) are registered by name in-process.
#include <QList>
#include <QString>
#include <QStringList>

namespace ado::server {

// The database names in attach order; the first is the main file.
const QStringList& databaseNames();  // {"LABORATORY", "Patient_Data", "BUILD_FILE", "Inventory"}

// Creates an empty server folder (the five files, journal_mode=DELETE): the folder mode 0700 and
// each file 0600, whatever the umask. Fails if it exists and is not empty.
void create(const QString& folder);

// Runs a script of SQLite statements against one database of the server (schema or data files),
// with the server's collation registered, in one transaction (the script begins none of its own).
// That database is the main one, so its tables are named bare; the other databases are attached
// under their names.
void runScript(const QString& folder, const QString& database, const QString& sqlText);

// Adds or replaces an SQL log-in (an Argon2id hash, see Password.h), or an OS user for integrated security.
void addLogin(const QString& folder, const QString& user, const QString& password);
void addOsLogin(const QString& folder, const QString& osUser);

// Stores (or replaces) a procedure from the text of its .sql file; the text is parsed first and a
// syntax error names the procedure and line. Returns the procedure's name.
QString addProcedure(const QString& folder, const QString& sourceText);

// Creates a server from a source tree laid out as the project's server/ folder: runs
// <source>/schema/<Database>.sql for each database that has one, stores every
// <source>/procedures/*.sql (in name order), and with `demo` runs <source>/demo/<Database>.sql
// likewise. Returns the number of procedures stored. A missing or unreadable file fails.
int createFromSources(const QString& folder, const QString& source, bool demo);

// Gathers the query planner's statistics (ANALYZE) for the four databases. A server made by
// createFromSources has them; connections keep them current as the tables grow (PRAGMA optimize
// when a connection closes). After a bulk load, run it again.
void updateStatistics(const QString& folder);

// The SQL shell of the server tool: runs SQLite statements on a connection to the server (LABORATORY
// main, the others attached, the collation registered, no log-in) and returns the rows of the first
// statement that returns rows as text (NULL as the empty text).
struct ShellResult {
    QStringList columns;
    QList<QStringList> rows;
    int changes = 0;  // rows changed by the statements
};
ShellResult shell(const QString& folder, const QString& sqlText);

// PRAGMA integrity_check over each of the five files on its own: "ok", or its problems one a line
// (a file that is missing or not a database says so).
struct FileCheck {
    QString file;    // "master.db", "LABORATORY.db", ...
    QString result;  // "ok" when intact
};
QList<FileCheck> checkFiles(const QString& folder);
// "ok" when every file is intact, otherwise "<file>: <problem>" lines.
QString integrityCheck(const QString& folder);

}  // namespace ado::server
