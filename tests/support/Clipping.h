#pragma once
// The check that a window draws without clipping, for every window's tests.
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {
class Form;
}

namespace testsupport {

// Loads and shows the window and lists what does not fit: a shown control outside its container,
// a label whose text (wrapped at words, as the runtime wraps a label) needs more room than its
// box, a button caption (on its own lines) that does not fit the room its style leaves beside a
// check box's or option button's indicator, inside a push button's bevel or beside its picture,
// and a text box or combo box too low for its font or too narrow for the text it shows. Controls the design
// hides are measured too, since code shows them; a control placed wholly outside its container (out of sight
// by design) is not a clipped one. `loaded` runs after the load, before the window is measured (to show what
// code would show). With QUILLET_SCREENSHOT_DIR set, the window is saved as <name>.png there.
using AfterLoad = std::function<void(ui::Form&)>;
// Controls named in `outOfSight` are placed out of sight on purpose and not measured.
QStringList clippedTexts(ui::Form& w, const QString& name, const AfterLoad& loaded = {},
                         const QStringList& outOfSight = {});

// The same as a test expectation: one failure per clipped control.
void expectDrawnWithoutClipping(ui::Form& w, const QString& name, const AfterLoad& loaded = {},
                                const QStringList& outOfSight = {});

}  // namespace testsupport
