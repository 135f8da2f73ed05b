/*
 * Exercises a spin control through its arrow buttons, its keys and its setters. A small fixture
 * sets up the range, step, wrapping and start value, and then records events together with the
 * value at that moment. A step first moves the value, held to the range or wrapped, then raises
 * Change if it moved, and then UpClick or DownClick. The remaining tests cover what happens when
 * value and range are set so that they conflict.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QToolButton>

#include "input.h"
#include "platform/controls/UpDown.h"
#include "platform/vb/Error.h"

using controls::UpDown;
using testing::ElementsAre;

namespace {

struct Spinner {
    UpDown spin;
    QStringList events;
    Spinner(int min, int max, int increment, bool wrap, int value) {
        // The range has to be in place before the value, because setValue throws for a number
        // outside it.
        spin.setMax(max);
        spin.setMin(min);
        spin.setIncrement(increment);
        spin.setWrap(wrap);
        spin.setValue(value);
        spin.resize(17, 30);
        spin.show();
        // The callbacks are attached after the setup, so the Change from setting the start value
        // is not recorded.
        spin.UpClick = [this] { events << QString("UpClick %1").arg(spin.Value()); };
        spin.DownClick = [this] { events << QString("DownClick %1").arg(spin.Value()); };
        spin.Change = [this] { events << QString("Change %1").arg(spin.Value()); };
    }
    void clickUp() { input::click(spin.upButton(), spin.upButton()->rect().center()); }
    void clickDown() { input::click(spin.downButton(), spin.downButton()->rect().center()); }
};

}  // namespace

TEST(UpDown, StartsAtZeroInZeroToTen) {
    UpDown spin;
    EXPECT_EQ(spin.Value(), 0);
    EXPECT_EQ(spin.Min(), 0);
    EXPECT_EQ(spin.Max(), 10);
    EXPECT_EQ(spin.Increment(), 1);
    EXPECT_FALSE(spin.Wrap());
}

TEST(UpDown, ArrowClicksStepWithinTheBoundsOrWrap) {
    struct Case {
        const char* what;
        int min, max, increment;
        bool wrap;
        int start;
        bool up;
        int expected;
    };
    // Without wrapping, a step too far stops at the bound: 9 + 3 becomes 10. With wrapping it goes
    // straight to the other bound and drops the excess: 8 + 4 = 12 passes 10 and gives -5, not a
    // value counted on from there.
    const Case cases[] = {
        {"up by the increment", 0, 10, 3, false, 4, true, 7},
        {"up stops at the maximum", 0, 10, 3, false, 9, true, 10},
        {"up stays at the maximum", 0, 10, 1, false, 10, true, 10},
        {"up wraps to the minimum", 0, 10, 1, true, 10, true, 0},
        {"up past the maximum wraps to the minimum", -5, 10, 4, true, 8, true, -5},
        {"down by the increment", 0, 10, 2, false, 5, false, 3},
        {"down stops at the minimum", 0, 10, 3, false, 2, false, 0},
        {"down wraps to the maximum", 0, 10, 1, true, 0, false, 10},
    };
    for (const auto& c : cases) {
        Spinner s(c.min, c.max, c.increment, c.wrap, c.start);
        c.up ? s.clickUp() : s.clickDown();
        EXPECT_EQ(s.spin.Value(), c.expected) << c.what;
    }
}

// The second click finds the value already at 10, so it raises UpClick without a Change.
TEST(UpDown, ChangeComesBeforeTheArrowsEventAndOnlyWhenTheValueMoves) {
    Spinner s(0, 10, 1, false, 9);
    s.clickUp();
    s.clickUp();
    s.clickDown();
    EXPECT_THAT(s.events, ElementsAre("Change 10", "UpClick 10", "UpClick 10", "Change 9", "DownClick 9"));
}

TEST(UpDown, UpAndDownKeysStepLikeTheArrows) {
    Spinner s(0, 10, 2, false, 4);
    input::key(&s.spin, Qt::Key_Up);
    input::key(&s.spin, Qt::Key_Up);
    input::key(&s.spin, Qt::Key_Down);
    EXPECT_EQ(s.spin.Value(), 6);
    EXPECT_THAT(s.events,
                ElementsAre("Change 6", "UpClick 6", "Change 8", "UpClick 8", "Change 6", "DownClick 6"));
}

TEST(UpDown, RefusesAValueOutsideTheRangeAndKeepsTheOldOne) {
    Spinner s(0, 10, 1, false, 3);
    for (int value : {-1, 11}) {
        try {
            s.spin.setValue(value);
            // Reached only if setValue returns normally, so a value that is silently accepted
            // fails the test.
            ADD_FAILURE() << value << " was taken";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), controls::errInvalidPropertyValue);
        }
        EXPECT_EQ(s.spin.Value(), 3);
    }
}

TEST(UpDown, AHandlerMayWidenTheRangeAtItsEnd) {
    // A host that raises the maximum when the value reaches it keeps stepping on.
    Spinner s(0, 2, 1, false, 2);
    // The first click cannot move the value from 2, but UpClick still comes and raises Max to 3.
    // The second click steps to 3, meets the new Max and raises it to 4. Range checks must
    // therefore use the current Max on each click.
    s.spin.UpClick = [&] {
        if (s.spin.Value() == s.spin.Max()) s.spin.setMax(s.spin.Max() + s.spin.Increment());
    };
    s.clickUp();
    s.clickUp();
    EXPECT_EQ(s.spin.Max(), 4);
    EXPECT_EQ(s.spin.Value(), 3);
}

TEST(UpDown, NarrowingTheRangeBringsTheValueIntoIt) {
    Spinner s(0, 10, 1, false, 8);
    s.spin.setMax(5);
    EXPECT_EQ(s.spin.Value(), 5);
    // A Min above Max pushes Max up as well: both Max and the value go from 5 to 7.
    s.spin.setMin(7);
    EXPECT_EQ(s.spin.Value(), 7);
    EXPECT_EQ(s.spin.Max(), 7);
}
