// The Pap smear window in the Bethesda format, reached through the format chooser: a checklist
// ticked and saved as 47 digits, the specimen texts joined by "|", signed off and printed from
// each button; the saved smear reopened; stored checklists that are short or hold other
// characters; a "|" kept out of the specimen texts; a failed save keeping the entries; the
// window drawn.
#include <gmock/gmock.h>

#include <QDir>

#include "PathologyFixture.h"
#include "core/SaveDateTime.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/CheckBox.h"
#include "platform/ui/Constants.h"
#include "support/PdfText.h"
#include "windows/pathology/frmPapsmear.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace pathologytest {
namespace {

class Papsmear : public PathologyTest {
protected:
    // A Pap smear request with its doctors, whose pathologist signs the report.
    void seedSmear(const QString& request) {
        seedWithDoctors(request, "P");
        lab.exec("update tbLabRequest set PathologistID = 'P1' where RequestNum = ?", {request});
    }
    // Opens the request through the chooser in the Bethesda format; `work` runs in the window and
    // presses its button (the sign-off is finished and the viewer closed, as open() does).
    Shown openPapsmear(const QString& request, const Step& work) {
        lab.user.onShown("frmPapsmear", work);
        return open(
            request, "frmBethesda", [](ui::Form&, User&) {}, "cmdUse");
    }
    static QString box(int i) { return QString("chkPaps(%1)").arg(i); }
    static QList<int> ticked(ui::Form& w) {
        QList<int> out;
        for (int i = 0; i < 47; ++i)
            if (w.control<controls::CheckBox>(box(i)).Value() == 1) out << i;
        return out;
    }
    // The checklist text of these boxes ticked.
    static QString checklist(const QList<int>& on) {
        QStringList digits;
        for (int i = 0; i < 47; ++i) digits << (on.contains(i) ? "1" : "0");
        return digits.join('|');
    }
    // The three date-time texts the save sends: reported, received, released.
    static QStringList dateTimes(ui::Form& w) {
        QStringList out;
        for (const auto& [date, time] :
             {std::pair{"dtReportDate", "dtReportTime"}, std::pair{"dtSubmitted", "dtSubmittedTime"},
              std::pair{"dtLRADate", "dtLRATime"}})
            out << core::saveDateTimeText(core::pickerPairValue(w, date, time));
        return out;
    }
    // A smear as a cytotechnologist enters it: the number (Enter moves on to the received date),
    // cervical and conventional, satisfactory, negative with candida; the other specimen typed;
    // the physician looked up by code; the remarks on the third screen.
    static void enterSmear(ui::Form& w, User& u) {
        u.type(w.control("txtCytology"), "CY-24-7");
        u.key(w.control("txtCytology"), Qt::Key_Return);
        EXPECT_TRUE(w.control("dtSubmitted").hasFocus());
        for (int i : {0, 2, 3, 5, 9, 25}) u.press(w.control(box(i)));
        u.type(w.control("txtLMP(0)"), "Endocervical brush");
        retype(w, u, "txtPhysicianID", "d2");
        u.key(w.control("txtPhysicianID"), Qt::Key_Return);
        showTab(w, u, "sstbPapSmear", 2);
        u.type(w.control("txtRemarks"), "Repeat smear in one year");
    }
};

// Boxes 0, 5 and 9 ticked and a specimen text typed: the 17 values in one transaction with the
// logbook statement (its seventh value null), no verification on Save; the shared header holds
// the five fields; the report lists the ticked findings; the next opening shows them again.
TEST_F(Papsmear, ChecklistIsSavedAsDigitsPrintedAndReopened) {
    seedSmear("R300");
    QStringList times;
    const Shown shown = openPapsmear("R300", [&](ui::Form& w, User& u) {
        EXPECT_EQ(w.control("sstbPapSmear").widget()->isVisible(), true);
        u.type(w.control("txtCytology"), "CY-1");
        for (int i : {0, 5, 9}) u.press(w.control(box(i)));
        u.type(w.control("txtLMP(1)"), "Broken slide");
        showTab(w, u, "sstbPapSmear", 2);
        u.type(w.control("txtRemarks"), "Repeat smear in one year");
        times = dateTimes(w);
        u.press(w.control("cmdSave"));
    });
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_Papsmear", "commit"}));
    const QStringList logbook = sent("Lab_PellocDLL_SaveToLogbook");
    ASSERT_EQ(logbook.size(), 7);
    EXPECT_EQ(logbook[5], "CY-1");
    EXPECT_EQ(logbook[6], "");  // a database null
    const QStringList v = sent("Lab_Save_Papsmear");
    ASSERT_EQ(v.size(), 17);
    EXPECT_EQ(v, QStringList({"0", "R300", "CY-1", "", checklist({0, 5, 9}), "|Broken slide|", "", "", "",
                              times[0], "Repeat smear in one year", times[1], times[2], "P1", "D1",
                              "Ramon Aquino, MD", "R1"}));
    EXPECT_EQ(v[4].count('|'), 46);
    const core::ResultHeader& h = lab.session.ResultHeader;
    EXPECT_EQ(h.Remarks, "Repeat smear in one year");
    EXPECT_EQ(h.AccessionNum, "CY-1");
    EXPECT_EQ(core::saveDateTimeText(h.ResultDate), times[0]);
    EXPECT_EQ(core::saveDateTimeText(h.samplesubmitted), times[1]);
    EXPECT_EQ(core::saveDateTimeText(h.lratime), times[2]);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R300'"), "False");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "Department of Laboratory Medicine");
    for (const char* t : {"CY-1", "Cervical", "Satisfactory for Evaluation",
                          "Negative for Intraepithelial Lesion or Malignancy", "Broken slide",
                          "Repeat smear in one year", "Jose Reyes", "Teresa De Leon, MD"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
    EXPECT_THAT(shown.report.toStdString(), Not(HasSubstr("Vaginal")));

    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) { u.press(d.control("cmdUse")); });
    lab.user.onShown("frmPapsmear", [&](ui::Form& w, User& u) {
        EXPECT_EQ(ticked(w), QList<int>({0, 5, 9}));
        EXPECT_EQ(text(w, "txtCytology"), "CY-1");
        EXPECT_EQ(text(w, "txtLMP(0)"), "");
        EXPECT_EQ(text(w, "txtLMP(1)"), "Broken slide");
        EXPECT_EQ(text(w, "txtRemarks"), "Repeat smear in one year");
        EXPECT_EQ(dateTimes(w), times);
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R300"));
}

// Nothing ticked and no cytology number: 47 zeros and an empty number, without a message; the
// next opening clears every box.
TEST_F(Papsmear, AllClearIsSavedAsZerosAndReopensClear) {
    seedWithDoctors("R305", "P");
    openPapsmear("R305", [](ui::Form& w, User& u) { u.press(w.control("cmdSave")); });
    EXPECT_EQ(sent("Lab_Save_Papsmear").value(2), "");
    EXPECT_EQ(sent("Lab_Save_Papsmear").value(4), checklist({}));
    EXPECT_TRUE(lab.user.messages().empty());
    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) { u.press(d.control("cmdUse")); });
    lab.user.onShown("frmPapsmear", [](ui::Form& w, User& u) {
        EXPECT_EQ(ticked(w), QList<int>());
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R305"));
}

struct ButtonRow {
    const char* button;
    bool verifyMode;
    bool logged;  // the request's logbook row exists before the save
    QStringList steps;
    bool verified;
};

void PrintTo(const ButtonRow& r, std::ostream* os) {
    *os << r.button << (r.verifyMode ? " in verify mode" : "") << (r.logged ? ", logged" : "");
}

class PapsmearButtons : public Papsmear, public ::testing::WithParamInterface<ButtonRow> {};

// Every button saves the smear as entered, signs off and prints it; Verify and Print verify after
// the window's statement; in verify mode only a request logged before the save is verified, at
// the start, whatever the button.
TEST_P(PapsmearButtons, EachButtonSavesSignsOffAndPrints) {
    const ButtonRow& row = GetParam();
    seedSmear("R330");
    if (row.logged)
        lab.exec(
            "insert into tbLabLogbook (RequestNum, EmployeeCode, AccessionNum) values ('R330', 'MT-01', "
            "'CY-24-7')");
    lab.host->put("VerifyMode", row.verifyMode);
    QStringList times;
    const Shown shown = openPapsmear("R330", [&](ui::Form& w, User& u) {
        enterSmear(w, u);
        EXPECT_EQ(text(w, "txtPhysician"), "Miguel Castillo, MD");
        times = dateTimes(w);
        u.press(w.control(row.button));
    });
    EXPECT_EQ(saveSteps(), row.steps);
    EXPECT_EQ(sent("Lab_Save_Papsmear"),
              QStringList({row.logged ? "1" : "0", "R330", "CY-24-7", "", checklist({0, 2, 3, 5, 9, 25}),
                           "Endocervical brush||", "", "", "", times[0], "Repeat smear in one year", times[1],
                           times[2], "P1", "D2", "Miguel Castillo, MD", "R1"}));
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R330'"),
              row.verified ? "True" : "False");
    EXPECT_TRUE(shown.signedOff);
    for (const char* t :
         {"CY-24-7", "Conventional Papsmear", "Others:", "Endocervical brush",
          "Fungal organisms morphologically consistent with Candida spp.", "Repeat smear in one year"})
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t));
}

