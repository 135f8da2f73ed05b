#pragma once
// The up-down spinner: a pair of arrow buttons stepping a whole-number Value between Min and Max
// by Increment, wrapping round at either end when Wrap is set. It has no buddy control; its
// handlers show the value where they want it.
#include <QWidget>
#include <cstdint>
#include <functional>

class QToolButton;

#include "platform/controls/Control.h"

namespace controls {

inline constexpr int errInvalidPropertyValue = 380;  // Invalid property value

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int32_t Value() const { return value_; }
    void setValue(int32_t value);  // a value outside Min..Max is refused (error 380)
    int32_t Min() const { return min_; }
    void setMin(int32_t min);  // the value is brought into the new range
    int32_t Max() const { return max_; }
    void setMax(int32_t max);
    int32_t Increment() const { return increment_; }
    void setIncrement(int32_t increment);  // at least 1
    bool Wrap() const { return wrap_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    bool Enabled() const { return isEnabled(); }

    // The arrows as a click or the Up and Down keys press them: the value steps (raising Change
    // when it moves), then UpClick or DownClick is raised.
    void stepUp();
    void stepDown();

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    std::function<void()> UpClick, DownClick, Change;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void moveTo(int32_t value);

    QToolButton* up_;
    QToolButton* down_;
    int32_t value_ = 0, min_ = 0, max_ = 10, increment_ = 1;
    bool wrap_ = false;
};

// The spinner as a control of a window's design table.
class UpDownControl : public ui::Control {
public:
    explicit UpDownControl(QWidget* parent);
    UpDown* spinner() const { return static_cast<UpDown*>(widget()); }

protected:
    void applyDesign(const ui::Props& props) override;
};
std::unique_ptr<ui::Control> makeUpDown(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind UpDown{"UpDown", &controls::makeUpDown};
}  // namespace ui
