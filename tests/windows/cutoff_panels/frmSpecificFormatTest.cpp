// The specific-format window as a technologist uses it: the examination's items on two tabs,
// results typed against them, saved with one statement per item in one transaction, signed off,
// printed and reopened; the item split; a failing row statement taking everything back.
#include <gmock/gmock.h>

#include <QTextDocument>

#include "CutOffFixture.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/report/Viewer.h"
#include "suite/ExamEntry.h"
#include "windows/cutoff_panels/frmSpecificFormat.h"

using cutoff_panels::frmSpecificFormat;
using ::testing::HasSubstr;

namespace {

const QString kSave = QStringLiteral("Lab_PellocDLL_SaveIndividualResultEntries");
const QStringList kItems = {"CSF Glucose (mmol/L)", "CSF Total Protein (g/L)", "CSF Chloride (mmol/L)"};

class SpecificFormat : public CutOffWindow {
protected:
    void open(const QString& request, std::function<void(frmSpecificFormat&, User&)> step) {
        openIn<frmSpecificFormat>(request, "frmSpecificFormat", std::move(step));
    }
    static suite::ExamEntry& grid(frmSpecificFormat& w, int i) {
        return w.control<suite::ExamEntry>(QString("ExamEntry(%1)").arg(i));
    }
    static QStringList items(frmSpecificFormat& w, int i) {
        QStringList out;
        for (int r = 1; r < grid(w, i).Rows(); ++r) out << grid(w, i).TextMatrix(r, 0);
        return out;
    }
    // The header and the results of grid 0, as typed (the sample number last: leaving it moves
    // the focus on to the received date).
    static void enterResults(frmSpecificFormat& w, User& u) {
        u.type(w.control("txtMethod"), "Enzymatic");
        u.type(w.control("txtRemarks"), "Clear sample");
        u.type(w.control("txtAccNum"), "CSF-77");
        w.control<controls::SSTab>("SSTab1").setTab(1);
        const QStringList results = {"3.1", "0.35", "<100"};
        for (int r = 0; r < 3; ++r) enter(grid(w, 0), r + 1, 1, results[r]);
    }
    // Results in grid 1 (the first tab), its second item left empty.
    static void enterSecondColumn(frmSpecificFormat& w, User& u) {
        u.pressTab(w.control("SSTab1"), 0);
        enter(grid(w, 1), 1, 1, "2.9");
        enter(grid(w, 1), 3, 1, "118");
    }
    static QStringList results(frmSpecificFormat& w, int i) {
        QStringList out;
        for (int r = 1; r < grid(w, i).Rows(); ++r) out << grid(w, i).TextMatrix(r, 1);
        return out;
    }
    QString request() { return requestOf("CSFCHEM"); }
    // The saved items of a request as "grid:position:result", in their order.
    QString savedItems(const QString& req) {
        return lab.query(
            "select group_concat(GridNum || ':' || Position || ':' || Result, ' ') from "
            "(select * from tbLabResultSpecific where RequestNum = ? order by Position)",
            {req});
    }
};

// Both grids hold the three items, tab 2 (grid 0) in front; Print saves six rows (grid 0 first,
// positions 0 to 5) after one logbook row, verifies, signs off and prints the six subreports under
// the department's caption; reopening shows the saved header and each grid's items with the
// results typed against them.
TEST_F(SpecificFormat, ItemsSavedVerifiedPrintedAndReopened) {
    const QString req = request();
    ASSERT_FALSE(req.isEmpty());
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    QString caption;
    lab.user.onShown<core::frmReportViewer>([&](auto& v, User& u) {
        caption = v.Caption();
        u.press(v.control("cmdverifyPrint"));
    });
    open(req, [](frmSpecificFormat& w, User& u) {
        EXPECT_EQ(w.control<controls::SSTab>("SSTab1").Tab(), 1);
        EXPECT_EQ(items(w, 0), kItems);
        EXPECT_EQ(items(w, 1), kItems);
        EXPECT_EQ(grid(w, 0).RowHeight(1), 800);
        EXPECT_EQ(w.LastRow, 5);
        enterResults(w, u);
        enterSecondColumn(w, u);
        u.press(w.control("cmdPrint"));
    });
    QStringList steps = saveSteps();
    ASSERT_GE(steps.size(), 3);
    EXPECT_EQ(steps.mid(0, 3),
              QStringList({"BeginTrans", "check", "Laboratory..Lab_PellocDLL_SaveToLogbook"}));
    EXPECT_EQ(steps.count(kSave), 6);
    EXPECT_EQ(steps.mid(steps.size() - 3),
              QStringList({"check", "laboratory..LAB_Save_VerifyResults", "CommitTrans"}));
    const QList<QStringList> rows = valuesOf(kSave);
    ASSERT_EQ(rows.size(), 6);
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        const QStringList& v = rows[p];
        ASSERT_EQ(v.size(), 26);
        EXPECT_EQ(v[0], req);
        EXPECT_EQ(v[5], QStringList({"3.1", "0.35", "<100", "2.9", "", "118"})[p]);
        EXPECT_EQ(v[13], "Clear sample");
        EXPECT_EQ(v[14], "CSF-77");
        EXPECT_EQ(v[17], kItems[p % 3]);
        EXPECT_EQ(v[18], QString::number(p));
        EXPECT_EQ(v[19], "CSFCHEM");
        EXPECT_EQ(v[23], p < 3 ? "1" : "2");
        EXPECT_EQ(v[24], "Enzymatic");
        for (int k : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22}) EXPECT_EQ(v[k], "") << k;
    }
    EXPECT_EQ(lab.query("select count(*) from tbLabResultSpecific where RequestNum = ?", {req}), "6");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = ?", {req}), "True");
    EXPECT_EQ(caption, "Department of Laboratory Medicine");
    const std::string text = printed().toStdString();
    for (const char* t :
         {"CSF Glucose (mmol/L)", "3.1", "0.35", "<100", "CSF-77", "Enzymatic", "Clear sample"})
        EXPECT_THAT(text, HasSubstr(t));

    EXPECT_EQ(savedItems(req), "1:0:3.1 1:1:0.35 1:2:<100 2:3:2.9 2:4: 2:5:118");

    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.key(v, Qt::Key_Escape); });
    open(req, [](frmSpecificFormat& w, User& u) {
        EXPECT_EQ(items(w, 0), kItems);
        EXPECT_EQ(items(w, 1), kItems);
        EXPECT_EQ(results(w, 0), QStringList({"3.1", "0.35", "<100"}));
        EXPECT_EQ(results(w, 1), QStringList({"2.9", "", "118"}));
        EXPECT_EQ(grid(w, 1).RowHeight(3), 800);
        EXPECT_EQ(w.LastRow, 5);
        EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "CSF-77");
        EXPECT_EQ(w.control<controls::TextBox>("txtMethod").Text(), "Enzymatic");
        EXPECT_EQ(w.control<controls::RichTextBoxControl>("txtRemarks").box()->Text(), "Clear sample");
        u.pressTab(w.control("SSTab1"), 0);
        enter(grid(w, 1), 2, 1, "4.0");
        u.press(w.control("cmdSave"));
    });
    EXPECT_EQ(savedItems(req), "1:0:3.1 1:1:0.35 1:2:<100 2:3:2.9 2:4:4.0 2:5:118");
}

