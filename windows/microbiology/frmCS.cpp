/*
 * Runs the culture and sensitivity result of one request: five tab pages of texts, a grid of
 * antibiotics by organism, and a picker for the organism names. Fill_Results binds the grid and
 * Init_Antibiotic_Grid then lays the organism columns over it; sendOwnStatements reads grid and
 * controls back in the order the stored procedures take them. Cells are typed into one floating
 * text box that writes each change straight into the current cell, so the grid holds the data and
 * the editor can close without a commit. Hidden pickers, options and readings carry saved values
 * from load to save.
 */
#include "windows/microbiology/frmCS.h"

#include <QFontMetrics>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/com/Dispatch.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "suite/ItemGrid.h"

namespace microbiology {

namespace {

using W = frmCS;
using core::DatePair;

constexpr int kWidth = 15840, kHeight = 8505;
constexpr int kTabWidth = 15600, kTabHeight = 7380;
constexpr int kPage = 15120;  // a frame across a page
constexpr int kBox = 315;
constexpr int kOutside = 16200;  // left of the panels placed outside the client area

constexpr ui::Color kEditorBack = 0x00C0FFFF;  // light yellow
constexpr ui::Color kHeading = 0x00800000;     // dark blue
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kTip = 0x0080FFFF;

ui::FormProps props() {
    ui::FormProps p = core::frame::borderlessForm(kWidth, kHeight);
    p.caption = QStringLiteral("C & S Test");
    return p;
}

// The headings are more than captions: the save recognises the columns that are not
// interpretations by comparing with them, so Init_Antibiotic_Grid and that test have to keep using
// the same texts.
const QString kGridColumns[] = {"Reference", "Reading"};
// Column 0 is hidden, 1 is the code and 2 the name. From 3 on, each of the four organisms has a
// reference, a reading and an interpretation, which makes 3 + 4 * 3 = 15 columns. The
// interpretations are therefore columns 5, 8, 11 and 14.
constexpr int kFirstResultColumn = 3;
constexpr int kColumns = 15;

// What a cell may hold for the editor to close on it: a code, starred or not, or nothing.
bool isCode(const QString& text) {
    // Upper-cased first, so s* passes as S*. The whole text has to match: S passes, while a
    // reading such as 16 does not and leaves the editor open.
    static const QStringList codes = {"S", "I", "R", "S*", "I*", "R*", ""};
    return codes.contains(text.toUpper());
}

QString member(const char* group, int i) { return QStringLiteral("%1(%2)").arg(group).arg(i); }

// The first page goes by the bare name of the strip and the others by an index, so page(0) is
// sstbCS and page(3) is sstbCS(3).
QString page(int tab) { return tab == 0 ? QStringLiteral("sstbCS") : member("sstbCS", tab); }

ui::Entry label(const char* name, int index, const QString& caption, ui::Props p) {
    p.caption = caption;
    return ui::Entry(name, index, ui::Label, std::move(p));
}

ui::Entry rich(const QString& name, ui::Props p, ui::Events events = {}) {
    p.multiLine = true;
    return ui::Entry(name, ui::RichTextBox, std::move(p), std::move(events));
}

// Tab 0: the sample, method, inoculation and colony count, the specimen, the preliminary report with
// the phrase legend, and the hidden pickers, readings and final-result choice.
void preliminaryPage(ui::Design& d) {
    namespace f = core::frame;
    const QString p = page(0);
    d.push_back(core::frame::boldLabel("lblLabels", 0, " Sample Number", 240, 540, 1440, p));
    d.push_back(f::sampleNumber(ui::at(1740, 510, 2160, kBox, p)));
    d.push_back(core::frame::boldLabel("lblLabels", 1, " Method", 4140, 540, 840, p));
    d.push_back(f::method(ui::at(5040, 510, 3000, kBox, p)));
    d.push_back(core::frame::boldLabel("lblLabels", 2, "Date of &Inoculation :", 8280, 540, 1980, p));
    d.push_back({"dtInoculation",
                 ui::DatePicker,
                 ui::at(10320, 510, 1560, kBox, p),
                 {.KeyDown = &W::dtInoculation_KeyDown}});
    d.push_back(core::frame::boldLabel("lblLabels", 3, " Colony Count :", 12060, 540, 1440, p));
    d.push_back({"txtColony", ui::TextBox, ui::at(13500, 510, 1860, kBox, p)});

    d.push_back(
        {"fraSpecimen", ui::Frame, ui::captioned("S&pecimen / Site", ui::at(240, 960, 6000, 1620, p))});
    d.push_back(rich("rtfSpecimen", ui::at(120, 300, 5760, 1200, "fraSpecimen"), core::enterMovesOn()));
    d.push_back(
        {"fraCommonCodes", ui::Frame, ui::captioned("Common Codes", ui::at(6480, 960, 8880, 1620, p))});
    const QString codes = QStringLiteral("fraCommonCodes");
    const char* legend[] = {" F4     F5", " F6     F7"};
    const std::pair<const char*, const char*> phrases[] = {
        {"lblF4", "No growth after 48 hours of incubation."},
        {"lblF5", "No growth after 72 hours of incubation."},
        {"lblF6", "No growth after 5 days of incubation."},
        {"lblF7", "No growth after 7 days of incubation."},
    };
    // Two rows of two phrases, entry 2 * row + k: row 1 and k 0 give entry 2, lblF6. The captions
    // are also the data: Form_KeyDown inserts the text of lblF4 to lblF7, so a changed caption
    // changes what the keys write.
    for (int row = 0; row < 2; ++row) {
        const int top = 420 + 600 * row;
        d.push_back(core::frame::boldLabel("lblKeys", row, legend[row], 120, top, 1020, codes));
        for (int k = 0; k < 2; ++k) {
            const auto& [name, text] = phrases[2 * row + k];
            d.push_back(
                {name, ui::Label, ui::captioned(text, ui::at(1200 + 3840 * k, top, 3720, 255, codes))});
        }
    }
    d.push_back(
        {"fraPrelim", ui::Frame, ui::captioned("Preliminary Report", ui::at(240, 2700, kPage, 3780, p))});
    d.push_back(rich("rtfOrganism", ui::at(120, 300, kPage - 240, 3360, "fraPrelim"),
                     {.KeyDown = &W::rtfOrganism_KeyDown}));
    d.push_back(
        {"lblTip", ui::Label,
         ui::coloured({.caption = "Press F9 for more Result Templates. To Add Result Templates call MIS "
                                  "for instructions.",
                       .left = 240,
                       .top = 6600,
                       .width = kPage,
                       .height = 285,
                       .container = p,
                       .alignment = 2,
                       .fontBold = true},
                      kTip)});

    // Out of sight: the pickers, the final-result choice, the readings and a Next button.
    const struct {
        DatePair pair;
        int top;
    } pairs[] = {{DatePair::Submitted, 7200}, {DatePair::Finished, 7560}, {DatePair::LRA, 7920}};
    // These pairs are not shown but hold the moments between Fill_Results and the save, which
    // reads them from the pickers.
    for (const auto& [pair, top] : pairs)
        f::add(d, f::pickerPair(pair, {.left = 240, .top = top, .container = p, .visible = false}));
    d.push_back({"fraReportDate", ui::Frame,
                 ui::hidden(ui::captioned("&Date / Time Reported", ui::at(3600, 7200, 3300, 780, p)))});
    f::add(d, f::pickerPair(DatePair::Report, {.left = 120, .top = 0, .container = "fraReportDate"}));
    // Hidden as well, yet optFinal(0) is where the save learns whether the result is final;
    // Fill_Results sets one of the two options.
    d.push_back({"fraFinalResult", ui::Frame,
                 ui::hidden(ui::captioned("&Final Result?", ui::at(7200, 7200, 2400, 660, p)))});
    d.push_back({"optFinal", 0, ui::OptionButton,
                 ui::captioned("&Yes", ui::at(120, 300, 900, 255, "fraFinalResult"))});
    d.push_back({"optFinal", 1, ui::OptionButton,
                 ui::captioned("&No", ui::at(1200, 300, 900, 255, "fraFinalResult"))});
    int left = 9840;
    // The four readings have no place on screen. They are filled from the saved header and sent
    // again, so a save from this window does not empty them.
    for (const char* name : {"txtPus", "txtEpith", "txtGSReading", "txtKOHReading"}) {
        d.push_back({name, ui::TextBox, ui::hidden(ui::at(left, 7200, 1200, kBox, p))});
        left += 1260;
    }
    d.push_back({"cmdNext",
                 1,
                 ui::Button,
                 ui::hidden(ui::captioned("&Next", ui::at(9840, 7560, 1200, 375, p))),
                 {.Click = &W::cmdNext_Click}});
}

// Tab 2: the four organism boxes with their comments, and the bacteria picker beside them.
void organismsPage(ui::Design& d) {
    d.push_back(
        {"fraOrganisms", ui::Frame, ui::captioned("&Organisms", ui::at(240, 480, kPage, 6780, page(2)))});
    const QString fra = QStringLiteral("fraOrganisms");
    for (int i = 0; i < 4; ++i) {
        const int top = 330 + 1560 * i;
        d.push_back(core::frame::boldLabel("lblOrg", i, QStringLiteral("Organism %1:").arg(i + 1), 120,
                                           top + 30, 1080, fra));
        // A name is not typed here: focus on the box opens the picker and passes on to
        // txtBacteria, so the text comes from the list or is emptied by NO ORGANISM.
        d.push_back({"txtOrg",
                     i,
                     ui::TextBox,
                     ui::at(1260, top, 6840, kBox, fra),
                     {.GotFocus = &W::txtOrg_GotFocus}});
        d.push_back(label("lblComment", i, "Comments", ui::at(120, top + 420, 1080, 255, fra)));
        d.push_back({"txtOrgComment",
                     i,
                     ui::RichTextBox,
                     {.left = 1260,
                      .top = top + 390,
                      .width = 6840,
                      .height = 720,
                      .container = fra,
                      .multiLine = true},
                     {.GotFocus = &W::txtOrgComment_GotFocus, .KeyDown = &W::txtOrgComment_KeyDown}});
    }
    d.push_back({"pctBacteria", ui::PictureBox, ui::hidden(ui::at(8340, 240, 6600, 6360, fra))});
    const QString pct = QStringLiteral("pctBacteria");
    d.push_back({"lblOrganism", ui::Label,
                 ui::coloured({.caption = "ORGANISM 1",
                               .left = 0,
                               .top = 0,
                               .width = 6600,
                               .height = 330,
                               .container = pct,
                               .alignment = 2,
                               .fontBold = true},
                              kHeading, kWhite)});
    d.push_back({"txtBacteria",
                 ui::TextBox,
                 ui::at(120, 480, 3000, kBox, pct),
                 {.Change = &W::txtBacteria_Change, .KeyDown = &W::txtBacteria_KeyDown}});
    d.push_back({"cmdNone",
                 ui::Button,
                 ui::captioned("NO ORGANISM", ui::at(3240, 450, 1560, 375, pct)),
                 {.Click = &W::cmdNone_Click}});
    // Edit starts disabled and is opened by a click in the list. Add is opened by a search that
    // finds nothing, or by Edit, when it serves as Save.
    ui::Props edit = ui::captioned("&Edit", ui::at(4860, 450, 780, 375, pct));
    edit.enabled = false;
    d.push_back({"cmdEdit", ui::Button, edit, {.Click = &W::cmdEdit_Click}});
    ui::Props add = ui::captioned("Add", ui::at(5700, 450, 780, 375, pct));
    add.enabled = false;
    d.push_back({"cmdAdd", ui::Button, add, {.Click = &W::cmdAdd_Click}});
    ui::Props list = ui::at(120, 960, 6360, 5280, pct);
    list.items = {"Code", "Description"};
    d.push_back({"lstBacteria",
                 ui::ListView,
                 list,
                 {.Click = &W::lstBacteria_Click,
                  .DblClick = &W::lstBacteria_DblClick,
                  .KeyDown = &W::lstBacteria_KeyDown}});
}

// Tab 3: the antibiotic search, the grid with its editor, the legend of the codes and Clear.
void antibioticsPage(ui::Design& d) {
    const QString p = page(3);
    d.push_back(
        {"fraSearch", ui::Frame, ui::captioned("Search Antibiotics", ui::at(240, 480, 7440, 780, p))});
    d.push_back({"txtAntibiotic",
                 ui::TextBox,
                 ui::at(120, 330, 3600, kBox, "fraSearch"),
                 {.Change = &W::txtAntibiotic_Change,
                  .GotFocus = &W::txtAntibiotic_GotFocus,
                  .KeyDown = &W::txtAntibiotic_KeyDown}});
    d.push_back(label("lblHint", 0, "Press", ui::at(3840, 360, 540, 255, "fraSearch")));
    d.push_back(core::frame::boldLabel("lblHint", 1, " F3", 4380, 360, 420, "fraSearch"));
    d.push_back(label("lblHint", 2, "to search for Antibiotic", ui::at(4860, 360, 2460, 255, "fraSearch")));

    d.push_back(
        {"fraList", ui::Frame, ui::captioned("Lis&t of Antibiotics", ui::at(240, 1320, kPage, 4440, p))});
    d.push_back({"grdTable",
                 ui::FlexGrid,
                 {.left = 120,
                  .top = 240,
                  .width = kPage - 240,
                  .height = 4080,
                  .container = "fraList",
                  .rows = 2,
                  .cols = 3,
                  .fixedRows = 1,
                  .fixedCols = 1},
                 {.Click = &W::grdTable_Click,
                  .EnterCell = &W::grdTable_EnterCell,
                  .LeaveCell = &W::grdTable_LeaveCell,
                  .Scroll = &W::grdTable_Scroll}});
    // The editor has the same container as the grid, which lets Place_Editor add the grid's own
    // left and top to a cell's offset. In another container the sums would put it beside its cell.
    d.push_back({"txtInput",
                 ui::TextBox,
                 ui::coloured({.left = 120,
                               .top = 240,
                               .width = 990,
                               .height = 230,
                               .container = "fraList",
                               .visible = false,
                               .fontBold = true,
                               .borderStyle = 0},
                              kEditorBack),
                 {.Change = &W::txtInput_Change,
                  .GotFocus = &W::txtInput_GotFocus,
                  .KeyDown = &W::txtInput_KeyDown,
                  .KeyPress = &W::txtInput_KeyPress}});
    d.push_back({"txtInput2", ui::TextBox, ui::hidden(ui::at(1200, 240, 990, 230, "fraList"))});

    d.push_back({"fraCodes", ui::Frame, ui::captioned("&Codes", ui::at(240, 5820, 12600, 1380, p))});
    const QString codes = QStringLiteral("fraCodes");
    const struct {
        const char* code;
        const char* meaning;
        int left;
    } legend[] = {{"S", " - Sensitive", 120}, {"I ", " - Intermediate", 2400}, {"R", " - Resistant", 4680}};
    // The running index gives the codes and meanings 0 to 5, the sentence below them 6 and the
    // asterisk 7. Form_Load finds the last two by these numbers, so a label added ahead of them
    // would make it align the wrong controls.
    int n = 0;
    for (const auto& l : legend) {
        d.push_back(core::frame::boldLabel("lblLegend", n++, l.code, l.left, 300, 300, codes));
        d.push_back(label("lblLegend", n++, l.meaning, ui::at(l.left + 300, 300, 1800, 255, codes)));
    }
    // The three spaces between the parentheses are where the separate, larger asterisk goes.
    // Form_Load measures this same wording up to the gap and past it, so the strings there must
    // follow a change here.
    d.push_back(label("lblLegend", n++,
                      "Codes with asterisk (   )  sign - Antibiotics that are not to be released.",
                      ui::at(120, 660, 7200, 255, codes)));
    ui::Props star = ui::at(1640, 600, 240, 375, codes);
    star.caption = "*";
    star.alignment = 2;
    star.fontSize = 14;
    star.fontBold = true;
    d.push_back({"lblLegend", n++, ui::Label, star});
    d.push_back(label("lblLegend", n++, "Use + sign for ", ui::at(120, 1020, 1320, 255, codes)));
    d.push_back(core::frame::boldLabel("lblLegend", n++, ">", 1440, 1020, 300, codes));
    d.push_back(label("lblLegend", n++, "Use - sign for ", ui::at(2400, 1020, 1320, 255, codes)));
    d.push_back(core::frame::boldLabel("lblLegend", n++, "<", 3720, 1020, 300, codes));
    d.push_back({"cmdClear",
                 ui::Button,
                 ui::captioned("&Clear", ui::at(13080, 6000, 2160, 495, p)),
                 {.Click = &W::cmdClear_Click}});
    d.push_back({"cmdNext",
                 0,
                 ui::Button,
                 ui::hidden(ui::captioned("&Next", ui::at(13080, 5400, 1200, 375, p))),
                 {.Click = &W::cmdNext_Click}});
}

// The panels nothing shows: the Med Tech frame, the user logs, a second exit and the reagent list.
void outOfSight(ui::Design& d) {
    namespace f = core::frame;
    d.push_back(ui::hidden(f::medTechFrame(ui::at(120, 7620, 2400, 600))));
    d.push_back({"frmUserlogs", ui::Frame, ui::captioned("User Logs", ui::at(kOutside, 240, 7800, 2400))});
    d.push_back({"grdUserlogs",
                 ui::FlexGrid,
                 {.left = 120,
                  .top = 240,
                  .width = 7560,
                  .height = 1560,
                  .container = "frmUserlogs",
                  .rows = 2,
                  .cols = 2,
                  .fixedRows = 1}});
    d.push_back({"cmdCloseLogs",
                 ui::Button,
                 ui::captioned("Close", ui::at(6360, 1920, 1320, 375, "frmUserlogs")),
                 {.Click = &W::cmdCloseLogs_Click}});
    d.push_back({"cmdShowLogs",
                 ui::Button,
                 ui::hidden(ui::captioned("&Save Logs", ui::at(2640, 7620, 1560, 600))),
                 {.Click = &W::cmdShowLogs_Click}});
    d.push_back(ui::hidden(f::exitButton(1, f::flatButtons, ui::at(4320, 7620, 1500, 600), false)));
    ui::Props reagents = ui::captioned("Reagent List", ui::at(kOutside, 2880, 7800, 2400));
    reagents.enabled = false;
    d.push_back({"fraReagent", ui::Frame, reagents});
    d.push_back({"grdReagent", ui::ItemGrid, ui::at(120, 240, 7560, 2040, "fraReagent")});
}

ui::Design design() {
    namespace f = core::frame;
    ui::Design d;
    d.push_back({"sstbCS",
                 ui::SSTab,
                 {.left = 120,
                  .top = 120,
                  .width = kTabWidth,
                  .height = kTabHeight,
                  .items = {"&Preliminary Report", "&Final w/&o Growth", "Final &w/ Growth", "&Antibiotics",
                            "&Remarks"}},
                 {.Click = &W::sstbCS_Click}});
    preliminaryPage(d);
    d.push_back(
        {"fraFinal", ui::Frame, ui::captioned("&Final Report", ui::at(240, 480, kPage, 6720, page(1)))});
    d.push_back(rich("rtfMicroscopy", ui::at(120, 300, kPage - 240, 6300, "fraFinal"),
                     {.KeyDown = &W::rtfMicroscopy_KeyDown}));
    organismsPage(d);
    antibioticsPage(d);
    d.push_back({"fraRemarks", ui::Frame, ui::captioned("Remarks", ui::at(240, 480, kPage, 6720, page(4)))});
    d.push_back(rich("rtfAdditional", ui::at(120, 300, kPage - 240, 6300, "fraRemarks")));

    const int top = 7620, height = 600;
    d.push_back(f::verifyButton(f::flatButtons, ui::at(8700, top, 1680, height)));
    d.push_back(f::printButton(f::flatButtons, ui::at(10440, top, 1860, height)));
    d.push_back(f::saveButton(f::flatButtons, ui::at(12360, top, 1560, height)));
    d.push_back(f::exitButton(0, f::flatButtons, ui::at(13980, top, 1560, height), false));
    outOfSight(d);
    return d;
}

// The saved header's texts, by column.
const core::FieldMap& headerTexts() {
    // A lambda run once, because the numbered columns are added in loops: txtOrg(0) goes with
    // Org1, txtOrgComment(3) with Org4Comments. The map serves loading alone; the save lists the
    // same controls in its own order, so a field added here needs a place there too.
    static const core::FieldMap map = [] {
        core::FieldMap m{{"rtfOrganism", "Organism"},   {"rtfSpecimen", "Specimen"},
                         {"txtColony", "ColonyCount"},  {"rtfAdditional", "Additional"},
                         {"txtAccNum", "AccessionNum"}, {"rtfMicroscopy", "Microscopy"}};
        for (int i = 0; i < 4; ++i) m.add({member("txtOrg", i), QStringLiteral("Org%1").arg(i + 1)});
        for (int i = 0; i < 4; ++i)
            m.add({member("txtOrgComment", i), QStringLiteral("Org%1Comments").arg(i + 1)});
        m.add({"txtPus", "PusCells"}).add({"txtEpith", "EpithCells"}).add({"txtGSReading", "GSReading"});
        m.add({"txtKOHReading", "KOHReading"});
        return m;
    }();
    return map;
}

const QString kStoredResult = QStringLiteral("SELECT * FROM Laboratory..tbLabResultCS WHERE RequestNum = ?");
const QString kAntibiotics = QStringLiteral(
    "SELECT Code, Description FROM Build_File..tbCoAntibiotic WHERE Status = 'A' ORDER BY Description");
const QString kAllBacteria =
    QStringLiteral("SELECT Code, Description FROM build_file..tbcobacteria ORDER BY Description DESC");
const QString kBacteriaFrom = QStringLiteral(
    "SELECT Code, Description FROM build_file..tbcobacteria WHERE Description LIKE ? ESCAPE '\\' "
    "ORDER BY Description DESC");
const QString kAddBacteria =
    QStringLiteral("INSERT INTO build_file..tbcobacteria (Description, UserId, Status) VALUES (?, ?, 'A')");
const QString kRenameBacteria =
    QStringLiteral("UPDATE build_file..tbcobacteria SET Description = ? WHERE Code = ?");

// A prefix for LIKE, its wildcards taken as the characters typed.
QString likePrefix(const QString& prefix) {
    // The text E_c becomes E\_c%, so the underscore matches itself and not any character, and the
    // % added at the end lets the rest of the name follow. A typed backslash is escaped too, or it
    // would act on the character after it. The escape character must be the one named in
    // kBacteriaFrom.
    QString escaped;
    for (const QChar c : prefix) {
        if (c == u'%' || c == u'_' || c == u'\\') escaped += u'\\';
        escaped += c;
    }
    return escaped + u'%';
}

}  // namespace

frmCS::frmCS(core::Session& session) : SavingWindow(session, "frmCS", props(), design()) {}

controls::FlexGrid& frmCS::grid() { return *control<controls::FlexGridControl>("grdTable").grid(); }
controls::TextBox& frmCS::editor() { return control<controls::TextBox>("txtInput"); }

// ---- Opening, filling and saving ---------------------------------------------------------------

void frmCS::Form_Load() {
    loadFrame();  // key preview, the clerk rule, and the server's moment in every pair of pickers
    control<controls::DTPickerControl>("dtInoculation").picker()->setValue(core::Get_ServerDate());
    control<controls::SSTab>("sstbCS").setTab(0);
    auto& list = control<controls::ListView>("lstBacteria");
    list.clearColumnHeaders();
    list.addColumnHeader(QStringLiteral("Code"), 900);
    list.addColumnHeader(QStringLiteral("Description"), 5160);
    // Search_Bacteria takes its prefix by reference, so the empty one needs a variable; it lists
    // all the bacteria, ready for the first organism.
    QString all;
    Search_Bacteria(all);
    // The legend's large asterisk stands between the parentheses of its sentence, in any font.
    const ui::Control& sentence = control("lblLegend(6)");
    ui::Control& star = control("lblLegend(7)");
    const QFontMetrics fm(sentence.widget()->font());
    // Averages the widths, in pixels, of the sentence up to the opening parenthesis and up to the
    // end of the gap, then turns the result into twips. With 120 and 132 pixels the middle is 126.
    // Half the star's width is then taken off, so that the star is centred on that point.
    const int middle = (fm.horizontalAdvance(QStringLiteral("Codes with asterisk (")) +
                        fm.horizontalAdvance(QStringLiteral("Codes with asterisk (   "))) /
                       2 * ui::twipsPerPixel;
    star.setLeft(sentence.Left() + middle - star.Width() / 2);
}

// A request without a stored row gets the list of active antibiotics to fill in; one with a row
// gets its saved codes, final or preliminary, and its header. Both ways end in the same steps: the
// final option, the method and the grid's layout.
void frmCS::Fill_Results() {
    const QString& request = session.RequestInfo.RequestNum;
    const ado::Recordset stored = core::query(kStoredResult, {request});
    bool final = false;
    if (stored.RecordCount() == 0) {
        ado::Recordset master = core::query(kAntibiotics);
        if (master.RecordCount() > 0) grid().bindRecordset(master);
    } else {
        const QString flag = core::fieldText(stored, "FinalResult");
        // Any flag but N or an empty one counts as final, Y as well as an unexpected letter.
        final = !(flag == QLatin1String("N") || flag.isEmpty());
        ado::Recordset codes = core::call(QStringLiteral("Laboratory..Lab_Get_CSCodes"),
                                          {request, final ? QStringLiteral("Y") : QStringLiteral("N")});
        if (codes.RecordCount() > 0) grid().bindRecordset(codes);
        const ado::Recordset h = core::call(QStringLiteral("Laboratory..Lab_Get_CSResults"), {request});
        if (h.RecordCount() > 0) {
            core::setPickerPair(*this, DatePair::Report, h, "ResultDate", core::PairTime::TimeOfDay);
            if (const auto inoculated = core::fieldDate(h, "InoculationDate"))
                control<controls::DTPickerControl>("dtInoculation")
                    .picker()
                    ->setValue(inoculated->datePart());
            headerTexts().fill(*this, h);
            core::setPickerPair(*this, DatePair::Submitted, h, "samplesubmitted");
            core::setPickerPair(*this, DatePair::LRA, h, "lratime");
            core::setPickerPair(*this, DatePair::Finished, h, "DateFinished", core::PairTime::ToMinute);
        }
    }
    control<controls::OptionButton>(member("optFinal", final ? 0 : 1)).setValue(true);
    if (final) control("fraFinalResult").setEnabled(false);
    // The method comes from the request and not from the saved header, whose map has no entry for
    // it.
    control<controls::TextBox>("txtMethod").setText(session.RequestInfo.Method);
    // The layout follows the bind because it sets the column count, the headings and the widths on
    // top of whatever recordset was bound above.
    Init_Antibiotic_Grid();
}

// The codes first: after a first save nothing is deleted, after a later one the saved rows go.
// Then one row per filled interpretation cell, and the header with the mode.
void frmCS::sendOwnStatements(core::Save& save) {
    const QString& request = session.RequestInfo.RequestNum;
    // Mode 1 is a later save, of a request that already has a result. Its old code rows are
    // deleted before the new ones are written, so an interpretation cleared in the grid also goes
    // from the database, and the rows still filled are not stored twice.
    if (save.mode() == 1) save.call(QStringLiteral("Laboratory..Lab_Delete_CSCodes"), {request});
    controls::FlexGrid& g = grid();
    for (int c = kFirstResultColumn; c < g.Cols(); ++c) {
        const QString heading = g.TextMatrix(0, c);
        // What passes this test are the interpretation columns, headed 1 to 4. For organism 2 that
        // is column 8: the reference is read from column 6, the reading from column 7, and the
        // heading 2 goes along as the organism's number.
        if (vb::Trim(heading) == kGridColumns[0] || vb::Trim(heading) == kGridColumns[1]) continue;
        for (int r = 1; r < g.Rows(); ++r) {
            // The interpretation decides whether a row is stored: an antibiotic with a reference
            // or a reading but an empty interpretation cell sends nothing for that organism.
            if (g.TextMatrix(r, c).isEmpty() || heading.isEmpty()) continue;
            save.call(QStringLiteral("Laboratory..Lab_Save_CSCodes"),
                      {request, g.TextMatrix(r, 1), g.TextMatrix(r, c - 2), heading, g.TextMatrix(r, c - 1),
                       g.TextMatrix(r, c)});
        }
    }
    const auto text = [this](const QString& name) { return com::Variant(core::controlText(*this, name)); };
    const bool final = control<controls::OptionButton>("optFinal(0)").Value();
    // The values go by position, 29 in all: 14 here, then the four organisms, the method and the
    // release moment, four comments, four readings and the employee code. The empty string holds
    // the place of a parameter; leaving it out would shift those after it.
    QList<com::Variant> values = {
        QString::number(save.mode()),
        request,
        save.dateTime(DatePair::Report),
        text("rtfSpecimen"),
        text("rtfOrganism"),
        text("txtColony"),
        vb::Format(control<controls::DTPickerControl>("dtInoculation").picker()->Value(), "mm/dd/yyyy"),
        final ? QStringLiteral("Y") : QStringLiteral("N"),
        QString(),  // the remarks of the common header, which this window neither loads nor shows
        text("rtfAdditional"),
        text("txtAccNum"),
        save.dateTimeValue(DatePair::Submitted),
        save.dateTimeValue(DatePair::LRA),
        text("rtfMicroscopy"),
    };
    for (int i = 0; i < 4; ++i) values << text(member("txtOrg", i));
    values << text("txtMethod") << save.dateTime(DatePair::Finished);
    for (int i = 0; i < 4; ++i) values << text(member("txtOrgComment", i));
    for (const char* name : {"txtPus", "txtEpith", "txtGSReading", "txtKOHReading"}) values << text(name);
    values << session.HostSettings.EmployeeCode;
    save.call(QStringLiteral("Laboratory..Lab_Save_CSResult"), values);
}

void frmCS::Print_CS_Report() {
    setMousePointer(ui::vbHourglass);
    core::runReport({.templateName = QStringLiteral("\\LabPrint_CS.RPT"),
                     .parameters = {session.RequestInfo.RequestNum, session.HospitalInfo.HospAddress,
                                    session.HospitalInfo.HospCompany},
                     .subreports = {{QStringLiteral("Antibiotic"), {session.RequestInfo.RequestNum}}},
                     .caption = session.RequestInfo.ExamName});
    setMousePointer(ui::vbDefault);
}

// F4 to F7 add their phrase to the preliminary report as a line of its own, wherever the focus is;
// Ctrl+I opens the result-inquiry viewer.
void frmCS::Form_KeyDown(int& KeyCode, int Shift) {
    // The label's name is built from the key: F6 is 2 above F4 and gives lblF6. The line break
    // goes in front of the phrase, so in an empty box the phrase starts on the second line.
    // KeyCode is set to 0 so that the key has no further effect in the focused control.
    if (KeyCode >= ui::vbKeyF4 && KeyCode <= ui::vbKeyF7) {
        const QString phrase =
            control<controls::Label>(QStringLiteral("lblF%1").arg(KeyCode - ui::vbKeyF4 + 4)).Caption();
        auto& box = *control<controls::RichTextBoxControl>("rtfOrganism").box();
        box.setText(box.Text() + QStringLiteral("\r\n") + phrase);
        KeyCode = 0;
        return;
    }
    SavingWindow::Form_KeyDown(KeyCode, Shift);
}

void frmCS::dtInoculation_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyReturn) ui::SendKeys(QStringLiteral("{tab}"));
}

