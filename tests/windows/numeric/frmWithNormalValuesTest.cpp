// The numeric window as a technologist uses it, from the host's Show_Pelloc: a three-examination
// profile typed in SI units with the conventional values following as typed, saved, signed off,
// printed and reopened; conventional entry; the F4 normal-value pick; the instrument-results path;
// previous results; the reagent posted once.
#include <QLabel>

#include "core/dialogs/frmReportViewer.h"
#include "frmWithNormalValuesFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "support/PdfText.h"
#include "support/ResultWindowFixture.h"

using numeric::frmWithNormalValues;

namespace {

// Handlers are registered before Show_Pelloc is called, because the window and the dialogs behind
// it open while that call runs. The checks on controls therefore sit inside the handlers, and the
// checks on the database follow the call. The test makes two passes over request R-P1: the first
// types and signs off, the second opens it with EditMode set and only reads.
TEST_F(NumericWindow, ProfileTypedInSiIsSavedVerifiedPrintedAndReopened) {
    // Must come before the call: pressing cmdPrint below leads into the sign-off and the report,
    // and both need their answers ready by then.
    signOffAndCloseReport();
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        activate(w);
        // ASSERT rather than EXPECT, since the loops below address rows 1 to 3 and mean nothing on
        // a grid of another size.
        ASSERT_EQ(w.ExamRowCount(), 3);
        u.type(w.control("txtAccNum"), "s-1");
        // The box turns typed letters into capitals, so the accession number is compared, and
        // later read back, as S-1.
        EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "S-1");
        w.control<controls::ComboBox>("xcboMethod").setText("Enzymatic");
        for (int r = 1; r <= 3; ++r) {
            const ExamRow& row = profileRows[r - 1];
            typeInCell(w, r, frmWithNormalValues::colSIResult, row.typed);
            // Read right after the typing, with no save or leave step in between: the conventional
            // column follows the entry at once. Row 1 turns 5.5 into 99, a ratio of 18.
            EXPECT_EQ(cell(w, r, frmWithNormalValues::colConvResult), row.converted) << row.code;
        }
        // Moving back through the cells recomputes nothing.
        typeInCell(w, 1, frmWithNormalValues::colSIResult, "");
        // Typing an empty text just makes the cell current again. If entering a cell counted as an
        // edit, the converted value could change here although the user altered nothing.
        EXPECT_EQ(cell(w, 1, frmWithNormalValues::colConvResult), "99");
        u.press(w.control("cmdPrint"));
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();

    // The flag is read back as the text True, not as 1, so comparisons in these tests use that
    // word.
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R-P1'"), "True");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultNValues where RequestNum = 'R-P1'"), "3");
    // The converted value is stored as the grid showed it, with its four decimals.
    EXPECT_EQ(
        lab.query("select CResult from tbLabResultNValues where RequestNum = 'R-P1' and ItemId = 'CHO'"),
        "1801.8018");
    EXPECT_EQ(lab.query("select count(*) from tbLabSignOff where RequestNum = 'R-P1'"), "1");
    // The user log lives in another database than the results, hence the BUILD_FILE.. prefix. The
    // activity text carries the request number at its end, and exactly one entry is expected for
    // the whole profile, not one per row.
    EXPECT_EQ(
        lab.query(
            "select count(*) from BUILD_FILE..tbUserLog where Activity = 'Saved Result. CS-90001-R-P1'"),
        "1");
    EXPECT_EQ(spooled().size(), 0) << "the report was shown in the viewer, not printed";

    // Reopened for editing: the saved values, the method and the units come back.
    lab.host->put("EditMode", true);
    // This handler types nothing before it reads, so each value it finds was loaded from what the
    // first pass saved.
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User&) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(cell(w, r, frmWithNormalValues::colSIResult), profileRows[r - 1].typed);
            EXPECT_EQ(cell(w, r, frmWithNormalValues::colConvResult), profileRows[r - 1].converted);
            EXPECT_EQ(cell(w, r, frmWithNormalValues::colSIUnit), "mmol/L");
            EXPECT_EQ(cell(w, r, frmWithNormalValues::colConvUnit), "mg/dL");
        }
        EXPECT_EQ(w.control<controls::ComboBox>("xcboMethod").Text(), "Enzymatic");
        EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "S-1");
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
}

