/*
 * Runs SQL text or a command, takes over the rows that come back and walks them by an index held
 * in memory. Both Open methods end in openWith, which sets the open flag, the rows and the
 * position together; the move methods then change only the position, and Fields reads the row it
 * points at. All state sits in one shared Data, so moving or closing one copy moves or closes its
 * copies too.
 */
#include "platform/ado/Recordset.h"

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Error.h"

namespace ado {

struct Recordset::Data {
    CursorLocationEnum location = adUseServer;
    bool open = false;
    Rows rows;
    qsizetype pos = 0;  // -1 before the first row, size() past the last
};

namespace {

[[noreturn]] void raise(int number) { raiseAdo(number, kSourceRecordset); }

}  // namespace

Recordset::Recordset() : d_(std::make_shared<Data>()) {}

CursorLocationEnum Recordset::CursorLocation() const { return d_->location; }
void Recordset::setCursorLocation(CursorLocationEnum location) { d_->location = location; }

void Recordset::Open(const QString& source, const Connection& activeConnection, CursorTypeEnum, LockTypeEnum,
                     int options) {
    if (d_->open) raise(errObjectOpen);
    if (activeConnection.State() != adStateOpen) raise(errConnectionInvalid);
    Connection cn = activeConnection;
    const Recordset result = cn.Execute(source, {}, options);
    openWith(result.d_->open ? std::move(result.d_->rows) : Rows{});
}

void Recordset::openWith(Rows rows) {
    // The flag is taken before the rows are moved out, since the move empties the column list. A
    // result with columns but no rows still opens.
    d_->open = !rows.columns.isEmpty();
    d_->rows = std::move(rows);
    d_->pos = 0;
}

void Recordset::Close() {
    if (!d_->open) raise(errObjectClosed);
    d_->open = false;
    d_->rows = Rows{};
}

void Recordset::Open(const Command& source, CursorTypeEnum, LockTypeEnum) {
    if (d_->open) raise(errObjectOpen);
    Command command = source;
    const Recordset result = command.Execute();
    openWith(result.d_->open ? std::move(result.d_->rows) : Rows{});
}

ObjectStateEnum Recordset::State() const { return d_->open ? adStateOpen : adStateClosed; }

bool Recordset::Eof() const {
    if (!d_->open) raise(errObjectClosed);
    // The cast keeps the comparison signed: against an unsigned size, position -1 would become a
    // huge number and count as past the end.
    return d_->pos >= qsizetype(d_->rows.values.size());
}

bool Recordset::Bof() const {
    if (!d_->open) raise(errObjectClosed);
    return d_->pos < 0 || d_->rows.values.empty();
}

int Recordset::RecordCount() const {
    if (!d_->open) raise(errObjectClosed);
    return int(d_->rows.values.size());
}

void Recordset::MoveFirst() {
    if (!d_->open) raise(errObjectClosed);
    d_->pos = 0;
}

void Recordset::MoveLast() {
    if (!d_->open) raise(errObjectClosed);
    d_->pos = d_->rows.values.empty() ? 0 : qsizetype(d_->rows.values.size()) - 1;
}

void Recordset::MoveNext() {
    // Eof() also raises errObjectClosed on a closed recordset, so one test covers both cases. With
    // three rows, the third call from the first row reaches position 3, and a fourth raises.
    if (Eof()) raise(errNoCurrentRecord);
    ++d_->pos;
}

void Recordset::MovePrevious() {
    if (!d_->open) raise(errObjectClosed);
    if (d_->pos < 0 || d_->rows.values.empty()) raise(errNoCurrentRecord);
    --d_->pos;
}

ado::Fields Recordset::Fields() const {
    if (!d_->open) raise(errObjectClosed);
    // The returned Fields keeps a pointer to this Recordset object, so it must not outlive it.
    return ado::Fields(this);
}

int Fields::Count() const {
    if (!rs_->d_->open) raise(errObjectClosed);
    return int(rs_->d_->rows.columns.size());
}

Field Fields::Item(int ordinal) const {
    const auto& d = *rs_->d_;
    if (!d.open) raise(errObjectClosed);
    if (ordinal < 0 || ordinal >= d.rows.columns.size()) raise(errItemNotFound);
    if (d.pos < 0 || d.pos >= qsizetype(d.rows.values.size()))
        return Field::withoutRow(d.rows.columns[ordinal]);
    return Field(d.rows.columns[ordinal], d.rows.values[size_t(d.pos)][size_t(ordinal)]);
}

const com::Variant& Field::Value() const {
    if (!hasRow_) raise(errNoCurrentRecord);
    return value_;
}

Field Fields::Item(const QString& name) const {
    const auto& d = *rs_->d_;
    if (!d.open) raise(errObjectClosed);
    for (qsizetype i = 0; i < d.rows.columns.size(); ++i)
        if (d.rows.columns[i].compare(name, Qt::CaseInsensitive) == 0) return Item(int(i));
    raise(errItemNotFound);
}

}  // namespace ado
