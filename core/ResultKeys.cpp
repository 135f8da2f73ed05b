/*
 * Handles keys by rewriting the code passed by reference, with 0 standing for a key already taken.
 */
#include "core/ResultKeys.h"

#include "core/Session.h"
#include "core/WindowUtilities.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"

namespace core {

void Enter_As_Tab(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    ui::SendKeys("{TAB}");
}

ui::Events enterMovesOn() {
    return {.KeyPress = [](int& KeyAscii) { Enter_As_Tab(KeyAscii); }};
}

void Preview_KeyDown(Session& session, int& KeyCode, int Shift) {
    if (KeyCode != 'I' || Shift != ui::vbCtrlMask) return;
    KeyCode = 0;
    QString csNumber;
    Show_ResultViewer(session.RequestInfo.IdNum, session.HostSettings.EmployeeCode,
                      session.RequestInfo.HospNum, csNumber);
}

void Preview_KeyPress(int& KeyAscii) {
    if (KeyAscii == '\'') KeyAscii = '`';
}

}  // namespace core
