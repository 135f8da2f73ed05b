// The progress bar's range and value as single-precision numbers.
#include <gtest/gtest.h>

#include "platform/controls/ProgressBar.h"
#include "platform/ui/Form.h"
#include "platform/vb/Error.h"

using controls::ProgressBar;

namespace {

// A result of 0 means that nothing was thrown, so a refused setting always shows up as a non-zero
// number in these tests.
int errorOf(const std::function<void()>& code) {
    try {
        code();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

// The bar is designed as hidden, and the tests read and set it without showing the form.
struct Window {
    ui::Form form{"frmBar",
                  {.width = 4000, .height = 1000},
                  {{"pbarSave",
                    ui::ProgressBar,
                    {.left = 120, .top = 120, .width = 2565, .height = 195, .visible = false}}}};
    ProgressBar& bar() { return form.control<ProgressBar>("pbarSave"); }
};

}  // namespace

TEST(ProgressBar, StartsAtZeroOfZeroToHundredAndDrawsTheShareOfItsRange) {
    Window w;
    ProgressBar& bar = w.bar();
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(bar.Min(), 0.0f);
    EXPECT_EQ(bar.Max(), 100.0f);
    EXPECT_EQ(bar.Value(), 0.0f);
    bar.setMin(0);
    bar.setMax(4);
    bar.setValue(bar.Value() + 1);
    EXPECT_EQ(bar.Value(), 1.0f);
    // The inner bar counts in thousandths of the range: 1 of 4 gives 250, and 2.5 of 4 gives 625,
    // so fractions of a step are drawn too.
    EXPECT_EQ(bar.bar()->value(), 250);  // a quarter of the way
    bar.setValue(2.5f);
    EXPECT_EQ(bar.bar()->value(), 625);
    bar.setVisible(true);
    EXPECT_TRUE(bar.Visible());
}

TEST(ProgressBar, RefusesAValueOutsideItsRangeAndKeepsTheValueInsideANewRange) {
    Window w;
    ProgressBar& bar = w.bar();
    bar.setMax(3);
    bar.setValue(3);
    EXPECT_EQ(errorOf([&] { bar.setValue(4); }), 380);  // one step beyond Max
    EXPECT_EQ(errorOf([&] { bar.setValue(-1); }), 380);
    // Min is still 0, so a Max of 0 would leave an empty range. The three refused calls leave the
    // value at 3.
    EXPECT_EQ(errorOf([&] { bar.setMax(0); }), 380);  // Max must lie above Min
    EXPECT_EQ(bar.Value(), 3.0f);
    // A Max below the current value is accepted and pulls the value down with it, from 3 to 2.
    bar.setMax(2);
    EXPECT_EQ(bar.Value(), 2.0f);
}
