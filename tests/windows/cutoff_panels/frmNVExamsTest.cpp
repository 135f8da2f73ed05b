// The panel window as a technologist uses it: results typed into the exam-entry grid, one
// statement per row in one transaction with the logbook row, the verification and the result
// summary, the sign-off and the report of the section; the LOW and HIGH marks, F4's result
// templates, the analyser's read-only requests, the set-ups of the other format codes and a
// failing row taking everything back.
#include <gmock/gmock.h>

#include <QTextDocument>

#include "CutOffFixture.h"
#include "core/Loaders.h"
#include "core/ResultWindow.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/report/Viewer.h"
#include "suite/ExamEntry.h"
#include "support/Clipping.h"
#include "windows/cutoff_panels/frmNVExams.h"

using cutoff_panels::frmNVExams;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const QString kRow = QStringLiteral("Lab_PellocDLL_SaveIndividualResultEntries");
const QString kSummary = QStringLiteral("Lab_SaveDump_ResultSummary");

class NVExams : public CutOffWindow {
protected:
    void open(const QString& request, std::function<void(frmNVExams&, User&)> step) {
        openIn<frmNVExams>(request, "frmNVExams", std::move(step));
    }
    // Opens the window for a request whatever its format codes choose, with the codes given, as
    // the dispatch would for codes that chose this window.
    void openAs(const QString& request, const QString& formType, const QString& valueType,
                std::function<void(frmNVExams&, User&)> step) {
        QString r = request;
        lab.session.RequestInfo.RequestNum = request;
        ASSERT_TRUE(core::Get_PatientInformation(r));
        lab.session.RequestInfo.FormType = formType;
        lab.session.RequestInfo.ValueType = valueType;
        lab.user.onShown("frmNVExams",
                         [step](ui::Form& f, User& u) { step(static_cast<frmNVExams&>(f), u); });
        core::Show_ResultWindow(lab.session, "frmNVExams");
        EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
    }
    static suite::ExamEntry& grid(frmNVExams& w) { return w.control<suite::ExamEntry>("ExamEntry"); }
    // The grid row of an examination, by its name.
    static int rowOf(frmNVExams& w, const QString& exam) {
        for (int r = 1; r < grid(w).Rows(); ++r)
            if (grid(w).TextMatrix(r, 1) == exam) return r;
        ADD_FAILURE() << "no row " << exam.toStdString();
        return 1;
    }
    // The results typed row by row in grid order, Enter after each as a user moves down.
    static void typeResults(frmNVExams& w, const QStringList& results) {
        suite::ExamEntry& g = grid(w);
        for (int i = 0; i < results.size(); ++i) {
            g.setRow(i + 1);
            g.setCol(2);
            g.widget()->setFocus();
            User::settle();
            for (QChar c : results[i]) {
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                User::settle();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            User::settle();
        }
    }
    static void typeHeader(frmNVExams& w, User& u, const QString& sample, const QString& remarks) {
        u.type(w.control("txtMethod"), "Automated");
        u.type(w.control("txtRemarks"), remarks);
        u.type(w.control("txtAccNum"), sample);
    }
    static QColor backColor(frmNVExams& w, int row) {
        controls::FlexGrid& g = *grid(w).grid();
        const int32_t r = g.Row(), c = g.Col();
        g.setRow(row);
        g.setCol(2);
        const uint32_t bgr = g.CellBackColor();
        g.setRow(r);
        g.setCol(c);
        return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    }
    void finishSignOff() {
        lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    }
    int count(const QString& name) const { return int(valuesOf(name).size()); }
    void clearSpool() {
        QDir spool(lab.dir.filePath("spool"));
        for (const QString& f : spool.entryList({"*.pdf"}, QDir::Files)) spool.remove(f);
    }
};

// Each row type saves with its form: text rows (2, 6 and H) with their result as typed, their
// own exam code and a summary row each; numeric rows (9) with their limits, unit and number in
// places 2 to 5, a result that is no plain number kept as typed in place 6, and no summary.
TEST_F(NVExams, EachRowTypeSavesWithItsStatementForm) {
    struct Case {
        QString exam;
        QStringList typed;  // in grid order
        bool numeric;
    };
    const std::vector<Case> cases = {
        {"NVHEP", {"non-reactive", "12 miu/ml", "reactive"}, false},  // "2": Anti-HBc, Anti-HBs, HBsAg
        {"TORCH", {"igg positive"}, false},                           // "6"
        {"DRUGS", {"negative"}, false},                               // "H" with "W"
        {"NVLYTE", {"101", "<2.0", "140"}, true},                     // "9": Chloride, Potassium, Sodium
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exam.toStdString());
        lab.exec("delete from tbLabLogbook");
        const qsizetype before = lab.traced().size();
        const QString req = requestOf(c.exam);
        finishSignOff();
        open(req, [&](frmNVExams& w, User& u) {
            ASSERT_EQ(grid(w).Rows(), c.typed.size() + 1);
            typeHeader(w, u, "S-" + c.exam, "Checked twice");
            typeResults(w, c.typed);
            u.press(w.control("cmdSave"));
        });
        QList<QStringList> rows;
        int summaries = 0;
        const QList<ado::TraceEntry> trace = lab.traced();
        for (qsizetype i = before; i < trace.size(); ++i) {
            QStringList v;
            for (const com::Variant& p : trace[i].parameters) v << p.toText();
            if (trace[i].text == kRow) rows << v;
            if (trace[i].text == kSummary) {
                ++summaries;
                EXPECT_THAT(v.value(1).toStdString(), HasSubstr("; Remarks: Checked twice"));
            }
        }
        ASSERT_EQ(rows.size(), c.typed.size());
        for (int i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const QStringList& v = rows[i];
            ASSERT_EQ(v.size(), 26);
            EXPECT_EQ(v[0], req);
            const QString typed = c.typed[i].toUpper();
            if (c.numeric) {
                const bool plain = typed != "<2.0";
                EXPECT_NE(v[1], "");
                EXPECT_EQ(v[3], "mmol/L");
                EXPECT_EQ(v[4], plain ? typed : "0");
                EXPECT_EQ(v[5], plain ? "" : typed);
            } else {
                for (int k : {1, 2, 3, 4}) EXPECT_EQ(v[k], "") << k;
                EXPECT_EQ(v[5], typed);
            }
            for (int k = 6; k <= 12; ++k) EXPECT_EQ(v[k], "") << k;
            EXPECT_EQ(v[13], "Checked twice");
            EXPECT_EQ(v[14], "S-" + c.exam);
            EXPECT_TRUE(v[15].contains(" AM") || v[15].contains(" PM")) << v[15].toStdString();
            for (int k : {17, 18, 20, 21, 22, 23}) EXPECT_EQ(v[k], "") << k;
            EXPECT_FALSE(v[19].isEmpty());
            EXPECT_EQ(v[24], "Automated");
        }
        if (c.numeric) {
            EXPECT_EQ(rows[0].mid(1, 4), QStringList({"98", "107", "mmol/L", "101"}));
            EXPECT_EQ(rows[1].mid(1, 4), QStringList({"3.5", "5", "mmol/L", "0"}));
        }
        EXPECT_EQ(summaries, c.numeric ? 0 : c.typed.size());
        EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = ?", {req}), "1");
    }
}

