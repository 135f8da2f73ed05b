/*
 * Runs late-bound calls against the member table that a class returns from classInfo(). A call by
 * name or id scans the table in order for the first member that answers the requested flags. One
 * shared step then fills in and coerces the arguments, runs the handler, copies by-reference
 * values back and coerces the result. The state kept here is a single count of live objects,
 * maintained by the Object constructors and destructor. A bad call raises a VB error, while a bad
 * table entry throws std::logic_error.
 */
#include "platform/com/Dispatch.h"

#include <atomic>

namespace com {

namespace {

// Counts objects of all classes together; atomic, so objects on different threads can come and go
// without losing a count.
std::atomic<int> liveObjects{0};

// The flags are a bit set, so one call can ask for several kinds: 3 (method or get) matches a
// Method (3 & 1) and a PropertyGet (3 & 2) but not a PropertyPut (3 & 4 is 0).
bool answers(const Member& m, int flags) {
    switch (m.kind) {
        case Method:
            return flags & InvokeMethod;
        case PropertyGet:
            return flags & InvokeGet;
        case PropertyPut:
            return flags & InvokePut;
        case PropertyPutRef:
            return flags & InvokePutRef;
    }
    return false;
}

// The value an omitted optional parameter of a typed (non-Variant) kind receives: the type's zero.
Variant zeroOf(const Type& type) {
    switch (type.base) {
        case BaseType::Boolean:
            return false;
        case BaseType::Integer:
            return int16_t{0};
        case BaseType::Long:
        case BaseType::Enum:
            return int32_t{0};
        case BaseType::Double:
            return 0.0;
        case BaseType::Date:
            return vb::Date();
        case BaseType::String:
            return QString();
        case BaseType::Object:
            return ObjectPtr();
        case BaseType::Void:
        // A Variant has no typed zero, so it stays Missing and the handler can still tell that the
        // argument was left out.
        case BaseType::Variant:
            break;
    }
    return Missing;
}

}  // namespace

Type::Type(const char* vbName) {
    static const std::pair<const char*, BaseType> names[] = {
        {"Boolean", BaseType::Boolean}, {"Integer", BaseType::Integer}, {"Long", BaseType::Long},
        {"Double", BaseType::Double},   {"Date", BaseType::Date},       {"String", BaseType::String},
        {"Variant", BaseType::Variant}, {"Object", BaseType::Object},   {"", BaseType::Void}};
    // The match is exact, including case: "Long" is found, "long" ends in the exception.
    for (const auto& [name, base] : names) {
        if (qstrcmp(name, vbName) == 0) {
            this->base = base;
            return;
        }
    }
    throw std::logic_error(std::string("unknown automation type ") + vbName);
}

Type Enum(const QString& name) {
    Type t(BaseType::Enum);
    t.enumName = name;
    return t;
}

QUuid guid(const char* text) {
    const QUuid id = QUuid::fromString(QLatin1StringView(text));
    // An unparsable text gives a null id. The brace is tested separately because QUuid also parses
    // text without braces.
    if (id.isNull() || text[0] != '{') throw std::logic_error(std::string("malformed GUID ") + text);
    return id;
}

QString guidText(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

Variant coerce(const Variant& value, const Type& type) {
    switch (type.base) {
        case BaseType::Void:
        case BaseType::Variant:
            return value;
        case BaseType::Boolean:
            return value.toBool();
        case BaseType::Integer:
            return value.toInteger();
        case BaseType::Long:
        // An enumeration value is only converted to a Long; it is not compared with the
        // enumeration's members.
        case BaseType::Enum:
            return value.toLong();
        case BaseType::Double:
            return value.toDouble();
        case BaseType::Date:
            return value.toDate();
        case BaseType::String:
            return value.toString();
        case BaseType::Object:
            return value.toObject();
    }
    return value;
}

Object::Object() { ++liveObjects; }
// A copy gets its own fresh shared_from_this base instead of the source's owner, and it must be
// counted because its destructor will decrement.
Object::Object(const Object&) : std::enable_shared_from_this<Object>() { ++liveObjects; }
Object::~Object() { --liveObjects; }

int Object::liveCount() { return liveObjects.load(); }

DispId Object::dispIdOf(const QString& name) const {
    // The kind is ignored here: when a get and a put share a name, the first in the table supplies
    // the id.
    for (const Member& m : classInfo().members) {
        if (m.name.compare(name, Qt::CaseInsensitive) == 0) return m.id;
    }
    vb::raise(vb::errNoMember);
}

Variant Object::invoke(DispId id, int flags, std::span<Variant> args) {
    for (const Member& m : classInfo().members) {
        // Both tests are needed: a property's get and put may carry the same id, and the flags
        // then pick between them.
        if (m.id == id && answers(m, flags)) return invokeMember(m, args);
    }
    vb::raise(vb::errNoMember);
}

Variant Object::invoke(const QString& name, int flags, std::span<Variant> args) {
    for (const Member& m : classInfo().members) {
        if (answers(m, flags) && m.name.compare(name, Qt::CaseInsensitive) == 0) return invokeMember(m, args);
    }
    vb::raise(vb::errNoMember);
}

void Object::put(const QString& name, Variant value) {
    // The span covers the local parameter, so a by-reference write-back ends here and does not
    // reach the caller.
    invoke(name, InvokePut, std::span<Variant>(&value, 1));
}

void Object::putRef(const QString& name, ObjectPtr value) {
    Variant v(std::move(value));
    invoke(name, InvokePutRef, std::span<Variant>(&v, 1));
}

Variant Object::invokeMember(const Member& member, std::span<Variant> args) {
    const std::vector<Param>& params = member.params;
    if (args.size() > params.size()) vb::raise(vb::errWrongArgCount);

    // The values the member sees: the caller's, then defaults or Missing for what was left out,
    // each coerced to its parameter's type.
    std::vector<Variant> values(params.size(), Variant(Missing));
    for (std::size_t i = 0; i < params.size(); ++i) {
        const Param& p = params[i];
        if (i < args.size()) values[i] = args[i];
        // A Missing passed explicitly counts as an omitted argument. With a required Long and an
        // optional Long defaulting to 5, the single argument "7" gives the values 7 and 5.
        if (values[i].isMissing()) {
            if (!p.optionality.optional) vb::raise(vb::errArgNotOptional);
            if (p.optionality.hasDefault) {
                values[i] = coerce(p.optionality.defaultValue, p.type);
            } else {
                values[i] = zeroOf(p.type);
            }
        } else {
            values[i] = coerce(values[i], p.type);
        }
    }

    if (!member.handler) throw std::logic_error("member without a handler: " + member.name.toStdString());
    // All arguments are coerced by now, so a conversion error leaves both the object and the
    // caller's arguments untouched.
    Variant result = member.handler(*this, values);

    // The loop covers only what the caller passed, and runs only if the handler returned normally.
    // The coerced value goes back: a String "12" given to a by-reference Long returns as the Long
    // 12 if the handler leaves it alone.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (params[i].passing == ByRef && !args[i].isMissing()) args[i] = values[i];
    }
    if (member.returns.base == BaseType::Void) return {};
    return coerce(result, member.returns);
}

}  // namespace com
