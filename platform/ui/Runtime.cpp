/*
 * Carries out the global statements on top of Qt. Message boxes and beeps go to the current
 * Interaction, while queued Tabs become key events for the widget that has the focus when they
 * fire. The settings folder, application path and screen size are worked out anew on every call,
 * and a value set by the program wins over the default. Those set values sit in function-local
 * statics shared by the setters and getters.
 */
#include "platform/ui/Runtime.h"

#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include "platform/ui/Interaction.h"

namespace ui {

namespace {
// Built on first use, so a setter may run before this unit's globals exist. An empty string means
// no override.
QString& settingsOverride() {
    static QString folder;
    return folder;
}
QString& appPathOverride() {
    static QString folder;
    return folder;
}
QSize& screenOverride() {
    static QSize size;
    return size;
}

// The folder holding the component's library (the runtime's App.Path of an in-process server).
QString libraryFolder() {
    // Looking up this function's own address finds the library it was linked into, even when the
    // host executable lives in another folder.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

void sendTab() {
    // The Tab reaches whatever holds the focus once the handler that sent it has returned.
    QWidget* target = QApplication::focusWidget();
    // With no active window Qt reports no focus widget, but a modal dialog still remembers its
    // own.
    if (!target) {
        if (QWidget* modal = QApplication::activeModalWidget()) target = modal->focusWidget();
    }
    if (!target) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, "\t");
    QApplication::sendEvent(target, &press);
    // The press may have moved the focus or destroyed the target, so the focus is read again for
    // the release.
    if (QApplication::focusWidget()) QApplication::sendEvent(QApplication::focusWidget(), &release);
}
}  // namespace

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    MessageBox box;
    box.text = prompt;
    box.title = title.isEmpty() ? App::Title() : title;
    // The three masks split one number: 0x124 gives buttons 4, icon 0x20 and default button 1,
    // counted from zero.
    box.buttons = buttons & 0x7;
    box.icon = buttons & 0x70;
    box.defaultButton = (buttons & 0x300) >> 8;
    return Interaction::current().messageBox(box);
}

void Beep() { Interaction::current().beep(); }

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void SendKeys(const QString& keys) {
    const int tabs = keys.count("{TAB}", Qt::CaseInsensitive);
    // Each Tab looks up the focus when its own timer fires, so the second of two starts from the
    // control the first one reached.
    for (int i = 0; i < tabs; ++i) QTimer::singleShot(0, qApp, &sendTab);
}

QString settingsFolder() {
    if (!settingsOverride().isEmpty()) return settingsOverride();
    const QString env = qEnvironmentVariable("QUILLET_SETTINGS_DIR");
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void setSettingsFolder(const QString& folder) { settingsOverride() = folder; }

QString settingsFile(const QString& appName) { return QDir(settingsFolder()).filePath(appName + ".ini"); }

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    const QString file = settingsFile(appName);
    if (!QFileInfo::exists(file)) return defaultValue;
    QSettings store(file, QSettings::IniFormat);
    const QVariant value = store.value(section + "/" + key);
    // A key stored with an empty value is still valid and gives an empty string, not the default.
    return value.isValid() ? value.toString() : defaultValue;
}

namespace App {
QString Path() {
    if (!appPathOverride().isEmpty()) return appPathOverride();
    const QString env = qEnvironmentVariable("QUILLET_APP_PATH");
    return env.isEmpty() ? libraryFolder() : env;
}
void setPath(const QString& folder) { appPathOverride() = folder; }
QString Title() { return QGuiApplication::applicationDisplayName(); }
}  // namespace App

namespace Screen {
namespace {
QSize pixels() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}
}  // namespace
int Width() {
    // QSize counts as empty when either side is zero or less, which is how 0, 0 clears the
    // override. The override is already in twips and is not scaled.
    if (!screenOverride().isEmpty()) return screenOverride().width();
    return pixels().width() * twipsPerPixel;
}
int Height() {
    if (!screenOverride().isEmpty()) return screenOverride().height();
    return pixels().height() * twipsPerPixel;
}
void setSize(int widthTwips, int heightTwips) { screenOverride() = QSize(widthTwips, heightTwips); }
}  // namespace Screen

}  // namespace ui
