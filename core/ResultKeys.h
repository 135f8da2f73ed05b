#pragma once
// The keys the result windows share. Enter in a field moves on to the next field, as a Tab
// would (through the Validate guard). A window that previews keystrokes gets the two window-level
// keys from its Form_KeyDown and Form_KeyPress: Ctrl+I opens the result-inquiry viewer for the
// request's patient from any control, and an apostrophe typed in any field becomes a backquote.
//
//   void frmX::Form_KeyDown(int& KeyCode, int Shift) { core::Preview_KeyDown(session, KeyCode, Shift); }
//   void frmX::Form_KeyPress(int& KeyAscii) { core::Preview_KeyPress(KeyAscii); }
#include "platform/ui/Design.h"

namespace core {

class Session;

// Enter is taken and a Tab keystroke sent instead; other keys pass.
void Enter_As_Tab(int& KeyAscii);
// The events of a design entry whose Enter moves on.
ui::Events enterMovesOn();

// Ctrl+I: Show_ResultViewer with the patient's IdNum, the user's EmployeeCode, the HospNum and an
// empty CSNumber; the key goes no further.
void Preview_KeyDown(Session& session, int& KeyCode, int Shift);
// The apostrophe becomes a backquote.
void Preview_KeyPress(int& KeyAscii);

}  // namespace core
