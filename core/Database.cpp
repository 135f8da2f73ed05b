/*
 * Sends the component's statements to the database and guards a save with a transaction. The
 * overloads without a connection take the session's, and all of them end in run(), which differs
 * only by command type.
 */
#include "core/Database.h"

#include "core/Session.h"

namespace core {

namespace {

ado::Recordset run(const ado::Connection& cn, const QString& text, ado::CommandTypeEnum type,
                   const QList<com::Variant>& values) {
    ado::Connection c = cn;  // the same connection: copies share it
    return c.Execute(text, values, type);
}

}  // namespace

ado::Recordset call(const QString& procedure, const QList<com::Variant>& values) {
    return call(session().connection(), procedure, values);
}

ado::Recordset call(const ado::Connection& cn, const QString& procedure, const QList<com::Variant>& values) {
    return run(cn, procedure, ado::adCmdStoredProc, values);
}

ado::Recordset query(const QString& sql, const QList<com::Variant>& values) {
    return query(session().connection(), sql, values);
}

ado::Recordset query(const ado::Connection& cn, const QString& sql, const QList<com::Variant>& values) {
    return run(cn, sql, ado::adCmdText, values);
}

// Holds a reference, so the connection must outlive this object. If BeginTrans throws, the
// destructor does not run and nothing is rolled back.
Transaction::Transaction(ado::Connection& cn) : cn_(cn) { cn_.BeginTrans(); }

Transaction::~Transaction() {
    if (!open_) return;
    try {
        cn_.RollbackTrans();
    } catch (const std::exception&) {
        // The error that ended the transaction is the one the caller reports.
    }
}

void Transaction::commit() {
    cn_.CommitTrans();
    // Cleared only after CommitTrans has returned, so the destructor still sees a failed commit as
    // open.
    open_ = false;
}

}  // namespace core
