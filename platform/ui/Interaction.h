#pragma once
// The seam every message box, modal display and pointer change goes through. Production uses
// Qt; a test installs its own (tests/support/UserScript.h) that still runs the real modal loop
// but scripts what the user does in it and answers the message boxes.
#include <QString>

class QWidget;

namespace ui {

class Form;

// A message box as the code asked for it.
struct MessageBox {
    QString text;
    QString title;          // never empty: the application's name when the code gave none
    int buttons = 0;        // vbOKOnly .. vbRetryCancel
    int icon = 0;           // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
    int defaultButton = 0;  // 0, 1 or 2 (the first, second or third button)
};

class Interaction {
public:
    virtual ~Interaction() = default;

    // Shows the box and returns the button chosen (vbOK, vbYes, ...).
    virtual int messageBox(const MessageBox& box) = 0;
    // Runs the window's modal display; returns when it ends.
    virtual void showModal(Form& form) = 0;
    // Shows the pointer (vbDefault, vbHourglass, ...) over the widget.
    virtual void setPointer(QWidget& widget, int pointer) = 0;
    virtual void beep() = 0;

    // The one in use: Qt's unless another was installed.
    static Interaction& current();
    // Installs one (nullptr restores Qt's); returns the previous one, or nullptr for Qt's.
    static Interaction* install(Interaction* interaction);
};

// Qt's own: QMessageBox, QDialog::exec, QWidget::setCursor, QApplication::beep.
class QtInteraction : public Interaction {
public:
    int messageBox(const MessageBox& box) override;
    void showModal(Form& form) override;
    void setPointer(QWidget& widget, int pointer) override;
    void beep() override;
};

}  // namespace ui
