#pragma once
// Automation objects: every class declares its members once, as a table (name, kind, dispatch id,
// parameters, return type, handler), and is called late-bound through that table by member name or by
// dispatch id, with VB's rules for by-reference, optional and missing arguments.
#include <QString>
#include <QUuid>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/vb/Error.h"

namespace com {

using DispId = int32_t;

enum class BaseType { Void, Boolean, Integer, Long, Double, Date, String, Variant, Object, Enum };

// A parameter's or a member's type, written as VB writes it ("String", "Integer", "Variant",
// "Object") or as an enumeration of the type library (Enum("regSQLval"), held as a Long).
struct Type {
    BaseType base = BaseType::Void;
    QString enumName;

    Type() = default;  // no value: a Sub, a property put
    Type(BaseType b) : base(b) {}
    Type(const char* vbName);  // std::logic_error for a name VB does not have
};
Type Enum(const QString& name);

enum MemberKind { Method, PropertyGet, PropertyPut, PropertyPutRef };
enum Passing { ByRef, ByVal };

struct Optionality {
    bool optional = false;
    bool hasDefault = false;
    Variant defaultValue;
};
inline const Optionality Required{};
inline Optionality Optional() { return {true, false, {}}; }  // a missing argument arrives as Missing
inline Optionality Optional(Variant defaultValue) { return {true, true, std::move(defaultValue)}; }

struct Param {
    QString name;
    Type type;
    Passing passing = ByRef;
    Optionality optionality = Required;
};

class Object;

// Runs a member on `self`. `args` holds one Variant per declared parameter, already coerced to the
// declared types (a missing optional Variant stays Missing); the handler may change them, and the
// dispatch writes the by-reference ones back to the caller.
using Handler = std::function<Variant(Object& self, std::span<Variant> args)>;

struct Member {
    QString name;
    MemberKind kind;
    DispId id;
    std::vector<Param> params;  // a property put's value is its last parameter
    Type returns;               // Void for a Sub and for a property put
    Handler handler;
};

using Factory = std::function<ObjectPtr()>;

struct ClassInfo {
    QString name;           // the class name TypeName reports
    QString progId;         // empty for a class that is not registered
    QUuid clsid;            // the coclass
    QString interfaceName;  // the default dual interface
    QUuid iid;
    std::vector<Member> members;  // in the interface's order
    Factory create;               // empty for a class CreateObject cannot make
};

QUuid guid(const char* text);       // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; std::logic_error if malformed
QString guidText(const QUuid& id);  // the same form, upper case, with braces

// What a late-bound call asks for; VB asks for a method or a property get together.
enum InvokeFlags : int { InvokeMethod = 1, InvokeGet = 2, InvokePut = 4, InvokePutRef = 8 };

namespace detail {
template <class T>
inline constexpr bool isOutRef =
    std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;

// The C++ types a Variant converts to, as parameters and by-reference arguments.
template <class D>
inline constexpr bool isVariantType =
    std::is_same_v<D, Variant> || std::is_same_v<D, QString> || std::is_same_v<D, bool> ||
    std::is_same_v<D, int16_t> || std::is_same_v<D, int32_t> || std::is_same_v<D, double> ||
    std::is_same_v<D, vb::Date> || std::is_same_v<D, ObjectPtr> || std::is_enum_v<D>;

template <class T>
T fromVariant(const Variant& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, Variant>) {
        return v;
    } else {
        if (v.isMissing()) return D{};
        if constexpr (std::is_same_v<D, QString>)
            return v.toString();
        else if constexpr (std::is_same_v<D, bool>)
            return v.toBool();
        else if constexpr (std::is_same_v<D, int16_t>)
            return v.toInteger();
        else if constexpr (std::is_same_v<D, int32_t>)
            return v.toLong();
        else if constexpr (std::is_same_v<D, double>)
            return v.toDouble();
        else if constexpr (std::is_same_v<D, vb::Date>)
            return v.toDate();
        else if constexpr (std::is_same_v<D, ObjectPtr>)
            return v.toObject();
        else if constexpr (std::is_enum_v<D>)
            return static_cast<D>(v.toLong());
        else
            static_assert(!sizeof(D), "no Variant conversion for this parameter type");
    }
}

template <class T>
Variant toVariant(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_enum_v<D>)
        return Variant(static_cast<int32_t>(value));
    else
        return Variant(std::forward<T>(value));
}

