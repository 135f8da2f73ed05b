// The markup-built window as a technologist meets it: opened from the host for a FormType "Z"
// request, its rows laid out from the stored markup, the buttons that would save disabled, Exit
// and Escape closing it with nothing written.
#include <gmock/gmock.h>

#include "platform/controls/Label.h"
#include "platform/controls/SSTab.h"
#include "support/ResultWindowFixture.h"
#include "windows/cutoff_panels/frmMyFormat.h"

namespace {

using cutoff_panels::frmMyFormat;
using testsupport::ResultWindowTest;

class MyFormat : public ResultWindowTest {
protected:
    // A request of examination "MF1" whose layout is `markup` (none when null).
    void seed(const char* markup) {
        lab.seedRequest("R900").exam("Z", "1").examCode("MF1");
        if (markup)
            lab.exec("insert into tbLab_BuildMyFormat (ResultCode, ResultFormat) values ('MF1', ?)",
                     {markup});
    }
    // Opens the request, runs `look` in the window and closes it with Exit.
    void openAndLook(const std::function<void(frmMyFormat&)>& look) {
        open(
            "R900", "frmMyFormat",
            [&](ui::Form& w, User& u) {
                look(static_cast<frmMyFormat&>(w));
                u.press(w.control("cmdExam(1)"));
            },
            "");
    }
    static QString caption(ui::Form& w, const QString& label) {
        return w.control<controls::Label>(label).Caption();
    }
    static std::vector<int> tops(ui::Form& w, const QString& group, int count) {
        std::vector<int> t;
        for (int k = 0; k < count; ++k) t.push_back(w.control(QString("%1(%2)").arg(group).arg(k)).Top());
        return t;
    }
};

const char* const kThreeRows =
    "<TITLE>/Test/Result/Normal|<TABTITLE>/Red Cells/White Cells|<FRAME-TEXT>|<TAB>|<TAB>|"
    "^|Size|<NL>|Colour|<NL>|Shape|<NL>|<NC>|<NC>|^|WBC|<NL>|";

// Three items with three lines on the first tab: rows at 510, 875 and 1240 with their captions,
// the fourth instance created with them left hidden; two "<NC>" give two normal-value boxes; the
// titles and tab captions come from the markup, tabs beyond the two are out of reach; the second
// tab's one row is placed. Nothing is read into a control, nothing saved.
TEST_F(MyFormat, ATwoTabLayoutLaysOutItsRows) {
    seed(kThreeRows);
    openAndLook([](frmMyFormat& w) {
        EXPECT_EQ(tops(w, "txtResult", 3), (std::vector<int>{510, 875, 1240}));
        EXPECT_EQ(tops(w, "lblResult", 3), (std::vector<int>{510, 875, 1240}));
        EXPECT_EQ(caption(w, "lblResult(0)"), "Size");
        EXPECT_EQ(caption(w, "lblResult(2)"), "Shape");
        EXPECT_TRUE(w.control("txtResult(2)").Visible());
        EXPECT_FALSE(w.control("txtResult(3)").Visible());
        EXPECT_TRUE(w.control("txtResultNValue(1)").Visible());
        EXPECT_FALSE(w.control("txtResultNValue(2)").Visible());
        EXPECT_EQ(caption(w, "lblTitle(0)"), "Test");
        EXPECT_EQ(caption(w, "lblTitle(2)"), "Normal");
        auto& tabs = w.control<controls::SSTab>("tabResult");
        EXPECT_EQ(tabs.TabCaption(0), "Red Cells");
        EXPECT_EQ(tabs.TabCaption(1), "White Cells");
        EXPECT_TRUE(tabs.tabChoosable(1));
        EXPECT_FALSE(tabs.tabChoosable(2));
        EXPECT_FALSE(w.control("fmResultLong").Visible());
        EXPECT_EQ(caption(w, "lblResultT2(0)"), "WBC");
        EXPECT_TRUE(w.control("txtResultT2(0)").Visible());
        for (const char* b : {"cmdSave", "cmdVerify", "cmdPrint"}) EXPECT_FALSE(w.control(b).Enabled()) << b;
    });
    EXPECT_EQ(count("Lab_PellocDLL_SaveToLogbook"), 0);
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook"), "0");
}

// The line markers decide how many rows show: with more "<NL>" than items the row after the last
// item shows with an empty caption; with fewer, the last items' rows stay hidden.
TEST_F(MyFormat, LinesDecideTheRowsShown) {
    struct Case {
        const char* rows;
        int shown;
        const char* lastCaption;
    };
    for (const Case& c : {Case{"|A|B|<NL>|<NL>|<NL>|", 3, ""}, Case{"|A|B|C|<NL>|", 1, "A"}}) {
        SCOPED_TRACE(c.rows);
        lab.exec("delete from tbLab_BuildMyFormat");
        lab.exec("delete from tbLabRequest");
        seed(qPrintable(QString("<FRAME-TEXT>|<TAB>|^") + c.rows));
        openAndLook([&](frmMyFormat& w) {
            EXPECT_TRUE(w.control(QString("txtResult(%1)").arg(c.shown - 1)).Visible());
            EXPECT_EQ(caption(w, QString("lblResult(%1)").arg(c.shown - 1)), c.lastCaption);
            const QString next = QString("txtResult(%1)").arg(c.shown);
            if (w.hasControl(next)) {
                EXPECT_FALSE(w.control(next).Visible());
            }
        });
    }
}

// One "<NC>" gives no normal-value column; "<NC>" of every group count when the boxes are placed,
// only the first group's when they are made.
TEST_F(MyFormat, NormalValueColumns) {
    seed("<FRAME-TEXT>|<TAB>|<TAB>|^|A|<NL>|<NC>|^|B|<NL>|<NC>|<NC>|");
    openAndLook([](frmMyFormat& w) {
        EXPECT_FALSE(w.control("lblTitle(2)").Visible());
        EXPECT_FALSE(w.control("txtResultNValue(0)").Visible());
        EXPECT_FALSE(w.hasControl("txtResultNValue(1)"));
    });
}

// No markup, or one without "|": every tab out of reach with page 0 still shown, nothing created,
// the templates as designed.
TEST_F(MyFormat, NoLayoutLeavesTheDesign) {
    for (const char* markup : {static_cast<const char*>(nullptr), "<FRAME-TEXT>"}) {
        SCOPED_TRACE(markup ? markup : "no row");
        lab.exec("delete from tbLab_BuildMyFormat");
        lab.exec("delete from tbLabRequest");
        seed(markup);
        openAndLook([](frmMyFormat& w) {
            auto& tabs = w.control<controls::SSTab>("tabResult");
            for (int i = 0; i < 5; ++i) EXPECT_FALSE(tabs.tabChoosable(i)) << i;
            EXPECT_EQ(tabs.Tab(), 0);
            EXPECT_FALSE(w.hasControl("txtResult(1)"));
            EXPECT_TRUE(w.control("txtResult(0)").Visible());
            EXPECT_EQ(caption(w, "lblTitle(0)"), "");
            EXPECT_EQ(tops(w, "txtResult", 1), (std::vector<int>{510}));
        });
    }
}

// A long-text layout stands on page 0, 1250 twips a row, its boxes made once even when the markup
// also names a tab.
TEST_F(MyFormat, LongTextLayoutLoadsWithOrWithoutATab) {
    for (const char* tab : {"", "<TAB>|"}) {
        SCOPED_TRACE(tab);
        lab.exec("delete from tbLab_BuildMyFormat");
        lab.exec("delete from tbLabRequest");
        seed(qPrintable(QString("<FRAME-TEXTLONG>|") + tab + "^|Cellularity|<NL>|Impression|<NL>|"));
        openAndLook([](frmMyFormat& w) {
            EXPECT_TRUE(w.control("fmResultLong").Visible());
            EXPECT_FALSE(w.control("fmeResultTextbox").Visible());
            EXPECT_EQ(tops(w, "txtLResult", 2), (std::vector<int>{0, 1250}));
            EXPECT_EQ(caption(w, "lblLResult(1)"), "Impression");
        });
    }
}

// Markup beyond what the layout can hold opens the window with what could be read and one message
// naming the problem.
TEST_F(MyFormat, MarkupBeyondTheLayoutIsShownAsFarAsItGoes) {
    QString markup = "<FRAME-TEXT>|<TAB>|^";
    for (int p = 0; p < 102; ++p) markup += QString("|r%1|<NL>").arg(p);
    seed(qPrintable(markup + "|"));
    lab.user.answer("Result Layout", ui::vbOK);
    openAndLook([](frmMyFormat& w) { EXPECT_EQ(caption(w, "lblResult(100)"), "r100"); });
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text,
              "The result layout of examination MF1 could not be read in full: group 1 has more than 101 "
              "rows. Only "
              "what could be read is shown.");
}

// Escape presses Exit, with nothing sent.
TEST_F(MyFormat, EscapeCloses) {
    seed(kThreeRows);
    open(
        "R900", "frmMyFormat", [](ui::Form& w, User& u) { u.key(w, Qt::Key_Escape); }, "");
    EXPECT_EQ(count("LAB_Save_VerifyResults"), 0);
    EXPECT_TRUE(lab.user.windowsShown().contains("frmMyFormat"));
}

// A two-tab layout with normal values draws without clipped texts.
TEST_F(MyFormat, TheLayoutIsDrawnWithoutClipping) {
    seed(kThreeRows);
    lab.session.RequestInfo.Code = "MF1";
    frmMyFormat w(lab.session);
    expectDrawnWithoutClipping(w, "frmMyFormat");
}

}  // namespace
