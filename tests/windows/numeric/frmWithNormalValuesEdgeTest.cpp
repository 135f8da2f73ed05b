// The numeric window's edge cases: its notices with their titles and icons, the request without
// rows, the previous-results picker items, the instrument-results lock, the conventional set-up,
// and the reagent limits by the patient's sex.
#include <QApplication>
#include <cmath>
#include <functional>

#include "frmWithNormalValuesFixture.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Frame.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"

namespace {

using W = frmWithNormalValues;

void expectNothingUnexpected(LabFixture& lab) {
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
}

// Each notice with its title and icon, and what it leaves as it was.
TEST_F(NumericWindow, NoticesShowTheirTextTitleAndIconAndChangeNothing) {
    lab.exec(
        "insert into tbLabNValueSets (SetCode, ExamCode, sNValue, sUnit, Factor) "
        "values ('NV-1', 'CRE', '60 - 110', 'umol/L', '0.0113')");
    lab.exec(
        "insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, "
        "ValueType) values ('R-B1', 'H-5', '', 'BLD', 'CS-90001', 'CHE', 'B', '1')");
    lab.user.onShown("frmExamSearch", [](ui::Form& d, User& u) { u.press(d.control("cmdClose")); });
    struct Case {
        const char* what;
        std::function<void(W&, User&)> act;
        QString title;
        int icon;
        const char* text;
        std::function<void(W&)> after;
    };
    const QString untitled = ui::App::Title();
    const Case cases[] = {
        {"F4 with nothing chosen",
         [](W& w, User& u) {
             typeInCell(w, 2, W::colSIResult, "");
             u.key(w.control("grdEntry"), Qt::Key_F4);
         },
         "Invalid Code", ui::vbExclamation, "Invalid Reagent Code!",
         [](W& w) { EXPECT_EQ(cell(w, 2, W::colSINormal), "1 - 9") << "nothing is written"; }},
        {"multi-line button at column 1",
         [](W& w, User& u) {
             w.control<numeric::grdEntry>("grdEntry").setCol(1);
             u.press(w.control("cmdMultiLine"));
         },
         untitled, 0, "Please select an exam.",
         [](W& w) { EXPECT_FALSE(w.control("frEditResult").Visible()); }},
        {"a charge slip with only a format B row", [](W& w, User& u) { u.press(w.control("cmdTabular")); },
         untitled, 0, "Sorry, no record(s) matched the procedure(s) in this Chargeslip. ",
         [](W& w) {
             EXPECT_FALSE(w.control("fraSelect").Visible());
             EXPECT_FALSE(w.PreviousExamsLoaded());
             EXPECT_EQ(w.control<controls::ComboBox>("cboExams").Text(), " ");
         }},
        {"View with an empty picker text",
         [](W& w, User&) {
             w.control<controls::ComboBox>("cboExams").setText("");
             w.cmdViewPrevious_Click();
         },
         untitled, 0, "Please select the Exam to proceed... ",
         [](W& w) { EXPECT_FALSE(w.control("fraPrevious").Visible()); }},
        {"View of an examination the patient never had",
         [](W& w, User&) {
             w.control<controls::ComboBox>("cboExams").setText("ZZZ - Nothing - *");
             w.cmdViewPrevious_Click();
         },
         untitled, 0, "Sorry, no previous record(s) found.",
         [](W& w) { EXPECT_FALSE(w.control("fraPrevious").Visible()); }},
    };
    lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User& u) {
        auto& w = static_cast<W&>(f);
        activate(w);
        w.control<controls::TextBox>("txtAccNum").setText("S-1");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const size_t before = u.messages().size();
            u.answer(c.title, ui::vbOK);
            c.act(w, u);
            User::settle();
            ASSERT_EQ(u.messages().size(), before + 1);
            const User::Message& m = u.messages().back();
            EXPECT_EQ(m.text, c.text);
            EXPECT_EQ(m.title, c.title);
            EXPECT_EQ(m.icon, c.icon);
            EXPECT_EQ(m.buttons, ui::vbOKOnly);
            c.after(w);
        }
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

// A blank sample number holds the focus when the user leaves it for the grid; Exit still closes.
TEST_F(NumericWindow, ABlankSampleNumberHoldsTheFocusButExitCloses) {
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<W&>(f);
        activate(w);
        auto& accNum = w.control<controls::TextBox>("txtAccNum");
        accNum.setText("  ");
        u.focus(accNum);
        u.focus(w.control("grdEntry"));
        ASSERT_EQ(u.messages().size(), 1u);
        EXPECT_EQ(u.messages().back().text, "You have to fill-in the SAMPLE NUMBER first.");
        EXPECT_EQ(u.messages().back().icon, ui::vbInformation);
        EXPECT_EQ(QApplication::focusWidget(), accNum.widget());
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
    EXPECT_EQ(lab.user.messages().size(), 1u) << "Exit shows no message";
}

// A request with neither saved values nor defaults: one empty data row and no examination row.
TEST_F(NumericWindow, ARequestWithoutRowsOpensWithOneEmptyRow) {
    W w(lab.session);
    lab.session.RequestInfo.RequestNum = "R-NONE";
    w.Load();
    w.Fill_Results();
    auto& g = w.control<numeric::grdEntry>("grdEntry");
    EXPECT_EQ(w.ExamRowCount(), 0);
    ASSERT_EQ(g.Rows(), 2);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(g.TextMatrix(1, c), "") << c;
    w.Unload();
}

// A grid without examination rows saves nothing whichever button is pressed: the user is told
// why, the window stays open, and no logbook row, result or user log is written.
TEST_F(NumericWindow, AGridWithoutExaminationRowsRefusesToSave) {
    for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"}) {
        SCOPED_TRACE(button);
        W w(lab.session);
        lab.session.RequestInfo.RequestNum = "R-NONE";
        w.Load();
        w.Fill_Results();
        const qsizetype before = lab.calls().size();
        lab.user.answer(ui::App::Title(), ui::vbOK);
        lab.user.onShown("frmWithNormalValues", [button](ui::Form& f, User& u) {
            u.type(f.control("txtAccNum"), "S-1");
            u.press(f.control(button));
            EXPECT_TRUE(f.isVisible()) << "the window stays open";
            EXPECT_TRUE(f.control("cmdSave").Enabled());
            EXPECT_EQ(f.control<controls::TextBox>("txtAccNum").Text(), "S-1");
            u.press(f.control("cmdExam(1)"));
        });
        w.Show(ui::vbModal);
        expectNothingUnexpected(lab);
        ASSERT_FALSE(lab.user.messages().empty());
        EXPECT_EQ(lab.user.messages().back().text, "There is no examination in the grid to save.");
        EXPECT_EQ(lab.user.messages().back().icon, ui::vbInformation);
        const QString sent = lab.calls().mid(before).join('\n');
        for (const char* write : {"Lab_PellocDLL_SaveToLogbook", "Lab_FormMaker_SaveResultWithNormalValues",
                                  "LAB_Save_VerifyResults", "spBuild_LogUserUpdate"})
            EXPECT_FALSE(sent.contains(write)) << write;
    }
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook"), "0");
    EXPECT_EQ(lab.query("select count(*) from tbLabResultNValues"), "0");
}

