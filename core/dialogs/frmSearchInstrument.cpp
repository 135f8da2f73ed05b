/*
 * Lists the instrument table in a grid and keeps three values of the chosen row for the caller to
 * read after the dialog closes. Each load clears picked_ and loadedRows_ but not the kept values,
 * so those can date from an earlier use. Select and double-click share pickCurrentRow, which
 * closes the dialog whether or not there was a row to take.
 */
#include "core/dialogs/frmSearchInstrument.h"

#include "core/Database.h"
#include "core/Session.h"
#include "core/dialogs/DialogDesign.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Kinds.h"
#include "platform/vb/Strings.h"

namespace core {

ui::Design frmSearchInstrument::design() {
    using W = frmSearchInstrument;
    return {
        dialogTitle("lblHeader", "Search Instrument", 4500),
        {"grdInstrument",
         ui::FlexGrid,
         {.left = 120,
          .top = 660,
          .width = 7815,
          .height = 3855,
          .rows = 2,
          .cols = 2,
          .fixedRows = 1,
          .fixedCols = 1},
         {.DblClick = &W::grdInstrument_DblClick}},
        {"cmdSelect",
         ui::Button,
         {.caption = "&Select", .left = 5160, .top = 4635, .width = 1335, .height = 375},
         {.Click = &W::cmdSelect_Click}},
        {"cmdClose",
         ui::Button,
         {.caption = "&Close", .left = 6600, .top = 4635, .width = 1335, .height = 375},
         {.Click = &W::cmdClose_Click}},
    };
}

namespace {

controls::FlexGrid& grid(ui::Form& w) {
    return *w.control<controls::FlexGridControl>("grdInstrument").grid();
}

}  // namespace

frmSearchInstrument::frmSearchInstrument(Session& session)
    : Form("frmSearchInstrument", {.caption = "Search Instrument", .width = 8055, .height = 5130}, design()),
      session_(session) {}

void frmSearchInstrument::Form_Load() {
    picked_ = false;
    loadedRows_ = false;
    // A failing query shows its error and leaves the list empty; Close still works.
    runGuarded([this] { Load_Instruments(); });
}

void frmSearchInstrument::Load_Instruments() {
    ado::Recordset rs = query(session_.connection(), "select * from LABORATORY.dbo.tbLabInstrumentName");
    if (rs.RecordCount() > 0) {
        // Binding comes before formatting: the design has just two columns, and the widths are set
        // for columns that the recordset brings.
        grid(*this).bindRecordset(rs);
        Format_Instrument_Grid();
        // Set last, so a query, binding or formatting step that throws leaves it false and nothing
        // can be picked from a half-prepared grid.
        loadedRows_ = true;
    }
    rs.Close();
}

void frmSearchInstrument::Format_Instrument_Grid() {
    controls::FlexGrid& g = grid(*this);
    g.setColWidth(0, 100);
    g.setColWidth(1, 2500);
    g.setColWidth(2, 0);  // the name is not shown
}

void frmSearchInstrument::grdInstrument_DblClick() { pickCurrentRow(); }
void frmSearchInstrument::cmdSelect_Click() { pickCurrentRow(); }
void frmSearchInstrument::cmdClose_Click() { Unload(); }

void frmSearchInstrument::pickCurrentRow() {
    // With no instrument listed there is nothing to pick: the last pick stays.
    if (loadedRows_) {
        const controls::FlexGrid& g = grid(*this);
        const int32_t r = g.Row();
        // Columns are read by position and the query selects every field, so changing the order of
        // the table's columns would change what is picked. Only the ID is trimmed. Column 2 can
        // still be read although its width is 0.
        InstrumentID_ = vb::Trim(g.TextMatrix(r, 1));
        InstrumentName_ = g.TextMatrix(r, 2);
        ReagentCode_ = g.TextMatrix(r, 7);
        picked_ = true;
    }
    Unload();
}

}  // namespace core
