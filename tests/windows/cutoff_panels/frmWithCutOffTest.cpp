// The cut-off window as a technologist uses it, from the host's Show_Pelloc over the demo
// requests: each layout opens as its format codes and examination code say, is typed, saved,
// signed off and printed, and reopens with what was saved.
#include <QLabel>
#include <QRegularExpression>

#include "CutOffFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"

using L = frmWithCutOff::Layout;

namespace {

QString text(frmWithCutOff& w, const char* name) { return w.control<controls::TextBox>(name).Text(); }
// The remarks sit in a rich text box wrapped by its control, so box() has to be taken before
// Text(). The helper above asks for a controls::TextBox and does not serve here.
QString remarks(frmWithCutOff& w) {
    return w.control<controls::RichTextBoxControl>("txtRemarks").box()->Text();
}

// ---- Layouts --------------------------------------------------------------------------------

TEST_F(CutOffWindow, EachRequestOpensInTheLayoutItsCodesChoose) {
    // One request per row. dataRows leaves out the heading row. headings holds an empty string for
    // a column without a caption, so the list also fixes the number of columns: seven in the
    // threshold layout, six in the others.
    struct Case {
        const char* exam;
        L layout;
        QStringList headings;
        int dataRows;
        bool commonCodes;
        bool ratioLegend;
    };
    const Case cases[] = {
        {"RPR", L::CutOff, {"Code", "Exam", "Result", "Interpretation", "Cut-Off Value", ""}, 1, true, false},
        {"TOXOG", L::CutOff, {"Code", "Exam", "Result", "Interpretation", "Index Value", ""}, 1, true, false},
        {"HIV", L::CutOff, {"Code", "Exam", "Result", "Interpretation", "Cut-Off Value", ""}, 1, true, false},
        {"DENGUE",
         L::CutOff,
         {"Code", "Exam", "Result", "Interpretation", "Cut-Off Value", ""},
         1,
         true,
         false},
        {"59", L::AnaProfile, {"Code", "Exam", "Ratio", "Result", "", ""}, 8, false, true},
        {"ASO",
         L::Threshold,
         {"Code", "Exam", "Patient's Value", "Interpretation", "Threshold Value", "", ""},
         1,
         true,
         false},
        {"HCV",
         L::Threshold,
         {"Code", "Exam", "Patient's Value", "Interpretation", "Threshold Value", "", ""},
         1,
         true,
         false},
        {"CRP", L::ShortForm, {"Code", "Exam", "Result", "Unit", "Remarks", ""}, 1, true, false},
        {"HBSAG", L::ShortForm, {"Code", "Exam", "Result", "Unit", "Remarks", ""}, 1, true, false},
        {"WIDAL", L::Widal, {"ANTIGEN", "1:20", "1:40", "1:80", "1:160", "1:320"}, 4, true, false},
        {"HAVIGM",
         L::CutOff,
         {"Code", "Exam", "Result", "Interpretation", "Cut-Off Value", ""},
         2,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exam);
        // The step runs while the window is shown and ends with cmdExam(1), the button by which
        // these tests leave the window without saving.
        open(requestOf(c.exam), [&](frmWithCutOff& w, User& u) {
            EXPECT_EQ(w.layout(), c.layout);
            suite::GridEntry& g = grid(w);
            QStringList headings;
            // Row 0 of the grid holds the captions and the data starts at row 1, which is why one
            // is taken off Rows() below.
            for (int col = 0; col < g.Cols(); ++col) headings << g.TextMatrix(0, col);
            EXPECT_EQ(headings, c.headings);
            EXPECT_EQ(g.Rows() - 1, c.dataRows);
            EXPECT_EQ(w.control("fraCommonCodes").Visible(), c.commonCodes);
            EXPECT_EQ(w.control("frLegend").Visible(), c.ratioLegend);
            // These three controls stay hidden in every layout. The Qt widget itself is asked, so
            // the check is about what is really on the screen.
            for (const char* never : {"dtSubmitted", "dtLRATime", "fraAll"})
                EXPECT_FALSE(w.control(never).widget()->isVisible()) << never;
            EXPECT_GE(w.control("txtProfNum").widget()->y(), w.control("fraMethod").widget()->height())
                << "the certificate number lies below the header's edge";
            u.press(w.control("cmdExam(1)"));
        });
    }
}

TEST_F(CutOffWindow, NewRowsComeFromTheRequestsExaminations) {
    // The hepatitis markers of one charge slip open together, each under its own request, with
    // columns 2 and 4 empty; the ANA profile lists its eight antibodies and its default remark.
    open("R-0305", [](frmWithCutOff& w, User& u) {
        EXPECT_EQ(cell(w, 1, 0), "HAVIGM");
        EXPECT_EQ(cell(w, 2, 0), "HBEAG");
        EXPECT_EQ(cell(w, 2, 1), "HBeAg");
        EXPECT_EQ(cell(w, 1, 5), "R-0305");
        EXPECT_EQ(cell(w, 2, 5), "R-0306");
        // The vector counts from 0 and the grid's data rows from 1: rowRequests()[0] belongs to
        // grid row 1, and each entry matches what column 5 shows for its row.
        EXPECT_EQ(w.rowRequests(), (std::vector<QString>{"R-0305", "R-0306"}));
        // The two texts are joined so that one comparison covers both: anything in either cell
        // makes the result non-empty.
        EXPECT_EQ(cell(w, 1, 2) + cell(w, 1, 4), "");
        EXPECT_EQ(text(w, "txtAccNum"), "");
        EXPECT_EQ(text(w, "txtMethod"), "CMIA");
        u.press(w.control("cmdExam(1)"));
    });
    open("R-0301", [](frmWithCutOff& w, User& u) {
        EXPECT_EQ(cell(w, 1, 0), "DSDNA");
        EXPECT_EQ(cell(w, 8, 0), "JO1");
        EXPECT_EQ(remarks(w), frmWithCutOff::anaRemark);
        u.press(w.control("cmdExam(1)"));
    });
}

// ---- The function keys and the interpretations ----------------------------------------------

TEST_F(CutOffWindow, FunctionKeysWriteTheQuickResultsOfTheCode) {
    // An empty result together with an empty interpretation means that the key writes nothing for
    // that code, as F6 does for 32. Codes 32 and 37 use the columns the other way round: 32 puts
    // the range in column 2 and the word in column 3, while 37 puts the word in column 2 and the
    // range in column 3.
    struct Case {
        const char* code;
        int key;
        const char* result;
        const char* interpretation;
        const char* legendF1;  // the F1 text of the legend
        bool f6Shown;
    };
    const Case cases[] = {
        {"32", Qt::Key_F3, "600 iu/mL", "POSITIVE", "< 200 iu/mL", false},
        {"32", Qt::Key_F1, "< 200 iu/mL", "NEGATIVE", "< 200 iu/mL", false},
        {"32", Qt::Key_F6, "", "", "< 200 iu/mL", false},
        {"37", Qt::Key_F2, "NEGATIVE", "< 0.1 ng/mL", "POSITIVE", false},
        {"37", Qt::Key_F3, "", "", "POSITIVE", false},
        {"39", Qt::Key_F1, "POSITIVE", "", "POSTIVE", true},
        {"39", Qt::Key_F6, "3+", "", "POSTIVE", true},
        {"XX", Qt::Key_F4, "NON-REACTIVE", "", "POSITIVE", true},
        {"XX", Qt::Key_F6, "EQUIVOCAL", "", "POSITIVE", true},
        {"59", Qt::Key_F1, "", "", "POSITIVE", true},
        {"88", Qt::Key_F2, "", "", "POSITIVE", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Qt numbers its function keys consecutively, so the distance from F1 plus one gives the
        // key's own number: Key_F3 is two past Key_F1 and is traced as F3.
        SCOPED_TRACE(QString("%1 F%2").arg(c.code).arg(c.key - Qt::Key_F1 + 1).toStdString());
        // Each case gets a request of its own, R-K1 to R-K11. Code 32 appears three times, and no
        // case may open on a row that an earlier one has touched.
        const QString request = QString("R-K%1").arg(++n);
        // The format codes are the same for all cases, so the differences in legend and quick
        // results can come only from the examination code.
        lab.seedRequest(request).exam("5", "1").examCode(c.code);
        open(request, [&](frmWithCutOff& w, User& u) {
            EXPECT_EQ(w.control<controls::Label>("Label1(0)").Caption(), c.legendF1);
            EXPECT_EQ(w.control("Label1(11)").Visible(), c.f6Shown);
            // Entering an empty text selects row 1, column 2 without leaving anything there, so
            // whatever appears afterwards was written by the function key.
            enter(w, 1, 2, "");
            key(w, c.key);
            EXPECT_EQ(cell(w, 1, 2), c.result);
            EXPECT_EQ(cell(w, 1, 3), c.interpretation);
            u.press(w.control("cmdExam(1)"));
        });
    }
}

// Below 1 is negative, and 1 up to 1.40 is equivocal. The pair 1.404 and 1.41 fits a comparison at
// two decimals, where 1.404 counts as 1.40. Text that is not a number, such as a lone point or
// 1.2.3, gives an empty word and not a guess.
TEST(CutOffInterpretations, RatioOfCode59) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.99", "NEGATIVE"},   {"1.0", "EQUIVOCAL"}, {"1", "EQUIVOCAL"}, {"1.4", "EQUIVOCAL"},
        {"1.404", "EQUIVOCAL"}, {"1.41", "POSITIVE"}, {".", ""},          {"", ""},
        {"1.2.3", ""},
    };
    for (const auto& [ratio, word] : cases) {
        // The flag is an out-parameter and is reset for each case, so a true value must come from
        // this call. It is expected even where the word is empty: an unreadable ratio still counts
        // as a change of the interpretation.
        bool changes = false;
        EXPECT_EQ(frmWithCutOff::ratioInterpretation(ratio, changes), word) << ratio;
        EXPECT_TRUE(changes) << ratio;
    }
}

