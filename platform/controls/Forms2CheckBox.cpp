/*
 * Wraps a QCheckBox so that a user's click, setValue() and press() all reach Click through the one
 * toggled signal.
 */
#include "platform/controls/Forms2CheckBox.h"

namespace controls {

std::unique_ptr<ui::Control> makeForms2CheckBox(QWidget* parent, const ui::Props&) {
    return std::make_unique<Forms2CheckBox>(parent);
}

Forms2CheckBox::Forms2CheckBox(QWidget* parent) : Control(new QCheckBox(parent)) {
    // Setting the state it already has emits no toggled, so raises no Click.
    QObject::connect(box(), &QCheckBox::toggled, box(), [this] { raise(&ui::Events::Click); });
}

void Forms2CheckBox::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    setCaption(p.caption);
    setValue(p.value != 0);
}

void Forms2CheckBox::press() {
    if (box()->isEnabled() && Visible()) box()->click();
}

}  // namespace controls
