#pragma once
// The progress bar: Min, Max and Value as single-precision numbers (0 to 100 unless the design
// gives a range), drawn as the filled share of the range. A Value outside Min to Max, or a Max not
// above Min, is refused with error 380; moving Min or Max brings Value inside the new range.
#include <QProgressBar>

#include "platform/controls/Control.h"

namespace controls {

class ProgressBar : public ui::Control {
public:
    explicit ProgressBar(QWidget* parent);

    float Min() const { return min_; }
    void setMin(float min);
    float Max() const { return max_; }
    void setMax(float max);
    float Value() const { return value_; }
    void setValue(float value);

    bool takesFocus() const override { return false; }
    QProgressBar* bar() const { return static_cast<QProgressBar*>(widget()); }

protected:
    void applyDesign(const ui::Props& props) override;

private:
    void setRange(float min, float max);
    void draw();

    float min_ = 0, max_ = 100, value_ = 0;
};

std::unique_ptr<ui::Control> makeProgressBar(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind ProgressBar{"MSComctlLib.ProgressBar", &controls::makeProgressBar};
}  // namespace ui
