// The server's procedures behind the cut-off window on their own: the new result's rows for a
// profile and for requests of one charge slip, the row saves read back by the loaders (the
// grid's interpretation kept as CutOffValue), both forms of the individual row save, and the
// threshold bands.
#include <gtest/gtest.h>

#include "support/TestServer.h"

namespace {

using testsupport::Db;
using testsupport::TestServer;

// Calls stored procedures on a seeded test server and checks what they return or leave in the
// tables. This helper turns one result column into a list of texts, so a single comparison covers
// the number of rows, their order and their values. Saves are checked through the loading
// procedures where the returned column names matter, and by direct queries where the stored form
// does.
QStringList column(const testsupport::Rows& rows, const QString& name) {
    QStringList out;
    for (size_t i = 0; i < rows.rows.size(); ++i) out << rows.at(i, name).toText();
    return out;
}

// GoogleTest builds a new fixture for each test, so rows saved by one test do not reach another.
class CutOffProcedures : public ::testing::Test {
protected:
    void SetUp() override {
        // A profile with two members, one of them also requested on the profile's charge slip;
        // two cut-off requests and a short-form request of one other charge slip.
        server.addRequest(
            {.requestNum = "R-P", .examCode = "PROF", .formType = "P", .valueType = "5", .refNum = "CS-1"});
        // SupExamID ties both members to the profile; M1 has no request of its own.
        server.exec(
            "insert into tbLabExam (Code, ExamName, FormType, ValueType, SupExamID) values "
            "('M1', 'Member one', '5', '5', 'PROF'), ('M2', 'Member two', '5', '5', 'PROF')");
        // Only M2 gets a unit, so M1 must still appear, with an empty one.
        server.exec("insert into tbLabExamNValues (Code, sUnit) values ('M2', 'AU/mL')");
        server.addRequest(
            {.requestNum = "R-M2", .examCode = "M2", .formType = "5", .valueType = "5", .refNum = "CS-1"});
        server.addRequest(
            {.requestNum = "R-A", .examCode = "CA", .formType = "5", .valueType = "1", .refNum = "CS-2"});
        server.addRequest(
            {.requestNum = "R-B", .examCode = "CB", .formType = "5", .valueType = "1", .refNum = "CS-2"});
        // Shares CS-2 with the two cut-off requests but has another form type, so it must stay out
        // of their rows and they out of its row.
        server.addRequest(
            {.requestNum = "R-D", .examCode = "SD", .formType = "D", .valueType = "1", .refNum = "CS-2"});
    }
    // Must stay declared before the connection, which needs its connection string; members are
    // built in this order and destroyed in reverse.
    TestServer server;
    Db db{server.connectionString()};
};

TEST_F(CutOffProcedures, NewResultRowsByProfileAndByChargeSlip) {
    struct Case {
        const char* request;
        QStringList exams, units, requests;
    };
    // For R-P, M1 falls back to the profile's request while M2 carries its own, R-M2. R-A and R-B
    // give the same two rows in the same order, whichever is opened.
    const Case cases[] = {
        {"R-P", {"M1", "M2"}, {"", "AU/mL"}, {"R-P", "R-M2"}},
        {"R-A", {"CA", "CB"}, {"", ""}, {"R-A", "R-B"}},
        {"R-B", {"CA", "CB"}, {"", ""}, {"R-A", "R-B"}},
        {"R-D", {"SD"}, {""}, {"R-D"}},
    };
    for (const Case& c : cases) {
        const testsupport::Rows rows = db.call("Lab_FormMaker_FillExams", {c.request, "0"});
        EXPECT_EQ(column(rows, "ExamId"), c.exams) << c.request;
        EXPECT_EQ(column(rows, "Unit"), c.units) << c.request;
        EXPECT_EQ(column(rows, "Lab#"), c.requests) << c.request;
    }
}

TEST_F(CutOffProcedures, CutOffRowsReadBackUnderTheirRequests) {
    // The procedure takes its values by position. Only the six that vary are arguments; the sample
    // number, remarks, "PC-9" and method are shared by the saves and checked below.
    const auto save = [&](const char* request, const char* code, const char* row, const char* value,
                          const char* interpretation, const char* cutOff) {
        db.call(
            "Laboratory..Lab_SaveWithCutOff",
            {"S-1", "5/8/2024 9:05:00 AM", "5/8/2024 9:10:00 AM", request, code, "5", QString("Exam ") + code,
             value, interpretation, cutOff, "Hemolysed", row, "PC-9", "CMIA", "5/8/2024 11:00:00 AM"});
    };
    // Row 2 is saved first, so reading CA before CB cannot come from the order of saving.
    save("R-B", "CB", "2", "0.21", "NON-REACTIVE", "1.00");
    save("R-A", "CA", "1", "3.5", "REACTIVE", "1.00");
    save("R-A", "CA", "1", "3.6", "REACTIVE", "0.90");  // saved again: replaced

    // Asking for R-B also brings the row of R-A. Two rows, not three, show that the second save of
    // CA replaced the first.
    const testsupport::Rows rows = db.call("LABORATORY..Lab_GetResultWithCutOff", {"R-B"});
    EXPECT_EQ(column(rows, "ItemID"), (QStringList{"CA", "CB"}));
    EXPECT_EQ(column(rows, "PatientValue"), (QStringList{"3.6", "0.21"}));
    EXPECT_EQ(column(rows, "CutOffValue"), (QStringList{"REACTIVE", "NON-REACTIVE"}));
    // The cut-off comes back as Result, while the measured value is PatientValue.
    EXPECT_EQ(column(rows, "Result"), (QStringList{"0.90", "1.00"}));
    EXPECT_EQ(column(rows, "RequestNum"), (QStringList{"R-A", "R-B"}));
    EXPECT_EQ(column(rows, "ProfNum"), (QStringList{"PC-9", "PC-9"}));
    const testsupport::Rows header = db.call("Lab_FormMaker_GetResult", {"R-A"});
    ASSERT_EQ(header.rows.size(), 1u);
    EXPECT_EQ(header.at(0, "AccessionNum").toText(), "S-1");
    EXPECT_EQ(header.at(0, "Remarks").toText(), "Hemolysed");
    EXPECT_EQ(header.at(0, "Method").toText(), "CMIA");
    // This procedure keeps the finish date as the text it was given.
    EXPECT_EQ(server.value("select DateFinished from tbLabResultHeader where RequestNum = 'R-A'"),
              "5/8/2024 11:00:00 AM");
}

TEST_F(CutOffProcedures, IndividualRowsInBothForms) {
    // Values go by position, counted from 1. The short form has 23: the result in place 6, its
    // remark in 21, the method in 22 and the finish date in 23.
    QList<com::Variant> shortForm = {"R-D", "", "", "mg/L", "", "12"};
    for (int i = 7; i <= 13; ++i) shortForm << "";
    shortForm << "Lipemic"
              << "S-2"
              << "5/8/2024 9:05:00 AM"
              << "5/8/2024 9:10:00 AM"
              << ""
              << "1"
              << "SD"
              << "repeat in 2 weeks"
              << "Latex"
              << "5/8/2024 10:00:00 AM";
    db.call("Lab_PellocDLL_SaveIndividualResultEntries", com::Array(shortForm.begin(), shortForm.end()));

    // The panel form has 26 values, with the number in place 5, the method in 25 and the finish
    // date in 26. The empty fillers keep those places, so dropping one would shift the values
    // after it.
    QList<com::Variant> panel = {"R-A", "0.5", "1.5", "U/L", "1.2", ""};
    for (int i = 7; i <= 13; ++i) panel << "";
    panel << ""
          << "S-3"
          << "5/8/2024 9:05:00 AM"
          << "5/8/2024 9:10:00 AM"
          << ""
          << ""
          << "CA";
    for (int i = 21; i <= 24; ++i) panel << "";
    panel << "ELISA"
          << "5/8/2024 12:30:00 PM";
    db.call("Lab_PellocDLL_SaveIndividualResultEntries", com::Array(panel.begin(), panel.end()));

    const testsupport::Rows rows = db.call("LABORATORY..Lab_FormMaker_GetResult_ShortForm", {"R-D", "0"});
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.at(0, "ExamId").toText(), "SD");
    EXPECT_EQ(rows.at(0, "Exam").toText(), "Exam SD");
    EXPECT_EQ(rows.at(0, "Result").toText(), "12");
    EXPECT_EQ(rows.at(0, "Unit").toText(), "mg/L");
    // The remark comes from place 21, not "Lipemic" from place 14.
    EXPECT_EQ(rows.at(0, "Remarks").toText(), "repeat in 2 weeks");
    EXPECT_EQ(
        server.value("select Method || '|' || DateFinished from tbLabResultHeader where RequestNum = 'R-D'"),
        "Latex|2024-05-08 10:00:00");
    // Here the date is stored year first on a 24-hour clock; 12:30 PM checks that noon stays 12.
    EXPECT_EQ(
        server.value("select Method || '|' || DateFinished from tbLabResultHeader where RequestNum = 'R-A'"),
        "ELISA|2024-05-08 12:30:00");
    EXPECT_EQ(server.value("select LowLimit || '|' || HighLimit || '|' || NumericResult || '|' || Unit "
                           "from tbLabResultIndividual where RequestNum = 'R-A'"),
              "0.5|1.5|1.2|U/L");
}

// A null limit leaves a band open on that side. The low limit belongs to its band and the high one
// does not, so 200 gives only "high".
TEST_F(CutOffProcedures, ThresholdBands) {
    server.exec(
        "insert into tbLabExamThreshold (ExamCode, BandOrder, LowValue, HighValue, TValue) values "
        "('CA', 1, null, 200, 'low'), ('CA', 2, 200, null, 'high')");
    // Blanks around a number are ignored. Empty text, "abc" and "<5" match no band; read as 0 they
    // would wrongly give "low".
    const std::pair<const char*, QStringList> cases[] = {
        {"199.9", {"low"}}, {"200", {"high"}}, {" 450 ", {"high"}}, {"", {}}, {"abc", {}}, {"<5", {}},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(column(db.call("Lab_FormMaker_ThresholdValue", {"R-A", "0", value, "CA"}), "TValue"),
                  expected)
            << value;
}

}  // namespace
