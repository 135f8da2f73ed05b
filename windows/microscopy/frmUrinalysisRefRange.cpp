/*
 * Shows the reference ranges in a grid of ten rows by two sexes and writes them back as one list.
 * A single numbering holds it together: box i is field RefRange<i + 1> on loading and value i,
 * counted from 0, in the save call. Form_Load fills the boxes, cmdUpdate_Click saves them and
 * closes, and cmdExit_Click closes without a database call.
 */
#include "windows/microscopy/frmUrinalysisRefRange.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Session.h"
#include "core/dialogs/DialogDesign.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"

namespace microscopy {

namespace {

// Ten rows times two sexes; the urinalysis window has its own kRanges of 10, as it shows one sex
// at a time.
constexpr int kRanges = 20;

// The row order fixes the columns: row 0 is RefRange1 and RefRange2, row 9 is RefRange19 and
// RefRange20. kRangeColumns in the urinalysis window relies on this, so moving a row here would
// put ranges beside the wrong analyte.
const char* const kRows[10] = {
    "RBC ( /hpf )", "WBC ( /hpf )", "Bacteria ( /hpf )", "Epithelial Cells ( /hpf )", "Casts ( /hpf )",
    "RBC ( /ul )",  "WBC ( /ul )",  "Bacteria ( /ul )",  "Epithelial Cells ( /ul )",  "Casts ( /ul )"};

QString box(int i) { return QStringLiteral("txtRefRange(%1)").arg(i); }

ui::Design design() {
    auto label = [](int index, const char* caption, int left, int top, int width, int alignment = 0) {
        return ui::Entry("Label1", index, ui::Label,
                         {.caption = caption,
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = 255,
                          .alignment = alignment,
                          .fontBold = true});
    };
    ui::Design d = {
        core::dialogTitle("lblTitle", "Urinalysis Reference Range", 5310),
        label(0, "MALE", 2580, 720, 1500, 2),
        label(1, "FEMALE", 4140, 720, 1500, 2),
    };
    // Box i stands for column RefRange<i + 1>: even boxes male, odd boxes female.
    for (int row = 0; row < 10; ++row) {
        // The last five rows drop by 240 to set the /ul block apart: row 7 is at 1020 + 2730 + 240
        // = 3990, and its female box is 2 * 7 + 1 = 15, for RefRange16.
        const int top = 1020 + row * 390 + (row >= 5 ? 240 : 0);
        d.push_back(label(2 + row, kRows[row], 120, top + 30, 2400));
        for (int sex = 0; sex < 2; ++sex)
            d.push_back({"txtRefRange",
                         2 * row + sex,
                         ui::TextBox,
                         {.left = 2580 + sex * 1560, .top = top, .width = 1500, .height = 315}});
    }
    d.push_back({"cmdUpdate",
                 ui::Button,
                 {.caption = "&Update", .left = 2580, .top = 5130, .width = 1500, .height = 435},
                 {.Click = &frmUrinalysisRefRange::cmdUpdate_Click}});
    d.push_back({"cmdExit",
                 ui::Button,
                 {.caption = "E&xit", .left = 4140, .top = 5130, .width = 1500, .height = 435},
                 {.Click = &frmUrinalysisRefRange::cmdExit_Click}});
    return d;
}

}  // namespace

frmUrinalysisRefRange::frmUrinalysisRefRange(core::Session& session)
    : Form("frmUrinalysisRefRange",
           {.caption = "Urinalysis Reference Range", .width = 5790, .height = 5730, .startUpPosition = 2},
           design()),
      session_(session) {}

void frmUrinalysisRefRange::Form_Load() {
    ado::Recordset rs = core::call(QStringLiteral("LABORATORY..sp_GetUrinalysisRefRange"));
    // Without a row the boxes stay blank, and Update then saves just what has been typed since.
    if (rs.RecordCount() == 0) return;
    for (int i = 0; i < kRanges; ++i)
        core::setControlText(*this, box(i), core::fieldText(rs, QStringLiteral("RefRange%1").arg(i + 1)));
}

// All twenty as typed, empty texts included, in one transaction. A failed save says so and keeps
// the dialog open with what was typed.
void frmUrinalysisRefRange::cmdUpdate_Click() {
    QList<com::Variant> ranges;
    for (int i = 0; i < kRanges; ++i) ranges << core::controlText(*this, box(i));
    try {
        core::Transaction t(session_.connection());
        // An error thrown here skips the commit and lands in the handler, which returns before
        // Unload.
        core::call(session_.connection(), QStringLiteral("Laboratory..sp_SaveUrinalysisRefRange"), ranges);
        t.commit();
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("Data was not saved! Error: [") + e.description() + QLatin1Char(']'),
                   ui::vbCritical, QStringLiteral("Urinalysis Reference Range"));
        return;
    }
    ui::MsgBox(QStringLiteral("Referance Range Successfully Updated"), ui::vbInformation);
    Unload();
}

void frmUrinalysisRefRange::cmdExit_Click() { Unload(); }

}  // namespace microscopy
