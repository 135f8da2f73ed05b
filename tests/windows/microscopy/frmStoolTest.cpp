// The stool examination window as a technologist uses it: the findings, the ova and parasites
// and other findings saved, signed off and printed under "CYA Result"; each button's
// verification; a saved examination reopened; Enter in the result; the accession number check;
// a refused save kept open.
#include <gmock/gmock.h>

#include "MicroscopyFixture.h"
#include "windows/microscopy/frmStool.h"

using ::testing::HasSubstr;

namespace microscopytest {
namespace {

class Stool : public MicroscopyTest {
protected:
    void SetUp() override {
        MicroscopyTest::SetUp();
        seedPickLists("Fecalysis", 8);
        lab.exec("update Patient_Data..tbHospitalInfo set Title = 'Laboratory Department'");
    }
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmStool", enter, button);
    }
};

// Save on a new request: the logbook row with the received and released times, then the
// examination in mode 0 with its 15 values in order; Enter in the result moves on and leaves no
// line break; the report under "CYA Result" with the hospital's title.
TEST_F(Stool, NewExaminationIsLoggedSavedSignedOffAndPrinted) {
    lab.seedRequest("R800").exam("H", "S");
    QStringList lists;
    const Shown shown = open(
        "R800",
        [&](ui::Form& w, User& u) {
            lists = items(w, "xCbo(7)");
            enterSampleNumber(w, u, "SE-1");
            EXPECT_TRUE(w.control("dtSubmitted").hasFocus());
            u.type(w.control("xCbo(0)"), "Brown");
            u.type(w.control("xCbo(1)"), "Soft");
            u.type(w.control("xCbo(6)"), "0-2");
            u.type(w.control("xCbo(7)"), "Fecalysis 7 c");
            u.type(w.control("txtResult"), "No ova seen");
            u.key(w.control("txtResult"), Qt::Key_Return);
            EXPECT_TRUE(w.control("rtfOthers").hasFocus());
            u.type(w.control("rtfOthers"), "Patient's fat globules");
        },
        "cmdSave");
    EXPECT_EQ(lists, QStringList({"Fecalysis 7 a", "Fecalysis 7 b", "Fecalysis 7 c"}));
    const QStringList values = sent("Lab_Save_StoolExam");
    ASSERT_EQ(values.size(), 15);
    EXPECT_EQ(values.mid(0, 2), QStringList({"0", "R800"}));
    EXPECT_EQ(values.mid(4), QStringList({"SE-1", "Brown", "Soft", "", "", "", "", "0-2", "Fecalysis 7 c",
                                          "No ova seen", "Patient`s fat globules"}));
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_StoolExam", "commit"}));
    const QStringList logbook = sent("Lab_PellocDLL_SaveToLogbook");
    EXPECT_EQ(core::saveDateTimeText(
                  vb::Date::fromQDateTime(QDateTime::fromString(logbook.value(4), "M/d/yyyy h:mm:ss AP"))),
              values[3]);
    EXPECT_EQ(logbook.value(5), "SE-1");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "CYA Result");
    for (const char* t :
         {"LABORATORY DEPARTMENT", "Brown", "Soft", "0-2", "No ova seen", "Patient`s fat globules", "SE-1"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

struct ButtonRow {
    const char* button;
    bool verified;
};

class StoolButtons : public Stool, public ::testing::WithParamInterface<ButtonRow> {};

// The simple controller: every button saves, signs off, prints and closes; Verify and Print
// also verify the request after the save.
TEST_P(StoolButtons, EachButtonSavesSignsOffPrintsAndCloses) {
    lab.seedRequest("R801").exam("H", "S");
    const Shown shown = open(
        "R801", [](ui::Form& w, User& u) { enterSampleNumber(w, u, "SE-2"); }, GetParam().button);
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "CYA Result");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R801'"),
              GetParam().verified ? "True" : "False");
}

INSTANTIATE_TEST_SUITE_P(Simple, StoolButtons,
                         ::testing::Values(ButtonRow{"cmdSave", false}, ButtonRow{"cmdVerify", true},
                                           ButtonRow{"cmdPrint", true}),
                         [](const auto& info) { return std::string(info.param.button); });

// What one save wrote, the next opening shows, the reported pair as saved and not changeable;
// saved again it goes out in mode 1 with the same released time.
TEST_F(Stool, SavedExaminationReopensAndSavesAgainInModeOne) {
    lab.seedRequest("R802").exam("H", "S");
    open(
        "R802",
        [](ui::Form& w, User& u) {
            enterSampleNumber(w, u, "SE-3");
            for (int i = 0; i < 8; ++i) u.type(w.control(QString("xCbo(%1)").arg(i)), QString("V%1").arg(i));
            u.type(w.control("txtResult"), "Ascaris ova seen");
            u.type(w.control("rtfOthers"), "Yeast cells");
        },
        "cmdSave");
    const QString released = sent("Lab_Save_StoolExam").value(3);
    const QString reported = lab.query("select ResultDate from tbLabResultHeader where RequestNum = 'R802'");
    const qsizetype second = lab.traced().size();
    open(
        "R802",
        [&](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtAccNum"), "SE-3");
            for (int i = 0; i < 8; ++i) EXPECT_EQ(text(w, QString("xCbo(%1)").arg(i)), QString("V%1").arg(i));
            EXPECT_EQ(text(w, "txtResult"), "Ascaris ova seen");
            EXPECT_EQ(text(w, "rtfOthers"), "Yeast cells");
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtFinishedDate", "dtFinishedTime")), released);
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtReportDate", "dtReportTime")),
                      core::saveDateTimeText(
                          vb::Date::fromQDateTime(QDateTime::fromString(reported, "M/d/yyyy h:mm:ss AP"))));
            EXPECT_FALSE(w.control("dtReportDate").Enabled());
            EXPECT_FALSE(w.control("dtReportTime").Enabled());
            u.key(w.control("txtAccNum"), Qt::Key_Return);
        },
        "cmdVerify");
    EXPECT_EQ(saveSteps(second), QStringList({"begin", "check", "Lab_Save_StoolExam", "check",
                                              "LAB_Save_VerifyResults", "commit"}));
    QStringList again;
    for (const ado::TraceEntry& e : lab.traced().mid(second))
        if (e.text.endsWith("Lab_Save_StoolExam"))
            for (const com::Variant& v : e.parameters) again << v.toText();
    ASSERT_EQ(again.size(), 15);
    EXPECT_EQ(again[0], "1");
    EXPECT_EQ(again[3], released);
    EXPECT_EQ(again[13], "Ascaris ova seen");
}

