#pragma once
// The command button and the flat button: Caption with "&" access keys, Cancel (pressed by
// Escape), Picture. A focused button is pressed by Space and Enter; no button is a default one.
#include <QPushButton>

#include "platform/controls/Control.h"

namespace controls {

class CommandButton : public ui::Control {
public:
    CommandButton(QWidget* parent, bool flat);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Cancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }
    QString Picture() const { return picture_; }
    void setPicture(const QString& file);  // relative to App.Path; empty: none
    bool Flat() const;

    bool isCancel() const override { return cancel_; }
    bool isCommandButton() const override { return true; }
    void press() override;
    QPushButton* button() const;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    QString caption_;
    QString picture_;
    bool cancel_ = false;
};

}  // namespace controls
