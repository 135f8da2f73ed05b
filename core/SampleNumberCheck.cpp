/*
 * Checks a number box as the user leaves it: blank text cancels the move with a message, filled
 * text may redirect the focus.
 */
#include "core/SampleNumberCheck.h"

#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Strings.h"

namespace core {

void Check_SampleNumber(ui::Form& window, bool& Cancel, const QString& box, const QString& word,
                        const QString& next) {
    if (vb::Trim(window.control<controls::TextBox>(box).Text()).isEmpty()) {
        ui::MsgBox(QStringLiteral("You have to fill-in the %1 first.").arg(word), ui::vbInformation,
                   QStringLiteral("Incomplete Data"));
        Cancel = true;
    } else if (!next.isEmpty() && window.hasControl(next) && window.control(next).Visible()) {
        // Without a visible `next` control the focus goes where the user sent it.
        window.control(next).SetFocus();
    }
}

}  // namespace core
