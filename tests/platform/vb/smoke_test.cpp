/*
 * Checks that a raised error carries its number and text, and that a Null Variant raises in
 * toString but gives empty text in toText.
 */
#include <gtest/gtest.h>

#include "platform/com/Variant.h"
#include "platform/vb/Error.h"

TEST(VbSmoke, ErrorCarriesNumberAndText) {
    try {
        vb::raise(vb::errTypeMismatch);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), "Type mismatch");
    }
}

TEST(VbSmoke, NullToStringRaises94) {
    EXPECT_THROW(com::Variant(com::Null).toString(), vb::Error);
    EXPECT_EQ(com::Variant(com::Null).toText(), "");
}