// A "P" panel of three text rows: letters are taken (in capitals), the summary is rewritten
// inside the transaction, one logbook row at the first row, the rows numbered 0 to 2 under the
// request, each verified after its statement, one commit; Enter on the last row brings Save
// forward.
TEST_F(NVExams, PPanelSavesItsRowsInOneTransactionNumberedFromZero) {
    const QString req = "R-0403";
    finishSignOff();
    open(req, [](frmNVExams& w, User& u) {
        typeHeader(w, u, "C-403", "");
        typeResults(w, {"18 normal", "low", "n/a"});
        EXPECT_TRUE(w.control("fraAll").Visible());
        EXPECT_TRUE(w.control("cmdSave").hasFocus());
        EXPECT_EQ(grid(w).TextMatrix(1, 2), "18 NORMAL");
        u.press(w.control("cmdVerify"));
    });
    const QStringList steps = saveSteps();
    EXPECT_EQ(steps.mid(0, 5),
              QStringList({"BeginTrans", "Lab_DeleteDump_ResultSummary", kSummary, kSummary, kSummary}))
        << steps.join(", ").toStdString();
    EXPECT_EQ(steps.count("Laboratory..Lab_PellocDLL_SaveToLogbook"), 1);
    EXPECT_EQ(steps.count("laboratory..LAB_Save_VerifyResults"), 3);
    EXPECT_EQ(steps.count("CommitTrans"), 1);
    EXPECT_EQ(steps.last(), "CommitTrans");
    const QList<QStringList> rows = valuesOf(kRow);
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i][0], req);
        EXPECT_EQ(rows[i][18], QString::number(i));
    }
    EXPECT_EQ(
        lab.query("select group_concat(Summary, '|') from tbLabResultSummary where RequestNum = ?", {req}),
        "18 NORMAL; Remarks: |LOW; Remarks: |N/A; Remarks: ");
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = ?", {req}), "True");
}

