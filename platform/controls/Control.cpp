/*
 * Keeps a control's runtime properties beside its Qt widget and pushes changes down to it. A
 * control is built in two steps: the constructor takes the widget, then attach() gives it the
 * window and the design entry and applies the design through the virtual applyDesign(). Until
 * live_ is set, events stay silent and a new TabIndex is merely stored. After that, raise() sends
 * events through runHandler() into the window's guarded call.
 */
#include "platform/controls/Control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <cmath>

#include "platform/ui/Form.h"

namespace ui {

namespace {
constexpr int px(int twips) { return twips / twipsPerPixel; }

// The runtime's colours hold red in the lowest byte, the reverse of the usual RRGGBB: 0x0000FF is
// red and 0xFF0000 is blue.
QColor toQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Color fromQColor(const QColor& c) {
    return Color(c.red()) | (Color(c.green()) << 8) | (Color(c.blue()) << 16);
}
}  // namespace

// 8.25 points give 11 pixels, and 10 points give 13 (13.33 rounded).
int fontPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

Control::Control(QWidget* widget) : widget_(widget) {}

namespace {
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void(bool)> clicked)
        : QObject(parent), clicked_(std::move(clicked)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            clicked_(false);
        if (e->type() == QEvent::MouseButtonDblClick) clicked_(true);
        return false;
    }

private:
    std::function<void(bool)> clicked_;
};
}  // namespace

void Control::raiseMouseClicks() {
    // The widget owns the filter. The filter returns false, so the widget still handles its mouse
    // events itself.
    widget_->installEventFilter(new ClickFilter(widget_, [this](bool twice) {
        if (twice) {
            raise(&Events::DblClick);
        } else {
            raise(&Events::Click);
        }
    }));
}

Control::~Control() {
    // The window tears controls down only after the handler that unloaded it has returned;
    // deleteLater keeps a widget alive until Qt has finished delivering its current event.
    if (widget_) {
        // widget_ is already null here if a parent widget was deleted first and took this one with
        // it. Hiding comes at once because the deletion waits for the event loop.
        widget_->hide();
        widget_->deleteLater();
    }
}

QString Control::fullName() const { return entry_->fullName(); }

// The entry is copied so that each member of a control group has its own index and full name.
// applyDesign() comes last, since it reads form_ for the default font. raise() reads entry_ before
// it tests live_, so no event may be raised before this has run.
void Control::attach(Form& form, const Entry& entry, int index) {
    form_ = &form;
    auto own = std::make_shared<Entry>(entry);
    own->index = index;
    entry_ = std::move(own);
    index_ = index;
    widget_->setObjectName(entry_->fullName());
    applyDesign(entry_->props);
}

void Control::applyDesign(const Props& p) {
    left_ = p.left;
    top_ = p.top;
    // A design size of 0 means the widget's preferred size, converted to twips.
    width_ = p.width ? p.width : widget_->sizeHint().width() * twipsPerPixel;
    height_ = p.height ? p.height : widget_->sizeHint().height() * twipsPerPixel;
    applyGeometry();
    fontName_ = p.fontName.isEmpty() ? form_->designProps().fontName : p.fontName;
    fontSize_ = p.fontSize > 0 ? p.fontSize : form_->designProps().fontSize;
    applyFont();
    if (p.fontBold) setFontBold(true);
    if (p.foreColor) setForeColor(*p.foreColor);
    if (p.backColor) setBackColor(*p.backColor);
    setVisible(p.visible);
    setEnabled(p.enabled);
    tabStop_ = p.tabStop;
    causesValidation_ = p.causesValidation;
    if (!p.toolTipText.isEmpty()) setToolTipText(p.toolTipText);
    tag_ = p.tag;
    if (!takesFocus()) {
        widget_->setFocusPolicy(Qt::NoFocus);
    } else if (!tabStop_) {
        focusWidget()->setFocusPolicy(Qt::ClickFocus);
    }
}

void Control::applyGeometry() {
    // The fields keep the exact twips, so rounding to pixels does not add up over several moves.
    widget_->setGeometry(px(left_), px(top_), std::max(1, px(width_)), std::max(1, px(height_)));
}

