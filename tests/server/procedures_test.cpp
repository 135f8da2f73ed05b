// The shared request procedures against small fixture rows.
#include <gtest/gtest.h>

#include "support/TestServer.h"

using com::Variant;
using com::VarType;
using testsupport::Db;
using testsupport::TestServer;

namespace {

// gtest builds a new object of this class for every test, so a test starts from a new server with
// just these two requests. R-0100 names nothing but its number and leaves the rest to addRequest;
// R-0101 names a patient, examination, form, slip and physician, so the tests can tell a named
// value from a missing one.
class Procedures : public ::testing::Test {
protected:
    void SetUp() override {
        server.addRequest({.requestNum = "R-0100"});
        // R-0101 points at this doctor through physicianId. The expected "Paolo Reyes, MD" is put
        // together from FirstName, LastName and Title here, so changing this row changes the name
        // asserted below.
        server.exec(
            "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, Title) "
            "values ('D-9', 'Reyes', 'Paolo', 'MD')");
        server.addRequest({.requestNum = "R-0101",
                           .hospNum = "900002",
                           .examCode = "CBC",
                           .formType = "P",
                           .valueType = "7",
                           .refNum = "CS-90002",
                           .physicianId = "D-9"});
    }
    TestServer server;
};

TEST_F(Procedures, PatientInformationFindsTheRequestWhateverItsCaseAndTrailingBlanks) {
    struct Case {
        const char* requestNum;
        int rows;
        const char* code;
    };
    // Case and trailing blanks are ignored, but a leading blank counts: "R-0101   " finds its row
    // and " R-0100" finds none. R-0102 was never added, and an empty number must match nothing
    // rather than everything.
    const Case cases[] = {
        {"R-0100", 1, "FBS"}, {"R-0100 ", 1, "FBS"}, {"r-0100", 1, "FBS"}, {"R-0101   ", 1, "CBC"},
        {" R-0100", 0, ""},   {"R-0102", 0, ""},     {"", 0, ""},
    };
    Db db(server.connectionString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requestNum);
        const auto r = db.call("Lab_Get_PatientInformation", {Variant(QString(c.requestNum))});
        ASSERT_EQ(int(r.rows.size()), c.rows);
        // A case without rows has no row 0 to read. The ASSERT above ends the test on a wrong
        // count, so at(0) is reached only when a row is there.
        if (c.rows) {
            EXPECT_EQ(r.at(0, "Code").toText(), c.code);
        }
    }
}

TEST_F(Procedures, PatientInformationReturnsEveryColumnTheLoaderAndTheWindowsName) {
    Db db(server.connectionString());
    const auto r = db.call("Lab_Get_PatientInformation", {Variant(QString("R-0101"))});
    ASSERT_EQ(r.rows.size(), 1u);
    // The lists are compared whole, so a column that is added, dropped, moved or spelled in
    // another case ("requestdate") fails the test.
    const QStringList expected = {
        "HospNum",     "IdNum",      "Sex",         "RefNum",     "ExamName",    "SectionID",   "Code",
        "FormType",    "ValueType",  "Pathologist", "Specimen",   "Reader",      "ReaderID",    "Physician",
        "PhysicianID", "Resident",   "ResidentId",  "Method",     "BloodType",   "PatientName", "Age",
        "CivilStatus", "RoomID",     "Class",       "Ward",       "requestdate", "Doctor",      "Rush",
        "Transplant",  "Dialysis",   "ORNum",       "LabSection", "SpecimenID",  "SupExamID",   "SupExam",
        "WithReagent", "PatientType"};
    EXPECT_EQ(r.columns, expected);
    EXPECT_EQ(r.at(0, "HospNum").toText(), "900002");
    EXPECT_EQ(r.at(0, "RefNum").toText(), "CS-90002");
    EXPECT_EQ(r.at(0, "FormType").toText(), "P");
    EXPECT_EQ(r.at(0, "ValueType").toText(), "7");
    EXPECT_EQ(r.at(0, "PhysicianID").toText(), "D-9");
    EXPECT_EQ(r.at(0, "Physician").toText(), "Paolo Reyes, MD");
    EXPECT_EQ(r.at(0, "Doctor").toText(), "Paolo Reyes, MD");
    // The type is asserted as well because toText() would not show whether a date, number or flag
    // came back as plain text.
    EXPECT_EQ(r.at(0, "requestdate").type(), VarType::Date);
    EXPECT_EQ(r.at(0, "Age").type(), VarType::Long);
    EXPECT_EQ(r.at(0, "Rush").type(), VarType::Boolean);
}