// The marks of a numeric row against its limits 3.5 and 5.0, the limits included, and the row's
// colour: light yellow out of range, white again in range.
TEST_F(NVExams, NumericRowsAreMarkedAgainstTheirLimits) {
    open("R-0402", [](frmNVExams& w, User& u) {
        const int k = rowOf(w, "Potassium");
        const QColor yellow(0xFF, 0xFF, 0xC0), white(Qt::white);
        const std::vector<std::tuple<QString, QString, QColor>> typed = {
            {"3.4", "LOW", yellow}, {"3.5", "", white},    {"5.1", "HIGH", yellow},
            {"5.0", "", white},     {"7", "HIGH", yellow}, {"", "", white},
        };
        for (const auto& [value, mark, colour] : typed) {
            SCOPED_TRACE(value.toStdString());
            grid(w).setTextMatrix(k, 2, "");
            enter(grid(w), k, 2, value.isEmpty() ? "9" : value);
            if (value.isEmpty()) {  // cleared again
                grid(w).setRow(k);
                grid(w).setCol(2);
                grid(w).widget()->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
                grid(w).closeEditor();
                User::settle();
            }
            EXPECT_EQ(grid(w).TextMatrix(k, 4), mark);
            EXPECT_EQ(backColor(w, k), colour);
        }
        // Letters do not enter a numeric row.
        grid(w).setTextMatrix(k, 2, "");
        enter(grid(w), k, 2, "a4b");
        EXPECT_EQ(grid(w).TextMatrix(k, 2), "4");
        // A limit that is empty or no number marks nothing.
        grid(w).setRow(k);
        EXPECT_EQ(w.Flag_Abnormal("9", "", "5.0"), "");
        EXPECT_EQ(w.Flag_Abnormal("9", "3.5", "x"), "");
        EXPECT_EQ(w.Flag_Abnormal("x", "3.5", "5.0"), "");
        u.press(w.control("cmdExam(1)"));
    });
}

// F4 twice adds the two picked result templates below the row's result; closing the pick list
// changes nothing. The cell section prints through its interpretation report, line by line.
TEST_F(NVExams, F4AddsPickedTemplatesLineByLine) {
    finishSignOff();
    lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.press(v.control("cmdverifyPrint")); });
    for (int pick : {1, 2})
        lab.user.onShown("frmExamSearch", [pick](ui::Form& d, User& u) {
            d.control<controls::FlexGridControl>("grdSearch").grid()->setRow(pick);
            u.press(d.control("cmdSelect"));
        });
    lab.user.onShown("frmExamSearch", [](ui::Form& d, User& u) { u.press(d.control("cmdClose")); });
    open("R-0405", [](frmNVExams& w, User& u) {
        const int le = rowOf(w, "LE Cell Preparation");
        u.type(w.control("txtAccNum"), "CEL-5");
        enter(grid(w), le, 2, "seen");
        for (int i = 0; i < 3; ++i) {
            grid(w).setRow(le);
            grid(w).widget()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
            User::settle();
        }
        EXPECT_EQ(grid(w).TextMatrix(le, 2),
                  "SEEN\r\nNo LE cells seen after two hours of incubation.\r\nLE cells present.");
        u.press(w.control("cmdPrint"));
    });
    QString name;
    const QString text = printed(&name);
    EXPECT_TRUE(name.startsWith("LabPrint_Interpretation")) << name.toStdString();
    EXPECT_THAT(text.toStdString(), HasSubstr("No LE cells seen after two hours of incubation."));
    EXPECT_THAT(text.toStdString(), HasSubstr("LE cells present."));
}

