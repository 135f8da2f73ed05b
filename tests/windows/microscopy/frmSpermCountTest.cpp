// The sperm count window, opened by name as no format code leads to it: the findings typed, saved
// with their summary, signed off, printed and reopened; each button; the summary's rules; a saved
// count reopened with its method; a refused save taking the summary back with the rest.
#include <gmock/gmock.h>

#include <QDir>

#include "MicroscopyFixture.h"
#include "core/clsPelloc.h"
#include "core/dialogs/frmReportViewer.h"
#include "support/PdfText.h"
#include "windows/microscopy/frmSpermCount.h"

using ::testing::HasSubstr;

namespace microscopytest {
namespace {

const QString kSave = QStringLiteral("Lab_Save_SpermCount");
const QString kSummary = QStringLiteral("Lab_SaveDump_ResultSummary");

class SpermCount : public MicroscopyTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return openByName(request, "frmSpermCount", enter, button);
    }
    // Types each finding and leaves it with Enter, which moves on to the next box.
    static void enterFindings(ui::Form& w, User& u, const QStringList& findings) {
        for (int i = 0; i < findings.size(); ++i) {
            const QString box = QString("txtResult(%1)").arg(i);
            u.type(w.control(box), findings[i]);
            u.key(w.control(box), Qt::Key_Return);
            if (i + 1 < findings.size()) {
                EXPECT_TRUE(w.control(QString("txtResult(%1)").arg(i + 1)).hasFocus());
            }
        }
    }
    QString summaryOf(const QString& request) {
        return lab.query("select group_concat(Summary, '|') from tbLabResultSummary where RequestNum = ?",
                         {request});
    }
};

const QStringList kFindings = {"Grayish white",
                               "Characteristic",
                               "Viscous",
                               "3.0 mL",
                               "60%",
                               "65 million/mL",
                               "70%",
                               "20%",
                               "2%",
                               "1%",
                               "3%",
                               "4%"};

// Print on a new request: the old summary deleted, the logbook row, the twelve findings with the
// header in mode 0, the summary written, the verification; signed off and printed. Reopened, the
// window shows what was saved.
TEST_F(SpermCount, NewCountIsSavedSummarisedVerifiedPrintedAndReopened) {
    lab.seedRequest("R800").exam("H", "C");
    const Shown shown = open(
        "R800",
        [](ui::Form& w, User& u) {
            EXPECT_FALSE(w.control("txtAccNum").Visible());
            EXPECT_FALSE(w.control("fraHeader").Visible());
            enterFindings(w, u, kFindings);
            u.type(w.control("rtfComments"), "Liquefied in 20 minutes");
            u.type(w.control("txtMethod"), "Hemocytometer");
        },
        "cmdPrint");
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "Lab_DeleteDump_ResultSummary", "check", "Lab_PellocDLL_SaveToLogbook",
                           "Lab_Save_SpermCount", kSummary, "check", "LAB_Save_VerifyResults", "commit"}));
    const QStringList values = sent(kSave);
    ASSERT_EQ(values.size(), 20);
    EXPECT_EQ(values.mid(0, 2), QStringList({"0", "R800"}));
    EXPECT_EQ(values[4], "");  // the hidden sample number, never typed
    EXPECT_EQ(values.mid(5, 12), kFindings);
    EXPECT_EQ(values.mid(17, 2), QStringList({"Liquefied in 20 minutes", "Hemocytometer"}));
    EXPECT_EQ(values[3], values[2]);  // the hidden pickers took the server's time at load
    EXPECT_EQ(values[19], values[2]);
    const QString summary =
        "Color=Grayish white; Odor=Characteristic; Viscosity=Viscous; Volume=3.0 mL; Motility=60%; "
        "Total Cell Count=65 million/mL; Normal Cells=70%; Dead Cells=20%; Double Head=2%; Pin Head=1%; "
        "Long Tailed=3%; Amorphous Forms=4%; Remarks: Liquefied in 20 minutes; ";
    EXPECT_EQ(sent(kSummary), QStringList({"R800", summary}));
    EXPECT_EQ(summaryOf("R800"), summary);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R800'"), "True");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "");
    for (const char* t : {"Total Cell Count", "65 million/mL", "Amorphous Forms", "4%",
                          "Liquefied in 20 minutes", "Hemocytometer", "12 Rizal Avenue"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));

    open(
        "R800",
        [&](ui::Form& w, User& u) {
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(text(w, QString("txtResult(%1)").arg(i)), kFindings[i]) << i;
            EXPECT_EQ(text(w, "rtfComments"), "Liquefied in 20 minutes");
            EXPECT_EQ(text(w, "txtMethod"), "Hemocytometer");
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtFinishedDate", "dtFinishedTime")), values[19]);
            u.key(w, Qt::Key_Escape);
        },
        "");
}

