/*
 * Renders a type library as IDL-like text. Enumerations come first, then each class as an
 * interface followed by the coclass that names it as default. The helpers build the text from the
 * inside out: a type name and a default literal go into a parameter, parameters into a member
 * line, and member lines into an interface. Nothing is cached or modified, so the same tables give
 * the same text, in table order.
 */
#include "platform/com/TypeLibrary.h"

#include <QStringList>

namespace com {

namespace {

QString uuidOf(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// An enumeration prints under its own name, even though its values travel as a Long.
QString typeName(const Type& type) {
    switch (type.base) {
        case BaseType::Void:
            return QStringLiteral("void");
        case BaseType::Boolean:
            return QStringLiteral("VARIANT_BOOL");
        case BaseType::Integer:
            return QStringLiteral("short");
        case BaseType::Long:
            return QStringLiteral("long");
        case BaseType::Double:
            return QStringLiteral("double");
        case BaseType::Date:
            return QStringLiteral("DATE");
        case BaseType::String:
            return QStringLiteral("BSTR");
        case BaseType::Variant:
            return QStringLiteral("VARIANT");
        case BaseType::Object:
            return QStringLiteral("IDispatch*");
        case BaseType::Enum:
            return type.enumName;
    }
    return {};
}

// A default value as IDL writes it: texts quoted, booleans as VARIANT_BOOL's -1 and 0.
QString literal(const Variant& value) {
    switch (value.type()) {
        case VarType::String: {
            QString text = value.toString();
            // Backslashes are doubled before quotes are escaped. In the other order, the backslash
            // added in front of a quote would be doubled too, and the quote would end the literal
            // early.
            text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('"'), QLatin1String("\\\""));
            return QLatin1Char('"') + text + QLatin1Char('"');
        }
        case VarType::Boolean:
            return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        case VarType::Date:
            // A date is written as its serial number, with up to 15 significant digits.
            return QString::number(value.toDouble(), 'g', 15);
        default:
            return value.toString();
    }
}

// An optional by-reference String called Name with the default "x" becomes [in, out, optional,
// defaultvalue("x")] BSTR* Name.
QString parameter(const Param& p) {
    QStringList attributes{p.passing == ByRef ? QStringLiteral("in, out") : QStringLiteral("in")};
    if (p.optionality.optional) attributes << QStringLiteral("optional");
    if (p.optionality.hasDefault) {
        attributes << QStringLiteral("defaultvalue(%1)").arg(literal(p.optionality.defaultValue));
    }
    // All four texts go into one arg() call, which substitutes in a single pass. In a chain of
    // calls, a "%2" inside a default text would be taken for a placeholder.
    return QStringLiteral("[%1] %2%3 %4")
        .arg(attributes.join(QLatin1String(", ")), typeName(p.type),
             p.passing == ByRef ? QStringLiteral("*") : QString(), p.name);
}

QString member(const Member& m) {
    // The cast to unsigned makes a negative id print as its 32-bit pattern: 5 gives 0x00000005 and
    // -4 gives 0xfffffffc.
    QString attributes = QStringLiteral("id(0x%1)").arg(static_cast<uint32_t>(m.id), 8, 16, QLatin1Char('0'));
    switch (m.kind) {
        case Method:
            break;
        case PropertyGet:
            attributes += QStringLiteral(", propget");
            break;
        case PropertyPut:
            attributes += QStringLiteral(", propput");
            break;
        case PropertyPutRef:
            attributes += QStringLiteral(", propputref");
            break;
    }
    QStringList params;
    for (const Param& p : m.params) params << parameter(p);
    // The method itself returns an HRESULT, so the declared result becomes a trailing out
    // parameter. A member that returns Void gets none.
    if (m.returns.base != BaseType::Void) {
        params << QStringLiteral("[out, retval] %1* %2").arg(typeName(m.returns), QStringLiteral("Result"));
    }
    return QStringLiteral("        [%1] HRESULT %2(%3);\n")
        .arg(attributes, m.name, params.join(QLatin1String(", ")));
}

}  // namespace

QString typeDescription(const TypeLibrary& library) {
    QString text = QStringLiteral("[uuid(%1)]\nlibrary %2 {\n").arg(uuidOf(library.libid), library.name);
    for (const EnumInfo& e : library.enums) {
        text += QStringLiteral("    typedef enum %1 {\n").arg(e.name);
        QStringList values;
        for (const auto& [name, value] : e.values)
            values << QStringLiteral("        %1 = %2").arg(name).arg(value);
        // Joining puts commas between the values only, with none after the last.
        text += values.join(QLatin1String(",\n")) + QStringLiteral("\n    } %1;\n\n").arg(e.name);
    }
    for (const ClassInfo* c : library.classes) {
        text += QStringLiteral("    [uuid(%1), dual, oleautomation]\n    interface %2 : IDispatch {\n")
                    .arg(uuidOf(c->iid), c->interfaceName);
        for (const Member& m : c->members) text += member(m);
        text += QStringLiteral("    };\n\n");
        text +=
            QStringLiteral("    [uuid(%1)]\n    coclass %2 {\n        [default] interface %3;\n    };\n\n")
                .arg(uuidOf(c->clsid), c->name, c->interfaceName);
    }
    // Each block ends in a blank line; dropping one newline puts the closing brace directly under
    // the last block. A library with no classes or enumerations has no blank line and loses
    // nothing.
    if (text.endsWith(QLatin1String("\n\n"))) text.chop(1);
    return text + QStringLiteral("};\n");
}

}  // namespace com
