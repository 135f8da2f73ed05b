/*
 * Runs the loaders against a test server and compares the session's records and the traced
 * statements with what the seeded rows held. The lookups take their key from lab.session
 * (RequestNum or ExamCode2), not from the text argument, and the record loaders write back into
 * that same session. So a test sets the key, calls the loader and reads the session again. Several
 * tests first put marker values in the records, which tells a field that was left alone from one
 * that was overwritten with an empty value.
 */
#include "core/Loaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/TestWindow.h"
#include "support/LabFixture.h"

namespace {

// The parameters the component sent with the named call, or an empty list.
QList<com::Variant> paramsOf(const LabFixture& lab, const QString& name) {
    // The first match wins: when a procedure was sent twice, this gives the parameters of the
    // earlier call.
    for (const ado::TraceEntry& e : lab.traced())
        if (e.text == name) return e.parameters;
    // A call sent without parameters gives the same empty list, so only a comparison with a
    // non-empty list proves that the call was made.
    return {};
}

// The values text is pasted into the SQL as it stands: nine values in the column order below,
// starting with lratime. Texts and dates bring their own quotes, and NULL stands bare.
void saveHeader(LabFixture& lab, const QString& request, const QString& values) {
    lab.exec(
        "insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, "
        "EntryMode, Remarks, AccessionNum, Method, InstrumentID) values ('" +
        request + "', " + values + ")");
}

TEST(Loaders, PatientInformationTrimsTheRequestWhileTheHeaderSendsItUnchanged) {
    LabFixture lab;
    lab.seedRequest("R100").exam("H", "0").examCode("CBC");
    // The trailing blank is what tells the two loaders apart: one sends "R100", the other "R100 ".
    lab.session.RequestInfo.RequestNum = "R100 ";

    QString arg = "ignored";
    EXPECT_TRUE(core::Get_PatientInformation(arg));
    core::Load_Result_Header();

    EXPECT_EQ(paramsOf(lab, "Lab_Get_PatientInformation"), QList<com::Variant>{"R100"});
    EXPECT_EQ(paramsOf(lab, "Lab_FormMaker_GetResult"), QList<com::Variant>{"R100 "});
    const core::RequestInfo& r = lab.session.RequestInfo;
    // The test does not set the hospital number, sex or reference number; they come from the
    // fixture's seeded row.
    EXPECT_EQ(r.HospNum, "900001");
    EXPECT_EQ(r.Code, "CBC");
    EXPECT_EQ(r.ExamCode2, "CBC");
    EXPECT_EQ(r.ExamName, "Exam CBC");
    EXPECT_EQ(r.FormType, "H");
    EXPECT_EQ(r.ValueType, "0");
    EXPECT_EQ(r.Sex, "F");
    EXPECT_EQ(r.RefNum, "CS-90001");
    // The request names no doctor: the NULL names and IDs are empty texts.
    EXPECT_EQ(r.Physician, "");
    EXPECT_EQ(r.PhysicianID, "");
    EXPECT_EQ(r.Pathologist, "");
    // Trimming touches only the value that is sent; the session keeps its blank.
    EXPECT_EQ(r.RequestNum, "R100 ");
}

// Only blanks are trimmed from the request number; a tab or a line break is part of it.
TEST(Loaders, PatientInformationTrimsBlanksOnly) {
    // Pairs of the number in the session and the parameter expected in the trace.
    const std::pair<const char*, const char*> cases[] = {
        {"R100 ", "R100"}, {"  R100  ", "R100"}, {"\tR100", "\tR100"}, {"R100\n", "R100\n"}};
    LabFixture lab;
    QString arg;
    for (const auto& [request, sent] : cases) {
        SCOPED_TRACE(request);
        lab.session.RequestInfo.RequestNum = request;
        // No request is seeded here, so the lookup finds no row; only the parameter it sent
        // matters, and the result is not checked.
        core::Get_PatientInformation(arg);
        const QList<ado::TraceEntry> entries = lab.traced();
        // Stops the test before last() is called on an empty list.
        ASSERT_FALSE(entries.isEmpty());
        EXPECT_EQ(entries.last().parameters, QList<com::Variant>{sent});
    }
}

// A missing row is not the same as a row of NULLs: here the records keep their values, while NULL
// columns in a saved header clear the texts and dates.
TEST(Loaders, NoRowLeavesTheRecordsAsTheyWere) {
    LabFixture lab;
    lab.session.RequestInfo.RequestNum = "MISSING";
    lab.session.RequestInfo.HospNum = "kept";
    lab.session.ResultHeader.Remarks = "kept";
    lab.session.ReagentInfo.ReagentCode = "kept";
    lab.session.RequestInfo.ExamCode2 = "NOEXAM";
    // EntryMode belongs to the host's settings, yet the header loader can replace it, so it is
    // checked along with the records.
    lab.session.HostSettings.EntryMode = 3;
    QString arg;

    EXPECT_FALSE(core::Get_PatientInformation(arg));
    core::Load_Result_Header();
    core::Get_ReagentInfo(arg);

    EXPECT_EQ(lab.session.RequestInfo.HospNum, "kept");
    EXPECT_EQ(lab.session.ResultHeader.Remarks, "kept");
    EXPECT_EQ(lab.session.ReagentInfo.ReagentCode, "kept");
    EXPECT_EQ(lab.session.HostSettings.EntryMode, 3);
}

TEST(Loaders, SavedHeaderFillsTheRecordAndReplacesEntryMode) {
    LabFixture lab;
    lab.session.RequestInfo.RequestNum = "R1";
    saveHeader(
        lab, "R1",
        "'2024-01-05 15:20:00', '2024-01-05 14:00:00', '2024-01-06 09:30:00', '2024-01-06 10:00:00', 3, "
        "'Hemolysed', 'S-12', 'ELISA', 'SYSMEX'");
    // Differs from the 3 in the saved row, so the 3 read at the end can only come from the header.
    lab.session.HostSettings.EntryMode = 1;

    core::Load_Result_Header();

    const core::ResultHeader& h = lab.session.ResultHeader;
    // The four dates differ from one another, so two swapped columns would fail here.
    EXPECT_EQ(h.lratime, vb::Date::fromParts(2024, 1, 5, 15, 20));
    EXPECT_EQ(h.samplesubmitted, vb::Date::fromParts(2024, 1, 5, 14, 0));
    EXPECT_EQ(h.ResultDate, vb::Date::fromParts(2024, 1, 6, 9, 30));
    EXPECT_EQ(h.DateFinished, vb::Date::fromParts(2024, 1, 6, 10, 0));
    EXPECT_EQ(h.Remarks, "Hemolysed");
    EXPECT_EQ(h.AccessionNum, "S-12");
    EXPECT_EQ(h.Method, "ELISA");
    EXPECT_EQ(h.InstrumentID, "SYSMEX");
    EXPECT_EQ(lab.session.HostSettings.EntryMode, 3);
}

TEST(Loaders, NullHeaderColumnsGiveEmptyTextsZeroDatesAndKeepTheHostsEntryMode) {
    LabFixture lab;
    lab.session.RequestInfo.RequestNum = "R1";
    saveHeader(lab, "R1", "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL");
    // Old values in all eight fields, so that an empty one afterwards proves the loader wrote it.
    // The list is positional (three dates, three texts, a date, a text) and must follow the order
    // of the record's fields.
    lab.session.ResultHeader = {vb::Date(45000.0),
                                vb::Date(45000.0),
                                vb::Date(45000.0),
                                "old",
                                "old",
                                "old",
                                vb::Date(45000.0),
                                "old"};
    lab.session.HostSettings.EntryMode = 2;

    core::Load_Result_Header();

    const core::ResultHeader& h = lab.session.ResultHeader;
    for (const vb::Date& d : {h.lratime, h.samplesubmitted, h.ResultDate, h.DateFinished})
        EXPECT_EQ(d, vb::Date());
    for (const QString& t : {h.Remarks, h.AccessionNum, h.Method, h.InstrumentID}) EXPECT_EQ(t, "");
    // EntryMode is the exception among the NULL columns: it keeps the host's 2 and does not become
    // 0.
    EXPECT_EQ(lab.session.HostSettings.EntryMode, 2);
}

TEST(Loaders, ReagentRowThenNoneKeepsTheFirstValuesInTheLoader) {
    LabFixture lab;
    lab.seedRequest("R1").exam("H", "U").examCode("URI").reagent("RG-1", "LOC-A");
    // R2's exam has no reagent, so the lookup for FEC finds no row.
    lab.seedRequest("R2").exam("H", "U").examCode("FEC");
    QString arg;

    lab.session.RequestInfo.ExamCode2 = "URI";
    core::Get_ReagentInfo(arg);
    EXPECT_EQ(paramsOf(lab, "lab_getReagentInfo"), QList<com::Variant>{"URI"});
    lab.session.RequestInfo.ExamCode2 = "FEC";
    core::Get_ReagentInfo(arg);

    // Still the values for URI: the loader does not clear the record when it finds nothing.
    // Clearing between requests happens elsewhere, as the next test shows.
    EXPECT_EQ(lab.session.ReagentInfo.ReagentCode, "RG-1");
    EXPECT_EQ(lab.session.ReagentInfo.ReagentCode2, "RG-1");
    EXPECT_EQ(lab.session.ReagentInfo.LocationID, "LOC-A");
}

// Each request starts from initial records and the host's EntryMode; a saved header's mode holds
// only for its own request.
TEST(Loaders, EveryRequestStartsFromInitialRecordsAndTheHostsEntryMode) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    registerTestWindows(lab.session, {"frmUrinalysis"}, log, 6000, [] { core::Load_Result_Header(); });
    lab.seedRequest("R1").exam("H", "U").examCode("URI").reagent("RG-1", "LOC-A");
    lab.seedRequest("R2").exam("H", "U").examCode("FEC");
    saveHeader(lab, "R1", "'2024-01-05 15:20:00', NULL, NULL, NULL, 4, 'r', 'S-1', 'm', 'i'");
    // The host's own mode, which has to come back for R2 after R1's header has replaced it with 4.
    lab.host->put("EntryMode", int16_t(1));
    // The two handlers serve the two showings in turn: this one for R1, closeWindow for R2.
    lab.user.onShown("frmUrinalysis", [&](ui::Form& w, User&) {
        EXPECT_EQ(lab.session.HostSettings.EntryMode, 4);
        // Leaves a flag set on purpose, so that the second request has something to reset.
        lab.session.WindowFlags.ViewerEditPressed = true;
        w.Unload();
    });
    lab.user.onShown("frmUrinalysis", closeWindow);

