#pragma once
// Small routines the result windows share: selecting the focused text, filtering typed keys,
// the clerk rule, the Save/Verify/Print buttons, the result-inquiry viewer and the form scaling.
// The routines that take a window reach its controls by name.
#include <QString>
#include <cstdint>

#include "platform/com/Variant.h"
#include "platform/ui/Form.h"

namespace core {

// Selects the whole text of the active window's focused control when it is a plain text box.
void Select_ActiveText();

// KeyAscii when its character (in either case) is in Allowed, or backspace with AllowBackspace;
// otherwise a beep and 0.
int16_t Filter_Key(int16_t& KeyAscii, QString& Allowed, bool& AllowBackspace);

// fraMedTech is enabled for a user who is not a clerk and disabled for a clerk.
void Apply_MT_Rights(ui::Form& window);

// Sets Enabled of cmdPrint, cmdVerify and cmdSave, in that order; a missing one raises the
// runtime's error, the ones before it already changed.
void Enable_Buttons(ui::Form& window, bool& Enabled);

// Opens the suite's result-inquiry viewer for the patient; any failure shows "Unable to load
// Result Viewer.".
void Show_ResultViewer(QString& IdNumber, QString& UserId, QString& HospitalNumber, QString& CSNumber);

// The windows pass their own name as text, which has none of a window's members, so nothing
// changes; the scaling of a real window is not built, as no caller passes one.
void Resize_Form(const com::Variant& window);

}  // namespace core
