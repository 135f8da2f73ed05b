// The basic controls' members, on a small window holding one of each.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/Picture.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"
#include "support/UserScript.h"

using namespace controls;

namespace {

// The order of the table matters: lblName stands directly before txtName, which makes the text box
// the target of the label's access key, and txtName is the first control to get the focus. The two
// option buttons share the frame and so form one group. cboUnit has style 2, a list to choose
// from, while cboRemark keeps an edit field that accepts free text.
class frmControls : public ui::Form {
public:
    frmControls()
        : Form("frmControls", {.caption = "Controls", .width = 9000, .height = 6000},
               {
                   {"lblName",
                    ui::Label,
                    {.caption = "&Name && Title", .left = 120, .top = 120, .width = 1500}},
                   {"txtName",
                    ui::TextBox,
                    {.left = 1800, .top = 120, .width = 2000, .maxLength = 5},
                    {.Change = &frmControls::txtName_Change,
                     .GotFocus = &frmControls::txtName_GotFocus,
                     .LostFocus = &frmControls::txtName_LostFocus,
                     .KeyDown = &frmControls::txtName_KeyDown,
                     .KeyPress = &frmControls::txtName_KeyPress}},
                   {"txtLocked",
                    ui::TextBox,
                    {.text = "fixed", .left = 1800, .top = 600, .width = 2000, .locked = true}},
                   {"txtRemarks",
                    ui::TextBox,
                    {.left = 4000, .top = 120, .width = 3000, .height = 1200, .multiLine = true}},
                   {"fraSex",
                    ui::Frame,
                    {.caption = "Sex", .left = 120, .top = 1500, .width = 3000, .height = 1200}},
                   {"optMale",
                    ui::OptionButton,
                    {.caption = "Male",
                     .left = 120,
                     .top = 300,
                     .width = 1200,
                     .container = "fraSex",
                     .value = 1},
                    {.Click = &frmControls::optMale_Click}},
                   {"optFemale",
                    ui::OptionButton,
                    {.caption = "Female", .left = 1500, .top = 300, .width = 1200, .container = "fraSex"},
                    {.Click = &frmControls::optFemale_Click}},
                   {"cboUnit",
                    ui::ComboBox,
                    {.left = 4000, .top = 1500, .width = 2000, .style = 2, .items = {"mg/dL", "mmol/L"}},
                    {.Click = &frmControls::cboUnit_Click}},
                   {"cboRemark",
                    ui::ComboBox,
                    {.text = "none", .left = 4000, .top = 2000, .width = 2000, .items = {"Hemolyzed"}}},
                   {"chkRush",
                    ui::CheckBox,
                    {.caption = "&Rush", .left = 120, .top = 3000, .width = 1500},
                    {.Click = &frmControls::chkRush_Click}},
                   {"cmdSave",
                    ui::Button,
                    {.caption = "&Save",
                     .left = 120,
                     .top = 4000,
                     .width = 1200,
                     .height = 375,
                     .toolTipText = "Save the results"},
                    {.Click = &frmControls::cmdSave_Click}},
                   {"cmdPrint",
                    ui::FlatButton,
                    {.caption = "&Print",
                     .left = 1500,
                     .top = 4000,
                     .width = 1200,
                     .height = 375,
                     .enabled = false},
                    {.Click = &frmControls::cmdPrint_Click}},
                   {"cmdExam",
                    ui::Button,
                    {.caption = "E&xit",
                     .left = 2880,
                     .top = 4000,
                     .width = 1200,
                     .height = 375,
                     .cancel = true},
                    {.Click = &frmControls::cmdExam_Click}},
               }) {}

