// The result-window frame as the user meets it, in a window built only from the frame's shared
// entries and opened as the dispatch opens a window: the keys, the sample-number check and its
// Enter variants, the picker checks, the clerk rule, the new result's clock, the result summary
// in the save's transaction and the clean-up on unload, each as the window's profile sets it.
#include <gmock/gmock.h>

#include <QDateTime>

#include "core/PickerPairs.h"
#include "core/ResultWindow.h"
#include "core/Save.h"
#include "core/SavingWindow.h"
#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"
#include "support/ResultWindowFixture.h"

using ::testing::ElementsAre;

namespace {

using core::DatePair;
using core::NewResultClock;
using core::SampleEnter;

// A window that is only the frame: the header, one result box, the buttons and the exit button.
class frmFrameTest : public core::SavingWindow {
public:
    frmFrameTest(core::Session& s, core::WindowProfile profile)
        : SavingWindow(s, "frmFrameTest", {.caption = "Frame", .width = 9000, .height = 4200}, design()),
          profile_(std::move(profile)) {}

    const core::WindowProfile& profile() const override { return profile_; }
    void Fill_Results() override { Fill_NewResultDates(); }
    void sendOwnStatements(core::Save& save) override {
        if (failOwnStatement) vb::raise(vb::errInvalidCall, "The result could not be written.");
        (void)save;
    }
    void Print_Result() override {}
    QString resultSummaryText() override {
        return "Result=" + control<controls::TextBox>("txtResult").Text();
    }

    static ui::Design design() {
        namespace f = core::frame;
        ui::Design d = {f::sampleNumber({.left = 120, .top = 360, .width = 1800, .height = 315})};
        f::add(d, f::pickerPair(DatePair::Submitted, {.left = 2040, .top = 90, .label = 31}));
        f::add(d, f::pickerPair(DatePair::LRA, {.left = 5220, .top = 90, .label = 32}));
        f::add(d, f::pickerPair(DatePair::Finished, {.left = 2040, .top = 780, .label = 9}));
        f::add(d, f::pickerPair(DatePair::Report, {.left = 5220, .top = 780, .label = 33}));
        d.push_back(f::method({.left = 120, .top = 1140, .width = 1800, .height = 315}));
        d.push_back({"txtResult", ui::TextBox, {.left = 120, .top = 1560, .width = 4000, .height = 315}});
        d.push_back(f::medTechFrame({.left = 4440, .top = 1500, .width = 4320, .height = 1500}));
        f::add(d, f::buttons(f::standardButtons, {.left = 120, .top = 2160, .width = 1920, .height = 495}));
        d.push_back(
            f::exitButton(0, f::standardButtons, {.left = 2280, .top = 2160, .width = 1920, .height = 495}));
        return d;
    }

    bool failOwnStatement = false;

private:
    core::WindowProfile profile_;
};

class ResultFrame : public testsupport::ResultWindowTest {
protected:
    void SetUp() override {
        ResultWindowTest::SetUp();
        lab.seedRequest("R500").exam("H", "0");
        lab.session.RequestInfo.RequestNum = "R500";
        lab.session.HostSettings.EmployeeCode = "MT-01";
    }
    // Opens the frame window with this profile as the dispatch opens a result window; `work` runs
    // in it and closes it.
    void openWith(core::WindowProfile profile, const Step& work) {
        profile.window = "frmFrameTest";
        lab.session.windows.add("frmFrameTest", [profile](core::Session& s) {
            return std::make_shared<frmFrameTest>(s, profile);
        });
        lab.user.onShown("frmFrameTest", work);
        core::Show_ResultWindow(lab.session, "frmFrameTest");
    }
    static QString active(ui::Form& w) {
        return w.ActiveControl() ? w.ActiveControl()->fullName() : "<none>";
    }
    QStringList messages() const {
        QStringList out;
        for (const auto& m : lab.user.messages()) out << m.text;
        return out;
    }
};

TEST_F(ResultFrame, OpensAsTheDispatchDoes) {
    openWith({.family = core::Family::F}, [](ui::Form& w, User& u) {
        EXPECT_EQ(w.Top(), 2700);
        EXPECT_EQ(w.Left(), (ui::Screen::Width() - w.Width()) / 2);
        EXPECT_EQ(w.control("cmdVerify").ToolTipText(), "For Med Tech");
        u.press(w.control("cmdExam(0)"));
    });
    EXPECT_THAT(lab.user.windowsShown(), ElementsAre("frmFrameTest"));
}

// Enter in the sample-number box, blank and then filled, by the profile's variant.
TEST_F(ResultFrame, EnterInTheSampleNumberByVariant) {
    struct Row {
        SampleEnter enter;
        QString focus;        // the profile's picker for a filled box
        int blankMessages;    // after Enter in a blank box
        QString afterFilled;  // the focus after Enter in a filled box
    };
    const Row rows[] = {
        {SampleEnter::None, "dtSubmitted", 0, "txtAccNum"},
        {SampleEnter::Tab, "dtSubmitted", 1, "dtSubmitted"},
        {SampleEnter::Check, "dtSubmitted", 1, "dtSubmitted"},
        {SampleEnter::Check, "dtSubmittedTime", 1, "dtSubmittedTime"},
        {SampleEnter::CheckThenTab, "dtSubmitted", 1, "dtSubmittedTime"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.enter));
        for (int i = 0; i < r.blankMessages; ++i) lab.user.answer("Incomplete Data", ui::vbOK);
        const auto before = lab.user.messages().size();
        QString after;
        openWith({.family = core::Family::F, .sampleEnter = r.enter, .sampleFocus = r.focus},
                 [&](ui::Form& w, User& u) {
                     u.key(w.control("txtAccNum"), Qt::Key_Return);
                     EXPECT_EQ(active(w), "txtAccNum");
                     EXPECT_EQ(int(lab.user.messages().size() - before), r.blankMessages);
                     u.type(w.control("txtAccNum"), "S-1");
                     u.key(w.control("txtAccNum"), Qt::Key_Return);
                     after = active(w);
                     u.press(w.control("cmdExam(0)"));
                 });
        EXPECT_EQ(after, r.afterFilled);
    }
}

