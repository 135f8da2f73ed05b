// The bacteriology window as a technologist uses it: the organism option loading its pair of
// panels; the S, I and R marks; an antibiotic added from the pick list; the save of every panel row
// with the report and of the added antibiotic, printed with check marks; a report saved without
// any antibiotic row; a saved result reopened with its option locked; the template chosen from the
// saved result; the other-culture list's type-ahead and its refused duplicate; a failing save; the
// window drawn without clipped texts.
#include <gmock/gmock.h>

#include <QTest>
#include <QTextDocument>

#include "MicrobiologyFixture.h"
#include "core/PickerPairs.h"
#include "platform/ado/Procedure.h"
#include "platform/ado/Trace.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Label.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/report/Viewer.h"
#include "windows/microbiology/frmMicrobiology.h"

using ::testing::HasSubstr;

namespace microbiologytest {
namespace {

const QString kMark = QString(QChar(0x00FC));

class Microbiology : public MicrobiologyTest {
protected:
    void SetUp() override {
        MicrobiologyTest::SetUp();
        // A small master: the Enterics and Staphylococcus/Enterococcus panels, none for the
        // Streptococcus categories.
        lab.exec(
            "insert into tbLab_BuildMicroTesting (Code, Description) values ('AMP', 'Ampicillin'), "
            "('GEN', 'Gentamicin'), ('CIP', 'Ciprofloxacin'), ('OXA', 'Oxacillin'), ('VAN', 'Vancomycin'), "
            "('TGC', 'Tigecycline'), ('TCY', 'Tetracycline')");
        lab.exec(
            "insert into tbLab_MicrobiologyPanel (PanelKey, Category, GroupID, SortOrder, Code) values "
            "('1A01', '1', 'A', 1, 'AMP'), ('1A02', '1', 'A', 2, 'GEN'), ('2A01', '2', 'A', 1, 'GEN'), "
            "('1B01', '1', 'B', 1, 'CIP'), ('2B01', '2', 'B', 1, 'CIP'), ('3A01', '3', 'A', 1, 'OXA'), "
            "('3B01', '3', 'B', 1, 'VAN'), ('4A01', '4', 'A', 1, 'AMP')");
        lab.exec("insert into tbLab_BuildCulture (Description) values ('Pus'), ('Catheter tip'), ('Bile')");
    }

    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmMicrobiology", enter, button);
    }

    static QStringList row(ui::Form& w, const QString& name, int r) {
        QStringList cells;
        controls::FlexGrid& g = grid(w, name);
        for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
        return cells;
    }
    static QString caption(ui::Form& w, const QString& name) {
        return w.control<controls::Label>(name).Caption();
    }
};

// A new culture opens on "Final Report With Growth" with "Enterics" selected, its headings on all
// four group tabs and its panels showing only the names and the three mark columns; the header
// names the sample's moments as this window does ("Sample Submitted", "Date/Time Finished").
TEST_F(Microbiology, OpensOnTheGrowthTabWithTheEntericsPanels) {
    lab.seedRequest("R800").exam("J", "1");
    open(
        "R800",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(caption(w, "lblLabels(30)"), "Sample Number");
            EXPECT_EQ(caption(w, "lblLabels(31)"), "Sample Submitted");
            EXPECT_EQ(caption(w, "lblLabels(9)"), "Date/Time Finished");
            EXPECT_EQ(caption(w, "lblLabels(32)"), "LRA Logbook Time");
            EXPECT_EQ(w.control<controls::SSTab>("SSTab1").Tab(), 2);
            EXPECT_TRUE(selected(w, "Option1(0)"));
            for (int tab = 0; tab < 4; ++tab) {
                EXPECT_EQ(caption(w, QString("lblHeading1(%1)").arg(tab)), "Enterobacteriaceae");
                EXPECT_EQ(caption(w, QString("lblHeading2(%1)").arg(tab)),
                          "Pseudomonas aeruginosa and Acinetobacter spp.");
            }
            EXPECT_EQ(row(w, "grdGroupA1", 0), QStringList({"AntibioticKey", "Code", "Antibiotic", "Category",
                                                            "GroupID", "Note", "S", "I", "R"}));
            EXPECT_EQ(row(w, "grdGroupA1", 1).mid(0, 3), QStringList({"1A01", "AMP", "Ampicillin"}));
            EXPECT_EQ(row(w, "grdGroupA1", 2).value(2), "Gentamicin");
            controls::FlexGrid& g = grid(w, "grdGroupB2");
            QList<int> widths;
            for (int c = 0; c < g.Cols(); ++c) widths << g.ColWidth(c);
            EXPECT_EQ(widths, QList<int>({0, 0, 3670, 0, 0, 0, 300, 300, 300}));
            EXPECT_EQ(picker(w, "dtLRADate").toQDateTime().date(), QDate::currentDate());
            EXPECT_FALSE(w.control("pctOthers").Visible());
            EXPECT_FALSE(w.control("pctAntibiotics").Visible());
            u.press(w.control("cmdExam(1)"));
        },
        "");
}