    lab.host->call("Show_Pelloc", QString("R1"));
    // R1's values outlive the call that showed it; they are cleared when the next request starts,
    // not when the window closes.
    EXPECT_EQ(lab.session.ReagentInfo.ReagentCode, "RG-1");
    EXPECT_EQ(lab.session.ResultHeader.AccessionNum, "S-1");

    lab.host->call("Show_Pelloc", QString("R2"));
    // R2 has neither a reagent nor a saved header, so a value found here would be left over from
    // R1.
    EXPECT_EQ(lab.session.ReagentInfo.ReagentCode, "");
    EXPECT_EQ(lab.session.ReagentInfo.LocationID, "");
    EXPECT_EQ(lab.session.ResultHeader.AccessionNum, "");
    EXPECT_EQ(lab.session.ResultHeader.lratime, vb::Date());
    EXPECT_FALSE(lab.session.WindowFlags.ViewerEditPressed);
    EXPECT_EQ(lab.session.HostSettings.EntryMode, 1);
}

TEST(Loaders, HaematologyInstrumentResultsAreFoundForOneOrManyRows) {
    LabFixture lab;
    lab.exec("insert into tblabinstrumentdlHemaresult (requestnum, ItemID) values ('R1', 'WBC')");
    lab.exec("insert into tblabinstrumentdlHemaresult (requestnum, ItemID) values ('R2', 'WBC')");
    lab.exec("insert into tblabinstrumentdlHemaresult (requestnum, ItemID) values ('R2', 'RBC')");
    // R0 has no row, R1 has one and R2 has two; a second row must not change the answer.
    const std::pair<const char*, bool> cases[] = {{"R0", false}, {"R1", true}, {"R2", true}};
    for (const auto& [request, found] : cases) {
        lab.session.RequestInfo.RequestNum = request;
        EXPECT_EQ(core::Has_HemaInstrumentResult(), found) << request;
    }
}

TEST(Loaders, ServerDateIsTheServersCurrentTime) {
    LabFixture lab;
    const double now = vb::Date::fromQDateTime(QDateTime::currentDateTime()).serial();
    // A serial counts days, so 2.0 / 86400 allows two seconds between the two clock readings. The
    // server and the test must agree on the local time.
    EXPECT_NEAR(core::Get_ServerDate().serial(), now, 2.0 / 86400);
}

}  // namespace
