// The window runtime as a user meets it: keys and buttons, the Validate guard, SendKeys, key
// preview, load and unload, errors at the Qt boundary, and the scripted user's own failures.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>

#include "SampleForm.h"
#include "support/UserScript.h"

using ui::Form;

namespace {
// Looks the box up by name with its type checked. The lookup loads an unloaded window, so calling
// this after the window has closed gives a fresh box with its design text.
controls::TextBox& text(Form& f, const QString& name) { return f.control<controls::TextBox>(name); }
}  // namespace

struct KeyCase {
    const char* what;
    bool withCancel;
    const char* focus;  // the control given the focus first
    int key;
    // Leaves out the entries the test adds itself: the first Validate and, if the window stayed
    // open, the closing by Exit.
    QStringList log;  // what the handlers saw
    bool stillOpen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes. It has to stay in the namespace of KeyCase.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class Keys : public ::testing::TestWithParam<KeyCase> {};

// Show is modal and returns when the window has closed, so the user's script is registered before
// it and runs while it waits. The same pattern carries the other window tests.
TEST_P(Keys, PressOnlyWhatTheRuntimePresses) {
    const KeyCase& c = GetParam();
    frmSample w(c.withCancel);
    User user;
    bool open = false;
    user.onShown("frmSample", [&](Form& f, User& u) {
        // Fills the box so that Validate passes when the focus moves on; an empty one would bring
        // up a message box.
        text(f, "txtAccNum").setText("S-1");
        u.focus(f.control(c.focus));
        u.key(f, c.key);
        // Taken right after the key, before the script closes the window itself.
        open = f.isVisible();
        if (open) u.press(f.control("cmdExam"));
    });
    w.Show();
    EXPECT_EQ(open, c.stillOpen);
    QStringList expected = c.log;
    expected.prepend("txtAccNum_Validate");  // the focus leaves the sample number first
    if (c.stillOpen)
        expected << "cmdExam_Click"
                 << "Form_Unload";
    EXPECT_EQ(w.log, expected);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(user.unexpected().empty());
}

// The last argument turns what into the test name, so the names must be unique and hold only
// characters valid in one. Enter in a text box expects no further handler: Save has the focus in
// no such case and must not be pressed as a default button.
INSTANTIATE_TEST_SUITE_P(
    Form, Keys,
    ::testing::Values(
        KeyCase{"EnterOnFocusedButton", true, "cmdSave", Qt::Key_Return, {"cmdSave_Click"}, true},
        KeyCase{"SpaceOnFocusedButton", true, "cmdSave", Qt::Key_Space, {"cmdSave_Click"}, true},
        KeyCase{"EnterInTextBox", true, "txtResult(0)", Qt::Key_Return, {}, true},
        KeyCase{"EscapeWithCancel",
                true,
                "txtResult(0)",
                Qt::Key_Escape,
                {"Form_KeyDown Escape", "cmdExam_Click", "Form_Unload"},
                false},
        KeyCase{"EscapeWithoutCancel", false, "txtResult(0)", Qt::Key_Escape, {"Form_KeyDown Escape"}, true}),
    [](const auto& info) { return std::string(info.param.what); });

// Pressing Save takes the focus out of the empty box, Validate shows its message and cancels, and
// the click is dropped, so cmdSave_Click is missing from the log. Exit does not cause validation,
// hence one Validate entry and not two.
TEST(Form, ValidateCancelsClickOnSaveWhileExitStillCloses) {
    frmSample w;
    User user;
    // Answers are matched by the box's title and must be registered before it comes up.
    user.answer("Incomplete Data", ui::vbOK);
    user.onShown("frmSample", [](Form& f, User& u) {
        u.focus(f.control("txtAccNum"));
        u.press(f.control("cmdSave"));
        EXPECT_TRUE(f.control("txtAccNum").hasFocus());
        u.press(f.control("cmdExam"));
    });
    w.Show();
    EXPECT_EQ(w.log, QStringList({"txtAccNum_Validate", "cmdExam_Click", "Form_Unload"}));
    // ASSERT guards the indexing below from an empty list.
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(user.messages()[0].buttons, ui::vbOKOnly);
    EXPECT_EQ(user.messages()[0].text, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_TRUE(user.unexpected().empty());
}

// Validate runs once, on the way to Save. The move from Save to Exit does not leave the guarded
// box, so it adds no second entry.
TEST(Form, ValidatePassingLetsTheClickThrough) {
    frmSample w;
    User user;
    user.onShown("frmSample", [](Form& f, User& u) {
        u.type(f.control("txtAccNum"), "S-1");
        u.press(f.control("cmdSave"));
        EXPECT_TRUE(f.control("cmdSave").hasFocus());
        u.press(f.control("cmdExam"));
    });
    w.Show();
    EXPECT_EQ(w.log, QStringList({"txtAccNum_Validate", "cmdSave_Click", "cmdExam_Click", "Form_Unload"}));
}

// Alt+S aims at Save and is stopped by Validate. Alt+N belongs to the label and leads to the box
// that already has the focus, so nothing is left and nothing validated. Alt+X closes. That makes
// one Validate and one message, which the single answer covers.
TEST(Form, AccessKeyAimedAtAnotherControlIsGuarded) {
    frmSample w;
    User user;
    user.answer("Incomplete Data", ui::vbOK);
    user.onShown("frmSample", [](Form& f, User& u) {
        u.focus(f.control("txtAccNum"));
        u.key(f, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(f.control("txtAccNum").hasFocus());
        u.key(f, Qt::Key_N, Qt::AltModifier);  // the label's, aimed at the sample number itself
        EXPECT_TRUE(f.control("txtAccNum").hasFocus());
        u.key(f, Qt::Key_X, Qt::AltModifier);
    });
    w.Show();
    EXPECT_EQ(w.log, QStringList({"txtAccNum_Validate", "cmdExam_Click", "Form_Unload"}));
    EXPECT_TRUE(user.unexpected().empty());
}

// Enter is turned into a Tab by txtAccNum_KeyPress. The first Tab is cancelled on the empty box
// with a message, the second passes with S-1, which gives two Validate entries but one message.
TEST(Form, SendKeysTabMovesTheFocusThroughTheGuard) {
    frmSample w;
    User user;
    user.answer("Incomplete Data", ui::vbOK);
    user.onShown("frmSample", [](Form& f, User& u) {
        u.focus(f.control("txtAccNum"));
        u.key(f, Qt::Key_Return);  // empty: Validate cancels the queued Tab
        EXPECT_TRUE(f.control("txtAccNum").hasFocus());
        u.type(f.control("txtAccNum"), "S-1");
        u.key(f, Qt::Key_Return);
        EXPECT_TRUE(f.control("txtResult(0)").hasFocus());
        EXPECT_EQ(f.ActiveControl(), &f.control("txtResult(0)"));
        u.press(f.control("cmdExam"));
    });
    w.Show();
    EXPECT_EQ(w.log.count("txtAccNum_Validate"), 2);
    EXPECT_EQ(user.messages().size(), 1u);
}

// The keys move between the two result boxes, which have no Validate.
TEST(Form, BacktabAndTabFollowTheTabOrder) {
    frmSample w;
    User user;
    user.onShown("frmSample", [](Form& f, User& u) {
        text(f, "txtAccNum").setText("S-1");
        u.focus(f.control("txtResult(0)"));
        u.key(f, Qt::Key_Tab);
        EXPECT_TRUE(f.control("txtResult(1)").hasFocus());
        u.key(f, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(f.control("txtResult(0)").hasFocus());
        u.press(f.control("cmdExam"));
    });
    w.Show();
}

TEST(Form, KeyPreviewTurnsApostropheIntoBackquote) {
    frmSample w;
    User user;
    QString typed;
    user.onShown("frmSample", [&](Form& f, User& u) {
        u.type(f.control("txtAccNum"), "S'1");
        // Read while the window is still open, because unloading discards the text.
        typed = text(f, "txtAccNum").Text();
        u.press(f.control("cmdExam"));
    });
    w.Show();
    EXPECT_EQ(typed, "S`1");
}

TEST(Form, WithoutKeyPreviewTheApostropheStays) {
    // The second argument turns key preview off, so Form_KeyPress does not get to replace the
    // character.
    frmSample w(true, false);
    User user;
    QString typed;
    user.onShown("frmSample", [&](Form& f, User& u) {
        u.type(f.control("txtAccNum"), "S'1");
        typed = text(f, "txtAccNum").Text();
        u.press(f.control("cmdExam"));
    });
    w.Show();
    EXPECT_EQ(typed, "S'1");
}

// A shared dialog: one instance shown twice shows its design texts again and keeps its members.
class frmPicker : public Form {
public:
    frmPicker()
        : Form("frmPicker", {.caption = "Pick", .width = 3000, .height = 1500},
               {{"txtName", ui::TextBox, {.text = "design", .width = 1500}},
                {"cmdOK", ui::Button, {.caption = "&OK"}, {.Click = &frmPicker::cmdOK_Click}}}) {}
    // A member of the class, not of a control, so it outlives the unloading and the caller can
    // read it after Show.
    QString Picked;
    int shown = 0;
    void Form_Load() override { ++shown; }
    void cmdOK_Click() {
        // The text must be fetched before Unload; afterwards the lookup would load the dialog
        // again and return the design text.
        Picked = control<controls::TextBox>("txtName").Text();
        Unload();
    }
};

// The two scripts for the same window are used up in the order of registration, one per show.
// Typing X after the design text gives designX; the second show must start from design again while
// Picked still holds designX.
TEST(Form, SharedDialogShownTwiceStartsFromDesignAndKeepsMembers) {
    frmPicker d;
    User user;
    user.onShown<frmPicker>([](frmPicker& p, User& u) {
        u.type(p.control("txtName"), "X");
        u.press(p.control("cmdOK"));
    });
    QString second;
    QString kept;
    user.onShown<frmPicker>([&](frmPicker& p, User& u) {
        second = p.control<controls::TextBox>("txtName").Text();
        kept = p.Picked;
        u.press(p.control("cmdOK"));
    });
    d.Show();
    EXPECT_EQ(d.Picked, "designX");
    EXPECT_FALSE(d.loaded());
    d.Show();
    EXPECT_EQ(second, "design");
    EXPECT_EQ(kept, "designX");
    EXPECT_EQ(d.shown, 2);
}

TEST(Form, UnloadEndsTheModalDisplayAtOnceAndTearsDownAfterTheHandler) {
    frmSample w;
    User user;
    bool aliveInHandler = false;
    user.onShown("frmSample", [&](Form& f, User&) {
        // A QPointer turns null when its widget is destroyed, so it shows whether the button
        // outlived Unload. A handler running on that button depends on it.
        QPointer<QWidget> save = f.control("cmdSave").widget();
        f.Unload();
        aliveInHandler = !save.isNull() && !f.isVisible() && !f.loaded();
    });
    w.Show();  // returns: the modal display ended
    EXPECT_TRUE(aliveInHandler);
    EXPECT_TRUE(user.unexpected().empty());
    // Checked before the next line, whose lookup loads the window a second time.
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(text(w, "txtAccNum").Text(), "");  // reached by name: loads it again
    EXPECT_EQ(w.loads, 2);
}

// The first Unload is refused and the window stays. The second goes through after the flag is
// cleared, and both attempts are logged.
TEST(Form, UnloadCancelledByFormUnloadKeepsTheWindow) {
    frmSample w;
    w.cancelUnload = true;
    User user;
    user.onShown("frmSample", [](Form& f, User&) {
        f.Unload();
        EXPECT_TRUE(f.isVisible());
        static_cast<frmSample&>(f).cancelUnload = false;
        f.Unload();
    });
    w.Show();
    EXPECT_EQ(w.log, QStringList({"Form_Unload", "Form_Unload"}));
}

TEST(Form, ClosingByTheTitleBarUnloadsOnlyWithAControlBox) {
    for (bool controlBox : {true, false}) {
        frmSample w(true, true, controlBox);
        User user;
        bool openAfterClose = false;
        user.onShown("frmSample", [&](Form& f, User& u) {
            QCloseEvent close;
            QApplication::sendEvent(&f, &close);
            // Lets pending events run, so that the outcome of the close is visible before it is
            // read.
            u.settle();
            openAfterClose = f.isVisible();
            // Without a control box the close is ignored, and Show would not return unless the
            // script unloads the window.
            if (openAfterClose) f.Unload();
        });
        w.Show();
        EXPECT_EQ(openAfterClose, !controlBox) << controlBox;
        EXPECT_EQ(w.log.first(), "Form_Unload");
    }
}

// The handler sets the hourglass and then raises. The runtime must catch the error, show its text
// in a critical box titled with the application's title, restore the pointer and keep the window
// usable.
TEST(Form, ErrorInAClickHandlerIsShownAndRestoresThePointer) {
    frmSample w;
    w.throwOnSave = true;
    User user;
    user.answer(ui::App::Title(), ui::vbOK);
    user.onShown("frmSample", [](Form& f, User& u) {
        u.type(f.control("txtAccNum"), "S-1");
        u.press(f.control("cmdSave"));
        EXPECT_TRUE(f.isVisible());
        u.press(f.control("cmdExam"));
    });
    w.Show();
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].icon, ui::vbCritical);
    EXPECT_EQ(user.messages()[0].text, "The save could not start");
    EXPECT_EQ(w.MousePointer(), ui::vbDefault);
    EXPECT_EQ(user.pointer(w), ui::vbDefault);
    EXPECT_EQ(w.log, QStringList({"txtAccNum_Validate", "cmdSave_Click", "cmdExam_Click", "Form_Unload"}));
}

// setTop loads the window, so Form_Load runs inside this call. Its error has to come out of setTop
// as an exception rather than end in a message box.
TEST(Form, ErrorInFormLoadReachesTheCaller) {
    struct frmFailing : Form {
        frmFailing() : Form("frmFailing", {}, {}) {}
        void Form_Load() override { vb::raise(94); }
    } w;
    try {
        w.setTop(2350);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 94);
    }
}

TEST(UserScript, UnexpectedMessageBoxFailsNamingTitleAndText) {
    frmSample w;
    User user;
    user.onShown("frmSample", [](Form& f, User& u) {
        u.focus(f.control("txtAccNum"));
        u.press(f.control("cmdSave"));
        u.press(f.control("cmdExam"));
    });
    // The macro expects exactly one non-fatal failure containing this text, so a second failure
    // would fail the test as well. The script still goes on to Exit, which lets Show return.
    EXPECT_NONFATAL_FAILURE(w.Show(), "unexpected message box \"Incomplete Data\": You have to fill-in");
    ASSERT_EQ(user.unexpected().size(), 1);
    EXPECT_FALSE(w.isVisible());
}

// No script is registered for the window, so the user object must report it and close it;
// otherwise the modal Show would wait for good.
TEST(UserScript, UnexpectedWindowFailsAndIsClosed) {
    frmSample w;
    User user;
    EXPECT_NONFATAL_FAILURE(w.Show(), "unexpected window frmSample \"Sample\"");
    EXPECT_FALSE(w.isVisible());
}

TEST(UserScript, WatchdogEndsAModalLoopLeftRunning) {
    frmSample w;
    User user;
    user.setWatchdog(200);
    // An empty script makes the window expected but leaves it open, so the watchdog is what ends
    // it after 200 ms.
    user.onShown("frmSample", [](Form&, User&) {});
    EXPECT_NONFATAL_FAILURE(w.Show(), "window frmSample \"Sample\" still open after 200 ms");
    EXPECT_FALSE(w.isVisible());
}

TEST(Form, MessageBoxWithoutTitleShowsTheApplicationName) {
    User user;
    user.answer(QGuiApplication::applicationDisplayName(), ui::vbNo);
    EXPECT_EQ(ui::MsgBox("Print?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2), ui::vbNo);
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].icon, ui::vbQuestion);
    // The icon and the default button are passed in the same sum as the buttons, and must be split
    // off before the buttons are recorded.
    EXPECT_EQ(user.messages()[0].buttons, ui::vbYesNo);
    ui::Beep();
    EXPECT_EQ(user.beeps(), 1);
}

// Twips are turned into pixels at 15 to 1 and the fraction is cut: 6000 / 15 = 400, and 4000 / 15
// = 266.67 gives 266. The properties return the twips as set, so 107, about 7.1 pixels, must not
// come back as 105.
TEST(Form, TopLoadsTheWindowAndGeometryIsKeptInTwips) {
    frmSample w;
    EXPECT_FALSE(w.loaded());
    w.setTop(2350);
    EXPECT_TRUE(w.loaded());
    EXPECT_EQ(w.loads, 1);
    w.setLeft(107);  // not a whole pixel: kept as set
    EXPECT_EQ(w.Top(), 2350);
    EXPECT_EQ(w.Left(), 107);
    EXPECT_EQ(w.Width(), 6000);
    EXPECT_EQ(w.size(), QSize(400, 266));
    auto& box = w.control("txtAccNum");
    // 1320, 120 and 1935 twips divided by 15 give 88, 8 and 129 pixels.
    EXPECT_EQ(box.widget()->geometry(), QRect(88, 8, 129, box.Height() / 15));
    box.Move(1500, 300, 2000);
    EXPECT_EQ(box.Left(), 1500);
    EXPECT_EQ(box.widget()->x(), 100);
}

TEST(Form, FontPointsBecomePixels) {
    const std::pair<double, int> rows[] = {{8.25, 11}, {8, 11}, {10, 13}, {12, 16}, {9.75, 13}};
    for (auto [points, pixels] : rows) EXPECT_EQ(ui::fontPixels(points), pixels) << points;
    frmSample w;
    EXPECT_EQ(w.control("txtAccNum").widget()->font().pixelSize(), 11);
}

TEST(Form, ControlsByNameAndGroups) {
    frmSample w;
    EXPECT_EQ(w.control("txtResult(1)").Index(), 1);
    EXPECT_EQ(w.control("txtResult(1)").Name(), "txtResult");
    EXPECT_EQ(w.control("txtResult(1)").widget()->objectName(), "txtResult(1)");
    // An unknown name gives 730, a known group with an unused index 340. A group's name without an
    // index counts as an unknown control.
    const std::pair<const char*, int> missing[] = {
        {"txtNothing", 730}, {"txtResult(7)", 340}, {"txtResult", 730}};
    for (auto [name, number] : missing) {
        try {
            w.control(name);
            ADD_FAILURE() << name;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), number) << name;
        }
    }
    EXPECT_THROW(w.control<controls::CommandButton>("txtAccNum"), vb::Error);

    // The new member takes its place and handlers from the group but starts hidden, so code has to
    // make it visible.
    w.Load("txtResult", 5);
    auto& added = text(w, "txtResult(5)");
    EXPECT_FALSE(added.Visible());
    EXPECT_EQ(added.Left(), 1320);
    added.setText("7.5");  // the group's handler, with the new index
    EXPECT_EQ(w.log.last(), "txtResult_Change 5");
    // Indices 0, 1 and 5; gaps are allowed.
    EXPECT_EQ(w.group("txtResult").size(), 3u);
    EXPECT_THROW(w.Load("txtResult", 5), vb::Error);
    // Index 0 comes from the design and cannot be unloaded, unlike index 5, which was loaded at
    // run time.
    EXPECT_THROW(w.Unload("txtResult", 0), vb::Error);
    w.Unload("txtResult", 5);
    EXPECT_FALSE(w.hasControl("txtResult(5)"));
}

