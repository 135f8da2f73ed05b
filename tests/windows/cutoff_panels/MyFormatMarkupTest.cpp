// The layout markup's two readings, case by case: what each pass counts, keeps and gives as
// titles and tab captions.
#include <gtest/gtest.h>

#include <QStringList>
#include <cctype>
#include <string>

#include "windows/cutoff_panels/MyFormatMarkup.h"

using cutoff_panels::MyFormatMarkup;

namespace {

// Runs markup strings through both passes of one parser and compares its counters, stored rows and
// callback texts with expected values. The title pass goes first and reports titles and tab
// captions through callbacks; the item pass then fills the groups on the same object. Table cases
// cover markup that fits the arrays, and two separate tests build markup one step too large and
// check where reading stops.
struct Read {
    MyFormatMarkup m;
    QStringList titles, tabs;  // "j=text"
};

// The parser is built inside the result, so the counters of both passes and the collected texts
// are returned together. The callbacks write to the local result by reference.
Read read(const QString& markup) {
    Read r{MyFormatMarkup(markup), {}, {}};
    // Joining the number to the text checks both at once: a right title under a wrong number, such
    // as "2=Test" for "1=Test", fails the comparison.
    r.m.Parse_Titles([&](int j, const QString& t) { r.titles << QString("%1=%2").arg(j).arg(t); },
                     [&](int j, const QString& c) { r.tabs << QString("%1=%2").arg(j).arg(c); });
    r.m.Parse_Items();
    return r;
}

// The cases are filled by position, so the six integers must keep this order. In the first case 2,
// 1, 0, 3, 3, 2 means two tabs, one text frame, no long frame, three items, three lines and two
// columns. The last list holds group 1 only: "Plt" follows the second ^ and is counted but not
// listed.
struct Case {
    const char* what;
    const char* markup;
    int tabs, frameText, frameLong, items, lines, columns;
    QStringList titles, captions, group1;
};

class Markup : public ::testing::TestWithParam<Case> {};

TEST_P(Markup, Reads) {
    const Case& c = GetParam();
    const Read r = read(QString::fromUtf8(c.markup));
    EXPECT_EQ(r.m.TabCount, c.tabs);
    EXPECT_EQ(r.m.FrameTextCount, c.frameText);
    EXPECT_EQ(r.m.FrameTextLongCount, c.frameLong);
    EXPECT_EQ(r.m.ItemCount, c.items);
    EXPECT_EQ(r.m.LineCount, c.lines);
    EXPECT_EQ(r.m.ColumnCount, c.columns);
    EXPECT_EQ(r.titles, c.titles);
    EXPECT_EQ(r.tabs, c.captions);
    QStringList group1;
    // The parser's own count bounds the loop, so a wrong count shows up as a list of the wrong
    // length.
    for (int p = 0; p < r.m.ItemsPerGroup[1]; ++p) group1 << r.m.GroupItems1[size_t(p)];
    EXPECT_EQ(group1, c.group1);
    // The table cases stay within the array limits, so a reported problem is a failure here.
    EXPECT_TRUE(r.m.problem.isEmpty());
}

// Near-identical markup is paired to fix the edges. A blank makes " <TAB> " a field of group 0 in
// the item pass, so with "a" the items come to 2, while the title pass still counts the tab. In
// "<TITLE>/ a / b |x" the first title keeps both blanks and the second loses the one before the
// bar; "x" counts although no bar closes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(
        Case{"two tabs of rows",
             "<TITLE>/Test/Result/Normal|<TABTITLE>/One/"
             "Two|<FRAME-TEXT>|<TAB>|<TAB>|^|Hb|<NL>|Hct|<NL>|<NC>|<NC>|^|Plt|<NL>|",
             2,
             1,
             0,
             3,
             3,
             2,
             {"1=Test", "2=Result", "3=Normal"},
             {"1=One", "2=Two"},
             {"Hb", "Hct"}},
        Case{"tags in any case",
             "<title>/a|<Frame-Text>|<tab>|^|x|<nl>|<Nc>|",
             1,
             1,
             0,
             1,
             1,
             1,
             {"1=a"},
             {},
             {"x"}},
        Case{"no bar: nothing is read", "<FRAME-TEXT>", 0, 0, 0, 0, 0, 0, {}, {}, {}},
        Case{"line breaks go, a blank tag is a field in the item pass only",
             "<FRAME-TEXT>| <TAB> |\r\n^|a|\r\n<NL>|",
             1,
             1,
             0,
             2,
             1,
             0,
             {},
             {},
             {"a"}},
        Case{"an indented tag after a line break is not recognised",
             "<FRAME-TEXT>|\r\n  <TAB>|^|a|<NL>|",
             0,
             1,
             0,
             2,
             1,
             0,
             {},
             {},
             {"a"}},
        Case{"blank around <NL> makes a field of it",
             "<FRAME-TEXT>|<TAB>|^|a| <NL>|",
             1,
             1,
             0,
             2,
             0,
             0,
             {},
             {},
             {"a", " <NL>"}},
        Case{"^ inside an item hides the tab from the title pass",
             "<FRAME-TEXT>|<TAB>^Hb|<NL>|",
             0,
             1,
             0,
             1,
             1,
             0,
             {},
             {},
             {"Hb"}},
        Case{"^ after a bar keeps the tab", "<FRAME-TEXT>|<TAB>|^Hb|<NL>|", 1, 1, 0, 1, 1, 0, {}, {}, {"Hb"}},
        Case{"group 0 fields count but are not kept",
             "Loose|<FRAME-TEXT>|<TAB>|^|Hb|<NL>|",
             1,
             1,
             0,
             2,
             1,
             0,
             {},
             {},
             {"Hb"}},
        Case{"title without > after the tag keeps the last >",
             "<TITLE/a/b>|x",
             0,
             0,
             0,
             1,
             0,
             0,
             {"1=a", "2=b>"},
             {},
             {}},
        Case{"blanks around a part stay", "<TITLE>/ a / b |x", 0, 0, 0, 1, 0, 0, {"1= a ", "2= b"}, {}, {}},
        Case{"title and tab title in one item is a title",
             "<TITLE><TABTITLE>/a|x",
             0,
             0,
             0,
             1,
             0,
             0,
             {"1=a"},
             {},
             {}},
        Case{"a title item without / gives nothing and counts nothing",
             "<TITLE>|<TABTITLE>|<FRAME-TEXTLONG>|^|a|<NL>|",
             0,
             0,
             1,
             1,
             1,
             0,
             {},
             {},
             {"a"}},
        Case{"the combo tag is passed over", "<FRAME-TEXTCOMBO>|^|a|", 0, 0, 0, 1, 0, 0, {}, {}, {"a"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores in a name, so the rest is
        // dropped: "two tabs of rows" becomes "twotabsofrows". Descriptions that differ only in
        // dropped characters would give duplicate names.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// The arrays hold groups 0 to 100 and rows 0 to 100 of a group: the first item beyond them ends
// the reading, keeping what was read, and says why.
TEST(MarkupLimits, TheHundredAndFirstGroupEndsTheReading) {
    QString markup = "<FRAME-TEXT>|";
    // Each ^ opens the next group, so the last round opens group 101. Reading stops there, before
    // its line marker, which leaves the line count at 100.
    for (int g = 1; g <= 101; ++g) markup += QString("^|g%1|<NL>|").arg(g);
    const Read r = read(markup);
    EXPECT_EQ(r.m.LineCount, 100);
    EXPECT_EQ(r.m.LinesPerGroup[100], 1);
    EXPECT_EQ(r.m.problem, "it has more than 100 groups");
}

TEST(MarkupLimits, TheHundredAndSecondRowOfAGroupEndsTheReading) {
    QString markup = "<FRAME-TEXT>|<TAB>|^";
    // Rows count from 0: r0 to r100 fill the 101 places and r101 is the one that ends the reading.
    for (int p = 0; p < 102; ++p) markup += QString("|r%1").arg(p);
    const Read r = read(markup + "|");
    EXPECT_EQ(r.m.ItemsPerGroup[1], 101);
    EXPECT_EQ(r.m.GroupItems1[100], "r100");
    EXPECT_EQ(r.m.problem, "group 1 has more than 101 rows");
}

}  // namespace
