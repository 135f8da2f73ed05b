/*
 * Holds a command's text, type, connection and parameters until it is run, and hands them to the
 * connection in one call. Execute flattens the parameter list into bare values with values() and
 * passes the command type along as the connection's options. Whether the text is a statement or a
 * procedure call is therefore decided by the connection, not here. Lookups and deletions with a
 * bad index or name end in the same ADO error.
 */
#include "platform/ado/Command.h"

#include "platform/vb/Error.h"

namespace ado {

namespace {

[[noreturn]] void notFound() {
    throw vb::Error(
        errItemNotFound,
        QStringLiteral(
            "Item cannot be found in the collection corresponding to the requested name or ordinal."),
        kSourceCommand);
}

// Both integer widths become adInteger; whatever has no case of its own, such as a Null, becomes
// adVariant.
DataTypeEnum typeOf(const com::Variant& v) {
    switch (v.type()) {
        case com::VarType::Boolean:
            return adBoolean;
        case com::VarType::Integer:
        case com::VarType::Long:
            return adInteger;
        case com::VarType::Double:
            return adDouble;
        case com::VarType::Date:
            return adDBTimeStamp;
        case com::VarType::String:
            return adVarChar;
        default:
            return adVariant;
    }
}

}  // namespace

void Parameters::Add(com::Variant value) {
    // The type is read before the value is moved into the new item; afterwards the value could no
    // longer be inspected.
    const DataTypeEnum type = typeOf(value);
    items_.emplace_back(QString(), type, adParamInput, 0, std::move(value));
}

Parameter& Parameters::Item(int index) {
    if (index < 0 || index >= Count()) notFound();
    return items_[size_t(index)];
}

Parameter& Parameters::Item(const QString& name) {
    // One leading "@" is dropped from both sides, so "@Id", "Id" and "ID" find the same parameter;
    // with duplicates the first one wins.
    auto bare = [](QString n) { return n.startsWith(QLatin1Char('@')) ? n.mid(1) : n; };
    for (auto& p : items_)
        if (bare(p.Name()).compare(bare(name), Qt::CaseInsensitive) == 0) return p;
    notFound();
}

void Parameters::Delete(int index) {
    if (index < 0 || index >= Count()) notFound();
    items_.erase(items_.begin() + index);
}

// Only the values travel, in list order. Names, types and directions do not, so deleting an item
// moves every later value one place forward.
QList<com::Variant> Parameters::values() const {
    QList<com::Variant> out;
    for (const auto& p : items_) out << p.Value();
    return out;
}

struct Command::Data {
    Connection connection;
    bool hasConnection = false;
    QString text;
    CommandTypeEnum type = adCmdUnknown;
    ado::Parameters parameters;
};

Command::Command() : d_(std::make_shared<Data>()) {}

const Connection& Command::ActiveConnection() const { return d_->connection; }
void Command::setActiveConnection(const Connection& cn) {
    d_->connection = cn;
    d_->hasConnection = true;
}
const QString& Command::CommandText() const { return d_->text; }
void Command::setCommandText(const QString& text) { d_->text = text; }
CommandTypeEnum Command::CommandType() const { return d_->type; }
void Command::setCommandType(CommandTypeEnum type) { d_->type = type; }
ado::Parameters& Command::Parameters() { return d_->parameters; }
const ado::Parameters& Command::Parameters() const { return d_->parameters; }

Parameter Command::CreateParameter(const QString& name, DataTypeEnum type, ParameterDirectionEnum direction,
                                   long size, com::Variant value) {
    return Parameter(name, type, direction, size, std::move(value));
}

Recordset Command::Execute() {
    // The state is checked at each run, so a connection may be assigned while closed and opened
    // before Execute.
    if (!d_->hasConnection || d_->connection.State() != adStateOpen)
        throw vb::Error(
            errConnectionInvalid,
            QStringLiteral("The connection cannot be used to perform this operation. It is either closed "
                           "or invalid in this context."),
            kSourceCommand);
    return d_->connection.Execute(d_->text, d_->parameters.values(), d_->type);
}

}  // namespace ado