int16_t frmCS::ValiTextMain(int16_t& KeyAscii, QString& Allowed, bool& AllowBackspace) {
    return core::Filter_Key(KeyAscii, Allowed, AllowBackspace);
}

// ---- The antibiotic grid -----------------------------------------------------------------------

void frmCS::Init_Antibiotic_Grid() {
    // Column 0 stays unlocked although it is hidden; Move_Grid_Column allows for that by treating
    // 0 as no column.
    LockedColumns.fill(false);
    LockedColumns[1] = LockedColumns[2] = true;
    controls::FlexGrid& g = grid();
    ui::Control& box = control("grdTable");
    // A grid of headings alone gets an empty data row, because the height below is measured on row
    // 1 and opening the antibiotics page makes row 1 current.
    if (g.Rows() == 1) g.setRows(2);
    box.setHeight(4125);
    g.setCols(kColumns);
    for (int organism = 0; organism < 4; ++organism) {
        // Organism index 2 starts at 3 + 3 * 2 = 9: reference 9, reading 10 and interpretation 11,
        // headed 3. That digit is what the save sends as the organism's number.
        const int c = kFirstResultColumn + 3 * organism;
        g.setTextMatrix(0, c, kGridColumns[0]);
        g.setTextMatrix(0, c + 1, kGridColumns[1]);
        g.setTextMatrix(0, c + 2, QString::number(organism + 1));
    }
    g.setColWidth(0, 0);
    g.setColWidth(1, 500);
    g.setColWidth(2, 3800);
    for (int c = kFirstResultColumn; c < g.Cols(); ++c) {
        g.setColAlignment(c, controls::flexAlignCenterTop);
        g.setColWidth(c, 1000);
    }
    g.setCol(5);
    box.setHeight(17 * g.RowHeight(1));
}

