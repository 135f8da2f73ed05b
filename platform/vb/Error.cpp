#include "platform/vb/Error.h"

namespace vb {

QString errorText(int number) {
    switch (number) {
        case 5: return QStringLiteral("Invalid procedure call or argument");
        case 6: return QStringLiteral("Overflow");
        case 9: return QStringLiteral("Subscript out of range");
        case 11: return QStringLiteral("Division by zero");
        case 13: return QStringLiteral("Type mismatch");
        case 91: return QStringLiteral("Object variable or With block variable not set");
        case 94: return QStringLiteral("Invalid use of Null");
        case 429: return QStringLiteral("ActiveX component can't create object");
        case 438: return QStringLiteral("Object doesn't support this property or method");
        case 449: return QStringLiteral("Argument not optional");
        case 450: return QStringLiteral("Wrong number of arguments or invalid property assignment");
        default: return QStringLiteral("Application-defined or object-defined error");
    }
}

Error::Error(int number, QString description, QString source)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(std::move(description)),
      source_(std::move(source)) {}

Error::Error(int number) : Error(number, errorText(number)) {}

void raise(int number, const QString& description, const QString& source) {
    throw Error(number, description.isEmpty() ? errorText(number) : description, source);
}

}  // namespace vb
