// The TB culture window as a technologist uses it: the check-box groups and drug options saved as
// their codes and reopened from them; the saved header's sample number and dates; the buttons; a
// failing save rolled back with the window kept; the specimen flag of the report; the window drawn
// without clipped texts.
#include <gmock/gmock.h>

#include <QTextDocument>

#include "MicrobiologyFixture.h"
#include "platform/report/Viewer.h"
#include "windows/microbiology/frmTB.h"

using ::testing::HasSubstr;

namespace microbiologytest {
namespace {

class TB : public MicrobiologyTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmTB", enter, button);
    }
};

// A new result: nothing checked and every drug resistant; the user checks the first and third
// MGIT boxes and both LJ boxes, sets Isoniazid sensitive and types the rest; Save sends the 15
// values in order, logs the request and verifies nothing; the report shows the result.
TEST_F(TB, NewResultSavesTheGroupCodesAndDrugs) {
    lab.seedRequest("R900").exam("Q", "1");
    const Shown shown = open(
        "R900",
        [](ui::Form& w, User& u) {
            for (const char* name :
                 {"chkLJ(0)", "chkLJ(1)", "chkMGIT(0)", "chkMGIT(1)", "chkMGIT(2)", "chkID(0)", "chkID(1)"})
                EXPECT_FALSE(checked(w, name)) << name;
            for (const char* pair : {"optStrep", "optIso", "optRif", "optEtam", "optPyra"})
                EXPECT_TRUE(selected(w, QString(pair) + "(0)")) << pair;
            u.type(w.control("txtAccNum"), "TB-1");
            u.type(w.control("txtSpecimen"), " Sputum ");
            u.type(w.control("cboAFB"), "2+");
            u.press(w.control("chkLJ(0)"));
            u.press(w.control("chkLJ(1)"));
            u.press(w.control("chkMGIT(0)"));
            u.press(w.control("chkMGIT(2)"));
            u.type(w.control("txtDays"), "12");
            u.type(w.control("txtHrs"), "6");
            u.press(w.control("chkID(1)"));
            u.press(w.control("optIso(1)"));
            u.type(w.control("txtOthers"), "Patient's isolate");
            u.pressTab(w.control("SSTab1"), 0);
            u.type(w.control("txtPreReport"), "Growth seen");
        },
        "cmdSave");
    EXPECT_EQ(sent("LAB_Save_ResultTB"),
              QStringList({"R900", "Sputum", "2+", "01", "02", "12", "6", "1", "0", "1", "0", "0", "0",
                           "Patient's isolate", "Growth seen"}));
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "LAB_Save_ResultTB", "commit"}));
    EXPECT_EQ(sent("Lab_PellocDLL_SaveToLogbook").value(5), "TB-1");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "TB RESULT");
    for (const char* t :
         {"Sputum", "2+", "Sensitive", "Patient's isolate", "Growth seen", "GENERAL HOSPITAL"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

// What was saved reopens: the boxes of each code checked, the drug's option selected, the texts,
// the saved header's sample number and released date; Verify saves again and verifies.
TEST_F(TB, SavedResultReopensFromItsCodes) {
    lab.seedRequest("R901").exam("Q", "2");
    lab.exec(
        "insert into tbLabResultTB (RequestNum, Specimen, AFBSmear, Conventional, MGIT, Days, Hours, "
        "Identification, Streptomycin, Isoniazid, Rifampicin, Etambutol, Pyrazinamide, Others, PreReport) "
        "values "
        "('R901', 'Sputum', '1+', '1', '02', '10', '3', '0', '1', NULL, 'x', '0', '1', NULL, 'Prelim')");
    lab.exec(
        "insert into tbLabResultHeader (RequestNum, samplesubmitted, DateFinished, AccessionNum) "
        "values ('R901', '2024-03-04 08:05:00', NULL, 'TB-9')");
    lab.exec("insert into tbLabLogbook (RequestNum, AccessionNum) values ('R901', 'TB-9')");
    const Shown shown = open(
        "R901",
        [](ui::Form& w, User&) {
            EXPECT_EQ(text(w, "txtAccNum"), "TB-9");
            EXPECT_EQ(picker(w, "dtSubmitted").toQDateTime().date(), QDate(2024, 3, 4));
            EXPECT_EQ(picker(w, "dtFinishedDate").toQDateTime().date(), QDate::currentDate());
            EXPECT_FALSE(checked(w, "chkLJ(0)"));
            EXPECT_TRUE(checked(w, "chkLJ(1)"));
            EXPECT_TRUE(checked(w, "chkMGIT(0)"));
            EXPECT_FALSE(checked(w, "chkMGIT(1)"));
            EXPECT_TRUE(checked(w, "chkMGIT(2)"));
            EXPECT_TRUE(checked(w, "chkID(0)"));
            EXPECT_TRUE(selected(w, "optStrep(1)"));
            EXPECT_TRUE(selected(w, "optIso(0)"));  // NULL: resistant
            EXPECT_TRUE(selected(w, "optRif(0)"));  // an unknown code: resistant
            EXPECT_TRUE(selected(w, "optPyra(1)"));
            EXPECT_EQ(text(w, "txtPreReport"), "Prelim");
            EXPECT_EQ(text(w, "cboAFB"), "1+");
        },
        "cmdVerify");
    EXPECT_EQ(sent("LAB_Save_ResultTB").mid(3, 10),
              QStringList({"1", "02", "10", "3", "0", "1", "0", "0", "0", "1"}));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "LAB_Save_ResultTB", "check",
                                        "LAB_Save_VerifyResults", "commit"}));
    EXPECT_TRUE(shown.signedOff);
}

