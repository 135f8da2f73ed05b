/*
 * Adds a reagent picker and an item grid to a result window, fills both from the database, and
 * turns the grid into stock-card lines during a save. The combo's text is looked up to give
 * ChosenReagentCode, that code fetches the items, and the posting later reads the grid cells
 * instead of querying again, so what the cells hold is what gets posted. One check for an earlier
 * charge serves loading, redisplay and posting. The label and combo start hidden, and only
 * Load_Reagents reveals them.
 */
#include "windows/reagents/ReagentPanel.h"

#include "core/Database.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/StockCard.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "suite/ItemGrid.h"

namespace reagents {

// Headings start at column 1 but widths start at column 0, so "Code" goes with 700, not with 100.
const ItemLayout reagentItems{
    {"Code", "Description", "Unit", "Qty", "Price", "Amount", "Supplier"},
    {100, 700, 3500, 1000, 500, 800, 800, 2500},
    "ReagentCode",
    "Suppliername",
};

const QString reagentCodeLookup =
    QStringLiteral("SELECT reagentcode FROM Build_file..TbCoLabReagents WHERE Reagent = ?");

namespace {

const QString kCheck = QStringLiteral("Lab_CheckReagents");
const QString kRetrieve = QStringLiteral("LABORATORY..Lab_Inv_RetrieveReagent_PerExam");

// A grid cell's text for a column of the items query: NULL gives the empty cell.
QString cellText(const com::Variant& v) { return v.isNull() ? QString() : vb::CStr(v); }

// A quantity or amount cell: blanks count as 1, anything else must be a number.
double cellNumber(const com::Variant& cell) {
    const QString text = vb::Trim(vb::CStr(cell));
    return text.isEmpty() ? 1.0 : vb::CDbl(com::Variant(text));
}

}  // namespace

// The caller's table comes first and the panel's four controls follow, with the frame ahead of the
// grid that names it as container. The combo's handler is a ReagentWindow member, so the table
// suits only windows derived from that class.
ui::Design withPanel(ui::Design design, const ui::FormProps& props, const PanelConfig& panel) {
    design.push_back({"lblLabels",
                      panel.labelIndex,
                      ui::Label,
                      {.caption = "Machine/Reagent used :",
                       .left = panel.label.left,
                       .top = panel.label.top,
                       .width = panel.label.width,
                       .height = panel.label.height,
                       .container = panel.container,
                       .visible = false,
                       .foreColor = panel.labelFore,
                       .backColor = panel.labelBack,
                       .borderStyle = 1}});
    design.push_back({"cboReagent",
                      ui::ComboBox,
                      {.left = panel.combo.left,
                       .top = panel.combo.top,
                       .width = panel.combo.width,
                       .height = panel.combo.height,
                       .container = panel.container,
                       .visible = false,
                       .style = 0},
                      {.Click = &ReagentWindow::cboReagent_Click}});
    // Below the window's lower edge, so the user never sees the grid.
    design.push_back({"frmReagent",
                      ui::Frame,
                      {.caption = "Reagent List",
                       .left = 0,
                       .top = props.height,
                       .width = std::max(props.width, 3000),
                       .height = 2400,
                       .visible = !panel.frameHidden,
                       .enabled = false}});
    // The frame is at least 3000 wide and the grid keeps 120 free on either side: a window 2000
    // wide gets a 3000 frame and a 2760 grid.
    design.push_back({"grdReagent",
                      ui::ItemGrid,
                      {.left = 120,
                       .top = 240,
                       .width = std::max(props.width, 3000) - 240,
                       .height = 2040,
                       .container = "frmReagent"}});
    return design;
}

// The base class is built before panel_, so withPanel must be given the parameter; panel_ is not
// yet initialised at that point.
ReagentWindow::ReagentWindow(core::Session& session, QString name, ui::FormProps props, ui::Design design,
                             PanelConfig panel)
    : SavingWindow(session, std::move(name), props, withPanel(std::move(design), props, panel)),
      panel_(panel) {}

controls::ComboBox& ReagentWindow::cboReagent() { return control<controls::ComboBox>("cboReagent"); }

suite::ItemGrid& ReagentWindow::grdReagent() { return control<suite::ItemGrid>("grdReagent"); }

// The name carries the same index that withPanel gave the label, so the default 19 yields
// "lblLabels(19)".
ui::Control& ReagentWindow::reagentLabel() {
    return control(QStringLiteral("lblLabels(%1)").arg(panel_.labelIndex));
}

// The two arguments match the charge slip and the "L" reference that Post_Reagent_Use writes; a
// change to either format must be made in both places.
ado::Recordset ReagentWindow::chargedCheck() const {
    const core::RequestInfo& r = session.RequestInfo;
    return core::call(kCheck, {r.RefNum, QStringLiteral("L") + r.RequestNum});
}

// A host that overrides this changes only what Load_Reagent_Items asks for; the list in
// Load_Reagents uses its own fixed mode.
ReagentWindow::ItemsQuery ReagentWindow::itemsQuery() const {
    return {QStringLiteral("1"), vb::Trim(session.RequestInfo.Code)};
}

// Shows the reagent already charged once, or else lists the examination's reagents.
void ReagentWindow::Load_Reagents() {
    if (vb::Trim(session.ReagentInfo.ReagentCode).isEmpty()) return;
    ado::Recordset charged = chargedCheck();
    // Exactly one charged row shows its name; none, or several, goes to the list instead.
    if (charged.RecordCount() == 1) {
        cboReagent().setText(charged(panel_.chargedColumn).toText());
        cboReagent().setVisible(true);
        reagentLabel().setVisible(true);
    } else {
        ado::Recordset list = core::call(kRetrieve, {QStringLiteral("3"), session.RequestInfo.Code, QString(),
                                                     session.ReagentInfo.ReagentCode2});
        const int n = list.RecordCount();
        if (n > 0) {
            // Names are appended without emptying the combo, so this is meant to run once per
            // window. Nothing is selected here: the grid waits for a click or for
            // Check_Charged_Reagent.
            for (; !list.Eof(); list.MoveNext()) cboReagent().AddItem(vb::CStr(list("Reagent")));
            if (n >= 2) ui::MsgBox(QStringLiteral("Exam has more than one Item/Reagent!"), ui::vbOKOnly);
            cboReagent().setVisible(true);
            reagentLabel().setVisible(true);
        }
    }
}

// The code of the reagent named by the combo's text. A name the master no longer has leaves the
// panel empty instead of failing the caller: no chosen code and no items.
void ReagentWindow::Select_Reagent() {
    const ado::Recordset rs = core::query(reagentCodeLookup, {cboReagent().Text()});
    // A row whose code is NULL counts as not found, and if several rows match, the first one
    // decides.
    const bool found = rs.RecordCount() > 0 && !rs("ReagentCode").isNull();
    // Set before the items are loaded, because Load_Reagent_Items passes this code to its query.
    ChosenReagentCode = found ? rs("ReagentCode").toString() : QString();
    if (found) {
        Load_Reagent_Items();
    } else {
        blankItemRows();
    }
}

// Keeps the heading row and the grid's size. Rows left without an item code are skipped by
// Post_Reagent_Use, so blanking is enough to prevent posting.
void ReagentWindow::blankItemRows() {
    suite::ItemGrid& grid = grdReagent();
    for (int16_t r = 1; r < grid.Rows(); ++r)
        for (int16_t c = 1; c <= 7; ++c) grid.SetCellText(r, c, QString());
}

void ReagentWindow::Load_Reagent_Items() {
    const ItemsQuery q = itemsQuery();
    ado::Recordset rs = core::call(kRetrieve, {q.mode, q.key, QString(), vb::Trim(ChosenReagentCode)});
    const int n = rs.RecordCount();
    if (n == 0) {
        blankItemRows();
    } else {
        // One extra row for the heading: 3 items give 4 rows, filled from 1 to 3. It must be set
        // before Init_Reagent_Grid, which sizes the grid from it and so drops surplus rows of a
        // longer earlier list.
        ReagentItemRows = vb::roundToInteger(n + 1.0);
        Init_Reagent_Grid();
        suite::ItemGrid& grid = grdReagent();
        const ItemLayout& layout = *panel_.items;
        for (int16_t r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
            const com::Variant quantity = rs("Quantity");
            const com::Variant amount = rs("Amount");
            grid.SetCellText(r, 1, cellText(rs(layout.codeColumn)));
            grid.SetCellText(r, 2, cellText(rs("ItemName")));
            grid.SetCellText(r, 4, cellText(quantity));
            grid.SetCellText(r, 3, cellText(rs("Unit")));
            // The query's Amount is the price of one unit and belongs under "Price"; the grid's
            // own "Amount" is the product in column 6.
            grid.SetCellText(r, 5, cellText(amount));
            const bool priced = !quantity.isNull() && !amount.isNull();
            // Quantity 2 at 12.5 gives 25. If either is NULL the cell stays empty, and cellNumber
            // later reads an empty cell as 1.
            grid.SetCellText(r, 6, priced ? vb::CStr(amount.toDouble() * quantity.toDouble()) : QString());
            grid.SetCellText(r, 7, cellText(rs(layout.lastColumn)));
        }
    }
}

// Relies on ReagentItemRows being set by the caller. Eight columns are made, of which 1 to 7 carry
// headings and data.
void ReagentWindow::Init_Reagent_Grid() {
    suite::ItemGrid& g = grdReagent();
    const ItemLayout& layout = *panel_.items;
    const auto& w = layout.widths;
    g.setStyleBits(112);
    g.setRowHeightHint(27);
    g.setHeadingVisible(true);
    g.setHeadingRows(1);
    g.setHeadingCols(0);
    g.setCols(8);
    g.setRows(ReagentItemRows);
    g.Redraw();
    g.setHeadingCols(0);
    g.Redraw();
    g.SetColWidths(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
    g.SetSelectionStyle(2, 0);
    g.SetCellStyle(1, 1, 3, QString());
    for (int16_t c = 1; c <= 7; ++c) g.SetCellText(0, c, QString::fromUtf8(layout.headings[c - 1]));
    g.SetHeadingStyle(4, 4);
    for (int16_t c : {2, 7, 3, 6, 1, 4, 5}) g.FitColumn(c);
}

// A charged request shows its first charged reagent, locked, with that reagent's items.
void ReagentWindow::Check_Charged_Reagent() {
    ado::Recordset rs = chargedCheck();
    if (rs.RecordCount() == 0) {
        // With no text in the combo, Post_Reagent_Use posts nothing until a reagent is chosen.
        cboReagent().setText(QString());
        return;
    }
    // The text has to be in place first, since Select_Reagent finds the code from it.
    cboReagent().setText(rs(panel_.chargedColumn).toText());
    cboReagent().setEnabled(false);
    Select_Reagent();
}

void ReagentWindow::cboReagent_Click() { Select_Reagent(); }

// With Posting::PerRow this does nothing, and the host must call Post_Reagent_Use itself.
void ReagentWindow::postStock(core::Save& save) {
    if (panel_.posting == Posting::BeforeCommit) Post_Reagent_Use(save);
}

// Runs on the save's connection inside its transaction, so the check also sees lines an earlier
// row of the same save posted, and a failed save takes every line with it.
void ReagentWindow::Post_Reagent_Use(core::Save& save) {
    if (cboReagent().Text().isEmpty()) return;
    if (vb::Trim(save.session.ReagentInfo.ReagentCode).isEmpty()) return;
    ado::Recordset charged = chargedCheck();
    // Any charged row stops the posting, whereas Load_Reagents looks for exactly one.
    if (charged.RecordCount() > 0) {
        return;
    }
    const core::Session& s = save.session;
    suite::ItemGrid& grid = grdReagent();
    // Counts the grid's actual rows, not ReagentItemRows, which keeps its old value when a reagent
    // has no items.
    const int16_t rows = grid.Rows();
    for (int16_t r = 1; r < rows; ++r) {
        QString itemCode = vb::Trim(vb::CStr(grid.CellText(r, 1)));
        double quantity = cellNumber(grid.CellText(r, 4));
        double amount = cellNumber(grid.CellText(r, 6));
        if (itemCode.isEmpty()) continue;

        // These locals are created afresh for each row, so nothing the call might do to its
        // arguments carries over to the next item.
        QString document = QStringLiteral("M") + ChosenReagentCode;
        QString reference = QStringLiteral("L") + s.RequestInfo.RequestNum;
        QString date = vb::storedDateTime(vb::Today());
        QString chargeSlip = s.RequestInfo.RefNum;
        // Cost goes in as zero; the amount passed is column 6, the total for the line and not the
        // unit price.
        double cost = 0;
        QString employee = s.HostSettings.EmployeeCode, employee2 = employee;
        QString frequency = QStringLiteral("PRN");
        QString from = s.ReagentInfo.LocationID, to = from;
        QString patientType = QStringLiteral("OPD");
        int16_t units = 1;
        com::Variant tranType(QStringLiteral("CS"));
        QString tranCode = QStringLiteral("CS");
        // The digits in the e and f names give the argument's position in the Add_StockCard call:
        // e18 is the 18th, movement the 19th, issue the 22nd. Keep them aligned when editing the
        // list.
        QString e18, e20, e21, e25, e27, e28, e29, e31, e32, e33;
        QString movement = QStringLiteral("D");
        QString issue = QStringLiteral("I");
        int16_t f23 = 0, f24 = 1, f26 = 0, f30 = 0;
        core::Add_StockCard(document, reference, itemCode, date, chargeSlip, quantity, cost, amount, employee,
                            frequency, employee2, from, to, patientType, units, tranType, tranCode, e18,
                            movement, e20, e21, issue, f23, f24, e25, f26, e27, e28, e29, f30, e31, e32, e33);
    }
}

}  // namespace reagents