TEST_F(NumericWindow, ConventionalEntryConvertsBackToSi) {
    // The setting has to be in the table before the window opens. It makes the conventional column
    // the one that is typed in.
    lab.exec("insert into tbLabSetUp (UseConventional) values ('1')");
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User&) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        activate(w);
        typeInCell(w, 1, frmWithNormalValues::colConvResult, "99");
        // The reverse of the SI entry, with the same ratios: 99 / 18 gives 5.5, and 132.6 / 88.4
        // gives 1.5 in the next row.
        EXPECT_EQ(cell(w, 1, frmWithNormalValues::colSIResult), "5.5");
        typeInCell(w, 2, frmWithNormalValues::colConvResult, "132.6");
        EXPECT_EQ(cell(w, 2, frmWithNormalValues::colSIResult), "1.5");
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
}

TEST_F(NumericWindow, F4PicksANormalValueSetForTheCurrentRowOnly) {
    // Range, unit and factor are chosen to differ from what the row shows at first, so the checks
    // after F4 can tell a copied value from an old one.
    lab.exec(
        "insert into tbLabNValueSets (SetCode, ExamCode, sNValue, sMin, sMax, sUnit, CNValue, CUnit, Factor) "
        "values ('NV-1', 'CRE', '60 - 110', '60', '110', 'umol/L', '0.7 - 1.2', 'mg/dL', '0.0113')");
    // F4 opens this dialog while the outer window's handler is still running, so its answer is
    // registered first. It picks row 1 of the search grid and confirms.
    lab.user.onShown("frmExamSearch", [](ui::Form& d, User& u) {
        d.control<controls::FlexGridControl>("grdSearch").grid()->setRow(1);
        u.press(d.control("cmdSelect"));
    });
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        activate(w);
        typeInCell(w, 2, frmWithNormalValues::colSIResult, "88");
        // The pick goes to the current row, which is row 2 because the result was typed there just
        // before. The typed 88 has to survive the change of unit and factor around it.
        u.key(w.control("grdEntry"), Qt::Key_F4);
        EXPECT_EQ(cell(w, 2, frmWithNormalValues::colSINormal), "60 - 110");
        EXPECT_EQ(cell(w, 2, frmWithNormalValues::colSIUnit), "umol/L");
        EXPECT_EQ(cell(w, 2, frmWithNormalValues::colFactor), "0.0113");
        EXPECT_EQ(cell(w, 2, frmWithNormalValues::colSIResult), "88") << "the result stays";
        EXPECT_EQ(cell(w, 1, frmWithNormalValues::colSINormal), "1 - 9") << "other rows stay";
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
}

}  // namespace

namespace {

TEST_F(NumericWindow, InstrumentResultsOnlyPrintAndSaveNothing) {
    // A result row from the instrument table for the same request, together with EditMode below,
    // leads into the instrument path. Nothing is typed in this test.
    lab.exec(
        "insert into tblabinstrumentdlHemaresult (requestnum, ItemID, Result) values ('R-P1', 'GLU', '5')");
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) { u.press(f.control("cmdPrint")); });
    lab.host->put("EditMode", true);
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
    // The recorded calls are joined into one text, so the procedure name is found in any call,
    // whatever its arguments are.
    EXPECT_FALSE(lab.calls().join(' ').contains("SaveResultWithNormalValues"));
    EXPECT_FALSE(lab.calls().join(' ').contains("spBuild_LogUserUpdate"))
        << "nothing was saved, nothing logged";
}

TEST_F(NumericWindow, RowsAndReagentSaveInOneTransactionPostingTheReagentOnce) {
    // The rows up to the update form one chain that the posting follows: the reagent's name and
    // code, its link to exam PRF, the item and quantity it uses up, and the stock item itself. The
    // codes RG-1 and IT-1 must agree across the tables.
    lab.exec("insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent) values ('RG-1', 'Glucose Kit')");
    lab.exec(
        "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values ('PRF', 'RG-1', 'LOC-1')");
    lab.exec(
        "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values ('PRF', 'RG-1', "
        "'IT-1', 2)");
    lab.exec(
        "insert into Inventory..tbItem (ItemCode, ItemName, Unit, Price) values ('IT-1', 'Kit', 'pc', 5)");
    lab.exec("update tbLabExam set WithReagent = 1 where Code = 'PRF'");
    // Removes the links of the other examinations, so that the reagents left to choose from belong
    // to PRF.
    lab.exec("delete from tbLabExamReagent where ExamCode <> 'PRF'");
    signOffAndCloseReport();
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        // The entry is added before index 0 is chosen, because a list index can be set only when
        // an entry stands there.
        w.control<controls::ComboBox>("cboReagent").setText("Glucose Kit");
        w.control<controls::ComboBox>("cboReagent").AddItem("Glucose Kit");
        w.control<controls::ComboBox>("cboReagent").setListIndex(0);
        u.press(w.control("cmdPrint"));
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
    // The stock checks below depend on the reagent having been resolved from its name to its code,
    // so the test stops here if it was not.
    ASSERT_EQ(lab.session.ReagentInfo.ReagentCode, "RG-1");
    // The stock card refers to the request by its number with an L in front: R-P1 becomes LR-P1.
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard where RefNum = 'LR-P1'"), "1");
    const QStringList calls = lab.calls();
    // The profile has three rows but one reagent, so the posting must not be repeated with each
    // saved row.
    EXPECT_EQ(calls.filter("Drug_AddStockCard").size(), 1);
    // The position in the list of calls stands for time: the stock card has to come after the
    // transaction was begun, so that it shares the fate of the result rows.
    EXPECT_LT(calls.indexOf("BeginTrans"), calls.indexOf(calls.filter("Drug_AddStockCard").value(0)));
}

