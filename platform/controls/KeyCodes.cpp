/*
 * Translates Qt's key, modifier and mouse button values into the numbers that control handlers
 * expect, and runs handlers so that their run-time errors stop here. The translations are
 * stateless; a result of 0 means that nothing matches.
 */
#include "platform/controls/KeyCodes.h"

#include <QDebug>

#include "platform/vb/Error.h"

namespace controls {

int vbKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Qt numbers these keys by their ASCII codes, which are also the virtual-key numbers: Key_A is
    // 65 with or without Shift.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    // The function keys run consecutively in both numberings, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        // Qt names a key by the character it types, so Shift can change the key value. From here
        // on, both characters of a US-layout key share one code: ";" and ":" give 186.
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        default:
            return 0;
    }
}

int vbShift(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    // The bits add up: Ctrl+Shift gives 3.
    if (modifiers & Qt::ShiftModifier) mask |= 1;
    if (modifiers & Qt::ControlModifier) mask |= 2;
    if (modifiers & Qt::AltModifier) mask |= 4;
    return mask;
}

int vbKeyAscii(const QKeyEvent& event) {
    // These keys are settled before the modifiers are looked at, so Ctrl+Backspace still gives 8
    // and Alt+Enter 13.
    switch (event.key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    if (event.modifiers() & Qt::AltModifier) return 0;
    // Ctrl with a letter gives its control character, as Ctrl+C gives 3. It must come before the
    // text test below, which turns away codes under 32.
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.size() != 1 || text[0].unicode() < 32) return 0;
    // This is the UTF-16 code, not a code page's: "é" gives 233.
    return text[0].unicode();
}

int vbMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// The handler must not be empty, since calling an empty std::function throws something other than
// vb::Error; the command button tests Click first.
void raiseEvent(QWidget* control, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const vb::Error& error) {
        qWarning().noquote() << control->objectName() << error.description();
    }
}

}  // namespace controls
