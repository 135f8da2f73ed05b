// The semen analysis window as a technologist uses it: the collection, the findings and the
// motility table typed and saved as 43 values in order, then verified and the stain posted; every
// button's verification, print and close; a saved analysis reopened with its times as saved and
// saved back; a failed stock posting taking the whole save back with the window kept; the stain
// posted once however often the request is saved; and the window drawn without clipped texts.
#include <gmock/gmock.h>

#include <QDir>
#include <QRegularExpression>

#include "MicroscopyFixture.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/Constants.h"
#include "platform/vb/Format.h"
#include "support/PdfText.h"
#include "windows/microscopy/frmSemenAnalysis.h"

using ::testing::HasSubstr;

namespace microscopytest {
namespace {

// The motility table's boxes, hour by hour (0, 1st, 3rd, 5th, 7th, 12th, 24th), each hour's
// progressive, non-progressive and non-motile counts.
const int kMotility[7][3] = {{2, 3, 4},    {5, 6, 9},    {10, 11, 15}, {14, 16, 17},
                             {18, 19, 20}, {21, 22, 23}, {24, 25, 26}};

QString box(int i) { return QString("txtResult(%1)").arg(i); }
QString cbo(int i) { return QString("xCbo(%1)").arg(i); }

class Semen : public MicroscopyTest {
protected:
    void SetUp() override {
        MicroscopyTest::SetUp();
        seedPickLists("SemenAnalysis", 6);
    }
    // The request's examination with the vitality stain and its one item.
    void seedStain(const QString& request) {
        lab.seedRequest(request).exam("H", "F").reagent("RG-EO", "LAB-CM");
        lab.exec(
            "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent, MachineDescription) values "
            "('RG-EO', 'Eosin stain', 'Eosin stain')");
        lab.exec(
            "insert into Inventory..tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values "
            "('RG-EO', 'Eosin 100 mL', 'mL', 4, 'Supplier')");
        lab.exec(
            "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) select ExamCode, "
            "'RG-EO', "
            "'RG-EO', 1 from tbLabRequest where RequestNum = ?",
            {request});
    }
    static void chooseStain(ui::Form& w) {
        ASSERT_TRUE(w.control("cboReagent").Visible());
        ASSERT_TRUE(w.control("lblLabels(13)").Visible());
        w.control<controls::ComboBox>("cboReagent").setListIndex(0);  // the user picks "Eosin stain"
    }
    static QString timeOf(ui::Form& w, const char* picker) {
        return vb::Format(w.control<controls::DTPickerControl>(picker).picker()->Value(), "HH:mm AM/PM",
                          vb::usLocale());
    }
    QStringList sentAfter(qsizetype from, const QString& procedure) const {
        for (const ado::TraceEntry& e : lab.traced().mid(from)) {
            if (e.kind != ado::TraceEntry::Kind::Procedure || !e.text.endsWith(procedure)) continue;
            QStringList values;
            for (const com::Variant& p : e.parameters) values << p.toText();
            return values;
        }
        return {"<not sent>"};
    }
};

// Verify, Save, Print on a new request: the logbook row, the one save with its 43 values in order,
// the verification after it, the stain posted; signed off, printed from the viewer.
TEST_F(Semen, PrintSavesTheFortyThreeValuesThenVerifiesAndPostsTheStain) {
    seedStain("S100");
    QStringList volumes;
    lab.user.onShown("frmSemenAnalysis", [&](ui::Form& w, User& u) {
        EXPECT_FALSE(w.control<controls::SSTab>("sstbMain").tabChoosable(1));
        EXPECT_FALSE(w.control("dtFinishedDate").Enabled());
        volumes = items(w, "xCbo(0)");
        chooseStain(w);
        enterSampleNumber(w, u, "SA-1");
        EXPECT_TRUE(w.control("dtSubmittedTime").hasFocus());
        u.type(w.control(box(0)), "Masturbation");
        u.type(w.control(box(1)), "3");
        u.type(w.control(cbo(0)), "2.5 mL");
        u.key(w.control(cbo(0)), Qt::Key_Return);
        EXPECT_TRUE(w.control(cbo(1)).hasFocus());
        for (int i = 1; i < 6; ++i) u.type(w.control(cbo(i)), QString("find %1").arg(i));
        u.type(w.control(box(7)), "60 million/mL");
        u.type(w.control(box(8)), "150 million");
        for (int h = 0; h < 7; ++h)
            for (int r = 0; r < 3; ++r)
                u.type(w.control(box(kMotility[h][r])), QString("%1.%2").arg(h).arg(r));
        u.type(w.control(box(13)), "Normal forms");
        u.type(w.control(box(12)), "Patient's first sample");
        u.press(w.control("cmdPrint"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.press(v.control("cmdverifyPrint")); });
    lab.host->call("Show_Pelloc", QString("S100"));

    EXPECT_EQ(volumes, QStringList({"SemenAnalysis 0 a", "SemenAnalysis 0 b", "SemenAnalysis 0 c"}));
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_SemenAnalysis", "check",
                           "LAB_Save_VerifyResults", "Lab_CheckReagents", "Drug_AddStockCard", "commit"}));
    const QStringList v = sent("Lab_Save_SemenAnalysis");
    ASSERT_EQ(v.size(), 43);
    EXPECT_EQ(v.mid(0, 2), QStringList({"0", "S100"}));
    const QRegularExpression dateTime("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d [AP]M$"),
        time("^\\d\\d:\\d\\d [AP]M$");
    EXPECT_TRUE(dateTime.match(v[2]).hasMatch()) << v[2].toStdString();
    EXPECT_TRUE(dateTime.match(v[3]).hasMatch()) << v[3].toStdString();
    EXPECT_EQ(v.mid(4, 7), QStringList({"SA-1", "2.5 mL", "find 1", "find 2", "find 3", "find 4", "find 5"}));
    QStringList results(27);
    results[0] = "Masturbation", results[1] = "3", results[7] = "60 million/mL", results[8] = "150 million";
    for (int h = 0; h < 7; ++h)
        for (int r = 0; r < 3; ++r) results[kMotility[h][r]] = QString("%1.%2").arg(h).arg(r);
    results[13] = "Normal forms", results[12] = "Patient`s first sample";
    EXPECT_EQ(v.mid(11, 27), results);
    EXPECT_EQ(v.mid(38, 2), QStringList({"", ""}));  // the remarks tab is off; the method hidden
    for (int i : {40, 41, 42}) EXPECT_TRUE(time.match(v[i]).hasMatch()) << v[i].toStdString();
    EXPECT_EQ(v[41], v[3].mid(11));  // the finish time is the LRA pair's
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'S100'"), "True");
    EXPECT_EQ(lab.query("select ItemCode from Inventory..tbStockCard where RefNum = 'LS100'"), "RG-EO");