// Only the value 1 is equivocal here, again as if at two decimals: 1.004 counts as 1.00, while
// 1.005 is already reactive. A negative number is read as a number. The word has spaces around its
// hyphen, unlike the NON-REACTIVE that F4 writes, so the two texts must not be compared with each
// other.
TEST(CutOffInterpretations, ValueOfCode88) {
    const std::pair<const char*, const char*> cases[] = {
        {".5", "NON - REACTIVE"},
        {"1", "EQUIVOCAL"},
        {"1.004", "EQUIVOCAL"},
        {"1.005", "REACTIVE"},
        {"12", "REACTIVE"},
        {"-3", "NON - REACTIVE"},
        {"abc", ""},
        {"", ""},
    };
    for (const auto& [value, word] : cases)
        EXPECT_EQ(frmWithCutOff::valueInterpretation(value), word) << value;
}

TEST_F(CutOffWindow, RatioTypedIsInterpretedAndOnlyDigitsPass) {
    open("R-0301", [](frmWithCutOff& w, User& u) {
        // No further key is needed: the interpretation of 1.2 stands in column 3 as soon as the
        // ratio has been typed.
        enter(w, 1, 2, "1.2");
        EXPECT_EQ(cell(w, 1, 3), "EQUIVOCAL");
        // The 2 is accepted and the x is refused with one beep, which leaves the digit alone in
        // the cell.
        enter(w, 2, 2, "2x");
        EXPECT_EQ(cell(w, 2, 2), "2") << "a letter in the ratio column is refused";
        EXPECT_EQ(u.beeps(), 1);
        key(w, Qt::Key_Shift);  // the next key reads the ratio as the cell now holds it
        EXPECT_EQ(cell(w, 2, 3), "POSITIVE");
        // The cell moves to column 1, outside the ratio column. Beeps are counted over the whole
        // window, so a count that stays at 1 shows that this letter caused none.
        enter(w, 2, 1, "");
        key(w, Qt::Key_X);
        EXPECT_EQ(u.beeps(), 1) << "elsewhere it passes";
        u.press(w.control("cmdExam(1)"));
    });
}