    QStringList log;
    void txtName_Change() { log << "Change"; }
    void txtName_GotFocus() { log << "GotFocus"; }
    void txtName_LostFocus() { log << "LostFocus"; }
    // The key code is logged before KeyPress has changed or refused the character, so refused
    // digits leave a KeyDown entry too.
    void txtName_KeyDown(int& KeyCode, int Shift) { log << QString("KeyDown %1 %2").arg(KeyCode).arg(Shift); }
    // The code is passed by reference, so the handler's result decides what is inserted: "a", 97,
    // becomes "A", 65, and a digit becomes 0 and is dropped.
    void txtName_KeyPress(int& KeyAscii) {
        // Upper-case what is typed; digits are refused.
        if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
        if (KeyAscii >= '0' && KeyAscii <= '9') KeyAscii = 0;
    }
    void optMale_Click() { log << "optMale_Click"; }
    void optFemale_Click() { log << "optFemale_Click"; }
    void cboUnit_Click() { log << "cboUnit_Click " + control<ComboBox>("cboUnit").Text(); }
    void chkRush_Click() { log << QString("chkRush_Click %1").arg(control<CheckBox>("chkRush").Value()); }
    void cmdSave_Click() { log << "cmdSave_Click"; }
    void cmdPrint_Click() { log << "cmdPrint_Click"; }
    // cmdExam is the form's Cancel button, so Escape ends up here. The scripts below use that to
    // close the window.
    void cmdExam_Click() { Unload(); }

