/*
 * Builds the command and returns it without executing it, which is left to the caller.
 */
#include "core/ProcedureCall.h"

#include <algorithm>

namespace core {

ado::Command procedureCall(const ado::Connection& cn, const QString& name, const QStringList& arguments) {
    ado::Command cmd;
    cmd.setActiveConnection(cn);
    cmd.setCommandText(name);
    cmd.setCommandType(ado::adCmdStoredProc);
    for (const QString& value : arguments) {
        // The declared size follows the text's length but never drops below 1, so an empty text
        // still gets a one-character parameter.
        cmd.Parameters().Append(ado::Command::CreateParameter({}, ado::adVarChar, ado::adParamInput,
                                                              std::max<long>(1, value.size()), value));
    }
    return cmd;
}

}  // namespace core