// The picker lists a profile with its kind " P " and any other examination with " - *".
TEST_F(NumericWindow, PreviousResultsPickerMarksProfilesAndPlainExaminations) {
    lab.exec(
        "insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, "
        "ValueType) values ('R-P1', 'H-5', '', 'PRF', 'CS-90001', 'CHE', 'P', '1'), "
        "('R-G1', 'H-5', '', 'GLU', 'CS-90001', 'CHE', '1', '1')");
    lab.exec(
        "insert into BUILD_FILE..tbcolabexam (LabExamID, LabExam) values ('PRF', 'Chemistry Profile'), "
        "('GLU', 'Exam GLU')");
    lab.exec("insert into BUILD_FILE..tbcolabvalues (Code, FormType, ValueType) values ('PRF', 'P', '1')");
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<W&>(f);
        w.control<controls::TextBox>("txtAccNum").setText("S-1");
        u.press(w.control("cmdTabular"));
        u.press(w.control("cmdTabular"));
        auto& exams = w.control<controls::ComboBox>("cboExams");
        QStringList items;
        for (int i = 0; i < exams.ListCount(); ++i) items << exams.List(i);
        items.sort();
        EXPECT_EQ(items, (QStringList{"GLU - Exam GLU  - *", "PRF - Chemistry Profile  - P "}))
            << "listed once, though pressed twice";
        EXPECT_TRUE(w.PreviousExamsLoaded());
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

// Instrument results lock an edited request to Verify & Print and Exit; a new result is not locked.
TEST_F(NumericWindow, InstrumentResultsLockAnEditedRequestOnly) {
    lab.exec(
        "insert into tblabinstrumentdlHemaresult (requestnum, ItemID, Result) values ('R-P1', 'GLU', '5')");
    for (const bool edit : {true, false}) {
        SCOPED_TRACE(edit ? "edit mode" : "new result");
        lab.host->put("EditMode", edit);
        lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User&) {
            auto& w = static_cast<W&>(f);
            for (const char* name :
                 {"Frame1", "cmdSave", "cmdVerify", "cmdTabular", "cmdMultiLine", "txtRemarks", "txtAccNum"})
                EXPECT_EQ(w.control(name).Enabled(), !edit) << name;
            EXPECT_EQ(w.control("fraMask").Visible(), edit);
            EXPECT_EQ(w.control<controls::CommandButton>("cmdPrint").Caption(),
                      edit ? "Verify & Print" : "&Verify,Save,Print");
            EXPECT_TRUE(w.control("cmdPrint").Enabled());
            EXPECT_TRUE(w.control("cmdExam(1)").Enabled());
            w.Unload();
        });
        lab.host->call("Show_Pelloc", QString("R-P1"));
        expectNothingUnexpected(lab);
    }
}