// The editor opens on the current cell: over the interpretation of organism 1 when the code or the
// name was chosen. The cell is brought into view first, so the editor stands over it.
void frmCS::Enter_Cell() {
    controls::FlexGrid& g = grid();
    if (g.Col() == 1 || g.Col() == 2) g.setCol(5);
    if (LockedColumns[size_t(g.Col())]) return;
    // A row above the view becomes the top row. For one below, the grid moves on by a single row,
    // enough when the editor walks down, and the loop continues if it was not. With rows 1 to 10
    // in view and row 11 current, the top row becomes 2.
    if (!g.RowIsVisible(g.Row())) g.setTopRow(g.Row() < g.TopRow() ? g.Row() : g.TopRow() + 1);
    while (!g.RowIsVisible(g.Row()) && g.TopRow() < g.Row()) g.setTopRow(g.TopRow() + 1);
    if (g.Col() > 0 && !g.ColIsVisible(g.Col())) g.setLeftCol(g.Col());
    // Scrolls sideways until the cell's right edge lies at least 300 twips inside the grid. The
    // test against LeftCol ends the loop once the cell is the leftmost, however narrow the grid.
    while (g.Col() > 0 && g.ColPos(g.Col()) + g.ColWidth(g.Col()) > control("grdTable").Width() - 300 &&
           g.LeftCol() < g.Col())
        g.setLeftCol(g.LeftCol() + 1);
    Place_Editor(g.Text());
}

