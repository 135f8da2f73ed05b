#pragma once
// A type library: the classes and enumerations a component publishes, and its description as IDL-like
// text (interfaces with their GUIDs, members in table order with dispatch ids, parameter attributes and
// types; enumerations with their values; the coclasses).
#include <QString>
#include <QUuid>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/com/Dispatch.h"

namespace com {

struct EnumInfo {
    QString name;
    std::vector<std::pair<QString, int32_t>> values;  // in declaration order
};

struct TypeLibrary {
    QString name;
    QUuid libid;
    std::vector<const ClassInfo*> classes;
    std::vector<EnumInfo> enums;
};

QString typeDescription(const TypeLibrary& library);

}  // namespace com