TEST_F(CutOffWindow, EnterInterpretsCode88AndMovesToTheNextRow) {
    lab.seedRequest("R-88").exam("5", "1").examCode("88");
    open("R-88", [](frmWithCutOff& w, User& u) {
        enter(w, 1, 2, "0.5");
        // For code 88 the test expects the word once Enter is pressed. 0.5 lies below 1 and so
        // becomes NON - REACTIVE.
        key(w, Qt::Key_Return);
        EXPECT_EQ(cell(w, 1, 3), "NON - REACTIVE");
        u.press(w.control("cmdExam(1)"));
    });
    // This request is used because it opens with two rows. Enter in column 4 of row 1 goes to
    // column 1 of row 2, and a second Enter has no row left to go to.
    open("R-0305", [](frmWithCutOff& w, User& u) {
        enter(w, 1, 4, "");
        key(w, Qt::Key_Return);
        EXPECT_EQ(grid(w).Row(), 2);
        EXPECT_EQ(grid(w).Col(), 1);
        key(w, Qt::Key_Return);  // the last row: nothing moves
        EXPECT_EQ(grid(w).Row(), 2);
        u.press(w.control("cmdExam(1)"));
    });
}

// ---- Saving, signing off and printing -------------------------------------------------------

// Two requests of one charge slip: each row logged and saved under its own request, each
// request verified once after the rows; the print-out holds both rows.
TEST_F(CutOffWindow, CutOffRowsSaveUnderTheirRequestsVerifyAndPrint) {
    // This comes before open() because the sign-off and the report appear while open() is still
    // running its step.
    signOffAndPrint();
    open("R-0305", [](frmWithCutOff& w, User& u) {
        u.type(w.control("txtAccNum"), "S-77");
        enter(w, 1, 2, "2.10");
        enter(w, 1, 3, "REACTIVE");
        enter(w, 1, 4, "1.00");
        enter(w, 2, 2, "0.20");
        enter(w, 2, 3, "NON-REACTIVE");
        enter(w, 2, 4, "1.00");
        u.press(w.control("cmdVerify"));
    });
    // The full order is compared, twelve steps in all. Both rows come before either verification
    // and one transaction encloses everything, so a verification moved ahead of the rows or a
    // second commit would fail here.
    EXPECT_EQ(steps(),
              joined({"BeginTrans", "check", "Laboratory..Lab_PellocDLL_SaveToLogbook",
                      "Laboratory..Lab_SaveWithCutOff", "check", "Laboratory..Lab_PellocDLL_SaveToLogbook",
                      "Laboratory..Lab_SaveWithCutOff", "check", "laboratory..LAB_Save_VerifyResults",
                      "check", "laboratory..LAB_Save_VerifyResults", "CommitTrans"}));
    const QList<QStringList> rows = valuesOf("Laboratory..Lab_SaveWithCutOff");
    ASSERT_EQ(rows.size(), 2);
    // From index 3 on, the values are request, examination code and so on, with the result at 7,
    // the interpretation at 8, the cut-off value at 9, the row number at 11 and the method at 13.
    // Index 14 is compared with itself: its content is left open, but the list must still end
    // there, at fifteen values.
    EXPECT_EQ(rows[0].mid(3), (QStringList{"R-0305", "HAVIGM", "5", "Anti-HAV IgM", "2.10", "REACTIVE",
                                           "1.00", "", "1", "", "CMIA", rows[0][14]}));
    // Nine values from index 3 reach as far as index 11, the row number, which is 2 for the second
    // request although it is that request's only row.
    EXPECT_EQ(rows[1].mid(3, 9),
              (QStringList{"R-0306", "HBEAG", "5", "HBeAg", "0.20", "NON-REACTIVE", "1.00", "", "2"}));
    EXPECT_EQ(rows[0][0], "S-77");
    // One or two digits are accepted for the first two parts of the date, and the pattern has no
    // end anchor, so a time may follow.
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}/\\d{1,2}/\\d{4}").match(rows[0][1]).hasMatch())
        << rows[0][1].toStdString();
    EXPECT_EQ(lab.query("select group_concat(RequestNum || ':' || Verified) from tbLabLogbook "
                        "where RequestNum in ('R-0305', 'R-0306')"),
              "R-0305:1,R-0306:1");
    QString name;
    const QString page = printed(&name);
    EXPECT_TRUE(name.startsWith("LabPrint_WithCutOff")) << name.toStdString();
    for (const char* shown : {"Anti-HAV IgM", "2.10", "REACTIVE", "HBeAg", "NON-REACTIVE", "S-77"})
        EXPECT_TRUE(page.contains(shown)) << shown << "\n" << page.toStdString();

    // Either request reopens both rows as saved.
    lab.host->put("EditMode", true);
    // The window is opened through the second request on purpose: row 1 must still show the result
    // saved under R-0305.
    open("R-0306", [](frmWithCutOff& w, User& u) {
        EXPECT_EQ(cell(w, 1, 2) + "|" + cell(w, 1, 3) + "|" + cell(w, 1, 4), "2.10|REACTIVE|1.00");
        EXPECT_EQ(cell(w, 2, 2) + "|" + cell(w, 2, 3) + "|" + cell(w, 2, 5), "0.20|NON-REACTIVE|R-0306");
        EXPECT_EQ(text(w, "txtAccNum"), "S-77");
        u.press(w.control("cmdExam(1)"));
    });
}