// The check's word is the profile's; without a check a blank box is left freely; a filled box
// left by Tab goes on to the profile's picker.
TEST_F(ResultFrame, SampleNumberCheckWordAndFocus) {
    lab.user.answer("Incomplete Data", ui::vbOK);
    lab.user.answer("Incomplete Data", ui::vbOK);
    openWith({.family = core::Family::F, .sampleWord = "ACCESSION NUMBER", .sampleFocus = "dtSubmittedTime"},
             [](ui::Form& w, User& u) {
                 u.key(w.control("txtAccNum"), Qt::Key_Tab);
                 EXPECT_EQ(active(w), "txtAccNum");
                 u.type(w.control("txtAccNum"), "   ");
                 u.key(w.control("txtAccNum"), Qt::Key_Tab);
                 EXPECT_EQ(active(w), "txtAccNum");
                 u.type(w.control("txtAccNum"), "A-7");
                 u.key(w.control("txtAccNum"), Qt::Key_Tab);
                 EXPECT_EQ(active(w), "dtSubmittedTime");
                 u.press(w.control("cmdExam(0)"));
             });
    EXPECT_EQ(messages(), QStringList(2, "You have to fill-in the ACCESSION NUMBER first."));
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbInformation);

    openWith({.family = core::Family::F, .sampleCheck = false}, [](ui::Form& w, User& u) {
        u.key(w.control("txtAccNum"), Qt::Key_Tab);
        EXPECT_EQ(active(w), "dtSubmitted");
        u.press(w.control("cmdExam(0)"));
    });
    EXPECT_EQ(lab.user.messages().size(), 2u);
}

// The apostrophe rule and Ctrl+I, each on or off; Enter in the method box and in the pickers.
TEST_F(ResultFrame, WindowKeysByProfile) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        if (on)
            lab.user.onShown("frmResultInquiry",
                             [](ui::Form& v, User& u) { u.press(v.control("cmdClose")); });
        const qsizetype viewers = lab.user.windowsShown().count("frmResultInquiry");
        QString typed;
        openWith({.family = core::Family::F, .apostrophe = on, .ctrlI = on, .sampleCheck = false},
                 [&](ui::Form& w, User& u) {
                     u.type(w.control("txtResult"), "O'Neil");
                     typed = w.control<controls::TextBox>("txtResult").Text();
                     u.key(w.control("txtResult"), Qt::Key_I, Qt::ControlModifier);
                     u.press(w.control("cmdExam(0)"));
                 });
        EXPECT_EQ(typed, on ? "O`Neil" : "O'Neil");
        EXPECT_EQ(lab.user.windowsShown().count("frmResultInquiry") - viewers, on ? 1 : 0);
    }

    openWith({.family = core::Family::F,
              .sampleCheck = false,
              .enterPickers = {"dtSubmitted"},
              .methodEnter = true},
             [](ui::Form& w, User& u) {
                 u.key(w.control("txtMethod"), Qt::Key_Return);
                 EXPECT_EQ(active(w), "txtResult");
                 u.focus(w.control("dtSubmitted"));
                 u.key(w.control("dtSubmitted"), Qt::Key_Return);
                 EXPECT_EQ(active(w), "dtSubmittedTime");
                 u.key(w.control("dtSubmittedTime"), Qt::Key_Return);
                 EXPECT_EQ(active(w), "dtSubmittedTime");
                 u.press(w.control("cmdExam(0)"));
             });
}

