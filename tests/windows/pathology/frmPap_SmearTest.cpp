// The conventional Pap smear window as a cytology clerk uses it, opened by name as its opener
// would (nothing dispatches to it): a smear entered on both tabs, saved in one transaction with
// its 25 values in order, signed off and printed with the logbook ID; the groups' digit texts read
// back whatever they hold; every button; a saved smear reopened and saved again over the same row;
// a failed save keeping the entries; the window drawn.
#include <gmock/gmock.h>

#include <QDir>

#include "PathologyFixture.h"
#include "core/DigitText.h"
#include "core/SaveDateTime.h"
#include "core/clsPelloc.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/OptionButton.h"
#include "platform/ui/Constants.h"
#include "support/PdfText.h"
#include "support/VerifyRows.h"
#include "windows/pathology/frmPap_Smear.h"

using core::groupMembers;
using ::testing::HasSubstr;

namespace pathologytest {
namespace {

class PapSmear : public PathologyTest {
protected:
    Shown open(const QString& request, const Step& enter, const QString& button) {
        return openByName(request, "frmPap_Smear", enter, button);
    }
    // A saved row of the request with only these columns given.
    void saveRow(const QString& request, const QString& column, const com::Variant& value) {
        lab.exec(QString("insert into tbLabResultPap_Smear (RequestNum, %1) values (?, ?)").arg(column),
                 {request, value});
    }
    static bool ticked(ui::Form& w, const QString& name) {
        if (name.startsWith("opt")) return w.control<controls::OptionButton>(name).Value();
        return w.control<controls::CheckBox>(name).Value() == ui::vbChecked;
    }
    // The checked boxes and chosen options among these controls, by name.
    static QStringList on(ui::Form& w, const QStringList& controls) {
        QStringList out;
        for (const QString& c : controls)
            if (ticked(w, c)) out << c;
        return out;
    }
    // A whole smear: the patient data on the first tab (the physician typed by hand behind "0"),
    // then the findings on the second.
    static void enterSmear(ui::Form& w, User& u) {
        showTab(w, u, "sstbPapSmear", 0);
        u.type(w.control("txtCytology"), "C-24-7");
        u.key(w.control("txtCytology"), Qt::Key_Return);  // moves on
        EXPECT_TRUE(w.control("txtGravida").hasFocus());
        retype(w, u, "txtPhysicianID", "0");
        u.key(w.control("txtPhysicianID"), Qt::Key_Return);
        retype(w, u, "txtPhysician", "Dr. Visiting");
        u.type(w.control("txtGravida"), " 3 ");
        u.type(w.control("txtPara"), "2");
        u.type(w.control("txtLMP"), "12/01/2026");
        u.press(w.control("optPregnant(0)"));
        u.type(w.control("txtClinical"), "Post-coital bleeding ");
        showTab(w, u, "sstbPapSmear", 1);
        u.press(w.control("optCondition(1)"));
        u.type(w.control("txtUnsatisfactory"), "Scant cells");
        u.press(w.control("optGeneral(1)"));
        u.press(w.control("chkBenign(1)"));
        u.press(w.control("chkBenign(8)"));
        u.press(w.control("optInflame(0)"));
        u.press(w.control("chkPresent(1)"));
        u.press(w.control("chkOrganism(3)"));
        u.press(w.control("optEpith(0)"));
        u.press(w.control("chkSquamous(0)"));
        u.press(w.control("chkGlandular(2)"));
        u.type(w.control("txtMI"), "0/40/60");
        u.press(w.control("optHormonal(1)"));
        u.type(w.control("txtRemarks"), "Repeat smear in 3 months");
    }
};

// Print on a new request: the logbook statement with the cytology number and a null, then the 25
// values in order (the yes/no choices as 1 or 0, the groups as digit texts, the texts trimmed, the
// typed physician behind "0"), verified; the sign-off, and the report with the logbook ID and the
// findings by name.
TEST_F(PapSmear, SmearIsSavedVerifiedSignedOffAndPrinted) {
    seedWithDoctors("R200", "P");
    lab.exec("update tbLabRequest set IdNum = 'ID-200' where RequestNum = 'R200'");
    QString received, released, viewerTitle;
    lab.user.onShown("frmPap_Smear", [&](ui::Form& w, User& u) {
        enterSmear(w, u);
        received = core::saveDateTimeText(core::pickerPairValue(w, "dtSubmitted", "dtSubmittedTime"));
        released = core::saveDateTimeText(core::pickerPairValue(w, "dtLRADate", "dtLRATime"));
        u.press(w.control("cmdPrint"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
        viewerTitle = v.Caption();
        u.press(v.control("cmdverifyPrint"));
    });
    core::openRequestIn("R200", 0, "frmPap_Smear");
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_ResultPapsmear",
                           "check", "LAB_Save_VerifyResults", "commit"}));
    const QStringList logbook = sent("Lab_PellocDLL_SaveToLogbook");
    ASSERT_EQ(logbook.size(), 7);
    EXPECT_EQ(logbook.mid(5), QStringList({"C-24-7", ""}));
    const QStringList values = {"R200",
                                "C-24-7",
                                "1",
                                "3",
                                "2",
                                "12/01/2026",
                                "Post-coital bleeding",
                                "0",
                                "Scant cells",
                                "010000001",
                                "10010",
                                "000100",
                                "010",
                                "1",
                                "1000",
                                "0010",
                                "0/40/60",
                                "0",
                                "Repeat smear in 3 months",
                                "P1",
                                received,
                                released,
                                "0",
                                "Dr. Visiting",
                                "R1"};
    EXPECT_EQ(sent("Lab_Save_ResultPapsmear"), values);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R200'"), "True");
    EXPECT_TRUE(lab.user.windowsShown().contains("frmMedTech"));
    EXPECT_EQ(viewerTitle, "Department of Laboratory Medicine");
    const QStringList spooled = QDir(lab.dir.filePath("spool")).entryList(QDir::Files);
    ASSERT_EQ(spooled.size(), 1);
    const QString page = testsupport::pdfText(QDir(lab.dir.filePath("spool")).filePath(spooled[0]));
    for (const char* t : {"CYTOLOGY REPORT (PAP SMEAR)", "ID No.: ID-200", "C-24-7", "Pregnant: Yes",
                          "Unsatisfactory Scant cells", "GENERAL CATEGORIZATION: Benign Cellular Changes",
                          "Metaplasia, Atrophic", "Present Moderate", "ORGANISMS PRESENT: Trichomonas",
                          "Squamous Cell: ASCUS", "Glandular Cell: Endocervical Adenocarcinoma",
                          "Incompatible w/ Age and History", "Repeat smear in 3 months", "Dr. Visiting",
                          "Reader: Teresa De Leon, MD", "Grace Lim, MD", "Jose Reyes", "GENERAL HOSPITAL"})
        EXPECT_THAT(page.toStdString(), HasSubstr(t));
}

struct CodecRow {
    const char* column;
    const char* stored;  // nullptr: NULL
    QStringList controls;
    QStringList shownOn;  // the boxes ticked and options chosen that the stored text shows
    const char* saved;    // the text the next save sends
};

void PrintTo(const CodecRow& r, std::ostream* os) {
    *os << r.column << " " << (r.stored ? r.stored : "NULL");
}

class PapSmearCodecs : public PapSmear, public ::testing::WithParamInterface<CodecRow> {};

// Each group's stored digits show as its boxes and options, one digit per control in index order;
// a short text, a letter, a digit above 2 and NULL show their boxes clear instead of failing the
// opening, and the next save sends the group as it shows.
TEST_P(PapSmearCodecs, StoredDigitsShowAsBoxesAndSaveAsShown) {
    const CodecRow& row = GetParam();
    seedWithDoctors("R210", "P");
    saveRow("R210", row.column, row.stored ? com::Variant(QString(row.stored)) : com::Variant(com::Null));
    open(
        "R210", [&](ui::Form& w, User&) { EXPECT_EQ(on(w, row.controls), row.shownOn); }, "cmdSave");
    const QStringList v = sent("Lab_Save_ResultPapsmear");
    ASSERT_EQ(v.size(), 25);
    const QStringList columns = {"Benign", "Inflammation", "Organism", "Category",
                                 "",       "Squamous",     "Glandular"};
    EXPECT_EQ(v[9 + columns.indexOf(row.column)], row.saved);
}

const QStringList kInflammation = groupMembers("optInflame", 2) + groupMembers("chkPresent", 3);

INSTANTIATE_TEST_SUITE_P(
    Groups, PapSmearCodecs,
    ::testing::Values(
        CodecRow{"Benign",
                 "010000001",
                 groupMembers("chkBenign", 9),
                 {"chkBenign(1)", "chkBenign(8)"},
                 "010000001"},
        CodecRow{"Benign", "01", groupMembers("chkBenign", 9), {"chkBenign(1)"}, "010000000"},
        CodecRow{"Benign", "1a9", groupMembers("chkBenign", 9), {"chkBenign(0)"}, "100000000"},
        CodecRow{"Inflammation", "10010", kInflammation, {"optInflame(0)", "chkPresent(1)"}, "10010"},
        CodecRow{"Inflammation", "00000", kInflammation, {}, "00000"},
        CodecRow{"Organism", nullptr, groupMembers("chkOrganism", 6), {}, "000000"},
        CodecRow{"Category", "000", groupMembers("optGeneral", 3), {}, "000"},
        CodecRow{"Category", "2x1", groupMembers("optGeneral", 3), {"optGeneral(2)"}, "001"},
        CodecRow{"Squamous", "0001", groupMembers("chkSquamous", 4), {"chkSquamous(3)"}, "0001"},
        CodecRow{"Glandular", "10", groupMembers("chkGlandular", 4), {"chkGlandular(0)"}, "1000"}),
    [](const auto& info) { return std::string(info.param.column) + std::to_string(info.index); });

class PapSmearButtons : public PapSmear, public ::testing::WithParamInterface<testsupport::VerifyRow> {};

// Every button saves, signs off and prints; Verify and Print verify, Save does not; in verify mode
// only a request logged before the save is verified, by any button.
TEST_P(PapSmearButtons, EachButtonSavesSignsOffAndPrints) {
    const testsupport::VerifyRow& row = GetParam();
    seedWithDoctors("R220", "P");
    if (row.logged) lab.exec("insert into tbLabLogbook (RequestNum, IdNum) values ('R220', 'ID-9')");
    lab.host->put("VerifyMode", row.verifyMode);
    const Shown shown = open(
        "R220", [](ui::Form& w, User& u) { u.press(w.control("chkOrganism(0)")); }, row.button);
    EXPECT_EQ(count("Lab_PellocDLL_SaveToLogbook"), row.logged ? 0 : 1);
    EXPECT_EQ(count("LAB_Save_VerifyResults"), row.verified ? 1 : 0);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R220'"),
              row.verified ? "True" : "False");
    EXPECT_EQ(lab.query("select Organism from tbLabResultPap_Smear where RequestNum = 'R220'"), "100000");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_THAT(shown.report.toStdString(), HasSubstr("Lactobacilli"));
    if (row.logged) {
        EXPECT_THAT(shown.report.toStdString(), HasSubstr("ID No.: ID-9"));
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, PapSmearButtons, testsupport::verifyRows(), testsupport::verifyRowName);

// A clerk has Verify and Print disabled; Save still saves, signs off and prints, without verifying.
TEST_F(PapSmear, ClerkSavesOnly) {
    seedWithDoctors("R230", "P");
    lab.host->put("Clerk", true);
    const Shown shown = open(
        "R230",
        [](ui::Form& w, User&) {
            EXPECT_FALSE(w.control("cmdVerify").widget()->isEnabled());
            EXPECT_FALSE(w.control("cmdPrint").widget()->isEnabled());
        },
        "cmdSave");
    EXPECT_EQ(count("Lab_Save_ResultPapsmear"), 1);
    EXPECT_EQ(count("LAB_Save_VerifyResults"), 0);
    EXPECT_TRUE(shown.signedOff);
    EXPECT_FALSE(shown.viewerTitle.isEmpty());
}

// What a save wrote, the next opening shows on both tabs; the next save replaces the same row
// (no second row, no second logbook row).
TEST_F(PapSmear, SavedSmearReopensAndSavesOverItsRow) {
    seedWithDoctors("R240", "P");
    QString received;
    open(
        "R240",
        [&](ui::Form& w, User& u) {
            enterSmear(w, u);
            received = core::saveDateTimeText(core::pickerPairValue(w, "dtSubmitted", "dtSubmittedTime"));
        },
        "cmdSave");
    const qsizetype second = lab.traced().size();
    open(
        "R240",
        [&](ui::Form& w, User& u) {
            EXPECT_EQ(text(w, "txtCytology"), "C-24-7");
            EXPECT_EQ(text(w, "txtGravida"), "3");
            EXPECT_EQ(text(w, "txtClinical"), "Post-coital bleeding");
            EXPECT_EQ(text(w, "txtUnsatisfactory"), "Scant cells");
            EXPECT_EQ(text(w, "txtMI"), "0/40/60");
            EXPECT_EQ(text(w, "txtRemarks"), "Repeat smear in 3 months");
            EXPECT_EQ(core::saveDateTimeText(core::pickerPairValue(w, "dtSubmitted", "dtSubmittedTime")),
                      received);
            EXPECT_EQ(on(w, {"optPregnant(0)", "optCondition(1)", "optGeneral(1)", "chkBenign(1)",
                             "chkBenign(8)", "optInflame(0)", "chkPresent(1)", "chkOrganism(3)",
                             "optEpith(0)", "chkSquamous(0)", "chkGlandular(2)", "optHormonal(1)"})
                          .size(),
                      12);
            EXPECT_EQ(on(w, {"optPregnant(1)", "optCondition(0)", "optGeneral(0)", "chkBenign(0)",
                             "optInflame(1)", "optEpith(1)", "optHormonal(0)"}),
                      QStringList());
            u.press(w.control("optCondition(0)"));
            u.press(w.control("chkBenign(8)"));
            retype(w, u, "txtRemarks", "No repeat needed");
        },
        "cmdSave");
    EXPECT_EQ(saveSteps(second), QStringList({"begin", "check", "Lab_Save_ResultPapsmear", "commit"}));
    EXPECT_EQ(lab.query("select count(*) from tbLabResultPap_Smear"), "1");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R240'"), "1");
    EXPECT_EQ(lab.query("select Smear || ' ' || Benign || ' ' || Remarks from tbLabResultPap_Smear"),
              "1 010000000 No repeat needed");
}

// A new request opens on the second tab with every box clear and no option chosen in the
// categorization and the inflammation's pair; the four yes/no choices keep their design choice.
// Escape closes it without saving.
TEST_F(PapSmear, NewSmearOpensClear) {
    seedWithDoctors("R250", "P");
    open(
        "R250",
        [](ui::Form& w, User& u) {
            QStringList all = groupMembers("optGeneral", 3) + groupMembers("optInflame", 2) +
                              groupMembers("chkBenign", 9) + groupMembers("chkPresent", 3) +
                              groupMembers("chkOrganism", 6) + groupMembers("chkSquamous", 4) +
                              groupMembers("chkGlandular", 4);
            EXPECT_EQ(on(w, all), QStringList());
            EXPECT_EQ(on(w, {"optPregnant(1)", "optCondition(0)", "optEpith(1)", "optHormonal(0)"}).size(),
                      4);
            EXPECT_EQ(w.control<controls::SSTab>("sstbPapSmear").Tab(), 1);
            u.key(w, Qt::Key_Escape);
        },
        "");
    EXPECT_EQ(count("Lab_Save_ResultPapsmear"), 0);
}

// A save that fails takes its logbook row back with it and keeps the window open with the entries
// and the buttons; a second try after the fault is gone saves the groups once; Exit then is not
// needed.
TEST_F(PapSmear, FailedSaveRollsBackAndKeepsTheEntries) {
    seedWithDoctors("R260", "P");
    lab.exec(
        "create trigger trFull before insert on tbLabResultPap_Smear begin select raise(abort, 'disk full'); "
        "end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    bool stayedOpen = false;
    const Shown shown = open(
        "R260",
        [&](ui::Form& w, User& u) {
            enterSmear(w, u);
            u.press(w.control("cmdVerify"));
            stayedOpen = w.isVisible();
            EXPECT_TRUE(ticked(w, "chkBenign(8)"));
            EXPECT_EQ(text(w, "txtRemarks"), "Repeat smear in 3 months");
            EXPECT_TRUE(w.control("cmdSave").widget()->isEnabled());
            lab.exec("drop trigger trFull");
        },
        "cmdSave");
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_THAT(lab.user.messages()[0].text.toStdString(),
                HasSubstr("Data was not saved! Error: [disk full"));
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(count("Lab_PellocDLL_SaveToLogbook"), 2);
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R260'"), "1");
    EXPECT_EQ(lab.query("select Benign || ' ' || Inflammation from tbLabResultPap_Smear"), "010000001 10010");
    EXPECT_TRUE(shown.signedOff);
}

// The window drawn as it opens, on each tab.
TEST_F(PapSmear, WindowIsDrawnWithoutClippedTexts) {
    for (int tab : {0, 1}) {
        pathology::frmPap_Smear w(lab.session);
        testsupport::expectDrawnWithoutClipping(w, QString("frmPap_Smear-%1").arg(tab), [&](ui::Form& f) {
            f.control<controls::SSTab>("sstbPapSmear").setTab(tab);
        });
    }
}

}  // namespace
}  // namespace pathologytest
