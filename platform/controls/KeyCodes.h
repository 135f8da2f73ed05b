#pragma once
// Keys and mouse buttons as the controls report them to their handlers: key codes (the
// workstation's virtual-key numbers), the Shift mask (1 Shift, 2 Ctrl, 4 Alt), the character
// code of a typed key, and the mouse button mask (1 left, 2 right, 4 middle).
#include <QKeyEvent>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace controls {

int vbKeyCode(const QKeyEvent& event);  // 0 for a key without a code
int vbShift(Qt::KeyboardModifiers modifiers);
int vbKeyAscii(const QKeyEvent& event);  // 0 when the key types no character
int vbMouseButton(Qt::MouseButton button);

// Runs an event handler where Qt called the control: a run-time error raised by the handler
// ends it there and is reported, and never travels through Qt.
void raiseEvent(QWidget* control, const std::function<void()>& handler);

}  // namespace controls