TEST(Form, UnloadRebuildsRunTimeMembersAway) {
    frmSample w;
    w.Load("txtResult", 2);
    text(w, "txtAccNum").setText("S-9");
    w.Unload();
    // The controls are torn down after Unload returns, so the pending work has to run before the
    // checks.
    User::settle();
    EXPECT_FALSE(w.hasControl("txtResult(2)"));
    EXPECT_EQ(text(w, "txtAccNum").Text(), "");
}

TEST(Form, DesignValuesDoNotRaiseEvents) {
    frmSample w;
    w.Load();
    // The result boxes have Change handlers that would have logged an entry if loading raised
    // their events.
    EXPECT_TRUE(w.log.isEmpty());
}

// A window that opens a shared dialog from its handlers, as the result windows open their pickers.
class frmOpener : public Form {
public:
    // The lambdas capture this before log is constructed, which is fine as long as they run after
    // the constructor. The picker is held by reference and must outlive this window. Validate logs
    // and cancels without condition, so a single unwanted call shows both in the log and in the
    // focus.
    explicit frmOpener(frmPicker& picker)
        : Form("frmOpener", {.caption = "Opener", .width = 4000, .height = 2000},
               {{"txtAccNum",
                 ui::TextBox,
                 {.width = 1500},
                 {.Validate = [this](bool& Cancel) { Cancel = true, log << "Validate"; },
                  .KeyDown =
                      [this, &picker](int& KeyCode, int) {
                          // Show returns once the picker has closed, so the second half of the
                          // comma expression reads the value just picked.
                          if (KeyCode == ui::vbKeyF2) picker.Show(), log << "picked " + picker.Picked;
                      }}},
                {"cmdPick",
                 ui::Button,
                 {.caption = "&Pick", .top = 600, .causesValidation = false},
                 {.Click = [this, &picker] { picker.Show(), log << "picked " + picker.Picked; }}},
                {"cmdExam",
                 ui::Button,
                 {.caption = "E&xit", .top = 1200, .cancel = true, .causesValidation = false},
                 {.Click = [this] { Unload(); }}}}) {}
    QStringList log;
};

