// The result-header dialog as a user drives it: what it loads, what Finish writes into the
// result header and what Back leaves, its checks, and the medical technologist look-up.
#include <cmath>

#include "DialogFixture.h"
#include "core/Loaders.h"
#include "core/dialogs/frmListMedTech.h"
#include "core/dialogs/frmRemarksInput.h"
#include "platform/controls/DTPicker.h"
#include "platform/ui/Constants.h"
#include "platform/vb/Format.h"
#include "platform/vb/Locale.h"

namespace {

// The control on the form only wraps the picker, so the value is read from the DTPicker inside it,
// as a vb::Date rather than the displayed text.
vb::Date value(ui::Form& w, const char* picker) {
    return w.control<controls::DTPickerControl>(picker).picker()->Value();
}
// Writes straight to the picker instead of typing through User, so a test can give it a value the
// keyboard might not produce, such as a time picker holding a full date as well.
void setValue(ui::Form& w, const char* picker, vb::Date v) {
    w.control<controls::DTPickerControl>(picker).picker()->setValue(v);
}
// Comparing formatted text limits a check to the parts named in the pattern: with "mm/dd/yyyy" the
// time of day in the value plays no part.
QString shown(vb::Date d, const char* pattern) { return vb::Format(com::Variant(d), pattern); }

// Fills the session's header with known values and owns the dialog with its picker. The dialogs
// are members, so they are built before the constructor body sets the header; the saved values can
// therefore reach the controls only when the dialog is shown.
class RemarksInput : public DialogTest {
protected:
    RemarksInput() {
        // The 45 and 30 seconds are deliberate test data: they reveal whether a time was kept to
        // the second or cut to the minute. The 09:00:00 of lratime reads the same either way.
        core::ResultHeader& h = session.ResultHeader;
        h.ResultDate = vb::Date::fromParts(2024, 1, 5, 15, 20, 45);
        h.samplesubmitted = vb::Date::fromParts(2024, 1, 4, 8, 5, 30);
        h.lratime = vb::Date::fromParts(2024, 1, 4, 9, 0, 0);
        h.Remarks = "Hemolysed";
        h.AccessionNum = "S-77";
        h.Method = "Manual";
        h.DateFinished = vb::Date::fromParts(2024, 1, 6);
    }
    // The step has to be planned before Show, because it runs while the dialog is open. Tests look
    // at the session after this returns, when the step has already closed the dialog.
    void show(User::Step step) {
        user.onShown("frmRemarksInput", std::move(step));
        dialog.Show();
    }