    TextBox& name() { return control<TextBox>("txtName"); }
};

// Runs the code and returns the number of the vb::Error it throws. A 0 means it went through,
// which makes a missing refusal visible in the comparison.
int errorOf(const std::function<void()>& code) {
    try {
        code();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(TextBox, TextSelectionAndMaxLength) {
    frmControls w;
    TextBox& t = w.name();
    // The length limit applies to text set by code as well: seven letters are cut to five, and the
    // cut text raises one Change.
    t.setText("ABCDEFG");  // MaxLength 5
    EXPECT_EQ(t.Text(), "ABCDE");
    EXPECT_EQ(w.log, QStringList({"Change"}));
    t.setText("ABCDE");  // no change, no event
    EXPECT_EQ(w.log.size(), 1);
    t.setSelStart(1);
    t.setSelLength(3);
    EXPECT_EQ(t.SelStart(), 1);
    EXPECT_EQ(t.SelLength(), 3);
    EXPECT_EQ(t.SelText(), "BCD");
    // Four characters follow position 1 in "ABCDE", so a length of 99 comes back as 4.
    t.setSelLength(99);  // clipped to the text
    EXPECT_EQ(t.SelLength(), 4);
    // A MaxLength of 0 means no limit, so all seven letters now stay.
    t.setMaxLength(0);
    t.setText("ABCDEFG");
    EXPECT_EQ(t.Text(), "ABCDEFG");

    auto& remarks = w.control<TextBox>("txtRemarks");
    EXPECT_TRUE(remarks.MultiLine());
    remarks.setText("line 1\nline 2");
    EXPECT_EQ(remarks.Text(), "line 1\nline 2");
    remarks.setSelStart(7);
    remarks.setSelLength(4);
    EXPECT_EQ(remarks.SelText(), "line");
    EXPECT_TRUE(w.control<TextBox>("txtLocked").Locked());
    EXPECT_EQ(w.control<TextBox>("txtLocked").Text(), "fixed");
}

// Of "ab1cdef" the 1 is refused and the rest is upper-cased. A, B, C, D and E fill the five places
// and the F no longer fits, which gives five Change events.
TEST(TextBox, TypedKeysReachTheHandlersWhichMayChangeThem) {
    frmControls w;
    User user;
    QString typed, locked;
    user.onShown("frmControls", [&](ui::Form& f, User& u) {
        u.type(f.control("txtName"), "ab1cdef");  // digits refused, MaxLength 5
        typed = w.name().Text();
        u.type(f.control("txtLocked"), "xy");
        locked = f.control<TextBox>("txtLocked").Text();
        u.key(f, Qt::Key_Escape);
    });
    w.Show();
    EXPECT_EQ(typed, "ABCDE");
    EXPECT_EQ(locked, "fixed");
    EXPECT_EQ(w.log.first(), "GotFocus");
    EXPECT_EQ(w.log.count("Change"), 5);
    EXPECT_TRUE(w.log.contains("KeyDown 65 0"));  // "a": the key code is the capital's
    // Typing into txtLocked takes the focus away from txtName. txtLocked has no handlers, so
    // nothing is logged after that LostFocus.
    EXPECT_EQ(w.log.last(), "LostFocus");
    EXPECT_EQ(w.log.count("GotFocus"), 1);
}

TEST(Label, CaptionKeepsItsAccessKeyMarks) {
    frmControls w;
    auto& l = w.control<Label>("lblName");
    EXPECT_EQ(l.Caption(), "&Name && Title");
    EXPECT_EQ(l.label()->buddy(), w.control("txtName").widget());  // its access key's target
    // A label cannot take the focus, so asking it to raises error 5.
    EXPECT_EQ(errorOf([&] { l.SetFocus(); }), 5);
}

TEST(Frame, DisablingItDisablesItsControlsWhichKeepTheirEnabled) {
    frmControls w;
    auto& frame = w.control<Frame>("fraSex");
    auto& male = w.control<OptionButton>("optMale");
    EXPECT_EQ(frame.Caption(), "Sex");
    EXPECT_EQ(male.widget()->parentWidget(), frame.widget());
    frame.setEnabled(false);
    EXPECT_FALSE(frame.Enabled());
    // The option button's Enabled is its own setting and stays true. Qt's isEnabled also takes the
    // parents into account and turns false, so the two may differ while the frame is disabled.
    EXPECT_TRUE(male.Enabled());
    EXPECT_FALSE(male.widget()->isEnabled());
    frame.setEnabled(true);
    EXPECT_TRUE(male.widget()->isEnabled());
}

TEST(OptionButton, OneOfAContainerIsSelected) {
    frmControls w;
    auto& male = w.control<OptionButton>("optMale");
    auto& female = w.control<OptionButton>("optFemale");
    EXPECT_TRUE(male.Value());  // design value, no event
    EXPECT_TRUE(w.log.isEmpty());
    // Selecting one button clears the other in the same frame, and only the button that becomes
    // selected raises Click.
    female.setValue(true);
    EXPECT_FALSE(male.Value());
    EXPECT_EQ(w.log, QStringList({"optFemale_Click"}));
    // Clearing the selected button does not select the other one, so a group may have no selection
    // at all.
    female.setValue(false);
    EXPECT_FALSE(female.Value());
    EXPECT_FALSE(male.Value());
}

TEST(ComboBox, ListMembersAndClick) {
    frmControls w;
    auto& unit = w.control<ComboBox>("cboUnit");
    EXPECT_EQ(unit.ListCount(), 2);
    EXPECT_EQ(unit.ListIndex(), -1);  // items alone select nothing
    // Without an index the item goes to the end; with 0 it goes to the front. The list then reads
    // U/L, mg/dL, mmol/L, g/L, and neither call selects anything or raises Click.
    unit.AddItem("g/L");
    unit.AddItem("U/L", 0);
    EXPECT_EQ(unit.ListIndex(), -1);
    EXPECT_EQ(unit.List(0), "U/L");
    EXPECT_EQ(unit.List(3), "g/L");
    // Reading past the last item gives an empty string, whereas selecting past it, as tested
    // below, is an error.
    EXPECT_EQ(unit.List(4), "");
    EXPECT_TRUE(w.log.isEmpty());
    unit.setListIndex(2);
    EXPECT_EQ(unit.Text(), "mmol/L");
    EXPECT_EQ(w.log, QStringList({"cboUnit_Click mmol/L"}));
    // The match ignores case: "g/l" finds "g/L" at index 3. A text without a match, such as "kg",
    // is refused with 383.
    unit.setText("g/l");  // a drop-down list selects the matching item
    EXPECT_EQ(unit.ListIndex(), 3);
    EXPECT_EQ(errorOf([&] { unit.setListIndex(4); }), 380);
    EXPECT_EQ(errorOf([&] { unit.setText("kg"); }), 383);
    unit.Clear();
    EXPECT_EQ(unit.ListCount(), 0);
    EXPECT_EQ(unit.ListIndex(), -1);
    EXPECT_EQ(unit.Text(), "");

    auto& remark = w.control<ComboBox>("cboRemark");
    EXPECT_EQ(remark.Text(), "none");
    EXPECT_EQ(remark.ListIndex(), -1);
    remark.setListIndex(0);
    EXPECT_EQ(remark.Text(), "Hemolyzed");
    // An editable combo takes any text. Since "Lipemic" is not in its list at this point, the
    // index goes back to -1.
    remark.setText("Lipemic");
    EXPECT_EQ(remark.Text(), "Lipemic");
    EXPECT_EQ(remark.ListIndex(), -1);
}

// A drop-down combo's list is made when it first drops down; it shows the items and a pick
// fills the edit field.
TEST(ComboBox, ADropDownComboDropsDownItsItemsAndAPickFillsItsField) {
    frmControls w;
    w.show();
    // The drop-down list opens as a window of its own, so the test waits until the form is really
    // on screen before it sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto& remark = w.control<ComboBox>("cboRemark");
    remark.AddItem("Lipemic");
    auto* combo = qobject_cast<QComboBox*>(remark.widget());
    ASSERT_TRUE(combo && combo->isEditable());
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    // The list opens and closes through the event loop, so both are waited for instead of being
    // checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
    EXPECT_EQ(combo->view()->model()->rowCount(), 2);
    // "none" matches no item, so no row is current at first: the first Down goes to "Hemolyzed"
    // and the second to "Lipemic", which is index 1.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }));
    EXPECT_EQ(remark.Text(), "Lipemic");
    EXPECT_EQ(remark.ListIndex(), 1);
    w.hide();
}

TEST(CheckBox, ValuesZeroOneTwoAndClick) {
    frmControls w;
    auto& rush = w.control<CheckBox>("chkRush");
    EXPECT_EQ(rush.Value(), ui::vbUnchecked);
    // The box starts at 0, so the order 1, 2, 0 makes each step a real change with its own Click.
    // Setting 3 is refused with 380.
    for (int v : {ui::vbChecked, ui::vbGrayed, ui::vbUnchecked}) {
        rush.setValue(v);
        EXPECT_EQ(rush.Value(), v);
    }
    EXPECT_EQ(w.log, QStringList({"chkRush_Click 1", "chkRush_Click 2", "chkRush_Click 0"}));
    EXPECT_EQ(errorOf([&] { rush.setValue(3); }), 380);
    EXPECT_EQ(rush.Caption(), "&Rush");
}

TEST(CommandButton, MembersAndPressing) {
    frmControls w;
    User user;
    user.onShown("frmControls", [&](ui::Form& f, User& u) {
        u.press(f.control("cmdSave"));
        u.press(f.control("chkRush"));
        // This calls press on the control itself and not through the user script, so the control
        // has to refuse it while disabled or hidden.
        f.control("cmdPrint").press();  // disabled: nothing
        f.control("cmdSave").setVisible(false);
        f.control("cmdSave").press();  // hidden: nothing
        u.key(f, Qt::Key_Escape);      // the Cancel button
    });
    w.Show();
    // The name box has the focus from the show, and loses it to the button before its Click.
    EXPECT_EQ(w.log, QStringList({"GotFocus", "LostFocus", "cmdSave_Click", "chkRush_Click 1"}));
    auto& save = w.control<CommandButton>("cmdSave");
    auto& print = w.control<CommandButton>("cmdPrint");
    EXPECT_EQ(save.Caption(), "&Save");
    EXPECT_EQ(save.ToolTipText(), "Save the results");
    EXPECT_FALSE(save.Cancel());
    EXPECT_TRUE(w.control<CommandButton>("cmdExam").Cancel());
    EXPECT_FALSE(save.Flat());
    EXPECT_TRUE(print.Flat());
    EXPECT_FALSE(print.Enabled());
    EXPECT_FALSE(save.button()->autoDefault());
    EXPECT_FALSE(save.button()->isDefault());
}

TEST(Control, TabIndexOrdersTheFocus) {
    frmControls w;
    User user;
    QString after;
    user.onShown("frmControls", [&](ui::Form& f, User& u) {
        // In the design txtLocked follows txtName. Giving cmdSave index 2 and txtName index 1 puts
        // the button between them, so Tab from the name box must reach cmdSave.
        f.control("cmdSave").setTabIndex(2);  // right after txtName
        f.control("txtName").setTabIndex(1);
        u.focus(f.control("txtName"));
        u.key(f, Qt::Key_Tab);
        // ActiveControl may be null, so a lost focus shows up as an empty name in the comparison
        // and not as a crash.
        after = f.ActiveControl() ? f.ActiveControl()->fullName() : "";
        u.key(f, Qt::Key_Escape);
    });
    w.Show();
    EXPECT_EQ(after, "cmdSave");
}

TEST(Picture, PicturesAreReadFromTheApplicationFolder) {
    QTemporaryDir folder;
    // The odd size of 4 by 3 makes the loaded picture recognisable. The image control has no size
    // in the design, and its pixmap must keep exactly these dimensions.
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.filePath("logo.png")));
    // The picture names in the design are relative, so the application path has to point at the
    // temporary folder before the form is built.
    ui::App::setPath(folder.path());
    ui::Form w("frmPictures", {.width = 3000, .height = 3000},
               {{"pctLogo", ui::PictureBox, {.width = 1500, .height = 1500, .picture = "logo.png"}},
                {"lblInside", ui::Label, {.caption = "in", .container = "pctLogo"}},
                {"imgLogo", ui::Image, {.top = 1600, .picture = "logo.png"}},
                {"shpLine", ui::Shape, {.top = 2000, .width = 3000, .height = 15}}});
    auto& image = w.control<Image>("imgLogo");
    EXPECT_EQ(image.Picture(), "logo.png");
    EXPECT_EQ(static_cast<QLabel*>(image.widget())->pixmap().size(), QSize(4, 3));
    EXPECT_EQ(w.control("lblInside").widget()->parentWidget(), w.control("pctLogo").widget());
    EXPECT_FALSE(w.control("shpLine").takesFocus());
    // The path is shared by the whole program, and the folder is deleted at the end of this test,
    // so the path is reset for the tests that follow.
    ui::App::setPath({});
}

TEST(Label, ClickOnALabelRaisesItsClick) {
    int clicks = 0;
    // The handlers are lambdas here, without a form class. The one for cmdExam captures the form
    // while it is still being built, which works because it runs only once the window is up.
    ui::Form w("frmLabel", {.width = 3000, .height = 1500},
               {{"lblLink", ui::Label, {.caption = "Details", .width = 1500}, {.Click = [&] { ++clicks; }}},
                {"cmdExam", ui::Button, {.caption = "E&xit", .top = 600, .cancel = true}, {.Click = [&w] {
                     w.Unload();
                 }}}});
    User user;
    user.onShown("frmLabel", [](ui::Form& f, User& u) {
        u.press(f.control("lblLink"));
        u.key(f, Qt::Key_Escape);
    });
    w.Show();
    EXPECT_EQ(clicks, 1);
}

TEST(Label, ItsAccessKeyGivesTheFocusToTheNextControl) {
    frmControls w;
    User user;
    QString focused;
    user.onShown("frmControls", [&](ui::Form& f, User& u) {
        // Pressing the button first moves the focus away from txtName, where it starts. Otherwise
        // the test would pass even if Alt+N, the access key of "&Name", did nothing.
        u.press(f.control("cmdSave"));
        u.key(f, Qt::Key_N, Qt::AltModifier);
        focused = f.ActiveControl() ? f.ActiveControl()->fullName() : "";
        u.key(f, Qt::Key_Escape);
    });
    w.Show();
    EXPECT_EQ(focused, "txtName");
}