TEST_F(NumericWindow, AFailedRowSaveLeavesNothingAndKeepsTheEntries) {
    // The trigger refuses the CHO row alone. CHO is the third row and gets no entry here, so the
    // failure also shows that rows without a typed result are sent. Any row accepted before it
    // must disappear again.
    lab.exec(
        "create trigger failRow before insert on tbLabResultNValues when new.ItemId = 'CHO' "
        "begin select raise(abort, 'row refused'); end");
    // The answer to the error message is set up in advance, because the message appears while
    // cmdSave is being pressed.
    lab.user.answer(ui::App::Title(), ui::vbOK);
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        activate(w);
        typeInCell(w, 1, frmWithNormalValues::colSIResult, "5.5");
        u.press(w.control("cmdSave"));
        // Checked inside the handler, right after the failed save, while the window can still be
        // asked. The typed 5.5 must remain so that the user can try again.
        EXPECT_TRUE(w.Visible()) << "the window stays open";
        EXPECT_EQ(cell(w, 1, frmWithNormalValues::colSIResult), "5.5");
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    ASSERT_FALSE(lab.user.messages().empty());
    EXPECT_TRUE(lab.user.messages().back().text.startsWith("ERROR: "));
    // Results, logbook and user log are all counted, since a rollback that covered the result rows
    // alone would leave a logbook entry for a request without results.
    EXPECT_EQ(lab.query("select count(*) from tbLabResultNValues where RequestNum = 'R-P1'"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R-P1'"), "0");
    EXPECT_EQ(lab.query("select count(*) from BUILD_FILE..tbUserLog"), "0");
}

TEST_F(NumericWindow, AClerkNeverSendsAVerifiedRow) {
    // The single difference from the signed-off path is this host value. The logbook row is still
    // written, but with Verified as False, although the same sign-off answers are registered.
    lab.host->put("Clerk", true);
    signOffAndCloseReport();
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) { u.press(f.control("cmdPrint")); });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R-P1'"), "False");
}

// The shared drawing check of the result-window fixture, for this window's own fixture.
struct Drawing : testsupport::ResultWindowTest {
    using ResultWindowTest::expectDrawnWithoutClipping;
};

// A filled profile draws whole: every shown control inside its container, every label's text
// fitting it. With QUILLET_SCREENSHOT_DIR set, the window is saved there as a picture.
TEST_F(NumericWindow, AFilledProfileIsDrawnWithoutClipping) {
    // The window is built directly instead of through the host, so the test takes the steps
    // itself. The request number must be in the session before Fill_Results, which fills the grid
    // for that request.
    frmWithNormalValues w(lab.session);
    lab.session.RequestInfo.RequestNum = "R-P1";
    w.Load();
    w.Fill_Results();
    w.show();
    activate(w);
    for (int r = 1; r <= 3; ++r) typeInCell(w, r, frmWithNormalValues::colSIResult, profileRows[r - 1].typed);
    // Confirms that the last row really holds its longest value before the drawing is judged; an
    // empty grid would say little about clipping.
    EXPECT_EQ(cell(w, 3, frmWithNormalValues::colConvResult), "1801.8018");
    // The proficiency number and the reagent list lie below their frames' edges, out of sight.
    Drawing::expectDrawnWithoutClipping(w, "frmWithNormalValues", {"Label2(2)", "txtProfNum", "frmReagent"});
    w.Unload();
}

