/*
 * Checks what com::Variant gives when its value is read as text, a number, a Boolean, a date, an
 * object or an array, and which VB error it raises when the value can't be read that way. The
 * larger tests walk a table in which a row pairs an input with its expected result, and a label or
 * trace names the row that failed. Some checks go through the vb functions, such as CStr, CInt and
 * TypeName, so that these and the members have to agree on the same values.
 */
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Information.h"
#include "support/VbErrors.h"

using com::Variant;
using com::VarType;

namespace {

using testsupport::errorOf;

const vb::Date kDate = vb::Date::fromParts(2024, 1, 5, 15, 20);

}  // namespace

TEST(Variant, CoercionsFromEveryType) {
    struct Case {
        Variant v;
        const char* str;
        double dbl;
        // Compared with both toInteger and toLong, so a number in this column has to fit the
        // 16-bit Integer. The overflow limits of the two are tested in CoercionErrors.
        int integer;
        bool boolean;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0. Day 0 of a
    // date is 30 December 1899, so serial 2.75 is 1 January 1900 with three quarters of the day
    // gone, 6 PM, and as a whole number it is 3.
    const Case cases[] = {
        {Variant(), "", 0, 0, false},
        {true, "True", -1, -1, true},
        {false, "False", 0, 0, false},
        {int16_t(-7), "-7", -7, -7, true},
        {int32_t(70), "70", 70, 70, true},
        {2.5, "2.5", 2.5, 2, true},
        {-0.5, "-0.5", -0.5, 0, true},
        {"3.5", "3.5", 3.5, 4, true},
        {" 1e3 ", " 1e3 ", 1000, 1000, true},
        {"0", "0", 0, 0, false},
        {vb::Date(2.75), "1/1/1900 6:00:00 PM", 2.75, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.str);
        EXPECT_EQ(c.v.toString(), c.str);
        EXPECT_DOUBLE_EQ(c.v.toDouble(), c.dbl);
        EXPECT_EQ(c.v.toInteger(), c.integer);
        EXPECT_EQ(c.v.toLong(), c.integer);
        EXPECT_EQ(c.v.toBool(), c.boolean);
        // The members are VB's conversion functions on the value.
        EXPECT_EQ(vb::CStr(c.v), c.v.toString());
        EXPECT_EQ(vb::CInt(c.v), c.v.toInteger());
    }
}

TEST(Variant, DateCoercions) {
    EXPECT_EQ(Variant(kDate).toDate(), kDate);
    EXPECT_EQ(Variant("1/5/2024 3:20 PM").toDate(), kDate);
    EXPECT_EQ(Variant("2024-01-05 15:20").toDate(), kDate);
    // A serial without a fraction is midnight, so this is the day of kDate without its 15:20.
    EXPECT_EQ(Variant(45296.0).toDate(), vb::Date::fromParts(2024, 1, 5));
    // True counts as -1, which is the day before the zero date.
    EXPECT_EQ(Variant(true).toDate(), vb::Date(-1.0));
    EXPECT_EQ(Variant().toDate(), vb::Date());
}

TEST(Variant, CoercionErrors) {
    const Variant nothing{com::ObjectPtr()};
    const Variant array{com::Array{Variant(1), Variant(2)}};
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    // 32768 is one more than an Integer holds, and 3000000000 is past the Long limit of
    // 2147483647. That text is a valid number, so it has to end in an overflow and not in a type
    // mismatch.
    const Case cases[] = {
        {"Null to text", [] { Variant(com::Null).toString(); }, vb::errInvalidNull},
        {"Null to number", [] { Variant(com::Null).toDouble(); }, vb::errInvalidNull},
        {"Null to Integer", [] { Variant(com::Null).toInteger(); }, vb::errInvalidNull},
        {"Null to Boolean", [] { Variant(com::Null).toBool(); }, vb::errInvalidNull},
        {"Null to date", [] { Variant(com::Null).toDate(); }, vb::errInvalidNull},
        {"text to number", [] { Variant("abc").toDouble(); }, vb::errTypeMismatch},
        {"empty text to number", [] { Variant("").toLong(); }, vb::errTypeMismatch},
        {"text to date", [] { Variant("not a date").toDate(); }, vb::errTypeMismatch},
        {"Integer overflow", [] { Variant(32768.0).toInteger(); }, vb::errOverflow},
        {"Long overflow", [] { Variant("3000000000").toLong(); }, vb::errOverflow},
        {"Nothing to text", [&] { nothing.toString(); }, vb::errObjectNotSet},
        {"array to text", [&] { array.toString(); }, vb::errTypeMismatch},
        {"number to object", [] { Variant(1).toObject(); }, vb::errTypeMismatch},
        {"text to array", [] { Variant("a").toArray(); }, vb::errTypeMismatch},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.call), c.error) << c.what;
    // toText takes Null as empty text, where toString raises errInvalidNull.
    EXPECT_EQ(Variant(com::Null).toText(), "");
    EXPECT_EQ(Variant(2.5).toText(), "2.5");
}

TEST(Variant, TypeNameAndInformation) {
    struct Case {
        Variant v;
        const char* name;
    };
    const Case cases[] = {
        {Variant(), "Empty"},
        {com::Null, "Null"},
        {true, "Boolean"},
        {int16_t(1), "Integer"},
        {int32_t(1), "Long"},
        {1.0, "Double"},
        {kDate, "Date"},
        {"x", "String"},
        {com::ObjectPtr(), "Nothing"},
        {com::Array{}, "Variant()"},
        {com::Missing, "Error"},
    };
    for (const Case& c : cases) EXPECT_EQ(vb::TypeName(c.v), c.name);
    EXPECT_TRUE(vb::IsNull(com::Null));
    EXPECT_FALSE(vb::IsNull(Variant()));
    EXPECT_TRUE(vb::IsEmpty(Variant()));
    EXPECT_FALSE(vb::IsEmpty(""));
    EXPECT_TRUE(vb::IsMissing(com::Missing));
    EXPECT_TRUE(Variant("1,000").isNumeric());
    EXPECT_FALSE(Variant(kDate).isNumeric());
    EXPECT_EQ(Variant(int16_t(1)), Variant(int16_t(1)));
    // Equality looks at the type as well as the number.
    EXPECT_FALSE(Variant(int16_t(1)) == Variant(int32_t(1)));
    EXPECT_EQ(Variant(com::Array{Variant("a")}), Variant(com::Array{Variant("a")}));
}
