// The shared result kept as numbered texts: a window's save procedure writes its values where
// Lab_GetResultHcodes returns them, by ordinal and by name.
#include <gtest/gtest.h>

#include "support/TestServer.h"

using com::Variant;
using com::VarType;
using testsupport::Db;
using testsupport::TestServer;

namespace {

// Builds the arguments of Lab_Save_APTT, which are passed by position, so their order here
// matters. There are 15: mode, request, two times, sample, eight results, the "clotted" text and
// the release time. Read back, the 03:20 PM value is samplesubmitted and the 02:00 PM value is
// lratime.
com::Array apttValues(int mode, const QString& sample, const QString& first, const QString& released) {
    com::Array v = {Variant(mode), Variant(QStringLiteral("R-7001")),
                    Variant(QStringLiteral("01/05/2024 03:20 PM")),
                    Variant(QStringLiteral("01/05/2024 02:00 PM")), Variant(sample)};
    v.push_back(Variant(first));
    // Together with first, these fill eight results: first becomes Result1 and t1 to t7 become
    // Result2 to Result8, which leaves "clotted" as Result9.
    for (int i = 1; i < 8; ++i) v.push_back(Variant(QStringLiteral("t%1").arg(i)));
    v.push_back(Variant(QStringLiteral("clotted")));
    v.push_back(Variant(released));
    return v;
}

class ResultHcodes : public ::testing::Test {
protected:
    void SetUp() override { server.addRequest({.requestNum = "R-7001"}); }
    TestServer server;
};

TEST_F(ResultHcodes, NothingSavedGivesNoRow) {
    Db db(server.connectionString());
    // A header alone is not a result. This row makes sure that the empty answer comes from the
    // missing values and not from a request without any header.
    server.exec("insert into tbLabResultHeader (RequestNum, AccessionNum) values ('R-7001', 'S-0')");
    EXPECT_TRUE(db.call("LABORATORY..Lab_GetResultHcodes", {Variant(QString("R-7001"))}).rows.empty());
}

TEST_F(ResultHcodes, TheRowHasTheRequestThenResult1To53ThenTheHeader) {
    Db db(server.connectionString());
    db.call("Laboratory..Lab_Save_APTT", apttValues(0, "S-1", "31.5", "01/05/2024 04:45 PM"));
    const auto r = db.call("LABORATORY..Lab_GetResultHcodes", {Variant(QString("R-7001"))});
    // 61 is the request number, 53 results and 7 header columns. It is an ASSERT because the at()
    // calls below need that many columns to exist.
    ASSERT_EQ(r.columns.size(), 61);
    EXPECT_EQ(r.columns.at(0), "RequestNum");
    // RequestNum takes ordinal 0, so ResultN sits at ordinal N and the header starts at 54. Code
    // that reads results by number depends on this.
    for (int i = 1; i <= 53; ++i) EXPECT_EQ(r.columns.at(i), QStringLiteral("Result%1").arg(i));
    EXPECT_EQ(r.columns.mid(54), QStringList({"AccessionNum", "samplesubmitted", "lratime", "ResultDate",
                                              "DateFinished", "Method", "Remarks"}));
}

TEST_F(ResultHcodes, TheExampleSaveIsReadBackByOrdinalAndByNameUnderBothSpellings) {
    Db db(server.connectionString());
    db.call("Laboratory..Lab_Save_APTT", apttValues(0, "S-1", "31.5", "01/05/2024 04:45 PM"));
    for (const char* name : {"LABORATORY..Lab_GetResultHcodes", "LABORATORY..lab_getresulthcodes"}) {
        SCOPED_TRACE(name);
        // The number is given in lower case with a trailing blank, yet the row below carries it as
        // it was stored, "R-7001".
        const auto r = db.call(name, {Variant(QString("r-7001 "))});
        ASSERT_EQ(r.rows.size(), 1u);
        const com::Array& row = r.rows[0];
        EXPECT_EQ(row[0].toText(), "R-7001");
        EXPECT_EQ(row[1].toText(), "31.5");  // txtResult(0) as Result1
        // The ordinal is one ahead of the text's number: for i = 1, row[2] is Result2 and holds
        // "t1"; for i = 7, row[8] holds "t7".
        for (int i = 1; i < 8; ++i) EXPECT_EQ(row[size_t(i + 1)].toText(), QStringLiteral("t%1").arg(i));
        EXPECT_EQ(r.at(0, "Result9").toText(), "clotted");
        // The release time is kept twice: "01/05/2024 04:45 PM" becomes the text "2024-01-05
        // 16:45:00" in Result20 and a real date in DateFinished.
        EXPECT_EQ(r.at(0, "Result20").toText(), "2024-01-05 16:45:00");
        EXPECT_EQ(r.at(0, "AccessionNum").toText(), "S-1");
        ASSERT_EQ(r.at(0, "samplesubmitted").type(), VarType::Date);
        EXPECT_EQ(r.at(0, "samplesubmitted").toDate(), vb::Date::fromParts(2024, 1, 5, 15, 20));
        EXPECT_EQ(r.at(0, "lratime").toDate(), vb::Date::fromParts(2024, 1, 5, 14, 0));
        EXPECT_EQ(r.at(0, "DateFinished").toDate(), vb::Date::fromParts(2024, 1, 5, 16, 45));
        EXPECT_EQ(r.at(0, "ResultDate").type(), VarType::Date);
        // A result this save has no value for stays Null.
        EXPECT_TRUE(r.at(0, "Result10").isNull());
    }
}

TEST_F(ResultHcodes, ASecondSaveReplacesTheValuesAndKeepsTheFirstResultDate) {
    Db db(server.connectionString());
    db.call("Laboratory..Lab_Save_APTT", apttValues(0, "S-1", "31.5", "01/05/2024 04:45 PM"));
    // Both values are set by hand to something neither save passes: 16:50 differs from the release
    // times 16:45 and 08:00, so a ResultDate that was rewritten by the second save would show.
    server.exec("update tbLabResultHeader set ResultDate = '2024-01-05 16:50:00', Method = 'Clotting'");
    db.call("Laboratory..Lab_Save_APTT", apttValues(1, "S-2", "", "01/06/2024 08:00 AM"));
    const auto r = db.call("Lab_GetResultHcodes", {Variant(QString("R-7001"))});
    ASSERT_EQ(r.rows.size(), 1u);
    // The second save passes an empty first result, and that must replace 31.5. An empty value
    // clears the old one instead of leaving it in place.
    EXPECT_EQ(r.rows[0][1].toText(), "");
    EXPECT_EQ(r.at(0, "AccessionNum").toText(), "S-2");
    EXPECT_EQ(r.at(0, "ResultDate").toDate(), vb::Date::fromParts(2024, 1, 5, 16, 50));
    EXPECT_EQ(r.at(0, "DateFinished").toDate(), vb::Date::fromParts(2024, 1, 6, 8, 0));
    EXPECT_EQ(r.at(0, "Method").toText(), "Clotting");  // not named by this save: kept
    // Saving again must reuse the request's row; a second row would make the read above return
    // two.
    EXPECT_EQ(server.value("select count(*) from tbLabResultHcodes"), "1");
}

TEST_F(ResultHcodes, TheSavedHeaderIsTheCommonOneTheHeaderLoaderReads) {
    Db db(server.connectionString());
    db.call("Laboratory..Lab_Save_APTT", apttValues(0, "S-9", "31.5", "01/05/2024 04:45 PM"));
    // The save is read back here through the general header procedure, so a window with its own
    // save procedure still has to write the header where every result's header is looked for.
    const auto h = db.call("Lab_FormMaker_GetResult", {Variant(QString("R-7001"))});
    ASSERT_EQ(h.rows.size(), 1u);
    EXPECT_EQ(h.at(0, "AccessionNum").toText(), "S-9");
    EXPECT_EQ(h.at(0, "DateFinished").toDate(), vb::Date::fromParts(2024, 1, 5, 16, 45));
}

}  // namespace
