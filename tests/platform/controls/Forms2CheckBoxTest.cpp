// The forms-package frame and check box on a small window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/controls/Forms2CheckBox.h"
#include "platform/controls/Frame.h"
#include "platform/ui/Form.h"
#include "support/UserScript.h"

using controls::Forms2CheckBox;
using testing::ElementsAre;

namespace {

// The check box names the frame as its container, so its widget becomes a child of the frame's and
// a disabled frame takes it out of use.
class frmForms2 : public ui::Form {
public:
    frmForms2()
        : Form("frmForms2", {.caption = "Forms", .width = 5000, .height = 3000},
               {{"fraMedTech", ui::Forms2Frame, {.caption = "For Med Tech", .width = 3000, .height = 1500}},
                {"chkFinal",
                 ui::Forms2CheckBox,
                 {.caption = "Final Result",
                  .left = 120,
                  .top = 300,
                  .width = 2000,
                  .container = "fraMedTech"},
                 {.Click = &frmForms2::chkFinal_Click}}}) {}

    QStringList log;
    void chkFinal_Click() { log << QString("Click %1").arg(control<Forms2CheckBox>("chkFinal").Value()); }
};

}  // namespace

// Starting from false, the first setValue(true) logs "Click 1" and the press clears the box again
// and logs "Click 0". The log shows 1 and 0 because QString::arg prints the boolean as a number.
TEST(Forms2CheckBox, ValueIsBooleanAndEveryChangeRaisesClick) {
    frmForms2 w;
    auto& box = w.control<Forms2CheckBox>("chkFinal");
    EXPECT_EQ(box.widget()->parentWidget(), w.control("fraMedTech").widget());
    EXPECT_EQ(box.Caption(), "Final Result");
    EXPECT_FALSE(box.Value());
    box.setValue(true);
    box.setValue(true);  // no change, no Click
    User user;
    // The script is registered before Show, so it is in place when the window appears, and it
    // unloads the form as its last step.
    user.onShown("frmForms2", [&](ui::Form& f, User& u) {
        u.press(f.control("chkFinal"));
        f.control("fraMedTech").setEnabled(false);
        u.press(f.control("chkFinal"));  // inside a disabled frame: nothing happens
        f.Unload();
    });
    w.Show();
    EXPECT_THAT(w.log, ElementsAre("Click 1", "Click 0"));
}