    const QStringList spooled = QDir(lab.dir.filePath("spool")).entryList(QDir::Files);
    ASSERT_EQ(spooled.size(), 1);
    const QString page = testsupport::pdfText(QDir(lab.dir.filePath("spool")).filePath(spooled[0]));
    for (const char* t :
         {"S100", "SA-1", "Masturbation", "2.5 mL", "find 5", "60 million/mL", "24 HOUR MOTILITY", "12th hr",
          "6.2", "Normal forms", "Patient`s first sample", "12 Rizal Avenue", "Jose Reyes"})
        EXPECT_THAT(page.toStdString(), HasSubstr(t));
}

// How the press ends: the sign-off finished and the viewer closed, or Back in one of them.
enum class Leave { Finish, SignOffBack, ViewerBack };

struct ButtonRow {
    const char* button;
    bool verifyMode;
    Leave leave;
    bool verified;
    bool printed;
    bool unloaded;
};
void PrintTo(const ButtonRow& r, std::ostream* os) { *os << r.button; }

// Every button saves and prints after the sign-off; only Verify and Print verify, whatever the
// host's verify mode; Back in the sign-off skips the print and keeps the window, Back in the
// viewer keeps it after the print.
const ButtonRow kButtons[] = {
    {"cmdSave", false, Leave::Finish, false, true, true},
    {"cmdSave", true, Leave::Finish, false, true, true},
    {"cmdVerify", false, Leave::Finish, true, true, true},
    {"cmdPrint", false, Leave::Finish, true, true, true},
    {"cmdSave", false, Leave::SignOffBack, false, false, false},
    {"cmdPrint", false, Leave::ViewerBack, true, true, false},
};

class SemenButtons : public Semen, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(SemenButtons, EachButtonVerifiesPrintsAndClosesAsItSays) {
    const ButtonRow& row = GetParam();
    lab.seedRequest("S110").exam("H", "F");
    lab.host->put("VerifyMode", com::Variant(row.verifyMode));
    bool open = false;
    lab.user.onShown("frmSemenAnalysis", [&](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "SA-3");
        u.type(w.control(cbo(0)), "3.0 mL");
        u.press(w.control(row.button));
        open = w.isVisible();
        if (open) {
            EXPECT_TRUE(w.control("cmdSave").Enabled());
            u.press(w.control("cmdExam(0)"));
        }
    });
    lab.user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
        u.press(d.control(row.leave == Leave::SignOffBack ? "cmdBack" : "cmdFinish"));
    });
    if (row.printed) {
        lab.user.onShown<core::frmReportViewer>([&](auto& v, User& u) {
            if (row.leave == Leave::ViewerBack) return u.press(v.control("cmdEdit"));
            u.key(v, Qt::Key_Escape);
        });
    }
    lab.host->call("Show_Pelloc", QString("S110"));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'S110'"),
              row.verified ? "True" : "False");
    EXPECT_EQ(lab.user.windowsShown().contains("frmReportViewer"), row.printed);
    EXPECT_EQ(!open, row.unloaded);
}

