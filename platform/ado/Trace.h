#pragma once
// The statement trace: what the component sends to the server, in order. A Trace records while
// it lives; several may be alive at once and each sees everything sent during its life.
// It holds procedure calls (name as sent, argument values), ad hoc SQL texts (as sent, with their
// parameters) and the transaction calls; never the statements inside procedure bodies, never a
// log-in or password.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/com/Variant.h"

namespace ado {

struct TraceEntry {
    enum class Kind { Procedure, Sql, BeginTrans, CommitTrans, RollbackTrans };
    Kind kind;
    QString text;  // the procedure name or SQL text as sent; "BeginTrans", "CommitTrans", "RollbackTrans"
    QList<com::Variant> parameters;
};

class Trace {
public:
    Trace();
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    QStringList calls() const;  // the texts of entries(), in order
    QList<TraceEntry> entries() const;
    void clear();

    // Called by the data layer.
    static void record(TraceEntry::Kind kind, const QString& text,
                       const QList<com::Variant>& parameters = {});

private:
    QList<TraceEntry> entries_;
};

}  // namespace ado
