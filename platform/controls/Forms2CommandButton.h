#pragma once
// The forms-package command button: Caption ("&" marks the access key), Enabled, Visible and
// Click. A focused button is pressed by Space and by Enter; it is never a default button.
#include <QPushButton>
#include <functional>

#include "platform/controls/Control.h"

namespace controls {

class Forms2CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit Forms2CommandButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled) { QPushButton::setEnabled(enabled); }
    bool Visible() const { return !isHidden(); }
    void setVisible(bool visible) override { QPushButton::setVisible(visible); }

    std::function<void()> Click;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The forms-package button as a control of a window's design table.
class Forms2CommandButtonControl : public ui::Control {
public:
    explicit Forms2CommandButtonControl(QWidget* parent);
    Forms2CommandButton* button() const { return static_cast<Forms2CommandButton*>(widget()); }
    bool isCancel() const override { return cancel_; }
    void press() override;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    bool cancel_ = false;
};
std::unique_ptr<ui::Control> makeForms2CommandButton(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind Forms2Button{"MSForms.CommandButton", &controls::makeForms2CommandButton};
}  // namespace ui