// The short form posts its reagent once, through the save's per-row step, and Save verifies
// nothing but still prints.
TEST_F(CutOffWindow, ShortFormSavesItsRowPostsTheReagentOnceAndPrints) {
    signOffAndPrint();
    const QString request = requestOf("HBSAG");
    open(request, [](frmWithCutOff& w, User& u) {
        ASSERT_TRUE(w.control("cboReagent").Visible());
        // Index 0 is the first reagent in the list. This choice is what the two stock steps
        // expected below act on.
        w.control<controls::ComboBox>("cboReagent").setListIndex(0);
        u.type(w.control("txtAccNum"), "S-5");
        enter(w, 1, 2, "0.35");
        enter(w, 1, 4, "non-reactive, repeat in 6 months");
        u.press(w.control("cmdSave"));
    });
    // The reagent is checked and posted before the commit, inside the same transaction as the
    // result. No verification step appears, because Save was pressed and not Verify.
    EXPECT_EQ(steps(), joined({"BeginTrans", "check", "Laboratory..Lab_PellocDLL_SaveToLogbook",
                               "Lab_PellocDLL_SaveIndividualResultEntries", "Lab_CheckReagents",
                               "Inventory.dbo.Drug_AddStockCard", "CommitTrans"}));
    const QList<QStringList> rows = valuesOf("Lab_PellocDLL_SaveIndividualResultEntries");
    ASSERT_EQ(rows.size(), 1);
    // The size is asserted first because the comparisons below go by position: the unit is at 3,
    // the result at 5, the sample number at 14, the examination code at 19, the remark at 20 and
    // the method at 21. Positions 15, 16 and 22 are not compared.
    ASSERT_EQ(rows[0].size(), 23);
    QStringList expected = {request, "", "", "S/CO", "", "0.35", "", "", "", "", "", "", "", "", "S-5"};
    EXPECT_EQ(rows[0].mid(0, 15), expected);
    EXPECT_EQ(rows[0].mid(17, 5),
              (QStringList{"", "1", "HBSAG", "non-reactive, repeat in 6 months", "Immunochromatography"}));
    QString name;
    const QString page = printed(&name);
    EXPECT_TRUE(name.startsWith("LabPrint_ShortFormWIthRemark")) << name.toStdString();
    EXPECT_TRUE(page.contains("0.35")) << page.toStdString();
    EXPECT_TRUE(page.contains("repeat in 6 months")) << page.toStdString();

    open(request, [](frmWithCutOff& w, User& u) {
        // S/CO was never typed. It is the unit that the save sent along with the result, and it
        // comes back in column 3.
        EXPECT_EQ(cell(w, 1, 2) + "|" + cell(w, 1, 3) + "|" + cell(w, 1, 4),
                  "0.35|S/CO|non-reactive, repeat in 6 months");
        EXPECT_EQ(text(w, "txtAccNum"), "S-5") << "the saved header fills the fields";
        EXPECT_FALSE(w.control("cboReagent").Enabled()) << "the posted reagent is shown, locked";
        u.press(w.control("cmdExam(1)"));
    });
}