// Printed from the viewer: the page carries the patient, the findings by their captions, the
// remarks, the method and the sign-off.
TEST_F(SpermCount, PrintedPageCarriesTheFindings) {
    lab.seedRequest("R802").exam("H", "C");
    lab.user.onShown("frmSpermCount", [](ui::Form& w, User& u) {
        enterFindings(w, u, {"White", "", "", "2.5 mL", "", "40 million/mL"});
        u.type(w.control("txtResult(11)"), "6%");
        u.type(w.control("rtfComments"), "Repeat after 3 days");
        u.type(w.control("txtMethod"), "Makler chamber");
        u.press(w.control("cmdPrint"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.press(v.control("cmdverifyPrint")); });
    core::openRequestIn("R802", 0, "frmSpermCount");
    const QStringList spooled = QDir(lab.dir.filePath("spool")).entryList(QDir::Files);
    ASSERT_EQ(spooled.size(), 1);
    const QString page = testsupport::pdfText(QDir(lab.dir.filePath("spool")).filePath(spooled[0]));
    for (const char* t : {"R802", "Color", "White", "Volume", "2.5 mL", "Total Cell Count", "40 million/mL",
                          "Amorphous Forms", "6%", "Repeat after 3 days", "Makler chamber", "Jose Reyes"})
        EXPECT_THAT(page.toStdString(), HasSubstr(t));
}

struct ButtonRow {
    const char* button;
    bool verified;
};

class SpermCountButtons : public SpermCount, public ::testing::WithParamInterface<ButtonRow> {};

// The simple controller: every button saves, signs off, prints and closes; Verify and Print also
// verify the request after the save.
TEST_P(SpermCountButtons, EachButtonSavesSignsOffPrintsAndCloses) {
    lab.seedRequest("R801").exam("H", "C");
    const Shown shown = open(
        "R801", [](ui::Form& w, User& u) { enterFindings(w, u, {"White"}); }, GetParam().button);
    EXPECT_TRUE(shown.signedOff);
    EXPECT_THAT(shown.report.toStdString(), HasSubstr("White"));
    EXPECT_EQ(sent(kSave).value(5), "White");
    EXPECT_EQ(count("LAB_Save_VerifyResults"), GetParam().verified ? 1 : 0);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R801'"),
              GetParam().verified ? "True" : "False");
}

INSTANTIATE_TEST_SUITE_P(Simple, SpermCountButtons,
                         ::testing::Values(ButtonRow{"cmdSave", false}, ButtonRow{"cmdVerify", true},
                                           ButtonRow{"cmdPrint", true}),
                         [](const auto& info) { return std::string(info.param.button); });

// The summary: each finding whose box holds more than blanks, as typed, in index order; the
// remarks part always last. A blank-only box is left out of the summary but saved as it is.
TEST_F(SpermCount, SummaryListsTheFilledFindingsThenTheRemarks) {
    struct Row {
        QMap<int, QString> findings;
        QString remarks;
        QString summary;
    };
    const std::vector<Row> rows = {
        {{}, "", "Remarks: ; "},
        {{{3, "   "}}, "", "Remarks: ; "},
        {{{9, " 2% "}, {0, "Yellow"}}, "Thick", "Color=Yellow; Pin Head= 2% ; Remarks: Thick; "},
        {{{11, "5%"}, {5, "  "}}, "", "Amorphous Forms=5%; Remarks: ; "},
    };
    int n = 0;
    for (const Row& row : rows) {
        const QString request = QString("R81%1").arg(n++);
        SCOPED_TRACE(request.toStdString());
        lab.seedRequest(request).exam("H", "C");
        const qsizetype from = lab.traced().size();
        open(
            request,
            [&](ui::Form& w, User& u) {
                for (auto it = row.findings.begin(); it != row.findings.end(); ++it)
                    u.type(w.control(QString("txtResult(%1)").arg(it.key())), it.value());
                if (!row.remarks.isEmpty()) u.type(w.control("rtfComments"), row.remarks);
            },
            "cmdSave");
        EXPECT_EQ(summaryOf(request), row.summary);
        QStringList values;
        for (const ado::TraceEntry& e : lab.traced().mid(from))
            if (e.text.endsWith(kSave))
                for (const com::Variant& v : e.parameters) values << v.toText();
        ASSERT_EQ(values.size(), 20);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(values[5 + i], row.findings.value(i)) << i;
    }
}

// A saved count opens with its findings by position, the remarks, the sample number, the saved
// method and dates (the LRA time, missing, from the server); saved again it goes out in mode 1,
// keeps its sample number and its release to the minute, and replaces the summary.
TEST_F(SpermCount, SavedCountReopensAndSavesAgainInModeOne) {
    lab.seedRequest("R820").exam("H", "C");
    lab.exec("insert into tbLabLogbook (RequestNum) values ('R820')");
    lab.exec("insert into tbLabResultSummary (RequestNum, Summary) values ('R820', 'old summary; ')");
    QMap<QString, QString> results;
    for (int k = 1; k <= 12; ++k) results[QString("Result%1").arg(k)] = QString("F%1").arg(k);
    results["Result20"] = "Normozoospermia";
    seedResult("R820", results,
               {{"AccessionNum", "SC-9"},
                {"samplesubmitted", "2024-03-04 08:05:00"},
                {"ResultDate", "2024-03-04 11:20:00"},
                {"DateFinished", "2024-03-04 10:30:00"},
                {"Method", "Makler chamber"}});
    const Shown shown = open(
        "R820",
        [](ui::Form& w, User& u) {
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(text(w, QString("txtResult(%1)").arg(i)), QString("F%1").arg(i + 1)) << i;
            EXPECT_EQ(text(w, "rtfComments"), "Normozoospermia");
            EXPECT_EQ(text(w, "txtAccNum"), "SC-9");
            EXPECT_EQ(text(w, "txtMethod"), "Makler chamber");
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtReportDate", "dtReportTime")),
                      when("2024-03-04T11:20:00"));
            EXPECT_EQ(core::saveDateTimeText(pair(w, "dtSubmitted", "dtSubmittedTime")),
                      when("2024-03-04T08:05:00"));
            EXPECT_EQ(pair(w, "dtLRADate", "dtLRATime").toQDateTime().date(), QDate::currentDate());
            u.type(w.control("txtResult(4)"), "0");
        },
        "cmdSave");
    const QStringList values = sent(kSave);
    ASSERT_EQ(values.size(), 20);
    EXPECT_EQ(values[0], "1");
    EXPECT_EQ(values[4], "SC-9");
    EXPECT_EQ(values[9], "F50");
    EXPECT_EQ(values[18], "Makler chamber");
    EXPECT_EQ(values[19], when("2024-03-04T10:30:00"));
    EXPECT_EQ(saveSteps(), QStringList({"begin", "Lab_DeleteDump_ResultSummary", "check",
                                        "Lab_Save_SpermCount", kSummary, "commit"}));
    EXPECT_THAT(summaryOf("R820").toStdString(), HasSubstr("Motility=F50; "));
    EXPECT_EQ(lab.query("select count(*) from tbLabResultSummary where RequestNum = 'R820'"), "1");
    EXPECT_EQ(lab.query("select Result5 from tbLabResultHcodes where RequestNum = 'R820'"), "F50");
    EXPECT_TRUE(shown.signedOff);
}

