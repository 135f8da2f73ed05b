// The fixed-field window as a technologist uses it: each layout typed, saved, signed off and
// printed; a saved result reopened in its own layout; the sample-number check and Exit; a layout
// the window does not have; a failed save; verify mode and the clerk; the window's keys; and every
// layout's design drawn without clipped or stray fields.
#include <gmock/gmock.h>

#include <QDateTime>
#include <map>
#include <tuple>

#include "frmNormalRangeFixture.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "support/VbErrors.h"
#include "windows/numeric/frmNormalRange.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace fixed_field {
namespace {

// The 22 saved columns in the order the save sends them after the request number.
const QStringList kColumns = {"Patient",  "Control",   "Activity", "INR",      "Report",  "Direct",
                              "Indirect", "Bleeding",  "Clotting", "FormType", "TUptake", "T3",
                              "T4",       "FTI",       "PBI",      "TSH",      "FT4",     "LH",
                              "FSH",      "Prolactin", "TotalPSA", "FreePSA"};

QString text(ui::Form& w, const QString& name) { return w.control<controls::TextBox>(name).Text(); }
void setPicker(ui::Form& w, const QString& name, vb::Date value) {
    w.control<controls::DTPickerControl>(name).picker()->setValue(value);
}

struct LayoutRow {
    int layout;
    std::vector<std::pair<QString, QString>> typed;  // control, keys typed
    std::map<QString, QString> saved;                // column, value sent (every other one empty)
    QString button;
    QString viewerTitle;
    QStringList reportTexts;  // besides the saved values
};

void PrintTo(const LayoutRow& row, std::ostream* os) { *os << "layout " << row.layout; }

class NormalRangeLayouts : public FixedFieldTest, public ::testing::WithParamInterface<LayoutRow> {};

// Per layout: the fields typed, the button pressed and the sign-off finished; the save sends the
// layout's values in their places and empty texts elsewhere, in one transaction with the logbook
// and, for Verify and Print, the verification; the report shows the values with the window's
// normal ranges.
TEST_P(NormalRangeLayouts, SavesTheLayoutsValuesSignsOffAndPrintsThem) {
    const LayoutRow& row = GetParam();
    lab.seedRequest("R100").exam("H", "X");
    const bool sampleNumber = row.layout == 0 || row.layout == 3;
    const QDateTime beforeLoading = QDateTime::currentDateTime();
    const Shown shown = open(
        "R100", row.layout, "frmNormalRange",
        [&](ui::Form& w, User& u) {
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(w.control(QString("fraSub(%1)").arg(i)).Visible(), i == row.layout);
            EXPECT_EQ(w.control("txtAccNum").Visible(), sampleNumber);
            if (sampleNumber) {
                u.type(w.control("txtAccNum"), "S-1");
                u.key(w.control("txtAccNum"), Qt::Key_Return);  // on to the received date
                setPicker(w, "dtSubmitted", vb::Date::fromParts(2024, 1, 5));
                setPicker(w, "dtSubmittedTime", vb::Date::fromParts(2024, 1, 5, 15, 20));
                setPicker(w, "dtFinishedDate", vb::Date::fromParts(2024, 1, 6));
                setPicker(w, "dtFinishedTime", vb::Date::fromParts(2024, 1, 6, 9, 5));
            }
            for (const auto& [control, keys] : row.typed) u.type(w.control(control), keys);
        },
        row.button);

    QStringList expected = {"R100"};
    for (const QString& column : kColumns)
        expected << (column == "FormType"      ? QString::number(row.layout)
                     : row.saved.count(column) ? row.saved.at(column)
                                               : "");
    EXPECT_EQ(sent("LAB_Save_ResultNormalRange"), expected);

    const bool verifies = row.button != "cmdSave";
    QStringList steps = {"begin", "check", "Lab_PellocDLL_SaveToLogbook", "LAB_Save_ResultNormalRange"};
    if (verifies)
        steps << "check"
              << "LAB_Save_VerifyResults";
    EXPECT_EQ(saveSteps(), steps << "commit");
    const QStringList logbook = sent("Lab_PellocDLL_SaveToLogbook");
    ASSERT_EQ(logbook.size(), 6);
    EXPECT_EQ(logbook[5], sampleNumber ? "S-1" : "");
    if (sampleNumber) {  // received, then released
        EXPECT_EQ(logbook[3], "1/5/2024 3:20:00 PM");
        EXPECT_EQ(logbook[4], "1/6/2024 9:05:00 AM");
    } else {  // the hidden pickers keep the workstation time they got at loading, to the minute
        EXPECT_EQ(logbook[3], logbook[4]);
        QDateTime at = QDateTime::fromString(logbook[3], "M/d/yyyy h:mm:ss AP");
        if (!at.isValid()) at = QDateTime(QDate::fromString(logbook[3], "M/d/yyyy"), QTime(0, 0));
        const QTime t = beforeLoading.time();
        EXPECT_GE(at, QDateTime(beforeLoading.date(), QTime(t.hour(), t.minute())))
            << logbook[3].toStdString();
        EXPECT_LE(at, QDateTime::currentDateTime()) << logbook[3].toStdString();
    }
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R100'"),
              verifies ? "True" : "False");

    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, row.viewerTitle);
    EXPECT_THAT(shown.report.toStdString(), HasSubstr("GENERAL HOSPITAL"));
    EXPECT_THAT(shown.report.toStdString(), HasSubstr("Patient, 900001"));
    EXPECT_THAT(shown.report.toStdString(), HasSubstr("Jose Reyes"));
    for (const auto& [column, value] : row.saved) {
        if (value.isEmpty()) continue;
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(value.toStdString())) << column.toStdString();
    }
    for (const QString& t : row.reportTexts)
        EXPECT_THAT(shown.report.toStdString(), HasSubstr(t.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayout, NormalRangeLayouts,
    ::testing::Values(
        LayoutRow{0,
                  {{"txtResult(0)", "Within normal limits"},
                   {"txtResult(1)", " 13.2 "},
                   {"txtResult(2)", "12.0"},
                   {"txtResult(3)", "95"},
                   {"txtResult(4)", "1.1"}},
                  {{"Report", "Within normal limits"},
                   {"Patient", "13.2"},
                   {"Control", "12.0"},
                   {"Activity", "95"},
                   {"INR", "1.1"}},
                  "cmdPrint",
                  "Prothrombin Time",
                  {"12 - 14 seconds", "10 - 14 seconds (verify)", "70 - 120%", "< 1.2"}},
        LayoutRow{1,
                  {{"cboDirect", "POSITIVE"}, {"cboIndirect", "NEGATIVE "}},
                  {{"Direct", "POSITIVE"}, {"Indirect", "NEGATIVE"}},
                  "cmdVerify",
                  "Coomb's Test",
                  {"DIRECT COOMB'S TEST", "INDIRECT COOMB'S TEST"}},
        LayoutRow{2,
                  {{"txtResult(18)", "3 min"}, {"txtResult(19)", "9 min"}},
                  {{"Bleeding", "3 min"}, {"Clotting", "9 min"}},
                  "cmdSave",
                  "Bleeding and Clotting Time",
                  {"1-7 min (Ivy Method)", "2.3 min - 9.5 min (Simplate)", "7-15 min (Lee-White Method)"}},
        LayoutRow{3,
                  {{"txtResult(21)", "150"}},
                  {{"Patient", "150"}},
                  "cmdPrint",
                  "Normal Range",
                  {"Adult: 0 - 200 IU/ml", "6 - 14 yrs.: 0 - 250 IU/ml"}},
        LayoutRow{
            4, {{"txtResult(23)", "4.5"}}, {{"Patient", "4.5"}}, "cmdVerify", "Normal Range", {"3% - 6%"}},
        LayoutRow{5,
                  {{"txtResult(24)", "12.8"}},
                  {{"Patient", "12.8"}},
                  "cmdSave",
                  "Normal Range",
                  {"0 - 31.3 U/ml"}},
        LayoutRow{6,
                  {{"txtResult(12)", "2.35"}},
                  {{"Patient", "2.35"}},
                  "cmdPrint",
                  "Normal Range",
                  {"0.00 - 15.00 ng/ml"}},
        LayoutRow{7,
                  {{"txtResult(10)", "25"}},
                  {{"Patient", "25"}},
                  "cmdVerify",
                  "Normal Range",
                  {"B- HCG", "10,000 - 100,000", "trimester ="}},
        LayoutRow{8,
                  {{"txtResult(11)", "0.9"},
                   {"txtResult(13)", "1.4"},
                   {"txtResult(20)", "7.1"},
                   {"txtResult(25)", "8.2"},
                   {"txtResult(27)", "5.5"},
                   {"txtResult(29)", "2.1"},
                   {"txtResult(31)", "1.2"}},
                  {{"TUptake", "0.9"},
                   {"T3", "1.4"},
                   {"T4", "7.1"},
                   {"FTI", "8.2"},
                   {"PBI", "5.5"},
                   {"TSH", "2.1"},
                   {"FT4", "1.2"}},
                  "cmdSave",
                  "Normal Range",
                  {"0.25 - 5.0 uIU/ml", "0.71 - 1.85 ng/dl"}},
        LayoutRow{9,
                  {{"txtResult(38)", "6"}, {"txtResult(37)", "5"}, {"txtResult(36)", "10.2"}},
                  {{"LH", "6"}, {"FSH", "5"}, {"Prolactin", "10.2"}},
                  "cmdPrint",
                  "Normal Range",
                  {"Post Menopausal : 20 - 138 mIU/ml", "Female : 1.39 - 24.20 ng/ml"}},
        LayoutRow{10,
                  {{"txtResult(32)", "1.25"}, {"txtResult(34)", "0.3"}},
                  {{"TotalPSA", "1.25"}, {"FreePSA", "0.3"}},
                  "cmdVerify",
                  "Normal Range",
                  {"0.00 - 4.00 ng/ml", "0.000 - 0.934 ng/ml"}},
        // The apostrophe typed becomes a backquote.
        LayoutRow{11,
                  {{"txtResult(39)", "12'3"}},
                  {{"Patient", "12`3"}},
                  "cmdSave",
                  "Normal Range",
                  {"ADULT FEMALES (POSTMENOPAUSAL) : 14.0 - 233.1 ng/ml"}}),
    [](const auto& info) { return "Layout" + std::to_string(info.param.layout); });

struct ReopenRow {
    const char* name;
    int hostLayout;
    QString savedLayout;
    QString field;  // a field of the saved layout and the value it shows
    QString value;
};

void PrintTo(const ReopenRow& row, std::ostream* os) { *os << row.name; }

class NormalRangeReopen : public FixedFieldTest, public ::testing::WithParamInterface<ReopenRow> {};

// A saved result opens in its own layout, whatever index the host passes, with its values (a NULL
// column empty); the header fields follow the host's index; saving again keeps the saved layout.
TEST_P(NormalRangeReopen, ShowsTheSavedLayoutAndSavesItAgain) {
    const ReopenRow& row = GetParam();
    lab.seedRequest("R200").exam("H", "X");
    lab.exec(
        "insert into tbLabResultNormalRange (RequestNum, FormType, Patient, Control, INR, TUptake, T3, TSH) "
        "values ('R200', ?, '14.1', '12.5', null, '1.0', null, '2.1')",
        {row.savedLayout});
    lab.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R200', '900001')");
    open(
        "R200", row.hostLayout, "frmNormalRange",
        [&](ui::Form& w, User&) {
            const int saved = row.savedLayout.toInt();
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(w.control(QString("fraSub(%1)").arg(i)).Visible(), i == saved);
            EXPECT_EQ(w.control("txtAccNum").Visible(), row.hostLayout == 0 || row.hostLayout == 3);
            EXPECT_EQ(text(w, row.field), row.value);
        },
        "cmdSave");
    const QStringList values = sent("LAB_Save_ResultNormalRange");
    ASSERT_EQ(values.size(), 23);
    EXPECT_EQ(values[1 + kColumns.indexOf("FormType")], row.savedLayout);
    EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "LAB_Save_ResultNormalRange", "commit"}));
    if (row.savedLayout == "8") {
        EXPECT_EQ(values.mid(1 + kColumns.indexOf("TUptake"), 7),
                  QStringList({"1.0", "", "", "", "", "2.1", ""}));
        EXPECT_EQ(values[1], "");  // the thyroid panel has no patient field
    } else if (row.savedLayout == "1") {
        // The Coombs test's hidden patient box came back from the saved row and goes out again.
        EXPECT_EQ(values.mid(1, 4), QStringList({"14.1", "", "", ""}));
    } else {
        EXPECT_EQ(values.mid(1, 4), QStringList({"14.1", "12.5", "", ""}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavedLayouts, NormalRangeReopen,
    ::testing::Values(ReopenRow{"ThyroidOverSingleValue", 5, "8", "txtResult(29)", "2.1"},
                      ReopenRow{"NullColumnLoadsEmpty", 3, "8", "txtResult(13)", ""},
                      ReopenRow{"ProthrombinOverSingleValue", 5, "0", "txtResult(2)", "12.5"},
                      ReopenRow{"CoombsHiddenPatientReloads", 0, "1", "txtResult(14)", "14.1"}),
    [](const auto& info) { return std::string(info.param.name); });

class NormalRange : public FixedFieldTest {};

// A saved row without a layout reads as layout 0, as a NULL number reads as 0: the prothrombin
// fields show the saved values and the save sends layout 0.
TEST_F(NormalRange, SavedRowWithoutALayoutOpensTheFirstLayout) {
    lab.seedRequest("R210").exam("H", "X");
    lab.exec(
        "insert into tbLabResultNormalRange (RequestNum, FormType, Patient, Control) "
        "values ('R210', null, '14.1', '12.5')");
    lab.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R210', '900001')");
    open(
        "R210", 5, "frmNormalRange",
        [](ui::Form& w, User&) {
            for (int i = 0; i < 12; ++i) EXPECT_EQ(w.control(QString("fraSub(%1)").arg(i)).Visible(), i == 0);
            EXPECT_EQ(text(w, "txtResult(1)"), "14.1");
            EXPECT_EQ(text(w, "txtResult(2)"), "12.5");
        },
        "cmdSave");
    const QStringList values = sent("LAB_Save_ResultNormalRange");
    ASSERT_EQ(values.size(), 23);
    EXPECT_EQ(values[1 + kColumns.indexOf("FormType")], "0");
    EXPECT_EQ(values.mid(1, 2), QStringList({"14.1", "12.5"}));
}

// A saved layout that is not a number fails the fill: the error reaches the host and no window
// is shown.
TEST_F(NormalRange, SavedLayoutThatIsNotANumberFailsShowPelloc) {
    lab.seedRequest("R220").exam("H", "X");
    lab.exec("insert into tbLabResultNormalRange (RequestNum, FormType) values ('R220', 'PT')");
    EXPECT_EQ(testsupport::errorOf([&] { lab.host->call("Show_Pelloc", QString("R220"), int16_t(0)); }),
              vb::errTypeMismatch);
    EXPECT_FALSE(lab.user.windowsShown().contains("frmNormalRange"));
}

// Leaving the sample number empty is refused with its message and the focus stays; Enter in a
// filled box moves on to the received date. Exit then closes without saving.
TEST_F(NormalRange, SampleNumberCheckKeepsTheFocusUntilFilled) {
    lab.seedRequest("R300").exam("H", "X");
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.onShown("frmNormalRange", [](ui::Form& w, User& u) {
        u.focus(w.control("txtAccNum"));
        u.key(w.control("txtAccNum"), Qt::Key_Tab);
        EXPECT_EQ(w.ActiveControl(), &w.control("txtAccNum"));
        u.type(w.control("txtAccNum"), "S-9");
        u.key(w.control("txtAccNum"), Qt::Key_Return);
        EXPECT_EQ(w.ActiveControl(), &w.control("dtSubmitted"));
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R300"), int16_t(0));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbInformation);
    EXPECT_THAT(saveSteps(), ElementsAre());
}

// Leaving a filled sample number hands the focus to the received date, wherever the user sent it:
// a click into a result box or into another picker lands on dtSubmitted.
TEST_F(NormalRange, FilledSampleNumberHandsTheFocusToTheReceivedDate) {
    lab.seedRequest("R303").exam("H", "X");
    lab.user.onShown("frmNormalRange", [](ui::Form& w, User& u) {
        for (const char* away : {"txtResult(1)", "dtLRADate", "dtFinishedDate"}) {
            u.type(w.control("txtAccNum"), "S");
            u.press(w.control(away));
            ASSERT_NE(w.ActiveControl(), nullptr);
            EXPECT_EQ(w.ActiveControl()->Name(), "dtSubmitted") << "after a click into " << away;
        }
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R303"), int16_t(0));
    EXPECT_TRUE(lab.user.messages().empty());
    EXPECT_THAT(saveSteps(), ElementsAre());
}

// Exit and Escape close the window from an empty sample number without its message.
TEST_F(NormalRange, ExitAndEscapeCloseWithoutTheSampleNumberCheck) {
    for (const bool escape : {false, true}) {
        lab.seedRequest(escape ? "R301" : "R302").exam("H", "X");
        lab.user.onShown("frmNormalRange", [escape](ui::Form& w, User& u) {
            u.focus(w.control("txtAccNum"));
            if (escape) {
                u.key(w.control("txtAccNum"), Qt::Key_Escape);
            } else {
                u.press(w.control("cmdExam(1)"));
            }
            EXPECT_FALSE(w.isVisible());
        });
        lab.host->call("Show_Pelloc", QString(escape ? "R301" : "R302"), int16_t(3));
    }
    EXPECT_TRUE(lab.user.messages().empty());
    EXPECT_THAT(saveSteps(), ElementsAre());
}

// A layout index the window has no layout for saves nothing, says so and leaves the window open.
TEST_F(NormalRange, LayoutOutsideTheTwelveSavesNothingAndSaysSo) {
    lab.seedRequest("R400").exam("H", "X");
    lab.user.answer(ui::App::Title(), ui::vbOK);
    lab.user.onShown("frmNormalRange", [](ui::Form& w, User& u) {
        for (int i = 0; i < 12; ++i) EXPECT_FALSE(w.control(QString("fraSub(%1)").arg(i)).Visible());
        u.press(w.control("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R400"), int16_t(12));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "This examination has no result layout (layout 12).");
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbInformation);
    EXPECT_THAT(saveSteps(), ElementsAre());
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook"), "0");
}

// A save the server refuses leaves nothing behind, shows the failure and keeps the window open
// with what the user typed, its buttons enabled; no sign-off follows.
TEST_F(NormalRange, FailedSaveKeepsTheWindowAndTheEntries) {
    lab.seedRequest("R500").exam("H", "X");
    lab.exec(
        "create trigger tbLabResultNormalRangeFull before insert on tbLabResultNormalRange "
        "begin select raise(abort, 'The disk is full.'); end");
    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    lab.user.onShown("frmNormalRange", [](ui::Form& w, User& u) {
        u.type(w.control("txtResult(24)"), "12.8");
        u.press(w.control("cmdVerify"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(w, "txtResult(24)"), "12.8");
        EXPECT_TRUE(w.control("cmdSave").Enabled() && w.control("cmdVerify").Enabled());
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R500"), int16_t(5));
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Data was not saved! Error: [The disk is full.]");
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbCritical);
    EXPECT_EQ(saveSteps().last(), "rollback");
    EXPECT_EQ(lab.query("select count(*) from tbLabLogbook"), "0");
}

struct VerifyModeRow {
    const char* name;
    bool clerk;
    QStringList steps;
};

void PrintTo(const VerifyModeRow& row, std::ostream* os) { *os << row.name; }

class NormalRangeVerifyMode : public FixedFieldTest, public ::testing::WithParamInterface<VerifyModeRow> {};

// In verify mode, Save over an existing logbook row verifies before the result statement; a clerk,
// who can press only Save, never verifies. Either way the sign-off and the report follow.
TEST_P(NormalRangeVerifyMode, SaveOverAnExistingLogbookRow) {
    const VerifyModeRow& row = GetParam();
    lab.seedRequest("R600").exam("H", "X");
    lab.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R600', '900001')");
    lab.host->put("VerifyMode", true);
    lab.host->put("Clerk", row.clerk);
    const Shown shown = open(
        "R600", 6, "frmNormalRange",
        [&](ui::Form& w, User& u) {
            EXPECT_EQ(w.control("fraMedTech").widget()->isEnabled(), !row.clerk);
            u.type(w.control("txtResult(12)"), "2.0");
        },
        "cmdSave");
    EXPECT_EQ(saveSteps(), row.steps);
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R600'"),
              row.clerk ? "False" : "True");
    EXPECT_TRUE(shown.signedOff);
    EXPECT_EQ(shown.viewerTitle, "Normal Range");
}

INSTANTIATE_TEST_SUITE_P(
    Users, NormalRangeVerifyMode,
    ::testing::Values(VerifyModeRow{"Technologist",
                                    false,
                                    {"begin", "check", "LAB_Save_VerifyResults", "check",
                                     "LAB_Save_ResultNormalRange", "commit"}},
                      VerifyModeRow{
                          "Clerk", true, {"begin", "check", "LAB_Save_ResultNormalRange", "commit"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl+I in a result field opens the result-inquiry viewer; the field keeps its text.
TEST_F(NormalRange, CtrlIOpensTheResultViewerFromAnyField) {
    lab.seedRequest("R700").exam("H", "X");
    lab.user.onShown("frmResultInquiry", [](ui::Form& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.user.onShown("frmNormalRange", [](ui::Form& w, User& u) {
        u.type(w.control("txtResult(32)"), "1.5");
        u.key(w.control("txtResult(32)"), Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(text(w, "txtResult(32)"), "1.5");
        u.press(w.control("cmdExam(1)"));
    });
    lab.host->call("Show_Pelloc", QString("R700"), int16_t(10));
    EXPECT_TRUE(lab.user.windowsShown().contains("frmResultInquiry"));
}

// The reference boxes show their normal ranges as preset texts; only the two Coombs boxes are
// locked, and the result boxes start empty.
TEST_F(NormalRange, ReferenceBoxesCarryTheirNormalRanges) {
    const std::vector<std::tuple<int, QString, bool>> references = {
        {5, "12 - 14 seconds", false},
        {6, "10 - 14 seconds (verify)", false},
        {7, "70 - 120%", false},
        {8, "< 1.2", false},
        {15, "NEGATIVE", true},
        {17, "NEGATIVE", true},
        {16, "7-15 min (Lee-White Method)", false},
        {26, "Adult: 0 - 200 IU/ml\n6 - 14 yrs.: 0 - 250 IU/ml", false},
        {28, "3% - 6%", false},
        {30, "0 - 31.3 U/ml", false},
        {9, "0.00 - 15.00 ng/ml", false},
        {33, "0.00 - 4.00 ng/ml", false},
        {35, "0.000 - 0.934 ng/ml", false},
    };
    numeric::frmNormalRange w(lab.session);
    w.Load();
    for (const auto& [index, preset, locked] : references) {
        const auto& box = w.control<controls::TextBox>(QString("txtResult(%1)").arg(index));
        EXPECT_EQ(box.Text(), preset) << index;
        EXPECT_EQ(box.Locked(), locked) << index;
    }
    // The Ivy range is followed by blanks before the Simplate range on the second line.
    const QStringList ivy = text(w, "txtResult(22)").split('\n');
    ASSERT_EQ(ivy.size(), 2);
    EXPECT_TRUE(ivy[0].startsWith("1-7 min (Ivy Method) ")) << ivy[0].toStdString();
    EXPECT_EQ(ivy[0].trimmed(), "1-7 min (Ivy Method)");
    EXPECT_EQ(ivy[1], "2.3 min - 9.5 min (Simplate)");
    for (int index : {0,  1,  2,  3,  4,  10, 11, 12, 13, 14, 18, 19, 20,
                      21, 23, 24, 25, 27, 29, 31, 32, 34, 36, 37, 38, 39}) {
        EXPECT_EQ(text(w, QString("txtResult(%1)").arg(index)), "") << index;
        EXPECT_FALSE(w.control<controls::TextBox>(QString("txtResult(%1)").arg(index)).Locked()) << index;
    }
}

// Every layout drawn as the window shows it, without clipped texts or stray fields.
TEST_F(NormalRange, EveryLayoutIsDrawnWithoutClippedTexts) {
    for (int layout = 0; layout < 12; ++layout) {
        SCOPED_TRACE(layout);
        lab.session.RequestInfo.intResult = int16_t(layout);
        numeric::frmNormalRange w(lab.session);
        expectDrawnWithoutClipping(w, QString("frmNormalRange-%1").arg(layout));
    }
}

}  // namespace
}  // namespace fixed_field
