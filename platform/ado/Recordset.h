#pragma once
// ADODB.Recordset over SQLite. Every recordset is read in full when it is opened and holds no lock
// afterwards, so RecordCount is always the true row count and a recordset left open never blocks a
// writer. Field values are typed as the provider would type them (see Fields).
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/ado/Types.h"
#include "platform/com/Variant.h"

namespace ado {

class Connection;
class Command;

// A result read in full: column names and typed values.
struct Rows {
    QStringList columns;
    std::vector<std::vector<com::Variant>> values;
};

// A field of the current row. As in ADO, a field's name can be read without a current row (an
// empty result still has its columns); its value then raises 3021.
class Field {
public:
    Field(QString name, com::Variant value) : name_(std::move(name)), value_(std::move(value)) {}
    static Field withoutRow(QString name) {
        Field f(std::move(name), {});
        f.hasRow_ = false;
        return f;
    }
    const QString& Name() const { return name_; }
    const com::Variant& Value() const;

private:
    QString name_;
    com::Variant value_;
    bool hasRow_ = true;
};

class Recordset;

// The fields of the current row. Names are found case-insensitively; with a name that occurs twice
// (a join) the first column is found. A missing name or ordinal raises 3265.
class Fields {
public:
    int Count() const;
    Field Item(const QString& name) const;
    Field Item(int ordinal) const;
    Field operator[](const QString& name) const { return Item(name); }
    Field operator[](int ordinal) const { return Item(ordinal); }

private:
    friend class Recordset;
    explicit Fields(const Recordset* rs) : rs_(rs) {}
    const Recordset* rs_;
};

class Recordset {
public:
    Recordset();  // a new, closed recordset; copies share the same recordset, as object references do

    CursorLocationEnum CursorLocation() const;
    void setCursorLocation(CursorLocationEnum location);

    // Opens an ad hoc SQL text (T-SQL dialect) or a procedure call text ("Lab_X 'a', 1",
    // "exec Laboratory..Lab_X", or a bare name with adCmdStoredProc). Raises 3705 when open,
    // 3709 when the connection is closed.
    void Open(const QString& source, const Connection& activeConnection,
              CursorTypeEnum cursorType = adOpenUnspecified, LockTypeEnum lockType = adLockUnspecified,
              int options = adCmdUnspecified);
    // Opens what a command returns, its parameters passed as the command's (rs.Open cmd).
    void Open(const Command& source, CursorTypeEnum cursorType = adOpenUnspecified,
              LockTypeEnum lockType = adLockUnspecified);
    void Close();  // 3704 when already closed
    ObjectStateEnum State() const;

    bool Eof() const;  // ADO's EOF (the name is a C macro)
    bool Bof() const;  // ADO's BOF
    int RecordCount() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();      // 3021 when already past the last row
    void MovePrevious();  // 3021 when already before the first row

    ado::Fields Fields() const;
    Field Fields(const QString& name) const { return Fields().Item(name); }
    Field Fields(int ordinal) const { return Fields().Item(ordinal); }
    com::Variant operator()(const QString& name) const { return Fields().Item(name).Value(); }

    // Used by the data layer to hand over a result read in full (an empty column list leaves it closed).
    void openWith(Rows rows);

private:
    friend class Fields;
    struct Data;
    std::shared_ptr<Data> d_;
};

}  // namespace ado