// The editor over the current cell with the text, shown and given the focus.
void frmCS::Place_Editor(const QString& text) {
    controls::FlexGrid& g = grid();
    controls::TextBox& box = editor();
    const ui::Control& at = control("grdTable");
    // Setting the text raises txtInput_Change, which writes it to the grid's current cell, so the
    // grid must already stand on the target cell when this is called. From Enter_Cell the text is
    // the cell's own and nothing changes.
    box.setText(text);
    box.Move(at.Left() + g.CellLeft(), at.Top() + g.CellTop(), g.CellWidth() - 10, g.CellHeight() - 10);
    box.setVisible(true);
    // Being told to show need not make the box visible, as its page may not be in front; the focus
    // is moved to it only if it is.
    if (box.Visible()) box.SetFocus();
}

void frmCS::Validate_Cell_Entry(bool& Valid) {
    // Nothing is rejected here: Valid comes back true whatever was typed, and the text is already
    // in the cell. The test decides just whether the editor closes, as it does on S; over a
    // reading such as 16 it stays open until it is placed on another cell or hidden.
    if (isCode(editor().Text())) editor().setVisible(false);
    Valid = true;
}

void frmCS::Move_Grid_Row(bool Up) {
    controls::FlexGrid& g = grid();
    // The row stays between 1 and Rows - 1, so the heading row is not made current; at either end
    // the call leaves the row as it is.
    if (Up) {
        if (g.Row() > 1) g.setRow(g.Row() - 1);
    } else if (g.Row() < g.Rows() - 1) {
        g.setRow(g.Row() + 1);
    }
}

