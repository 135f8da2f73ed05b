// The urinalysis window as a technologist uses it: the findings typed and saved with the result
// summary and the 51 values in order, each button's verification and print, the saved result
// reopened with the ranges saved with it, the ranges by the patient's sex, the per-microlitre
// conversion, a failed save taken back whole, and the window drawn without clipped texts.
#include <gmock/gmock.h>

#include <QDir>
#include <QRegularExpression>

#include "SignOffFixture.h"
#include "core/Session.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/Constants.h"
#include "support/PdfText.h"
#include "windows/microscopy/frmUrinalysis.h"

using ::testing::HasSubstr;

namespace microscopytest {
namespace {

class Urinalysis : public SignOffTest {
protected:
    void SetUp() override {
        SignOffTest::SetUp();
        seedPickLists("Urinalysis", 21);
        // Male ranges "M<k>", female ranges "F<k>", k the analyte's number 1 to 10.
        QStringList columns{"RangeSetID"}, marks{"1"};
        QList<com::Variant> values;
        for (int k = 1; k <= 10; ++k) {
            columns << QString("RefRange%1").arg(2 * k - 1) << QString("RefRange%1").arg(2 * k);
            marks << "?"
                  << "?";
            values << QString("M%1").arg(k) << QString("F%1").arg(k);
        }
        lab.exec(QString("insert into tbLabUrinalysis_RefRange (%1) values (%2)")
                     .arg(columns.join(", "), marks.join(", ")),
                 values);
    }
    void seedUrinalysis(const QString& request, const QString& sex = "MALE") {
        lab.seedRequest(request).exam("H", "U").hospNum("H-" + request);
        lab.exec("update Patient_Data..tbPatient set Sex = ? where HospNum = ?", {sex, "H-" + request});
    }
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return ResultWindowTest::open(request, "frmUrinalysis", enter, button);
    }
    static bool isSaveDateTime(const QString& text) {
        static const QRegularExpression re("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d [AP]M$");
        return re.match(text).hasMatch();
    }
    // A press that does not print, signed off; whether the sign-off came.
    bool openWithoutPrint(const QString& request, const Step& enter, const QString& button) {
        return press(request, "frmUrinalysis", enter, button, false).signedOff;
    }
    static QStringList ranges(ui::Form& w) {
        QStringList out;
        for (int i = 0; i < 10; ++i) out << text(w, QString("xcboRR(%1)").arg(i));
        return out;
    }
    // The saved row's findings, as the window types them: "finding <i>".
    static void typeFindings(ui::Form& w, User& u) {
        for (int i = 0; i < 21; ++i) {
            if (i == 12) u.pressTab(w.control("sstbMain"), 1);
            u.type(w.control(QString("xCbo(%1)").arg(i)), QString("finding %1").arg(i));
        }
    }
};

// The male ranges of the ten boxes: WBC, RBC, epithelial cells, casts and bacteria per microlitre,
// then WBC, RBC, epithelial cells, casts and bacteria per hpf.
const QStringList maleRanges = {"M7", "M6", "M9", "M10", "M8", "M2", "M1", "M4", "M5", "M3"};
const QStringList femaleRanges = {"F7", "F6", "F9", "F10", "F8", "F2", "F1", "F4", "F5", "F3"};

struct ConversionRow {
    const char* perMicrolitre;
    const char* perHpf;
};
void PrintTo(const ConversionRow& r, std::ostream* os) { *os << '"' << r.perMicrolitre << '"'; }

class UrinalysisConversion : public ::testing::TestWithParam<ConversionRow> {};

// The number at the start of the text times 0.18, halves to the even neighbour, never "-0".
TEST_P(UrinalysisConversion, PerMicrolitreBecomesPerHpf) {
    EXPECT_EQ(microscopy::perHpf(GetParam().perMicrolitre), GetParam().perHpf);
}

INSTANTIATE_TEST_SUITE_P(Counts, UrinalysisConversion,
                         ::testing::Values(ConversionRow{"25", "4"}, ConversionRow{"75", "14"},
                                           ConversionRow{"125", "22"}, ConversionRow{"35", "6"},
                                           ConversionRow{"27.5", "5"}, ConversionRow{"12abc", "2"},
                                           ConversionRow{" 50", "9"}, ConversionRow{"", "0"},
                                           ConversionRow{"abc", "0"}, ConversionRow{"-1", "0"}));

// Enter in the white cells' per-microlitre box fills the hpf box beside it; Enter in an hpf box
// only moves on.
TEST_F(Urinalysis, EnterInAPerMicrolitreBoxConvertsIt) {
    seedUrinalysis("U100");
    lab.user.onShown("frmUrinalysis", [](ui::Form& f, User& u) {
        auto& w = static_cast<microscopy::frmUrinalysis&>(f);
        for (auto [box, target, typed, expected] :
             {std::tuple{9, 7, "75", "14"}, std::tuple{10, 8, "27.5", "5"}, std::tuple{0, 7, "999", "14"}}) {
            core::setControlText(w, QString("xcboHPF(%1)").arg(box), typed);
            int key = ui::vbKeyReturn;
            w.xcboHPF_KeyPress(box, key);
            EXPECT_EQ(text(w, QString("xcboHPF(%1)").arg(target)), expected) << box;
        }
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("U100"));
}

struct SexRow {
    const char* sex;
    bool female;
};
void PrintTo(const SexRow& r, std::ostream* os) { *os << '"' << r.sex << '"'; }

class UrinalysisSexes : public Urinalysis, public ::testing::WithParamInterface<SexRow> {};

// A new result shows the ranges of the patient's sex: female only for "FEMALE" in any case with
// blanks around it.
TEST_P(UrinalysisSexes, NewResultShowsTheRangesOfTheSex) {
    seedUrinalysis("U110", GetParam().sex);
    lab.user.onShown("frmUrinalysis", [](ui::Form& w, User& u) {
        EXPECT_EQ(ranges(w), GetParam().female ? femaleRanges : maleRanges);
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("U110"));
}

INSTANTIATE_TEST_SUITE_P(Sexes, UrinalysisSexes,
                         ::testing::Values(SexRow{"FEMALE", true}, SexRow{"Female", true},
                                           SexRow{"  female ", true}, SexRow{"F", false}, SexRow{"M", false},
                                           SexRow{"Male", false}, SexRow{"", false},
                                           SexRow{"FEMALE X", false}),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

// Verify on a new request: the summary deleted, the logbook row, the 51 texts in order, the
// summary written with the empty text, then the verification; signed off, not printed.
TEST_F(Urinalysis, VerifySavesTheFiftyOneValuesInOrderAndVerifies) {
    seedUrinalysis("U120", "Female");
    const bool signedOff = openWithoutPrint(
        "U120",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "xCbo(0)"), "");
            EXPECT_EQ(items(w, "xCbo(0)"),
                      QStringList({"Urinalysis 0 a", "Urinalysis 0 b", "Urinalysis 0 c"}));
            typeFindings(w, u);
            u.pressTab(w.control("sstbMain"), 2);
            u.type(w.control("rtfComments"), "Patient's first void");
            u.type(w.control("txtAccNum"), "U-1");
            u.key(w.control("txtAccNum"), Qt::Key_Return);
            u.type(w.control("txtMethod"), "Strip");
        },
        "cmdVerify");
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "Lab_DeleteDump_ResultSummary", "check", "Lab_PellocDLL_SaveToLogbook",
                           "Lab_Save_Urinalysis", "Lab_SaveDump_ResultSummary", "check",
                           "LAB_Save_VerifyResults", "commit"}));
    const QStringList values = sent("Lab_Save_Urinalysis");
    ASSERT_EQ(values.size(), 51);
    EXPECT_EQ(values.mid(0, 1), QStringList({"U120"}));
    for (int p : {1, 2, 27}) EXPECT_TRUE(isSaveDateTime(values[p])) << p;
    EXPECT_EQ(values[3], "U-1");
    for (int i = 0; i < 21; ++i) EXPECT_EQ(values[4 + i], QString("finding %1").arg(i)) << i;
    EXPECT_EQ(values[25], "Patient`s first void");
    EXPECT_EQ(values[26], "Strip");
    EXPECT_EQ(values.mid(28, 11), QStringList(11, ""));  // the hpf boxes, empty for a new result
    EXPECT_EQ(values[39], "");
    EXPECT_EQ(values.mid(40, 10), femaleRanges);
    EXPECT_EQ(values[50], "");
    EXPECT_EQ(sent("Lab_SaveDump_ResultSummary"), QStringList({"U120", ""}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'U120'"), "True");
    EXPECT_TRUE(signedOff);
    EXPECT_FALSE(lab.user.windowsShown().contains("frmReportViewer"));
}

class UrinalysisButtons : public Urinalysis, public ::testing::WithParamInterface<ButtonRow> {};

// Save prints without verifying (verify mode changes nothing), Verify verifies without printing,
// Print does both; the report shows what was typed.
TEST_P(UrinalysisButtons, EachButtonVerifiesAndPrintsAsItSays) {
    const ButtonRow& row = GetParam();
    seedUrinalysis("U130");
    lab.host->put("VerifyMode", com::Variant(row.verifyMode));
    const Step enter = [](ui::Form& w, User& u) {
        u.type(w.control("xCbo(0)"), "Amber");
        u.type(w.control("xCbo(9)"), "Trace");
        u.type(w.control("txtAccNum"), "U-2");
    };
    const Shown shown = press("U130", "frmUrinalysis", enter, row.button, row.printed);
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'U130'"),
              row.verified ? "True" : "False");
    EXPECT_EQ(!shown.viewerTitle.isEmpty(), row.printed);
    if (row.printed) {
        for (const char* t : {"Amber", "Trace", "U-2", "GENERAL HOSPITAL", "12 Rizal Avenue"})
            EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, UrinalysisButtons, ::testing::ValuesIn(kButtonRows), buttonRowName);

// What one save wrote, the next opening shows, the method and the ranges saved with it included
// (not the table's current ones); the second save repeats the summary's delete and write and sends
// no second logbook statement.
TEST_F(Urinalysis, SavedResultReopensWithItsMethodAndTheRangesSavedWithIt) {
    seedUrinalysis("U140");
    openWithoutPrint(
        "U140",
        [](ui::Form& f, User& u) {
            typeFindings(f, u);
            u.pressTab(f.control("sstbMain"), 2);
            u.type(f.control("rtfComments"), "Clean catch");
            u.type(f.control("txtMethod"), "Microscopy");
            u.type(f.control("txtAccNum"), "U-3");
            core::setControlText(f, "xcboHPF(9)", "75");  // the hidden per-microlitre box
            int key = ui::vbKeyReturn;
            static_cast<microscopy::frmUrinalysis&>(f).xcboHPF_KeyPress(9, key);
        },
        "cmdVerify");
    const QString released = sent("Lab_Save_Urinalysis").value(27);
    lab.exec("update tbLabUrinalysis_RefRange set RefRange13 = 'changed'");
    lab.session.WindowFlags = {};
    const qsizetype second = lab.traced().size();
    open(
        "U140",
        [&](ui::Form& w, User&) {
            for (int i = 0; i < 21; ++i)
                EXPECT_EQ(text(w, QString("xCbo(%1)").arg(i)), QString("finding %1").arg(i));
            EXPECT_EQ(text(w, "rtfComments"), "Clean catch");
            EXPECT_EQ(text(w, "txtMethod"), "Microscopy");
            EXPECT_EQ(text(w, "txtAccNum"), "U-3");
            EXPECT_EQ(text(w, "xcboHPF(9)"), "75");
            EXPECT_EQ(text(w, "xcboHPF(7)"), "14");
            EXPECT_EQ(ranges(w), maleRanges);
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtFinishedDate", "dtFinishedTime")), released);
        },
        "cmdSave");
    EXPECT_EQ(saveSteps(second),
              QStringList({"begin", "Lab_DeleteDump_ResultSummary", "check", "Lab_Save_Urinalysis",
                           "Lab_SaveDump_ResultSummary", "commit"}));
    EXPECT_EQ(lab.query("select Result13 from tbLabResultHcodes where RequestNum = 'U140'"), "finding 12");
    EXPECT_EQ(lab.query("select Result44 from tbLabResultHcodes where RequestNum = 'U140'"), "M7");
}

// A saved row is read by position and by name: the findings at 1 to 21, the hpf boxes at 33 to 43,
// the ranges at 44 to 53, the remarks as result22 and the release as result24; a NULL reads as the
// empty text, and an LRA time of NULL shows the server's current time.
TEST_F(Urinalysis, SavedRowIsReadByPositionAndByName) {
    seedUrinalysis("U150");
    QMap<QString, QString> results;
    for (int k = 1; k <= 53; ++k) results[QString("Result%1").arg(k)] = QString("P%1").arg(k);
    results["Result24"] = "2024-03-04 16:45:00";
    results.remove("Result5");
    seedResult(
        "U150", results,
        {{"AccessionNum", "S-77"}, {"samplesubmitted", "2024-03-04 08:05:00"}, {"Method", "Dipstick"}});
    lab.user.onShown("frmUrinalysis", [](ui::Form& w, User& u) {
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(text(w, QString("xCbo(%1)").arg(i)), i == 4 ? "" : QString("P%1").arg(i + 1)) << i;
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(text(w, QString("xcboHPF(%1)").arg(i)), QString("P%1").arg(33 + i));
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(text(w, QString("xcboRR(%1)").arg(i)), QString("P%1").arg(44 + i));
        EXPECT_EQ(text(w, "rtfComments"), "P22");
        EXPECT_EQ(text(w, "txtAccNum"), "S-77");
        EXPECT_EQ(text(w, "txtMethod"), "Dipstick");
        EXPECT_EQ(pair(w, "dtFinishedDate", "dtFinishedTime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(16, 45)));
        EXPECT_EQ(pair(w, "dtSubmitted", "dtSubmittedTime").toQDateTime(),
                  QDateTime(QDate(2024, 3, 4), QTime(8, 5)));
        EXPECT_EQ(pair(w, "dtLRADate", "dtLRATime").toQDateTime().date(), QDate::currentDate());
        EXPECT_EQ(w.control<controls::SSTab>("sstbMain").Tab(), 0);
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("U150"));
}

// Enter in the findings moves on in their reading order, the microscopic ones on the second tab
// too; Enter in RBC shows that tab.
TEST_F(Urinalysis, EnterMovesThroughTheFindingsInReadingOrder) {
    seedUrinalysis("U160");
    lab.user.onShown("frmUrinalysis", [](ui::Form& w, User& u) {
        auto& tabs = w.control<controls::SSTab>("sstbMain");
        u.focus(w.control("xCbo(0)"));
        u.key(w.control("xCbo(0)"), Qt::Key_Return);
        EXPECT_TRUE(w.control("xCbo(1)").hasFocus());
        u.key(w.control("xCbo(1)"), Qt::Key_Return);
        EXPECT_TRUE(w.control("xCbo(2)").hasFocus());
        u.pressTab(tabs, 1);
        u.focus(w.control("xCbo(13)"));
        u.key(w.control("xCbo(13)"), Qt::Key_Return);
        EXPECT_EQ(tabs.Tab(), 1);
        EXPECT_TRUE(w.control("xCbo(20)").hasFocus());
        u.key(w.control("xCbo(20)"), Qt::Key_Return);
        EXPECT_TRUE(w.control("xCbo(14)").hasFocus());
        u.focus(w.control("xCbo(19)"));
        u.key(w.control("xCbo(19)"), Qt::Key_Return);
        EXPECT_TRUE(w.control("xCbo(12)").hasFocus());
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("U160"));
}

// Save, signed off, then printed from the viewer: the page carries the patient, the findings by
// their captions, the remarks, the method and the sign-off.
TEST_F(Urinalysis, PrintedPageCarriesTheFindings) {
    seedUrinalysis("U175");
    lab.user.onShown("frmUrinalysis", [](ui::Form& w, User& u) {
        u.type(w.control("xCbo(0)"), "Dark Yellow");
        u.type(w.control("xCbo(7)"), "2+");
        u.pressTab(w.control("sstbMain"), 1);
        u.type(w.control("xCbo(13)"), "Plenty");
        u.pressTab(w.control("sstbMain"), 2);
        u.type(w.control("rtfComments"), "Repeat tomorrow");
        u.type(w.control("txtMethod"), "Strip and microscopy");
        u.press(w.control("cmdSave"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.press(v.control("cmdverifyPrint")); });
    lab.host->call("Show_Pelloc", QString("U175"));
    const QStringList spooled = QDir(lab.dir.filePath("spool")).entryList(QDir::Files);
    ASSERT_EQ(spooled.size(), 1);
    const QString page = testsupport::pdfText(QDir(lab.dir.filePath("spool")).filePath(spooled[0]));
    for (const char* t : {"U175", "Color", "Dark Yellow", "Glucose", "2+", "RBC", "Plenty", "Repeat tomorrow",
                          "Strip and microscopy", "Jose Reyes"})
        EXPECT_THAT(page.toStdString(), HasSubstr(t));
}

// A failing save statement takes the summary's delete and the logbook row back with it; the
// message shows after the rollback and the window stays open with the entries.
TEST_F(Urinalysis, FailedSaveTakesTheSummaryAndTheLogbookRowBack) {
    seedUrinalysis("U170");
    lab.exec("insert into tbLabResultSummary (RequestNum, Summary) values ('U170', 'earlier')");
    lab.exec("drop trigger trLabResultHcodesSave");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmUrinalysis", [](ui::Form& w, User& u) {
        u.type(w.control("xCbo(0)"), "Yellow");
        u.press(w.control("cmdPrint"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "xCbo(0)"), "Yellow");
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("U170"));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "Lab_DeleteDump_ResultSummary", "check",
                                        "Lab_PellocDLL_SaveToLogbook", "Lab_Save_Urinalysis", "rollback"}));
    EXPECT_EQ(lab.query("select Summary from tbLabResultSummary where RequestNum = 'U170'"), "earlier");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'U170'"), "0");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_TRUE(lab.user.messages()[0].text.startsWith("Data was not saved! Error: ["));
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

TEST_F(Urinalysis, WindowIsDrawnWithoutClippedTexts) {
    lab.seedRequest("U180").exam("H", "U");
    lab.session.RequestInfo.RequestNum = "U180";
    microscopy::frmUrinalysis w(lab.session);
    expectDrawnWithoutClipping(w, "frmUrinalysis", {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace microscopytest
