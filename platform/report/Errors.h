#pragma once
// The run-time errors the report runtime raises, as the component's code sees them (vb::Error).
#include <QString>

#include "platform/vb/Error.h"

namespace report {

inline const QString kErrorSource = QStringLiteral("Report runtime");

enum ErrorNumber : int {
    errBadFileName = 52,        // a template name with a folder part or "..": never looked up
    errFileNotFound = 53,       // no template of that name in the application folder
    errTemplateSyntax = 20501,  // the template file breaks the grammar: "<file>(<line>): <what>"
    errNoSubreport = 20502,     // OpenSubreport with a name the report does not hold
    errLogonFailed = 20503,     // a table's log-on values were refused by the server
    errQueryFailed = 20504,     // a table's query failed (for example a location that does not exist)
    errParameterType = 20505,   // a current value of the wrong type for its parameter field
    errPrintFailed = 20506,     // the printer or the spool folder could not be written
    errNotAvailable = 20507,    // a call the object does not offer (print-out of a subreport)
};

[[noreturn]] inline void fail(int number, const QString& description) {
    vb::raise(number, description, kErrorSource);
}

}  // namespace report