// The set-up's UseConventional: "1" starts on the conventional result with both columns open;
// "0", NULL or no set-up row start on the SI result with the conventional one closed.
TEST_F(NumericWindow, ConventionalSetUpChoosesTheStartingColumn) {
    struct Case {
        const char* what;
        const char* setUp;
        int32_t startCol;
        bool conventionalOpen;
    };
    const Case cases[] = {
        {"1", "insert into tbLabSetUp (UseConventional) values ('1')", W::colConvResult, true},
        {"0", "insert into tbLabSetUp (UseConventional) values ('0')", W::colSIResult, false},
        {"NULL", "insert into tbLabSetUp (UseConventional) values (null)", W::colSIResult, false},
        {"no row", "select 1", W::colSIResult, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lab.exec("delete from tbLabSetUp");
        lab.exec(c.setUp);
        // As the opener leaves it, before showing (showing makes the first cell current).
        W w(lab.session);
        lab.session.RequestInfo.RequestNum = "R-P1";
        w.Load();
        w.Fill_Results();
        auto& g = w.control<numeric::grdEntry>("grdEntry");
        EXPECT_EQ(g.col(), c.startCol);
        EXPECT_EQ(g.Find_Next_Enabled_Column(W::colSIResult), W::colSIResult);
        EXPECT_EQ(g.Find_Next_Enabled_Column(W::colConvResult) == W::colConvResult, c.conventionalOpen);
        w.Unload();
    }
}

// After an instrument pick, the reagent's male pair for a sex beginning with "M", the female pair
// otherwise; both limits NULL give "-" and a NULL unit an empty one.
TEST_F(NumericWindow, ReagentLimitsFollowThePatientsSex) {
    lab.exec(
        "insert into tbLabInstrumentName (InstrumentID, InstrumentName, ReagentCode) "
        "values ('INS-1', 'Analyser One', 'RG-1')");
    lab.exec(
        "insert into tbLabReagentNValues (ExamCode, ReagentCode, MaleMinValue, MaleMaxValue, "
        "FemaleMinValue, FemaleMaxValue, SIUnit) values ('CRE', 'RG-1', '62', '115', '53', '97', 'umol/L'), "
        "('GLU', 'RG-1', null, null, null, null, null)");
    struct Case {
        const char* sex;
        const char* creatinine;
    };
    const Case cases[] = {{"M", "62-115"}, {"Male", "62-115"}, {"F", "53-97"}, {"X", "53-97"}, {"", "53-97"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sex);
        lab.exec("update Patient_Data..tbPatient set Sex = ? where HospNum = 'H-5'", {c.sex});
        lab.user.onShown("frmSearchInstrument", [](ui::Form& d, User& u) {
            d.control<controls::FlexGridControl>("grdInstrument").grid()->setRow(1);
            u.press(d.control("cmdSelect"));
        });
        lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User&) {
            auto& w = static_cast<W&>(f);
            w.control<controls::CheckBox>("chkInstrument").setValue(0);
            EXPECT_EQ(cell(w, 2, W::colSINormal), c.creatinine);
            EXPECT_EQ(cell(w, 1, W::colSINormal), "-");
            EXPECT_EQ(cell(w, 1, W::colSIUnit), "") << "a NULL unit reads as empty text";
            w.Unload();
        });
        lab.host->call("Show_Pelloc", QString("R-P1"));
        expectNothingUnexpected(lab);
    }
}

