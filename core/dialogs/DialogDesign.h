#pragma once
// Design pieces the component's own dialogs share.
#include <QString>

#include "platform/controls/Kinds.h"
#include "platform/ui/Design.h"

namespace core {

// A dialog's title line at its top left: Arial 15.75 pt bold, dark blue.
inline ui::Entry dialogTitle(const QString& name, const QString& caption, int width) {
    return {name,
            ui::Label,
            {.caption = caption,
             .left = 240,
             .top = 120,
             .width = width,
             .height = 420,
             .fontName = "Arial",
             .fontSize = 15.75,
             .fontBold = true,
             .foreColor = 0x00800000}};
}

}  // namespace core
