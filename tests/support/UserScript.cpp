/*
 * Takes the place of the person at the screen: windows and message boxes raised through
 * ui::Interaction are answered from a script prepared beforehand. User::showModal takes the first
 * matching step, queues it and enters the form's event loop, where the step runs and calls press,
 * type or key on the same User. Such a call may open another window, so showModal can nest.
 * Message boxes are answered at once, without being drawn. Whatever comes up unscripted, and
 * whatever was scripted but never came up, fails the test. NoUser is the variant that expects
 * nothing at all.
 */
#include "UserScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/controls/SSTab.h"
#include "platform/ui/Constants.h"
#include "platform/vb/Error.h"

namespace {
// The result of a message box closed without a choice.
int closedResult(int buttons) {
    // Cancel where the box offers it, otherwise Abort or No, and OK for the rest. Each value must
    // also appear in resultsOf for the same buttons.
    switch (buttons) {
        case ui::vbOKCancel:
        case ui::vbYesNoCancel:
        case ui::vbRetryCancel:
            return ui::vbCancel;
        case ui::vbAbortRetryIgnore:
            return ui::vbAbort;
        case ui::vbYesNo:
            return ui::vbNo;
        default:
            return ui::vbOK;
    }
}

// The choices a box really offers; messageBox checks a scripted answer against them. A style not
// listed counts as having OK alone.
std::vector<int> resultsOf(int buttons) {
    switch (buttons) {
        case ui::vbOKCancel:
            return {ui::vbOK, ui::vbCancel};
        case ui::vbAbortRetryIgnore:
            return {ui::vbAbort, ui::vbRetry, ui::vbIgnore};
        case ui::vbYesNoCancel:
            return {ui::vbYes, ui::vbNo, ui::vbCancel};
        case ui::vbYesNo:
            return {ui::vbYes, ui::vbNo};
        case ui::vbRetryCancel:
            return {ui::vbRetry, ui::vbCancel};
        default:
            return {ui::vbOK};
    }
}

QString describe(const ui::Form& form) { return QString("%1 \"%2\"").arg(form.Name(), form.Caption()); }

// Where a click presses the widget: the box and text of a check or option button, the middle
// of anything else.
QPoint clickPoint(QWidget* w) {
    // Qt accepts a click on these two only within the box and its text. In a wide control with a
    // short caption the middle lies beyond both, and the click would do nothing.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(w);
        // initFrom copies only the general widget state; the style needs the caption to measure
        // the clickable area.
        option.text = static_cast<QAbstractButton*>(w)->text();
        const auto element =
            qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
        return w->style()->subElementRect(element, &option, w).center();
    }
    return w->rect().center();
}

// The offscreen platform has no window manager: nothing activates a window when the user would
// turn to it, nor gives the activation back when a window above it closes, and keys and clicks
// reach only the active window's focus. The scripted user activates the window it acts in.
void activate(QWidget& window) {
    if (QApplication::activeWindow() == &window) return;
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 1000);
}

// Null for a form that is not on screen; press, pressTab, focus and key turn that into a test
// failure.
QWindow* windowOf(ui::Form& form) {
    if (!form.isVisible()) return nullptr;
    return form.windowHandle();
}
}  // namespace

// After recording the failure it still returns a result the box could have given, so the calling
// code runs on.
int NoUser::messageBox(const ui::MessageBox& box) {
    ADD_FAILURE()
        << QString("message box without a scripted user \"%1\": %2").arg(box.title, box.text).toStdString();
    return closedResult(box.buttons);
}

// Returns without entering the form's event loop, since nobody would close the window and the test
// would hang.
void NoUser::showModal(ui::Form& form) {
    ADD_FAILURE() << QString("window without a scripted user: %1").arg(describe(form)).toStdString();
}

void NoUser::setPointer(QWidget& widget, int pointer) { ui::QtInteraction().setPointer(widget, pointer); }

// The handler found here is put back by the destructor, so Users must be destroyed in the reverse
// order of their creation.
User::User() : previous_(ui::Interaction::install(this)) {}