TEST_F(Procedures, PatientInformationGivesNullForWhatTheRequestDoesNotName) {
    Db db(server.connectionString());
    const auto r = db.call("Lab_Get_PatientInformation", {Variant(QString("R-0100"))});
    ASSERT_EQ(r.rows.size(), 1u);
    // These must be Null, not an empty text, and the missing doctors and examination must not cost
    // the request its row: the count above is still 1 and Code is still filled.
    for (const char* column : {"Physician", "PhysicianID", "Doctor", "Resident", "ResidentId", "Reader",
                               "ReaderID", "Pathologist", "SupExamID", "SupExam"}) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(r.at(0, column).isNull());
    }
    EXPECT_EQ(r.at(0, "Code").toText(), "FBS");
}

TEST_F(Procedures, SavedResultHeader) {
    // Only R-0100 gets a header. R-0101 exists as a request without one, so the last case shows
    // that the procedure answers from the saved header and not from the request.
    server.exec(
        "insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, "
        "Remarks, AccessionNum, Method, DateFinished, InstrumentID) values "
        "('R-0100', '2024-01-05 15:20:00', '2024-01-05 14:00:00', '2024-01-05 16:45:00', 2, "
        "'Hemolysed', 'S-17', 'Glucose oxidase', '2024-01-05 16:40:00', null)");
    Db db(server.connectionString());
    struct Case {
        const char* requestNum;
        bool found;
    };
    for (const Case& c : {Case{"R-0100", true}, Case{"r-0100  ", true}, Case{"R-0101", false}}) {
        SCOPED_TRACE(c.requestNum);
        const auto r = db.call("Lab_FormMaker_GetResult", {Variant(QString(c.requestNum))});
        ASSERT_EQ(r.rows.size(), c.found ? 1u : 0u);
        if (!c.found) continue;
        EXPECT_EQ(r.columns, (QStringList{"lratime", "samplesubmitted", "ResultDate", "EntryMode", "Remarks",
                                          "AccessionNum", "Method", "DateFinished", "InstrumentID"}));
        // The stored text '2024-01-05 15:20:00' has to come back as a date value equal to 5
        // January 2024, 15:20.
        EXPECT_EQ(r.at(0, "lratime"), Variant(vb::Date::fromParts(2024, 1, 5, 15, 20, 0)));
        EXPECT_EQ(r.at(0, "EntryMode"), Variant(int32_t(2)));
        EXPECT_EQ(r.at(0, "AccessionNum"), Variant(QString("S-17")));
        EXPECT_TRUE(r.at(0, "InstrumentID").isNull());
    }
}

