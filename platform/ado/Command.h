#pragma once
// ADODB.Command and its Parameters. A command keeps its text and parameters and runs them when
// Execute is called, so it can be prepared now and run later. Ad hoc texts take "?" placeholders,
// filled from the parameters in order; a procedure gets the parameters as its positional arguments.
#include <QString>
#include <memory>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Types.h"
#include "platform/com/Variant.h"

namespace ado {

class Parameter {
public:
    Parameter() = default;
    Parameter(QString name, DataTypeEnum type, ParameterDirectionEnum direction, long size,
              com::Variant value)
        : name_(std::move(name)), type_(type), direction_(direction), size_(size), value_(std::move(value)) {}

    const QString& Name() const { return name_; }
    DataTypeEnum Type() const { return type_; }
    ParameterDirectionEnum Direction() const { return direction_; }
    long Size() const { return size_; }
    const com::Variant& Value() const { return value_; }
    void setValue(com::Variant value) { value_ = std::move(value); }

private:
    QString name_;
    DataTypeEnum type_ = adVariant;
    ParameterDirectionEnum direction_ = adParamInput;
    long size_ = 0;
    com::Variant value_;
};

class Parameters {
public:
    void Append(Parameter p) { items_.push_back(std::move(p)); }
    void Add(com::Variant value);  // a positional input parameter typed by its value
    int Count() const { return static_cast<int>(items_.size()); }
    Parameter& Item(int index);            // 3265 when out of range
    Parameter& Item(const QString& name);  // case-insensitive; 3265 when missing
    Parameter& operator[](int index) { return Item(index); }
    void Delete(int index);
    void Clear() { items_.clear(); }
    QList<com::Variant> values() const;

private:
    std::vector<Parameter> items_;
};

class Command {
public:
    Command();  // copies share the same command, as object references do

    const Connection& ActiveConnection() const;
    void setActiveConnection(const Connection& cn);
    const QString& CommandText() const;
    void setCommandText(const QString& text);
    CommandTypeEnum CommandType() const;
    void setCommandType(CommandTypeEnum type);

    ado::Parameters& Parameters();
    const ado::Parameters& Parameters() const;
    static Parameter CreateParameter(const QString& name = {}, DataTypeEnum type = adVariant,
                                     ParameterDirectionEnum direction = adParamInput, long size = 0,
                                     com::Variant value = {});

    // Runs the command on its connection; the recordset is closed when nothing returned rows.
    Recordset Execute();

private:
    struct Data;
    std::shared_ptr<Data> d_;
};

}  // namespace ado