// The first show adds 1 to the design text and gives design1, the second accepts design as it
// stands. The log holds these two entries and no Validate, although the focus left the guarded box
// for the picker, for Pick and on closing.
TEST(Form, NestedWindowsRunTheirOwnScriptsAndFocusLostToThemNeverValidates) {
    frmPicker picker;
    frmOpener w(picker);
    User user;
    bool focusKept = false;
    user.onShown("frmOpener", [&](Form& f, User& u) {
        u.focus(f.control("txtAccNum"));
        u.key(f, Qt::Key_F2);  // the picker takes the focus: no Validate
        focusKept = f.control("txtAccNum").hasFocus();
        u.press(f.control("cmdPick"));  // CausesValidation False: no Validate either
        // Presses Exit, the cancel button, whose handler unloads without logging.
        u.key(f, Qt::Key_Escape);
    });
    user.onShown("frmPicker", [](Form& p, User& u) {
        u.type(p.control("txtName"), "1");
        u.press(p.control("cmdOK"));
    });
    user.onShown("frmPicker", [](Form& p, User& u) { u.press(p.control("cmdOK")); });
    w.Show();
    EXPECT_EQ(w.log, QStringList({"picked design1", "picked design"}));
    EXPECT_TRUE(focusKept);
    EXPECT_EQ(user.windowsShown(), QStringList({"frmOpener", "frmPicker", "frmPicker"}));
    EXPECT_TRUE(user.unexpected().empty());
}

