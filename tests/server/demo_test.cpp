// The demo data: a request for every format-code pair that chooses a window, one that chooses
// none, instrument rows and reagents, and every request readable by the request procedure.
#include <gtest/gtest.h>

#include <set>

#include "support/TestServer.h"

using com::Variant;
using testsupport::Db;
using testsupport::TestServer;

namespace {

// The format-code pairs that choose a window; "*" stands for any ValueType.
const std::set<std::pair<QString, QString>>& windowPairs() {
    // Built once, on first use. add inserts every combination of its two lists, so add("X", "1 2")
    // yields X/1 and X/2. The five calls give 50 pairs.
    static const std::set<std::pair<QString, QString>> pairs = [] {
        std::set<std::pair<QString, QString>> s;
        auto add = [&](const char* formTypes, const char* valueTypes) {
            for (const QString& f : QString(formTypes).split(' '))
                for (const QString& v : QString(valueTypes).split(' ')) s.insert({f, v});
        };
        add("H", "0 1 A B U H P W R S L T E O F K X Y 4 8");
        add("P", "5 D I V 2 3 6 1 7 8 B");
        add("D 5 W I 2 3 6 9 4 1 7 8 B Q Z", "*");
        add("J", "1 *");
        add("X", "1 2");
        return s;
    }();
    return pairs;
}

bool choosesWindow(const QString& formType, const QString& valueType) {
    const auto& p = windowPairs();
    return p.count({formType, valueType}) || p.count({formType, "*"}) ||
           (formType == "J" && valueType != "1");
}

// GoogleTest builds a new fixture for each test, so each one gets its own server with the demo
// data.
class Demo : public ::testing::Test {
protected:
    TestServer server{TestServer::Data::Demo};
};

TEST_F(Demo, EveryWindowChoosingPairHasARequest) {
    Db db(server.connectionString());
    // The join drops requests whose exam code has no tbLabExam row, so such requests do not count
    // as coverage.
    const auto r = db.query(
        "select r.RequestNum, e.FormType, e.ValueType from tbLabRequest r "
        "join tbLabExam e on e.Code = r.ExamCode order by r.RequestNum");
    std::set<std::pair<QString, QString>> seen;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        // toText turns Null into "" where toString would raise.
        const QString f = r.at(i, "FormType").toText(), v = r.at(i, "ValueType").toText();
        seen.insert({f, v});
        if (windowPairs().count({f, "*"}) || (f == "J" && v != "1")) seen.insert({f, "*"});
    }
    for (const auto& [f, v] : windowPairs()) {
        SCOPED_TRACE((f + "/" + v).toStdString());
        EXPECT_TRUE(seen.count({f, v}));
    }
    // Counts distinct pairs, not requests, and skips the "*" entries added above because they come
    // from no row.
    int unformatted = 0;
    for (const auto& [f, v] : seen)
        if (v != "*" && !choosesWindow(f, v)) ++unformatted;
    EXPECT_GE(unformatted, 1);
}

TEST_F(Demo, EveryRequestIsReadableByTheRequestProcedure) {
    Db db(server.connectionString());
    const auto requests = db.query("select RequestNum from tbLabRequest order by RequestNum");
    // Must stop the test when it fails, because row 0 is read next. One request per pair is the
    // least that could cover them all.
    ASSERT_GE(requests.rows.size(), windowPairs().size());
    EXPECT_EQ(requests.at(0, "RequestNum").toText(), "R-0001");
    for (size_t i = 0; i < requests.rows.size(); ++i) {
        const QString num = requests.at(i, "RequestNum").toText();
        SCOPED_TRACE(num.toStdString());
        const auto r = db.call("Lab_Get_PatientInformation", {Variant(num)});
        // Exactly one row per request: none would make the reads below invalid, and several would
        // mean the procedure's joins multiply it.
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_FALSE(r.at(0, "ExamName").toText().isEmpty());
        EXPECT_FALSE(r.at(0, "PatientName").toText().isEmpty());
        EXPECT_FALSE(r.at(0, "RefNum").toText().isEmpty());
    }
}

TEST_F(Demo, HeaderInstrumentRowsAndReagents) {
    Db db(server.connectionString());
    EXPECT_FALSE(server.value("select Company from Patient_Data..tbHospitalInfo").isEmpty());
    EXPECT_GE(server.value("select count(distinct requestnum) from tblabinstrumentdlHemaresult").toInt(), 1);
    const QString exam = server.value("select ExamCode from tbLabExamReagent order by ExamCode");
    // Stops here when there is no reagent row, since the text "<no row>" would otherwise be passed
    // on as an exam code.
    ASSERT_NE(exam, "<no row>");
    const auto r = db.call("lab_getReagentInfo", {Variant(exam)});
    // An exam may have several reagents, so one row or more is accepted and only the first is
    // looked at.
    ASSERT_GE(r.rows.size(), 1u);
    EXPECT_FALSE(r.at(0, "Reagent").toText().isEmpty());
    EXPECT_FALSE(r.at(0, "LocationID").toText().isEmpty());
}

}  // namespace
