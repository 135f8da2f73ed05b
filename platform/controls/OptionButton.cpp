#include "platform/controls/OptionButton.h"

#include "platform/controls/Kinds.h"

namespace controls {

std::unique_ptr<ui::Control> makeOptionButton(QWidget* parent, const ui::Props&) {
    return std::make_unique<OptionButton>(parent);
}

OptionButton::OptionButton(QWidget* parent) : Control(new QRadioButton(parent)) {
    // Option buttons of one container exclude each other (Qt's auto-exclusive siblings).
    QObject::connect(button(), &QRadioButton::toggled, button(), [this](bool on) {
        if (on) raise(&ui::Events::Click);
    });
}

QRadioButton* OptionButton::button() const { return static_cast<QRadioButton*>(widget()); }

void OptionButton::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    setCaption(p.caption);
    setValue(p.value != 0);
}

void OptionButton::setCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(caption);
}

bool OptionButton::Value() const { return button()->isChecked(); }

void OptionButton::setValue(bool value) {
    if (value) {
        button()->setChecked(true);
        return;
    }
    // Qt keeps one exclusive button checked; clearing needs the exclusivity off for a moment.
    button()->setAutoExclusive(false);
    button()->setChecked(false);
    button()->setAutoExclusive(true);
}

void OptionButton::press() {
    if (button()->isEnabled() && Visible()) button()->click();
}

}  // namespace controls