// The ANA profile: every antibody row under the profile's request, logged once and verified
// once, printed with the profile's own template.
TEST_F(CutOffWindow, AnaProfileSavesEveryRowUnderTheProfileAndPrintsItsTemplate) {
    signOffAndPrint();
    open("R-0301", [](frmWithCutOff& w, User& u) {
        u.type(w.control("txtAccNum"), "S-59");
        // Only two of the eight antibodies get a ratio. The steps below still expect eight row
        // saves, so rows left blank are stored as well.
        enter(w, 1, 2, "0.5");
        enter(w, 2, 2, "1.4");
        u.press(w.control("cmdPrint"));
    });
    QStringList expected = {"BeginTrans", "check", "Laboratory..Lab_PellocDLL_SaveToLogbook",
                            "Laboratory..Lab_SaveWithCutOff"};
    // Only row 1 brings a logbook step, since the later rows belong to the same request, which is
    // logged by then. Rows 2 to 8 therefore add just a check and a save each.
    for (int r = 2; r <= 8; ++r)
        expected << "check"
                 << "Laboratory..Lab_SaveWithCutOff";
    expected << "check"
             << "laboratory..LAB_Save_VerifyResults"
             << "CommitTrans";
    EXPECT_EQ(steps(), joined(expected));
    for (const QStringList& row : valuesOf("Laboratory..Lab_SaveWithCutOff")) EXPECT_EQ(row[3], "R-0301");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultCutOff where RequestNum = 'R-0302'"), "0")
        << "a profile's rows belong to the profile";
    QString name;
    const QString page = printed(&name);
    EXPECT_TRUE(name.startsWith("LabPrint_Ana Profile")) << name.toStdString();
    // Neither word was typed: 0.5 became NEGATIVE and 1.4 EQUIVOCAL through the ratio's
    // interpretation, and both must reach the page.
    EXPECT_TRUE(page.contains("NEGATIVE")) << page.toStdString();
    EXPECT_TRUE(page.contains("EQUIVOCAL")) << page.toStdString();

    // Verify mode is switched on only for the reopening. Had it been on for the first save, the
    // request would have been logged by that save and left unverified.
    lab.host->put("VerifyMode", true);
    open("R-0301", [](frmWithCutOff& w, User& u) {
        EXPECT_EQ(cell(w, 1, 2) + "|" + cell(w, 1, 3), "0.5|NEGATIVE");
        EXPECT_EQ(cell(w, 2, 2) + "|" + cell(w, 2, 3), "1.4|EQUIVOCAL");
        EXPECT_EQ(remarks(w), frmWithCutOff::anaRemark);
        u.press(w.control("cmdExam(1)"));
    });
}