// What the other result column receives as a result is typed: a text that is not a number
// empties it, a factor 0 without operator copies the text, and a deleted result empties it.
TEST_F(NumericWindow, OtherResultFollowsTextsThatAreNotConverted) {
    // Both changes concern CRE, the profile's second row, and must be made before the window reads
    // the examinations. Rows 1 and 3 keep their normal conversion.
    lab.exec("update tbLabExamNValues set Factor = '0' where Code = 'CRE'");
    lab.exec("update tbLabExam set Operator = '' where Code = 'CRE'");
    struct Case {
        int row;
        const char* typed;
        int backspaces;
        const char* other;
    };
    // Row 1 takes a text that is no number and leaves the other column empty. Row 2, with factor 0
    // and no operator, copies 7.25 unchanged. Row 3 takes 5 and one Backspace, so its converted
    // value must vanish with the entry.
    const Case cases[] = {{1, "POSITIVE", 0, ""}, {2, "7.25", 0, "7.25"}, {3, "5", 1, ""}};
    lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User&) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        activate(w);
        for (const Case& c : cases) {
            typeInCell(w, c.row, frmWithNormalValues::colSIResult, c.typed);
            for (int k = 0; k < c.backspaces; ++k) {
                // The key is sent to the window, not to a named control, so it reaches whatever
                // has the focus, here the cell being edited. The events are settled before the
                // other column is read.
                QTest::keyClick(w.windowHandle(), Qt::Key_Backspace);
                User::settle();
            }
            EXPECT_EQ(cell(w, c.row, frmWithNormalValues::colConvResult), c.other) << c.typed;
        }
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
}

// Each hint shows its whole text on one line, ending before its key.
TEST_F(NumericWindow, HintLinesShowTheirWholeText) {
    lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User&) {
        for (int i = 0; i < 4; ++i) {
            auto* hint = qobject_cast<QLabel*>(f.control(QString("lblHint(%1)").arg(i)).widget());
            auto* key = qobject_cast<QLabel*>(f.control(QString("lblKey(%1)").arg(i)).widget());
            ASSERT_TRUE(hint && key);
            // The advance is the width the text needs in the label's own font; if it exceeded the
            // label's width, the end of the hint would be cut off.
            EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()), hint->width())
                << hint->text().toStdString();
            // right() is the last pixel inside the label, x + width - 1. A hint at x 10 with width
            // 90 ends at 99, so a key label starting at 100 passes.
            EXPECT_LE(hint->geometry().right(), key->x()) << i;
            EXPECT_LE(key->fontMetrics().horizontalAdvance(key->text()), key->width()) << i;
            EXPECT_LE(key->geometry().right(), f.control("cmdMultiLine").widget()->x()) << i;
        }
        f.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
}

}  // namespace

namespace {

// The whole path from the host: typed, verified, signed off, printed from the viewer, reopened.
TEST_F(NumericWindow, FromTheHostAProfileIsVerifiedSignedOffPrintedFromTheViewerAndReopened) {
    // The dialogs are answered one by one here instead of through the shared helper, because the
    // viewer's cmdverifyPrint has to be pressed for a page to reach the spool folder.
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.press(v.control("cmdverifyPrint")); });
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        activate(w);
        for (int r = 1; r <= 3; ++r)
            typeInCell(w, r, frmWithNormalValues::colSIResult, profileRows[r - 1].typed);
        u.press(w.control("cmdPrint"));
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R-P1'"), "True");
    // ASSERT, because the first spooled name is used below to open the page.
    ASSERT_EQ(spooled().size(), 1) << "the viewer's print went to the spool folder";

    // The printed page: the patient and request, the release date from the logbook, each
    // examination with its SI and conventional values, and the sign-off with the technologist and
    // the section's pathologist.
    const QString page = testsupport::pdfText(QDir(lab.dir.filePath("spool")).filePath(spooled()[0]));
    // The date is taken from the logbook rather than from the clock, so the test compares the page
    // with what was saved.
    const QString released =
        lab.query("select strftime('%m/%d/%Y', LRADate) from tbLabLogbook where RequestNum = 'R-P1'");
    // A date as mm/dd/yyyy has ten characters. With an empty date, the expected text would shrink
    // to the bare heading and no longer prove anything.
    ASSERT_EQ(released.size(), 10) << released.toStdString();
    QStringList expected = {
        "R-P1",       "Released: " + released, "Maria Dela Cruz", "Medical Technologist", "Teresa De Leon",
        "Pathologist"};
    for (const ExamRow& row : profileRows)
        expected << QString("Exam ") + row.code << row.typed << row.converted;
    // Each text is looked for anywhere on the page; its place or order is not checked. On failure
    // the whole page text is printed.
    for (const QString& t : expected)
        EXPECT_TRUE(page.contains(t)) << t.toStdString() << " in\n" << page.toStdString();

    lab.host->put("EditMode", true);
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User&) {
        auto& w = static_cast<frmWithNormalValues&>(f);
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(cell(w, r, frmWithNormalValues::colConvResult), profileRows[r - 1].converted);
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
}

}  // namespace
