// The save's date-time texts and the logbook's values, under United States rules whatever the
// workstation's settings.
#include "ContractFixture.h"
#include "core/SaveDateTime.h"
#include "platform/vb/Locale.h"

using contract::ContractTest;

namespace {

// The date comes from the first picker and the time of day from the second, whatever else each
// holds. In the second case the 9:00 in the date picker and the July date in the time picker both
// vanish. Seconds are cut, not rounded: 15:20:45 gives 3:20:00 PM. At exact midnight the logbook
// value is the date alone, while the own text still shows 12:00 AM.
TEST(SaveDateTime, PickerPairGivesTheOwnTextAndTheLogbookValue) {
    struct Case {
        vb::Date date, time;
        const char* text;
        const char* logbook;
    };
    const Case cases[] = {
        {vb::Date::fromParts(2024, 1, 5), vb::Date::fromParts(1899, 12, 30, 15, 20, 45),
         "01/05/2024 03:20 PM", "1/5/2024 3:20:00 PM"},
        {vb::Date::fromParts(2024, 1, 5, 9, 0, 0), vb::Date::fromParts(2023, 7, 1, 0, 0, 0),
         "01/05/2024 12:00 AM", "1/5/2024"},
        {vb::Date::fromParts(2024, 12, 31), vb::Date::fromParts(1899, 12, 30, 12, 0, 59),
         "12/31/2024 12:00 PM", "12/31/2024 12:00:00 PM"},
        {vb::Date::fromParts(2024, 11, 9), vb::Date::fromParts(1899, 12, 30, 0, 1, 0), "11/09/2024 12:01 AM",
         "11/9/2024 12:01:00 AM"},
    };
    // Day-first dates and a 24-hour clock, so a text built from the workstation's settings would
    // read 05/01/2024 and fail.
    vb::Locale british;
    british.shortDate = "dd/MM/yyyy";
    british.longTime = "HH:mm:ss";
    for (bool workstationIsBritish : {false, true}) {
        vb::setWorkstationLocale(workstationIsBritish ? british : vb::usLocale());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const vb::Date moment = core::pickerPairValue(c.date, c.time);
            EXPECT_EQ(core::saveDateTimeText(moment), c.text);
            EXPECT_EQ(core::logbookDateTime(moment), c.logbook);
        }
    }
    // The locale outlives this test and the last pass leaves the British one set, so it is put
    // back for the tests that follow.
    vb::setWorkstationLocale(vb::usLocale());
}

// The logbook statement's values as each window's profile names them.
TEST_F(ContractTest, LogbookStatementCarriesTheProfilesValues) {
    struct Case {
        const char* window;
        QList<com::Variant> afterEmployee;  // values 4 and on
    };
    // Each source holds a different value, so the expected text shows where it was read. frmStool
    // takes its second moment from the finished pair, not the LRA pair, and frmWithCutOff takes
    // all three values from the session's ResultHeader.
    const Case cases[] = {
        // LRA at exactly midnight: the date alone.
        {"frmAPTT", {QString("1/5/2024 3:20:00 PM"), QString("1/5/2024"), QString("S-1")}},
        {"frmStool", {QString("1/5/2024 3:20:00 PM"), QString("1/6/2024 9:05:00 AM"), QString("S-1")}},
        {"frmHistopath",
         {QString("1/5/2024 3:20:00 PM"), QString("1/5/2024"), QString("H-7"), QString("D-9")}},
        {"frmPapsmear", {QString("1/5/2024 3:20:00 PM"), QString("1/5/2024"), QString("C-3"), com::Null}},
        {"frmWithCutOff", {QString("2/1/2024 8:30:00 AM"), QString("2/1/2024"), QString("HDR-1")}},
    };
    session.ResultHeader.samplesubmitted = vb::Date::fromParts(2024, 2, 1, 8, 30, 0);
    session.ResultHeader.lratime = vb::Date::fromParts(2024, 2, 1);
    session.ResultHeader.AccessionNum = "HDR-1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Without this the second case would find the request logged and send no new logbook
        // statement.
        server.exec("delete from tbLabLogbook");
        auto w = std::make_shared<contract::TestWindow>(session, c.window);
        w->Load();
        w->setText("txtAccNum", "S-1");
        w->setText("txtHistopathNum", "H-7");
        w->setText("txtDoctorID", "D-9");
        w->setText("txtCytology", "C-3");
        w->setPicker("dtSubmitted", vb::Date::fromParts(2024, 1, 5));
        w->setPicker("dtSubmittedTime", vb::Date::fromParts(2024, 1, 5, 15, 20, 45));
        w->setPicker("dtLRADate", vb::Date::fromParts(2024, 1, 5));
        w->setPicker("dtLRATime", vb::Date::fromParts(2024, 1, 5, 0, 0, 0));
        w->setPicker("dtFinishedDate", vb::Date::fromParts(2024, 1, 6));
        w->setPicker("dtFinishedTime", vb::Date::fromParts(2024, 1, 6, 9, 5, 0));
        // The search below takes the first match, so statements from loading or from the previous
        // case must be gone.
        trace.clear();
        ASSERT_TRUE(core::Save(*w).run());
        const auto entries = trace.entries();
        const auto log = std::find_if(entries.begin(), entries.end(), [](const ado::TraceEntry& e) {
            return ado::procedureBaseName(e.text) == "Lab_PellocDLL_SaveToLogbook";
        });
        ASSERT_NE(log, entries.end());
        QList<com::Variant> expected = {QString("R100"), QString(""), QString("E01")};
        expected.append(c.afterEmployee);
        ASSERT_EQ(log->parameters.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Null is compared apart from the text, so a Null and an empty string do not pass for
            // each other.
            EXPECT_EQ(log->parameters[i].isNull(), expected[i].isNull()) << i;
            if (!expected[i].isNull()) {
                EXPECT_EQ(log->parameters[i].toText(), expected[i].toText()) << i;
            }
        }
        // The same for every window, even frmWithCutOff, whose logbook time comes from the header.
        EXPECT_EQ(w->ownDateTime, "01/05/2024 03:20 PM");
    }
}

}  // namespace
