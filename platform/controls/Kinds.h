/*
 * Ties each type name in a design table to the function that builds that control. A Kind holds the
 * name and the factory's address, so code that has a Kind can create the control without including
 * its class.
 */
#pragma once
// The kinds of control a design table names (ui::TextBox, ui::Button, ...), each with its factory.
// Kinds of other control families are declared beside their classes the same way.
#include "platform/ui/Design.h"

namespace controls {
// The factories share one signature because each one's address goes into a Kind below. Frame's
// ignores its props and leaves them to applyDesign().
std::unique_ptr<ui::Control> makeTextBox(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeLabel(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeFrame(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeButton(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeFlatButton(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeComboBox(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeCheckBox(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeOptionButton(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makePictureBox(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeImage(QWidget* parent, const ui::Props& props);
std::unique_ptr<ui::Control> makeShape(QWidget* parent, const ui::Props& props);
}  // namespace controls

namespace ui {
// Being inline, each constant is one object across all the sources that include this header.
inline constexpr Kind TextBox{"TextBox", &controls::makeTextBox};
inline constexpr Kind Label{"Label", &controls::makeLabel};
// ui::Frame is this constant, while controls::Frame is the class; Forms2Frame reuses the same
// factory under another type name.
inline constexpr Kind Frame{"Frame", &controls::makeFrame};
inline constexpr Kind Button{"CommandButton", &controls::makeButton};
inline constexpr Kind FlatButton{"FlatButton", &controls::makeFlatButton};
inline constexpr Kind ComboBox{"ComboBox", &controls::makeComboBox};
inline constexpr Kind CheckBox{"CheckBox", &controls::makeCheckBox};
inline constexpr Kind OptionButton{"OptionButton", &controls::makeOptionButton};
inline constexpr Kind PictureBox{"PictureBox", &controls::makePictureBox};
inline constexpr Kind Image{"Image", &controls::makeImage};
inline constexpr Kind Shape{"Shape", &controls::makeShape};
}  // namespace ui
