/*
 * Passes message boxes, modal display, pointer changes and beeps through one replaceable object,
 * and translates the runtime's constants into Qt's buttons, icons and cursors. Callers ask
 * current() each time, so an installed object takes effect from the next call. The Qt version uses
 * the table from buttonsFor twice: to fill the box and to turn the clicked button back into a
 * result code.
 */
#include "platform/ui/Interaction.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/Constants.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {
// Not owned: whoever installs an object must keep it alive until another replaces it.
Interaction* installed = nullptr;

struct ButtonSet {
    // The order matters, since a box's defaultButton counts along this list.
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;  // Qt button, result
};

ButtonSet buttonsFor(int style) {
    using B = QMessageBox;
    switch (style) {
        case vbOKCancel:
            return {{{B::Ok, vbOK}, {B::Cancel, vbCancel}}};
        case vbAbortRetryIgnore:
            return {{{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}}};
        case vbYesNoCancel:
            return {{{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}}};
        case vbYesNo:
            return {{{B::Yes, vbYes}, {B::No, vbNo}}};
        case vbRetryCancel:
            return {{{B::Retry, vbRetry}, {B::Cancel, vbCancel}}};
        // Unknown styles also get a single OK button, so the list is never empty.
        default:
            return {{{B::Ok, vbOK}}};
    }
}

QMessageBox::Icon iconFor(int icon) {
    switch (icon) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

Qt::CursorShape cursorFor(int pointer) {
    switch (pointer) {
        case vbCrosshair:
            return Qt::CrossCursor;
        case vbIbeam:
            return Qt::IBeamCursor;
        case vbHourglass:
            return Qt::WaitCursor;
        case vbNoDrop:
            return Qt::ForbiddenCursor;
        case vbArrowHourglass:
            return Qt::BusyCursor;
        default:
            return Qt::ArrowCursor;
    }
}
}  // namespace

Interaction& Interaction::current() {
    static QtInteraction qt;
    return installed ? *installed : qt;
}

Interaction* Interaction::install(Interaction* interaction) {
    Interaction* previous = installed;
    installed = interaction;
    return previous;
}

int QtInteraction::messageBox(const MessageBox& box) {
    QMessageBox mb(iconFor(box.icon), box.title, box.text);
    const ButtonSet set = buttonsFor(box.buttons);
    QAbstractButton* escape = nullptr;
    for (size_t i = 0; i < set.buttons.size(); ++i) {
        QPushButton* b = mb.addButton(set.buttons[i].first);
        // With Yes, No and Cancel, a defaultButton of 1 selects No; a number beyond the list
        // selects none here.
        if (static_cast<int>(i) == box.defaultButton) mb.setDefaultButton(b);
        // Escape and the title bar count as Cancel, or as the only button when there is just one.
        if (set.buttons[i].second == vbCancel || set.buttons.size() == 1) escape = b;
    }
    if (escape) mb.setEscapeButton(escape);
    mb.exec();
    for (const auto& [button, result] : set.buttons)
        if (mb.clickedButton() == mb.button(button)) return result;
    // Reached when no listed button was clicked; front() is valid because the list has at least
    // one entry.
    return set.buttons.front().second;
}

void QtInteraction::showModal(Form& form) { form.exec(); }

void QtInteraction::setPointer(QWidget& widget, int pointer) {
    if (pointer == vbDefault) {
        // Removes the widget's own cursor so that it shows its parent's again, which setting an
        // arrow would not do.
        widget.unsetCursor();
    } else {
        widget.setCursor(cursorFor(pointer));
    }
}

void QtInteraction::beep() { QApplication::beep(); }

}  // namespace ui
