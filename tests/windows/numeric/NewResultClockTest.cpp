// A new result's pickers start from the workstation's clock, not the server's, in each of the
// numeric windows: with the workstation's clock set apart from the server's, every date picker
// shows the workstation's day and every time picker its time of day.
#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/controls/DTPicker.h"
#include "platform/vb/Date.h"
#include "support/LabFixture.h"

namespace {

// The workstation's clock frozen for the test's life.
struct FrozenClock {
    explicit FrozenClock(const QDateTime& at) { vb::setClockForTesting(at); }
    ~FrozenClock() { vb::setClockForTesting({}); }
};

TEST(NumericWindows, ANewResultStartsFromTheWorkstationClock) {
    const QDateTime workstation(QDate(2021, 7, 14), QTime(8, 30, 0));
    const vb::Date at = vb::Date::fromParts(2021, 7, 14, 8, 30);
    struct Case {
        const char* window;
        const char* formType;
        const char* valueType;
        int pickers;
    };
    const Case cases[] = {
        {"frmWithNormalValues", "1", "1", 6}, {"frmNormalRange", "H", "X", 8}, {"frmANAPanel", "H", "Y", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        LabFixture lab;
        lab.seedRequest("R-1").exam(c.formType, c.valueType);
        const FrozenClock frozen(workstation);
        int seen = 0;
        lab.user.onShown(c.window, [&](ui::Form& w, User&) {
            for (ui::Control* control : w.controls()) {
                auto* picker = dynamic_cast<controls::DTPickerControl*>(control);
                if (!picker) continue;
                ++seen;
                const vb::Date shown = picker->picker()->Value();
                if (control->Name().endsWith("Time")) {
                    EXPECT_EQ(shown.secondsOfDay(), at.secondsOfDay()) << control->Name().toStdString();
                } else {
                    EXPECT_EQ(shown.dayNumber(), at.dayNumber()) << control->Name().toStdString();
                }
            }
            w.Unload();
        });
        lab.host->call("Show_Pelloc", QString("R-1"), int16_t(0));
        EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("; ").toStdString();
        EXPECT_EQ(seen, c.pickers);
    }
}

}  // namespace
