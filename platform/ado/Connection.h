#pragma once
// ADODB.Connection with the SQLOLEDB provider stand-in. The connection string stays SQL Server's:
//   Provider=SQLOLEDB.8;User ID=x;Password =y;Persist Security Info=False;Initial Catalog=LABORATORY;
//   Data Source=<server folder>        (or ";Integrated Security=SSPI" in place of user and password)
// Data Source names the embedded server folder (platform/ado/Server.h). Opening checks the log-in
// and opens LABORATORY as the main database with the other three attached under their names.
#include <QList>
#include <QString>
#include <memory>

#include "platform/ado/Recordset.h"
#include "platform/ado/Types.h"
#include "platform/com/Variant.h"

struct sqlite3;

namespace ado {

namespace detail {
class Session;
}

class Connection {
public:
    Connection();  // a new, closed connection; copies share the same connection, as object references do

    // Setting it on an open connection raises 3705. After an open without Persist Security Info
    // the password is no longer part of it.
    QString ConnectionString() const;
    void setConnectionString(const QString& text);

    // Opens the server the connection string names (the property's when connectionString is
    // empty; user and password, when given, take the place of the string's). Raises 3705 when
    // already open, "Login failed for user 'name'." for a wrong or unknown log-in.
    void Open(const QString& connectionString = {}, const QString& user = {}, const QString& password = {},
              int options = adConnectUnspecified);
    void Close();  // 3704 when closed
    ObjectStateEnum State() const;

    void BeginTrans();     // BEGIN IMMEDIATE
    void CommitTrans();    // COMMIT
    void RollbackTrans();  // ROLLBACK; nothing when SQLite has already rolled the transaction back

    // Runs an ad hoc SQL text (T-SQL dialect, "?" placeholders) or a procedure call text. A
    // statement that writes outside BeginTrans runs in its own BEGIN IMMEDIATE ... COMMIT.
    Recordset Execute(const QString& commandText, const QList<com::Variant>& parameters = {},
                      int options = adCmdUnspecified);

    // How long a statement waits for a lock another connection holds before it fails as busy
    // (seconds, 30 by default); kept across opens.
    int CommandTimeout() const;
    void setCommandTimeout(int seconds);

    // PRAGMA integrity_check over all four databases: "ok" or the problems, one a line.
    QString integrityCheck() const;

    // The open session, for the data layer (raises 3709 when closed).
    detail::Session& session() const;
    bool sameAs(const Connection& other) const { return d_ == other.d_; }

private:
    struct Data;
    std::shared_ptr<Data> d_;
};

// The parts of a connection string (keys case-insensitive and trimmed).
struct ConnectionSettings {
    QString provider, user, password, catalog, dataSource;
    bool integratedSecurity = false;
    bool persistSecurityInfo = false;
};
// Values may be quoted as connectionStringValue writes them.
ConnectionSettings parseConnectionString(const QString& text);

// A value as ADO writes it into a connection string: as it is, or, when it holds ";", a quote or
// surrounding blanks, enclosed in double quotes (single quotes when it holds a double quote,
// double quotes with each doubled when it holds both). It reads back as the same one value.
QString connectionStringValue(const QString& value);

}  // namespace ado
