/*
 * Builds shared design entries for the blood bank windows, reads a request's saved row and numbers
 * a window's controls for the Tab key. The design functions return plain descriptions that a
 * window adds to its own design, while orderTabs works on the finished window and needs the
 * controls to exist.
 */
#include "windows/bloodbank/SavedResult.h"

#include "core/Database.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"

namespace bloodbank {

ui::Entry caption(const QString& name, int index, const QString& text, const Place& place, Look look) {
    // Bold covers both Bold and Heading, but centring and the two colours belong to a heading;
    // otherwise the colours stay unset.
    const bool heading = look == Look::Heading;
    return ui::Entry(name, index, ui::Label,
                     {.caption = text,
                      .left = place.left,
                      .top = place.top,
                      .width = place.width,
                      .height = 255,
                      .container = place.container,
                      .alignment = heading ? 2 : 0,
                      .fontBold = look != Look::Plain,
                      .foreColor = heading ? std::optional<ui::Color>(white) : std::nullopt,
                      .backColor = heading ? std::optional<ui::Color>(navy) : std::nullopt});
}

ui::Design buttonColumn(int left, int exitTop) {
    namespace f = core::frame;
    const f::ButtonStyle medTech{&ui::Button, f::Captions::Standard};
    const f::ButtonStyle clerk{&ui::FlatButton, f::Captions::Standard};
    auto inFrame = [](int top) {
        return ui::Props{.left = 90,
                         .top = top,
                         .width = 1920,
                         .height = 615,
                         .container = "fraMedTech",
                         .fontBold = true};
    };
    // These buttons sit on the form itself, so the column's left edge is added; the framed ones
    // count from the frame, whose 2100 width leaves 90 on either side of 1920.
    auto below = [left](int top) {
        return ui::Props{.left = left + 90, .top = top, .width = 1920, .height = 615, .fontBold = true};
    };
    return {f::medTechFrame({.left = left, .top = 60, .width = 2100, .height = 1740, .fontBold = true}),
            f::verifyButton(medTech, inFrame(300)), f::printButton(medTech, inFrame(1020)),
            f::saveButton(clerk, below(1920)), f::exitButton(1, clerk, below(exitTop))};
}

ado::Recordset savedResult(core::Session& session, const QString& procedure) {
    return core::call(procedure, {session.RequestInfo.RequestNum});
}

// Indices are given in rising order, so a control placed later does not push back one already set.
void orderTabs(ui::Form& window, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i) window.control(names[i]).setTabIndex(i);
}

}  // namespace bloodbank