struct OptionRow {
    const char* name;
    int option;
    const char* left;
    const char* right;
    const char* leftHeading;
    const char* rightHeading;
    const char* firstA1;  // the first antibiotic of the left panel of group A
};

void PrintTo(const OptionRow& r, std::ostream* os) { *os << r.name; }

class OrganismOption : public Microbiology, public ::testing::WithParamInterface<OptionRow> {};

// Each option reads its two categories for the groups A, B, C and U in panel order and changes
// every heading; marks made before are gone.
TEST_P(OrganismOption, LoadsItsPairOfCategories) {
    const OptionRow& p = GetParam();
    lab.seedRequest("R801").exam("J", "1");
    open(
        "R801",
        [&](ui::Form& w, User& u) {
            clickCell(w, "grdGroupA1", 1, 6);
            const qsizetype from = lab.traced().size();
            u.press(w.control(QString("Option1(%1)").arg(p.option)));
            QList<QStringList> expected;
            for (const char* group : {"A", "B", "C", "U"})
                expected << QStringList({p.left, group}) << QStringList({p.right, group});
            EXPECT_EQ(calls("Lab_Get_Microbiology", from), expected);
            for (int tab = 0; tab < 4; ++tab) {
                EXPECT_EQ(caption(w, QString("lblHeading1(%1)").arg(tab)), p.leftHeading);
                EXPECT_EQ(caption(w, QString("lblHeading2(%1)").arg(tab)), p.rightHeading);
            }
            EXPECT_EQ(row(w, "grdGroupA1", 1).value(2), p.firstA1);
            EXPECT_EQ(row(w, "grdGroupA1", 1).value(6), "");
            u.press(w.control("cmdExam(1)"));
        },
        "");
}

