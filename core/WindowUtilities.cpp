/*
 * Free functions with no state of their own: they act on the window or arguments handed in, on
 * Qt's active window, or on the session's HostSettings.
 */
#include "core/WindowUtilities.h"

#include <QApplication>

#include "core/Session.h"
#include "platform/com/Registry.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"

namespace core {

void Select_ActiveText() {
    // A dynamic_cast of null gives null, so having no active window and having one that is not a
    // ui::Form leave by the same test.
    auto* window = dynamic_cast<ui::Form*>(QApplication::activeWindow());
    if (!window) return;
    auto* text = dynamic_cast<controls::TextBox*>(window->ActiveControl());
    if (!text) return;
    text->setSelStart(0);
    text->setSelLength(static_cast<int>(text->Text().size()));
}

int16_t Filter_Key(int16_t& KeyAscii, QString& Allowed, bool& AllowBackspace) {
    // The return value carries the answer; KeyAscii itself is not written. The typed case is kept:
    // with Allowed "yn", typing n (110) compares as N and returns 110.
    QString list = Allowed.toUpper();
    if (AllowBackspace) list += QChar(8);
    const QString typed = QString(QChar(char16_t(KeyAscii))).toUpper();
    if (list.contains(typed, Qt::CaseInsensitive)) return KeyAscii;
    ui::Beep();
    return 0;
}

void Apply_MT_Rights(ui::Form& window) {
    window.control("fraMedTech").setEnabled(!session().HostSettings.Clerk);
}

void Enable_Buttons(ui::Form& window, bool& Enabled) {
    for (const char* name : {"cmdPrint", "cmdVerify", "cmdSave"}) window.control(name).setEnabled(Enabled);
}

void Show_ResultViewer(QString& IdNumber, QString& UserId, QString& HospitalNumber, QString& CSNumber) {
    try {
        // The patient values are put before Show_Results is called, and the one catch covers
        // creation, puts and call alike.
        com::ObjectPtr viewer = com::CreateObject(QStringLiteral("mossgate.labresultviewer"));
        viewer->put("Idnumber", IdNumber);
        viewer->put("UserId", UserId);
        viewer->put("HospitalNumber", HospitalNumber);
        viewer->put("CSNumber", CSNumber);
        viewer->put("ViewMode", QStringLiteral("0"));
        viewer->call("Show_Results");
    } catch (const std::exception&) {
        ui::MsgBox(QStringLiteral("Unable to load Result Viewer."), ui::vbExclamation);
    }
}

void Resize_Form(const com::Variant& window) {
    // Every step of the scaling reads a member of the window; a text has none, so each would be
    // skipped and nothing changes.
    (void)window;
}

}  // namespace core