// The cursor belongs to the window; an application-wide override would also cover other windows,
// so it must stay unset.
TEST(Form, MousePointerIsSetOnTheWindowThroughTheSeam) {
    frmSample w;
    User user;
    w.setMousePointer(ui::vbHourglass);
    EXPECT_EQ(user.pointer(w), ui::vbHourglass);
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    w.setMousePointer(ui::vbDefault);
    EXPECT_EQ(user.pointer(w), ui::vbDefault);
}

// With no User object alive nobody could answer, so both the message box and the modal window must
// fail at once and return.
TEST(UserScript, WithoutAUserAMessageBoxFailsInsteadOfWaiting) {
    EXPECT_NONFATAL_FAILURE(ui::MsgBox("Saved.", ui::vbInformation, "Lab"),
                            "message box without a scripted user \"Lab\": Saved.");
    frmSample w;
    EXPECT_NONFATAL_FAILURE(w.Show(), "window without a scripted user: frmSample \"Sample\"");
}

TEST(Form, KeyAsciiOfTypedKeys) {
    QList<int> seen;
    // The button's lambda refers to w inside w's own initialiser. That works because it is called
    // only on a click, when w is complete.
    Form w("frmKeys", {.width = 3000, .height = 1500},
           {{"txtCode", ui::TextBox, {.width = 1500}, {.KeyPress = [&](int& KeyAscii) { seen << KeyAscii; }}},
            {"cmdExam", ui::Button, {.caption = "E&xit", .top = 600, .cancel = true}, {.Click = [&w] {
                 w.Unload();
             }}}});
    User user;
    user.onShown("frmKeys", [](Form& f, User& u) {
        u.type(f.control("txtCode"), "a'");
        u.key(f, Qt::Key_I, Qt::ControlModifier);
        u.key(f, Qt::Key_Return);
        u.key(f, Qt::Key_Backspace);
        u.key(f, Qt::Key_Tab);  // no KeyPress: Tab moves the focus
        u.key(f, Qt::Key_Escape);
    });
    w.Show();
    EXPECT_EQ(seen, QList<int>({'a', '\'', 9, 13, 8}));
}

