/*
 * Pins the string functions of the vb namespace: trimming, slicing, searching, replacing,
 * splitting and character codes. Ordinary results are compared directly or through small tables.
 * Invalid arguments go through errorOf, which runs a callable and yields the number of the error
 * it raised, to be matched with errInvalidCall. Positions count from 1 throughout, so a start of 0
 * is an error while a search result of 0 means not found.
 */
#include "platform/vb/Strings.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/vb/Error.h"
#include "support/VbErrors.h"

using testsupport::errorOf;

TEST(VbStrings, TrimAndCase) {
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");  // blanks only
    EXPECT_EQ(vb::LTrim("  a  "), "a  ");
    EXPECT_EQ(vb::RTrim("  a  "), "  a");
    EXPECT_EQ(vb::UCase("aBc1"), "ABC1");
    EXPECT_EQ(vb::LCase("aBc1"), "abc1");
    EXPECT_EQ(vb::Len("abc"), 3);
}

TEST(VbStrings, LeftMidRight) {
    struct Case {
        QString got;
        const char* expected;
    };
    // The calls run while the table is being built, before the first comparison. Lengths beyond
    // the text are cut to what is there, and a start past the end gives "": Mid("abcdef", 5, 10)
    // is "ef".
    const Case cases[] = {
        {vb::Left("abcdef", 2), "ab"},    {vb::Left("ab", 5), "ab"},        {vb::Left("abc", 0), ""},
        {vb::Right("abcdef", 2), "ef"},   {vb::Right("ab", 5), "ab"},       {vb::Mid("abcdef", 3), "cdef"},
        {vb::Mid("abcdef", 2, 3), "bcd"}, {vb::Mid("abcdef", 5, 10), "ef"}, {vb::Mid("abc", 9, 1), ""},
        {vb::Mid("abc", 4), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    // Only negative lengths and a start below 1 are errors; a length of 0 is valid, as the table
    // shows for Left.
    EXPECT_EQ(errorOf([] { vb::Left("abc", -1); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([] { vb::Right("abc", -1); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([] { vb::Mid("abc", 0); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([] { vb::Mid("abc", 1, -1); }), vb::errInvalidCall);
}

TEST(VbStrings, InStrAndInStrRev) {
    struct Case {
        int got;
        int expected;
    };
    // InStr results count from the start of the text even when the search begins later: from 4,
    // the "c" in "abcabc" is found at 6. For InStrRev the whole match must end at or before the
    // start position, so "bc" at 2 to 3 is found from 3 but not from 2. An empty search text
    // matches at the start position.
    const Case cases[] = {
        {vb::InStr("abcabc", "c"), 3},
        {vb::InStr(4, "abcabc", "c"), 6},
        {vb::InStr("abcabc", "C"), 0},
        {vb::InStr(1, "abcabc", "C", vb::vbTextCompare), 3},
        {vb::InStr("abc", ""), 1},
        {vb::InStr(2, "abc", ""), 2},
        {vb::InStr("", "a"), 0},
        {vb::InStr(5, "abc", "a"), 0},
        {vb::InStrRev("abcabc", "c"), 6},
        {vb::InStrRev("abcabc", "c", 5), 3},
        {vb::InStrRev("abcabc", "bc", 3), 2},
        {vb::InStrRev("abcabc", "bc", 2), 0},
        {vb::InStrRev("abcabc", "A", -1, vb::vbTextCompare), 4},
        {vb::InStrRev("abc", ""), 3},
        {vb::InStrRev("abc", "a", 9), 0},
    };
    // The rows hold bare numbers, so the index is what identifies a failing call.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    EXPECT_EQ(errorOf([] { vb::InStr(0, "abc", "a"); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([] { vb::InStrRev("abc", "a", 0); }), vb::errInvalidCall);
}

TEST(VbStrings, ReplaceSplitJoin) {
    EXPECT_EQ(vb::Replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(vb::Replace("a-b-c", "-", "+", 1, 1), "a+b-c");
    // The part before the start position is dropped from the result: from 3 the text is "b-c",
    // which becomes "bc".
    EXPECT_EQ(vb::Replace("a-b-c", "-", "", 3), "bc");  // starts at the start position
    EXPECT_EQ(vb::Replace("aXbx", "x", "_", 1, -1, vb::vbTextCompare), "a_b_");
    EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(vb::Replace("abc", "b", "x", 9), "");
    EXPECT_EQ(vb::Split("a|b||c", "|"), QStringList({"a", "b", "", "c"}));
    // The limit counts the returned pieces, so the last one keeps its delimiters.
    EXPECT_EQ(vb::Split("a|b|c", "|", 2), QStringList({"a", "b|c"}));
    EXPECT_EQ(vb::Split("a b"), QStringList({"a", "b"}));
    // Empty text gives an empty list, not a list with one empty string, whereas an empty delimiter
    // gives the whole text as one piece.
    EXPECT_EQ(vb::Split("", "|"), QStringList());
    EXPECT_EQ(vb::Split("abc", ""), QStringList({"abc"}));
    EXPECT_EQ(vb::Split("aXbxc", "x", -1, vb::vbTextCompare), QStringList({"a", "b", "c"}));
    EXPECT_EQ(vb::Split("a^", "^"), QStringList({"a", ""}));
    EXPECT_EQ(vb::Join({"a", "b", "c"}, "\r\n"), "a\r\nb\r\nc");
    EXPECT_EQ(vb::Join({"a", "b"}), "a b");
}

TEST(VbStrings, CharactersAndFillers) {
    EXPECT_EQ(vb::Chr(65), "A");
    EXPECT_EQ(vb::Chr(13) + vb::Chr(10), "\r\n");
    // Codes 128 to 255 go through the Windows-1252 code page, where 128 is the euro sign.
    EXPECT_EQ(vb::Chr(128), QString(QChar(0x20AC)));
    EXPECT_EQ(vb::Chr(233), QString(QChar(0xE9)));
    EXPECT_EQ(vb::Asc("A"), 65);
    EXPECT_EQ(vb::Asc(QString(QChar(0x20AC))), 128);
    // A character outside the code page becomes 63, the code of "?", without an error.
    EXPECT_EQ(vb::Asc(QString(QChar(0x4E00))), 63);
    EXPECT_EQ(vb::ChrW(0x4E00), QString(QChar(0x4E00)));
    // Negative codes wrap as 16-bit values, so -1 is 0xFFFF; 65536 no longer fits and is an error.
    EXPECT_EQ(vb::ChrW(-1), QString(QChar(0xFFFF)));
    EXPECT_EQ(vb::AscW(QString(QChar(0x4E00))), 0x4E00);
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::String(3, QChar(u'*')), "***");
    EXPECT_EQ(vb::String(2, "xy"), "xx");
    EXPECT_EQ(vb::StrComp("a", "B"), 1);  // binary: "a" after "B"
    EXPECT_EQ(vb::StrComp("a", "B", vb::vbTextCompare), -1);
    EXPECT_EQ(vb::StrComp("abc", "ABC", vb::vbTextCompare), 0);
    // Each lambda has its own type; std::function lets them share one array.
    const std::function<void()> failing[] = {
        [] { vb::Chr(256); },
        [] { vb::Chr(-1); },
        [] { vb::Asc(""); },
        [] { vb::AscW(""); },
        [] { vb::ChrW(65536); },
        [] { vb::Space(-1); },
        [] { vb::String(-1, QChar(u'a')); },
    };
    for (const auto& call : failing) EXPECT_EQ(errorOf(call), vb::errInvalidCall);
}