const QStringList newRow = {"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_Papsmear"};
QStringList plus(QStringList steps, const QStringList& more) { return steps << more; }

INSTANTIATE_TEST_SUITE_P(
    Buttons, PapsmearButtons,
    ::testing::Values(
        ButtonRow{"cmdSave", false, false, plus(newRow, {"commit"}), false},
        ButtonRow{"cmdVerify", false, false, plus(newRow, {"check", "LAB_Save_VerifyResults", "commit"}),
                  true},
        ButtonRow{"cmdPrint", false, false, plus(newRow, {"check", "LAB_Save_VerifyResults", "commit"}),
                  true},
        ButtonRow{"cmdPrint",
                  true,
                  false,
                  {"begin", "check", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_Papsmear", "commit"},
                  false},
        ButtonRow{"cmdSave",
                  true,
                  true,
                  {"begin", "check", "LAB_Save_VerifyResults", "check", "Lab_Save_Papsmear", "commit"},
                  true}),
    [](const auto& info) {
        return std::string(info.param.button + 3) + (info.param.verifyMode ? "VerifyMode" : "") +
               (info.param.logged ? "Logged" : "");
    });

// Printed from the viewer: the page carries the patient's request, the findings by their
// captions under their parts, the specimen texts written (each after its label, the empty ones
// left off, so a satisfactory smear does not read as rejected), the remarks and the sign-off.
TEST_F(Papsmear, PrintedPageCarriesTheFindings) {
    seedSmear("R340");
    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) { u.press(d.control("cmdUse")); });
    lab.user.onShown("frmPapsmear", [](ui::Form& w, User& u) {
        enterSmear(w, u);
        u.press(w.control("cmdSave"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.press(v.control("cmdverifyPrint")); });
    lab.host->call("Show_Pelloc", QString("R340"));
    const QDir spool(lab.dir.filePath("spool"));
    const QStringList spooled = spool.entryList(QDir::Files);
    ASSERT_EQ(spooled.size(), 1);
    const std::string page = testsupport::pdfText(spool.filePath(spooled[0])).toStdString();
    for (const char* t :
         {"R340", "CY-24-7", "SPECIMEN", "Cervical", "Conventional Papsmear", "Endocervical brush",
          "Satisfactory for Evaluation", "Negative for Intraepithelial Lesion or Malignancy", "Candida spp.",
          "Repeat smear in one year", "Jose Reyes", "Teresa De Leon, MD", "Others: Endocervical brush"})
        EXPECT_THAT(page, HasSubstr(t));
    for (const char* t : {"Vaginal", "rejected", "Unsatisfactory"}) EXPECT_THAT(page, Not(HasSubstr(t)));
}

// A save that fails takes its logbook row back with it and keeps the window open with the
// checklist and the texts; the shared header keeps the remarks copied before it began.
TEST_F(Papsmear, FailedSaveRollsBackAndKeepsTheEntries) {
    seedWithDoctors("R350", "P");
    lab.exec(
        "create trigger trFull before insert on tbLabResultPapsmear begin select raise(abort, 'disk full'); "
        "end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) { u.press(d.control("cmdUse")); });
    lab.user.onShown("frmPapsmear", [](ui::Form& w, User& u) {
        enterSmear(w, u);
        u.press(w.control("cmdVerify"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ticked(w), QList<int>({0, 2, 3, 5, 9, 25}));
        EXPECT_EQ(text(w, "txtLMP(0)"), "Endocervical brush");
        EXPECT_EQ(text(w, "txtRemarks"), "Repeat smear in one year");
        EXPECT_TRUE(w.control("cmdSave").widget()->isEnabled());
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R350"));
    EXPECT_EQ(saveSteps().last(), "rollback");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_THAT(lab.user.messages()[0].text.toStdString(),
                HasSubstr("Data was not saved! Error: [disk full"));
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbCritical);
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R350'"), "0");
    EXPECT_FALSE(lab.user.windowsShown().contains("frmMedTech"));
    EXPECT_EQ(lab.session.ResultHeader.Remarks, "Repeat smear in one year");
}

struct StoredRow {
    const char* name;
    const char* checklist;
    const char* texts;
    QList<int> ticked;
    QStringList shown;  // txtLMP(0) to (2)
};

void PrintTo(const StoredRow& r, std::ostream* os) { *os << r.name; }

class PapsmearStored : public Papsmear, public ::testing::WithParamInterface<StoredRow> {};

// A stored checklist ticks only the boxes it covers with a 1; a short text, a letter or a digit
// other than 0, 1 or 2 leaves a box clear; the specimen texts come back part by part.
TEST_P(PapsmearStored, StoredTextsOpenAsTheyCan) {
    const StoredRow& row = GetParam();
    seedWithDoctors("R310", "P");
    lab.exec(
        "insert into tbLabResultPapsmear (RequestNum, CytologyNum, Specimen, SpAdequacy) values ('R310', "
        "'C', ?, ?)",
        {QString(row.checklist), QString(row.texts)});
    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) { u.press(d.control("cmdUse")); });
    lab.user.onShown("frmPapsmear", [&](ui::Form& w, User& u) {
        EXPECT_EQ(ticked(w), row.ticked);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(text(w, QString("txtLMP(%1)").arg(i)), row.shown[i]) << i;
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R310"));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PapsmearStored,
    ::testing::Values(StoredRow{"AllClear", "0|0|0", "", {}, {"", "", ""}},
                      StoredRow{"Short", "1|0|1", "Left fornix|Dried", {0, 2}, {"Left fornix", "Dried", ""}},
                      StoredRow{"OtherCharacters", "1|x|3|1", "a|b|c|d", {0, 3}, {"a", "b", "c"}},
                      StoredRow{"Empty", "", "", {}, {"", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// "|" would split a specimen text on reload: it is not typed, and one pasted is taken out.
TEST_F(Papsmear, BarIsKeptOutOfTheSpecimenTexts) {
    seedWithDoctors("R320", "P");
    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) { u.press(d.control("cmdUse")); });
    lab.user.onShown("frmPapsmear", [](ui::Form& w, User& u) {
        u.type(w.control("txtLMP(0)"), "left|right");
        EXPECT_EQ(text(w, "txtLMP(0)"), "leftright");
        core::setControlText(w, "txtLMP(2)", "thick|smear");  // as a paste sets it
        EXPECT_EQ(text(w, "txtLMP(2)"), "thicksmear");
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R320"));
}

// Tab takes the user from a part's last box into its text: "Others:" closes the specimen, and each
// reason follows its box.
TEST_F(Papsmear, TabReachesEachSpecimenTextBesideItsBox) {
    seedWithDoctors("R325", "P");
    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) { u.press(d.control("cmdUse")); });
    lab.user.onShown("frmPapsmear", [](ui::Form& w, User& u) {
        u.focus(w.control("chkPaps(3)"));
        EXPECT_EQ(u.tabThrough(w, 8), QStringList({"chkPaps(4)", "txtLMP(0)", "chkPaps(5)", "chkPaps(6)",
                                                   "chkPaps(7)", "txtLMP(1)", "chkPaps(8)", "txtLMP(2)"}));
        u.press(w.control("cmdExam(0)"));
    });
    lab.host->call("Show_Pelloc", QString("R325"));
}

// Each of the three screens the user can choose.
TEST_F(Papsmear, WindowIsDrawnWithoutClippedTexts) {
    for (int tab = 0; tab < 3; ++tab) {
        pathology::frmPapsmear w(lab.session);
        testsupport::expectDrawnWithoutClipping(
            w, tab == 0 ? QString("frmPapsmear") : QString("frmPapsmear-%1").arg(tab + 1),
            [tab](ui::Form& f) { f.control<controls::SSTab>("sstbPapSmear").setTab(tab); });
    }
}

}  // namespace
}  // namespace pathologytest
