#pragma once
// The forms-package command button: Caption ("&" marks the access key), Enabled, Visible and
// Click. A focused button is pressed by Space and by Enter; it is never a default button.
#include <QPushButton>
#include <functional>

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

}  // namespace controls