// Enter in a blank accession number shows the message and keeps the focus there; Escape closes
// the window without saving.
TEST_F(Stool, BlankAccessionNumberOnEnterAndEscapeClosesWithoutSaving) {
    lab.seedRequest("R803").exam("H", "S");
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.onShown("frmStool", [](ui::Form& w, User& u) {
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        EXPECT_TRUE(w.control("txtAccNum").hasFocus());
        u.key(w, Qt::Key_Escape);
    });
    lab.host->call("Show_Pelloc", QString("R803"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "You have to fill-in the ACCESSION NUMBER first.");
    EXPECT_EQ(sent("Lab_Save_StoolExam"), QStringList({"<not sent>"}));
}

// A refused save rolls everything back, says so and keeps the window with the user's entries.
TEST_F(Stool, RefusedSaveRollsBackAndKeepsTheEntries) {
    lab.seedRequest("R804").exam("H", "S");
    lab.exec(
        "create trigger tbLabResultHcodesFull before insert on tbLabResultHcodes "
        "begin select raise(abort, 'The disk is full.'); end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmStool", [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "SE-4");
        u.type(w.control("txtResult"), "Hookworm ova");
        u.press(w.control("cmdPrint"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "txtResult"), "Hookworm ova");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R804"));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [The disk is full.]");
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R804'"), "0");
}

TEST_F(Stool, WindowIsDrawnWithoutClippedTexts) {
    microscopy::frmStool w(lab.session);
    expectDrawnWithoutClipping(w, "frmStool");
}

}  // namespace
}  // namespace microscopytest
