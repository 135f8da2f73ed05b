#pragma once
// The check box: Value 0 unchecked, 1 checked, 2 grayed; a change of Value raises Click.
#include <QCheckBox>

#include "platform/controls/Control.h"
#include "platform/ui/Constants.h"

namespace controls {

class CheckBox : public ui::Control {
public:
    explicit CheckBox(QWidget* parent);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Value() const;
    void setValue(int value);  // 0, 1 or 2; others raise error 380
    void press() override;
    QCheckBox* box() const;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    QString caption_;
};

}  // namespace controls
