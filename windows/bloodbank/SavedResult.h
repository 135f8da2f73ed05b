#pragma once
// What the blood bank, coagulation, serology and blood-gas windows share beyond the result-window
// frame and the data layer of core: their window design values, captions and button column; the
// request's saved row of Lab_GetResultHcodes (picker pairs are set with core::setPickerPair),
// and a window's tab order.
#include <QString>
#include <QStringList>

#include "core/FieldMap.h"
#include "core/PickerPairs.h"
#include "core/Save.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/ui/Form.h"

namespace core {
class Session;
}

namespace bloodbank {

inline constexpr ui::Color white = 0x00FFFFFF;
inline constexpr ui::Color navy = 0x00800000;  // RGB(0, 0, 128)

// A caption: plain, bold, or a column heading (bold and centred, white on navy).
enum class Look { Plain, Bold, Heading };
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    QString container{};
};
ui::Entry caption(const QString& name, int index, const QString& text, const Place& place,
                  Look look = Look::Bold);

// The button column at the right: the Med Tech frame with Verify and Print (command buttons), then
// Save and, at `exitTop`, Exit (flat buttons, cmdExam(1), the Cancel button).
ui::Design buttonColumn(int left, int exitTop);

// The request's saved row; no row for a new result.
ado::Recordset savedResult(core::Session& session,
                           const QString& procedure = QStringLiteral("LABORATORY..Lab_GetResultHcodes"));

// Gives the named controls the tab indices 0, 1, 2, ... in this order; the others follow.
void orderTabs(ui::Form& window, const QStringList& names);

}  // namespace bloodbank