// The threshold look-up fills the threshold column as the value is entered; the index value
// of the other layouts is never overwritten by it.
TEST_F(CutOffWindow, ThresholdLayoutLooksUpTheThresholdValue) {
    signOffAndPrint();
    const QString request = requestOf("ASO");
    open(request, [](frmWithCutOff& w, User& u) {
        enter(w, 1, 2, "250");
        // Enter completes the value and brings the look-up, which fills column 4 without any
        // typing there.
        key(w, Qt::Key_Return);
        EXPECT_EQ(cell(w, 1, 4), ">= 200 IU/mL (elevated)");
        u.press(w.control("cmdVerify"));
    });
    const QList<QStringList> rows = valuesOf("Laboratory..Lab_SaveWithCutOff");
    ASSERT_EQ(rows.size(), 1);
    // Index 7 holds the patient's value and index 9 the threshold, the same places that the result
    // and the cut-off value take in the cut-off layout.
    EXPECT_EQ(rows[0][7] + "|" + rows[0][9], "250|>= 200 IU/mL (elevated)");
    QString name;
    printed(&name);
    EXPECT_TRUE(name.startsWith("LabPrint_WithCutOff")) << name.toStdString();

    open(requestOf("TOXOG"), [](frmWithCutOff& w, User& u) {
        // The index value goes in before the result, so that a look-up set off by the result would
        // have something to overwrite. 0.30 must still be there after the cell is left.
        enter(w, 1, 4, "0.30");
        enter(w, 1, 2, "0.25");
        key(w, Qt::Key_Right);
        EXPECT_EQ(cell(w, 1, 4), "0.30");
        u.press(w.control("cmdExam(1)"));
    });
}

// The Widal titres: twenty values in row order, in one transaction, read back cell by cell.
TEST_F(CutOffWindow, WidalTitresRoundTripRowByRow) {
    signOffAndPrint();
    open("R-0304", [](frmWithCutOff& w, User& u) {
        EXPECT_EQ(w.control<controls::Label>("Label1(0)").Caption(), "< 200 iu/mL")
            << "the legend of code 32";
        u.type(w.control("txtAccNum"), "S-32");
        // The formula gives every cell its own number, row by row: row 1 holds 1 to 5, row 2
        // starts at 6 and row 4 ends at 20. Swapped rows and columns, or a shifted value, would
        // therefore show up.
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 5; ++c) enter(w, r, c, QString::number((r - 1) * 5 + c));
        u.press(w.control("cmdVerify"));
    });
    // The whole grid goes out in a single Lab_Save_Widal call, not one call per row as in the
    // cut-off layouts.
    EXPECT_EQ(steps(),
              joined({"BeginTrans", "check", "Laboratory..Lab_PellocDLL_SaveToLogbook", "Lab_Save_Widal",
                      "check", "laboratory..LAB_Save_VerifyResults", "CommitTrans"}));
    const QList<QStringList> calls = valuesOf("Lab_Save_Widal");
    ASSERT_EQ(calls.size(), 1);
    ASSERT_EQ(calls[0].size(), 28);
    QStringList titres;
    for (int i = 1; i <= 20; ++i) titres << QString::number(i);
    // The twenty titres take indexes 4 to 23, right after the sample number at 3. The method
    // follows at 24 and again at 26.
    EXPECT_EQ(calls[0].mid(4, 20), titres);
    EXPECT_EQ(calls[0][3], "S-32");
    EXPECT_EQ(calls[0][24], calls[0][26]) << "the method twice";
    // This date is stricter than the one in the cut-off save: two digits for day and month, then a
    // time with AM or PM, and nothing after it.
    EXPECT_TRUE(
        QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d [AP]M$").match(calls[0][1]).hasMatch())
        << calls[0][1].toStdString();
    const QString page = printed();
    EXPECT_TRUE(page.contains("ParaTyphoid \"B\"")) << page.toStdString();
    EXPECT_TRUE(page.contains("20")) << page.toStdString();

    open("R-0304", [](frmWithCutOff& w, User& u) {
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 5; ++c) EXPECT_EQ(cell(w, r, c), QString::number((r - 1) * 5 + c)) << r << c;
        EXPECT_EQ(text(w, "txtAccNum"), "S-32");
        u.press(w.control("cmdExam(1)"));
    });
}