// Form_Load runs before the window appears. If it unloads the window there is nothing left to
// show, so Show raises 364 and no window is recorded.
TEST(Form, ShowingAWindowThatUnloadsItselfInFormLoadRaises) {
    struct frmGone : Form {
        frmGone() : Form("frmGone", {}, {}) {}
        void Form_Load() override { Unload(); }
    } w;
    User user;
    try {
        w.Show();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 364);
    }
    EXPECT_TRUE(user.windowsShown().isEmpty());
}

// The focus at each show goes to the control with the lowest TabIndex that can take it: visible,
// enabled, a tab stop. A design tab index places its control even when it is made after others.
class frmTabs : public Form {
public:
    // The two buttons are made last but ask for tab indices 0 and 1, which pushes the controls
    // made earlier up by two.
    frmTabs()
        : Form("frmTabs", {.caption = "Tabs", .width = 5000, .height = 3000},
               {{"lblName", ui::Label, {.caption = "&Name", .width = 1000}},
                {"txtName", ui::TextBox, {.left = 1200, .width = 1500}},
                {"fraMore", ui::Frame, {.top = 500, .width = 4000, .height = 1200}},
                {"txtMore", ui::TextBox, {.left = 120, .top = 240, .width = 1500, .container = "fraMore"}},
                {"cmdGo", ui::Button, {.caption = "&Go", .top = 2000, .tabIndex = 0}},
                {"cmdBack", ui::Button, {.caption = "&Back", .left = 1500, .top = 2000, .tabIndex = 1}}}) {}
};

