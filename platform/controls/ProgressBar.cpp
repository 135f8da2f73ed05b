/*
 * Keeps a float range and value and maps them onto a QProgressBar with a fixed integer range.
 * Changes are checked before they are stored, then drawn.
 */
#include "platform/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/vb/Error.h"

namespace controls {

namespace {
constexpr int steps = 1000;  // the widget's own range: the bar is drawn in thousandths
[[noreturn]] void refuse() {
    vb::raise(vb::errInvalidPropertyValue, vb::errorText(vb::errInvalidPropertyValue));
}
}  // namespace

std::unique_ptr<ui::Control> makeProgressBar(QWidget* parent, const ui::Props&) {
    return std::make_unique<ProgressBar>(parent);
}

ProgressBar::ProgressBar(QWidget* parent) : Control(new QProgressBar(parent)) {
    bar()->setRange(0, steps);
    bar()->setTextVisible(false);
}

void ProgressBar::applyDesign(const ui::Props& props) {
    Control::applyDesign(props);
    // Both at 0 counts as no range given, which keeps 0 to 100.
    if (props.min != 0 || props.max != 0)
        setRange(static_cast<float>(props.min), static_cast<float>(props.max));
    draw();
}

// Bounds move one at a time: going from 0-100 to 200-300 needs setMax first, as a Min of 200 is
// refused while Max is 100.
void ProgressBar::setMin(float min) { setRange(min, max_); }
void ProgressBar::setMax(float max) { setRange(min_, max); }

void ProgressBar::setRange(float min, float max) {
    // Written as a negation so that NaN is refused as well.
    if (!(max > min)) refuse();
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    draw();
}

void ProgressBar::setValue(float value) {
    if (value < min_ || value > max_ || std::isnan(value)) refuse();
    value_ = value;
    draw();
}

void ProgressBar::draw() {
    // With range 20 to 60 and value 30, 10 / 40 * 1000 gives 250. setRange keeps the divisor above
    // zero.
    bar()->setValue(static_cast<int>(std::lround((value_ - min_) / (max_ - min_) * steps)));
}

}  // namespace controls
