/*
 * Turns a VB error number into a C++ exception that carries the number, a description and a
 * source. raise is the usual way in: it settles the description, taking the caller's text or else
 * the one errorText finds in a fixed table, and throws an Error by value. The table is the only
 * static data, and it is not changed once built, so errorText can be called at any time, also
 * without an error being raised.
 */
#include "platform/vb/Error.h"

#include <QHash>

namespace vb {
namespace {

// The runtime's texts for its trappable errors.
const QHash<int, QString>& errorTexts() {
    // Built on the first call and kept for the rest of the run; C++ guarantees that a local static
    // is initialised once even when threads arrive together. Each number in ErrorNumber has an
    // entry here, so raise(errOverflow) with no description yields "Overflow". A number added to
    // that enum without a row here would be reported with the general text from errorText. The
    // rows are in rising order for the reader only, as the hash does not keep it. Numbers must
    // stay unique, since a hash holds one text per key.
    static const QHash<int, QString> texts = {
        {3, QStringLiteral("Return without GoSub")},
        {5, QStringLiteral("Invalid procedure call or argument")},
        {6, QStringLiteral("Overflow")},
        {7, QStringLiteral("Out of memory")},
        {9, QStringLiteral("Subscript out of range")},
        {10, QStringLiteral("This array is fixed or temporarily locked")},
        {11, QStringLiteral("Division by zero")},
        {13, QStringLiteral("Type mismatch")},
        {14, QStringLiteral("Out of string space")},
        {16, QStringLiteral("Expression too complex")},
        {17, QStringLiteral("Can't perform requested operation")},
        {18, QStringLiteral("User interrupt occurred")},
        {20, QStringLiteral("Resume without error")},
        {28, QStringLiteral("Out of stack space")},
        {35, QStringLiteral("Sub or Function not defined")},
        {47, QStringLiteral("Too many DLL application clients")},
        {48, QStringLiteral("Error in loading DLL")},
        {49, QStringLiteral("Bad DLL calling convention")},
        {51, QStringLiteral("Internal error")},
        {52, QStringLiteral("Bad file name or number")},
        {53, QStringLiteral("File not found")},
        {54, QStringLiteral("Bad file mode")},
        {55, QStringLiteral("File already open")},
        {57, QStringLiteral("Device I/O error")},
        {58, QStringLiteral("File already exists")},
        {59, QStringLiteral("Bad record length")},
        {61, QStringLiteral("Disk full")},
        {62, QStringLiteral("Input past end of file")},
        {63, QStringLiteral("Bad record number")},
        {67, QStringLiteral("Too many files")},
        {68, QStringLiteral("Device unavailable")},
        {70, QStringLiteral("Permission denied")},
        {71, QStringLiteral("Disk not ready")},
        {74, QStringLiteral("Can't rename with different drive")},
        {75, QStringLiteral("Path/File access error")},
        {76, QStringLiteral("Path not found")},
        {91, QStringLiteral("Object variable or With block variable not set")},
        {92, QStringLiteral("For loop not initialized")},
        {93, QStringLiteral("Invalid pattern string")},
        {94, QStringLiteral("Invalid use of Null")},
        {97,
         QStringLiteral("Can not call friend function on object which is not an instance of defining class")},
        {298, QStringLiteral("System DLL could not be loaded")},
        {320, QStringLiteral("Can't use character device names in specified file names")},
        {321, QStringLiteral("Invalid file format")},
        {322, QStringLiteral("Can't create necessary temporary file")},
        {325, QStringLiteral("Invalid format in resource file")},
        {327, QStringLiteral("Data value named not found")},
        {328, QStringLiteral("Illegal parameter; can't write arrays")},
        {335, QStringLiteral("Could not access system registry")},
        {336, QStringLiteral("Component not correctly registered")},
        {337, QStringLiteral("Component not found")},
        {338, QStringLiteral("Component did not run correctly")},
        {360, QStringLiteral("Object already loaded")},
        {361, QStringLiteral("Can't load or unload this object")},
        {363, QStringLiteral("Control specified not found")},
        {364, QStringLiteral("Object was unloaded")},
        {365, QStringLiteral("Unable to unload within this context")},
        {380, QStringLiteral("Invalid property value")},
        {381, QStringLiteral("Invalid property array index")},
        {382, QStringLiteral("Set not supported at runtime")},
        {383, QStringLiteral("Set not supported (read-only property)")},
        {385, QStringLiteral("Need property array index")},
        {387, QStringLiteral("Set not permitted")},
        {393, QStringLiteral("Get not supported at runtime")},
        {394, QStringLiteral("Get not supported (write-only property)")},
        {400, QStringLiteral("Form already displayed; can't show modally")},
        {401, QStringLiteral("Can't show non-modal form when modal form is displayed")},
        {402, QStringLiteral("Must close or hide topmost modal form first")},
        {419, QStringLiteral("Permission to use object denied")},
        {422, QStringLiteral("Property not found")},
        {423, QStringLiteral("Property or method not found")},
        {424, QStringLiteral("Object required")},
        {425, QStringLiteral("Invalid object use")},
        {429, QStringLiteral("ActiveX component can't create object")},
        {430, QStringLiteral("Class does not support Automation or does not support expected interface")},
        {432, QStringLiteral("File name or class name not found during Automation operation")},
        {438, QStringLiteral("Object doesn't support this property or method")},
        {440, QStringLiteral("Automation error")},
        {442,
         QStringLiteral("Connection to type library or object library for remote process has been lost")},
        {443, QStringLiteral("Automation object does not have a default value")},
        {445, QStringLiteral("Object doesn't support this action")},
        {446, QStringLiteral("Object doesn't support named arguments")},
        {447, QStringLiteral("Object doesn't support current locale setting")},
        {448, QStringLiteral("Named argument not found")},
        {449, QStringLiteral("Argument not optional")},
        {450, QStringLiteral("Wrong number of arguments or invalid property assignment")},
        {451, QStringLiteral("Property let procedure not defined and property get procedure did not return "
                             "an object")},
        {452, QStringLiteral("Invalid ordinal")},
        {453, QStringLiteral("Specified DLL function not found")},
        {454, QStringLiteral("Code resource not found")},
        {455, QStringLiteral("Code resource lock error")},
        {457, QStringLiteral("This key is already associated with an element of this collection")},
        {458, QStringLiteral("Variable uses an Automation type not supported in Visual Basic")},
        {459, QStringLiteral("Object or class does not support the set of events")},
        {460, QStringLiteral("Invalid clipboard format")},
        {461, QStringLiteral("Method or data member not found")},
        {462, QStringLiteral("The remote server machine does not exist or is unavailable")},
        {463, QStringLiteral("Class not registered on local machine")},
        {480, QStringLiteral("Can't create AutoRedraw image")},
        {481, QStringLiteral("Invalid picture")},
        {482, QStringLiteral("Printer error")},
        {483, QStringLiteral("Printer driver does not support specified property")},
        {484, QStringLiteral("Problem getting printer information from the system. Make sure the printer "
                             "is set up correctly")},
        {485, QStringLiteral("Invalid picture type")},
        {486, QStringLiteral("Can't print form image to this type of printer")},
        {520, QStringLiteral("Can't empty Clipboard")},
        {521, QStringLiteral("Can't open Clipboard")},
        {735, QStringLiteral("Can't save file to TEMP directory")},
        {744, QStringLiteral("Search text not found")},
        {746, QStringLiteral("Replacements too long")},
    };
    // The reference stays valid for callers because the table is static; errorText still hands out
    // its own QString, so no caller holds on to the table.
    return texts;
}

}  // namespace

// Accepts any int and does not fail on an unknown one: 13 gives "Type mismatch", while 0, a
// negative number or an application's own 1001 gives the general text. A caller therefore cannot
// tell from the result's being non-empty whether the number was in the table.
QString errorText(int number) {
    // value() looks the key up without inserting it, which the const table requires, and returns
    // the second argument when the key is absent.
    return errorTexts().value(number, QStringLiteral("Application-defined or object-defined error"));
}

// The base class is initialised before the members, so description is converted for what() while
// it still holds its text, and only then moved into description_. what() thus gives the same words
// in UTF-8 to handlers that know only std::exception. The description is stored as given: an empty
// one stays empty here, unlike in raise.
Error::Error(int number, QString description, QString source)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(std::move(description)),
      source_(std::move(source)) {}

// Delegates to the constructor above with the table's text and an empty source, so Error(13) and
// raise(13) carry the same contents. It is explicit in the class, which keeps a plain int from
// turning into an Error by accident.
Error::Error(int number) : Error(number, errorText(number)) {}

// Does not return, and is declared so, which is why functions such as parseInterval can end with a
// call to it and need no return value after it. The number is passed on unchecked, so
// application-defined numbers work as well.
void raise(int number, const QString& description, const QString& source) {
    // isEmpty() is true for a null and for an empty QString alike, so both mean "use the runtime's
    // text": raise(6) says "Overflow", raise(6, "Too many rows") says "Too many rows". The source
    // is kept as given, empty by default.
    throw Error(number, description.isEmpty() ? errorText(number) : description, source);
}

}  // namespace vb
