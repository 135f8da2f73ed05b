#include "suite/Suite.h"

#include <gtest/gtest.h>

#include "platform/com/Registry.h"
#include "platform/controls/FlexGrid.h"
#include "support/LabFixture.h"

namespace {

TEST(ExamSearch, ASearchKindNotBuiltYetRaisesAClearError) {
    LabFixture lab({.createHost = false});
    const com::ObjectPtr search = com::CreateObject("Harrowen.clslabexams");
    try {
        search->call("showSearchForm", int16_t(7), QString(), QString("A"));
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.description(), "The exam search of kind 7 is not available in this build.");
    }
}

TEST(ResultViewer, ListsThePatientsEarlierResultsNewestFirstAndClosesByEscape) {
    LabFixture lab({.createHost = false});
    lab.seedRequest("R1").exam("H", "U").examCode("URI");
    lab.seedRequest("R2").exam("H", "E").examCode("FEC");
    lab.seedRequest("R3").exam("H", "E").examCode("FEC").hospNum("900002");
    // R3 belongs to another patient and must not be listed. R1 is older and verified, so it comes
    // last and shows "Yes".
    for (const char* values : {"'R1', '900001', 'URI', '2024-01-05 08:30:00', 1",
                               "'R2', '900001', 'FEC', '2024-02-01 09:00:00', 0",
                               "'R3', '900002', 'FEC', '2024-02-02 09:00:00', 0"})
        lab.exec(
            QString("insert into tbLabLogbook (RequestNum, HospNum, LabExamId, SampleSubmitted, Verified) "
                    "values (%1)")
                .arg(values));

    QStringList rows;
    bool stillShown = true;
    lab.user.onShown("frmResultInquiry", [&](ui::Form& w, User& u) {
        auto& grid = *w.control<controls::FlexGridControl>("grdResults").grid();
        for (int r = 1; r < grid.Rows(); ++r)
            rows << QStringList{grid.TextMatrix(r, 0), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3)}.join(
                "|");
        // Visibility is read straight after Escape, inside the handler, so the key itself must
        // have closed the window.
        u.key(w, Qt::Key_Escape);
        stillShown = w.isVisible();
    });

    const com::ObjectPtr viewer = com::CreateObject("mossgate.labresultviewer");
    viewer->put("Idnumber", "ID-1");
    viewer->put("UserId", "E042");
    viewer->put("HospitalNumber", "900001");
    viewer->put("CSNumber", "");
    viewer->put("ViewMode", "0");
    viewer->call("Show_Results");

    // Row 0 holds the headings, so the loop above starts at 1.
    EXPECT_EQ(rows, (QStringList{"R2|Exam FEC|", "R1|Exam URI|Yes"}));
    EXPECT_FALSE(stillShown);
    EXPECT_EQ(viewer->get("HospitalNumber").toString(), "900001");
}

TEST(Suite, LeftOutStandInsCannotBeCreated) {
    // With both options off the fixture registers neither class, so creating either one must raise
    // the can't-create error.
    LabFixture lab({.examSearch = false, .resultViewer = false, .createHost = false});
    for (const char* progId : {"Harrowen.clslabexams", "mossgate.labresultviewer"}) {
        try {
            com::CreateObject(progId);
            ADD_FAILURE() << progId;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::errCantCreate) << progId;
        }
    }
}

}  // namespace
