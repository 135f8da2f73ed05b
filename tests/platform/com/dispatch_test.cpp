/*
 * Tests calling members of an automation object by name or dispatch id through a table that
 * describes them. Sampler supplies the table: it gives the members' ids, kinds, parameters and
 * handlers, and the dispatch uses it to look up the member, check and convert the arguments, fill
 * in defaults and write by-reference results back. The tests look at the returned value, the
 * caller's variables and the sampler's fields. Failures must surface as VB errors before a handler
 * runs, whereas mistakes in the table itself raise std::logic_error.
 */
#include "platform/com/Dispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/vb/Error.h"

namespace {

using com::Variant;

// A small automation class with one member of every kind the dispatch handles.
class Sampler : public com::Object {
public:
    // Static so that the table can be had without an instance; the virtual classInfo hands out the
    // same one.
    static const com::ClassInfo& info();
    const com::ClassInfo& classInfo() const override { return info(); }

    // Describes what arrived, then upper-cases the by-reference text.
    QString Describe(QString& text, int16_t count, Variant& extra) {
        // Built before the two writes below, so the result shows what arrived and not what was
        // sent back. With "abc" and nothing else it is "abc|7|Missing".
        const QString seen = QStringLiteral("%1|%2|%3")
                                 .arg(text)
                                 .arg(count)
                                 .arg(extra.isMissing() ? QStringLiteral("Missing") : com::TypeName(extra));
        text = text.toUpper();
        extra = QStringLiteral("touched");
        return seen;
    }
    // Both parameters are plain references here, and both get changed. Whether a change reaches
    // the caller is decided by the table, which declares Suffix as ByVal.
    void Append(QString& target, QString& suffix) {
        target += suffix;
        suffix = QStringLiteral("changed");
    }
    void Fill_Results() { ++filled; }
    void setCode(int16_t value) { code = value; }
    // Combines both fields in one number, which is enough to tell them apart: one Fill_Results and
    // a code of 3 give 103.
    int32_t Total() const { return filled * 100 + code; }

