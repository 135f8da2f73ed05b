#pragma once
// The suite's connection settings: single settings of the per-user store, or the OLE DB
// connection string built from them. Also the public class clsQuery, which has no members, and
// the two enumerations the type library publishes.
#include <QString>
#include <cstdint>

#include "platform/com/Dispatch.h"

namespace core {

enum regSQLval : int32_t { regUser = 1, regPassword = 2, regServer = 3, regString = 4, regLabDB = 5 };
enum spNames : int32_t { SaveToLogbook = 1 };

// The store's application and section.
inline const QString kSettingsApp = QStringLiteral("TRAVIN Current User");
inline const QString kSettingsSection = QStringLiteral("Connection");

class ConnSettings : public com::Object {
public:
    static const com::ClassInfo& info();
    const com::ClassInfo& classInfo() const override { return info(); }

    // Reads the store on every call; error 9 for a regType outside 1 to 5.
    QString connStr(regSQLval& regType, QString& regSQLdb);
};

class clsQuery : public com::Object {
public:
    static const com::ClassInfo& info();
    const com::ClassInfo& classInfo() const override { return info(); }
};

}  // namespace core
