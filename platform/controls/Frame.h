#pragma once
// The frame: a captioned container; disabling it disables the controls inside it, while they
// keep their own Enabled. The forms-package frame (MSForms.Frame) is the same control.
#include <QGroupBox>

#include "platform/controls/Control.h"
#include "platform/controls/Kinds.h"

namespace controls {

class Frame : public ui::Control {
public:
    explicit Frame(QWidget* parent);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool takesFocus() const override { return false; }
    QGroupBox* box() const;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    QString caption_;
};

}  // namespace controls

namespace ui {
inline constexpr Kind Forms2Frame{"MSForms.Frame", &controls::makeFrame};
}  // namespace ui