// Every data row is sent whole, numbered from 1, whether or not it has a result: the row's grid
// cells, its number, the header as typed (the three date-times to the minute, the submitted one
// ending with a blank), the user, "N" from Save and "Y" from Verify, the method.
TEST_F(NumericWindow, EveryRowIsSentWholeWithTheVerifyFlagOfThePress) {
    struct Press {
        const char* button;
        bool viewer;
        const char* verified;
    };
    const Press presses[] = {{"cmdSave", true, "N"}, {"cmdVerify", false, "Y"}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button);
        lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
        if (p.viewer)
            lab.user.onShown<core::frmReportViewer>([](auto& v, User& u) { u.key(v, Qt::Key_Escape); });
        lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User& u) {
            auto& w = static_cast<W&>(f);
            activate(w);
            u.type(w.control("txtAccNum"), "S-7");
            w.control<controls::RichTextBoxControl>("txtRemarks").box()->setText("Fasting");
            w.control<controls::ComboBox>("xcboMethod").setText("Enzymatic");
            const std::pair<const char*, vb::Date> pickers[] = {
                {"dtSubmitted", vb::Date::fromParts(2024, 1, 5)},
                {"dtSubmittedTime", vb::Date::fromParts(2024, 1, 5, 15, 20, 40)},
                {"dtLRADate", vb::Date::fromParts(2024, 1, 5)},
                {"dtLRATime", vb::Date::fromParts(2024, 1, 5, 16, 5)},
                {"dtFinishedDate", vb::Date::fromParts(2024, 1, 6)},
                {"dtFinishedTime", vb::Date::fromParts(2024, 1, 6, 9, 5, 59)}};
            for (const auto& [name, value] : pickers)
                w.control<controls::DTPickerControl>(name).picker()->setValue(value);
            typeInCell(w, 1, W::colSIResult, "5.5");
            u.press(w.control(p.button));
        });
        const qsizetype before = lab.traced().size();
        lab.host->call("Show_Pelloc", QString("R-P1"));
        expectNothingUnexpected(lab);
        QList<QStringList> rows;
        for (const ado::TraceEntry& e : lab.traced().mid(before)) {
            if (!e.text.endsWith("Lab_FormMaker_SaveResultWithNormalValues")) continue;
            QStringList values;
            for (const com::Variant& v : e.parameters) values << v.toText();
            rows << values;
        }
        ASSERT_EQ(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const ExamRow& exam = profileRows[i];
            const bool typed = i == 0;
            // The grid's cells: request, examination, the SI values, the conventional values,
            // the factor and the kind.
            QStringList expected = {"R-P1", exam.code, typed ? "5.5" : "", "1 - 9", "mmol/L", "", ""};
            expected += {typed ? "99" : "", "10 - 90", "mg/dL", "", "", exam.factor, "1"};
            // The row number and the header: sample number, remarks, an empty value, the submitted and
            // LRA date-times, LogbookArg2, the user, the verify flag, the method, the finished date-time.
            expected += {QString::number(i + 1), "S-7", "Fasting", "",         "1/5/2024 3:20:00 PM ",
                         "1/5/2024 4:05:00 PM",  "",    "MT-0101", p.verified, "Enzymatic",
                         "1/6/2024 9:05:00 AM"};
            EXPECT_EQ(rows[i], expected) << exam.code;
        }
    }
}

