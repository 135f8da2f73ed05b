/*
 * Searches the technologists and hands one back to the window that opened the list.
 * Load_MedTechList serves both the opening search and the search box, and pickCurrentRow serves
 * both ways of picking. The rows found are kept only in the grid, and a pick reads them back by
 * column number. The column order of the loader and the numbers used by the pick must therefore
 * change together.
 */
#include "core/dialogs/frmListMedTech.h"

#include "core/Database.h"
#include "core/Session.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Strings.h"

namespace core {

namespace {

// Colours are written blue, green, red from the high byte down, so 0x00800000 is a dark blue and
// not a dark red.
constexpr ui::Color navy = 0x00800000;
constexpr ui::Color shadow = 0x00C0C0C0;

}  // namespace

ui::Design frmListMedTech::design() {
    using W = frmListMedTech;
    // The two lblTitle entries share one name and differ by index. They carry the same text 15
    // twips apart in grey and navy, which gives the title a shadow.
    return {
        {"lblTitle",
         0,
         ui::Label,
         {.caption = "Med. Tech.",
          .left = 255,
          .top = 135,
          .width = 3000,
          .height = 420,
          .fontName = "Arial",
          .fontSize = 15.75,
          .fontBold = true,
          .foreColor = shadow}},
        {"lblTitle",
         1,
         ui::Label,
         {.caption = "Med. Tech.",
          .left = 240,
          .top = 120,
          .width = 3000,
          .height = 420,
          .fontName = "Arial",
          .fontSize = 15.75,
          .fontBold = true,
          .foreColor = navy}},
        {"txtSearchStr",
         ui::TextBox,
         {.left = 5760, .top = 165, .width = 3000, .height = 315},
         {.KeyPress = &W::txtSearchStr_KeyPress}},
        {"cmdSearch",
         ui::Button,
         {.caption = "&Cancel",
          .left = 8880,
          .top = 135,
          .width = 1335,
          .height = 375,
          .cancel = true,
          .causesValidation = false},
         {.Click = &W::cmdSearch_Click}},
        {"fraTable",
         ui::Frame,
         {.caption = "Medical Technology Table", .left = 120, .top = 660, .width = 10215, .height = 4695}},
        {"grdDispWindow",
         ui::FlexGrid,
         {.left = 120,
          .top = 300,
          .width = 9975,
          .height = 4275,
          .container = "fraTable",
          .rows = 2,
          .cols = 6,
          .fixedRows = 1,
          .fixedCols = 0},
         {.DblClick = &W::grdDispWindow_DblClick, .KeyPress = &W::grdDispWindow_KeyPress}},
        {"lblTotalCaption",
         ui::Label,
         {.caption = "Total Number of Medical Technologist :",
          .left = 4800,
          .top = 5475,
          .width = 4440,
          .height = 255,
          .alignment = 1}},
        {"lblTotal", ui::Label, {.caption = "0", .left = 9360, .top = 5475, .width = 855, .height = 255}},
    };
}

namespace {

controls::FlexGrid& grid(ui::Form& w) {
    return *w.control<controls::FlexGridControl>("grdDispWindow").grid();
}

}  // namespace

frmListMedTech::frmListMedTech(Session& session)
    : Form("frmListMedTech",
           {.caption = "Displayer Window", .width = 10455, .height = 5880, .borderStyle = 3}, design()),
      session_(session) {}

void frmListMedTech::Form_Load() {
    // Cleared at each load, so a use that ends in Cancel reports no pick although the getters
    // still return the earlier person.
    picked_ = false;
    // A failing search shows its error and leaves the list empty, so the user can search again.
    runGuarded([this] { Load_MedTechList(SearchText_); });
}

void frmListMedTech::Load_MedTechList(const QString& searchText) {
    controls::FlexGrid& g = grid(*this);
    g.Clear();
    // Each bar starts a new column, so the blank first part is column 0 and License# is column 5.
    // The widths follow because a flex grid's format string also sizes its columns.
    g.setFormatString(" | EmployeeID | LastName | FirstName | MiddleName | License#");
    const int widths[] = {200, 1200, 2200, 2200, 2200, 2000};
    for (int c = 0; c < 6; ++c) g.setColWidth(c, widths[c]);

    ado::Recordset rs = call(session_.connection(), "LABORATORY..Lab_SearchMedTech", {searchText});
    if (rs.RecordCount() > 0) {
        // The rows go under the header, from column 1; column 0 stays a blank marker column.
        g.setRows(1 + rs.RecordCount());
        int32_t row = 1;
        // Three records give four rows, and the records land in rows 1 to 3.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++row) {
            // Field 0 goes to column 1 and field 4 to column 5. A result with fewer fields leaves
            // the remaining cells blank, and further fields are ignored.
            for (int f = 0; f < rs.Fields().Count() && f < 5; ++f)
                g.setTextMatrix(row, f + 1, rs.Fields(f).Value().toText());
        }
    }
    rs.Close();
}

void frmListMedTech::txtSearchStr_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    // The typed text goes straight to the search and does not replace SearchText_, which is what
    // the next load uses.
    Load_MedTechList(control<controls::TextBox>("txtSearchStr").Text());
}

void frmListMedTech::grdDispWindow_DblClick() { pickCurrentRow(); }

void frmListMedTech::grdDispWindow_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    pickCurrentRow();
}

void frmListMedTech::pickCurrentRow() {
    const controls::FlexGrid& g = grid(*this);
    const int32_t r = g.Row();
    MedTechID_ = vb::Trim(g.TextMatrix(r, 1));
    // Joins last, first and middle name: Cruz, Ana and Lee become "Cruz, Ana Lee".
    MedTech_ = g.TextMatrix(r, 2) + ", " + g.TextMatrix(r, 3) + " " + g.TextMatrix(r, 4);
    MedTechLicense_ = g.TextMatrix(r, 5);
    // The values and this mark are set before Unload, because the caller reads them as soon as the
    // modal Show returns.
    picked_ = true;
    Unload();
}

// Despite its name the button is the Cancel button: it starts no search and leaves picked_ false.
void frmListMedTech::cmdSearch_Click() { Unload(); }

}  // namespace core
