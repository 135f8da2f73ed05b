/*
 * Publishes the COM descriptions of two classes and turns the per-user connection settings into
 * either one stored value or a complete OLE DB connection string. Each info() builds its
 * description on the first call and hands out that same object afterwards. connStr keeps nothing
 * between calls, so a changed setting shows in the next result.
 */
#include "core/ConnSettings.h"

#include "platform/ado/Connection.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"

namespace core {

const com::ClassInfo& ConnSettings::info() {
    // COM callers bind by these GUIDs and the member id, so changing one breaks programs already
    // built against them.
    static const com::ClassInfo info{
        "ConnSettings",
        "Quillet.ConnSettings",
        com::guid("{D1223284-D6DA-42F9-9057-D6EC1ADE8CF7}"),
        "_ConnSettings",
        com::guid("{CD006C42-0571-4576-A41F-BA64412A8659}"),
        {{"connStr",
          com::Method,
          0x60030000,
          {{"regType", com::Enum("regSQLval")}, {"regSQLdb", "String", com::ByRef, com::Optional()}},
          "String",
          com::bind(&ConnSettings::connStr)}},
        [] { return std::make_shared<ConnSettings>(); }};
    return info;
}

// regSQLdb matters only for regString, where it names the catalog. With no User stored, Server S1
// and regSQLdb LABORATORY, the result is Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist
// Security Info=False;Initial Catalog=LABORATORY;Data Source=S1.
QString ConnSettings::connStr(regSQLval& regType, QString& regSQLdb) {
    const auto read = [](const char* key) { return ui::GetSetting(kSettingsApp, kSettingsSection, key); };
    const QString user = read("User");
    const QString password = read("Password");
    const QString server = read("Server");
    const QString database = read("Database");  // read, as the suite does, and never returned
    (void)database;

    switch (regType) {
        case regUser:
            return user;
        case regPassword:
            return password;
        case regServer:
            return server;
        case regLabDB:
            return {};
        case regString:
            // The one case that leaves the switch normally and goes on to build the string.
            break;
        default:
            vb::raise(vb::errSubscript);
    }
    // A stored value holding ";" or a quote is quoted as ADO quotes it, so it stays one value and
    // can never add a key of its own (such as another log-in method).
    const auto value = ado::connectionStringValue;
    QString text = QStringLiteral("Provider=SQLOLEDB.8");
    // An empty User selects Windows log-in, and a stored Password is then left out.
    if (!user.isEmpty())
        text += QStringLiteral(";User ID=") + value(user) + QStringLiteral(";Password =") + value(password);
    else
        text += QStringLiteral(";Integrated Security=SSPI");
    text += QStringLiteral(";Persist Security Info=False;Initial Catalog=") + value(regSQLdb);
    text += QStringLiteral(";Data Source=") + value(server);
    return text;
}

const com::ClassInfo& clsQuery::info() {
    static const com::ClassInfo info{"clsQuery",
                                     "Quillet.clsQuery",
                                     com::guid("{90CA0BFB-B0CC-4F8D-A693-66653D1A7412}"),
                                     "_clsQuery",
                                     com::guid("{EF93D483-1D66-47FB-B68D-1E752A0335A2}"),
                                     {},
                                     [] { return std::make_shared<clsQuery>(); }};
    return info;
}

}  // namespace core