// A refused third row takes the first two rows and their logbook row with it; the window stays
// open with what was typed, and says why.
TEST_F(CutOffWindow, AFailingThirdRowRollsTheWholeSaveBack) {
    // In SQLite, raise(abort) undoes only the statement that failed and leaves the transaction
    // open. Rows 1 and 2 are accepted before it, so their disappearance must come from the
    // window's own rollback.
    lab.exec(
        "create trigger trRefuseThird before insert on tbLabResultCutOff when new.RowNum = 3 "
        "begin select raise(abort, 'row three refused'); end");
    // The answer is registered under the message's title before the window opens, since the
    // message appears while cmdVerify is being handled.
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    open("R-0301", [](frmWithCutOff& w, User& u) {
        enter(w, 1, 2, "0.5");
        u.press(w.control("cmdVerify"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(cell(w, 1, 2), "0.5");
        u.press(w.control("cmdExam(1)"));
    });
    // Exactly one message is asserted before element 0 is read, which also shows that the failure
    // is reported once and not once per row.
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_TRUE(lab.user.messages()[0].text.startsWith("Data was not saved! Error: ["));
    EXPECT_TRUE(lab.user.messages()[0].text.contains("row three refused"));
    EXPECT_EQ(saveSteps().last(), "RollbackTrans");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultCutOff where RequestNum = 'R-0301'"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R-0301'"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultHeader where RequestNum = 'R-0301'"), "0");
}

// In verify mode a request logged by this very save is saved but not verified, though it has
// several rows.
TEST_F(CutOffWindow, VerifyModeVerifiesOnlyRequestsLoggedBefore) {
    // The sign-off is finished as usual, but the viewer is closed with Escape, since this test
    // needs no printed page.
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.host->put("VerifyMode", true);
    open("R-0301", [](frmWithCutOff& w, User& u) {
        u.type(w.control("txtAccNum"), "S-1");
        u.press(w.control("cmdVerify"));
    });
    // Read on its own the column comes back as the text False, while joined into a string, as in
    // the charge slip test, a verified request reads as 1. Expected values have to follow the form
    // of the query.
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R-0301'"), "False");
    EXPECT_FALSE(saveSteps().contains("laboratory..LAB_Save_VerifyResults"));
}

}  // namespace

namespace {

// Each layout as the user sees it: every shown control lies inside its container (those the
// design puts across the window's edges aside) and every label's text fits it. With
// QUILLET_SCREENSHOT_DIR set, each is also saved as a picture for a person to look at.
TEST_F(CutOffWindow, EveryLayoutIsDrawnWithoutClipping) {
    // One examination stands for each of the five layouts, in the order cut-off, ANA profile,
    // threshold, short form and Widal.
    for (const char* exam : {"RPR", "59", "ASO", "CRP", "32"}) {
        SCOPED_TRACE(exam);
        open(requestOf(exam), [&](frmWithCutOff& w, User& u) {
            for (ui::Control* c : w.controls()) {
                const QString name = c->fullName();
                // isVisibleTo() tells whether a control would show together with the window, so a
                // control inside a hidden frame is skipped too.
                if (!c->widget()->isVisibleTo(&w) || name == "txtProfNum" || name == "Label2(1)" ||
                    name == "frmReagent")
                    continue;
                // geometry() is given in the parent's coordinates and rect() is the parent's own
                // area starting at 0,0, so the two can be compared directly.
                EXPECT_TRUE(c->widget()->parentWidget()->rect().contains(c->widget()->geometry()))
                    << name.toStdString();
                if (auto* label = qobject_cast<QLabel*>(c->widget())) {
                    // With flags 0 the text is measured with its line breaks but without word
                    // wrap, so each line has to fit the label's width as it stands.
                    const QSize needed = QFontMetrics(label->font()).size(0, label->text());
                    EXPECT_LE(needed.width(), label->width()) << name.toStdString();
                    EXPECT_LE(needed.height(), label->height()) << name.toStdString();
                }
            }
            // The variable reads as an empty string when it is not set, and then no picture is
            // written. For code 59 the file is frmWithCutOff-59.png.
            const QString pictures = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR");
            if (!pictures.isEmpty())
                w.grab().save(QDir(pictures).filePath(QString("frmWithCutOff-%1.png").arg(exam)));
            u.press(w.control("cmdExam(1)"));
        });
    }
}

}  // namespace

namespace {

// A row without an examination code is never saved; a grid with no other row saves nothing
// and says so, and the window stays open.
TEST_F(CutOffWindow, RowsWithoutAnExaminationAreNotSaved) {
    // A saved row with an empty ItemID makes the window open on a row that has no examination
    // code, a state the test could not reach by typing a result.
    lab.exec("insert into tbLabResultCutOff (RequestNum, ItemID, RowNum) values ('R-0303', '', 1)");
    lab.user.answer("Incomplete Data", ui::vbOK);
    open("R-0303", [](frmWithCutOff& w, User& u) {
        u.type(w.control("txtAccNum"), "S-3");
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        u.press(w.control("cmdExam(1)"));
    });
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "There is no examination to save.");
    // Not even BeginTrans may appear: the empty grid is noticed before the transaction starts, so
    // there is nothing to roll back.
    EXPECT_TRUE(saveSteps().isEmpty());
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R-0303'"), "0");
}

}  // namespace