// A new result starts with the workstation's date and time in every picker and empty fields.
TEST_F(NumericWindow, ANewResultStartsWithTodayAndEmptyFields) {
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User&) {
        auto& w = static_cast<W&>(f);
        const double now = vb::Now().serial();
        for (const char* name : {"dtSubmitted", "dtFinishedDate", "dtLRADate"}) {
            const double shown = w.control<controls::DTPickerControl>(name).picker()->Value().serial();
            EXPECT_EQ(std::floor(shown), std::floor(now)) << name;
        }
        for (const char* name : {"dtSubmittedTime", "dtFinishedTime", "dtLRATime"}) {
            const double shown = w.control<controls::DTPickerControl>(name).picker()->Value().serial();
            const double minutes = std::abs((shown - std::floor(shown)) - (now - std::floor(now))) * 24 * 60;
            EXPECT_LT(minutes, 5.0) << name;
        }
        EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "");
        EXPECT_EQ(w.control<controls::RichTextBoxControl>("txtRemarks").box()->Text(), "");
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

// The multi-line editor: its caption names the row's examination after its two blanks, and Close
// keeps the typed text for the next opening without touching the grid.
TEST_F(NumericWindow, MultiLineEditorCloseKeepsItsTextAndTheGrid) {
    lab.user.onShown("frmWithNormalValues", [](ui::Form& f, User& u) {
        auto& w = static_cast<W&>(f);
        activate(w);
        w.control<controls::TextBox>("txtAccNum").setText("S-1");
        typeInCell(w, 2, W::colSINormal, "");
        u.press(w.control("cmdMultiLine"));
        EXPECT_TRUE(w.control("frEditResult").Visible());
        EXPECT_EQ(w.control<controls::Frame>("frEditResult").Caption(), "Result of:  Exam CRE");
        w.control<controls::TextBox>("txtNewEntry").setText("see note");
        u.press(w.control("cmdCloseEdit"));
        EXPECT_FALSE(w.control("frEditResult").Visible());
        EXPECT_EQ(cell(w, 2, W::colSINormal), "1 - 9");
        u.press(w.control("cmdMultiLine"));
        EXPECT_EQ(w.control<controls::TextBox>("txtNewEntry").Text(), "see note");
        w.Unload();
    });
    lab.host->call("Show_Pelloc", QString("R-P1"));
    expectNothingUnexpected(lab);
}

// A saved header naming an instrument fills the rows from the instrument statement, with no
// instrument picked, empty results, no examination row counted and the method left alone; saved
// rows, when there are any, are loaded instead.
TEST_F(NumericWindow, ASavedInstrumentFillsOnlyARequestWithoutSavedRows) {
    lab.exec(
        "insert into tbLabResultHeader (RequestNum, AccessionNum, Method, InstrumentID) "
        "values ('R-P1', 'S-9', 'Enzymatic', 'INS-1')");
    lab.host->put("EditMode", true);
    struct Case {
        const char* what;
        bool savedRow;
        int rows;
        int examRows;
        const char* result;
        const char* method;
    };
    const Case cases[] = {{"no saved rows", false, 4, 0, "", ""},
                          {"a saved row", true, 2, 1, "5.5", "Enzymatic"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.savedRow)
            lab.exec(
                "insert into tbLabResultNValues (RequestNum, ItemId, strResult, CResult, Factor) "
                "values ('R-P1', 'GLU', '5.5', '99', '18')");
        lab.user.onShown("frmWithNormalValues", [&](ui::Form& f, User&) {
            auto& w = static_cast<W&>(f);
            auto& g = w.control<numeric::grdEntry>("grdEntry");
            EXPECT_EQ(g.Rows(), c.rows);
            EXPECT_EQ(w.ExamRowCount(), c.examRows);
            EXPECT_EQ(cell(w, 1, W::colExamCode), "GLU");
            EXPECT_EQ(cell(w, 1, W::colSIResult), c.result);
            EXPECT_EQ(w.control<controls::ComboBox>("xcboMethod").Text(), c.method);
            EXPECT_EQ(w.control<controls::TextBox>("txtAccNum").Text(), "S-9");
            w.Unload();
        });
        const qsizetype before = lab.traced().size();
        lab.host->call("Show_Pelloc", QString("R-P1"));
        expectNothingUnexpected(lab);
        QList<QList<com::Variant>> fills;
        for (const ado::TraceEntry& e : lab.traced().mid(before))
            if (e.text.endsWith("Lab_FormMaker_FillInstrumentValues")) fills << e.parameters;
        ASSERT_EQ(fills.size(), c.savedRow ? 0 : 1);
        if (!c.savedRow) {
            EXPECT_EQ(fills[0].value(1).toText(), "") << "no instrument was picked";
        }
    }
}

}  // namespace
