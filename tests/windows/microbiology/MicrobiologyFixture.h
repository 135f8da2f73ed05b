#pragma once
// The world of the microbiology windows' tests: the result window fixture, plus the texts, pickers
// and check marks of a window, a reagent with one inventory item for the panel windows, and the
// report printed from the viewer read back from its PDF.
#include <QDir>
#include <QTest>

#include "core/FieldMap.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/OptionButton.h"
#include "platform/ui/Runtime.h"
#include "support/PdfText.h"
#include "support/ResultWindowFixture.h"

namespace microbiologytest {

class MicrobiologyTest : public testsupport::ResultWindowTest {
protected:
    static QString text(ui::Form& w, const QString& name) { return core::controlText(w, name); }
    static vb::Date picker(ui::Form& w, const QString& name) {
        return w.control<controls::DTPickerControl>(name).picker()->Value();
    }
    static bool checked(ui::Form& w, const QString& name) {
        return w.control<controls::CheckBox>(name).Value() == ui::vbChecked;
    }
    static bool selected(ui::Form& w, const QString& name) {
        return w.control<controls::OptionButton>(name).Value();
    }

    static controls::FlexGrid& grid(ui::Form& w, const QString& name) {
        return *w.control<controls::FlexGridControl>(name).grid();
    }
    // A mouse click in the middle of a cell of a shown grid.
    static void clickCell(ui::Form& w, const QString& name, int r, int c) {
        controls::FlexGrid& g = grid(w, name);
        const QPoint at((g.ColPos(c) + g.ColWidth(c) / 2) / ui::twipsPerPixel,
                        (g.RowPos(r) + g.RowHeight(r) / 2) / ui::twipsPerPixel);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        User::settle();
    }

    // The examination's reagent "Stain kit" with one item, so the panel lists it.
    void seedReagent(const QString& request) {
        lab.exec(
            "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent, MachineDescription) values "
            "('RG-M', 'Stain kit', 'Stain kit')");
        lab.exec(
            "insert into Inventory..tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values "
            "('RG-M', 'Stain set', 'set', 40, 'Supplier')");
        lab.exec(
            "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) select ExamCode, "
            "'RG-M', "
            "'RG-M', 1 from tbLabRequest where RequestNum = ?",
            {request});
    }

    // Opens the request, runs `enter`, presses `button`, finishes the sign-off and prints from
    // the viewer; the printed page's text.
    QString printed(const QString& request, const QString& window, const Step& enter, const QString& button,
                    const QString& pdf) {
        lab.user.onShown(window, [&](ui::Form& w, User& u) {
            enter(w, u);
            u.press(w.control(button));
        });
        lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
        lab.user.onShown<core::frmReportViewer>(
            [](core::frmReportViewer& v, User& u) { u.press(v.control("cmdverifyPrint")); });
        lab.host->call("Show_Pelloc", request);
        return testsupport::pdfText(lab.dir.filePath("spool/" + pdf));
    }
};

}  // namespace microbiologytest