void Control::applyFont() {
    QFont f = widget_->font();
    f.setFamily(fontName_);
    f.setPixelSize(std::max(1, fontPixels(fontSize_)));
    // While the window builds it, a control that already inherits this font needs none of its
    // own: setting one re-resolves and notifies every child widget. Once the window runs, a
    // container's change of face or size first gives such controls inside it their own
    // (pinFontsInside), so they keep theirs as the runtime does.
    if (!live_ && !widget_->testAttribute(Qt::WA_SetFont) && f == widget_->font()) return;
    // Must run before setFont(), or the controls inside would already have inherited the new font
    // when theirs is read.
    pinFontsInside();
    widget_->setFont(f);
}

void Control::pinFontsInside() {
    if (!live_) return;
    for (Control* c : form_->controls()) {
        QWidget* w = c->widget();
        if (c != this && w && w->parentWidget() == widget_ && !w->testAttribute(Qt::WA_SetFont)) {
            QFont f = w->font();
            // Setting the same face and size again is not idle: it marks them in the QFont as
            // explicitly set, which stops the control from inheriting them.
            f.setFamily(f.family());
            f.setPixelSize(f.pixelSize());
            w->setFont(f);
        }
    }
}

void Control::setLeft(int twips) { Move(twips, top_); }
void Control::setTop(int twips) { Move(left_, twips); }
void Control::setWidth(int twips) { Move(left_, top_, twips); }
void Control::setHeight(int twips) { Move(left_, top_, width_, twips); }

void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    // A negative width or height, as the defaults are, keeps the present size; setLeft() and
    // setTop() rely on this.
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    applyGeometry();
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void Control::setTabIndex(int index) {
    if (!live_) {
        tabIndex_ = index;
        return;
    }
    form_->moveInTabOrder(*this, index);
}

void Control::setTabStop(bool tabStop) {
    tabStop_ = tabStop;
    if (takesFocus()) focusWidget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

QString Control::ToolTipText() const { return widget_->toolTip(); }
void Control::setToolTipText(const QString& text) { widget_->setToolTip(text); }

QString Control::FontName() const { return fontName_; }
void Control::setFontName(const QString& name) {
    fontName_ = name;
    applyFont();
}
void Control::setFontSize(double points) {
    fontSize_ = points;
    applyFont();
}
bool Control::FontBold() const { return widget_->font().bold(); }
void Control::setFontBold(bool bold) {
    QFont f = widget_->font();
    f.setBold(bold);
    widget_->setFont(f);
}

Color Control::ForeColor() const { return fromQColor(widget_->palette().color(widget_->foregroundRole())); }
void Control::setForeColor(Color color) {
    QPalette p = widget_->palette();
    // Widgets paint text with different palette roles, WindowText for a label, Text for an edit
    // field and ButtonText for a button, so all three are set.
    p.setColor(QPalette::WindowText, toQColor(color));
    p.setColor(QPalette::Text, toQColor(color));
    p.setColor(QPalette::ButtonText, toQColor(color));
    widget_->setPalette(p);
}
Color Control::BackColor() const { return fromQColor(widget_->palette().color(widget_->backgroundRole())); }
void Control::setBackColor(Color color) {
    QPalette p = widget_->palette();
    p.setColor(QPalette::Window, toQColor(color));
    p.setColor(QPalette::Base, toQColor(color));
    p.setColor(QPalette::Button, toQColor(color));
    widget_->setPalette(p);
    widget_->setAutoFillBackground(true);
}

// isEnabled() asks Qt rather than enabled_, so a control in a disabled frame is refused too.
void Control::SetFocus() {
    // The runtime raises error 5 for a control that cannot take the focus.
    if (!takesFocus() || !visible_ || !widget_->isEnabled()) vb::raise(vb::errInvalidCall);
    focusWidget()->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
    const QWidget* f = QApplication::focusWidget();
    // An inner widget counts as well, such as the line edit of an editable combo box.
    return f && (f == widget_ || widget_->isAncestorOf(f));
}

void Control::runHandler(const std::function<void()>& handler) { form_->runGuarded(handler); }

}  // namespace ui
