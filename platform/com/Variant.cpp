#include "platform/com/Variant.h"

#include <cmath>

#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"

namespace com {

// The tag is the position of the active alternative in v_, so VarType's enumerators must stay in
// the same order as those alternatives.
VarType Variant::type() const { return static_cast<VarType>(v_.index()); }

bool Variant::isNumeric() const { return vb::IsNumeric(*this); }

QString Variant::toString() const {
    // vb::raise does not return, so the cases that end in it need no break.
    switch (type()) {
        case VarType::Empty:
            return {};
        case VarType::Null:
            vb::raise(vb::errInvalidNull);
        case VarType::Boolean:
            return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
        case VarType::Integer:
            return QString::number(std::get<int16_t>(v_));
        case VarType::Long:
            return QString::number(std::get<int32_t>(v_));
        case VarType::Double:
            return vb::formatDouble(std::get<double>(v_));
        case VarType::Date:
            return vb::formatGeneralDate(std::get<vb::Date>(v_));
        case VarType::String:
            return std::get<QString>(v_);
        case VarType::Object:
            // An object without a default member; Nothing is an unset object variable.
            vb::raise(std::get<ObjectPtr>(v_) ? vb::errNoMember : vb::errObjectNotSet);
        case VarType::Missing:
            return QStringLiteral("Error 448");  // the error value VB passes
        case VarType::Array:
            break;
    }
    vb::raise(vb::errTypeMismatch);
}

// Null becomes an empty text here instead of an error; everything else behaves as in toString,
// including its errors.
QString Variant::toText() const { return isNull() ? QString() : toString(); }

double Variant::toDouble() const {
    switch (type()) {
        case VarType::Empty:
            return 0.0;
        case VarType::Null:
            vb::raise(vb::errInvalidNull);
        case VarType::Boolean:
            // True is -1 in VB, so toLong and toInteger also give -1 for it.
            return std::get<bool>(v_) ? -1.0 : 0.0;
        case VarType::Integer:
            return std::get<int16_t>(v_);
        case VarType::Long:
            return std::get<int32_t>(v_);
        case VarType::Double:
            return std::get<double>(v_);
        case VarType::Date:
            // A date counts as its serial number, which lets toLong and toBool accept dates too.
            return std::get<vb::Date>(v_).serial();
        case VarType::String: {
            const std::optional<double> d = vb::parseNumber(std::get<QString>(v_));
            // Text that is not a number is a type mismatch, while a number that parses to infinity
            // is an overflow.
            if (!d) vb::raise(vb::errTypeMismatch);
            if (std::isinf(*d)) vb::raise(vb::errOverflow);
            return *d;
        }
        case VarType::Object:
            vb::raise(std::get<ObjectPtr>(v_) ? vb::errNoMember : vb::errObjectNotSet);
        // Missing and arrays have no numeric value.
        default:
            vb::raise(vb::errTypeMismatch);
    }
}

bool Variant::toBool() const {
    if (type() == VarType::Boolean) return std::get<bool>(v_);
    // The two words are accepted in any case and with surrounding spaces, so " true " is True.
    // Other text must parse as a number: "2" gives True, "0" gives False.
    if (type() == VarType::String) {
        const QString s = std::get<QString>(v_).trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    return toDouble() != 0.0;
}

// The detour through double loses nothing for a stored Long, because a double represents every
// 32-bit integer exactly.
int32_t Variant::toLong() const { return vb::roundToLong(toDouble()); }

int16_t Variant::toInteger() const { return vb::roundToInteger(toDouble()); }

vb::Date Variant::toDate() const {
    switch (type()) {
        case VarType::Date:
            return std::get<vb::Date>(v_);
        case VarType::Null:
            vb::raise(vb::errInvalidNull);
        case VarType::String: {
            const std::optional<vb::Date> d = vb::parseDate(std::get<QString>(v_));
            if (!d) vb::raise(vb::errTypeMismatch);
            return *d;
        }
        default:
            return vb::Date::checked(toDouble());
    }
}

ObjectPtr Variant::toObject() const {
    // Only the tag is tested: an Object variant holding Nothing passes and yields a null pointer,
    // whereas Empty is a type mismatch.
    if (type() != VarType::Object) vb::raise(vb::errTypeMismatch);
    return std::get<ObjectPtr>(v_);
}

const Array& Variant::toArray() const {
    if (type() != VarType::Array) vb::raise(vb::errTypeMismatch);
    // Returns the shared array itself, not a copy, so the reference is valid only while some
    // holder keeps that array alive.
    return *std::get<std::shared_ptr<Array>>(v_);
}

bool operator==(const Variant& a, const Variant& b) {
    // No conversion takes place: an Integer 1 and a Long 1 are unequal.
    if (a.type() != b.type()) return false;
    // Arrays are held by pointer, so comparing the storage directly would test for the same array
    // instead of equal contents.
    if (a.type() == VarType::Array) return a.toArray() == b.toArray();
    return a.v_ == b.v_;
}

QString TypeName(const Variant& v) {
    switch (v.type()) {
        case VarType::Empty:
            return QStringLiteral("Empty");
        case VarType::Null:
            return QStringLiteral("Null");
        case VarType::Boolean:
            return QStringLiteral("Boolean");
        case VarType::Integer:
            return QStringLiteral("Integer");
        case VarType::Long:
            return QStringLiteral("Long");
        case VarType::Double:
            return QStringLiteral("Double");
        case VarType::Date:
            return QStringLiteral("Date");
        case VarType::String:
            return QStringLiteral("String");
        case VarType::Object:
            // The tag alone is not enough here: a null pointer is Nothing, and an object of
            // whatever class is reported as "Object".
            return v.toObject() ? QStringLiteral("Object") : QStringLiteral("Nothing");
        case VarType::Array:
            return QStringLiteral("Variant()");
        case VarType::Missing:
            return QStringLiteral("Error");
    }
    return {};
}

}  // namespace com
