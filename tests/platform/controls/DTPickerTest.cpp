/*
 * Drives a DTPicker through its properties, keys and mouse and compares its text, its value and
 * the events it raises. A test sets the format and value first, then shows the picker if input
 * follows, and installs handlers that write into a local list or counter. Input goes through the
 * input helpers or QTest, and the list then shows which events came and in what order. Tests whose
 * expected text or sections depend on the locale hold a UsLocale for their whole length.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "input.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/UpDown.h"
#include "platform/vb/Error.h"

using controls::DTPicker;
using testing::ElementsAre;

namespace {

// The one-digit month and day show whether a format pads with zeros, the afternoon hour tells
// 12-hour from 24-hour formats, and the 7 seconds reveal a value that was cut down to what the
// format shows.
const vb::Date jan5 = vb::Date::fromParts(2024, 1, 5, 15, 20, 7);

// Makes US English the default locale for as long as the object lives. The member saved is built
// before the constructor body runs, and a default-built QLocale is the current default, so it
// holds the earlier locale for the destructor to put back. Declare it ahead of the pickers in a
// test, so that they are built under it and destroyed before it.
struct UsLocale {
    QLocale saved;
    UsLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~UsLocale() { QLocale::setDefault(saved); }
};

}  // namespace

TEST(DTPicker, ShowsTheValueInEachFormatUnderTheUsLocale) {
    UsLocale us;
    struct Case {
        controls::DTPickerFormat format;
        const char* custom;
        const char* shown;
    };
    const Case cases[] = {
        {controls::dtpShortDate, "", "1/5/2024"},
        {controls::dtpLongDate, "", "Friday, January 05, 2024"},
        {controls::dtpTime, "", "3:20:07 PM"},
        {controls::dtpCustom, "MM/dd/yyyy", "01/05/2024"},
        {controls::dtpCustom, "hh:mm tt", "03:20 PM"},
        {controls::dtpCustom, "HH:mm", "15:20"},
        {controls::dtpCustom, "'Day' d 'of' MMM yy", "Day 5 of Jan 24"},
    };
    for (const auto& c : cases) {
        DTPicker picker;
        picker.setValue(jan5);
        picker.setCustomFormat(c.custom);
        picker.setFormat(c.format);
        EXPECT_EQ(picker.Text(), c.shown) << c.custom;
        EXPECT_EQ(picker.Value(), jan5) << "the format hides part of the value but keeps it: " << c.custom;
    }
}

TEST(DTPicker, FollowsTheWorkstationFormats) {
    UsLocale us;
    const auto saved = DTPicker::workstationFormats();
    DTPicker::setWorkstationFormats({"dd/MM/yyyy", "d MMMM yyyy", "HH:mm:ss"});
    DTPicker date, time;
    date.setValue(jan5);
    time.setValue(jan5);
    time.setFormat(controls::dtpTime);
    // The earlier formats return before the texts are read, so both pickers have to keep the
    // formats they took while the others were in force. This also keeps the shared setting from
    // reaching later tests.
    DTPicker::setWorkstationFormats(saved);
    EXPECT_EQ(date.Text(), "05/01/2024");
    EXPECT_EQ(time.Text(), "15:20:07");
}

TEST(DTPicker, ValueRoundTripsAndRefusesDatesOutsideItsRange) {
    DTPicker picker;
    // The first two values are the ends of the accepted range and the third is the zero date. On
    // 10 March 2024 US clocks skip from 2:00 to 3:00, so 2:30 would shift if the value passed
    // through local time there.
    for (vb::Date value : {vb::Date::fromParts(1601, 1, 1), vb::Date::fromParts(9999, 12, 31, 23, 59, 59),
                           vb::Date(), vb::Date::fromParts(2024, 3, 10, 2, 30, 0)}) {
        picker.setValue(value);
        EXPECT_EQ(picker.Value(), value) << value.serial();
    }
    const vb::Date kept = picker.Value();
    try {
        picker.setValue(vb::Date::fromParts(1600, 12, 31));
        // Reached only if setValue returns normally, since a raised error jumps to the handler
        // below.
        ADD_FAILURE() << "a date before 1601 was taken";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), controls::errInvalidPropertyValue);
    }
    EXPECT_EQ(picker.Value(), kept);
}

TEST(DTPicker, TakesAVariantDateAndRefusesNull) {
    DTPicker picker;
    picker.setValue(com::Variant(jan5));
    EXPECT_EQ(picker.Value(), jan5);
    EXPECT_THROW(picker.setValue(com::Variant(com::Null)), vb::Error);
    EXPECT_EQ(picker.Value(), jan5);
}

TEST(DTPicker, ArrowKeysStepTheSectionAndRaiseChange) {
    UsLocale us;
    DTPicker picker;
    picker.setFormat(controls::dtpCustom);
    picker.setCustomFormat("MM/dd/yyyy");
    picker.setValue(jan5);
    picker.show();
    QStringList events;
    picker.Change = [&] { events << "Change"; };
    picker.KeyDown = [&](int& keyCode, int shift) {
        events << QString("KeyDown %1 %2").arg(keyCode).arg(shift);
    };
    // The month is the first section of this format and is the one that steps, from 1 to 2. The
    // handlers see the VB key code 38 and not Qt's own number for the key.
    input::key(&picker, Qt::Key_Up);
    EXPECT_EQ(picker.Value(), vb::Date::fromParts(2024, 2, 5, 15, 20, 7))
        << "the month steps, the time stays";
    EXPECT_EQ(picker.Text(), "02/05/2024");
    EXPECT_THAT(events, ElementsAre("KeyDown 38 0", "Change"));
}

TEST(DTPicker, TimePickerStepsTheHourAndKeepsTheDate) {
    UsLocale us;
    DTPicker picker;
    picker.setFormat(controls::dtpTime);
    picker.setUpDown(true);
    picker.setValue(jan5);
    picker.show();
    // The hour comes first in the time format, so it goes from 15 to 14 while minutes, seconds and
    // date stay.
    input::key(&picker, Qt::Key_Down);
    EXPECT_EQ(picker.Value(), vb::Date::fromParts(2024, 1, 5, 14, 20, 7));
    EXPECT_FALSE(picker.calendarPopup());
}

TEST(DTPicker, SettingTheValueInCodeRaisesNoChange) {
    DTPicker picker;
    int changes = 0;
    picker.Change = [&] { ++changes; };
    picker.setValue(jan5);
    picker.setFormat(controls::dtpTime);
    EXPECT_EQ(changes, 0);
}

TEST(DTPicker, HandlersMayCancelKeysAndCharacters) {
    UsLocale us;
    DTPicker picker;
    picker.setFormat(controls::dtpCustom);
    picker.setCustomFormat("MM/dd/yyyy");
    picker.setValue(jan5);
    picker.show();
    // The key code is passed by reference, and setting it to 0 cancels the key. Other codes go
    // through unchanged, so the typed "2" has to be stopped by KeyPress below.
    picker.KeyDown = [](int& keyCode, int) {
        if (keyCode == 38) keyCode = 0;
    };
    picker.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    input::key(&picker, Qt::Key_Up);
    input::type(&picker, "2");
    EXPECT_EQ(picker.Value(), jan5);
}

TEST(DTPicker, EnterReachesKeyDownAndKeyPressAndGoesNoFurther) {
    QWidget window;
    DTPicker picker(&window);
    bool windowSawEnter = false;
    // Notes key presses that arrive at the window. Returning false lets the event carry on, so
    // watching doesn't change what is tested. The flag is declared before the spy and so outlives
    // it.
    struct Spy : QObject {
        bool* seen;
        explicit Spy(bool* s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) *seen = true;
            return false;
        }
    } spy(&windowSawEnter);
    window.installEventFilter(&spy);
    window.show();
    QStringList events;
    picker.KeyDown = [&](int& keyCode, int) { events << QString("KeyDown %1").arg(keyCode); };
    picker.KeyPress = [&](int& keyAscii) { events << QString("KeyPress %1").arg(keyAscii); };
    input::key(&picker, Qt::Key_Return);
    EXPECT_THAT(events, ElementsAre("KeyDown 13", "KeyPress 13"));
    EXPECT_FALSE(windowSawEnter);
}

TEST(DTPicker, DroppingTheCalendarDownRaisesDropDownAndClosingItCloseUp) {
    DTPicker picker;
    picker.resize(160, 24);
    picker.show();
    QStringList events;
    picker.DropDown = [&] { events << "DropDown"; };
    picker.CloseUp = [&] { events << "CloseUp"; };
    // Six pixels in from the right edge, halfway down, is on the drop-down button.
    input::mouse(&picker, QEvent::MouseButtonPress, QPoint(picker.width() - 6, picker.height() / 2));
    // An assertion that ends the test here, because the lines below use the pointer.
    ASSERT_NE(picker.calendarWidget(), nullptr);
    EXPECT_TRUE(picker.calendarWidget()->isVisible());
    // The calendar sits inside a popup, so it is the popup window that has to be closed to raise
    // CloseUp.
    picker.calendarWidget()->window()->close();
    EXPECT_THAT(events, ElementsAre("DropDown", "CloseUp"));

    input::mouse(&picker, QEvent::MouseButtonPress, QPoint(picker.width() - 6, picker.height() / 2));
    EXPECT_THAT(events, ElementsAre("DropDown", "CloseUp", "DropDown"));  // every time it drops down
    picker.calendarWidget()->window()->close();
}

// A click on a section selects it, so the digits typed next replace that section.
TEST(DTPicker, DigitsTypedAfterAClickReplaceTheClickedSection) {
    UsLocale us;
    struct Case {
        const char* format;
        // Its width in pixels gives the place to click: "01/0" ends just before the 5 of
        // 01/05/2024, which puts the click in the day section.
        const char* before;  // the shown text left of the clicked character
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"MM/dd/yyyy", "01/0", "15", "01/15/2024"},
        {"MM/dd/yyyy", "0", "12", "12/05/2024"},
        {"MM/dd/yyyy", "01/05/20", "2031", "01/05/2031"},
        {"hh:mm tt", "03:2", "45", "03:45 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DTPicker picker;
        picker.setFormat(controls::dtpCustom);
        picker.setCustomFormat(c.format);
        picker.setValue(jan5);
        picker.resize(200, 24);
        picker.show();
        auto* edit = picker.findChild<QLineEdit*>();
        // The extra 4 pixels carry the point past the boundary and into the next character.
        const QPoint at(QFontMetrics(edit->font()).horizontalAdvance(c.before) + 4, edit->height() / 2);
        QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        // The click goes to the inner line edit, but the digits are sent to the picker itself.
        QTest::keyClicks(&picker, c.typed);
        EXPECT_EQ(picker.Text(), c.shown);
    }
}