User::~User() {
    settle();  // what is still queued runs while this script answers
    ui::Interaction::install(previous_);
    for (const Scripted& s : steps_)
        ADD_FAILURE() << "scripted window never shown: "
                      << (s.name.isEmpty() ? "(by class)" : s.name.toStdString());
    for (const Answer& a : answers_)
        ADD_FAILURE() << "scripted message box never shown: " << a.title.toStdString();
}

// A step serves one showing. For a window that comes up twice, script it twice: the first match is
// taken, so steps for one name run in the order given, while different names may come in any
// order.
void User::onShown(const QString& formName, Step step) {
    steps_.push_back({[formName](ui::Form& f) { return f.Name() == formName; }, formName, std::move(step)});
}

void User::answer(const QString& title, int result) { answers_.push_back({title, result}); }

void User::fail(const QString& what) {
    unexpected_.append(what);
    ADD_FAILURE() << what.toStdString();
}

// Several rounds, because an event handled in one may post another for the next; the fixed number
// keeps it from running on without end.
void User::settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void User::press(ui::Control& control) {
    QWidget* w = control.widget();
    ui::Form& form = control.form();
    QWindow* window = windowOf(form);
    if (!window || !w->isVisible()) {
        fail(QString("cannot press %1: it is not shown").arg(control.fullName()));
        return;
    }
    // The click goes to the window at the control's position, not to the widget, so whatever lies
    // on top there receives it, as with a mouse. Nothing after it touches the control, because the
    // click may have closed the form.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, w->mapTo(&form, clickPoint(w)));
    settle();
}

void User::pressTab(ui::Control& tabControl, int tab) {
    auto* tabs = dynamic_cast<controls::SSTab*>(&tabControl);
    QWindow* window = windowOf(tabControl.form());
    if (!tabs || !window || !tabControl.widget()->isVisible() || tabs->tabRect(tab).isEmpty()) {
        fail(QString("cannot press tab %1 of %2: it is not shown").arg(tab).arg(tabControl.fullName()));
        return;
    }
    // tabRect is in twips and the mouse works in pixels: at 15 twips to a pixel, a centre of
    // (1500, 150) becomes (100, 10).
    const QPoint centre = tabs->tabRect(tab).center() / ui::twipsPerPixel;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      tabControl.widget()->mapTo(&tabControl.form(), centre));
    settle();
}

void User::focus(ui::Control& control) {
    if (control.hasFocus()) return;
    QWidget* w = control.focusWidget();
    // Text fields get the focus by a real click. A click on another control, such as a button,
    // would also set it off, so there the form is asked whether the focus may move and it is then
    // set directly.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
        QWindow* window = windowOf(control.form());
        if (!window || !w->isVisible()) {
            fail(QString("cannot type into %1: it is not shown").arg(control.fullName()));
            return;
        }
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          w->mapTo(&control.form(), w->rect().center()));
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->hasFocus()) edit->end(false);
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w); edit && edit->hasFocus())
            edit->moveCursor(QTextCursor::End);
    } else if (control.form().validateFocusMove(&control)) {
        w->setFocus(Qt::MouseFocusReason);
    }
    settle();
}

void User::type(ui::Control& control, const QString& text) {
    focus(control);
    if (!control.hasFocus()) return;  // the guard kept the focus elsewhere
    // The text goes at the end, also in a field that had the focus with its text selected.
    if (auto* edit = qobject_cast<QLineEdit*>(control.focusWidget())) edit->end(false);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control.focusWidget())) edit->moveCursor(QTextCursor::End);
    QWindow* window = windowOf(control.form());
    // Characters are sent as Latin-1 and go to the window, so each reaches whatever has the focus
    // by then. Settling in between lets a change handler run, and if that handler moves the focus,
    // the rest of the text follows it.
    for (QChar c : text) {
        QTest::keyClick(window, c.toLatin1());
        settle();
    }
}

void User::key(ui::Control& control, int key, Qt::KeyboardModifiers modifiers) {
    // Unlike type(), this goes on when the focus could not be moved; the key then goes to the
    // control that kept it.
    focus(control);
    this->key(control.form(), key, modifiers);
}

void User::key(ui::Form& form, int key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = windowOf(form);
    if (!window) {
        fail(QString("cannot press a key in %1: it is not shown").arg(describe(form)));
        return;
    }
    QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
    settle();
}

