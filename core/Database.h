#pragma once
// The one way the component reaches the database: a stored procedure by name, or a constant SQL
// text with "?" placeholders, each with its values bound in order, on the shared connection (or
// on the one given). The recordset is read in full and holds no lock; it is closed when the
// statement returned no rows. Nothing the user typed ever becomes part of a statement's text.
//
//   ado::Recordset rs = core::call("LABORATORY..Lab_GetResultHcodes", {RequestInfo.RequestNum});
//   if (rs.RecordCount() > 0) fields.fill(*this, rs);
//   core::query("select top 1 requestnum from Laboratory..tblabinstrumentdlHemaresult where requestnum = ?",
//               {RequestInfo.RequestNum});
//
// A save runs its statements inside one Transaction: begun when it is made, committed by
// commit(), rolled back when it goes out of scope uncommitted (an error of that rollback is
// dropped, so the caller still sees the error that ended the save).
//
//   core::Transaction t(cn);
//   core::call(cn, "Laboratory..Lab_Save_APTT", values);
//   t.commit();
#include <QList>
#include <QString>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace core {

// A stored procedure with its arguments, in order.
ado::Recordset call(const QString& procedure, const QList<com::Variant>& values = {});
ado::Recordset call(const ado::Connection& cn, const QString& procedure,
                    const QList<com::Variant>& values = {});

// A constant SQL text (the T-SQL the component sends) with its "?" values, in order.
ado::Recordset query(const QString& sql, const QList<com::Variant>& values = {});
ado::Recordset query(const ado::Connection& cn, const QString& sql, const QList<com::Variant>& values = {});

class Transaction {
public:
    explicit Transaction(ado::Connection& cn);  // BeginTrans
    ~Transaction();                             // RollbackTrans unless committed
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();  // CommitTrans; a failed commit leaves the rollback to the destructor

private:
    ado::Connection& cn_;
    bool open_ = true;
};

}  // namespace core
