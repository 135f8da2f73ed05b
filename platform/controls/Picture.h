#pragma once
// The picture box (a container showing a picture), the image and the shape (a drawn rectangle).
#include <QFrame>
#include <QLabel>

#include "platform/controls/Control.h"

namespace controls {

class PictureBox : public ui::Control {
public:
    explicit PictureBox(QWidget* parent);
    QString Picture() const { return picture_; }
    void setPicture(const QString& file);  // relative to App.Path; empty: none
    bool takesFocus() const override { return false; }

protected:
    void applyDesign(const ui::Props& props) override;

private:
    QLabel* image_;
    QString picture_;
};

class Image : public ui::Control {
public:
    explicit Image(QWidget* parent);
    QString Picture() const { return picture_; }
    void setPicture(const QString& file);
    bool takesFocus() const override { return false; }

protected:
    void applyDesign(const ui::Props& props) override;

private:
    QString picture_;
};

class Shape : public ui::Control {
public:
    explicit Shape(QWidget* parent);
    bool takesFocus() const override { return false; }
};

}  // namespace controls
