// The fecalysis window as a technologist uses it: the findings typed and saved as 33 values in
// order after the verification and the stock posting, each button's verification and print, a
// saved result reopened with its switched-off tab's values saved back, F3, a failed save taking the
// stock posting back with it, and the window drawn without clipped texts.
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "SignOffFixture.h"
#include "core/Session.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/Constants.h"
#include "windows/microscopy/frmFecalysis.h"

using ::testing::HasSubstr;

namespace microscopytest {
namespace {

class Fecalysis : public SignOffTest {
protected:
    void SetUp() override {
        SignOffTest::SetUp();
        seedPickLists("Fecalysis", 17);
    }
    Shown press(const QString& request, const Step& enter, const QString& button, bool prints) {
        return SignOffTest::press(request, "frmFecalysis", enter, button, prints);
    }
    // A reagent with one inventory item for the request's examination, as the stock posting needs.
    void seedReagent(const QString& request) {
        lab.exec(
            "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent, MachineDescription) values "
            "('RG-F', 'Smear kit', 'Smear kit')");
        lab.exec(
            "insert into Inventory..tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values "
            "('RG-F', 'Slide', 'pc', 5, 'Supplier')");
        lab.exec(
            "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) select ExamCode, "
            "'RG-F', "
            "'RG-F', 1 from tbLabRequest where RequestNum = ?",
            {request});
    }
    static void chooseReagent(ui::Form& w) {
        ASSERT_TRUE(w.control("cboReagent").Visible());
        w.control<controls::ComboBox>("cboReagent").setListIndex(0);  // the user picks "Smear kit"
    }
};

// Print on a new request: the logbook row, the verification, the stock posting, then the one save
// with the 33 values in order; signed off and printed.
TEST_F(Fecalysis, PrintSavesTheThirtyThreeValuesAfterVerificationAndStock) {
    lab.seedRequest("F100").exam("H", "E").reagent("RG-F", "LAB-CM");
    seedReagent("F100");
    const Shown shown = open(
        "F100", "frmFecalysis",
        [](ui::Form& w, User& u) {
            EXPECT_FALSE(w.control<controls::SSTab>("sstbMain").tabChoosable(1));
            chooseReagent(w);
            for (int i : {0, 1, 3, 4, 5, 7})
                u.type(w.control(QString("xCbo(%1)").arg(i)), QString("f%1").arg(i));
            u.type(w.control("txtResult"), "Ova seen");
            u.type(w.control("rtfOthers(2)"), "Mucus");
            u.type(w.control("rtfOthers(3)"), "Fat globules");
            u.type(w.control("rtfComments"), "Patient's second sample");
            u.type(w.control("txtAccNum"), "F-1");
        },
        "cmdPrint");
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "check", "LAB_Save_VerifyResults",
                           "Lab_CheckReagents", "Drug_AddStockCard", "Lab_Save_Fecalysis", "commit"}));
    const QStringList v = sent("Lab_Save_Fecalysis");
    ASSERT_EQ(v.size(), 33);
    EXPECT_EQ(v.mid(0, 2), QStringList({"0", "F100"}));
    const QRegularExpression saveText("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d [AP]M$");
    EXPECT_TRUE(saveText.match(v[2]).hasMatch()) << v[2].toStdString();
    EXPECT_TRUE(saveText.match(v[3]).hasMatch()) << v[3].toStdString();
    EXPECT_EQ(v[4], "F-1");
    EXPECT_EQ(v.mid(5, 13), QStringList({"f0", "f1", "", "f3", "f4", "f5", "", "f7", "", "", "", "", ""}));
    EXPECT_EQ(v.mid(18, 2), QStringList({"", ""}));
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}$").match(v[20]).hasMatch()) << v[20].toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d [AP]M$").match(v[21]).hasMatch())
        << v[21].toStdString();
    EXPECT_EQ(v.mid(22, 5),
              QStringList({"Ova seen", "Patient`s second sample", "Mucus", "Fat globules", ""}));
    EXPECT_EQ(v[27], v[20] + " " + v[21]);  // the report date with the report time
    EXPECT_EQ(v.mid(28, 5), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'F100'"), "True");
    EXPECT_EQ(lab.query("select ItemCode from Inventory..tbStockCard where RefNum = 'LF100'"), "RG-F");
    EXPECT_TRUE(shown.signedOff);
    for (const char* t : {"f0", "f3", "Ova seen", "Patient`s second sample", "F-1", "GENERAL HOSPITAL"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

class FecalysisButtons : public Fecalysis, public ::testing::WithParamInterface<ButtonRow> {};

// Save prints without verifying (the host's verify mode changes nothing), Verify verifies without
// printing, Print does both.
TEST_P(FecalysisButtons, EachButtonVerifiesAndPrintsAsItSays) {
    const ButtonRow& row = GetParam();
    lab.seedRequest("F110").exam("H", "O");
    lab.host->put("VerifyMode", com::Variant(row.verifyMode));
    const Shown shown = press(
        "F110", [](ui::Form& w, User& u) { u.type(w.control("xCbo(3)"), "Positive"); }, row.button,
        row.printed);
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'F110'"),
              row.verified ? "True" : "False");
    EXPECT_EQ(lab.user.windowsShown().contains("frmReportViewer"), row.printed);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FecalysisButtons, ::testing::ValuesIn(kButtonRows), buttonRowName);

// What one save wrote, the next opening shows, the switched-off tab's findings included, which the
// next save (mode 1, no second logbook statement) sends back as they came.
TEST_F(Fecalysis, SavedResultReopensAndItsSwitchedOffTabIsSavedBack) {
    lab.seedRequest("F120").exam("H", "E");
    press(
        "F120",
        [](ui::Form& w, User& u) {
            u.type(w.control("xCbo(0)"), "Brown");
            u.type(w.control("txtResult"), "None");
            u.type(w.control("rtfComments"), "Formed");
            u.type(w.control("txtAccNum"), "F-2");
        },
        "cmdVerify", false);
    const QStringList first = sent("Lab_Save_Fecalysis");
    // The amoeba findings, entered by another session: they load and go back unchanged.
    lab.exec(
        "update tbLabResultHcodes set Result12 = 'coli cysts', Result22 = 'histolytica cysts', "
        "Result25 = 'hominis trophozoites' where RequestNum = 'F120'");
    lab.session.WindowFlags = {};
    const qsizetype second = lab.traced().size();
    press(
        "F120",
        [&](ui::Form& w, User&) {
            EXPECT_FALSE(w.control<controls::SSTab>("sstbMain").tabChoosable(1));
            EXPECT_EQ(text(w, "xCbo(0)"), "Brown");
            EXPECT_EQ(text(w, "txtResult"), "None");
            EXPECT_EQ(text(w, "rtfComments"), "Formed");
            EXPECT_EQ(text(w, "txtAccNum"), "F-2");
            EXPECT_EQ(text(w, "xCbo(11)"), "coli cysts");
            EXPECT_EQ(text(w, "xCbo(13)"), "histolytica cysts");
            EXPECT_EQ(text(w, "xCbo(16)"), "hominis trophozoites");
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtSubmitted", "dtSubmittedTime")), first[2]);
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtLRADate", "dtLRATime")), first[3]);
        },
        "cmdVerify", false);
    EXPECT_EQ(saveSteps(second), QStringList({"begin", "check", "check", "LAB_Save_VerifyResults",
                                              "Lab_Save_Fecalysis", "commit"}));
    QStringList last;
    for (const ado::TraceEntry& e : lab.traced().mid(second))
        if (e.kind == ado::TraceEntry::Kind::Procedure && e.text.endsWith("Lab_Save_Fecalysis"))
            for (const com::Variant& p : e.parameters) last << p.toText();
    ASSERT_EQ(last.size(), 33);
    EXPECT_EQ(last[0], "1");
    EXPECT_EQ(last[16], "coli cysts");  // xCbo(11)
    EXPECT_EQ(last.mid(28, 4), QStringList({"histolytica cysts", "", "", "hominis trophozoites"}));
    EXPECT_EQ(last.mid(20, 2), first.mid(20, 2));  // the report date and time as saved
    EXPECT_EQ(lab.query("select Result12 from tbLabResultHcodes where RequestNum = 'F120'"), "coli cysts");
}

// A saved row without report date and time shows the current ones; one with them shows those.
TEST_F(Fecalysis, SavedRowIsReadByPositionAndByName) {
    lab.seedRequest("F130").exam("H", "E");
    QMap<QString, QString> results;
    for (int k = 1; k <= 25; ++k) results[QString("Result%1").arg(k)] = QString("P%1").arg(k);
    results["Result35"] = "03/04/2024";
    results["Result36"] = "04:45:10 PM";
    seedResult("F130", results, {{"AccessionNum", "S-77"}, {"lratime", "2024-03-04 09:15:00"}});
    lab.user.onShown("frmFecalysis", [](ui::Form& w, User& u) {
        for (int i = 0; i <= 12; ++i)
            EXPECT_EQ(text(w, QString("xCbo(%1)").arg(i)), QString("P%1").arg(i + 1));
        for (int i = 13; i <= 16; ++i)
            EXPECT_EQ(text(w, QString("xCbo(%1)").arg(i)), QString("P%1").arg(i + 9));
        EXPECT_EQ(text(w, "txtResult"), "P18");
        EXPECT_EQ(text(w, "rtfOthers(2)"), "P19");
        EXPECT_EQ(text(w, "rtfComments"), "P20");
        EXPECT_EQ(text(w, "rtfOthers(3)"), "P21");
        EXPECT_EQ(text(w, "txtAccNum"), "S-77");
        EXPECT_EQ(pair(w, "dtReportDate", "dtReportTime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(16, 45)));
        EXPECT_EQ(pair(w, "dtLRADate", "dtLRATime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(9, 15)));
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("F130"));
}

// F3 in the result replaces whatever it holds with the phrase; F3 elsewhere does nothing.
TEST_F(Fecalysis, F3WritesTheNoParasitePhrase) {
    lab.seedRequest("F140").exam("H", "E");
    lab.user.onShown("frmFecalysis", [](ui::Form& w, User& u) {
        u.type(w.control("txtResult"), "typed");
        u.key(w.control("txtResult"), Qt::Key_F3);
        EXPECT_EQ(text(w, "txtResult"), "NO INTESTINAL PARASITE SEEN");
        u.type(w.control("rtfComments"), "note");
        u.key(w.control("rtfComments"), Qt::Key_F3);
        EXPECT_EQ(text(w, "rtfComments"), "note");
        u.key(w.control("txtResult"), Qt::Key_Return);
        EXPECT_TRUE(w.control("rtfOthers(2)").hasFocus());
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("F140"));
}

// A failing save statement takes the stock posting, the verification and the logbook row back
// with it; the message shows after the rollback and the window stays open with the entries.
TEST_F(Fecalysis, FailedSaveTakesTheStockPostingBack) {
    lab.seedRequest("F150").exam("H", "E").reagent("RG-F", "LAB-CM");
    seedReagent("F150");
    lab.exec("drop trigger trLabResultHcodesSave");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmFecalysis", [](ui::Form& w, User& u) {
        chooseReagent(w);
        u.type(w.control("xCbo(0)"), "Yellow");
        u.press(w.control("cmdPrint"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "xCbo(0)"), "Yellow");
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("F150"));
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "check", "LAB_Save_VerifyResults",
                           "Lab_CheckReagents", "Drug_AddStockCard", "Lab_Save_Fecalysis", "rollback"}));
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard where RefNum = 'LF150'"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'F150'"), "0");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_TRUE(lab.user.messages()[0].text.startsWith("Data was not saved! Error: ["));
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

TEST_F(Fecalysis, WindowIsDrawnWithoutClippedTexts) {
    lab.seedRequest("F160").exam("H", "E");
    lab.session.RequestInfo.RequestNum = "F160";
    microscopy::frmFecalysis w(lab.session);
    expectDrawnWithoutClipping(w, "frmFecalysis", {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace microscopytest