// The report by section and format code: flow cytometry "P" panels print the Campath report with
// its absolute counts, cell-study "2" panels the interpretation report, the others (the same
// sections with the other code among them) the pre-formatted report with its six subreports.
TEST_F(NVExams, TheReportFollowsTheSectionAndFormatCode) {
    struct Case {
        QString request;
        QString section;  // written over the examination's, when given
        QString report;
        QStringList texts;
    };
    const std::vector<Case> cases = {
        {"R-0404", "", "LabPrint_Campath", {"CD4+ absolute count", "Absolute counts", "cells/mm3", "42"}},
        {"R-0405", "", "LabPrint_Interpretation", {"Sickling Test"}},
        {"R-0401", "FLW", "LabPrint_PreFormattedExams", {"HBsAg"}},
        {"R-0403", "CEL", "LabPrint_PreFormattedExams", {"Serum Iron", "10 - 30"}},
        {"R-0402", "", "LabPrint_PreFormattedExams", {"Potassium", "3.5 - 5", "mmol/L"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.toStdString());
        clearSpool();
        if (!c.section.isEmpty())
            lab.exec(
                "update tbLabExam set SectionID = ? where Code = (select ExamCode from tbLabRequest where "
                "RequestNum = ?)",
                {c.section, c.request});
        finishSignOff();
        lab.user.onShown<core::frmReportViewer>(
            [](auto& v, User& u) { u.press(v.control("cmdverifyPrint")); });
        open(c.request, [](frmNVExams& w, User& u) {
            u.type(w.control("txtAccNum"), "S-9");
            QStringList results;
            for (int r = 1; r < grid(w).Rows(); ++r) results << QString::number(40 + r);
            typeResults(w, results);
            u.press(w.control("cmdPrint"));
        });
        QString name;
        const std::string text = printed(&name).toStdString();
        EXPECT_TRUE(name.startsWith(c.report)) << name.toStdString();
        for (const QString& t : c.texts) EXPECT_THAT(text, HasSubstr(t.toStdString()));
    }
}

// Save, Verify & Save and Verify,Save,Print: only Verify marks the result verified (Print passes
// Verify False), only Print prints.
TEST_F(NVExams, ButtonsVerifyAndPrintAsTheirFlagsSay) {
    const struct {
        const char* button;
        bool verified;
        bool prints;
    } cases[] = {{"cmdSave", false, false}, {"cmdVerify", true, false}, {"cmdPrint", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        lab.exec("delete from tbLabLogbook where RequestNum = 'R-0401'");
        const int verifications = count("laboratory..LAB_Save_VerifyResults");
        finishSignOff();
        bool printedNow = false;
        if (c.prints)
            lab.user.onShown<core::frmReportViewer>([&](auto& v, User& u) {
                printedNow = v.crViewer1().document()->toPlainText().contains("REACTIVE");
                u.key(v, Qt::Key_Escape);
            });
        open("R-0401", [&](frmNVExams& w, User& u) {
            u.type(w.control("txtAccNum"), "S-401");
            typeResults(w, {"reactive", "reactive", "reactive"});
            u.press(w.control(c.button));
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(count("laboratory..LAB_Save_VerifyResults") - verifications, c.verified ? 3 : 0);
        EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R-0401'"),
                  c.verified ? "True" : "False");
        EXPECT_EQ(printedNow, c.prints);
    }
}

// In verify mode each row's request is verified before its statement, and only once its logbook
// row exists: a new three-row panel saved with Save is verified from its second row on.
TEST_F(NVExams, VerifyModeVerifiesFromTheSecondRowOfANewPanel) {
    lab.host->put("VerifyMode", true);
    finishSignOff();
    open("R-0401", [](frmNVExams& w, User& u) {
        u.type(w.control("txtAccNum"), "S-401");
        typeResults(w, {"reactive", "reactive", "reactive"});
        u.press(w.control("cmdSave"));
    });
    const QStringList steps = saveSteps();
    const qsizetype logbook = steps.indexOf("Laboratory..Lab_PellocDLL_SaveToLogbook");
    const qsizetype firstVerify = steps.indexOf("laboratory..LAB_Save_VerifyResults");
    EXPECT_LT(logbook, steps.indexOf(kRow));
    EXPECT_GT(firstVerify, steps.indexOf(kRow));
    EXPECT_EQ(steps.count("laboratory..LAB_Save_VerifyResults"), 2);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R-0401'"), "True");
}

// A request the haematology analyser delivered: nothing can be edited, the mask covers the
// corner, and the one button left prints without saving.
TEST_F(NVExams, AnalyserRequestOnlyPrints) {
    QString report;
    lab.user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
        report = v.crViewer1().document()->toPlainText();
        u.key(v, Qt::Key_Escape);
    });
    open("R-0406", [](frmNVExams& w, User& u) {
        EXPECT_FALSE(w.control("Frame1").Enabled());
        EXPECT_FALSE(w.control("cmdSave").Enabled());
        EXPECT_FALSE(w.control("cmdVerify").Enabled());
        EXPECT_FALSE(w.control("txtAccNum").Enabled());
        EXPECT_TRUE(w.control("fraMask").Visible());
        EXPECT_EQ(w.control<controls::CommandButton>("cmdPrint").Caption(), "Verify & Print");
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, "Neutrophils"), 2), "0.58");
        u.press(w.control("cmdPrint"));
    });
    EXPECT_TRUE(saveSteps().isEmpty());
    EXPECT_THAT(report.toStdString(), HasSubstr("Neutrophils"));
    EXPECT_THAT(report.toStdString(), HasSubstr("0.58"));
}

