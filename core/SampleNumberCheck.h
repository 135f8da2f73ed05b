#pragma once
// The sample-number check of the result windows with a sample-number box: leaving the box (Tab,
// Enter, a click elsewhere; not the exit button, which does not validate) with nothing but blanks
// in it shows "You have to fill-in the SAMPLE NUMBER first." (information icon, title
// "Incomplete Data") and keeps the focus in the box. Leaving a filled box sends the focus to the
// received date (dtSubmitted, or the window's `next` picker), wherever the user sent it, when the
// window shows that picker. The box's Validate handler calls it.
//
//   void frmX::txtAccNum_Validate(bool& Cancel) { core::Check_SampleNumber(*this, Cancel); }
#include <QString>

#include "platform/ui/Form.h"

namespace core {

// `word` names the number in the message ("ACCESSION NUMBER", "HISTOPATH NUMBER"); `next` is the
// picker a filled box hands the focus to (empty: none).
void Check_SampleNumber(ui::Form& window, bool& Cancel, const QString& box = QStringLiteral("txtAccNum"),
                        const QString& word = QStringLiteral("SAMPLE NUMBER"),
                        const QString& next = QStringLiteral("dtSubmitted"));

}  // namespace core
