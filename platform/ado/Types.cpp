/*
 * Turns ADO error numbers into their message texts and throws them as vb::Error with the number,
 * text and source.
 */
#include "platform/ado/Types.h"

#include "platform/vb/Error.h"

namespace ado {

QString adoErrorText(int number) {
    switch (number) {
        case errNoCurrentRecord:
            return QStringLiteral(
                "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
                "requires a current record.");
        case errItemNotFound:
            return QStringLiteral(
                "Item cannot be found in the collection corresponding to the requested name or ordinal.");
        case errObjectOpen:
            return QStringLiteral("Operation is not allowed when the object is open.");
        case errObjectClosed:
            return QStringLiteral("Operation is not allowed when the object is closed.");
        // Meant for errConnectionInvalid, but it catches every number without a case, provider
        // errors included, so a new ADO error needs its own case above to get its own text.
        default:
            return QStringLiteral(
                "The connection cannot be used to perform this operation. It is either closed or invalid in "
                "this context.");
    }
}

void raiseAdo(int number, const QString& source) { throw vb::Error(number, adoErrorText(number), source); }

}  // namespace ado
