/*
 * Runs a stored search for doctors or pathologists and turns the chosen row into a code and a
 * display text. The caller sets the search text and the kind of person before showing the dialog,
 * because Form_Load searches at once; later searches use the box's text and the same kind.
 * Double-click, Enter in the list and Select all end in pickCurrentRow, which records the pick and
 * unloads.
 */
#include "core/dialogs/frmSearchPatho.h"

#include "core/Database.h"
#include "core/Session.h"
#include "core/dialogs/DialogDesign.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Conversion.h"

namespace core {

ui::Design frmSearchPatho::design() {
    using W = frmSearchPatho;
    return {
        dialogTitle("lblHeader", "Search Doctor", 4000),
        {"fraSearch",
         ui::Frame,
         {.caption = "Search Criteria", .left = 120, .top = 600, .width = 9255, .height = 735}},
        {"txtSearch",
         ui::TextBox,
         {.left = 180, .top = 300, .width = 8895, .height = 315, .container = "fraSearch"},
         {.KeyPress = &W::txtSearch_KeyPress}},
        {"grdResults",
         ui::FlexGrid,
         {.left = 120,
          .top = 1440,
          .width = 9255,
          .height = 3975,
          .rows = 2,
          .cols = 2,
          .fixedRows = 1,
          .fixedCols = 0},
         {.DblClick = &W::grdResults_DblClick, .KeyPress = &W::grdResults_KeyPress}},
        {"cmdSelect",
         ui::Button,
         {.caption = "&Select", .left = 8040, .top = 5520, .width = 1335, .height = 375},
         {.Click = &W::cmdSelect_Click}},
    };
}

namespace {

controls::FlexGrid& grid(ui::Form& w) { return *w.control<controls::FlexGridControl>("grdResults").grid(); }

}  // namespace

frmSearchPatho::frmSearchPatho(Session& session)
    : Form("frmSearchPatho", {.caption = "Search Doctor", .width = 9495, .height = 6030, .borderStyle = 1},
           design()),
      session_(session) {}

void frmSearchPatho::setIsPathologist(const QString& text) { pathologist_ = vb::CBool(com::Variant(text)); }

void frmSearchPatho::Form_Load() {
    // Only the mark is reset; the code and text of the last pick stay until the next one replaces
    // them.
    picked_ = false;
    // A failing search shows its error and leaves the list as it is, so the user can search again.
    runGuarded([this] { Search_Doctors(SearchText_); });
}

void frmSearchPatho::Search_Doctors(const QString& searchText) {
    ado::Recordset rs =
        call(session_.connection(), "Lab_SearchDoctor", {QString(pathologist_ ? "2" : "1"), searchText});
    // A search that finds nothing does not touch the grid, so rows from an earlier search stay
    // listed and can still be picked.
    if (rs.RecordCount() > 0) {
        grid(*this).bindRecordset(rs);
        Format_Patho_Grid();
    }
    rs.Close();
}

void frmSearchPatho::Format_Patho_Grid() {
    controls::FlexGrid& g = grid(*this);
    g.setColWidth(0, 1000);
    for (int c = 1; c <= 4; ++c) g.setColWidth(c, 2000);
}

void frmSearchPatho::txtSearch_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    Search_Doctors(control<controls::TextBox>("txtSearch").Text());
}

void frmSearchPatho::grdResults_DblClick() { pickCurrentRow(); }

void frmSearchPatho::grdResults_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    // Swallows the Enter before the pick unloads the form, so the grid does not handle it too.
    KeyAscii = 0;
    pickCurrentRow();
}

void frmSearchPatho::cmdSelect_Click() { pickCurrentRow(); }

void frmSearchPatho::pickCurrentRow() {
    const controls::FlexGrid& g = grid(*this);
    try {
        const int32_t r = g.Row();
        const QString code = g.TextMatrix(r, 0);
        // Columns 2, 3 and 4 holding "Cruz", "Ana" and "R." give "PF: Cruz, Ana R.".
        const QString text =
            "PF: " + g.TextMatrix(r, 2) + ", " + g.TextMatrix(r, 3) + " " + g.TextMatrix(r, 4);
        ResultCode_ = code;
        ResultText_ = text;
    } catch (const vb::Error&) {
        // A grid without result columns (nothing was found) gives an empty pick.
        ResultCode_.clear();
        ResultText_.clear();
    }
    // Set after an empty pick as well, so a caller that sees Picked() as true may still receive an
    // empty code and text.
    picked_ = true;
    Unload();
}

}  // namespace core
