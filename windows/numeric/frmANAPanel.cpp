/*
 * Builds a fixed form from one table, kFields, whose index ties everything together: it numbers
 * the text boxes, gives their place on the screen and sets the order of the saved values.
 * resultArea() turns the table into the design, and savedFields() turns it into the map between
 * boxes and columns. Fill_Results() and sendOwnStatements() both go through that map, so load and
 * save cannot drift apart. Moving a table entry therefore changes the screen, the box numbers and
 * the statement's parameter order together.
 */
#include "windows/numeric/frmANAPanel.h"

#include <array>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowUtilities.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Strings.h"

namespace numeric {

namespace {

// Colours are written as 0x00BBGGRR, blue first: 0x00C00000 is blue 192 with no red or green.
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kBlue = 0x00C00000;   // RGB(0, 0, 192)
constexpr ui::Color kBeige = 0x00D7EBFA;  // RGB(250, 235, 215)

// The panel's fields in index order, which is their screen order (left column, then right),
// each with its section, row label, preset text and saved column.
struct Field {
    const char* section;
    const char* row;  // empty: a wide box under the heading
    const char* preset;
    const char* column;
};
// Entries of one section must stand next to each other, because a new heading is drawn wherever
// the section differs from the entry before. Entries 0 to 6 form the left column, 7 to 12 the
// right one, and 13 and 14 the wide boxes; resultArea() has these limits as plain numbers.
constexpr std::array<Field, 15> kFields = {{
    {"Antibody to Nuclear Antigen", "Substrate", "HEP-2 CELLS", "NSubstrate"},
    {"Antibody to Nuclear Antigen", "Result", "", "NResult"},
    {"Antibody to Nuclear Antigen", "Pattern", "", "NPattern"},
    {"Antibody to Nuclear Antigen", "Titer", "", "NTiter"},
    {"Antibody to Double Stranded DNA", "Subsrate", "Crithidia luciliae", "DSubstrate"},
    {"Antibody to Double Stranded DNA", "Result", "", "DResult"},
    {"Antibody to Double Stranded DNA", "Titer", "", "DTiter"},
    {"Antibody to Sci 70 Antigen", "Result", "", "Sci70Result"},
    {"Antibody to JO-1 Antigen", "Result", "", "JO1Result"},
    {"Antibody to SSA Antigen", "Result", "", "SSAResult"},
    {"Antibody to SSB Antigen", "Result", "", "SSBResult"},
    {"Antibody to Sm Antigen", "Result", "", "SmResult"},
    {"Antibody to RNP Antigen", "Result", "", "RNPResult"},
    {" OTHERS :", "", "", "Others"},
    {" LE Prep :", "", "", "LEPrep"},
}};

constexpr int kFrameWidth = 8400, kFrameHeight = 5400;
constexpr int kLine = 330, kBoxHeight = 315, kSectionGap = 90;

QString resultBox(int index) { return QStringLiteral("txtResult(%1)").arg(index); }

// Each box shows its saved column, and the save sends the boxes in the same order.
const core::FieldMap& savedFields() {
    // Built once, on first use, and shared by all windows of this type. Box i is paired with
    // column i, for example txtResult(3) with NTiter.
    static const core::FieldMap map = [] {
        core::FieldMap m;
        for (size_t i = 0; i < kFields.size(); ++i) m.add({resultBox(int(i)), kFields[i].column});
        return m;
    }();
    return map;
}

// Frame1: the sections of the left column (the first seven fields), those of the right column,
// and the two wide boxes side by side at the bottom.
ui::Design resultArea() {
    const ui::Events enter = core::enterMovesOn();
    ui::Design d = {
        {"Frame1",
         ui::Frame,
         {.left = 120, .top = FixedFieldWindow::resultTop, .width = kFrameWidth, .height = kFrameHeight}}};
    int headings = 0, rows = 0;
    // The caller picks the control name and the running counter gives the index, so a name and
    // index pair must not come up twice.
    auto heading = [&](const char* group, const char* caption, int left, int top, int width) {
        d.emplace_back(group, headings++, ui::Label,
                       ui::Props{.caption = caption,
                                 .left = left,
                                 .top = top,
                                 .width = width,
                                 .height = kBoxHeight - 30,
                                 .container = "Frame1",
                                 .fontBold = true,
                                 .foreColor = kWhite,
                                 .backColor = kBlue});
    };
    auto field = [&](int index, int left, int top, int width) {
        d.emplace_back("txtResult", index, ui::TextBox,
                       ui::Props{.text = kFields[size_t(index)].preset,
                                 .left = left,
                                 .top = top,
                                 .width = width,
                                 .height = kBoxHeight,
                                 .container = "Frame1"},
                       enter);
    };
    auto row = [&](int index, int left, int top, int width) {
        d.emplace_back("Label16", rows++, ui::Label,
                       ui::Props{.caption = kFields[size_t(index)].row,
                                 .left = left + 120,
                                 .top = top,
                                 .width = 1260,
                                 .height = kBoxHeight,
                                 .container = "Frame1",
                                 .backColor = kBeige});
        field(index, left + 1440, top, width - 1440);
    };
    // A column of sections from `first` to `last`, each a heading over its rows.
    auto column = [&](const char* group, int first, int last, int left, int width) {
        int top = 120;
        for (int i = first; i <= last; ++i) {
            // The left column traced: heading at 120, rows at 450, 780, 1110 and 1440, then the
            // gap, the next heading at 1860 and rows at 2190, 2520 and 2850. The returned top,
            // 3180, is the first free line.
            if (i == first || QLatin1String(kFields[size_t(i)].section) != kFields[size_t(i - 1)].section) {
                if (i != first) top += kSectionGap;
                heading(group, kFields[size_t(i)].section, left, top, width);
                top += kLine;
            }
            row(i, left, top, width);
            top += kLine;
        }
        return top;
    };
    column("Label22", 0, 6, 120, 3960);
    // Label23 starts again at index 0 and reaches 5 with its six sections. The two wide headings
    // below then become Label22(6) and Label23(7), which are still free in both groups.
    headings = 0;
    // The right column ends lower than the left one (4530 against 3180), so it sets the place of
    // the wide boxes: headings at 4620, boxes at 4950 to 5265, inside the frame height of 5400.
    const int bottom = column("Label23", 7, 12, 4260, 4020) + kSectionGap;
    heading("Label22", kFields[13].section, 120, bottom, 3960);
    field(13, 120, bottom + kLine, 3960);
    heading("Label23", kFields[14].section, 4260, bottom, 4020);
    field(14, 4260, bottom + kLine, 4020);
    return d;
}

}  // namespace

frmANAPanel::frmANAPanel(core::Session& session)
    : FixedFieldWindow(session, "frmANAPanel",
                       {.releasedCaption = "DaTe Released",
                        .sampleFields = false,
                        .height = resultTop + kFrameHeight + 120},
                       resultArea()) {}

// Without a saved row the boxes are left alone, so a new result keeps the preset substrate texts.
void frmANAPanel::Fill_Results() {
    core::Load_Result_Header();
    const ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..Lab_GetResultANAPanel"), {session.RequestInfo.RequestNum});
    if (rs.RecordCount() > 0) savedFields().fill(*this, rs);
}

// Sends 16 values by position: the request number, then the fifteen trimmed box texts in table
// order. A preset text the user left in place is saved like a typed one.
void frmANAPanel::sendOwnStatements(core::Save& save) {
    QList<com::Variant> values = {session.RequestInfo.RequestNum};
    for (const com::Variant& v : savedFields().values(*this)) values << vb::Trim(v.toText());
    save.call(QStringLiteral("LAB_Save_ANAPanel"), values);
}

void frmANAPanel::Print_Result() {
    core::runReport({.templateName = QStringLiteral("\\ANAPanel.rpt"),
                     .parameters = {session.RequestInfo.RequestNum},
                     .caption = QStringLiteral("ANA PANEL")});
}

}  // namespace numeric
