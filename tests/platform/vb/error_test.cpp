/*
 * Checks that vb::errorText maps error numbers to their exact texts, and that vb::raise throws a
 * vb::Error whose number, description and source can be read back in a catch block.
 */
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

TEST(VbError, RuntimeTexts) {
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {380, "Invalid property value"},
        {424, "Object required"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
        {440, "Automation error"},
        {449, "Argument not optional"},
        {450, "Wrong number of arguments or invalid property assignment"},
        {53, "File not found"},
        {1000, "Application-defined or object-defined error"},
    };
    // The number is printed with a mismatch, since two differing texts alone would not say which
    // row failed.
    for (const Case& c : cases) EXPECT_EQ(vb::errorText(c.number), c.text) << c.number;
}

TEST(VbError, RaiseCarriesNumberDescriptionAndSource) {
    try {
        // Only the number is given here, so the description has to come from the text table: 6
        // gives "Overflow". FAIL ends the test if raise returns, so the checks in the catch block
        // cannot be skipped unnoticed.
        vb::raise(vb::errOverflow);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.description(), "Overflow");
        EXPECT_STREQ(e.what(), "Overflow");
    }
    try {
        // Explicit text and source must reach the catch block unchanged.
        vb::raise(5001, "Own text", "Lab.Component");
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 5001);
        EXPECT_EQ(e.description(), "Own text");
        EXPECT_EQ(e.source(), "Lab.Component");
    }
}
