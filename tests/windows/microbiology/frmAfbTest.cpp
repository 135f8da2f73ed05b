// The acid-fast smear window as a technologist uses it: a new smear saved in mode 0, signed off
// and printed; each button's verification with and without verify mode; a saved one reopened (by
// name and by position) and saved again in mode 1 without emptying what the first save stored;
// the first page switched off; Back in the sign-off; the sample-number message once on Enter;
// Escape doing nothing; a saved row with NULL dates; the reagent use posted once; the printed page;
// the window drawn without clipping.
#include <gmock/gmock.h>

#include "MicrobiologyFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "windows/microbiology/frmAfb.h"

using ::testing::HasSubstr;

namespace microbiologytest {
namespace {

class Afb : public MicrobiologyTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmAfb", enter, button);
    }
    // A request for an acid-fast smear of sputum whose examination's method is "Auramine".
    void seed(const QString& request) {
        lab.seedRequest(request).exam("H", "4");
        lab.exec(
            "update tbLabExam set Specimen = 'Sputum', Method = 'Auramine' where Code = (select ExamCode "
            "from tbLabRequest where RequestNum = ?)",
            {request});
    }
    static QString box(int i) { return QString("txtResult(%1)").arg(i); }
    static void enterSampleNumber(ui::Form& w, User& u, const QString& number) {
        u.type(w.control("txtAccNum"), number);
        u.key(w.control("txtAccNum"), Qt::Key_Return);
    }
    static void fill(ui::Form& w, User& u) {
        enterSampleNumber(w, u, "A-1");
        u.type(w.control(box(4)), "Mucoid");
        u.type(w.control(box(5)), "Salivary");
        u.type(w.control(box(7)), "1+");
        u.type(w.control(box(8)), "0");
        w.control<controls::TextBox>(box(10)).setText(QString());
        u.type(w.control(box(10)), "Positive for AFB");
        u.type(w.control("txtMethod"), "Ziehl-Neelsen");
        u.pressTab(w.control("tabAFB"), 2);
        u.type(w.control("rtfComments"), "Patient's first sample");
    }
    QString examName(const QString& request) {
        return lab.query(
            "select ExamName from tbLabExam e join tbLabRequest r on r.ExamCode = e.Code where r.RequestNum "
            "= ?",
            {request});
    }
};