// Past the last column the editor goes on at the first open column of the next row. Moving left
// from the first open column finds only the hidden column 0, which counts as no column: it too goes
// on at the next row.
void frmCS::Move_Grid_Column(bool Forward) {
    // From column 5 forward the next open column is 6. From 14 there is none, and the editor goes
    // to column 3 of the next row; on the last row it goes back to column 3 of that same row.
    controls::FlexGrid& g = grid();
    int target = -1;
    if (Forward) {
        for (int c = g.Col() + 1; c < g.Cols() && target < 0; ++c)
            if (!LockedColumns[size_t(c)]) target = c;
    } else {
        for (int c = g.Col() - 1; c >= 0 && target < 0; --c)
            if (!LockedColumns[size_t(c)]) target = c;
    }
    if (target <= 0) {
        target = -1;
        for (int c = 1; c < g.Cols() && target < 0; ++c)
            if (!LockedColumns[size_t(c)]) target = c;
        if (g.Row() < g.Rows() - 1) g.setRow(g.Row() + 1);
    }
    g.setCol(target);
}

void frmCS::Show_Cell_Editor(QString& Text, int& Column) {
    if (LockedColumns[size_t(Column)]) return;
    grid().setCol(3);
    Place_Editor(Text);
}

void frmCS::grdTable_Click() { Enter_Cell(); }
void frmCS::grdTable_EnterCell() { Enter_Cell(); }