// Save sends no verification, Verify sends it; the simple controller shows the report after
// either (closed here without the viewer's own verification).
TEST_F(SpecificFormat, SaveAndVerify) {
    for (const auto& [button, verified] : {std::pair{"cmdSave", false}, std::pair{"cmdVerify", true}}) {
        SCOPED_TRACE(button);
        lab.exec("delete from tbLabLogbook where RequestNum = ?", {request()});
        lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
        QString report;
        lab.user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
            report = v.crViewer1().document()->toPlainText();
            u.key(v, Qt::Key_Escape);
        });
        open(request(), [button](frmSpecificFormat& w, User& u) {
            enterResults(w, u);
            u.press(w.control(button));
        });
        EXPECT_EQ(valuesOf("laboratory..LAB_Save_VerifyResults").size(), verified ? 1 : 0);
        EXPECT_THAT(report.toStdString(), HasSubstr("0.35"));
    }
}

// A row statement that fails rolls back the logbook row, the header and the rows written before
// it, says so, and keeps the window open with the entries.
TEST_F(SpecificFormat, FailingRowRollsBackEverything) {
    const QString req = request();
    lab.exec(
        "create trigger failFifth before insert on tbLabResultSpecific when new.Position = 4 "
        "begin select raise(abort, 'disk full'); end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    open(req, [](frmSpecificFormat& w, User& u) {
        enterResults(w, u);
        u.press(w.control("cmdSave"));
        EXPECT_EQ(grid(w, 0).TextMatrix(2, 1), "0.35");
        u.press(w.control("cmdExam(1)"));
    });
    ASSERT_FALSE(lab.user.messages().empty());
    EXPECT_THAT(lab.user.messages().back().text.toStdString(), HasSubstr("Data was not saved! Error: ["));
    EXPECT_EQ(lab.query("select count(*) from tbLabResultSpecific where RequestNum = ?", {req}), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultHeader where RequestNum = ?", {req}), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = ?", {req}), "0");
}

