/*
 * Steps a whole number between two limits from a pair of arrow buttons. Arrow clicks and the Up
 * and Down keys run stepUp or stepDown inside raiseEvent. The steps and the range and value
 * setters store through moveTo, which raises Change only when the value differs. UpDownControl
 * passes the three callbacks on as events of the window's control.
 */
#include "platform/controls/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

#include "platform/controls/KeyCodes.h"
#include "platform/vb/Error.h"

namespace controls {

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows never take the focus, so the keys keep arriving at the spinner's keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

[[noreturn]] void refuse() { vb::raise(errInvalidPropertyValue, QStringLiteral("Invalid property value")); }

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow)), down_(arrowButton(this, Qt::DownArrow)) {
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, [this] { raiseEvent(this, [this] { stepUp(); }); });
    connect(down_, &QToolButton::clicked, this, [this] { raiseEvent(this, [this] { stepDown(); }); });
    resize(17, 20);
}

void UpDown::setValue(int32_t value) {
    if (value < min_ || value > max_) refuse();
    moveTo(value);
}

// A minimum above the maximum pulls the maximum up with it: from 0 to 10, setMin(12) gives 12 to
// 12 and moves the value to 12.
void UpDown::setMin(int32_t min) {
    min_ = min;
    max_ = std::max(max_, min_);
    moveTo(std::clamp(value_, min_, max_));
}

void UpDown::setMax(int32_t max) {
    max_ = max;
    min_ = std::min(min_, max_);
    moveTo(std::clamp(value_, min_, max_));
}

void UpDown::setIncrement(int32_t increment) {
    if (increment < 1) refuse();
    increment_ = increment;
}

void UpDown::moveTo(int32_t value) {
    if (value == value_) return;
    // Stored before the callback, so that a Change handler reads the new value.
    value_ = value;
    if (Change) Change();
}

void UpDown::stepUp() {
    // The sum is taken in 64 bits, as it could overflow 32 near the limits. With value 9,
    // increment 3 and maximum 10, next is 12, so the value becomes 10, or the minimum when
    // wrapping.
    const int64_t next = int64_t{value_} + increment_;
    moveTo(next <= max_ ? static_cast<int32_t>(next) : wrap_ ? min_ : max_);
    if (UpClick) UpClick();
}

void UpDown::stepDown() {
    const int64_t next = int64_t{value_} - increment_;
    moveTo(next >= min_ ? static_cast<int32_t>(next) : wrap_ ? max_ : min_);
    if (DownClick) DownClick();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        raiseEvent(this, [this] { stepUp(); });
    } else if (event->key() == Qt::Key_Down) {
        raiseEvent(this, [this] { stepDown(); });
    } else {
        QWidget::keyPressEvent(event);
    }
}

void UpDown::resizeEvent(QResizeEvent*) {
    // An odd height gives the spare pixel to the lower arrow: 21 splits into 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

std::unique_ptr<ui::Control> makeUpDown(QWidget* parent, const ui::Props&) {
    return std::make_unique<UpDownControl>(parent);
}

UpDownControl::UpDownControl(QWidget* parent) : Control(new UpDown(parent)) {
    spinner()->Change = [this] { raise(&ui::Events::Change); };
    spinner()->UpClick = [this] { raise(&ui::Events::UpClick); };
    spinner()->DownClick = [this] { raise(&ui::Events::DownClick); };
}

void UpDownControl::applyDesign(const ui::Props& props) {
    Control::applyDesign(props);
    // A row whose max is not above its min keeps the spinner's own range of 0 to 10.
    if (props.max > props.min) {
        spinner()->setMax(props.max);
        spinner()->setMin(props.min);
    }
}

}  // namespace controls
