#pragma once
// A stored procedure with text arguments, as a command on a connection: every value goes to the
// server as a command parameter, the empty text as the empty text (never NULL).
#include <QString>
#include <QStringList>

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"

namespace core {

ado::Command procedureCall(const ado::Connection& cn, const QString& name, const QStringList& arguments);

}  // namespace core