// Saved and reopened: the header fields and remarks show the saved header, the grid what was
// typed ("<2.0" too); the saved demo panel shows its typed "<70".
TEST_F(NVExams, SavedPanelReopensAsTyped) {
    finishSignOff();
    open("R-0402", [](frmNVExams& w, User& u) {
        typeHeader(w, u, "C-402", "Haemolysed");
        typeResults(w, {"101", "<2.0", "140"});
        u.press(w.control("cmdSave"));
    });
    open("R-0402", [](frmNVExams& w, User& u) {
        EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "C-402");
        EXPECT_EQ(w.control<controls::TextBox>("txtMethod").Text(), "Automated");
        EXPECT_EQ(w.control<controls::RichTextBoxControl>("txtRemarks").box()->Text(), "Haemolysed");
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, "Chloride"), 2), "101");
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, "Potassium"), 2), "<2.0");
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, "Sodium"), 2), "140");
        u.press(w.control("cmdExam(1)"));
    });
    open("R-0407", [](frmNVExams& w, User& u) {
        EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "C-24-0407");
        EXPECT_EQ(w.control<controls::RichTextBoxControl>("txtRemarks").box()->Text(),
                  "Repeat potassium advised");
        EXPECT_EQ(w.control<controls::DTPickerControl>("dtSubmitted").picker()->Value().datePart(),
                  vb::DateSerial(2024, 5, 9));
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, "Chloride"), 2), "<70");
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, "Potassium"), 2), "5.4");
        u.press(w.control("cmdExam(1)"));
    });
}

// A numeric row left empty is saved without a value: it reopens empty, not as 0.
TEST_F(NVExams, EmptyNumericRowReopensEmpty) {
    finishSignOff();
    open("R-0402", [](frmNVExams& w, User& u) {
        typeHeader(w, u, "C-402", "");
        typeResults(w, {"101", "", "140"});
        u.press(w.control("cmdSave"));
    });
    EXPECT_EQ(lab.query("select NumericResult || '|' || Result from tbLabResultIndividual "
                        "where RequestNum = 'R-0402' and ExamCode = 'K1'"),
              "|");
    open("R-0402", [](frmNVExams& w, User& u) {
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, "Chloride"), 2), "101");
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, "Potassium"), 2), "");
        u.press(w.control("cmdExam(1)"));
    });
}

// A failing row statement takes back the logbook row, the rows before it and the summary's
// rewrite; the window stays open with what was typed.
TEST_F(NVExams, FailingRowRollsBackTheSummaryToo) {
    lab.exec("insert into tbLabResultSummary (RequestNum, Summary) values ('R-0401', 'earlier summary')");
    lab.exec(
        "create trigger failHbsag before insert on tbLabResultIndividual when new.ExamCode = 'HBSAG1' "
        "begin select raise(abort, 'disk full'); end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    open("R-0401", [](frmNVExams& w, User& u) {
        u.type(w.control("txtAccNum"), "S-1");
        typeResults(w, {"reactive", "reactive", "reactive"});
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(grid(w).TextMatrix(3, 2), "REACTIVE");
        EXPECT_TRUE(w.control("cmdSave").Enabled());
        u.press(w.control("cmdExam(1)"));
    });
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_THAT(lab.user.messages()[0].text.toStdString(), HasSubstr("Data was not saved! Error: ["));
    EXPECT_THAT(lab.user.messages()[0].text.toStdString(), HasSubstr("disk full"));
    EXPECT_EQ(saveSteps().last(), "RollbackTrans");
    EXPECT_EQ(lab.query("select group_concat(Summary) from tbLabResultSummary where RequestNum = 'R-0401'"),
              "earlier summary");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultIndividual where RequestNum = 'R-0401'"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook where RequestNum = 'R-0401'"), "0");
}

