#pragma once
// The option button: one of the option buttons of its container is selected; selecting one
// raises its Click.
#include <QRadioButton>

#include "platform/controls/Control.h"

namespace controls {

class OptionButton : public ui::Control {
public:
    explicit OptionButton(QWidget* parent);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Value() const;
    void setValue(bool value);
    void press() override;
    QRadioButton* button() const;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    QString caption_;
};

}  // namespace controls