// A failing statement rolls the save back with the usual message; the window stays open with the
// user's entries.
TEST_F(TB, FailedSaveRollsBackAndKeepsTheWindow) {
    lab.seedRequest("R902").exam("Q", "1");
    lab.exec(
        "create trigger trRefuse before insert on tbLabResultTB begin select raise(abort, 'TB refused'); "
        "end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmTB", [](ui::Form& w, User& u) {
        u.type(w.control("txtSpecimen"), "Urine");
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "txtSpecimen"), "Urine");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R902"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [TB refused]");
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R902'"), "0");
}

struct FlagRow {
    const char* name;
    bool saved;
    const char* specimen;
    bool specimenShown;
};

void PrintTo(const FlagRow& r, std::ostream* os) { *os << r.name; }

class TBSpecimenFlag : public TB, public ::testing::WithParamInterface<FlagRow> {};

// Without a saved row the flag is empty and the report says so; with a blank specimen the flag is
// "1" and no specimen line is printed; with a specimen "2" prints it.
TEST_P(TBSpecimenFlag, SelectsWhatTheReportPrints) {
    const FlagRow& row = GetParam();
    lab.seedRequest("R910").exam("Q", "1");
    lab.user.onShown("frmTB", [&](ui::Form& w, User&) {
        if (row.saved)
            lab.exec("insert into tbLabResultTB (RequestNum, Specimen) values ('R910', ?)", {row.specimen});
        auto& tb = static_cast<microbiology::frmTB&>(w);
        tb.Print_Result();
        w.Unload();
    });
    QString report;
    lab.user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
        report = v.crViewer1().document()->toPlainText();
        u.key(v, Qt::Key_Escape);
    });
    lab.host->call("Show_Pelloc", QString("R910"));
    EXPECT_EQ(report.contains("No TB result has been saved"), !row.saved) << report.toStdString();
    EXPECT_EQ(report.contains("Specimen: Blood"), row.specimenShown) << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Flags, TBSpecimenFlag,
                         ::testing::Values(FlagRow{"NoSavedRow", false, "", false},
                                           FlagRow{"BlankSpecimen", true, "  ", false},
                                           FlagRow{"Specimen", true, "Blood", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TB, WindowIsDrawnWithoutClippedTexts) {
    lab.seedRequest("R920").exam("Q", "1");
    lab.session.RequestInfo.RequestNum = "R920";
    microbiology::frmTB w(lab.session);
    expectDrawnWithoutClipping(w, "frmTB");
}

}  // namespace
}  // namespace microbiologytest
