// The field map: controls filled from a row by column name and by ordinal, and the save's values
// taken from the same map; and a window built on it saving through the shared result table and
// reading the same values back.
#include "DataFixture.h"
#include "KitWindow.h"
#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Save.h"
#include "core/SavingWindow.h"
#include "core/WindowFrame.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "support/VbErrors.h"

namespace data {
namespace {

using com::Variant;

// One control of each kind a field map fills.
class KindsWindow : public ui::Form {
public:
    // cmdButton is the exception among these controls: it has no text a map can fill, and the type
    // mismatch test relies on that.
    KindsWindow()
        : Form("frmKinds", {.caption = "Kinds", .width = 6000, .height = 3000},
               {
                   {"txtText", ui::TextBox, {.left = 120, .top = 120, .width = 1500}},
                   {"rtfRich", ui::RichTextBox, {.left = 120, .top = 600, .width = 1500, .height = 600}},
                   {"cboCombo", ui::ComboBox, {.left = 120, .top = 1300, .width = 1500}},
                   {"lblCaption", ui::Label, {.caption = "design", .left = 1800, .top = 120, .width = 1500}},
                   {"dtDate",
                    ui::DatePicker,
                    {.left = 1800, .top = 600, .width = 1500, .format = "MM/dd/yyyy"}},
                   {"cmdButton", ui::Button, {.caption = "OK", .left = 1800, .top = 1300, .width = 900}},
               }) {}
};

QString text(ui::Form& w, const char* control) { return core::controlText(w, control); }
vb::Date dateOf(ui::Form& w) { return w.control<controls::DTPickerControl>("dtDate").picker()->Value(); }

TEST_F(DataTest, EachKindOfControlTakesItsColumnByNameOrOrdinalAndGivesItBackInTheMapsOrder) {
    KindsWindow w;
    w.Load();
    // Ordinals count from 0, so 3 is the column named fourth. The map's order differs from the
    // row's on purpose: rtfRich takes the first column but comes second in values(), which shows
    // that the map decides the order.
    const core::FieldMap map = {
        {"txtText", "second"}, {"rtfRich", 0},
        {"cboCombo", "Third"},  // names are found whatever their case
        {"lblCaption", 3},     {"dtDate", "day", core::FieldKind::Date},
    };
    const ado::Recordset rs = core::query(
        "select 'line 1' || char(13) || char(10) || 'line 2' as first, 'two' as second, 'three' as third, "
        "'four' as fourth, '2024-01-05 00:00:00' as day");
    map.fill(w, rs);
    EXPECT_EQ(text(w, "txtText"), "two");
    EXPECT_EQ(text(w, "rtfRich"), "line 1\r\nline 2");
    EXPECT_EQ(text(w, "cboCombo"), "three");
    EXPECT_EQ(text(w, "lblCaption"), "four");
    EXPECT_EQ(dateOf(w), vb::Date::fromParts(2024, 1, 5));
    // The date comes back as the text 01/05/2024, not as a date value and not in the form the row
    // held.
    EXPECT_EQ(map.values(w), QList<Variant>({QString("two"), QString("line 1\r\nline 2"), QString("three"),
                                             QString("four"), QString("01/05/2024")}));
}

TEST_F(DataTest, ANullGivesATextControlTheEmptyTextAndLeavesADatePickerAsItWas) {
    KindsWindow w;
    w.Load();
    // The controls start with contents of their own, so an emptied text can be told from one that
    // was never written, and the picker's 2023 date from a default.
    core::setControlText(w, "txtText", "typed");
    core::setControlText(w, "lblCaption", "typed");
    w.control<controls::DTPickerControl>("dtDate").picker()->setValue(vb::Date::fromParts(2023, 7, 1));
    const core::FieldMap map = {{"txtText", 0}, {"lblCaption", "b"}, {"dtDate", "c", core::FieldKind::Date}};
    map.fill(w, core::query("select null as a, null as b, null as c"));
    EXPECT_EQ(text(w, "txtText"), "");
    EXPECT_EQ(text(w, "lblCaption"), "");
    EXPECT_EQ(dateOf(w), vb::Date::fromParts(2023, 7, 1));
}

TEST_F(DataTest, AMissingColumnOrAControlWithoutTextFailsLoudly) {
    KindsWindow w;
    w.Load();
    const ado::Recordset rs = core::query("select 'x' as a");
    EXPECT_EQ(testsupport::errorOf([&] {
                  core::FieldMap{{"txtText", "b"}}.fill(w, rs);
              }),
              ado::errItemNotFound);
    // The row has one column, at ordinal 0, so ordinal 1 is the first one past the end.
    EXPECT_EQ(testsupport::errorOf([&] {
                  core::FieldMap{{"txtText", 1}}.fill(w, rs);
              }),
              ado::errItemNotFound);
    // Column 0 exists here, so the error can come only from the control.
    EXPECT_EQ(testsupport::errorOf([&] {
                  core::FieldMap{{"cmdButton", 0}}.fill(w, rs);
              }),
              vb::errTypeMismatch);
}

TEST_F(DataTest, AFieldOfItsOwnKindReadsAndWritesThroughItsAccess) {
    KindsWindow w;
    w.Load();
    // The field's storage is this local, not a control. Both lambdas capture it by reference, so
    // it has to outlive the map.
    QString cell = "kept";
    const core::FieldMap map = {
        {core::FieldAccess{[&](ui::Form&) { return Variant(cell); },
                           [&](ui::Form&, const Variant& v) { cell = v.toText() + "!"; }},
         0},
    };
    map.fill(w, core::query("select 'new' as a"));
    // The added mark proves that the value went through the write function, and a single one that
    // fill called it once.
    EXPECT_EQ(cell, "new!");
    EXPECT_EQ(map.values(w), QList<Variant>({QString("new!")}));
}

TEST_F(DataTest, ASavedResultReopensWithTheSameValuesByOrdinalAndByName) {
    auto saved = std::make_shared<KitWindow>(session);
    saved->Load();
    core::setControlText(*saved, "txtAccNum", "S-1");
    // The texts differ from box to box, so a value shifted by one column would show. The empty one
    // checks that a blank keeps its place in the list instead of being dropped.
    const QStringList results = {"31.5", "28.0", "", "1.1", "PT", "x<2", "t6", "t7"};
    for (int i = 0; i < 8; ++i) core::setControlText(*saved, QString("txtResult(%1)").arg(i), results[i]);
    core::setControlText(*saved, "rtfComments", "clotted\r\nlysis");
    auto pick = [&](const char* name, vb::Date d) {
        saved->control<controls::DTPickerControl>(name).picker()->setValue(d);
    };
    pick("dtSubmitted", vb::Date::fromParts(2024, 1, 5));
    // Date and time sit in separate pickers and are joined for the save. The 45 seconds are there
    // to be lost: the parameter is 03:20 PM, and the row reads back as 15:20 exactly.
    pick("dtSubmittedTime", vb::Date::fromParts(2024, 1, 5, 15, 20, 45));
    pick("dtLRADate", vb::Date::fromParts(2024, 1, 5));
    pick("dtLRATime", vb::Date::fromParts(2024, 1, 5, 14, 0));
    pick("dtFinishedDate", vb::Date::fromParts(2024, 1, 6));
    pick("dtFinishedTime", vb::Date::fromParts(2024, 1, 6, 9, 5));
    ASSERT_TRUE(core::Save(*saved).run());

    // Mode 0, as the request has no logbook row yet. Then come the request number, the submitted
    // and LRA times and the map's ten values, with the finish time last.
    QList<Variant> expected = {0, QString("R100"), QString("01/05/2024 03:20 PM"),
                               QString("01/05/2024 02:00 PM"), QString("S-1")};
    for (const QString& r : results) expected << r;
    expected << QString("clotted\r\nlysis") << QString("01/06/2024 09:05 AM");
    bool sent = false;
    for (const ado::TraceEntry& e : trace.entries()) {
        // The trace also holds the statements of the shared save steps, so the others are passed
        // over.
        if (e.text != "Laboratory..Lab_Save_APTT") continue;
        EXPECT_EQ(e.parameters, expected);
        sent = true;
    }
    // Without this flag the loop would pass even if the procedure had never been called.
    EXPECT_TRUE(sent);

    // A second window starts without the first one's typed values, so what it shows after
    // Fill_Results has to come from the stored row.
    auto reopened = std::make_shared<KitWindow>(session);
    reopened->Load();
    reopened->Fill_Results();
    // Comparing control by control names the one that differs; the comparison of values() after it
    // checks the same fields as the save would send them.
    for (const core::Field& f : KitWindow::fields().fields())
        EXPECT_EQ(core::controlText(*reopened, f.control), core::controlText(*saved, f.control))
            << f.control.toStdString();
    EXPECT_EQ(KitWindow::fields().values(*reopened), KitWindow::fields().values(*saved));

    // The lower-case name reaches the same procedure that Fill_Results calls.
    const ado::Recordset row = core::call("lab_getresulthcodes", {QString("R100")});
    EXPECT_EQ(core::fieldText(row, 4), "1.1");  // txtResult(3) at ordinal 4
    EXPECT_EQ(core::fieldText(row, "result9"), "clotted\r\nlysis");
    // The finish time is the last parameter sent, and it is stored outside the map's columns, in
    // result20.
    EXPECT_EQ(core::fieldDate(row, "result20"), vb::Date::fromParts(2024, 1, 6, 9, 5));
    EXPECT_EQ(core::fieldDate(row, "samplesubmitted"), vb::Date::fromParts(2024, 1, 5, 15, 20));
    // The accession number goes to the logbook as well as to the result row, so one save has to
    // write both.
    EXPECT_EQ(server.value("select AccessionNum from tbLabLogbook"), "S-1");
}

}  // namespace
}  // namespace data
