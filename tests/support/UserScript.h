#pragma once
// The scripted user of the window tests. It stands in for ui::Interaction while it lives: every
// window still runs its real modal loop, and the step the test gave for it is posted into that
// loop when it is shown; message boxes are recorded and answered from the script. A window or
// message box the script does not expect fails the test at once, naming its title and text, and
// is closed; a window still open after the watchdog's time is failed and closed the same way.
// As a window manager would, the script activates each window before its step runs and gives the
// activation back to the window below when a nested one closes, so the user can go on there.
//
//   User user;
//   user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
//   user.answer("Incomplete Data", ui::vbOK);
//   window.Show();
//   EXPECT_TRUE(user.unexpected().empty());
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "QtPrinters.h"
#include "platform/ui/Form.h"
#include "platform/ui/Interaction.h"

// Stands in for ui::Interaction while no User is scripting: any message box or modal window
// fails the test at once (and is closed) instead of waiting for a person. The test main installs it.
class NoUser : public ui::Interaction {
public:
    int messageBox(const ui::MessageBox& box) override;
    void showModal(ui::Form& form) override;
    void setPointer(QWidget& widget, int pointer) override;
    void beep() override {}
};

class User : public ui::Interaction {
public:
    struct Message {
        int icon;
        int buttons;
        QString title;
        QString text;
        int answer;
    };
    using Step = std::function<void(ui::Form&, User&)>;

    User();
    ~User() override;  // steps and answers never used fail the test
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // What to do when a window is shown, by its name or its class; each step serves one showing,
    // in the order given.
    void onShown(const QString& formName, Step step);
    template <class W, class F>
    void onShown(F step) {
        steps_.push_back({[](ui::Form& f) { return dynamic_cast<W*>(&f) != nullptr; }, QString(),
                          [step](ui::Form& f, User& u) mutable { step(static_cast<W&>(f), u); }});
    }
    // The answer to the next message box with this title.
    void answer(const QString& title, int result);

    // What the user does. Each action goes through the window system as a real one would
    // (through the Validate guard, access keys and key preview), then lets pending events run.
    void press(ui::Control& control);  // a mouse click on it
    // A mouse click on one tab of a tab control.
    void pressTab(ui::Control& tabControl, int tab);
    // Gives the control the focus as the user would (a click into a text field, the guarded
    // focus move otherwise) and types the text at its end, one key at a time.
    void type(ui::Control& control, const QString& text);
    // A key pressed in the control (given the focus first), or in whatever holds the window's focus.
    void key(ui::Control& control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void key(ui::Form& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Tab `count` times in the window and lists the control that held the focus after each.
    QStringList tabThrough(ui::Form& form, int count);
    void focus(ui::Control& control);

    // Runs what is pending in the event loop (queued keys, deferred teardowns).
    static void settle();

    const std::vector<Message>& messages() const { return messages_; }
    const QStringList& unexpected() const { return unexpected_; }
    QStringList windowsShown() const { return shown_; }
    int beeps() const { return beeps_; }
    int pointer(const QWidget& widget) const;
    void setWatchdog(int milliseconds) { watchdogMs_ = milliseconds; }

    int messageBox(const ui::MessageBox& box) override;
    void showModal(ui::Form& form) override;
    void setPointer(QWidget& widget, int pointer) override;
    void beep() override;

private:
    struct Scripted {
        std::function<bool(ui::Form&)> matches;
        QString name;
        Step step;
    };
    struct Answer {
        QString title;
        int result;
    };
    void fail(const QString& what);

    ui::Interaction* previous_;
    std::vector<Scripted> steps_;
    std::vector<Answer> answers_;
    std::vector<Message> messages_;
    QStringList unexpected_;
    QStringList shown_;
    std::vector<std::pair<const QWidget*, int>> pointers_;
    int beeps_ = 0;
    int watchdogMs_ = 5000;
};
