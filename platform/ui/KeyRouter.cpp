#include "platform/ui/KeyRouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include "platform/ui/Form.h"
#include "platform/vb/Strings.h"

namespace ui {

namespace {
bool resending = false;  // a key event the router itself sends on, already routed

Form* formOf(QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    auto* form = qobject_cast<Form*>(w->window());
    return form && form->loaded() ? form : nullptr;
}

// A key event is routed once, at the widget holding the focus, not again as Qt passes it on to
// the parents.
bool atFocus(Form* form, QObject* receiver) {
    QWidget* focus = form->focusWidget();
    return focus ? receiver == focus : receiver == form;
}

int keyAsciiOf(const QString& text) {
    const auto chars = text.toUcs4();
    if (chars.size() != 1) return 0;
    const char32_t c = chars[0];
    if (c <= 0xFF) return static_cast<int>(c);
    const int code = c <= 0xFFFF ? vb::Asc(text) : u'?';
    return code != u'?' ? code : static_cast<int>(c);
}

// Below 256 the code page's character, above it Unicode's.
QString characterOf(int code) {
    if (code >= 0 && code <= 0xFF) return vb::Chr(code);
    if (code < 0 || code > 0x10FFFF) return {};
    const auto c = static_cast<char32_t>(code);
    return QString::fromUcs4(&c, 1);
}

Form* formOfWindow(QObject* object) {
    auto* window = qobject_cast<QWindow*>(object);
    if (!window) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            auto* form = qobject_cast<Form*>(top);
            return form && form->loaded() ? form : nullptr;
        }
    }
    return nullptr;
}
}  // namespace

void KeyRouter::install() {
    static KeyRouter* router = nullptr;
    if (router || !qApp) return;
    router = new KeyRouter;
    router->setParent(qApp);
    qApp->installEventFilter(router);
}

int KeyRouter::keyCode(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // Qt's letters are their upper-case codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        case Qt::Key_Shift:
            return vbKeyShift;
        case Qt::Key_Control:
            return vbKeyControl;
        case Qt::Key_Alt:
            return vbKeyMenu;
        case Qt::Key_Escape:
            return vbKeyEscape;
        case Qt::Key_Space:
            return vbKeySpace;
        case Qt::Key_PageUp:
            return vbKeyPageUp;
        case Qt::Key_PageDown:
            return vbKeyPageDown;
        case Qt::Key_End:
            return vbKeyEnd;
        case Qt::Key_Home:
            return vbKeyHome;
        case Qt::Key_Left:
            return vbKeyLeft;
        case Qt::Key_Up:
            return vbKeyUp;
        case Qt::Key_Right:
            return vbKeyRight;
        case Qt::Key_Down:
            return vbKeyDown;
        case Qt::Key_Insert:
            return vbKeyInsert;
        case Qt::Key_Delete:
            return vbKeyDelete;
        case Qt::Key_Apostrophe:
            return 222;
        case Qt::Key_QuoteLeft:
            return 192;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Slash:
            return 191;
        default:
            return 0;
    }
}

int KeyRouter::keyAscii(const QString& text) { return keyAsciiOf(text); }

QString KeyRouter::character(int code) { return characterOf(code); }

int KeyRouter::shiftMask(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (resending) return false;
            if (Form* form = formOf(watched); form && atFocus(form, watched))
                return form->routeKeyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::KeyRelease:
            if (resending) return false;
            if (Form* form = formOf(watched); form && atFocus(form, watched))
                return form->routeKeyRelease(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return mousePress(watched, event);
        case QEvent::MouseButtonRelease:
            if (swallowRelease_ && qobject_cast<QWindow*>(watched)) {
                swallowRelease_ = false;
                return true;
            }
            return false;
        case QEvent::Shortcut:
            // An access key aimed at another control moves the focus there.
            if (Form* form = formOf(watched)) {
                QWidget* aimed = static_cast<QWidget*>(watched);
                if (auto* label = qobject_cast<QLabel*>(aimed); label && label->buddy())
                    aimed = label->buddy();
                Control* target = form->controlOf(aimed);
                if (target && target->takesFocus() && target != form->ActiveControl())
                    return !form->validateFocusMove(target);
            }
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
            if (Form* form = formOf(watched))
                form->focusChanged(static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn);
            return false;
        }
        default:
            return false;
    }
}

// A press reaches the window before Qt gives the focus to the control under the pointer, so the
// guard runs while the focus is still on the control being left.
bool KeyRouter::mousePress(QObject* watched, QEvent* event) {
    Form* form = formOfWindow(watched);
    if (!form) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* under = form->childAt(mouse->position().toPoint());
    Control* target = under ? form->controlOf(under) : nullptr;
    if (!target || !target->takesFocus() || target == form->ActiveControl()) return false;
    QWidget* focus = target->focusWidget();
    if (!focus->isEnabled() || !(focus->focusPolicy() & Qt::ClickFocus)) return false;
    if (form->validateFocusMove(target)) return false;
    swallowRelease_ = true;
    return true;
}

