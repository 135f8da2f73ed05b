#pragma once
// The application-wide event filter that gives every window the original runtime's keys and
// Validate guard: key preview and key events with VB's key codes, Enter and Escape, Tab through
// the guard, mouse presses and access keys aimed at another control through the guard, and
// GotFocus/LostFocus. Installed once, by the first window made.
#include <QObject>

class QKeyEvent;
class QWidget;

namespace ui {

class KeyRouter : public QObject {
    Q_OBJECT
public:
    static void install();
    // The runtime's key code for a Qt key (0 for none), and the Shift mask of the modifiers.
    static int keyCode(int qtKey);
    static int shiftMask(Qt::KeyboardModifiers modifiers);
    // The KeyAscii of a typed text: the code page's code of its one character, or the character's
    // Unicode value when the code page has none; 0 for no single character. And back: the
    // character a KeyAscii stands for (empty for none).
    static int keyAscii(const QString& text);
    static QString character(int code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mousePress(QObject* watched, QEvent* event);
    bool swallowRelease_ = false;
};

}  // namespace ui
