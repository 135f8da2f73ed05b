#pragma once
// VB's Variant: Empty, Null, Boolean, Integer, Long, Double, Date, String, Object, Array and
// the missing optional argument, with VB's coercions between them.
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/vb/Date.h"

namespace com {

class Object;  // an automation object (platform/com/Dispatch.h)
using ObjectPtr = std::shared_ptr<Object>;

class Variant;
using Array = std::vector<Variant>;

enum class VarType { Empty, Null, Boolean, Integer, Long, Double, Date, String, Object, Array, Missing };

struct NullT {
    friend constexpr bool operator==(NullT, NullT) { return true; }
};
struct MissingT {
    friend constexpr bool operator==(MissingT, MissingT) { return true; }
};
inline constexpr NullT Null{};
inline constexpr MissingT Missing{};  // an optional argument the caller left out

class Variant {
public:
    Variant() = default;  // Empty
    Variant(NullT) : v_(NullT{}) {}
    Variant(MissingT) : v_(MissingT{}) {}
    Variant(bool b) : v_(b) {}
    Variant(int16_t i) : v_(i) {}
    Variant(int32_t l) : v_(l) {}
    Variant(double d) : v_(d) {}
    Variant(vb::Date d) : v_(d) {}
    Variant(QString s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(QString::fromUtf8(s)) {}
    Variant(ObjectPtr o) : v_(std::move(o)) {}
    Variant(Array a) : v_(std::make_shared<Array>(std::move(a))) {}

    VarType type() const;
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isMissing() const { return type() == VarType::Missing; }
    bool isObject() const { return type() == VarType::Object; }
    bool isNumeric() const;  // VB's IsNumeric: Empty, Boolean, numbers, or a text CDbl accepts

    // VB's conversions (vb::CStr and the others in platform/vb/Conversion.h); each raises the
    // runtime's error (13 type mismatch, 94 invalid use of Null, 6 overflow, 91 for Nothing) where VB
    // does. Numbers and dates in texts are read and written with the workstation's settings; use
    // vb::storedDateTime, vb::storedNumber or vb::Format(..., vb::usLocale()) for statement texts.
    QString toString() const;    // CStr
    bool toBool() const;         // CBool
    int16_t toInteger() const;   // CInt (banker's rounding)
    int32_t toLong() const;      // CLng (banker's rounding)
    double toDouble() const;     // CDbl
    vb::Date toDate() const;     // CDate
    ObjectPtr toObject() const;  // error 13 unless Object (Nothing is an Object holding null)
    const Array& toArray() const;

    // The value as text for a place where VB concatenates or assigns to a String:
    // Null becomes the empty text (NULL read from the database is the empty text).
    QString toText() const;

    // Exact (same type and value) comparison, for tests and tables.
    friend bool operator==(const Variant& a, const Variant& b);

    // The raw storage, for code that switches on the type.
    using Storage = std::variant<std::monostate, NullT, bool, int16_t, int32_t, double, vb::Date, QString,
                                 ObjectPtr, std::shared_ptr<Array>, MissingT>;
    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

// VB's TypeName ("Empty", "Null", "Boolean", "Integer", "Long", "Double", "Date", "String",
// the object's class name or "Nothing", "Variant()", "Error" for a missing argument).
QString TypeName(const Variant& v);

}  // namespace com
