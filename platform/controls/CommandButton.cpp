/*
 * Wraps a QPushButton as the normal or the flat command button, which differ just in the flag
 * given to the constructor, and turns Qt's clicked signal, whether from mouse, keyboard or
 * press(), into the Click event.
 */
#include "platform/controls/CommandButton.h"

#include <QDir>

#include "platform/controls/Kinds.h"
#include "platform/ui/Runtime.h"

namespace controls {

std::unique_ptr<ui::Control> makeButton(QWidget* parent, const ui::Props&) {
    return std::make_unique<CommandButton>(parent, false);
}

std::unique_ptr<ui::Control> makeFlatButton(QWidget* parent, const ui::Props&) {
    return std::make_unique<CommandButton>(parent, true);
}

CommandButton::CommandButton(QWidget* parent, bool flat) : Control(new QPushButton(parent)) {
    // No button is a default one: Enter presses only a focused button (see ui::KeyRouter).
    button()->setAutoDefault(false);
    button()->setDefault(false);
    button()->setFlat(flat);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { raise(&ui::Events::Click); });
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

void CommandButton::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    setCaption(p.caption);
    cancel_ = p.cancel;
    if (!p.picture.isEmpty()) setPicture(p.picture);
}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(caption);
}

// picture_ keeps the name as given, while the icon is looked up under the App path; QDir::filePath
// leaves an absolute name unchanged.
void CommandButton::setPicture(const QString& file) {
    picture_ = file;
    if (file.isEmpty()) {
        button()->setIcon(QIcon());
        return;
    }
    button()->setIcon(QIcon(QDir(ui::App::Path()).filePath(file)));
}

bool CommandButton::Flat() const { return button()->isFlat(); }

void CommandButton::press() {
    // A button in a disabled frame fails isEnabled() whatever its own Enabled says, so nothing is
    // clicked.
    if (button()->isEnabled() && Visible()) button()->click();
}

}  // namespace controls