namespace {

// The saved HIV screening opened without edit or verify mode: the saved header fills the
// fields, so saving it again keeps its sample number and remarks; it prints its own template.
TEST_F(CutOffWindow, SavedHivScreeningKeepsItsHeaderAndPrintsItsTemplate) {
    signOffAndPrint();
    const QString request = requestOf("HIV");
    // Nothing is saved earlier in this test: the values come from the demo data. The step types
    // nothing either, so Print sends back exactly what the window loaded.
    open(request, [](frmWithCutOff& w, User& u) {
        EXPECT_EQ(text(w, "txtAccNum"), "S-24-0733");
        EXPECT_EQ(cell(w, 1, 2) + "|" + cell(w, 1, 4), "NON-REACTIVE|1.00 S/CO");
        EXPECT_EQ(text(w, "txtProfNum"), "PC-2024-118");
        u.press(w.control("cmdPrint"));
    });
    EXPECT_EQ(steps(), joined({"BeginTrans", "check", "Laboratory..Lab_SaveWithCutOff", "check",
                               "laboratory..LAB_Save_VerifyResults", "CommitTrans"}))
        << "logged before: no second logbook row";
    // In SQL a NULL on either side makes the whole joined text NULL, so this one comparison fails
    // if the second save emptied either the sample number or the remarks.
    EXPECT_EQ(lab.query("select AccessionNum || '|' || Remarks from tbLabResultHeader where RequestNum = ?",
                        {request}),
              "S-24-0733|Screening test only; reactive samples are referred for confirmation.");
    QString name;
    const QString page = printed(&name);
    EXPECT_TRUE(name.startsWith("LabPrint_HIV")) << name.toStdString();
    EXPECT_TRUE(page.contains("PC-2024-118")) << page.toStdString();
    EXPECT_TRUE(page.contains("NON-REACTIVE")) << page.toStdString();
}

}  // namespace

namespace {

// Ctrl+I opens the result-inquiry viewer for the codes the quick-result table does not list,
// and does nothing for those it lists.
TEST_F(CutOffWindow, CtrlIOpensTheResultViewerOnlyForUnlistedCodes) {
    // The handler closes the viewer with Escape, so that the first window gets control back and
    // its step can go on.
    lab.user.onShown("frmResultInquiry", [](ui::Form& v, User& u) { u.key(v, Qt::Key_Escape); });
    open(requestOf("RPR"), [](frmWithCutOff& w, User& u) {
        u.key(w.control("txtAccNum"), Qt::Key_I, Qt::ControlModifier);
        u.press(w.control("cmdExam(1)"));
    });
    EXPECT_EQ(lab.user.windowsShown().count("frmResultInquiry"), 1);
    open("R-0304", [](frmWithCutOff& w, User& u) {  // code 32
        u.key(w.control("txtAccNum"), Qt::Key_I, Qt::ControlModifier);
        u.press(w.control("cmdExam(1)"));
    });
    // Windows are counted over the whole test, so the count that stays at 1 shows that code 32
    // opened no second viewer.
    EXPECT_EQ(lab.user.windowsShown().count("frmResultInquiry"), 1);
}

}  // namespace
