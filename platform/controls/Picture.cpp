/*
 * Loads picture files from the application's folder into Qt labels, and draws a plain frame for
 * the shape. PictureBox puts its label inside a frame, while Image is the label itself.
 */
#include "platform/controls/Picture.h"

#include <QDir>
#include <QPixmap>

#include "platform/controls/Kinds.h"
#include "platform/ui/Runtime.h"

namespace controls {

std::unique_ptr<ui::Control> makePictureBox(QWidget* parent, const ui::Props&) {
    return std::make_unique<PictureBox>(parent);
}
std::unique_ptr<ui::Control> makeImage(QWidget* parent, const ui::Props&) {
    return std::make_unique<Image>(parent);
}
std::unique_ptr<ui::Control> makeShape(QWidget* parent, const ui::Props&) {
    return std::make_unique<Shape>(parent);
}

namespace {
QPixmap load(const QString& file) {
    // An empty name, or a file Qt cannot read, gives a null pixmap, so the control shows no
    // picture and no error is raised.
    return file.isEmpty() ? QPixmap() : QPixmap(QDir(ui::App::Path()).filePath(file));
}
}  // namespace

PictureBox::PictureBox(QWidget* parent) : Control(new QFrame(parent)) {
    auto* frame = static_cast<QFrame*>(widget());
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    image_ = new QLabel(frame);
    image_->move(0, 0);
    // At the bottom of the frame's children, the picture stays behind controls placed in the box.
    image_->lower();
    raiseMouseClicks();
}

void PictureBox::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    // Only 0 changes the border; other values keep the sunken box set by the constructor.
    if (p.borderStyle == 0) static_cast<QFrame*>(widget())->setFrameStyle(QFrame::NoFrame);
    setPicture(p.picture);
}

void PictureBox::setPicture(const QString& file) {
    picture_ = file;
    image_->setPixmap(load(file));
    // No layout manages the label, so it must be resized to each new picture by hand.
    image_->adjustSize();
}

Image::Image(QWidget* parent) : Control(new QLabel(parent)) { raiseMouseClicks(); }

void Image::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    setPicture(p.picture);
}

void Image::setPicture(const QString& file) {
    picture_ = file;
    static_cast<QLabel*>(widget())->setPixmap(load(file));
}

Shape::Shape(QWidget* parent) : Control(new QFrame(parent)) {
    static_cast<QFrame*>(widget())->setFrameStyle(QFrame::Box | QFrame::Plain);
}

}  // namespace controls
