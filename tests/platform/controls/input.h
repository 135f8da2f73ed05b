/*
 * Builds Qt key and mouse events and sends them straight to one widget, with clicks and typed text
 * made up from single presses and releases. Delivery is synchronous, so a test can check the
 * result as soon as a helper returns.
 */
#pragma once
// Real key and mouse events sent to a control, as the user's keyboard and mouse would deliver them.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace input {

inline void key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // sendEvent runs the handlers before it returns and does not take ownership, so the event can
    // live on the stack.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

inline void type(QWidget* target, const QString& text) {
    for (QChar ch : text) {
        // Qt's key codes for Latin letters are those of the capitals: "a" is sent as 0x41 with
        // text "a", and "A" as the same code plus Shift.
        const int code = ch.toUpper().unicode();
        key(target, code, ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
    }
}

inline void mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Qt reports the buttons still held after the event, so a release carries none while button
    // names the one let go.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

inline void click(QWidget* target, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    mouse(target, QEvent::MouseButtonPress, pos, Qt::LeftButton, modifiers);
    mouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, modifiers);
}

inline void doubleClick(QWidget* target, QPoint pos) {
    click(target, pos);
    // In Qt the double-click event takes the place of the second press, so a full click comes
    // before it and a lone release after.
    mouse(target, QEvent::MouseButtonDblClick, pos);
    mouse(target, QEvent::MouseButtonRelease, pos);
}

}  // namespace input
