#pragma once
// VB run-time errors as C++ exceptions: number, description and source.
#include <QString>
#include <stdexcept>

namespace vb {

// The runtime's own text for a run-time error number ("Type mismatch" for 13, ...);
// "Application-defined or object-defined error" for numbers it has no text for.
QString errorText(int number);

class Error : public std::runtime_error {
public:
    Error(int number, QString description, QString source = {});
    explicit Error(int number);  // the runtime's text for the number

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const QString& source() const noexcept { return source_; }

private:
    int number_;
    QString description_;
    QString source_;
};

// Raises run-time error `number`, with the runtime's text unless a description is given.
[[noreturn]] void raise(int number, const QString& description = {}, const QString& source = {});

// Error numbers the component raises or tests for.
enum ErrorNumber : int {
    errInvalidCall = 5,             // Invalid procedure call or argument
    errOverflow = 6,                // Overflow
    errOutOfMemory = 7,             // Out of memory
    errSubscript = 9,               // Subscript out of range
    errDivisionByZero = 11,         // Division by zero
    errTypeMismatch = 13,           // Type mismatch
    errObjectNotSet = 91,           // Object variable or With block variable not set
    errInvalidNull = 94,            // Invalid use of Null
    errInvalidPropertyValue = 380,  // Invalid property value
    errObjectRequired = 424,        // Object required
    errCantCreate = 429,            // ActiveX component can't create object
    errNoMember = 438,              // Object doesn't support this property or method
    errAutomation = 440,            // Automation error
    errArgNotOptional = 449,        // Argument not optional
    errWrongArgCount = 450,         // Wrong number of arguments or invalid property assignment
};

}  // namespace vb