// The starting control is not listed: a count of 3 gives the three stops after it, with an empty
// text where no control is active.
QStringList User::tabThrough(ui::Form& form, int count) {
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        key(form, Qt::Key_Tab);
        visited << (form.ActiveControl() ? form.ActiveControl()->fullName() : QString());
    }
    return visited;
}

int User::messageBox(const ui::MessageBox& box) {
    Message m{box.icon, box.buttons, box.title, box.text, 0};
    auto it =
        std::find_if(answers_.begin(), answers_.end(), [&](const Answer& a) { return a.title == box.title; });
    if (it == answers_.end()) {
        fail(QString("unexpected message box \"%1\": %2").arg(box.title, box.text));
        m.answer = closedResult(box.buttons);
    } else {
        m.answer = it->result;
        answers_.erase(it);
        // An answer the box has no button for is a failure too: vbYes for an OK/Cancel box is
        // reported, and vbCancel is returned in its place.
        const std::vector<int> offered = resultsOf(box.buttons);
        if (std::find(offered.begin(), offered.end(), m.answer) == offered.end()) {
            fail(QString("message box \"%1\" has no button for answer %2: %3")
                     .arg(box.title)
                     .arg(m.answer)
                     .arg(box.text));
            m.answer = closedResult(box.buttons);
        }
    }
    messages_.push_back(m);
    return m.answer;
}

void User::showModal(ui::Form& form) {
    shown_.append(form.Name());
    QPointer<ui::Form> guard(&form);
    auto it = std::find_if(steps_.begin(), steps_.end(), [&](Scripted& s) { return s.matches(form); });
    if (it == steps_.end()) {
        fail(QString("unexpected window %1").arg(describe(form)));
        // Queued and not called directly, because exec() below has not started yet; a done()
        // before it would not end the loop.
        QTimer::singleShot(0, &form, [guard] {
            if (guard) guard->done(0);
        });
    } else {
        // The step leaves the list before it runs, since it may open further windows, and those
        // search and change steps_ themselves.
        Step step = std::move(it->step);
        steps_.erase(it);
        QTimer::singleShot(0, &form, [this, guard, step] {
            if (!guard || !guard->isVisible()) return;
            activate(*guard);  // the user turns to the window as it comes up
            // An exception must not travel through Qt's event loop, so it is turned into a test
            // failure here. The window then stays open until the watchdog closes it.
            try {
                step(*guard, *this);
            } catch (const vb::Error& e) {
                fail(QString("error %1 in the script of %2: %3")
                         .arg(e.number())
                         .arg(guard ? describe(*guard) : "")
                         .arg(e.description()));
            } catch (const std::exception& e) {
                fail(QString("exception in the script: %1").arg(e.what()));
            }
        });
    }
    // Ends a window its step left open, which would otherwise block exec() forever. Time spent in
    // windows opened from this one counts as well.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &form, [this, guard] {
        if (!guard || !guard->isVisible()) return;
        fail(QString("window %1 still open after %2 ms").arg(describe(*guard)).arg(watchdogMs_));
        guard->done(0);
    });
    watchdog.start(watchdogMs_);
    // Held by a QPointer because the window active before may be destroyed while the modal one
    // runs.
    QPointer<QWidget> before = QApplication::activeWindow();
    form.exec();
    // As a window manager does, the activation goes back to the window that had it, or else to
    // the modal window now on top.
    QWidget* back = before && before->isVisible() ? before.data() : QApplication::activeModalWidget();
    if (back) activate(*back);
    settle();
}

void User::setPointer(QWidget& widget, int pointer) {
    ui::QtInteraction().setPointer(widget, pointer);
    // One entry per widget, found by its address; a later shape replaces the earlier one. The
    // pointer is also set for real through Qt.
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.first == &widget; });
    if (it == pointers_.end()) {
        pointers_.emplace_back(&widget, pointer);
    } else {
        it->second = pointer;
    }
}

int User::pointer(const QWidget& widget) const {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.first == &widget; });
    return it == pointers_.end() ? ui::vbDefault : it->second;
}

void User::beep() { ++beeps_; }
