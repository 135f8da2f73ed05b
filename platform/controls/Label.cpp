#include "platform/controls/Label.h"

#include "platform/controls/Kinds.h"

namespace controls {

std::unique_ptr<ui::Control> makeLabel(QWidget* parent, const ui::Props&) {
    return std::make_unique<Label>(parent);
}

namespace {
// The caption of a label without a control to give the focus to: "&" marks an access key and
// is not shown; "&&" shows one "&".
QString shown(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}
}  // namespace

Label::Label(QWidget* parent) : Control(new QLabel(parent)) {
    label()->setWordWrap(true);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    raiseMouseClicks();
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    setAlignment(p.alignment);
    setCaption(p.caption);
    if (p.borderStyle == 1) label()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    // With a control to give the focus to, Qt underlines the access key and handles it.
    label()->setText(label()->buddy() ? caption : shown(caption));
}

void Label::setAccessTarget(QWidget* next) {
    label()->setBuddy(next);
    setCaption(caption_);
}

void Label::setAlignment(int alignment) {
    alignment_ = alignment;
    const Qt::Alignment h = alignment == 1   ? Qt::AlignRight
                            : alignment == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
    label()->setAlignment(h | Qt::AlignTop);
}

}  // namespace controls