void frmCS::grdTable_LeaveCell() {
    bool valid = true;
    Validate_Cell_Entry(valid);
}

void frmCS::grdTable_Scroll() {
    // The editor does not move with the cells, so it is hidden once the grid scrolls. Its text is
    // set again from the current cell, which writes that same text back.
    editor().setVisible(false);
    editor().setText(grid().Text());
}

// Runs at each change of the editor's text, by typing or by setText, and is how typed text gets
// into the grid. The save reads the grid, so an editor still open loses nothing.
void frmCS::txtInput_Change() { grid().setText(editor().Text()); }
void frmCS::txtInput_GotFocus() { core::Select_ActiveText(); }

void frmCS::txtInput_KeyDown(int& KeyCode, int) {
    bool valid = true;
    switch (KeyCode) {
        case ui::vbKeyDown:
        case ui::vbKeyUp:
            Validate_Cell_Entry(valid);
            Move_Grid_Row(KeyCode == ui::vbKeyUp);
            Enter_Cell();
            break;
        case ui::vbKeyRight:
        case ui::vbKeyLeft:
            Validate_Cell_Entry(valid);
            Move_Grid_Column(KeyCode == ui::vbKeyRight);
            Enter_Cell();
            break;
        // Enter reopens the editor on the same cell here; the step down a row is taken in
        // txtInput_KeyPress, which the same key raises next. Moving here as well would skip a row
        // at each Enter.
        case ui::vbKeyReturn:
            Validate_Cell_Entry(valid);
            Enter_Cell();
            break;
        case ui::vbKeyEscape:
            Validate_Cell_Entry(valid);
            break;
        case ui::vbKeyF3:
            editor().setVisible(false);
            if (control("txtAntibiotic").Visible()) {
                auto& search = control<controls::TextBox>("txtAntibiotic");
                search.SetFocus();
                search.setSelStart(0);
                search.setSelLength(int(search.Text().size()));
            }
            break;
        default:
            break;
    }
}

// Enter moves down a row, keeping the text typed; Escape closes the editor on a code. Other keys
// pass only as digits, the codes' letters and the signs of a reading.
void frmCS::txtInput_KeyPress(int& KeyAscii) {
    bool valid = true;
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        Validate_Cell_Entry(valid);
        Move_Grid_Row(false);
        Enter_Cell();
        return;
    }
    if (KeyAscii == ui::vbKeyEscape) {
        KeyAscii = 0;
        Validate_Cell_Entry(valid);
        return;
    }
    int16_t key = int16_t(KeyAscii);
    QString allowed = QStringLiteral("1234567890.SIRMDCN*<>=+-/");
    bool backspace = true;
    KeyAscii = core::Filter_Key(key, allowed, backspace);
}

