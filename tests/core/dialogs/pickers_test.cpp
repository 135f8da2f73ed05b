// The pickers as a user drives them: the search, the pick and its formatting, cancel and close.
#include <gmock/gmock.h>

#include "DialogFixture.h"
#include "core/dialogs/frmListMedTech.h"
#include "core/dialogs/frmSearchInstrument.h"
#include "core/dialogs/frmSearchPatho.h"
#include "platform/controls/Label.h"

using ::testing::ElementsAre;

namespace {

using MedTechPicker = DialogTest;

// The picker searches twice, once for the text set by the caller as it is shown and once for the
// text typed in its own box. The three matches for "Rey" and the header make 4 rows.
TEST_F(MedTechPicker, SearchTextListsTheMatchesUnderTheHeader) {
    core::frmListMedTech picker(session);
    picker.setSearchText("Rey");
    user.onShown<core::frmListMedTech>([&](core::frmListMedTech& w, User& u) {
        controls::FlexGrid& g = grid(w, "grdDispWindow");
        EXPECT_EQ(g.Rows(), 4);
        // The data starts in column 1; column 0 is just a narrow margin, 200 wide against 2200 for
        // the last name.
        EXPECT_EQ(g.TextMatrix(0, 1), " EmployeeID ");
        EXPECT_EQ(g.TextMatrix(0, 5), " License#");
        EXPECT_EQ(g.TextMatrix(1, 2), "Reyes");
        EXPECT_EQ(g.TextMatrix(3, 2), "Reynoso");
        EXPECT_EQ(g.ColWidth(0), 200);
        EXPECT_EQ(g.ColWidth(2), 2200);
        // The caller's search text is used for the query but is not copied into the box.
        EXPECT_EQ(text(w, "txtSearchStr"), "");
        EXPECT_EQ(w.control<controls::Label>("lblTotal").Caption(), "0");
        // A new search from the box replaces the whole list.
        u.type(w.control("txtSearchStr"), "Dela");
        u.key(w.control("txtSearchStr"), Qt::Key_Return);
        EXPECT_EQ(g.TextMatrix(1, 2), "Dela Cruz");
        // The header and one match. Rows left over from the first search would keep the count at
        // 4.
        EXPECT_EQ(g.Rows(), 2);
        u.press(w.control("cmdSearch"));
    });
    picker.Show();
    const QList<ado::TraceEntry> calls = trace().entries();
    // Exactly one call for each search, so showing the picker does not query a second time.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].text, "LABORATORY..Lab_SearchMedTech");
    EXPECT_EQ(calls[0].parameters, QList<com::Variant>{com::Variant(QString("Rey"))});
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

// One pick: the search text, how far to move down, and the values the picker must return
// afterwards.
struct MedTechPick {
    const char* search;
    int downs;  // rows moved down from the first
    const char* id;
    const char* name;
    const char* licence;
};

class MedTechPicks : public DialogTest, public ::testing::WithParamInterface<MedTechPick> {};

// Enter takes the current row, which is the first data row until the user moves. A search without
// matches still leaves one blank row, and Enter picks that too: Picked is true, the ID is empty,
// and the name is ",  ", the comma and the two separating spaces with nothing around them.
TEST_P(MedTechPicks, EnterInTheListPicksTheCurrentRow) {
    const MedTechPick& p = GetParam();
    core::frmListMedTech picker(session);
    picker.setSearchText(p.search);
    user.onShown<core::frmListMedTech>([&](core::frmListMedTech& w, User& u) {
        EXPECT_EQ(grid(w, "grdDispWindow").TextMatrix(0, 2), " LastName ");  // also over no rows
        for (int i = 0; i < p.downs; ++i) u.key(w.control("grdDispWindow"), Qt::Key_Down);
        u.key(w.control("grdDispWindow"), Qt::Key_Return);
    });
    picker.Show();
    EXPECT_TRUE(picker.Picked());
    EXPECT_EQ(picker.MedTechID(), p.id);
    EXPECT_EQ(picker.MedTech(), p.name);
    EXPECT_EQ(picker.MedTechLicense(), p.licence);
    // The pick closes the window, yet its values stay readable on the picker object.
    EXPECT_FALSE(picker.Visible());
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MedTechPicks,
    ::testing::Values(MedTechPick{"Dela", 0, "MT1", "Dela Cruz, Maria Santos", "RMT 101"},
                      MedTechPick{"Rey", 0, "MT2", "Reyes, Jose ", "RMT 102"},    // no middle name
                      MedTechPick{"Rey", 1, "MT3", "Reyna, Ana Lim", "RMT 103"},  // ID trimmed
                      MedTechPick{"Zz", 0, "", ",  ", ""}));                      // a blank row

// The three steps are used in the order they are registered, one for each Show: a pick, then
// cmdSearch, then closing the window.
TEST_F(MedTechPicker, CancelAndCloseReturnTheEarlierPick) {
    core::frmListMedTech picker(session);
    picker.setSearchText("Dela");
    user.onShown<core::frmListMedTech>(
        [](core::frmListMedTech& w, User& u) { u.key(w.control("grdDispWindow"), Qt::Key_Return); });
    user.onShown<core::frmListMedTech>(
        [](core::frmListMedTech& w, User& u) { u.press(w.control("cmdSearch")); });
    user.onShown<core::frmListMedTech>([](core::frmListMedTech& w, User&) { w.close(); });
    picker.Show();
    // The later lists hold other people, so MT1 can only come from the first pick.
    picker.setSearchText("Rey");
    for (int use = 0; use < 2; ++use) {
        picker.Show();
        // Picked tells about the latest Show alone, while the ID and name keep the last real pick.
        // A caller must therefore test Picked before using them.
        EXPECT_FALSE(picker.Picked());
        EXPECT_EQ(picker.MedTechID(), "MT1");
        EXPECT_EQ(picker.MedTech(), "Dela Cruz, Maria Santos");
    }
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

using PathologistPicker = DialogTest;

// An empty search text matches everyone of the chosen kind. Of the four doctors, D1 is not marked
// as a pathologist, which leaves three rows and the header.
TEST_F(PathologistPicker, PathologistsOnlyWithAnEmptySearchAndTheShownName) {
    core::frmSearchPatho picker(session);
    picker.setIsPathologist("True");
    picker.setSearchText("");
    user.onShown<core::frmSearchPatho>([&](core::frmSearchPatho& w, User& u) {
        controls::FlexGrid& g = grid(w, "grdResults");
        EXPECT_EQ(g.Rows(), 4);  // the header and the three pathologists
        EXPECT_EQ(g.TextMatrix(1, 0), "P1");
        EXPECT_EQ(g.ColWidth(0), 1000);
        EXPECT_EQ(g.ColWidth(4), 2000);
        u.press(w.control("cmdSelect"));
    });
    picker.Show();
    // "True" is sent to the search as "2"; "False" is sent as "1", as the next test shows.
    EXPECT_EQ(trace().entries().at(0).parameters,
              (QList<com::Variant>{com::Variant(QString("2")), com::Variant(QString(""))}));
    EXPECT_TRUE(picker.Picked());
    EXPECT_EQ(picker.ResultCode(), com::Variant(QString("P1")));
    EXPECT_EQ(picker.ResultText(), com::Variant(QString("PF: De Leon, Teresa Manalo")));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

// The ID keeps its trailing space, unlike the technologist picker's, so trimming is left to the
// caller. The middle name is not trimmed either, hence the two spaces before Ocampo and the one
// after.
TEST_F(PathologistPicker, DoctorsSearchTheirLastNameAndKeepTheIdAsItStands) {
    core::frmSearchPatho picker(session);
    picker.setIsPathologist("False");
    picker.setSearchText("Sam");
    user.onShown<core::frmSearchPatho>(
        [](core::frmSearchPatho& w, User& u) { u.key(w.control("grdResults"), Qt::Key_Return); });
    picker.Show();
    EXPECT_EQ(trace().entries().at(0).parameters.at(0), com::Variant(QString("1")));
    EXPECT_EQ(picker.ResultCode(), com::Variant(QString("P5 ")));
    EXPECT_EQ(picker.ResultText(), com::Variant(QString("PF: Samonte, Jaime  Ocampo ")));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

// Closing the window over an empty result keeps the earlier P2. Select over an empty result must
// give empty strings for both values, which is checked on a new picker that has no earlier pick.
TEST_F(PathologistPicker, SelectWithNothingFoundEmptiesAndTheCloseBoxKeeps) {
    core::frmSearchPatho picker(session);
    picker.setIsPathologist("True");
    picker.setSearchText("Santos");
    user.onShown<core::frmSearchPatho>(
        [](core::frmSearchPatho& w, User& u) { u.press(w.control("cmdSelect")); });
    picker.Show();
    ASSERT_EQ(picker.ResultCode(), com::Variant(QString("P2")));

    picker.setSearchText("Nobody");
    user.onShown<core::frmSearchPatho>([](core::frmSearchPatho& w, User&) { w.close(); });
    picker.Show();
    EXPECT_FALSE(picker.Picked());
    EXPECT_EQ(picker.ResultCode(), com::Variant(QString("P2")));

    core::frmSearchPatho fresh(session);
    fresh.setSearchText("Nobody");
    user.onShown<core::frmSearchPatho>(
        [](core::frmSearchPatho& w, User& u) { u.press(w.control("cmdSelect")); });
    fresh.Show();
    EXPECT_EQ(fresh.ResultCode(), com::Variant(QString("")));
    EXPECT_EQ(fresh.ResultText(), com::Variant(QString("")));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

using InstrumentPicker = DialogTest;

// Column 2 has width 0, so the user does not see the name, but the pick still returns it. The ID
// is trimmed from "  I2 " to "I2", while the reagent code keeps its trailing space.
TEST_F(InstrumentPicker, ListsEveryInstrumentWithTheNameHiddenAndPicksTrimmed) {
    server.exec(
        "insert into tbLabInstrumentName (InstrumentID, InstrumentName, ReagentCode) values "
        "('I1', 'Analyzer One', 'RG-1'), ('  I2 ', 'Analyzer Two', 'RG-2 '), ('I3', 'Three', ''), "
        "('I4', 'Four', ''), ('I5', 'Five', '')");
    // The two queries compared at the end must be the only entries in the trace.
    trace().clear();
    core::frmSearchInstrument picker(session);
    user.onShown<core::frmSearchInstrument>([&](core::frmSearchInstrument& w, User& u) {
        controls::FlexGrid& g = grid(w, "grdInstrument");
        EXPECT_EQ(g.Rows(), 6);
        EXPECT_EQ(g.ColWidth(1), 2500);
        EXPECT_EQ(g.ColWidth(2), 0);
        u.key(w.control("grdInstrument"), Qt::Key_Down);
        u.press(w.control("cmdSelect"));
    });
    user.onShown<core::frmSearchInstrument>(
        [](core::frmSearchInstrument& w, User& u) { u.press(w.control("cmdClose")); });
    picker.Show();
    EXPECT_EQ(picker.InstrumentID(), "I2");
    EXPECT_EQ(picker.InstrumentName(), "Analyzer Two");
    EXPECT_EQ(picker.ReagentCode(), "RG-2 ");
    picker.Show();
    EXPECT_FALSE(picker.Picked());
    EXPECT_EQ(picker.InstrumentID(), "I2");
    // The query runs again on each Show, so an instrument added in between would be listed.
    EXPECT_THAT(trace().calls(), ElementsAre("select * from LABORATORY.dbo.tbLabInstrumentName",
                                             "select * from LABORATORY.dbo.tbLabInstrumentName"));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

// Here Select over an empty list does not count as a pick, whereas Enter on the technologist
// picker's blank row does.
TEST_F(InstrumentPicker, SelectWithNoInstrumentsLeavesTheValues) {
    core::frmSearchInstrument picker(session);
    user.onShown<core::frmSearchInstrument>(
        [](core::frmSearchInstrument& w, User& u) { u.press(w.control("cmdSelect")); });
    picker.Show();
    EXPECT_FALSE(picker.Picked());
    EXPECT_EQ(picker.InstrumentID(), "");
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

}  // namespace