struct FirstFocusCase {
    const char* what;
    std::function<void(Form&)> before;  // what the code changed before showing the window
    const char* focused;
};

void PrintTo(const FirstFocusCase& c, std::ostream* os) { *os << c.what; }

class FirstFocus : public ::testing::TestWithParam<FirstFocusCase> {};

TEST_P(FirstFocus, GoesToTheLowestTabIndexThatCanTakeIt) {
    const FirstFocusCase& c = GetParam();
    frmTabs w;
    User user;
    for (int show = 0; show < 2; ++show) {  // a shared window, shown again
        SCOPED_TRACE(show);
        QString focused;
        user.onShown("frmTabs", [&](Form& f, User&) {
            // The word none stands in for a missing active control, so the comparison below fails
            // with a readable text instead of a null pointer.
            focused = f.ActiveControl() ? f.ActiveControl()->fullName() : "none";
            EXPECT_TRUE(f.control(c.focused).hasFocus());
            f.Unload();
        });
        // Applied before each show, since unloading puts the controls back to their design.
        // Reaching a control by name here loads the window ahead of Show.
        c.before(w);
        w.Show();
        EXPECT_EQ(focused, c.focused);
    }
    EXPECT_TRUE(user.unexpected().empty());
}

// With both buttons ruled out, the next index is the label's, which cannot take the focus, so
// txtName gets it. Giving txtMore index 0 shows that a box inside a frame competes with the
// controls outside it.
INSTANTIATE_TEST_SUITE_P(
    Form, FirstFocus,
    ::testing::Values(
        FirstFocusCase{"DesignTabIndexOfAControlMadeLast", [](Form&) {}, "cmdGo"},
        FirstFocusCase{"DisabledSkipped", [](Form& f) { f.control("cmdGo").setEnabled(false); }, "cmdBack"},
        FirstFocusCase{"HiddenAndNoTabStopSkipped",
                       [](Form& f) {
                           f.control("cmdGo").setVisible(false);
                           f.control("cmdBack").setTabStop(false);
                       },
                       "txtName"},
        FirstFocusCase{"TabIndexSetByCode", [](Form& f) { f.control("txtMore").setTabIndex(0); }, "txtMore"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Form, DesignTabIndicesAreMadeUniqueAsTheRuntimeKeepsThem) {
    frmTabs w;
    w.Load();
    QStringList order;
    // cmdGo takes 0 and cmdBack 1, and the other four keep their order from 2 to 5, so no index
    // occurs twice.
    for (ui::Control* c : w.controls()) order << QString("%1=%2").arg(c->fullName()).arg(c->TabIndex());
    EXPECT_EQ(order,
              QStringList({"lblName=2", "txtName=3", "fraMore=4", "txtMore=5", "cmdGo=0", "cmdBack=1"}));
    User user;
    user.onShown("frmTabs", [](Form& f, User& u) {
        // The focus starts on cmdGo with index 0, goes to cmdBack, and then skips the label at 2
        // to reach txtName at 3.
        u.key(f, Qt::Key_Tab);
        EXPECT_TRUE(f.control("cmdBack").hasFocus());
        u.key(f, Qt::Key_Tab);
        EXPECT_TRUE(f.control("txtName").hasFocus());
        f.Unload();
    });
    w.Show();
}

// After a nested dialog has closed, the user goes on typing and moving the focus in the window
// that opened it, whichever way the dialog was closed.
TEST(UserScript, GoesOnInTheWindowAfterANestedDialogCloses) {
    // The picker is closed once by its title bar route and once by OK. Either way the opener has
    // to get the focus back in a state where typing and focus moves work.
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        frmPicker picker;
        frmOpener w(picker);
        User user;
        QString typed;
        bool exitFocused = false;
        user.onShown("frmPicker", [byCloseBox](Form& p, User& u) {
            if (byCloseBox) {
                p.close();
            } else {
                u.press(p.control("cmdOK"));
            }
        });
        user.onShown("frmOpener", [&](Form& f, User& u) {
            u.press(f.control("cmdPick"));  // the very first action: the picker comes up at once
            // Typing puts the focus in the guarded box, whose Validate would refuse to let it go;
            // the move to Exit works because that button does not cause validation.
            u.type(f.control("txtAccNum"), "S-1");
            typed = text(f, "txtAccNum").Text();
            u.focus(f.control("cmdExam"));  // no Validate: Exit does not cause it
            exitFocused = f.control("cmdExam").hasFocus();
            u.press(f.control("cmdExam"));
        });
        w.Show();
        EXPECT_EQ(typed, "S-1");
        EXPECT_TRUE(exitFocused);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(user.unexpected().empty());
    }
}