TEST_F(Procedures, ReagentInfoListsTheExaminationsReagents) {
    // RG-B is inserted before RG-A, so the expected order RG-A, RG-B cannot come from the order of
    // insertion. RG-X, used by CBC below, is left out of this table on purpose of the last check,
    // which needs a reagent without a name.
    server.exec(
        "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent) values "
        "('RG-B', 'Buffer'), ('RG-A', 'Glucose reagent')");
    server.exec(
        "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity) values "
        "('FBS', 'RG-B', 'LAB-1', 0.5), ('FBS', 'RG-A', 'LAB-1', 1), ('CBC', 'RG-X', 'LAB-2', 2)");
    Db db(server.connectionString());
    struct Case {
        const char* examCode;
        QStringList reagents;
    };
    // PT has no reagent rows and must give an empty list, not an error. "fbs " repeats the rule of
    // the request numbers: case and trailing blanks do not matter.
    const Case cases[] = {
        {"FBS", {"RG-A", "RG-B"}}, {"fbs ", {"RG-A", "RG-B"}}, {"CBC", {"RG-X"}}, {"PT", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.examCode);
        const auto r = db.call("lab_getReagentInfo", {Variant(QString(c.examCode))});
        QStringList got;
        for (size_t i = 0; i < r.rows.size(); ++i) got << r.at(i, "ReagentCode").toText();
        EXPECT_EQ(got, c.reagents);
    }
    const auto r = db.call("lab_getReagentInfo", {Variant(QString("FBS"))});
    EXPECT_EQ(r.columns, (QStringList{"ReagentCode", "LocationID", "Quantity", "Reagent"}));
    // Rows come in order of ReagentCode, so row 1 is RG-B with its 0.5 and row 0 is RG-A, the
    // "Glucose reagent".
    EXPECT_EQ(r.at(1, "Quantity"), Variant(0.5));
    EXPECT_EQ(r.at(0, "Reagent"), Variant(QString("Glucose reagent")));
    // CBC's RG-X has no entry among the named reagents. The row must still be listed, with a Null
    // name; a join that dropped it would hide a reagent the examination uses.
    EXPECT_TRUE(db.call("lab_getReagentInfo", {Variant(QString("CBC"))}).at(0, "Reagent").isNull());
}

}  // namespace

namespace {

// The name searches match what was typed at the start of the last name, literally ("%" and "_"
// are characters) and in any case of any script.
TEST(NameSearches, MatchTheTypedTextLiterallyAndInAnyCase) {
    // This test has a server of its own, without the fixture's doctor Reyes. The same six names go
    // into both tables so that one expected list serves all three searches, and the empty search
    // expects exactly these six, so no other names may be present.
    TestServer server;
    for (const char* name : {"Иванов", "Dela Cruz", "Del%Rosario", "De_Leon", "Ñuñez", "Reyes"}) {
        server.exec("insert into tbLabMedTech (EmployeeID, LastName) values (?, ?)",
                    {Variant(QString("E-") + name), Variant(QString(name))});
        server.exec("insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName) values (?, ?)",
                    {Variant(QString("D-") + name), Variant(QString(name))});
    }
    struct Case {
        const char* typed;
        QStringList found;
    };
    // Read as a pattern, "%" would match all six names, "D_" three of them and "De_" also Dela
    // Cruz and Del%Rosario; taken literally they find none, none and De_Leon. The Cyrillic and "ñ"
    // cases are there because SQLite's built-in LIKE ignores case for ASCII letters only.
    const Case cases[] = {
        {"иван", {"Иванов"}},
        {"ИВАНОВ", {"Иванов"}},
        {"ñu", {"Ñuñez"}},
        {"del", {"Del%Rosario", "Dela Cruz"}},
        {"Del%", {"Del%Rosario"}},
        {"%", {}},
        {"D_", {}},
        {"De_", {"De_Leon"}},
        {"", {"De_Leon", "Del%Rosario", "Dela Cruz", "Reyes", "Иванов", "Ñuñez"}},
    };
    Db db(server.connectionString());
    auto names = [](const testsupport::Rows& r) {
        QStringList out;
        for (size_t i = 0; i < r.rows.size(); ++i) out << r.at(i, "LastName").toString();
        // Both sides are sorted the same way, so the test checks which names are found and says
        // nothing about the order in which a procedure returns them.
        out.sort(Qt::CaseInsensitive);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList expected = c.found;
        expected.sort(Qt::CaseInsensitive);
        const Variant typed{QString(c.typed)};
        // The typed text is the last argument each time, but the last two procedures take another
        // value before it, a text for one and a number for the other.
        EXPECT_EQ(names(db.call("Lab_SearchMedTech", {typed})), expected);
        EXPECT_EQ(names(db.call("Lab_SearchDoctor", {Variant(QString("1")), typed})), expected);
        EXPECT_EQ(names(db.call("sp_listsearchmedtech", {Variant(int32_t(0)), typed})), expected);
    }
}

}  // namespace
