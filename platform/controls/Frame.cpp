/*
 * Wraps a QGroupBox as a captioned container, created by the factory that both frame kinds share.
 */
#include "platform/controls/Frame.h"

#include "platform/controls/Kinds.h"

namespace controls {

std::unique_ptr<ui::Control> makeFrame(QWidget* parent, const ui::Props&) {
    return std::make_unique<Frame>(parent);
}

Frame::Frame(QWidget* parent) : Control(new QGroupBox(parent)) {}

QGroupBox* Frame::box() const { return static_cast<QGroupBox*>(widget()); }

void Frame::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    setCaption(p.caption);
}

void Frame::setCaption(const QString& caption) {
    // Caption() answers from this copy, so change the title only through here.
    caption_ = caption;
    box()->setTitle(caption);
}

}  // namespace controls
