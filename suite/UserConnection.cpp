/*
 * Builds a SQL Server connection string from the user's saved settings and returns the connection
 * already open.
 */
#include "suite/UserConnection.h"

#include "platform/ui/Runtime.h"

namespace suite {

ado::Connection openUserConnection() {
    const auto read = [](const char* key) {
        return ui::GetSetting(QStringLiteral("TRAVIN Current User"), QStringLiteral("Connection"), key);
    };
    const QString user = read("User");
    QString text = QStringLiteral("Provider=SQLOLEDB.8");
    // With no saved user name the Windows sign-in is used, and the Password setting is not read.
    text += user.isEmpty()
                ? QStringLiteral(";Integrated Security=SSPI")
                : QStringLiteral(";User ID=") + user + QStringLiteral(";Password =") + read("Password");
    text += QStringLiteral(";Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=") +
            read("Server");
    ado::Connection cn;
    cn.Open(text);
    return cn;
}

}  // namespace suite