    int filled = 0;
    int16_t code = 0;
    QString label;
    com::ObjectPtr child;
};

const com::ClassInfo& Sampler::info() {
    // A function-local static, so there is one table for the whole process. A parameter without a
    // direction is by reference, as Text is. A property may have several rows with the same name
    // and id that differ in kind, and a kind without a row is refused: Code can be written but not
    // read, Total read but not written.
    static const com::ClassInfo info{
        "Sampler",
        "Testing.Sampler",
        com::guid("{6A1F3C10-2B4D-4E5F-8A9B-0C1D2E3F4A5B}"),
        "_Sampler",
        com::guid("{6A1F3C11-2B4D-4E5F-8A9B-0C1D2E3F4A5B}"),
        {
            {"Describe",
             com::Method,
             0x60030000,
             {{"Text", "String"},
              {"Count", "Integer", com::ByRef, com::Optional(7)},
              {"Extra", "Variant", com::ByRef, com::Optional()}},
             "String",
             com::bind(&Sampler::Describe)},
            {"Append",
             com::Method,
             0x60030001,
             {{"Target", "String"}, {"Suffix", "String", com::ByVal}},
             {},
             com::bind(&Sampler::Append)},
            {"Fill_Results", com::Method, 0x60030002, {}, {}, com::bind(&Sampler::Fill_Results)},
            {"Code", com::PropertyPut, 0x68030000, {{"Value", "Integer"}}, {}, com::bind(&Sampler::setCode)},
            {"Total", com::PropertyGet, 0x68030001, {}, "Long", com::bind(&Sampler::Total)},
            {"Label",
             com::PropertyGet,
             0x68030002,
             {},
             "String",
             [](com::Object& self, std::span<Variant>) -> Variant {
                 // The cast is unchecked; it holds because this table belongs to Sampler alone.
                 return static_cast<Sampler&>(self).label;
             }},
            {"Label",
             com::PropertyPut,
             0x68030002,
             {{"Value", "String", com::ByVal}},
             {},
             [](com::Object& self, std::span<Variant> args) -> Variant {
                 // Indexing args[0] relies on the dispatch having checked the argument count
                 // first, as the handler does not look at the size.
                 static_cast<Sampler&>(self).label = args[0].toString();
                 return {};
             }},
            {"Child",
             com::PropertyGet,
             0x68030003,
             {},
             "Object",
             [](com::Object& self, std::span<Variant>) -> Variant {
                 return static_cast<Sampler&>(self).child;
             }},
            {"Child",
             com::PropertyPutRef,
             0x68030003,
             {{"Value", "Object", com::ByVal}},
             {},
             [](com::Object& self, std::span<Variant> args) -> Variant {
                 // Child has a PropertyPutRef row but no PropertyPut row, so an object can be
                 // assigned with putRef and not with put.
                 static_cast<Sampler&>(self).child = args[0].toObject();
                 return {};
             }},
        },
        [] { return std::make_shared<Sampler>(); }};
    return info;
}

// Returns the number of the VB error that f raises, or 0 if it raises none. Other exceptions pass
// through and fail the test.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(Dispatch, CallsByNameInAnyCaseAndById) {
    auto s = std::make_shared<Sampler>();
    struct Case {
        const char* what;
        std::function<Variant()> call;
        Variant expected;
    };
    // The expected texts show each conversion. For example, the call with 12 and "4" turns the
    // number into text and the text into an Integer, which gives "12|4|Missing".
    const Case cases[] = {
        {"optional default used, optional Variant missing", [&] { return s->call("Describe", "abc"); },
         "abc|7|Missing"},
        {"all given, name in upper case", [&] { return s->call("DESCRIBE", "abc", int16_t{3}, 1.5); },
         "abc|3|Double"},
        {"Missing passed explicitly gets the default",
         [&] { return s->call("describe", "abc", com::Missing, "x"); }, "abc|7|String"},
        {"argument coerced to the declared type", [&] { return s->call("Describe", int32_t{12}, "4"); },
         "12|4|Missing"},
        {"by dispatch id",
         [&] {
             // The raw form takes a span of Variants, so the arguments need an array of their own.
             Variant args[] = {"id"};
             return s->invoke(0x60030000, com::InvokeMethod, args);
         },
         "id|7|Missing"},
        {"property get through a call", [&] { return s->get("total"); }, int32_t{0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
}

TEST(Dispatch, ByReferenceArgumentsAreWrittenBackByValueOnesAreNot) {
    auto s = std::make_shared<Sampler>();

    Variant text = "abc";
    Variant extra;  // Empty
    // The skipped middle argument takes its default of 7. An Empty variable is not the same as a
    // missing argument, so extra is written back.
    s->call("Describe", text, com::Missing, extra);
    EXPECT_EQ(text, Variant("ABC"));
    EXPECT_EQ(extra, Variant("touched"));

    // The value comes back in the parameter's type.
    Variant number = int16_t{5};
    // The variable held an Integer, but Text is declared as String. After the call it holds the
    // text "5", so a caller's variable can change its type.
    s->call("Describe", number);
    EXPECT_EQ(number, Variant("5"));

    Variant target = "a", suffix = "b";
    // The handler sets suffix to "changed", yet only the addition to target may come back.
    s->call("Append", target, suffix);
    EXPECT_EQ(target, Variant("ab"));
    EXPECT_EQ(suffix, Variant("b"));

    // A typed lvalue is passed by reference too; a missing argument is not a variable and stays missing.
    QString typed = QStringLiteral("xyz");
    Variant missing = com::Missing;
    s->call("Describe", typed, missing);
    EXPECT_EQ(typed, QStringLiteral("XYZ"));
    EXPECT_TRUE(missing.isMissing());

    Variant args[] = {"span"};
    // The written-back value lands in the caller's array, in the element that supplied the
    // argument.
    s->invoke("Describe", com::InvokeMethod, args);
    EXPECT_EQ(args[0], Variant("SPAN"));
}

TEST(Dispatch, PropertiesWriteOnlyReadOnlyAndByReference) {
    auto s = std::make_shared<Sampler>();
    // Code is declared as Integer, so the text "12" is stored as the number 12.
    s->put("Code", "12");  // coerced to Integer
    EXPECT_EQ(s->code, 12);
    s->put("Label", "first");
    EXPECT_EQ(s->get("LABEL"), Variant("first"));

    auto other = std::make_shared<Sampler>();
    s->putRef("Child", other);
    EXPECT_EQ(s->get("Child").toObject(), other);

    Variant value = int16_t{3};
    // Takes the route through the id: dispIdOf finds the member in any case, and InvokePut then
    // picks the row for writing.
    s->invoke(s->dispIdOf("code"), com::InvokePut, std::span<Variant>(&value, 1));
    // The code is now 3 and nothing has been filled, so the total is 0 * 100 + 3.
    EXPECT_EQ(s->get("Total"), Variant(int32_t{3}));

    com::callByName(s, "fill_results");
    EXPECT_EQ(s->filled, 1);
}

TEST(Dispatch, RaisesVbErrors) {
    auto s = std::make_shared<Sampler>();
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    // The cases cover the checks in front of a handler: finding a member of the right kind,
    // counting arguments and converting them. Describe takes three parameters, so four arguments
    // are too many, and leaving out the first is an error because only the other two are optional.
    // The name Fill_Result, one letter short, must not match.
    const Case cases[] = {
        {"no such member", [&] { s->call("Fill_Result"); }, vb::errNoMember},
        {"no such dispatch id", [&] { s->invoke(0x60030099, com::InvokeMethod, {}); }, vb::errNoMember},
        {"dispatch id of no member", [&] { s->dispIdOf("Nothing"); }, vb::errNoMember},
        {"get of a write-only property", [&] { s->get("Code"); }, vb::errNoMember},
        {"put of a read-only property", [&] { s->put("Total", 5); }, vb::errNoMember},
        {"put on a method", [&] { s->put("Fill_Results", 1); }, vb::errNoMember},
        {"let of an object property that only takes set", [&] { s->put("Child", com::ObjectPtr(s)); },
         vb::errNoMember},
        {"required argument left out", [&] { s->call("Describe"); }, vb::errArgNotOptional},
        {"required argument passed as missing", [&] { s->call("Describe", com::Missing, 1); },
         vb::errArgNotOptional},
        {"too many arguments", [&] { s->call("Describe", "a", 1, 2, 3); }, vb::errWrongArgCount},
        {"an argument to a member without parameters", [&] { s->call("Fill_Results", 1); },
         vb::errWrongArgCount},
        {"two values for a property put",
         [&] {
             Variant two[] = {1, 2};
             s->invoke("Code", com::InvokePut, two);
         },
         vb::errWrongArgCount},
        {"text where an Integer is expected", [&] { s->call("Describe", "a", "seven"); },
         vb::errTypeMismatch},
        {"Null where a String is expected", [&] { s->call("Describe", com::Null); }, vb::errInvalidNull},
        {"a number where an object is expected",
         [&] {
             Variant number[] = {1};
             s->invoke("Child", com::InvokePutRef, number);
         },
         vb::errTypeMismatch},
        {"call on Nothing", [&] { com::callByName(nullptr, "Fill_Results"); }, vb::errObjectNotSet},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.call), c.error) << c.what;
    EXPECT_EQ(s->filled, 0);  // nothing ran
}

TEST(Dispatch, ErrorTextIsVbs) {
    auto s = std::make_shared<Sampler>();
    try {
        s->call("Missing_Member");
        // Reached only if no error was raised; without it the test would pass silently in that
        // case.
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.description(), "Object doesn't support this property or method");
    }
}

TEST(Dispatch, TableMistakesAreProgrammingErrors) {
    EXPECT_THROW(com::Type("Str"), std::logic_error);
    EXPECT_THROW(com::guid("6A1F3C10-2B4D"), std::logic_error);
    // Braced lower-case text is accepted, and the text form written back is braced and in upper
    // case.
    EXPECT_EQ(com::guidText(com::guid("{6a1f3c10-2b4d-4e5f-8a9b-0c1d2e3f4a5b}")),
              "{6A1F3C10-2B4D-4E5F-8A9B-0C1D2E3F4A5B}");

    // A handler bound to a function with fewer parameters than the table declares.
    com::Handler h = com::bind(&Sampler::Fill_Results);
    Sampler s;
    Variant one[] = {1};
    // Calling the handler directly bypasses the dispatch and its argument count check. The bound
    // handler has to notice by itself that one argument arrived for a function that takes none.
    EXPECT_THROW(h(s, one), std::logic_error);
}

TEST(Dispatch, CountsLiveObjects) {
    // Other objects may be alive already, so the test compares with this starting count and not
    // with zero.
    const int before = com::Object::liveCount();
    {
        auto a = std::make_shared<Sampler>();
        // A copy has to be counted like any other object, or destroying it would push the count
        // below the true number.
        Sampler copy(*a);
        EXPECT_EQ(com::Object::liveCount(), before + 2);
    }
    EXPECT_EQ(com::Object::liveCount(), before);
}

}  // namespace