// Without a saved method the request's own is shown.
TEST_F(SpermCount, SavedCountWithoutMethodShowsTheRequestsMethod) {
    lab.seedRequest("R821").exam("H", "C").examCode("SPERMC");
    lab.exec("update tbLabExam set Method = 'Hemocytometer' where Code = 'SPERMC'");
    seedResult("R821", {{"Result1", "White"}}, {{"AccessionNum", "SC-3"}});
    open(
        "R821",
        [](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtMethod"), "Hemocytometer");
            EXPECT_EQ(text(w, "txtResult(0)"), "White");
            u.press(w.control("cmdExam(1)"));
        },
        "");
    EXPECT_EQ(sent(kSave), QStringList({"<not sent>"}));
}

// A refused summary rolls the whole save back, the old summary's deletion with it; the window
// says so and stays open with the entries.
TEST_F(SpermCount, RefusedSaveRollsBackTheSummaryToo) {
    lab.seedRequest("R830").exam("H", "C");
    lab.exec("insert into tbLabResultSummary (RequestNum, Summary) values ('R830', 'old summary; ')");
    lab.exec(
        "create trigger tbLabResultSummaryFull before insert on tbLabResultSummary "
        "begin select raise(abort, 'The disk is full.'); end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    open(
        "R830",
        [](ui::Form& w, User& u) {
            enterFindings(w, u, {"White", "None"});
            u.press(w.control("cmdVerify"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(text(w, "txtResult(1)"), "None");
            u.press(w.control("cmdExam(1)"));
        },
        "");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [The disk is full.]");
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(summaryOf("R830"), "old summary; ");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultHcodes where RequestNum = 'R830'"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R830'"), "0");
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
}

}  // namespace
}  // namespace microscopytest