// Save on a new request: the logbook statement, then Lab_Save_AFB in mode 0 with the 22 texts in
// order (the request's specimen in the unseen specimen box, today's submission dates); no
// verification; then the sign-off and the report under the examination's name.
TEST_F(Afb, NewSmearIsLoggedSavedSignedOffAndPrinted) {
    seed("R800");
    const Shown shown = open(
        "R800",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, box(0)), "Sputum");
            EXPECT_EQ(text(w, "txtMethod"), "");
            EXPECT_EQ(text(w, box(10)), " ");
            fill(w, u);
        },
        "cmdSave");
    const QStringList v = sent("Lab_Save_AFB");
    ASSERT_EQ(v.size(), 23);
    const QString today = QDate::currentDate().toString("MM/dd/yyyy");
    EXPECT_EQ(v.mid(0, 2), QStringList({"0", "R800"}));
    EXPECT_EQ(v.mid(4, 10), QStringList({"A-1", "Sputum", "", "", "", today, today, today,
                                         "Patient`s first sample", "Ziehl-Neelsen"}));
    EXPECT_EQ(v.mid(15), QStringList({"Mucoid", "Salivary", "", "1+", "0", "", "Positive for AFB", ""}));
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_AFB", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R800'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, examName("R800"));
    for (const char* t :
         {"Mucoid", "Salivary", "1+", "Positive for AFB", "Patient`s first sample", "Ziehl-Neelsen"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

// Each button saves, signs off and prints; it verifies as its flag and verify mode say: without
// verify mode Verify and Print verify, with it only a request logged before the save is verified,
// whichever button was pressed.
TEST_F(Afb, ButtonsVerifyAsTheirFlagAndVerifyModeSay) {
    const struct {
        const char* button;
        bool verifyMode;
        bool savedBefore;
        QStringList steps;
        const char* verified;
    } rows[] = {
        {"cmdVerify",
         false,
         false,
         {"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_AFB", "check", "LAB_Save_VerifyResults",
          "commit"},
         "True"},
        {"cmdPrint",
         false,
         false,
         {"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_AFB", "check", "LAB_Save_VerifyResults",
          "commit"},
         "True"},
        {"cmdVerify",
         true,
         false,
         {"begin", "check", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_AFB", "commit"},
         "False"},
        {"cmdSave",
         true,
         true,
         {"begin", "check", "LAB_Save_VerifyResults", "check", "Lab_ResultSaveLastEdit", "Lab_Save_AFB",
          "commit"},
         "True"},
    };
    int n = 0;
    for (const auto& row : rows) {
        const QString request = QString("R81%1").arg(n++);
        SCOPED_TRACE(request.toStdString() + " " + row.button);
        seed(request);
        lab.host->put("VerifyMode", false);
        if (row.savedBefore)
            open(
                request, [](ui::Form& w, User& u) { enterSampleNumber(w, u, "A-2"); }, "cmdSave");
        lab.host->put("VerifyMode", row.verifyMode);
        const qsizetype from = lab.traced().size();
        const Shown shown = open(
            request,
            [](ui::Form& w, User& u) {
                if (text(w, "txtAccNum").isEmpty()) u.type(w.control("txtAccNum"), "A-2");
                u.key(w.control("txtAccNum"), Qt::Key_Return);
                u.type(w.control(box(4)), "Blood-stained");
            },
            row.button);
        EXPECT_EQ(saveSteps(from), row.steps);
        EXPECT_EQ(sent("Lab_Save_AFB", from).value(0), row.savedBefore ? "1" : "0");
        EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = ?", {request}),
                  row.verified);
        EXPECT_TRUE(shown.signedOff);
        EXPECT_EQ(shown.viewerTitle, examName(request));
        EXPECT_THAT(shown.report.toStdString(), HasSubstr("Blood-stained"));
    }
}

// Reopened, the window shows what was saved; Verify saves again in mode 1 after the last edit,
// sends the first page's boxes and the method as saved (not the examination's method), and
// verifies.
TEST_F(Afb, SavedSmearReopensAndASecondSaveKeepsWhatTheFirstStored) {
    seed("R801");
    open("R801", fill, "cmdSave");
    const QStringList first = sent("Lab_Save_AFB");
    // Take readings stored earlier stay with the result, although no page shows them.
    lab.exec(
        "update tbLabResultHcodes set Result2 = '1+', Result3 = '2+', Result4 = '0' where RequestNum = "
        "'R801'");
    lab.session.WindowFlags = {};
    const qsizetype second = lab.traced().size();
    open(
        "R801",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtAccNum"), "A-1");
            EXPECT_EQ(text(w, box(4)), "Mucoid");
            EXPECT_EQ(text(w, box(7)), "1+");
            EXPECT_EQ(text(w, box(10)), "Positive for AFB");
            EXPECT_EQ(text(w, "txtMethod"), "Ziehl-Neelsen");
            EXPECT_EQ(text(w, "rtfComments"), "Patient`s first sample");
            EXPECT_EQ(picker(w, "dtCollection2").datePart(), picker(w, "dtSubmitted").datePart());
            // Leaving the filled sample number hands the focus to the received date; the user
            // clicks the reading again and adds to it.
            u.focus(w.control(box(8)));
            EXPECT_TRUE(w.control("dtSubmitted").hasFocus());
            u.type(w.control(box(8)), "+n");
        },
        "cmdVerify");
    EXPECT_EQ(saveSteps(second), QStringList({"begin", "check", "Lab_ResultSaveLastEdit", "Lab_Save_AFB",
                                              "check", "LAB_Save_VerifyResults", "commit"}));
    const QStringList again = sent("Lab_Save_AFB", second);
    ASSERT_EQ(again.size(), 23);
    EXPECT_EQ(again[0], "1");
    EXPECT_EQ(again.mid(4, 10), QStringList({"A-1", "Sputum", "1+", "2+", "0", first[9], first[10], first[11],
                                             "Patient`s first sample", "Ziehl-Neelsen"}));
    EXPECT_EQ(again[19], "0+n");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R801'"), "True");
    EXPECT_EQ(lab.query("select Result15 || '|' || Result2 || '|' || Result9 from tbLabResultHcodes where "
                        "RequestNum = 'R801'"),
              "0+n|1+|Ziehl-Neelsen");
}

// The window opens on "Format 2" and its first tab is not on the strip; Escape does nothing;
// Enter in a blank sample number shows the message once.
TEST_F(Afb, FirstPageIsOffEscapeDoesNothingAndTheBlankMessageShowsOnce) {
    seed("R802");
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.onShown("frmAfb", [](ui::Form& w, User& u) {
        auto& tab = w.control<controls::SSTab>("tabAFB");
        EXPECT_EQ(tab.Tab(), 1);
        EXPECT_TRUE(tab.tabRect(0).isEmpty());
        EXPECT_FALSE(tab.tabChoosable(0));
        u.key(w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        EXPECT_TRUE(w.control("txtAccNum").hasFocus());
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R802"));
    EXPECT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(count("Laboratory..Lab_Save_AFB"), 0);
}

// Back in the sign-off dialog: no report, and the window stays open with its buttons enabled.
TEST_F(Afb, BackInTheSignOffKeepsTheWindowOpen) {
    seed("R803");
    lab.user.onShown("frmAfb", [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "A-3");
        u.press(w.control("cmdPrint"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.control("cmdSave").widget()->isEnabled());
        u.press(w.control("cmdExam(1)"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdBack")); });
    lab.host->call("Show_Pelloc", QString("R803"));
    EXPECT_FALSE(lab.user.windowsShown().contains("frmReportViewer"));
}

// A saved row whose dates are NULL opens, the pickers at their design values.
TEST_F(Afb, SavedRowWithNullDatesOpens) {
    seed("R804");
    lab.exec("insert into tbLabResultHcodes (RequestNum, Result11) values ('R804', 'Watery')");
    lab.user.onShown("frmAfb", [](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, box(4)), "Watery");
        EXPECT_EQ(text(w, box(10)), "");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R804"));
}

// The reagent chosen on the first save is posted once; reopened, the panel shows it, locked, and
// a second save posts nothing.
TEST_F(Afb, ReagentUseIsPostedOnce) {
    lab.seedRequest("R806").exam("H", "4").reagent("RG-M", "LAB-MIC");
    seedReagent("R806");
    for (int press = 0; press < 2; ++press) {
        open(
            "R806",
            [&](ui::Form& w, User& u) {
                if (press == 0) {
                    enterSampleNumber(w, u, "A-6");
                    w.control<controls::ComboBox>("cboReagent").setListIndex(0);
                } else {
                    EXPECT_EQ(text(w, "cboReagent"), "Stain kit");
                    EXPECT_FALSE(w.control("cboReagent").Enabled());
                    u.key(w.control("txtAccNum"), Qt::Key_Return);
                }
            },
            "cmdSave");
        lab.session.WindowFlags = {};
    }
    EXPECT_EQ(count("Drug_AddStockCard"), 1);
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard where RefNum = 'LR806'"), "1");
}

// The page printed from the viewer carries the smear's findings, the remarks and the method.
TEST_F(Afb, PrintedPageShowsTheSmear) {
    seed("R807");
    const QString page = printed("R807", "frmAfb", fill, "cmdPrint", "LabPrint_Afb-0001.pdf");
    for (const char* t :
         {"GENERAL HOSPITAL", "Date of Submission", "Visual Appearance", "Mucoid", "Salivary", "Reading",
          "1+", "Laboratory Diagnosis", "Positive for AFB", "Patient`s first sample", "Ziehl-Neelsen"})
        EXPECT_THAT(page.toStdString(), HasSubstr(t));
    EXPECT_THAT(page.toStdString(), HasSubstr(QDate::currentDate().toString("MM/dd/yyyy").toStdString()));
}

TEST_F(Afb, WindowIsDrawnWithoutClippedTexts) {
    seed("R805");
    lab.session.RequestInfo.RequestNum = "R805";
    microbiology::frmAfb w(lab.session);
    expectDrawnWithoutClipping(w, "frmAfb", {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace microbiologytest
