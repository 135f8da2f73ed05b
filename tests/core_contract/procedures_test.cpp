// The logbook, last-edit and verification procedures on the server.
#include <gtest/gtest.h>

#include "support/TestServer.h"

using com::Variant;
using testsupport::Db;
using testsupport::TestServer;

namespace {

// Hospital number, exam code, form type, value type and reference number are not passed to the
// procedure, so finding them in the row proves that it reads them from the request.
TEST(LogbookProcedures, FirstSaveBuildsTheRowFromTheRequestAndASecondChangesNothing) {
    TestServer server;
    server.addRequest({.requestNum = "R200",
                       .hospNum = "900007",
                       .examCode = "AFB",
                       .formType = "H",
                       .valueType = "4",
                       .refNum = "CS-777"});
    Db db(server.connectionString());
    const auto logbook = [&](const char* employee, const char* submitted, const char* sample) {
        db.call("Laboratory..Lab_PellocDLL_SaveToLogbook",
                {Variant(QString("R200")), Variant(QString()), Variant(QString(employee)),
                 Variant(QString(submitted)), Variant(QString("1/5/2024")), Variant(QString(sample))});
    };
    logbook("E01", "1/5/2024 3:20:00 PM", "S-1");
    // Employee, submitted time and sample number all differ from the first call, so an overwrite
    // would show as E02 or S-2. The LRA date is the same in both calls and cannot tell them apart.
    logbook("E02", "2/6/2024 9:00:00 AM", "S-2");

    const auto r = db.query("select * from tbLabLogbook");
    // This stops the test if the row is missing, before r.at(0, ...) reads it, and it also rules
    // out a second row for the same request.
    ASSERT_EQ(r.rows.size(), 1u);
    const QStringList columns = {"RequestNum", "HospNum",      "LabExamId",    "RefNum",
                                 "FormType",   "ValueType",    "EmployeeCode", "SampleSubmitted",
                                 "LRADate",    "AccessionNum", "Verified"};
    // The values pair with the columns by position, so a new column needs its value at the same
    // place. Verified is False because logging alone does not verify.
    const QStringList values = {"R200",     "900007", "AFB",  "CS-777",
                                "H",        "4",      "E01",  "1/5/2024 3:20:00 PM",
                                "1/5/2024", "S-1",    "False"};
    for (qsizetype i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(r.at(0, columns[i]).toText(), values[i]) << columns[i].toStdString();
    }
}

TEST(LogbookProcedures, VerificationAndLastEditRecordWhoAndWhen) {
    TestServer server;
    server.addRequest({.requestNum = "R201"});
    server.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R201', '900001')");
    Db db(server.connectionString());
    // The lower-case number with a trailing blank must still find R201. The two employees differ,
    // so mixing up VerifiedBy and LastEditBy would be noticed. Neither call passes a date, which
    // is why the dates are only checked for being present.
    db.call("laboratory..LAB_Save_VerifyResults", {Variant(QString("r201 ")), Variant(QString("E05"))});
    db.call("Laboratory..Lab_ResultSaveLastEdit", {Variant(QString("R201")), Variant(QString("E06"))});

    EXPECT_EQ(server.value("select Verified from tbLabLogbook"), "True");
    EXPECT_EQ(server.value("select VerifiedBy from tbLabLogbook"), "E05");
    EXPECT_EQ(server.value("select LastEditBy from tbLabLogbook"), "E06");
    EXPECT_EQ(
        server.value(
            "select count(*) from tbLabLogbook where VerifyDate is not null and LastEditDate is not null"),
        "1");
}

}  // namespace
