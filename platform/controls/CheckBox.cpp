/*
 * Maps the runtime's Value 0, 1 and 2 onto the check state of a QCheckBox, where alone the value
 * is kept, so that user clicks, press() and setValue() all meet in the one stateChanged handler
 * that raises Click.
 */
#include "platform/controls/CheckBox.h"

#include "platform/controls/Kinds.h"
#include "platform/vb/Error.h"

namespace controls {

std::unique_ptr<ui::Control> makeCheckBox(QWidget* parent, const ui::Props&) {
    return std::make_unique<CheckBox>(parent);
}

CheckBox::CheckBox(QWidget* parent) : Control(new QCheckBox(parent)) {
    QObject::connect(box(), &QCheckBox::stateChanged, box(), [this](int state) {
        // Grayed is set by code only: once left, the user's clicks go between 0 and 1.
        if (state != Qt::PartiallyChecked) box()->setTristate(false);
        raise(&ui::Events::Click);
    });
}

QCheckBox* CheckBox::box() const { return static_cast<QCheckBox*>(widget()); }

void CheckBox::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    setCaption(p.caption);
    setValue(p.value);
}

void CheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    box()->setText(caption);
}

int CheckBox::Value() const {
    switch (box()->checkState()) {
        case Qt::Checked:
            return ui::vbChecked;
        case Qt::PartiallyChecked:
            return ui::vbGrayed;
        default:
            return ui::vbUnchecked;
    }
}

// The range check runs first, so a refused value leaves the box as it was. Setting the value the
// box already has changes no state and raises no Click.
void CheckBox::setValue(int value) {
    if (value < 0 || value > 2) vb::raise(380, "Invalid property value");
    if (value == ui::vbGrayed) box()->setTristate(true);
    box()->setCheckState(value == ui::vbChecked  ? Qt::Checked
                         : value == ui::vbGrayed ? Qt::PartiallyChecked
                                                 : Qt::Unchecked);
}

void CheckBox::press() {
    // Inside a disabled frame isEnabled() is false even while the control's own Enabled is True.
    if (box()->isEnabled() && Visible()) box()->click();
}

}  // namespace controls
