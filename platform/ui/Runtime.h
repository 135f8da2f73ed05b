#pragma once
// The runtime's global statements and objects: MsgBox, Beep, DoEvents, SendKeys, GetSetting, App,
// Screen.
#include <QString>

#include "platform/ui/Constants.h"

namespace ui {

// MsgBox(prompt, buttons + icon + default button, title): the button chosen. Without a title
// the box shows the application's name.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});
void Beep();

// DoEvents: lets the events waiting in the queue run (input, paints, queued keys) and returns
// when none is left, as long loops do to keep the window answering.
void DoEvents();

// SendKeys: only "{TAB}" is used. The Tab is queued and reaches the focused control after the
// current handler returns, through key preview and the Validate guard like a typed one.
void SendKeys(const QString& keys);

// The per-user settings store: one INI file per application under the user's XDG config folder
// (or the folder QUILLET_SETTINGS_DIR names, or the one set below), read only. A missing key
// gives the default.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});
QString settingsFolder();
void setSettingsFolder(const QString& folder);  // empty: back to the environment or XDG
QString settingsFile(const QString& appName);

// App: Path is the folder the component's files (report templates) are read from: the folder
// of the component's library unless QUILLET_APP_PATH or setPath names another. Title is the
// application's name.
namespace App {
QString Path();
void setPath(const QString& folder);  // empty: back to the default
QString Title();
}  // namespace App

// Screen: the primary screen's size in twips; a test may set it.
namespace Screen {
int Width();
int Height();
void setSize(int widthTwips, int heightTwips);  // 0, 0: back to the primary screen
}  // namespace Screen

}  // namespace ui