// A time picker left on exactly the reported moment is refused in the windows with the checks.
TEST_F(ResultFrame, PickerChecksRefuseTheReportedMoment) {
    auto set = [](ui::Form& w, const char* name, vb::Date value) {
        w.control<controls::DTPickerControl>(name).picker()->setValue(value);
    };
    for (bool checks : {true, false}) {
        SCOPED_TRACE(checks);
        const auto before = lab.user.messages().size();
        if (checks) lab.user.answer("Message", ui::vbOK), lab.user.answer("Message", ui::vbOK);
        openWith({.family = core::Family::F,
                  .sampleCheck = false,
                  .pickerChecks = checks,
                  .clock = NewResultClock::None},
                 [&](ui::Form& w, User& u) {
                     set(w, "dtReportDate", vb::Date::fromParts(2024, 1, 5));
                     set(w, "dtReportTime", vb::Date::fromParts(1899, 12, 30, 9, 30));
                     set(w, "dtLRATime", vb::Date::fromParts(2024, 1, 5, 9, 30));
                     set(w, "dtSubmittedTime", vb::Date::fromParts(2024, 1, 5, 9, 30));
                     u.focus(w.control("dtLRATime"));
                     u.key(w.control("dtLRATime"), Qt::Key_Tab);
                     EXPECT_EQ(active(w), checks ? "dtLRATime" : "dtFinishedDate");
                     set(w, "dtLRATime", vb::Date::fromParts(2024, 1, 5, 9, 31));
                     u.focus(w.control("dtSubmittedTime"));
                     u.key(w.control("dtSubmittedTime"), Qt::Key_Tab);
                     EXPECT_EQ(active(w) == "dtSubmittedTime", checks);
                     u.press(w.control("cmdExam(0)"));
                 });
        QStringList shown;
        for (auto i = before; i < lab.user.messages().size(); ++i) shown << lab.user.messages()[i].text;
        EXPECT_EQ(shown, checks ? QStringList({"Please input the time Recorded in LRA Logbook.",
                                               "Please input the sample submitted time."})
                                : QStringList());
    }
}

// The clerk rule at load, and a window that has none.
TEST_F(ResultFrame, ClerkRuleAtLoad) {
    for (const auto& [clerk, rights, enabled] :
         {std::tuple{false, true, true}, std::tuple{true, true, false}, std::tuple{false, false, false}}) {
        lab.session.HostSettings.Clerk = clerk;
        openWith({.family = core::Family::F, .rightsAtLoad = rights}, [&](ui::Form& w, User& u) {
            EXPECT_EQ(w.control("fraMedTech").Enabled(), enabled) << clerk << rights;
            u.press(w.control("cmdExam(0)"));
        });
    }
}

// A new result's pickers by the profile's clock: the workstation's, the server's once per picker
// at load, or one query in Fill_Results; time pickers named to the minute drop their seconds.
TEST_F(ResultFrame, NewResultClockByVariant) {
    vb::setClockForTesting(QDateTime(QDate(2023, 3, 4), QTime(10, 11, 12)));
    struct Row {
        NewResultClock clock;
        int serverQueries;  // "SELECT getdate() as serverdate"
        int fillQueries;    // "Select getdate() as DateToday"
        bool workstation;
    };
    const Row rows[] = {
        {NewResultClock::WorkstationAtLoad, 0, 0, true},
        {NewResultClock::ServerAtLoad, 8, 0, false},
        {NewResultClock::ServerInFill, 0, 1, false},
        {NewResultClock::ServerPerPickerInFill, 8, 0, false},
        {NewResultClock::ServerAtLoadAndInFill, 8, 1, false},
        {NewResultClock::None, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.clock));
        const int server = count("SELECT getdate() as serverdate"),
                  fill = count("Select getdate() as DateToday");
        vb::Date date, time, minute;
        openWith({.family = core::Family::F, .clock = r.clock, .minuteTimes = {"dtLRATime"}},
                 [&](ui::Form& w, User& u) {
                     date = w.control<controls::DTPickerControl>("dtSubmitted").picker()->Value();
                     time = w.control<controls::DTPickerControl>("dtSubmittedTime").picker()->Value();
                     minute = w.control<controls::DTPickerControl>("dtLRATime").picker()->Value();
                     u.press(w.control("cmdExam(0)"));
                 });
        EXPECT_EQ(count("SELECT getdate() as serverdate") - server, r.serverQueries);
        EXPECT_EQ(count("Select getdate() as DateToday") - fill, r.fillQueries);
        if (r.workstation) {
            EXPECT_EQ(date, vb::Date::fromParts(2023, 3, 4));
            EXPECT_EQ(time, vb::TimeSerial(10, 11, 12));
            EXPECT_EQ(minute, vb::TimeSerial(10, 11, 0));
        } else if (r.clock != NewResultClock::None) {
            EXPECT_EQ(date.date(), QDate::currentDate()) << "the server's clock is the real one";
            EXPECT_EQ(vb::Second(minute), 0);
            EXPECT_EQ(time.datePart(), vb::Date());
        }
    }
    vb::setClockForTesting({});
}

