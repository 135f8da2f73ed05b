/*
 * Checks the SQL Server text order twice: by calling the comparison directly, then through a table
 * whose key uses it. The second part shows that equal keys find the same row, that the lookup
 * still goes through the index, and that duplicates are refused.
 */
#include "platform/ado/Collation.h"

#include "AdoFixture.h"

using namespace adotest;

TEST(Collation, CaseIgnoredTrailingBlanksIgnoredTotalOrder) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Blanks count at the start but not at the end: " R1" sorts before "R1", while "" equals two
    // blanks.
    const Case cases[] = {
        {"R1", "R1 ", 0}, {"r1", "R1", 0}, {"abc  ", "ABC", 0}, {" R1", "R1", -1}, {"R1", "R2", -1},
        {"a", "B", -1},   {"ab", "a", 1},  {"", "  ", 0},       {"Ñu", "ñU", 0},   {"R10", "R1", 1},
    };
    for (const auto& c : cases) {
        const int r = ado::compareSqlServer(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        // Reduces the result to -1, 0 or 1, since only its sign matters: 5 gives 1 - 0 = 1. The
        // swapped call must give the opposite sign.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        const int back = ado::compareSqlServer(QString::fromUtf8(c.b), QString::fromUtf8(c.a));
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

class CollationTest : public AdoFixture {};

TEST_F(CollationTest, KeysMatchAsSqlServerAndTheIndexIsStillUsed) {
    ado::Connection cn = open();
    cn.Execute(
        QStringLiteral("insert into tbLabLogbook(RequestNum, HospNum) values ('R1', 'H1'), ('R2', 'H2')"));
    for (const char* key : {"R1", "R1 ", "r1", "r1   "}) {
        ado::Recordset rs =
            cn.Execute(QStringLiteral("select HospNum from Laboratory..tbLabLogbook where RequestNum = ?"),
                       {QString::fromLatin1(key)});
        ASSERT_EQ(rs.RecordCount(), 1) << key;
        EXPECT_EQ(rs("HospNum"), com::Variant("H1")) << key;
    }
    // SQLite describes each step of its plan in a detail column; a full scan would not say USING
    // INDEX.
    ado::Recordset plan = cn.Execute(
        QStringLiteral("explain query plan select HospNum from tbLabLogbook where RequestNum = ?"), {"R1"});
    QStringList details;
    for (; !plan.Eof(); plan.MoveNext()) details << plan("detail").toString();
    EXPECT_TRUE(details.join(' ').contains(QStringLiteral("USING INDEX"))) << details.join(' ').toStdString();
    // The primary key holds under the collation: 'r1 ' is the same key as 'R1'.
    EXPECT_THROW(cn.Execute(QStringLiteral("insert into tbLabLogbook(RequestNum) values ('r1 ')")),
                 vb::Error);
}