INSTANTIATE_TEST_SUITE_P(Full, SemenButtons, ::testing::ValuesIn(kButtons), [](const auto& info) {
    const ButtonRow& r = info.param;
    return std::string(r.button) + (r.verifyMode ? "VerifyMode" : "") +
           (r.leave == Leave::SignOffBack  ? "SignOffBack"
            : r.leave == Leave::ViewerBack ? "ViewerBack"
                                           : "");
});

// What one save wrote, the next opening shows, the times included, and the next save (mode 1, no
// second logbook statement) sends back unchanged.
TEST_F(Semen, SavedAnalysisReopensAndIsSavedBackInModeOne) {
    lab.seedRequest("S120").exam("H", "F");
    auto enter = [](ui::Form& w, User& u) {
        enterSampleNumber(w, u, "SA-2");
        u.type(w.control(box(0)), "Home");
        u.type(w.control(cbo(5)), "7.4");
        u.type(w.control(box(26)), "90");
        u.type(w.control(box(13)), "Few tapered heads");
        u.key(w.control("dtReportTime"), Qt::Key_Up);  // the start an hour on
    };
    open("S120", "frmSemenAnalysis", enter, "cmdSave");
    const QStringList first = sent("Lab_Save_SemenAnalysis");
    ASSERT_EQ(first.size(), 43);
    lab.session.WindowFlags = {};
    const qsizetype second = lab.traced().size();
    open(
        "S120", "frmSemenAnalysis",
        [&](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtAccNum"), "SA-2");
            EXPECT_EQ(text(w, box(0)), "Home");
            EXPECT_EQ(text(w, cbo(5)), "7.4");
            EXPECT_EQ(text(w, box(26)), "90");
            EXPECT_EQ(text(w, box(13)), "Few tapered heads");
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtSubmitted", "dtSubmittedTime")), first[2]);
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtLRADate", "dtLRATime")), first[3]);
            EXPECT_EQ(timeOf(w, "dtTimeExamined"), first[40]);
            EXPECT_EQ(timeOf(w, "dtReportTime"), first[42]);
            u.key(w.control("txtAccNum"), Qt::Key_Return);
        },
        "cmdSave");
    EXPECT_EQ(saveSteps(second), QStringList({"begin", "check", "Lab_Save_SemenAnalysis", "commit"}));
    const QStringList last = sentAfter(second, "Lab_Save_SemenAnalysis");
    ASSERT_EQ(last.size(), 43);
    EXPECT_EQ(last[0], "1");
    EXPECT_EQ(last.mid(1), first.mid(1));
}

