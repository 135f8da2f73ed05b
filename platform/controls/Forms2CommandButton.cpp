/*
 * A push button that Enter also presses, and the control that wraps it for design tables. Mouse,
 * keyboard and press() all end in Qt's clicked signal, which runs the button's Click function,
 * which the wrapper points at its own raise().
 */
#include "platform/controls/Forms2CommandButton.h"

#include <QKeyEvent>

#include "platform/controls/KeyCodes.h"

namespace controls {

Forms2CommandButton::Forms2CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click) raiseEvent(this, Click);
    });
}

void Forms2CommandButton::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad carries KeypadModifier, so it is masked out first; Shift+Enter or
    // Ctrl+Enter still goes to QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (isEnabled()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

std::unique_ptr<ui::Control> makeForms2CommandButton(QWidget* parent, const ui::Props&) {
    return std::make_unique<Forms2CommandButtonControl>(parent);
}

Forms2CommandButtonControl::Forms2CommandButtonControl(QWidget* parent)
    : Control(new Forms2CommandButton(parent)) {
    button()->Click = [this] { raise(&ui::Events::Click); };
}

void Forms2CommandButtonControl::applyDesign(const ui::Props& props) {
    Control::applyDesign(props);
    button()->setCaption(props.caption);
    cancel_ = props.cancel;
}

void Forms2CommandButtonControl::press() {
    if (button()->isEnabled() && Visible()) button()->click();
}

}  // namespace controls