// Writes a by-reference argument back into a caller's lvalue; rvalues and constants keep nothing.
template <class T>
void writeBack(T&& target, const Variant& value) {
    if constexpr (isOutRef<T&&> && isVariantType<std::decay_t<T>>)
        target = fromVariant<std::decay_t<T>>(value);
}

template <class C, class F, class R, class... A, std::size_t... I>
Variant callBound(C& self, F fn, std::span<Variant> args, std::index_sequence<I...>) {
    static_assert(((!std::is_rvalue_reference_v<A>)&&...), "parameters are values or lvalue references");
    if (args.size() != sizeof...(A))
        throw std::logic_error("member table and handler disagree on parameters");
    std::tuple<std::decay_t<A>...> values{fromVariant<std::decay_t<A>>(args[I])...};
    Variant result;
    if constexpr (std::is_void_v<R>) {
        (self.*fn)(std::get<I>(values)...);
    } else {
        result = toVariant((self.*fn)(std::get<I>(values)...));
    }
    (
        [&] {
            if constexpr (isOutRef<A>) args[I] = toVariant(std::get<I>(values));
        }(),
        ...);
    return result;
}
}  // namespace detail

// A handler that calls a member function of the class, converting each argument from its Variant to the
// function's parameter type and writing non-const reference parameters back.
template <class C, class R, class... A>
Handler bind(R (C::*fn)(A...)) {
    return [fn](Object& self, std::span<Variant> args) -> Variant {
        return detail::callBound<C, decltype(fn), R, A...>(static_cast<C&>(self), fn, args,
                                                           std::index_sequence_for<A...>{});
    };
}
template <class C, class R, class... A>
Handler bind(R (C::*fn)(A...) const) {
    return [fn](Object& self, std::span<Variant> args) -> Variant {
        return detail::callBound<const C, decltype(fn), R, A...>(static_cast<const C&>(self), fn, args,
                                                                 std::index_sequence_for<A...>{});
    };
}

// The base of every automation object.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();
    virtual const ClassInfo& classInfo() const = 0;
    QString className() const { return classInfo().name; }

    // The dispatch id of a member, the name compared case-insensitively; error 438 when there is none.
    DispId dispIdOf(const QString& name) const;

    // Late-bound calls. `args` are positional and all passed by reference: the by-reference parameters
    // are written back into them. Errors: 438 no member of that name or id answers `flags`, 450 too many
    // arguments, 449 a required argument missing, 13 an argument of the wrong type.
    Variant invoke(DispId id, int flags, std::span<Variant> args);
    Variant invoke(const QString& name, int flags, std::span<Variant> args);

    // Typed convenience for late-bound calls: a Variant, QString, bool... lvalue is passed by reference
    // and receives what the member leaves in it; any other argument is passed by value.
    template <class... A>
    Variant call(const QString& name, A&&... args) {
        return invokeWith(name, InvokeMethod | InvokeGet, std::forward<A>(args)...);
    }
    template <class... A>
    Variant get(const QString& name, A&&... args) {
        return invokeWith(name, InvokeMethod | InvokeGet, std::forward<A>(args)...);
    }
    void put(const QString& name, Variant value);
    void putRef(const QString& name, ObjectPtr value);

    // Automation objects alive in this process (the server cannot unload while any is).
    static int liveCount();

protected:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

private:
    Variant invokeMember(const Member& member, std::span<Variant> args);

    template <class... A>
    Variant invokeWith(const QString& name, int flags, A&&... args) {
        std::array<Variant, sizeof...(A)> values{Variant(args)...};
        Variant result = invoke(name, flags, values);
        [[maybe_unused]] std::size_t i = 0;
        (detail::writeBack(std::forward<A>(args), values[i++]), ...);
        return result;
    }
};

// VB's CallByName for a method or property get; error 91 for Nothing.
template <class... A>
Variant callByName(const ObjectPtr& object, const QString& name, A&&... args) {
    if (!object) vb::raise(vb::errObjectNotSet);
    return object->call(name, std::forward<A>(args)...);
}

// A Variant's value as the given type, as the dispatch passes it to a parameter of that type.
Variant coerce(const Variant& value, const Type& type);

}  // namespace com