// A saved row is read by position (the findings at 1 to 6, the results at 7 to 33) and the times
// by name; the start is the saved one, not the time of opening; the release shows the moment the
// result was saved and cannot be changed; a row without an LRA time shows the server's.
TEST_F(Semen, SavedRowIsReadByPositionWithItsTimesAsSaved) {
    lab.seedRequest("S130").exam("H", "F");
    QMap<QString, QString> results;
    for (int k = 1; k <= 33; ++k) results[QString("Result%1").arg(k)] = QString("P%1").arg(k);
    results["Result35"] = "07:45 AM";
    results["Result37"] = "08:15 AM";
    seedResult("S130", results,
               {{"AccessionNum", "SA-77"},
                {"samplesubmitted", "2024-03-04 07:50:00"},
                {"ResultDate", "2024-03-04 10:05:00"}});
    lab.user.onShown("frmSemenAnalysis", [](ui::Form& w, User& u) {
        for (int i = 0; i < 6; ++i) EXPECT_EQ(text(w, cbo(i)), QString("P%1").arg(i + 1));
        for (int i = 0; i < 27; ++i) EXPECT_EQ(text(w, box(i)), QString("P%1").arg(i + 7));
        EXPECT_EQ(text(w, "txtAccNum"), "SA-77");
        EXPECT_EQ(timeOf(w, "dtTimeExamined"), "07:45 AM");
        EXPECT_EQ(timeOf(w, "dtReportTime"), "08:15 AM");
        EXPECT_EQ(core::saveDateTimeText(pair(w, "dtSubmitted", "dtSubmittedTime")),
                  when("2024-03-04T07:50:00"));
        EXPECT_EQ(core::saveDateTimeText(pair(w, "dtFinishedDate", "dtFinishedTime")),
                  when("2024-03-04T10:05:00"));
        EXPECT_FALSE(w.control("dtFinishedDate").Enabled());
        EXPECT_FALSE(w.control("dtFinishedTime").Enabled());
        EXPECT_EQ(pair(w, "dtLRADate", "dtLRATime").toQDateTime().date(), QDate::currentDate());
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("S130"));
    EXPECT_EQ(sent("Lab_Save_SemenAnalysis"), QStringList({"<not sent>"}));
}

// Tab takes the user down the collection's column into the six findings beneath it, one after
// the other, and then on to the sperm concentration.
TEST_F(Semen, TabGoesDownTheCollectionIntoTheFindings) {
    lab.seedRequest("S135").exam("H", "F");
    lab.user.onShown("frmSemenAnalysis", [](ui::Form& w, User& u) {
        u.type(w.control("txtAccNum"), "S-135");
        u.key(w.control("txtAccNum"), Qt::Key_Return);  // the check sends the user to the received time
        u.focus(w.control("txtResult(1)"));
        EXPECT_EQ(u.tabThrough(w, 10),
                  QStringList({"dtReportTime", "dtLRATime", "xCbo(0)", "xCbo(1)", "xCbo(2)", "xCbo(3)",
                               "xCbo(4)", "xCbo(5)", "txtResult(7)", "txtResult(8)"}));
        u.key(w, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w.ActiveControl()->fullName(), "txtResult(7)");
        u.key(w, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w.ActiveControl()->fullName(), "xCbo(5)");
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("S135"));
}

// A stock posting that fails takes the verification, the analysis and the logbook row back with
// it; the message follows the rollback and the window stays with the user's entries.
TEST_F(Semen, FailedStockPostingTakesTheWholeSaveBack) {
    seedStain("S140");
    lab.exec(
        "create trigger Inventory.trStockLocked before insert on tbStockCard "
        "begin select raise(abort, 'The stock card is locked.'); end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmSemenAnalysis", [](ui::Form& w, User& u) {
        chooseStain(w);
        enterSampleNumber(w, u, "SA-4");
        u.type(w.control(cbo(1)), "Whitish");
        u.press(w.control("cmdVerify"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, cbo(1)), "Whitish");
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("S140"));
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_SemenAnalysis", "check",
                           "LAB_Save_VerifyResults", "Lab_CheckReagents", "Drug_AddStockCard", "rollback"}));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [The stock card is locked.]");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'S140'"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultHcodes where RequestNum = 'S140'"), "0");
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard where RefNum = 'LS140'"), "0");
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

// Saved twice (the first sign-off left with Back), the stain goes to the stock card once; reopened,
// the panel shows the charged stain and cannot be changed.
TEST_F(Semen, StainIsPostedOnceHoweverOftenTheRequestIsSaved) {
    seedStain("S150");
    lab.user.onShown("frmSemenAnalysis", [](ui::Form& w, User& u) {
        chooseStain(w);
        enterSampleNumber(w, u, "SA-5");
        u.press(w.control("cmdSave"));
        ASSERT_TRUE(w.isVisible());
        u.press(w.control("cmdVerify"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdBack")); });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.host->call("Show_Pelloc", QString("S150"));
    EXPECT_EQ(count("Drug_AddStockCard"), 1);
    EXPECT_EQ(count("Lab_CheckReagents"), 3);  // the load's, and one in each save
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard where RefNum = 'LS150'"), "1");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'S150'"), "True");

    lab.session.WindowFlags = {};
    lab.user.onShown("frmSemenAnalysis", [](ui::Form& w, User& u) {
        EXPECT_EQ(text(w, "cboReagent"), "Eosin stain");
        EXPECT_FALSE(w.control("cboReagent").Enabled());
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("S150"));
}

TEST_F(Semen, WindowIsDrawnWithoutClippedTexts) {
    seedStain("S160");
    lab.session.RequestInfo.RequestNum = "S160";
    microscopy::frmSemenAnalysis w(lab.session);
    // The reagent panel as a request with a reagent shows it.
    auto showPanel = [](ui::Form& f) {
        f.control("cboReagent").setVisible(true);
        f.control("lblLabels(13)").setVisible(true);
    };
    testsupport::expectDrawnWithoutClipping(w, "frmSemenAnalysis", showPanel, {"frmReagent", "grdReagent"});
}

}  // namespace
}  // namespace microscopytest
