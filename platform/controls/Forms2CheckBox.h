#pragma once
// The forms-package check box (MSForms.CheckBox): Caption and a Boolean Value (True when
// checked); a change of Value, by the user or by code, raises Click.
#include <QCheckBox>

#include "platform/controls/Control.h"

namespace controls {

class Forms2CheckBox : public ui::Control {
public:
    explicit Forms2CheckBox(QWidget* parent);

    QString Caption() const { return box()->text(); }
    void setCaption(const QString& caption) { box()->setText(caption); }
    bool Value() const { return box()->isChecked(); }
    void setValue(bool value) { box()->setChecked(value); }
    void press() override;
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }

protected:
    void applyDesign(const ui::Props& props) override;
};

std::unique_ptr<ui::Control> makeForms2CheckBox(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind Forms2CheckBox{"MSForms.CheckBox", &controls::makeForms2CheckBox};
}  // namespace ui