// The first antibiotic whose name begins with the text becomes current, its row brought into view
// and highlighted.
void frmCS::Find_Antibiotic_Row() {
    controls::FlexGrid& g = grid();
    const QString text = control<controls::TextBox>("txtAntibiotic").Text();
    // Column 2 is the antibiotic's name, compared without regard to case. With no match the
    // current row stays and is highlighted again. An empty text is a prefix of any name and so
    // leads to row 1.
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, 2).startsWith(text, Qt::CaseInsensitive)) {
            g.setRow(r);
            break;
        }
    }
    if (!g.RowIsVisible(g.Row())) {
        // A row that starts no lower than one row height becomes the top row at once. For one
        // further down a single step is tried first, and if that does not show it, the row itself
        // becomes the top.
        if (g.RowPos(g.Row()) <= g.RowHeight(1)) {
            g.setTopRow(g.Row());
        } else {
            g.setTopRow(std::min(g.TopRow() + 1, g.Rows() - 1));
            if (!g.RowIsVisible(g.Row())) g.setTopRow(g.Row());
        }
    }
    // The highlight is a selection from column 0 to the last column of the one row. Setting the
    // column collapses a selection to the cell, so ColSel has to follow Col.
    g.setRowSel(g.Row());
    if (g.Rows() >= 3) {
        g.setCol(0);
        g.setColSel(g.Cols() - 1);
    }
}

void frmCS::txtAntibiotic_Change() { Find_Antibiotic_Row(); }
// Emptying the box raises its Change handler, so coming back to a search that still held a text
// also returns the grid to row 1.
void frmCS::txtAntibiotic_GotFocus() { control<controls::TextBox>("txtAntibiotic").setText(QString()); }

void frmCS::txtAntibiotic_KeyDown(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyReturn) return;
    // The search can leave column 0 current, so a column is chosen here: 3, the reference of
    // organism 1, on the row found. A click on a name goes to column 5 instead.
    grid().setCol(3);
    Enter_Cell();
}

void frmCS::cmdClear_Click() {
    if (ui::MsgBox(QStringLiteral("Do you want to clear the Antibiotic Result fields?"),
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2) != ui::vbYes)
        return;
    editor().setText(QString());
    controls::FlexGrid& g = grid();
    // Starts at the reference of organism 1 and at row 1, so the headings and the antibiotics'
    // codes and names stay. DoEvents lets the window catch up after each column. Saved rows are
    // not touched here; they go with the next save.
    for (int c = kFirstResultColumn; c < g.Cols(); ++c) {
        for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, c, QString());
        ui::DoEvents();
    }
}

// Element 1 of the button stands on the first page and leads to page 1; element 0 stands on the
// antibiotics page and leads to page 2.
void frmCS::cmdNext_Click(int Index) { control<controls::SSTab>("sstbCS").setTab(Index == 1 ? 1 : 2); }

// Whichever tab is left, the editor closes; the tab shown gets the focus in its main field (the
// organisms' tab none, as its boxes open the picker).
void frmCS::sstbCS_Click(int PreviousTab) {
    (void)PreviousTab;
    editor().setVisible(false);
    const int tab = control<controls::SSTab>("sstbCS").Tab();
    // Indexed by the page number, so it has to follow the order of the strip's captions; the null
    // entry is the organisms page.
    const char* field[] = {"rtfSpecimen", "rtfMicroscopy", nullptr, "txtAntibiotic", "rtfAdditional"};
    if (tab == 3) grid().setRow(1);
    if (tab < 0 || tab > 4 || !field[tab]) return;
    ui::Control& target = control(QString::fromLatin1(field[tab]));
    if (target.Visible() && target.Enabled()) target.SetFocus();
}

// ---- Organisms, the bacteria list and the result templates ------------------------------------

void frmCS::txtOrg_GotFocus(int Index) {
    // Counts from 0, while the heading shows it from 1. Pick_Bacteria, cmdNone_Click and
    // Close_Picker use it to find the organism's boxes, so it is set before the picker is shown.
    CurrentOrganism = Index;
    control<controls::Label>("lblOrganism").setCaption(QStringLiteral("ORGANISM %1").arg(Index + 1));
    control("pctBacteria").setVisible(true);
    control("txtBacteria").SetFocus();
}

void frmCS::txtOrgComment_GotFocus(int) { control("pctBacteria").setVisible(false); }

void frmCS::txtBacteria_Change() {
    // While a name is being edited the text is not a search. A search would empty the list and
    // with it the selected item, from which cmdAdd_Click takes the code of the bacterium to
    // rename.
    if (EditingBacteria) return;
    QString prefix = control<controls::TextBox>("txtBacteria").Text();
    Search_Bacteria(prefix);
}

void frmCS::txtBacteria_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyDown || KeyCode == ui::vbKeyUp) control("lstBacteria").SetFocus();
}

void frmCS::lstBacteria_Click() { control("cmdEdit").setEnabled(true); }
void frmCS::lstBacteria_DblClick() { Pick_Bacteria(); }

void frmCS::lstBacteria_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyReturn) Pick_Bacteria();
}

// The picked name goes into the organism box; the picker closes with the focus on that organism's
// comment. With nothing listed there is nothing to pick.
void frmCS::Pick_Bacteria() {
    controls::ListItem* item = control<controls::ListView>("lstBacteria").SelectedItem();
    if (!item) return;
    // The name is copied out before the search box is emptied, because emptying it can raise a new
    // search, which clears the list and the item with it. That search lists all the bacteria again
    // for the next pick.
    control<controls::TextBox>(member("txtOrg", CurrentOrganism)).setText(item->SubItems(1));
    control<controls::TextBox>("txtBacteria").setText(QString());
    Close_Picker();
}

void frmCS::cmdNone_Click() {
    control<controls::TextBox>(member("txtOrg", CurrentOrganism)).setText(QString());
    Close_Picker();
}

void frmCS::Close_Picker() {
    ui::Control& comment = control(member("txtOrgComment", CurrentOrganism));
    // The focus moves first, while the picker is still shown: hiding the panel that holds it would
    // leave the next control to chance, and an organism box reached that way opens the picker
    // again. The hide below also covers a comment box that cannot take the focus.
    if (comment.Visible() && comment.Enabled()) comment.SetFocus();
    control("pctBacteria").setVisible(false);
}

void frmCS::cmdEdit_Click() {
    controls::ListItem* item = control<controls::ListView>("lstBacteria").SelectedItem();
    if (!item) return;
    // Set before the name is written into txtBacteria, whose Change handler would otherwise search
    // for it and disable the button enabled just below.
    EditingBacteria = true;
    control<controls::CommandButton>("cmdAdd").setCaption(QStringLiteral("Save"));
    control("cmdAdd").setEnabled(true);
    control("cmdEdit").setEnabled(false);
    control<controls::TextBox>("txtBacteria").setText(item->SubItems(1));
}