// The result summary is deleted and written inside the save's transaction: a failed save keeps
// the summary the last save wrote.
TEST_F(ResultFrame, ResultSummaryIsRewrittenInsideTheSave) {
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    openWith({.family = core::Family::F, .sampleCheck = false, .resultSummary = true},
             [](ui::Form& w, User& u) {
                 u.type(w.control("txtResult"), "12");
                 u.press(w.control("cmdSave"));
             });
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "Lab_DeleteDump_ResultSummary", "check", "Lab_PellocDLL_SaveToLogbook",
                           "Lab_SaveDump_ResultSummary", "commit"}));
    EXPECT_EQ(lab.query("select Summary from tbLabResultSummary where RequestNum = 'R500'"), "Result=12");

    lab.user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    openWith({.family = core::Family::F, .sampleCheck = false, .resultSummary = true},
             [](ui::Form& w, User& u) {
                 static_cast<frmFrameTest&>(w).failOwnStatement = true;
                 u.type(w.control("txtResult"), "99");
                 u.press(w.control("cmdSave"));
                 EXPECT_TRUE(w.Visible());
                 u.press(w.control("cmdExam(0)"));
             });
    EXPECT_EQ(lab.query("select count(*) from tbLabResultSummary where RequestNum = 'R500'"), "1");
    EXPECT_EQ(lab.query("select Summary from tbLabResultSummary where RequestNum = 'R500'"), "Result=12");
}

// The clean-up on unload, by the profile; a window whose buttons do nothing.
TEST_F(ResultFrame, UnloadCleanUpAndButtonsThatDoNothing) {
    for (bool release : {false, true}) {
        lab.session.connSettings();
        lab.session.WindowFlags.ViewerVerified = lab.session.WindowFlags.SaveClicked = true;
        openWith({.family = core::Family::F, .unloadClearsViewerFlags = release, .releasesConnSet = release},
                 [](ui::Form& w, User& u) { u.press(w.control("cmdExam(0)")); });
        EXPECT_EQ(lab.session.ConnSet == nullptr, release);
        EXPECT_EQ(lab.session.WindowFlags.SaveClicked, !release);
    }
    openWith({.family = core::Family::None, .sampleCheck = false}, [](ui::Form& w, User& u) {
        u.press(w.control("cmdSave"));
        u.press(w.control("cmdPrint"));
        EXPECT_TRUE(w.Visible());
        u.press(w.control("cmdExam(0)"));
    });
    EXPECT_THAT(saveSteps(), ElementsAre());
}

// A pair set from one moment: both pickers the whole moment, or the date and the time of day
// apart, the time cut to the minute where asked.
TEST_F(ResultFrame, PickerPairTakesTheMomentWholeOrInParts) {
    using core::PairTime;
    const vb::Date moment = vb::Date::fromParts(2024, 5, 9, 14, 35, 27);
    struct Row {
        PairTime time;
        vb::Date date, timeOfDay;
    };
    const Row rows[] = {{PairTime::Moment, moment, moment},
                        {PairTime::TimeOfDay, moment.datePart(), vb::TimeSerial(14, 35, 27)},
                        {PairTime::ToMinute, moment.datePart(), vb::TimeSerial(14, 35, 0)}};
    openWith({.family = core::Family::F, .sampleCheck = false}, [&](ui::Form& w, User& u) {
        for (const Row& r : rows) {
            SCOPED_TRACE(int(r.time));
            core::setPickerPair(w, DatePair::LRA, moment, r.time);
            EXPECT_EQ(w.control<controls::DTPickerControl>("dtLRADate").picker()->Value(), r.date);
            EXPECT_EQ(w.control<controls::DTPickerControl>("dtLRATime").picker()->Value(), r.timeOfDay);
        }
        u.press(w.control("cmdExam(0)"));
    });
}

}  // namespace