// A grid without examination rows saves nothing and says so.
TEST_F(NVExams, GridWithoutExaminationsRefusesToSave) {
    lab.user.answer(ui::App::Title(), ui::vbOK);
    QString r = "R-0401";
    lab.session.RequestInfo.RequestNum = r;
    ASSERT_TRUE(core::Get_PatientInformation(r));
    lab.session.RequestInfo.RequestNum = "R-NONE";
    lab.user.onShown("frmNVExams", [](ui::Form& f, User& u) {
        auto& w = static_cast<frmNVExams&>(f);
        EXPECT_EQ(grid(w).TextMatrix(1, 0), "");  // the one blank row of an empty load
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        u.press(w.control("cmdExam(1)"));
    });
    core::Show_ResultWindow(lab.session, "frmNVExams");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "There is no examination in the grid to save.");
    EXPECT_TRUE(saveSteps().isEmpty());
}

// The set-ups of the format codes that open other windows, built as the panel window holds them:
// normal-value and conversion columns, age groups, specific rows; and "6"'s final-result box.
TEST_F(NVExams, SetupsOfTheOtherFormatCodes) {
    openAs("R-0402", "P", "1", [](frmNVExams& w, User& u) {
        EXPECT_THAT((std::vector<int>{grid(w).ColWidth(3), grid(w).ColWidth(4), grid(w).ColWidth(5),
                                      grid(w).ColWidth(6), grid(w).ColWidth(7)}),
                    ElementsAre(2000, 1500, 0, 0, 1000));
        u.press(w.control("cmdExam(1)"));
    });
    openAs("R-0402", "8", "1", [](frmNVExams& w, User& u) {
        EXPECT_THAT((std::vector<int>{grid(w).ColWidth(3), grid(w).ColWidth(4), grid(w).ColWidth(5),
                                      grid(w).ColWidth(6), grid(w).ColWidth(8)}),
                    ElementsAre(1500, 1000, 1500, 0, 0));
        u.press(w.control("cmdExam(1)"));
    });
    openAs(requestOf("HGB"), "A", "1", [](frmNVExams& w, User& u) {
        EXPECT_TRUE(w.control("fraAge").Visible());
        auto& ages = w.control<controls::ComboBox>("cboAge");
        ASSERT_EQ(ages.ListCount(), 3);
        EXPECT_EQ(ages.ListIndex(), 0);
        EXPECT_EQ(grid(w).TextMatrix(1, 3), "145 - 225");
        ages.setListIndex(2);
        User::settle();
        EXPECT_EQ(grid(w).TextMatrix(1, 3), "120 - 160");
        u.press(w.control("cmdExam(1)"));
    });
    openAs(requestOf("CSFCHEM"), "4", "1", [](frmNVExams& w, User& u) {
        ASSERT_EQ(grid(w).Rows(), 4);
        EXPECT_EQ(grid(w).TextMatrix(3, 0), "CSF Chloride (mmol/L)");
        EXPECT_EQ(grid(w).RowHeight(2), 800);
        EXPECT_EQ(grid(w).ColWidth(0), 5000);
        EXPECT_LT(w.LastRow, grid(w).Rows() - 2);  // fixed at load, not counted again
        u.press(w.control("cmdExam(1)"));
    });
    open(requestOf("TORCH"), [](frmNVExams& w, User& u) {
        EXPECT_TRUE(w.control("chkFinal").Visible());
        u.press(w.control("cmdExam(1)"));
    });
}

TEST(NVExamsNumbers, ValidNumbersAndDivision) {
    const std::vector<std::tuple<QString, bool, QString>> cases = {{"12.5", true, "12.5"},
                                                                   {"abc", true, "0"},
                                                                   {"", true, "0"},
                                                                   {"1.2.3", true, "0"},
                                                                   {"-4", true, "-4"}};
    for (const auto& [text, valid, after] : cases) {
        QString t = text;
        EXPECT_EQ(frmNVExams::Is_Valid_Number(t), valid) << text.toStdString();
        EXPECT_EQ(t, after);
    }
    EXPECT_DOUBLE_EQ(frmNVExams::Divide(9, 4), 2.25);
    EXPECT_THROW(frmNVExams::Divide(1, 0), vb::Error);
}

// The numeric panel as the user sees it, nothing clipped (saved as a picture with
// QUILLET_SCREENSHOT_DIR set).
TEST_F(NVExams, PanelIsDrawnWithoutClipping) {
    QString r = "R-0407";
    lab.session.RequestInfo.RequestNum = r;
    ASSERT_TRUE(core::Get_PatientInformation(r));
    const auto w = lab.session.windows.create("frmNVExams", lab.session);
    testsupport::expectDrawnWithoutClipping(*w, "frmNVExams-R-0407");
}

}  // namespace