INSTANTIATE_TEST_SUITE_P(Options, OrganismOption,
                         ::testing::Values(OptionRow{"StaphylococcusEnterococcus", 1, "3", "4",
                                                     "Staphylococcus spp.", "Enterococcus spp.", "Oxacillin"},
                                           OptionRow{"Streptococcus", 2, "5", "6", "Streptococcus Pneumoniae",
                                                     "Streptococcus spp. Other than Streptococcus Pneumoniae",
                                                     ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on a mark cell marks it in red WINGDINGS and clears the other two; a click on the marked
// cell clears the row; clicks on the name or the heading change nothing.
TEST_F(Microbiology, MarksToggleAndExcludeEachOther) {
    lab.seedRequest("R802").exam("J", "1");
    open(
        "R802",
        [](ui::Form& w, User& u) {
            const auto marks = [&w] { return row(w, "grdGroupA1", 1).mid(6); };
            clickCell(w, "grdGroupA1", 1, 6);
            EXPECT_EQ(marks(), QStringList({kMark, "", ""}));
            controls::FlexGrid& g = grid(w, "grdGroupA1");
            EXPECT_EQ(g.CellFontName(), "WINGDINGS");
            EXPECT_EQ(g.CellForeColor(), 255u);
            clickCell(w, "grdGroupA1", 1, 8);
            EXPECT_EQ(marks(), QStringList({"", "", kMark}));
            clickCell(w, "grdGroupA1", 1, 2);
            clickCell(w, "grdGroupA1", 0, 8);
            EXPECT_EQ(marks(), QStringList({"", "", kMark}));
            clickCell(w, "grdGroupA1", 1, 8);
            EXPECT_EQ(marks(), QStringList({"", "", ""}));
            EXPECT_EQ(row(w, "grdGroupA1", 2).mid(6), QStringList({"", "", ""}));
            u.press(w.control("cmdExam(1)"));
        },
        "");
}

// The whole chain: the user fills the report on the three tabs, marks two antibiotics and adds
// Tigecycline under the right panel of group B, marked S. Print saves one row per antibiotic row
// of the panels in panel order, each with the report, then the addition; the logbook takes the
// submitted and finished moments; the printed report shows the marks as check marks.
TEST_F(Microbiology, SaveSendsEveryPanelRowWithTheReportAndPrintsCheckMarks) {
    lab.seedRequest("R803").exam("J", "1");
    const vb::Date finished = vb::Date::fromParts(2024, 5, 11, 9, 30);
    const QString report = printed(
        "R803", "frmMicrobiology",
        [&](ui::Form& w, User& u) {
            core::setPickerPair(w, core::DatePair::Finished, finished);
            u.type(w.control("txtAccNum"), "M-1 ");
            for (const char* box : {"Check1(0)", "Check1(2)", "Check1(10)"}) u.press(w.control(box));
            u.type(w.control("txtIsolate"), " Escherichia coli ");
            clickCell(w, "grdGroupA1", 1, 8);  // Ampicillin R
            clickCell(w, "grdGroupA2", 1, 6);  // Gentamicin S
            u.pressTab(w.control("SSTab2"), 1);
            u.press(w.control("Command3"));
            EXPECT_TRUE(w.control("pctAntibiotics").Visible());
            u.type(w.control("txtAntibiotics"), "tig");
            u.press(w.control("cmdSelectAnti"));
            EXPECT_FALSE(w.control("pctAntibiotics").Visible());
            EXPECT_EQ(row(w, "grdGroupB2", 2),
                      QStringList({"00TGC", "TGC", "Tigecycline", "4", "B", "", "", "", ""}));
            EXPECT_EQ(row(w, "grdAdd", 1), QStringList({"00TGC", "TGC", "Tigecycline", "4", "B"}));
            clickCell(w, "grdGroupB2", 2, 6);
            u.pressTab(w.control("SSTab1"), 0);
            u.press(w.control("chkSpecimen(0)"));
            u.press(w.control("chkSpecimen(6)"));
            u.type(w.control("txtReport"), "Gram-negative bacilli ");
            u.pressTab(w.control("SSTab1"), 1);
            for (const char* box : {"chkTFinal(0)", "chkTFinal(1)", "chkTFinal(6)"}) u.press(w.control(box));
        },
        "cmdPrint", "LabPrint_Microbiology-0001.pdf");
    const QList<QStringList> rows = calls("LAB_Save_ResultMicrobiology");
    QStringList keys, marks;
    for (const QStringList& r : rows) {
        keys << r.value(1);
        marks << r.value(4) + "|" + r.value(5) + "|" + r.value(6);
    }
    EXPECT_EQ(keys, QStringList({"1A01", "1A02", "2A01", "1B01", "2B01", "00TGC"}));
    EXPECT_EQ(marks, QStringList({"||" + kMark, "||", kMark + "||", "||", "||", kMark + "||"}));
    EXPECT_EQ(rows.value(0),
              QStringList({"R803", "1A01", "0210", "Escherichia coli",      "", "",    kMark, "0", "06", "",
                           "",     "",     "",     "Gram-negative bacilli", "", "016", "",    "",  "",   "",
                           ""}));
    for (const QStringList& r : rows) EXPECT_EQ(r.mid(7), rows.value(0).mid(7));
    EXPECT_EQ(sent("LAB_Save_ResultMicrobiologyAdd"),
              QStringList({"R803", "00TGC", "TGC", "Tigecycline", "4", "B"}));
    QStringList steps = {"begin", "check", "Lab_PellocDLL_SaveToLogbook",
                         "DELETE FROM Laboratory..tbLABResultMicrobiology WHERE RequestNum = ?"};
    for (int i = 0; i < 6; ++i) steps << "LAB_Save_ResultMicrobiology";
    steps << "LAB_Save_ResultMicrobiologyAdd"
          << "check"
          << "LAB_Save_VerifyResults"
          << "commit";
    EXPECT_EQ(saveSteps(), steps);
    const QStringList logbook = sent("Lab_PellocDLL_SaveToLogbook");
    EXPECT_EQ(logbook.value(4), com::Variant(finished).toText());
    EXPECT_EQ(logbook.value(5), "M-1 ");
    EXPECT_EQ(lab.query("select count(*) from tbLABResultMicrobiology where RequestNum = 'R803'"), "6");
    for (const char* t : {"FINAL REPORT WITH GROWTH", "Aerobic (Routine), Urine, Others", "Escherichia coli",
                          "Ampicillin", "Gentamicin", "Tigecycline", "Gram-negative bacilli"})
        EXPECT_THAT(report.toStdString(), HasSubstr(t));
    EXPECT_EQ(report.count(QString::fromUtf8("\u2713")), 3) << report.toStdString();
    EXPECT_FALSE(report.contains("Ciprofloxacin"));  // unmarked rows are not printed
}

// With no antibiotic row in any panel (no panels for the Streptococcus categories), the save
// still keeps the typed report in one row without a key; it reopens with its texts, and its
// organism option stays selected with all three options free.
TEST_F(Microbiology, ReportWithoutAntibioticRowsIsKeptAndReopensWithItsOption) {
    lab.seedRequest("R804").exam("J", "1");
    open(
        "R804",
        [](ui::Form& w, User& u) {
            u.press(w.control("Option1(2)"));
            u.pressTab(w.control("SSTab1"), 1);
            u.type(w.control("txtFinalReport"), "No growth after 48 hours");
            u.press(w.control("chkSFinal(2)"));
        },
        "cmdSave");
    const QList<QStringList> rows = calls("LAB_Save_ResultMicrobiology");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(1), "");
    EXPECT_EQ(rows[0].value(7), "2");
    EXPECT_EQ(rows[0].value(14), "2");
    EXPECT_EQ(rows[0].value(19), "No growth after 48 hours");
    open(
        "R804",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtFinalReport"), "No growth after 48 hours");
            EXPECT_TRUE(checked(w, "chkSFinal(2)"));
            EXPECT_FALSE(checked(w, "chkSFinal(0)"));
            EXPECT_TRUE(selected(w, "Option1(2)"));
            for (const char* o : {"Option1(0)", "Option1(1)", "Option1(2)"})
                EXPECT_TRUE(w.control(o).Enabled()) << o;
            EXPECT_EQ(caption(w, "lblHeading1(0)"), "Streptococcus Pneumoniae");
            u.press(w.control("cmdExam(1)"));
        },
        "");
}

// A result saved with a mark under "Staphylococcus/Enterococcus" reopens with that option only,
// its headings, its saved rows read panel by panel, the marks as red check marks, the boxes of its
// codes and the saved header's sample number; Verify saves it again and verifies.
TEST_F(Microbiology, SavedResultReopensWithItsOptionLocked) {
    lab.seedRequest("R805").exam("J", "1");
    open(
        "R805",
        [](ui::Form& w, User& u) {
            u.type(w.control("txtAccNum"), "M-5");
            u.press(w.control("Option1(1)"));
            clickCell(w, "grdGroupA1", 1, 7);  // Oxacillin I
            u.press(w.control("Check1(1)"));
            u.press(w.control("Check1(10)"));
            u.type(w.control("txtOthers"), "Pus");
            u.press(w.control("Command1"));
            u.type(w.control("txtAntibiotics"), "TET");
            u.press(w.control("cmdSelectAnti"));
            clickCell(w, "grdGroupA1", 2, 8);  // Tetracycline, added, R
        },
        "cmdSave");
    const qsizetype from = lab.traced().size();
    open(
        "R805",
        [&](ui::Form& w, User&) {
            EXPECT_TRUE(selected(w, "Option1(1)"));
            EXPECT_FALSE(w.control("Option1(0)").Enabled());
            EXPECT_TRUE(w.control("Option1(1)").Enabled());
            EXPECT_FALSE(w.control("Option1(2)").Enabled());
            EXPECT_EQ(caption(w, "lblHeading1(3)"), "Staphylococcus spp.");
            EXPECT_EQ(caption(w, "lblHeading2(3)"), "Enterococcus spp.");
            EXPECT_EQ(row(w, "grdGroupA1", 1).mid(0, 3), QStringList({"3A01", "OXA", "Oxacillin"}));
            EXPECT_EQ(row(w, "grdGroupA1", 1).mid(6), QStringList({"", kMark, ""}));
            EXPECT_EQ(row(w, "grdGroupA1", 2).mid(0, 3), QStringList({"00TCY", "TCY", "Tetracycline"}));
            EXPECT_EQ(row(w, "grdGroupA1", 2).mid(6), QStringList({"", "", kMark}));
            EXPECT_EQ(row(w, "grdGroupA2", 1).value(2), "Ampicillin");
            controls::FlexGrid& g = grid(w, "grdGroupA1");
            g.setRow(1);
            g.setCol(7);
            EXPECT_EQ(g.CellFontName(), "WINGDINGS");
            EXPECT_EQ(g.CellForeColor(), 255u);
            EXPECT_EQ(g.ColWidth(0), 0);
            EXPECT_TRUE(checked(w, "Check1(1)"));
            EXPECT_TRUE(checked(w, "Check1(10)"));
            EXPECT_FALSE(checked(w, "Check1(0)"));
            EXPECT_EQ(text(w, "txtOthers"), "Pus");
            EXPECT_EQ(text(w, "txtAccNum"), "M-5");
            EXPECT_EQ(row(w, "grdAdd", 0), QStringList({"", "", "", "", ""}));
        },
        "cmdVerify");
    QList<QStringList> reads;
    for (const QStringList& c : calls("Lab_GetResultMicrobiology", from))
        if (c.value(1) == "3") reads << c.mid(2, 2);
    QList<QStringList> expected;
    for (const char* group : {"A", "B", "C", "U"})
        expected << QStringList({"3", group}) << QStringList({"4", group});
    EXPECT_EQ(reads, expected);
    EXPECT_EQ(saveSteps(from), QStringList({"begin", "check",
                                            "DELETE FROM Laboratory..tbLABResultMicrobiology WHERE "
                                            "RequestNum = ?",
                                            "LAB_Save_ResultMicrobiology", "LAB_Save_ResultMicrobiology",
                                            "LAB_Save_ResultMicrobiology", "LAB_Save_ResultMicrobiology",
                                            "check", "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(calls("LAB_Save_ResultMicrobiologyAdd", from).size(), 0);
    EXPECT_EQ(calls("LAB_Save_ResultMicrobiology", from).value(0).value(2), "110");
}

struct TemplateRow {
    const char* name;
    bool saved;
    const char* marks;
    const char* finalReport;
    const char* title;  // what the chosen template prints
};

void PrintTo(const TemplateRow& r, std::ostream* os) { *os << r.name; }

class TemplateChoice : public Microbiology, public ::testing::WithParamInterface<TemplateRow> {};

// The template follows the saved result: any mark gives the report with growth, whatever the final
// text; without marks a final text gives the final report and none the preliminary one.
TEST_P(TemplateChoice, FollowsTheSavedResult) {
    const TemplateRow& p = GetParam();
    lab.seedRequest("R806").exam("J", "1");
    if (p.saved)
        lab.exec(
            "insert into tbLABResultMicrobiology (RequestNum, AntibioticKey, ResultS, ResultI, ResultR, "
            "FinalReport, "
            "PreReport) values ('R806', '1A01', '', ?, '', ?, 'Prelim text')",
            {QString(p.marks), QString(p.finalReport)});
    lab.user.onShown("frmMicrobiology", [](ui::Form& w, User&) {
        static_cast<microbiology::frmMicrobiology&>(w).Print_Result();
        w.Unload();
    });
    QString report, title;
    lab.user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
        report = v.crViewer1().document()->toPlainText();
        title = v.Caption();
        u.key(v, Qt::Key_Escape);
    });
    lab.host->call("Show_Pelloc", QString("R806"));
    EXPECT_EQ(title, "Microbiology");
    EXPECT_THAT(report.toStdString(), HasSubstr(p.title));
    if (QString(p.title) == "FINAL REPORT WITH GROWTH") {
        EXPECT_TRUE(report.contains(QString::fromUtf8("\u2713")));
    }
    if (QString(p.title) == "FINAL REPORT\n") {
        EXPECT_TRUE(report.contains(p.finalReport));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateChoice,
    ::testing::Values(
        TemplateRow{"NothingSaved", false, "", "", "No bacteriology result has been saved"},
        TemplateRow{"MarkWithFinalText", true, "\u00fc", "No growth", "FINAL REPORT WITH GROWTH"},
        TemplateRow{"NoMarkNoFinalText", true, "", "  ", "PRELIMINARY REPORT"},
        TemplateRow{"NoMarkWithFinalText", true, "", "No growth after 48 hours", "FINAL REPORT\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other-culture list: typing selects the first description beginning with the text in any
// case; blanks disable "Add"; a text equal to a description (as the server compares) is refused;
// a new text with a wildcard is added as typed after Yes, read back and selected, and only Select
// copies it into the culture box.
TEST_F(Microbiology, OtherCultureListSearchesAndRefusesADuplicate) {
    lab.seedRequest("R807").exam("J", "1");
    lab.user.answer("Message", ui::vbOK);
    lab.user.answer("Message", ui::vbYes);
    open(
        "R807",
        [this](ui::Form& w, User& u) {
            u.press(w.control("cmdOthers"));
            ASSERT_TRUE(w.control("pctOthers").Visible());
            controls::FlexGrid& g = grid(w, "grdOthers");
            EXPECT_EQ(row(w, "grdOthers", 1).value(1), "Bile");
            EXPECT_FALSE(w.control("cmdAdd").Enabled());
            u.type(w.control("txtSearch"), "cA");
            EXPECT_EQ(g.TextMatrix(g.Row(), 1), "Catheter tip");
            EXPECT_EQ(g.ColSel(), g.Cols() - 1);
            EXPECT_TRUE(w.control("cmdAdd").Enabled());
            w.control<controls::TextBox>("txtSearch").setText("   ");
            EXPECT_FALSE(w.control("cmdAdd").Enabled());
            w.control<controls::TextBox>("txtSearch").setText("");
            u.type(w.control("txtSearch"), "PUS ");
            u.press(w.control("cmdAdd"));
            EXPECT_EQ(lab.query("select count(*) from tbLab_BuildCulture"), "3");
            w.control<controls::TextBox>("txtSearch").setText("");
            u.type(w.control("txtSearch"), "B%");
            u.press(w.control("cmdAdd"));
            EXPECT_EQ(lab.query("select count(*) from tbLab_BuildCulture where Description = 'B%'"), "1");
            EXPECT_EQ(g.TextMatrix(g.Row(), 1), "B%");
            EXPECT_EQ(text(w, "txtOthers"), "");
            u.press(w.control("cmdSelect"));
            EXPECT_EQ(text(w, "txtOthers"), "B%");
            EXPECT_FALSE(w.control("pctOthers").Visible());
            EXPECT_FALSE(checked(w, "Check1(10)"));
            u.press(w.control("cmdExam(1)"));
        },
        "");
    ASSERT_EQ(lab.user.messages().size(), 2u);
    EXPECT_EQ(lab.user.messages()[0].text, "Description already exist.");
    EXPECT_EQ(lab.user.messages()[1].text, "Do you really want to add this description");
}

// A failing row statement rolls the whole save back with the usual message; the window stays
// open with the user's entries.
TEST_F(Microbiology, FailedSaveRollsBackAndKeepsTheWindow) {
    lab.seedRequest("R808").exam("J", "1");
    lab.exec(
        "create trigger trRefuse before insert on tbLABResultMicrobiology begin select raise(abort, 'Row "
        "refused'); "
        "end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmMicrobiology", [](ui::Form& w, User& u) {
        u.type(w.control("txtIsolate"), "Klebsiella");
        clickCell(w, "grdGroupA1", 1, 6);
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "txtIsolate"), "Klebsiella");
        EXPECT_EQ(row(w, "grdGroupA1", 1).value(6), kMark);
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R808"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [Row refused]");
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R808'"), "0");
}

// Each tab, and the two pick lists shown over it, fit their controls' texts.
TEST_F(Microbiology, WindowIsDrawnWithoutClippedTexts) {
    lab.seedRequest("R809").exam("J", "1");
    lab.session.RequestInfo.RequestNum = "R809";
    for (int tab = 0; tab < 3; ++tab) {
        microbiology::frmMicrobiology w(lab.session);
        testsupport::expectDrawnWithoutClipping(
            w, QString("frmMicrobiology-tab%1").arg(tab),
            [tab](ui::Form& f) { f.control<controls::SSTab>("SSTab1").setTab(tab); });
    }
    microbiology::frmMicrobiology w(lab.session);
    testsupport::expectDrawnWithoutClipping(w, "frmMicrobiology-lists", [](ui::Form& f) {
        f.control("pctOthers").setVisible(true);
        f.control("pctAntibiotics").setVisible(true);
    });
}

// The demo's saved cultures reopen: R-0612 with its growth on the Enterics option alone, its marks
// and Tigecycline added under the left panel of group B; R-0613, saved without growth on the
// Staphylococcus/Enterococcus option, keeps that option with all three free.
TEST(MicrobiologyDemo, SavedCulturesReopen) {
    LabFixture lab({.demoData = true});
    using W = microbiology::frmMicrobiology;
    lab.session.RequestInfo.RequestNum = "R-0612";
    W growth(lab.session);
    testsupport::expectDrawnWithoutClipping(growth, "frmMicrobiology-demo-R-0612", [](ui::Form& f) {
        static_cast<W&>(f).Fill_Results();
        f.control<controls::SSTab>("SSTab2").setTab(1);
        EXPECT_TRUE(f.control<controls::OptionButton>("Option1(0)").Value());
        EXPECT_FALSE(f.control("Option1(1)").Enabled());
        controls::FlexGrid& g = *f.control<controls::FlexGridControl>("grdGroupB1").grid();
        EXPECT_EQ(g.TextMatrix(1, 2), "Amikacin");
        EXPECT_EQ(g.TextMatrix(1, 6), kMark);
        EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 0), "00TGC");
        EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 6), kMark);
        EXPECT_EQ(core::controlText(f, "txtIsolate"), "Escherichia coli, more than 100,000 CFU/mL");
    });
    lab.session.RequestInfo.RequestNum = "R-0613";
    W noGrowth(lab.session);
    testsupport::expectDrawnWithoutClipping(noGrowth, "frmMicrobiology-demo-R-0613", [](ui::Form& f) {
        static_cast<W&>(f).Fill_Results();
        f.control<controls::SSTab>("SSTab1").setTab(1);
        EXPECT_TRUE(f.control<controls::OptionButton>("Option1(1)").Value());
        for (const char* o : {"Option1(0)", "Option1(1)", "Option1(2)"})
            EXPECT_TRUE(f.control(o).Enabled()) << o;
        EXPECT_EQ(core::controlText(f, "txtFinalReport"), "No growth after 48 hours of incubation.");
        EXPECT_EQ(f.control<controls::CheckBox>("chkSFinal(2)").Value(), ui::vbChecked);
    });
}

}  // namespace
}  // namespace microbiologytest