// Key handling of a window, in the runtime's order: KeyDown (window first under key preview,
// then the control), KeyPress likewise with a KeyAscii the handlers may change or clear, then
// the window's own keys.
bool Form::routeKeyPress(QWidget* receiver, QKeyEvent* e) {
    Control* ctrl = controlOf(receiver);
    QPointer<Form> self(this);
    int code = KeyRouter::keyCode(e->key());
    const int shift = KeyRouter::shiftMask(e->modifiers());
    if (code) {
        if (keyPreview_) runGuarded([&] { Form_KeyDown(code, shift); });
        if (code && ctrl && loaded_) ctrl->raise(&Events::KeyDown, code, shift);
        if (!self || !loaded_ || code == 0) return true;
    }
    // Any one typed character raises KeyPress, of every script.
    int ascii = keyAsciiOf(e->text());
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ascii = 13;
    if (e->key() == Qt::Key_Escape) ascii = 27;
    // Ctrl with a letter types the control character (Ctrl+I is 9), as in the runtime.
    const bool ctrlLetter = (e->modifiers() & Qt::ControlModifier) && !(e->modifiers() & Qt::AltModifier) &&
                            e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z;
    if (ctrlLetter) ascii = e->key() - Qt::Key_A + 1;
    // Tab moves the focus without a KeyPress, as in the runtime, so character filters never eat it.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) ascii = 0;
    // Delete is no character key, though the desktop's keyboard sends it with the DEL text: it
    // raises KeyDown only and reaches the control, so no character filter eats it.
    if (e->key() == Qt::Key_Delete) ascii = 0;
    if (ascii && (ctrlLetter || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0)) {
        const int typed = ascii;
        if (keyPreview_) runGuarded([&] { Form_KeyPress(ascii); });
        if (ascii && ctrl && loaded_) ctrl->raise(&Events::KeyPress, ascii);
        if (!self || !loaded_ || ascii == 0) return true;
        if (ascii != typed) {
            // The handler changed the character: deliver the new one instead.
            const QString c = characterOf(ascii);
            if (c.isEmpty()) return true;
            const int key = ascii == 13     ? Qt::Key_Return
                            : ascii == 8    ? Qt::Key_Backspace
                            : ascii == 27   ? int(Qt::Key_Escape)
                            : c.size() == 1 ? c[0].toUpper().unicode()
                                            : int(Qt::Key_unknown);
            QKeyEvent changed(QEvent::KeyPress, key, e->modifiers() & ~Qt::ControlModifier, c);
            resending = true;
            QApplication::sendEvent(receiver, &changed);
            resending = false;
            return true;
        }
    }
    switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (!ctrl) return false;
            const bool forward = e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
            Control* target = nextInTabOrder(ctrl->focusWidget(), forward);
            if (!target || target == ctrl) return false;
            if (!validateFocusMove(target)) return true;
            // Qt's own Tab follows the focus chain of the outer widget where a control's field
            // hands its focus to one (a combo box's edit field), not the window's order: to or
            // from such a control the Tab goes to the target here.
            const bool handsOn = ctrl->focusWidget()->focusProxy() || target->focusWidget()->focusProxy();
            if (ctrl->hasFocus() && !handsOn) return false;
            // A Validate handler moved the focus: the Tab still goes to the control it was aimed
            // at, chosen before the handler ran.
            target->focusWidget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused button is pressed by Enter; elsewhere Enter presses nothing.
            if (ctrl && ctrl->isCommandButton()) {
                ctrl->press();
                return true;
            }
            return false;
        case Qt::Key_Escape:
            if (Control* cancel = cancelButton()) {
                cancel->press();
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool Form::routeKeyRelease(QWidget* receiver, QKeyEvent* e) {
    Control* ctrl = controlOf(receiver);
    QPointer<Form> self(this);
    int code = KeyRouter::keyCode(e->key());
    if (!code) return false;
    const int shift = KeyRouter::shiftMask(e->modifiers());
    if (keyPreview_) runGuarded([&] { Form_KeyUp(code, shift); });
    if (code && ctrl && self && loaded_) ctrl->raise(&Events::KeyUp, code, shift);
    return !self || code == 0;
}

void Form::focusChanged(QWidget* widget, bool in) {
    // GotFocus and LostFocus are the control's, not its inner widgets': a move between the
    // parts of one control raises neither.
    Control* ctrl = controlOf(widget);
    if (!ctrl) return;
    if (in) {
        if (ctrl == focusControl_) return;
        focusControl_ = ctrl;
        ctrl->raise(&Events::GotFocus);
    } else {
        if (ctrl != focusControl_ || controlOf(QApplication::focusWidget()) == ctrl) return;
        focusControl_ = nullptr;
        ctrl->raise(&Events::LostFocus);
    }
}

}  // namespace ui
