// The body fluid window as a technologist uses it: the bottles and counts saved, signed off and
// printed; each button's verification and print; a saved analysis reopened with its Others box
// read-only and its saved method; the instrument mode that only prints; a refused save.
#include <gmock/gmock.h>

#include "MicroscopyFixture.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/CommandButton.h"
#include "windows/microscopy/frmBodyFluid.h"

using ::testing::HasSubstr;

namespace microscopytest {
namespace {

class BodyFluid : public MicroscopyTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmBodyFluid", enter, button);
    }
    // As open(), for a press that prints nothing: whether the sign-off was shown.
    bool openNoPrint(const QString& request, const Step& enter, const QString& button) {
        bool signedOff = false;
        lab.user.onShown("frmBodyFluid", [&](ui::Form& w, User& u) {
            enter(w, u);
            u.press(w.control(button));
        });
        lab.user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
            signedOff = true;
            u.press(d.control("cmdFinish"));
        });
        lab.host->call("Show_Pelloc", request);
        return signedOff;
    }
    static QString box(int i) { return QString("txtResult(%1)").arg(i); }
};

// Print on a new request: the logbook row, then the analysis in mode 0 with its 30 values in
// order, untrimmed; no verification (Print does not verify); the sign-off and the report.
TEST_F(BodyFluid, NewAnalysisIsLoggedSavedSignedOffAndPrinted) {
    lab.seedRequest("R900").exam("H", "L").examCode("CSF1");
    const Shown shown = open(
        "R900",
        [](ui::Form& w, User& u) {
            enterSampleNumber(w, u, "BF-1");
            u.type(w.control("txtMethod"), "Manual count");
            u.type(w.control(box(0)), "Straw");
            u.key(w.control(box(0)), Qt::Key_Return);
            EXPECT_TRUE(w.control(box(1)).hasFocus());
            u.type(w.control(box(6)), " Clear ");
            u.type(w.control(box(12)), "5 mL");
            u.type(w.control(box(18)), "12");
            u.type(w.control(box(21)), "30");
            u.type(w.control("txtRemarks"), "Patient's first tap");
        },
        "cmdPrint");
    const QStringList values = sent("Lab_Save_BodyFluids");
    ASSERT_EQ(values.size(), 30);
    EXPECT_EQ(values.mid(0, 2), QStringList({"0", "R900"}));
    EXPECT_EQ(values[4], "BF-1");
    QStringList results(22);
    results[0] = "Straw";
    results[6] = " Clear ";
    results[12] = "5 mL";
    results[18] = "12";
    results[21] = "30";
    EXPECT_EQ(values.mid(5, 22), results);
    EXPECT_EQ(values.mid(27, 2), QStringList({"Patient`s first tap", "Manual count"}));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook",
                                        "Lab_Save_BodyFluids", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R900'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "Exam CSF1");
    for (const char* t : {"Straw", "5 mL", "12", "30", "Patient`s first tap", "Manual count", "BF-1"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

struct ButtonRow {
    const char* button;
    bool verified;
    bool printed;
};

class BodyFluidButtons : public BodyFluid, public ::testing::WithParamInterface<ButtonRow> {};

// The full controller with the print test: Save and Verify never print, Print prints without
// verifying; after a plain sign-off and print the window closes.
TEST_P(BodyFluidButtons, ButtonsVerifyAndPrintAsTheyAsk) {
    lab.seedRequest("R901").exam("H", "L");
    lab.user.onShown("frmBodyFluid", [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "BF-2");
        u.press(w.control(GetParam().button));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    if (GetParam().printed)
        lab.user.onShown<core::frmReportViewer>(
            [](core::frmReportViewer& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.host->call("Show_Pelloc", QString("R901"));
    EXPECT_TRUE(lab.user.windowsShown().contains("frmMedTech"));
    EXPECT_EQ(lab.user.windowsShown().contains("frmReportViewer"), GetParam().printed);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R901'"),
              GetParam().verified ? "True" : "False");
}

INSTANTIATE_TEST_SUITE_P(Full, BodyFluidButtons,
                         ::testing::Values(ButtonRow{"cmdSave", false, false},
                                           ButtonRow{"cmdVerify", true, false},
                                           ButtonRow{"cmdPrint", false, true}),
                         [](const auto& info) { return std::string(info.param.button); });

// A saved analysis fills all 22 boxes by position, the remarks and the read-only Others box from
// Result25, and its saved method; a missing LRA time takes the server's. Saved again unchanged,
// it sends the same values in mode 1.
TEST_F(BodyFluid, SavedAnalysisReopensAndSavesTheSameValuesInModeOne) {
    lab.seedRequest("R902").exam("H", "L");
    lab.exec("insert into tbLabLogbook (RequestNum) values ('R902')");
    QMap<QString, QString> results;
    for (int k = 1; k <= 22; ++k) results[QString("Result%1").arg(k)] = QString("B%1").arg(k);
    results["Result25"] = "Xanthochromic";
    seedResult("R902", results,
               {{"AccessionNum", "BF-9"},
                {"samplesubmitted", "2024-03-04 08:05:00"},
                {"ResultDate", "2024-03-04 11:20:00"},
                {"DateFinished", "2024-03-04 10:30:00"},
                {"Method", "Chamber count"}});
    const bool signedOff = openNoPrint(
        "R902",
        [&](ui::Form& w, User& u) {
            for (int i = 0; i < 22; ++i) EXPECT_EQ(text(w, box(i)), QString("B%1").arg(i + 1)) << i;
            EXPECT_EQ(text(w, "txtRemarks"), "Xanthochromic");
            EXPECT_EQ(text(w, "txtOthers"), "Xanthochromic");
            u.type(w.control("txtOthers"), " typed");
            EXPECT_EQ(text(w, "txtOthers"), "Xanthochromic");
            EXPECT_EQ(text(w, "txtMethod"), "Chamber count");
            EXPECT_EQ(pair(w, "dtLRADate", "dtLRATime").toQDateTime().date(), QDate::currentDate());
            u.key(w.control("txtAccNum"), Qt::Key_Return);
        },
        "cmdVerify");
    const QStringList values = sent("Lab_Save_BodyFluids");
    ASSERT_EQ(values.size(), 30);
    EXPECT_EQ(values[0], "1");
    for (int i = 0; i < 22; ++i) EXPECT_EQ(values[5 + i], QString("B%1").arg(i + 1));
    EXPECT_EQ(values.mid(27, 3),
              QStringList({"Xanthochromic", "Chamber count", when("2024-03-04T10:30:00")}));
    EXPECT_EQ(values[2], when("2024-03-04T08:05:00"));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_Save_BodyFluids", "check",
                                        "LAB_Save_VerifyResults", "commit"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R902'"), "True");
    EXPECT_TRUE(signedOff);
}

// Results from the haematology instrument: the panel, Save, Verify and the sample number are
// disabled, the method covered and Print reads "Verify & Print"; it prints without saving or
// signing off, and only Print is enabled afterwards.
TEST_F(BodyFluid, InstrumentResultsOnlyPrint) {
    lab.seedRequest("R903").exam("H", "L");
    lab.exec(
        "insert into tblabinstrumentdlHemaresult (requestnum, ItemID, Result) values ('R903', 'WBC', '7.1')");
    bool printed = false;
    lab.user.onShown("frmBodyFluid", [](ui::Form& w, User& u) {
        for (const char* name : {"fraMain", "cmdSave", "cmdVerify", "txtAccNum"})
            EXPECT_FALSE(w.control(name).Enabled()) << name;
        EXPECT_TRUE(w.control("fraMask").Visible());
        EXPECT_EQ(w.control<controls::CommandButton>("cmdPrint").Caption(), "Verify & Print");
        u.press(w.control("cmdPrint"));
    });
    lab.user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
        printed = true;
        u.key(v, Qt::Key_Escape);
    });
    lab.host->call("Show_Pelloc", QString("R903"));
    EXPECT_TRUE(printed);
    EXPECT_EQ(count("Lab_Save_BodyFluids"), 0);
    EXPECT_EQ(count("BeginTrans"), 0);
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

// A refused save rolls everything back and says so; the window stays with the user's entries.
TEST_F(BodyFluid, RefusedSaveRollsBackAndKeepsTheEntries) {
    lab.seedRequest("R904").exam("H", "L");
    lab.exec(
        "create trigger tbLabResultHcodesFull before insert on tbLabResultHcodes "
        "begin select raise(abort, 'The disk is full.'); end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmBodyFluid", [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "BF-4");
        u.type(w.control(box(19)), "250");
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, box(19)), "250");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R904"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [The disk is full.]");
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R904'"), "0");
}

TEST_F(BodyFluid, WindowIsDrawnWithoutClippedTexts) {
    microscopy::frmBodyFluid w(lab.session);
    expectDrawnWithoutClipping(w, "frmBodyFluid");
}

}  // namespace
}  // namespace microscopytest