    // Must stay declared before dialog: members are built in declaration order and destroyed in
    // reverse, and the dialog is constructed with this picker.
    core::frmListMedTech medTechPicker{session};
    core::frmRemarksInput dialog{session, medTechPicker};
};

// In edit or verify mode the saved header is shown: the result time to the minute, the others
// to the second.
class SavedHeader : public RemarksInput, public ::testing::WithParamInterface<bool> {};

// The parameter picks the flag to set. The parentheses around the choice matter: without them the
// assignment would belong to the VerifyMode branch alone, and the true case would set nothing.
TEST_P(SavedHeader, IsShownWithTheUsersName) {
    (GetParam() ? session.HostSettings.EditMode : session.HostSettings.VerifyMode) = true;
    show([](ui::Form& w, User& u) {
        EXPECT_EQ(shown(value(w, "dtReportDate"), "mm/dd/yyyy"), "01/05/2024");
        EXPECT_EQ(shown(value(w, "dtReportTime"), "hh:mm:ss AM/PM"), "03:20:00 PM");
        EXPECT_EQ(shown(value(w, "dtSubmitted"), "mm/dd/yyyy"), "01/04/2024");
        EXPECT_EQ(shown(value(w, "dtSubmittedTime"), "hh:mm:ss AM/PM"), "08:05:30 AM");
        EXPECT_EQ(shown(value(w, "dtLRATime"), "hh:mm:ss AM/PM"), "09:00:00 AM");
        EXPECT_EQ(text(w, "txtRemarks"), "Hemolysed");
        EXPECT_EQ(text(w, "txtAccNum"), "S-77");
        // None of the header fields filled by the fixture holds this text; it is the signed-on
        // user's name with the suffix.
        EXPECT_EQ(text(w, "txtMedTech"), "Ana B. Cruz (Sgd.)");
        // Tests that only inspect the controls close with cmdFinish(1); those that expect the
        // header to be written press cmdFinish(0).
        u.press(w.control("cmdFinish(1)"));
    });
    EXPECT_TRUE(user.unexpected().empty());
}

// true runs the test in edit mode, false in verify mode.
INSTANTIATE_TEST_SUITE_P(EditOrVerify, SavedHeader, ::testing::Values(true, false));

// Neither mode flag is set here, so the header filled by the fixture must be ignored: remarks and
// sample number come up empty although the session holds "Hemolysed" and "S-77".
TEST_F(RemarksInput, ANewHeaderStartsFromTheServersClock) {
    const vb::Date before = core::Get_ServerDate();
    show([before](ui::Form& w, User& u) {
        const QString today = shown(before, "mm/dd/yyyy");
        for (const char* date : {"dtReportDate", "dtSubmitted", "dtLRADate"})
            EXPECT_EQ(shown(value(w, date), "mm/dd/yyyy"), today) << date;
        // The whole part of a serial is the day and the fraction is the time of day, so fraction
        // times 86400 gives seconds since midnight: 15:20:45 gives 55245.
        const double dayStart = std::floor(before.serial());
        for (const char* time : {"dtReportTime", "dtSubmittedTime", "dtLRATime"}) {
            const double seconds = (value(w, time).serial() - std::floor(value(w, time).serial())) * 86400;
            // The minute of tolerance covers the time that passes between the two clock readings,
            // and a picker value cut to the minute.
            EXPECT_NEAR(seconds, (before.serial() - dayStart) * 86400, 60) << time;
        }
        EXPECT_EQ(text(w, "txtRemarks"), "");
        EXPECT_EQ(text(w, "txtAccNum"), "");
        u.press(w.control("cmdFinish(1)"));
    });
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(RemarksInput, FinishWritesTheHeaderToTheMinute) {
    session.HostSettings.EditMode = true;
    // Set beforehand so that the later check proves Finish clears the flag, not merely that it was
    // false from the start.
    session.WindowFlags.RemarksCancelled = true;
    show([](ui::Form& w, User& u) {
        // Typing adds to the loaded text, as the box is not cleared first: "S-77" and "-2" give
        // "S-77-2".
        u.type(w.control("txtAccNum"), "-2");
        u.type(w.control("txtRemarks"), " again, 'twice'");
        // 30 December 1899 is day zero of the date serial, so this is a bare time. The day in the
        // saved result must come from dtReportDate.
        setValue(w, "dtReportTime", vb::Date::fromParts(1899, 12, 30, 15, 20, 45));
        setValue(w, "dtSubmittedTime", vb::Date::fromParts(1899, 12, 30, 7, 45, 10));
        u.press(w.control("cmdFinish(0)"));
    });
    const core::ResultHeader& h = session.ResultHeader;
    EXPECT_FALSE(session.WindowFlags.RemarksCancelled);
    EXPECT_EQ(h.AccessionNum, "S-77-2");
    EXPECT_EQ(h.Remarks, "Hemolysed again, `twice`");  // every apostrophe typed becomes a backquote
    // Date and time pickers are joined and the seconds dropped, not rounded: 15:20:45 becomes
    // 15:20:00, where rounding would give 15:21.
    EXPECT_EQ(h.ResultDate, vb::Date::fromParts(2024, 1, 5, 15, 20, 0));
    EXPECT_EQ(h.samplesubmitted, vb::Date::fromParts(2024, 1, 4, 7, 45, 0));
    // Its pickers were not touched, so this checks that an unedited moment survives the trip
    // through the controls.
    EXPECT_EQ(h.lratime, vb::Date::fromParts(2024, 1, 4, 9, 0, 0));
    EXPECT_EQ(h.Method, "Manual");  // no control for it: left as it was
    EXPECT_EQ(h.DateFinished, vb::Date::fromParts(2024, 1, 6));
    EXPECT_TRUE(user.unexpected().empty());
}

// The workstation's date order changes only what the user sees: the saved header is shown and
// written back as the same moments, to the minute, also on a day past the twelfth.
struct DateOrder {
    // Selects the day-first locale built in the test; false keeps the US one.
    bool dayFirst;
    // Day 5 could also pass for a month, so a mix-up would silently turn 5 January into 1 May. Day
    // 20 cannot be a month and exposes a failed or swapped reading.
    int day;
};

class DateOrders : public RemarksInput, public ::testing::WithParamInterface<DateOrder> {
protected:
    // The locale is set outside the fixture's own objects and would otherwise carry over into
    // later tests. Restoring it in the destructor also covers a test that ends early on a failed
    // assertion.
    ~DateOrders() override { vb::setWorkstationLocale(vb::usLocale()); }
};

TEST_P(DateOrders, KeepTheHeadersMoments) {
    const DateOrder& c = GetParam();
    vb::Locale dayFirst;
    dayFirst.shortDate = "dd/MM/yyyy";
    dayFirst.longTime = "HH:mm:ss";
    // Has to happen before show, since the dialog fills its pickers when it opens.
    vb::setWorkstationLocale(c.dayFirst ? dayFirst : vb::usLocale());
    core::ResultHeader& h = session.ResultHeader;
    h.ResultDate = vb::Date::fromParts(2024, 1, c.day, 15, 20, 45);
    h.samplesubmitted = vb::Date::fromParts(2024, 1, c.day, 8, 5, 30);
    h.lratime = vb::Date::fromParts(2024, 1, c.day, 9, 0, 0);
    session.HostSettings.EditMode = true;
    show([&c](ui::Form& w, User& u) {
        // A date built without a time is midnight, so equality also requires the date picker to
        // hold no time of day.
        EXPECT_EQ(value(w, "dtReportDate"), vb::Date::fromParts(2024, 1, c.day));
        EXPECT_EQ(value(w, "dtSubmitted"), vb::Date::fromParts(2024, 1, c.day));
        u.press(w.control("cmdFinish(0)"));
    });
    // For day 20 the header goes in as 20 January 15:20:45 and must come back as 20 January
    // 15:20:00 under both locales.
    EXPECT_EQ(h.ResultDate, vb::Date::fromParts(2024, 1, c.day, 15, 20, 0));
    EXPECT_EQ(h.samplesubmitted, vb::Date::fromParts(2024, 1, c.day, 8, 5, 0));
    EXPECT_EQ(h.lratime, vb::Date::fromParts(2024, 1, c.day, 9, 0, 0));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

// Both locales are crossed with an ambiguous and an unambiguous day.
INSTANTIATE_TEST_SUITE_P(RemarksInput, DateOrders,
                         ::testing::Values(DateOrder{false, 5}, DateOrder{false, 20}, DateOrder{true, 5},
                                           DateOrder{true, 20}));

TEST_F(RemarksInput, BackAfterEditingKeepsTheHeaderAndSetsTheFlag) {
    session.HostSettings.EditMode = true;
    show([](ui::Form& w, User& u) {
        u.type(w.control("txtRemarks"), " changed");
        setValue(w, "dtReportTime", vb::Date::fromParts(1899, 12, 30, 10, 0, 0));
        u.key(w.control("txtRemarks"), Qt::Key_Escape);  // Back is the Cancel button
    });
    EXPECT_TRUE(session.WindowFlags.RemarksCancelled);
    EXPECT_EQ(session.ResultHeader.Remarks, "Hemolysed");
    // The 45 seconds are still there, so Back did not write the header at all; even an unchanged
    // rewrite would have cut them.
    EXPECT_EQ(session.ResultHeader.ResultDate, vb::Date::fromParts(2024, 1, 5, 15, 20, 45));
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(user.unexpected().empty());
}

// Leaving a control that fails its check shows the message and keeps the focus there.
struct Check {
    // The control that gets the Tab key and must still have the focus afterwards.
    const char* control;
    // Brings the control into the state that fails its check; it runs on the loaded dialog, before
    // the Tab.
    std::function<void(ui::Form&, User&)> arrange;
    const char* title;
    const char* text;
};

class Checks : public RemarksInput, public ::testing::WithParamInterface<Check> {};

TEST_P(Checks, KeepTheFocus) {
    const Check& c = GetParam();
    session.HostSettings.EditMode = true;
    show([&c](ui::Form& w, User& u) {
        c.arrange(w, u);
        // The answer must be planned before the key press, because the message appears while the
        // Tab is being handled.
        u.answer(c.title, ui::vbOK);
        u.key(w.control(c.control), Qt::Key_Tab);
        EXPECT_TRUE(w.control(c.control).hasFocus());
        u.press(w.control("cmdFinish(1)"));
    });
    // Exactly one message also shows that closing with cmdFinish(1) did not run the check a second
    // time. The assertion stops the test before the list is indexed.
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].text, c.text);
    EXPECT_EQ(user.messages()[0].icon, ui::vbInformation);
    EXPECT_TRUE(user.unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(RemarksInput, Checks,
                         ::testing::Values(Check{"txtAccNum",
                                                 [](ui::Form& w, User& u) {
                                                     // Select all, then delete: the box starts with
                                                     // "S-77" and has to be empty to fail.
                                                     u.key(w.control("txtAccNum"), Qt::Key_A,
                                                           Qt::ControlModifier);
                                                     u.key(w.control("txtAccNum"), Qt::Key_Delete);
                                                 },
                                                 "Incomplete Data",
                                                 "You have to fill-in the SAMPLE NUMBER first."},
                                           Check{"dtSubmittedTime",
                                                 [](ui::Form& w, User&) {
                                                     // The report's date and time together, as the time
                                                     // picker can hold.
                                                     setValue(w, "dtSubmittedTime",
                                                              vb::Date(value(w, "dtReportDate").serial() +
                                                                       value(w, "dtReportTime").serial()));
                                                 },
                                                 "Message", "Please input the sample submitted time."}));

// One match fills the box as "Last,First Middle"; otherwise the picker opens, searched with the
// box's text, and its pick fills the box.
struct LookUp {
    // Also the text expected as the search parameter when the picker opens.
    const char* typed;
    bool pickerOpens;
    // The box after the look-up. For "Zed" the picker is cancelled and the typed text stays.
    const char* shown;
};

class LookUps : public RemarksInput, public ::testing::WithParamInterface<LookUp> {};

TEST_P(LookUps, FillTheMedTechBox) {
    const LookUp& c = GetParam();
    if (c.pickerOpens) {
        user.onShown<core::frmListMedTech>([](core::frmListMedTech& p, User& u) {
            // Row 1 is the first row of results below the heading, so an empty cell there means
            // the search found nothing.
            if (grid(p, "grdDispWindow").TextMatrix(1, 1).isEmpty()) {
                u.press(p.control("cmdSearch"));  // nothing listed: Cancel
            } else {
                u.key(p.control("grdDispWindow"), Qt::Key_Return);
            }
        });
    }
    session.HostSettings.EditMode = true;
    show([this, &c](ui::Form& w, User& u) {
        // The box opens with the user's name in it, and typing would only add to that.
        clear(u, w.control("txtMedTech"));
        // Drops the statements run while the dialog loaded, leaving just those of the look-up.
        trace().clear();
        u.type(w.control("txtMedTech"), c.typed);
        u.key(w.control("txtMedTech"), Qt::Key_Return);
        EXPECT_EQ(text(w, "txtMedTech"), c.shown);
        u.press(w.control("cmdFinish(1)"));
    });
    QStringList searched;
    // Collects the search text of each picker search in order, so a repeated search would show as
    // a second entry. A single match such as "Reyna" must fill the box without this procedure
    // being called.
    for (const ado::TraceEntry& e : trace().entries())
        if (e.text.endsWith("Lab_SearchMedTech")) searched << e.parameters.at(0).toText();
    EXPECT_EQ(searched, c.pickerOpens ? QStringList{c.typed} : QStringList{});
    EXPECT_TRUE(user.unexpected().empty());
}

// The two routes format names differently: a direct match has no space after the comma, a pick
// from the list has one.
INSTANTIATE_TEST_SUITE_P(RemarksInput, LookUps,
                         ::testing::Values(LookUp{"Reyna", false, "Reyna,Ana Lim"},
                                           LookUp{"Zed", true, "Zed"},
                                           LookUp{"", true, "Dela Cruz, Maria Santos"}));

}  // namespace