// The item cell split: one item per line, the last line break optional, blank lines left out.
TEST(SpecificItems, SplitAtLineBreaks) {
    struct Case {
        const char* cell;
        QStringList items;
    };
    const std::vector<Case> cases = {
        {"A\r\nB\r\nC\r\n", {"A", "B", "C"}},
        {"A\r\nB\r\nC", {"A", "B", "C"}},
        {"A\r\n  \r\nC\r\n", {"A", "C"}},
        {" A \r\n", {" A "}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(frmSpecificFormat::specificItems(c.cell), c.items) << c.cell;
}

// A blank line among the examination's items is skipped: the items after it keep their rows and
// are saved; an examination without items leaves no row and refuses to save, sending nothing.
TEST_F(SpecificFormat, ABlankItemLineIsSkippedAndNoItemRefusesToSave) {
    const QString req = request();
    lab.exec("update tbLabExamItems set SortOrder = SortOrder * 10 where ExamCode = 'CSFCHEM'");
    lab.exec("insert into tbLabExamItems (ExamCode, SortOrder, ItemText) values ('CSFCHEM', 15, '  ')");
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.key(v, Qt::Key_Escape); });
    open(req, [](frmSpecificFormat& w, User& u) {
        EXPECT_EQ(items(w, 0), kItems);
        EXPECT_EQ(items(w, 1), kItems);
        EXPECT_EQ(w.LastRow, 5);
        enterResults(w, u);
        u.press(w.control("cmdSave"));
    });
    EXPECT_EQ(savedItems(req), "1:0:3.1 1:1:0.35 1:2:<100 2:3: 2:4: 2:5:");

    lab.seedRequest("R-NOITEMS").exam("4", "1").examCode("CSFNONE");
    const qsizetype before = lab.traced().size();
    lab.user.answer(ui::App::Title(), ui::vbOK);
    open("R-NOITEMS", [](frmSpecificFormat& w, User& u) {
        EXPECT_EQ(items(w, 0), QStringList({""}));
        EXPECT_TRUE(grid(w, 0).ColumnLocked(1));
        EXPECT_EQ(w.LastRow, -1);
        u.press(w.control("cmdVerify"));
        u.press(w.control("cmdExam(1)"));
    });
    ASSERT_FALSE(lab.user.messages().empty());
    EXPECT_EQ(lab.user.messages().back().text, "There is no item to save.");
    for (const ado::TraceEntry& e : lab.traced().mid(before))
        EXPECT_NE(e.kind, ado::TraceEntry::Kind::BeginTrans);
}

}  // namespace