// Adds the typed name, or renames the listed one being edited; a blank name is refused. A failed
// statement shows its error and leaves the picker as it was.
void frmCS::cmdAdd_Click() {
    QString name = control<controls::TextBox>("txtBacteria").Text();
    if (vb::Trim(name).isEmpty()) {
        ui::MsgBox(QStringLiteral("Type the name of the bacterium first."), ui::vbInformation,
                   QStringLiteral("Incomplete Data"));
        return;
    }
    try {
        if (!EditingBacteria) {
            core::query(kAddBacteria, {name, session.HostSettings.EmployeeCode});
        } else {
            controls::ListItem* item = control<controls::ListView>("lstBacteria").SelectedItem();
            if (!item) return;
            // The item's own text is the code from the first column, which the statement uses as
            // its key; the new name comes from the text box.
            core::query(kRenameBacteria, {name, item->Text()});
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description(), ui::vbExclamation);
        return;
    }
    control<controls::CommandButton>("cmdAdd").setCaption(QStringLiteral("Add"));
    control("cmdAdd").setEnabled(false);
    // Editing ends before the search, and the search comes last, since it sets Add and Edit anew
    // from what it finds. The list then shows the names that begin with the one just stored.
    EditingBacteria = false;
    control("cmdEdit").setEnabled(false);
    Search_Bacteria(name);
}

// Lists the bacteria whose names begin with the prefix, Z to A. A failed query is reported and the
// list kept; a search begun while this one lets the window's messages run takes the list over.
void frmCS::Search_Bacteria(QString& Prefix) {
    // Numbers the searches so that an older one can tell it has been overtaken. If search 4 is
    // filling the list and DoEvents lets a keystroke start search 5, that one empties the list and
    // fills it; back in 4, the numbers differ and it returns without adding its remaining rows.
    const int search = ++bacteriaSearch_;
    ado::Recordset rs;
    try {
        // The query runs before the list is cleared, which is how a failure leaves the old list
        // standing. An empty prefix takes the statement without a pattern.
        rs = Prefix.isEmpty() ? core::query(kAllBacteria) : core::query(kBacteriaFrom, {likePrefix(Prefix)});
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description(), ui::vbExclamation);
        return;
    }
    auto& list = control<controls::ListView>("lstBacteria");
    list.clearItems();
    if (rs.RecordCount() == 0) {
        // A new name can be added when no listed one begins with it: typing Esch while Escherichia
        // coli exists keeps Add disabled.
        control("cmdAdd").setEnabled(true);
        control("cmdEdit").setEnabled(false);
        return;
    }
    control("cmdAdd").setEnabled(false);
    for (; !rs.Eof(); rs.MoveNext()) {
        ui::DoEvents();
        if (search != bacteriaSearch_) return;
        controls::ListItem& item = list.addItem(core::fieldText(rs, "Code"));
        item.setSubItems(1, core::fieldText(rs, "Description"));
    }
}

void frmCS::rtfOrganism_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyF9)
        Insert_Interpretation(*control<controls::RichTextBoxControl>("rtfOrganism").box());
}

void frmCS::rtfMicroscopy_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyF9)
        Insert_Interpretation(*control<controls::RichTextBoxControl>("rtfMicroscopy").box());
}

void frmCS::txtOrgComment_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode == ui::vbKeyF9)
        Insert_Interpretation(*control<controls::RichTextBoxControl>(member("txtOrgComment", Index)).box());
}

// The template chosen in the suite's search goes after the box's text; nothing chosen, or a failed
// search, leaves the text as it was.
void frmCS::Insert_Interpretation(controls::RichTextBox& box) {
    try {
        // The search form is called by name and takes its arguments as variables; the code starts
        // as that of the request's examination. The box is changed after both calls have
        // succeeded, so an error on the way finds its text untouched. The caret ends behind the
        // inserted text.
        int16_t kind = 28;
        QString text, code = session.RequestInfo.Code;
        const com::ObjectPtr picked =
            com::callByName(session.ExamSearch, QStringLiteral("showSearchForm"), kind, text, code)
                .toObject();
        const QString interpretation = com::callByName(picked, QStringLiteral("Interpretation")).toString();
        box.setText(box.Text() + QStringLiteral(" ") + interpretation);
        box.setSelStart(int32_t(box.Text().size()));
    } catch (const vb::Error&) {
    }
}

// The names of the antibiotics saved with each interpretation, S, I and R in turn; nothing calls it.
void frmCS::Load_Results_By_Interpretation() {
    const QString codes[] = {QStringLiteral("S"), QStringLiteral("I"), QStringLiteral("R")};
    // The three codes pair with the slots of ResultsByInterpretation by index, so it must not have
    // more than three. A slot is emptied before its query, so one without rows ends empty and not
    // with the names of an earlier call.
    for (size_t i = 0; i < ResultsByInterpretation.size(); ++i) {
        ResultsByInterpretation[i].clear();
        ado::Recordset rs = core::call(QStringLiteral("Laboratory..Lab_Get_CSCodes_SortByResult"),
                                       {codes[i], session.RequestInfo.RequestNum});
        if (rs.RecordCount() == 0) continue;
        for (; !rs.Eof(); rs.MoveNext()) ResultsByInterpretation[i] << core::fieldText(rs, "Description");
    }
}

// ---- The user-log panel ------------------------------------------------------------------------

void frmCS::cmdShowLogs_Click() {
    controls::FlexGrid& g = *control<controls::FlexGridControl>("grdUserlogs").grid();
    // The layout needs a data row to measure, as the grid's height below is three times that of
    // row 1.
    if (g.Rows() < 2) g.setRows(2);
    g.setCols(2);
    g.setTextMatrix(0, 0, QStringLiteral("User Name"));
    g.setTextMatrix(0, 1, QStringLiteral("Date"));
    g.setColWidth(0, 3890);
    g.setColWidth(1, 3500);
    g.setColAlignment(0, controls::flexAlignCenterTop);
    g.setColAlignment(1, controls::flexAlignCenterTop);
    g.setCol(0);
    control("grdUserlogs").setHeight(3 * g.RowHeight(1));
    ado::Recordset rs =
        core::call(QStringLiteral("Laboratory..Lab_Get_ResultCS_Logs"), {session.RequestInfo.RequestNum});
    // Without logs a message is shown and the panel is left as it was; the headings laid out above
    // are then simply set again by the next call.
    if (rs.RecordCount() == 0) {
        ui::MsgBox(QStringLiteral("No logs found for this request."));
        return;
    }
    control("frmUserlogs").setVisible(true);
    g.bindRecordset(rs);
}

void frmCS::cmdCloseLogs_Click() { control("frmUserlogs").setVisible(false); }

}  // namespace microbiology
