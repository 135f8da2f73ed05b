#pragma once
// The label: a caption (an "&" marks an access key and is not shown).
#include <QLabel>

#include "platform/controls/Control.h"

namespace controls {

class Label : public ui::Control {
public:
    explicit Label(QWidget* parent);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0 left, 1 right, 2 centre
    bool takesFocus() const override { return false; }
    void setAccessTarget(QWidget* next) override;
    QLabel* label() const;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    QString caption_;
    int alignment_ = 0;
};

}  // namespace controls
