#include "windows/microbiology/frmMicrobiology.h"

#include <QLabel>
#include <array>

#include "core/CheckGroupCode.h"
#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/Picture.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "windows/microbiology/MicrobiologyLayout.h"

namespace microbiology {

namespace {

using W = frmMicrobiology;

constexpr int kWidth = 15000, kHeight = 8400;
constexpr int kTabTop = 1200, kTabHeight = 7080, kTabWidth = 11400;
constexpr int kBox = 315;

const ui::FormProps kProps = [] {
    ui::FormProps p = core::frame::borderlessForm(kWidth, kHeight, false);
    p.caption = QStringLiteral("Form1");
    return p;
}();

// The organism options: each names the categories and headings of its left and right panels.
struct Organism {
    // The left category and heading serve the odd panels and the right ones the even panels, on
    // all four group tabs.
    const char* caption;
    const char* leftCategory;
    const char* leftHeading;
    const char* rightCategory;
    const char* rightHeading;
};
// The index is stored data: the save sends it as the organism option and Fill_Results uses
// FormType as an index into this table. Reordering the entries would give saved results another
// organism.
constexpr std::array<Organism, 3> kOrganisms = {{
    {"Enterics", "1", "Enterobacteriaceae", "2", "Pseudomonas aeruginosa and Acinetobacter spp."},
    {"Staphylococcus/Enterococcus", "3", "Staphylococcus spp.", "4", "Enterococcus spp."},
    {"Streptococcus", "5", "Streptococcus Pneumoniae", "6",
     "Streptococcus spp. Other than Streptococcus Pneumoniae"},
}};

// The eight panels in panel order 1 to 8: grid, group, side, "Add" button and their handlers.
struct Panel {
    const char* grid;
    const char* group;
    bool left;
    const char* button;
    // Handlers instantiated with the panel number, so eight grids and eight buttons share two
    // function templates. The template argument must equal the entry's position counted from 1.
    void (W::*click)();
    void (W::*add)();
};
// Odd panels are on the left and even ones on the right, two to a group. The button numbers do not
// follow the panel numbers: panel 3 uses Command4 and panel 4 uses Command3.
const std::array<Panel, 8> kPanels = {{
    {"grdGroupA1", "A", true, "Command1", &W::grdGroup_Click<1>, &W::cmdAddAntibiotic_Click<1>},
    {"grdGroupA2", "A", false, "Command2", &W::grdGroup_Click<2>, &W::cmdAddAntibiotic_Click<2>},
    {"grdGroupB1", "B", true, "Command4", &W::grdGroup_Click<3>, &W::cmdAddAntibiotic_Click<3>},
    {"grdGroupB2", "B", false, "Command3", &W::grdGroup_Click<4>, &W::cmdAddAntibiotic_Click<4>},
    {"grdGroupC1", "C", true, "Command6", &W::grdGroup_Click<5>, &W::cmdAddAntibiotic_Click<5>},
    {"grdGroupC2", "C", false, "Command5", &W::grdGroup_Click<6>, &W::cmdAddAntibiotic_Click<6>},
    {"grdGroupU1", "U", true, "Command8", &W::grdGroup_Click<7>, &W::cmdAddAntibiotic_Click<7>},
    {"grdGroupU2", "U", false, "Command7", &W::grdGroup_Click<8>, &W::cmdAddAntibiotic_Click<8>},
}};
// Panel numbers start at 1 and the array at 0. There is no range check, so callers must pass 1 to
// 8; cmdSelectAnti_Click tests TargetPanel before it comes here.
const Panel& panelOf(int n) { return kPanels[size_t(n - 1)]; }
// Gives the category a panel loads under an organism option. For option 1, panel 3 is a left one
// and gets "3", while panel 4 gets "4". The option must be 0 to 2, as it indexes kOrganisms
// directly.
QString categoryOf(int option, int n) {
    const Organism& o = kOrganisms[size_t(option)];
    return QString::fromLatin1(panelOf(n).left ? o.leftCategory : o.rightCategory);
}

// The panel columns: the key, the added row's code, the name, its panel and group, a spare, and
// the S, I and R marks; only the name and the marks show.
constexpr int kKeyCol = 0, kFirstMark = 6, kLastMark = 8;
// A width of zero hides a column but keeps its text, which the save still reads for the key. The
// visible columns take 3670 + 3 * 300 = 4570 of the grid's 5220.
constexpr std::array<int, 9> kPanelWidths = {0, 0, 3670, 0, 0, 0, 300, 300, 300};

// The mark: "ü" drawn in WINGDINGS, where it reads as a check mark, red, 12 pt.
const QString kMark = QString(QChar(0x00FC));
const QString kMarkFont = QStringLiteral("WINGDINGS");
constexpr float kMarkSize = 12;
constexpr uint32_t kMarkColor = 255;

// The pick lists' colours (&HBBGGRR).
constexpr ui::Color kListBack = 0x00FAEBCD;
// With blue in the high byte, the back colour is RGB(21, 155, 219) and the text RGB(255, 255,
// 128), the same yellow as the #FFFF80 of the close crosses.
constexpr uint32_t kHeadingBack = 0x00DB9B15, kHeadingFore = 0x0080FFFF;
constexpr uint32_t kEvenRow = 0x00C0E0FF, kOddRow = 0x0080C0FF;

// The second argument selects what comes back: "2" is used for the report and its marks, "3" for
// the rows of one panel, named by category and group.
const QString kGetResult = QStringLiteral("LABORATORY..Lab_GetResultMicrobiology");
const QString kGetPanel = QStringLiteral("LABORATORY..Lab_Get_Microbiology");
const QString kCultures =
    QStringLiteral("SELECT * FROM LABORATORY..tbLab_BuildCulture ORDER BY [Description]");
const QString kAntibiotics =
    QStringLiteral("SELECT * FROM LABORATORY..tbLab_BuildMicroTesting ORDER BY [Description]");
// The typed text is passed as a parameter, here and in the insert, so quotes in it are plain data
// and need no doubling.
const QString kCultureLookup =
    QStringLiteral("SELECT * FROM LABORATORY..tbLab_BuildCulture WHERE [Description] = ?");
const QString kCultureInsert =
    QStringLiteral("INSERT INTO LABORATORY..tbLab_BuildCulture ([Description]) VALUES (?)");
const QString kDeleteRows =
    QStringLiteral("DELETE FROM Laboratory..tbLABResultMicrobiology WHERE RequestNum = ?");

// Name of one member of a control array, such as "Option1(2)".
QString member(const char* group, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(i); }

// The check boxes and boxes of a report tab: the preliminary report (tab 0) and the final report
// without growth (tab 1).
struct ReportTab {
    const char* specimen;
    const char* test;
    const char* site;
    const char* specimenOther;
    const char* testOther;
    const char* report;
};
// Both tabs have the same layout and differ in their control names, so addReportTab and
// reportFields walk this table instead of repeating themselves. The first entry must stay the
// preliminary report, because reportFields gives the "Pre" columns to it.
constexpr std::array<ReportTab, 2> kReportTabs = {{
    {"chkSpecimen", "chkTest", "txtSite", "txtSpecimenOther", "txtTestOther", "txtReport"},
    {"chkSFinal", "chkTFinal", "txtFinalSite", "txtSOther", "txtTOther", "txtFinalReport"},
}};
// The position is the check box index, and reportFields reads the group as seven boxes. The last
// entry is placed separately, below the Site box.
constexpr std::array<const char*, 7> kSpecimens = {"Throat", "Urine", "Sputum",          "Blood",
                                                   "Stool",  "Wound", "Others (Specify)"};
constexpr std::array<const char*, 7> kTests = {"Culture",  "Sensitivity", "Direct Smear",   "Fungus",
                                               "TB Smear", "TB Culture",  "Other (Specify)"};
constexpr std::array<const char*, 11> kCultureBoxes = {
    "Aerobic (Routine)", "Throat Swab",     "Urine", "Blood", "Anaerobic", "CSF", "Sputum", "Stool",
    "Vaginal Discharge", "Wound Discharge", "Others"};

// Takes the properties by value and overwrites their caption and bold setting, so a value given
// for either in p is lost.
ui::Entry label(const char* group, int index, const char* caption, ui::Props p, bool bold = true) {
    p.caption = QString::fromLatin1(caption);
    p.fontBold = bold;
    return {group, index, ui::Label, p};
}

void addReportTab(ui::Design& d, int tab) {
    const ReportTab& t = kReportTabs[size_t(tab)];
    const QString page = tab == 0 ? QStringLiteral("SSTab1") : QStringLiteral("SSTab1(1)");
    // Common lower edge of the tall boxes, 7080 - 240 = 6840. Each height is this edge minus the
    // box's top, so the three columns end level.
    const int bottom = kTabHeight - 240;
    // Each report tab uses two members of Label1: 0 and 1 on the first tab, 2 and 3 on the second.
    // The factor of two keeps the indexes apart.
    d.push_back(label("Label1", 2 * tab, "SPECIMEN", ui::at(240, 540, 2760, 255, page)));
    // Six boxes only: the last of them ends at 840 + 330 * 5 + 285 = 2775, and the Site box
    // follows at 2820. The seventh comes after it at 3210 but keeps index 6, so the group stays
    // unbroken.
    for (int i = 0; i < 6; ++i)
        d.push_back({t.specimen,
                     i,
                     ui::CheckBox,
                     {.caption = kSpecimens[size_t(i)],
                      .left = 360,
                      .top = 840 + 330 * i,
                      .width = 2520,
                      .height = 285,
                      .container = page}});
    d.push_back(label("Label2", tab, "Site :", ui::at(600, 2850, 600, 255, page), false));
    d.push_back({t.site, ui::TextBox, ui::at(1200, 2820, 1800, kBox, page)});
    d.push_back({t.specimen,
                 6,
                 ui::CheckBox,
                 {.caption = kSpecimens[6],
                  .left = 360,
                  .top = 3210,
                  .width = 2520,
                  .height = 285,
                  .container = page}});
    d.push_back({t.specimenOther,
                 ui::TextBox,
                 {.left = 360,
                  .top = 3540,
                  .width = 2640,
                  .height = bottom - 3540,
                  .container = page,
                  .multiLine = true}});

    d.push_back(label("Label1", 2 * tab + 1, "TEST", ui::at(3240, 540, 2760, 255, page)));
    // Nothing stands between these, so all seven run in one loop; the last ends at 2820 + 285 =
    // 3105, above the text box at 3210.
    for (int i = 0; i < 7; ++i)
        d.push_back({t.test,
                     i,
                     ui::CheckBox,
                     {.caption = kTests[size_t(i)],
                      .left = 3360,
                      .top = 840 + 330 * i,
                      .width = 2520,
                      .height = 285,
                      .container = page}});
    d.push_back({t.testOther,
                 ui::TextBox,
                 {.left = 3360,
                  .top = 3210,
                  .width = 2640,
                  .height = bottom - 3210,
                  .container = page,
                  .multiLine = true}});

    d.push_back(label("Label14", tab, "BACTERIOLOGY REPORT", ui::at(6240, 540, 4920, 255, page)));
    d.push_back({t.report,
                 ui::TextBox,
                 {.left = 6240,
                  .top = 840,
                  .width = 4920,
                  .height = bottom - 840,
                  .container = page,
                  .multiLine = true}});
}

void addGrowthTab(ui::Design& d) {
    const QString page = QStringLiteral("SSTab1(2)");
    constexpr int lefts[] = {240, 1920, 5400}, widths[] = {1560, 3360, 2040};
    // The first option starts selected, which agrees with Form_Load loading the panels of option
    // 0. Changing one without the other would show panels that do not belong to the selected
    // option.
    for (int i = 0; i < 3; ++i)
        d.push_back({"Option1",
                     i,
                     ui::OptionButton,
                     {.caption = kOrganisms[size_t(i)].caption,
                      .left = lefts[i],
                      .top = 480,
                      .width = widths[i],
                      .height = 300,
                      .container = page,
                      .value = i == 0 ? 1 : 0},
                     {.Click = &W::Option1_Click}});

    d.push_back(
        {"Frame1",
         ui::Frame,
         {.caption = "Culture", .left = 240, .top = 840, .width = 5400, .height = 2280, .container = page}});
    // Six boxes go in the left column and five in the right, where the row count starts again. Box
    // 10, "Others", lands at 270 + 300 * 4 = 1470, just above its text box at 1830.
    for (int i = 0; i < 11; ++i)
        d.push_back({"Check1",
                     i,
                     ui::CheckBox,
                     {.caption = kCultureBoxes[size_t(i)],
                      .left = i < 6 ? 120 : 2760,
                      .top = 270 + 300 * (i < 6 ? i : i - 6),
                      .width = 2520,
                      .height = 285,
                      .container = "Frame1"}});
    d.push_back({"txtOthers", ui::TextBox, ui::at(2760, 1830, 2040, kBox, "Frame1")});
    d.push_back(
        {"cmdOthers",
         ui::Button,
         {.caption = "...", .left = 4860, .top = 1830, .width = 420, .height = kBox, .container = "Frame1"},
         {.Click = &W::cmdOthers_Click}});

    d.push_back({"Frame2",
                 ui::Frame,
                 {.caption = "Culture Isolate/s",
                  .left = 5760,
                  .top = 840,
                  .width = 5400,
                  .height = 2280,
                  .container = page}});
    d.push_back(
        {"txtIsolate",
         ui::TextBox,
         {.left = 120, .top = 300, .width = 5160, .height = 1860, .container = "Frame2", .multiLine = true}});

    d.push_back({"SSTab2",
                 ui::SSTab,
                 {.left = 240,
                  .top = 3240,
                  .width = 10920,
                  .height = kTabHeight - 3240 - 120,
                  .container = page,
                  .items = {"Group &A", "Group &B", "Group &C", "Group &U"},
                  .value = 0,
                  .fontBold = true}});
    // Panels 1 and 2 share tab 0, 3 and 4 tab 1, and so on to 7 and 8 on tab 3, which is what the
    // integer division gives.
    for (int n = 1; n <= 8; ++n) {
        const Panel& p = panelOf(n);
        const int tab = (n - 1) / 2;
        const QString groupPage = tab == 0 ? QStringLiteral("SSTab2") : QStringLiteral("SSTab2(%1)").arg(tab);
        const int left = p.left ? 120 : 5580;
        if (p.left)
            d.push_back(label("lblHeading1", tab, "", ui::at(left, 480, 5220, 255, groupPage)));
        else
            d.push_back(label("lblHeading2", tab, "", ui::at(left, 480, 5220, 255, groupPage)));
        // Two rows and nine columns are a starting shape until loadPanels binds the records. The
        // grid needs both handlers: MouseDown stores the position of the press, and
        // Toggle_SIR_Mark tests it on the click.
        d.push_back({p.grid,
                     ui::FlexGrid,
                     {.left = left,
                      .top = 780,
                      .width = 5220,
                      .height = 2340,
                      .container = groupPage,
                      .rows = 2,
                      .cols = 9,
                      .fixedRows = 1,
                      .fixedCols = 0},
                     {.Click = p.click, .MouseDown = &W::grdGroup_MouseDown}});
        d.push_back({p.button,
                     ui::Button,
                     {.caption = "Add",
                      .left = left,
                      .top = 3180,
                      .width = 1200,
                      .height = 375,
                      .container = groupPage},
                     {.Click = p.add}});
    }
}

// A pick list: a panel with its title strip, close image, search box, list grid and "Select".
struct PickList {
    // The control names and handlers that differ between the culture list and the antibiotic list;
    // the layout in addPickList is the same for both.
    const char* panel;
    int left;
    const char* title;
    const char* titleLabel;
    const char* findLabel;
    const char* search;
    const char* grid;
    const char* select;
    const char* close;
    void (W::*change)();
    void (W::*pick)();
    void (W::*shut)();
};
constexpr int kListWidth = 6960, kListHeight = 8280;

// The withAdd flag governs two things: the "Add" button beside the search box, and whether a
// double click on a row selects it. Both belong to the culture list, as their handlers are named
// here and not taken from the PickList.
void addPickList(ui::Design& d, const PickList& l, bool withAdd) {
    const QString panel = QString::fromLatin1(l.panel);
    d.push_back({l.panel,
                 ui::PictureBox,
                 {.left = l.left,
                  .top = 60,
                  .width = kListWidth,
                  .height = kListHeight,
                  .visible = false,
                  .backColor = kListBack}});
    d.push_back({l.titleLabel,
                 ui::Label,
                 {.caption = l.title,
                  .left = 0,
                  .top = 0,
                  .width = kListWidth,
                  .height = 420,
                  .container = panel,
                  .alignment = 2,
                  .fontSize = 12,
                  .fontBold = true,
                  .foreColor = kHeadingFore,
                  .backColor = kHeadingBack}});
    // Has no picture or caption here; Form_Load puts the cross on it.
    d.push_back({l.close, ui::Image, ui::at(kListWidth - 420, 60, 300, 300, panel), {.Click = l.shut}});
    d.push_back({l.findLabel,
                 ui::Label,
                 {.caption = "Type in the keyword to find :",
                  .left = 120,
                  .top = 540,
                  .width = 3600,
                  .height = 255,
                  .container = panel,
                  .fontBold = true,
                  .backColor = kListBack}});
    d.push_back({l.search, ui::TextBox, ui::at(120, 840, 5280, kBox, panel), {.Change = l.change}});
    if (withAdd)
        d.push_back(
            {"cmdAdd",
             ui::Button,
             {.caption = "Add", .left = 5520, .top = 810, .width = 1200, .height = 375, .container = panel},
             {.Click = &W::cmdAdd_Click}});
    d.push_back({l.grid,
                 ui::FlexGrid,
                 {.left = 120,
                  .top = 1320,
                  .width = kListWidth - 240,
                  .height = 6180,
                  .container = panel,
                  .rows = 2,
                  .cols = 2,
                  .fixedRows = 1,
                  .fixedCols = 0},
                 {.DblClick = withAdd ? ui::Handler<>(&W::cmdSelect_Click) : ui::Handler<>()}});
    d.push_back({l.select,
                 ui::Button,
                 {.caption = "Select",
                  .left = kListWidth - 1440,
                  .top = 7620,
                  .width = 1200,
                  .height = 450,
                  .container = panel},
                 {.Click = l.pick}});
}

ui::Design design() {
    ui::Design d = datesHeader(kWidth, {.sample = 30,
                                        .submitted = 31,
                                        .finished = 9,
                                        .lra = 32,
                                        .submittedCaption = "Sample Submitted",
                                        .finishedCaption = "Date/Time Finished"});
    // Opens on the third tab, the final report with growth.
    d.push_back({"SSTab1",
                 ui::SSTab,
                 {.left = 120,
                  .top = kTabTop,
                  .width = kTabWidth,
                  .height = kTabHeight,
                  .items = {"Preliminary Report", "Final Report Without Growth", "Final Report With Growth"},
                  .value = 2,
                  .fontBold = true}});
    addReportTab(d, 0);
    addReportTab(d, 1);
    addGrowthTab(d);
    core::frame::add(d, buttonPanel(11640, kTabTop));
    // The two lists open at opposite sides, this one at 15000 - 6960 - 120 = 7920 and the
    // antibiotic list at 120. Neither has a container, so they belong to the window and not to a
    // tab page.
    addPickList(
        d,
        {"pctOthers", kWidth - kListWidth - 120, "List of Other Culture", "Label3", "Label4", "txtSearch",
         "grdOthers", "cmdSelect", "Image1", &W::txtSearch_Change, &W::cmdSelect_Click, &W::Image1_Click},
        true);
    addPickList(
        d,
        {"pctAntibiotics", 120, "List of Antibiotics", "Label6", "Label5", "txtAntibiotics", "grdAntibiotics",
         "cmdSelectAnti", "Image4", &W::txtAntibiotics_Change, &W::cmdSelectAnti_Click, &W::Image4_Click},
        false);
    // The added antibiotics, for the save: never shown, five columns, one empty row to start.
    d.push_back({"grdAdd",
                 ui::FlexGrid,
                 {.width = 1200,
                  .height = 600,
                  .visible = false,
                  .rows = 1,
                  .cols = 5,
                  .fixedRows = 0,
                  .fixedCols = 0}});
    return d;
}

// The stored report: each field with the column it comes back under. The save sends the culture
// and isolate, then the row's marks and the organism option, then the rest in this order.
const core::FieldMap& reportFields() {
    static const core::FieldMap map = [] {
        using core::CodeReading;
        // The first two entries have fixed places: sendOwnStatements takes report[0] as the
        // culture and report[1] as the isolate and sends the rest from index 2. With six fields
        // for each report tab and txtOthers there are 2 + 12 + 1 = 15 values.
        core::FieldMap m{{core::checkGroupField("Check1", 11, CodeReading::ValuesTenLast), "Culture"},
                         {"txtIsolate", "Isolate"}};
        for (const ReportTab& t : kReportTabs) {
            // The first table entry is recognised by its address, which works because t is a
            // reference into the table. With a copy the comparison would fail and both tabs would
            // read the "Final" columns.
            const char* prefix = &t == &kReportTabs[0] ? "Pre" : "Final";
            // Puts the tab's prefix before the column, so "Site" becomes PreSite or FinalSite.
            const auto col = [prefix](const char* name) {
                return QString::fromLatin1(prefix) + QLatin1String(name);
            };
            m.add({core::checkGroupField(t.specimen, 7, CodeReading::Values), col("Specimen")})
                .add({core::checkGroupField(t.test, 7, CodeReading::Values), col("Test")})
                .add({t.site, col("Site")})
                .add({t.specimenOther, col("Other1")})
                .add({t.testOther, col("Other2")})
                .add({t.report, col("Report")});
        }
        m.add({"txtOthers", "Others"});
        return m;
    }();
    return map;
}

controls::FlexGrid& gridOf(ui::Form& w, const QString& name) {
    return *w.control<controls::FlexGridControl>(name).grid();
}

// Reads a list's table into its grid: the key column hidden, the descriptions coloured by row.
void readList(ui::Form& w, const QString& grid, const QString& sql) {
    // Used at load for both lists and again after a culture is added. The table's first column is
    // taken as the key and the second as the description, which is what the search and the select
    // handlers rely on.
    ado::Recordset rs = core::query(sql);
    controls::FlexGrid& g = gridOf(w, grid);
    g.bindRecordset(rs);
    g.setColWidth(0, 0);
    g.setColWidth(1, kListWidth - 600);
    g.setBackColorFixed(kHeadingBack);
    g.setForeColorFixed(kHeadingFore);
    // A cell's colour is set through the current cell, so the loop has to move it row by row. Data
    // rows start at 1 below the heading, so the first one gets the odd colour.
    for (int r = 1; r < g.Rows(); ++r) {
        g.setRow(r);
        g.setCol(1);
        g.setCellBackColor(r % 2 == 0 ? kEvenRow : kOddRow);
    }
    // The colouring leaves the last row current, so the position is put back to the first data
    // row.
    g.setRow(1);
    g.setCol(0);
}

// Type-ahead: the first description from the top that begins with the key, in any case, becomes
// the current and top row with the whole row selected. The key is compared as typed, no pattern.
void findInList(controls::FlexGrid& g, const QString& key) {
    // An upper-case copy of both sides makes "amp" find "Ampicillin". Both lists are read in order
    // of description, so the first hit is the first in that order. Without a hit the current row
    // stays where it was, and "Select" would take that row.
    const QString wanted = key.toUpper();
    for (int r = 1; r < g.Rows(); ++r) {
        if (!g.TextMatrix(r, 1).left(int(wanted.size())).toUpper().startsWith(wanted)) continue;
        // Sets the current row first, since the select handlers read it, then scrolls it to the
        // top and stretches the selection to the last column.
        g.setRow(r);
        g.setTopRow(r);
        g.setColSel(g.Cols() - 1);
        return;
    }
}

// A pick list opened: row 1 current, the search emptied, the focus in the search box.
void openList(ui::Form& w, const QString& panel, const QString& grid, const QString& search) {
    // The panel is shown before the focus moves into it. The focus passes through the grid and
    // ends in the search box, so the user can type at once.
    w.control(panel).setVisible(true);
    controls::FlexGrid& g = gridOf(w, grid);
    w.control(grid).SetFocus();
    // Row 1 exists only when there is data below the heading.
    if (g.Rows() > 1) g.setRow(1);
    w.control<controls::TextBox>(search).setText(QString());
    w.control(search).SetFocus();
}

}  // namespace

frmMicrobiology::frmMicrobiology(core::Session& session)
    : SavingWindow(session, "frmMicrobiology", kProps, design()) {}

// Grid of panel n, counted from 1 to 8 as in panelOf.
controls::FlexGrid& frmMicrobiology::panel(int n) {
    return gridOf(*this, QString::fromLatin1(panelOf(n).grid));
}

void frmMicrobiology::Form_Load() {
    // The frame comes first, as the rest of the method fills and changes the window's controls.
    loadFrame();
    readCultures();
    // The search box starts empty, and txtSearch_Change enables the button once there is text to
    // add.
    control("cmdAdd").setEnabled(false);
    readList(*this, QStringLiteral("grdAntibiotics"), kAntibiotics);
    // The close images: a cross on the title strip.
    for (const char* close : {"Image1", "Image4"}) {
        // The cast is not checked at run time, so it relies on the Image kind being shown by a
        // QLabel.
        auto* image = static_cast<QLabel*>(control(QString::fromLatin1(close)).widget());
        image->setText(QStringLiteral("X"));
        image->setAlignment(Qt::AlignCenter);
        image->setStyleSheet(QStringLiteral("color: #FFFF80; font-weight: bold;"));
    }
    // The widths are applied after the panels are bound, since Format_Antibiotic_Grids goes by the
    // columns the grids then have.
    loadPanels(0);
    Format_Antibiotic_Grids();
}

void frmMicrobiology::readCultures() { readList(*this, QStringLiteral("grdOthers"), kCultures); }

// The headings and the eight panels of an organism option, read in panel order.
void frmMicrobiology::loadPanels(int option) {
    // Runs at load with option 0 and on each click of an option, including the one Fill_Results
    // causes. The option must be 0 to 2.
    const Organism& o = kOrganisms[size_t(option)];
    for (int tab = 0; tab < 4; ++tab) {
        control<controls::Label>(member("lblHeading1", tab)).setCaption(QString::fromLatin1(o.leftHeading));
        control<controls::Label>(member("lblHeading2", tab)).setCaption(QString::fromLatin1(o.rightHeading));
    }
    // One call per panel, by category and group: option 2 with panel 5 asks for category "5" and
    // group "C".
    for (int n = 1; n <= 8; ++n) {
        ado::Recordset rs =
            core::call(kGetPanel, {categoryOf(option, n), QString::fromLatin1(panelOf(n).group)});
        panel(n).bindRecordset(rs);
    }
}

void frmMicrobiology::Option1_Click(int Index) { loadPanels(Index); }

// Tests options 1 and 2 and falls back to 0, so the save has a valid index even if none of the
// three is selected.
int frmMicrobiology::selectedOption() {
    for (int i = 1; i < 3; ++i)
        if (control<controls::OptionButton>(member("Option1", i)).Value()) return i;
    return 0;
}

// A click on a mark cell marks it and clears the row's other two; a click on a marked cell clears
// all three. Only a click on a data row's S, I or R cell counts.
void frmMicrobiology::Toggle_SIR_Mark(int n) {
    controls::FlexGrid& g = panel(n);
    // Works on the grid's current cell, which is why the position of the press is compared with
    // that cell's rectangle below. Without that test, a click on a heading would toggle whichever
    // mark cell was current before.
    const int col = g.Col();
    if (col < kFirstMark || col > kLastMark || g.Row() < g.FixedRows()) return;
    // A press on a heading or beside the rows moves no cell: the click is not on the current one.
    if (pressX < float(g.CellLeft()) || pressX >= float(g.CellLeft() + g.CellWidth()) ||
        pressY < float(g.CellTop()) || pressY >= float(g.CellTop() + g.CellHeight()))
        return;
    // The font is set on the clicked cell each time, because in an ordinary font the mark would
    // show as the letter itself.
    g.setCellFontName(kMarkFont);
    g.setCellFontSize(kMarkSize);
    g.setCellForeColor(kMarkColor);
    const int row = g.Row();
    for (int c = kFirstMark; c <= kLastMark; ++c) {
        const bool marked = g.TextMatrix(row, c) == kMark;
        g.setTextMatrix(row, c, !marked && c == col ? kMark : QString());
    }
}

void frmMicrobiology::grdGroup_MouseDown(int Button, int Shift, float X, float Y) {
    (void)Button;
    (void)Shift;
    // One pair of coordinates serves all eight grids, as the click that follows a press reads it
    // before another press can replace it.
    pressX = X;
    pressY = Y;
}

void frmMicrobiology::Format_SIR_Cells() {
    for (int n = 1; n <= 8; ++n) {
        controls::FlexGrid& g = panel(n);
        // The formatting goes through the current cell, so its position is kept here and put back
        // after the loops; otherwise the last mark cell would be current.
        const int row = g.Row(), col = g.Col();
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            for (int c = kFirstMark; c <= kLastMark && c < g.Cols(); ++c) {
                g.setRow(r);
                g.setCol(c);
                g.setCellFontName(kMarkFont);
                g.setCellFontSize(kMarkSize);
                g.setCellForeColor(kMarkColor);
            }
        g.setRow(row);
        g.setCol(col);
    }
}

void frmMicrobiology::Format_Antibiotic_Grids() {
    for (int n = 1; n <= 8; ++n) {
        controls::FlexGrid& g = panel(n);
        // Bounded by both the width table and the grid, so a result with fewer columns than nine
        // is not addressed beyond its end.
        for (int c = 0; c < int(kPanelWidths.size()) && c < g.Cols(); ++c)
            g.setColWidth(c, kPanelWidths[size_t(c)]);
    }
}

// ---- the other-culture list ----

void frmMicrobiology::cmdOthers_Click() {
    // The button works as a switch: it closes an open list without taking anything from it.
    if (control("pctOthers").Visible()) {
        control("pctOthers").setVisible(false);
        return;
    }
    openList(*this, QStringLiteral("pctOthers"), QStringLiteral("grdOthers"), QStringLiteral("txtSearch"));
}

void frmMicrobiology::txtSearch_Change() {
    const QString key = vb::Trim(control<controls::TextBox>("txtSearch").Text());
    // Blanks alone count as empty, so "Add" cannot be pressed for them. The list keeps its current
    // row in that case.
    if (key.isEmpty()) {
        control("cmdAdd").setEnabled(false);
        control("txtSearch").SetFocus();
        return;
    }
    control("cmdAdd").setEnabled(true);
    findInList(gridOf(*this, QStringLiteral("grdOthers")), key);
}

void frmMicrobiology::cmdSelect_Click() {
    controls::FlexGrid& g = gridOf(*this, QStringLiteral("grdOthers"));
    // Replaces the whole text with the description of the current row, whether that row was
    // reached by a click or by the search. The list's double click comes here too.
    control<controls::TextBox>("txtOthers").setText(g.TextMatrix(g.Row(), 1));
    control("pctOthers").setVisible(false);
}

// Adds the typed text as a new description, refusing one that exists (as the server compares
// texts). The lookup is an equality, so the text matches only itself.
void frmMicrobiology::cmdAdd_Click() {
    const QString text = vb::Trim(control<controls::TextBox>("txtSearch").Text());
    if (text.isEmpty()) {
        control("txtSearch").SetFocus();
        return;
    }
    // Checked before the question, so the user is not asked to confirm a description that will be
    // refused. The list stays open with the typed text, ready to be changed.
    if (core::query(kCultureLookup, {text}).RecordCount() > 0) {
        ui::MsgBox(QStringLiteral("Description already exist."), ui::vbInformation,
                   QStringLiteral("Message"));
        control("txtSearch").SetFocus();
        return;
    }
    if (ui::MsgBox(QStringLiteral("Do you really want to add this description"), ui::vbYesNo + ui::vbQuestion,
                   QStringLiteral("Message")) != ui::vbYes)
        return;
    // Takes effect at once and does not wait for the window's save, so the new description stays
    // even if the result is never saved.
    core::query(kCultureInsert, {text});
    // Reading the list again puts the current row back to 1, so the search is repeated with the
    // text still in the box. It goes to the first description with that beginning, and "Select"
    // can then take it.
    readCultures();
    txtSearch_Change();
}

void frmMicrobiology::Image1_Click() { control("pctOthers").setVisible(false); }

// ---- the antibiotic pick list ----

void frmMicrobiology::Show_Antibiotic_Picker() {
    // The pick goes to the panel numbered in TargetPanel, so that must be set by the time "Select"
    // is pressed.
    control("pctAntibiotics").Move(120, 60);
    openList(*this, QStringLiteral("pctAntibiotics"), QStringLiteral("grdAntibiotics"),
             QStringLiteral("txtAntibiotics"));
}

void frmMicrobiology::txtAntibiotics_Change() {
    const QString key = vb::Trim(control<controls::TextBox>("txtAntibiotics").Text());
    if (key.isEmpty()) {
        control("txtAntibiotics").SetFocus();
        return;
    }
    findInList(gridOf(*this, QStringLiteral("grdAntibiotics")), key);
}

// The picked antibiotic joins the target panel as a row of its own ("00" and its code as the
// key, the code, the name, the panel number and group, no marks) and grdAdd for the save.
void frmMicrobiology::cmdSelectAnti_Click() {
    // The key column is hidden by its zero width but still gives its text, which becomes the code.
    controls::FlexGrid& list = gridOf(*this, QStringLiteral("grdAntibiotics"));
    const QString code = list.TextMatrix(list.Row(), 0), name = list.TextMatrix(list.Row(), 1);
    // With a target outside 1 to 8 nothing is added, and the list closes all the same.
    if (TargetPanel >= 1 && TargetPanel <= 8) {
        // For code "15" picked into panel 3 the cells are "0015", "15", the name, "3" and "B". The
        // panel row gets four blanks more, the spare and the three marks, to fill its nine
        // columns. AddItem takes the cells as one text parted by tabs.
        const QStringList cells = {QStringLiteral("00") + code, code, name, QString::number(TargetPanel),
                                   QString::fromLatin1(panelOf(TargetPanel).group)};
        panel(TargetPanel)
            .AddItem((cells + QStringList{QString(), QString(), QString(), QString()}).join(u'\t'));
        // The hidden grid has just the five columns, so no blanks are added here. The marks for
        // this antibiotic are read from the panel row at the save, as for any other row.
        gridOf(*this, QStringLiteral("grdAdd")).AddItem(cells.join(u'\t'));
    }
    control("pctAntibiotics").setVisible(false);
}

void frmMicrobiology::Image4_Click() { control("pctAntibiotics").setVisible(false); }

// ---- the saved result ----

void frmMicrobiology::GetResult() { showSavedHeader(*this); }

void frmMicrobiology::Fill_Results() {
    // The header is shown first and regardless of what follows, so it appears even for a request
    // without a stored report.
    GetResult();
    const QString request = session.RequestInfo.RequestNum;
    const ado::Recordset header =
        core::call(kGetResult, {request, QStringLiteral("2"), QString(), QString(), QString()});
    // Without a stored report the panels keep the rows that Form_Load gave them, and the options
    // stay open to choice.
    if (header.RecordCount() == 0) return;
    reportFields().fill(*this, header);
    // Val reads an empty or non-numeric text as 0, so such a result opens under the first option.
    const int option = int(vb::Val(core::fieldText(header, "FormType")));
    // The three texts are joined just to learn whether there is a mark at all; the joined text is
    // empty when each of them is blank.
    const QString marks = vb::Trim(core::fieldText(header, "ResultS")) +
                          vb::Trim(core::fieldText(header, "ResultI")) +
                          vb::Trim(core::fieldText(header, "ResultR"));
    if (option >= 0 && option <= 2) {
        // Leaves the saved option alone enabled, since the saved marks belong to that organism's
        // panels.
        for (int i = 0; i < 3; ++i) control(member("Option1", i)).setEnabled(i == option);
        auto& chosen = control<controls::OptionButton>(member("Option1", option));
        // This must come before the loop below: the click loads the option's standard panels, and
        // the loop then binds the saved rows over them. In the opposite order the saved marks
        // would be replaced.
        if (!chosen.Value()) chosen.setValue(true);  // its click reloads the panels
        for (int n = 1; n <= 8; ++n) {
            ado::Recordset rs = core::call(kGetResult, {request, QStringLiteral("3"), categoryOf(option, n),
                                                        QString::fromLatin1(panelOf(n).group), QString()});
            panel(n).bindRecordset(rs);
        }
    }
    // Both formats follow the binding, since they work on the rows and columns the grids hold by
    // then.
    Format_SIR_Cells();
    Format_Antibiotic_Grids();
    // A result without marks may still change its organism; it keeps the one it was saved with.
    if (marks.isEmpty())
        for (int i = 0; i < 3; ++i) control(member("Option1", i)).setEnabled(true);
}

// The request's rows replaced: one per antibiotic row of the eight panels, each with the whole
// report, then the added antibiotics. With no antibiotic row at all, one row without a key keeps
// the report.
void frmMicrobiology::sendOwnStatements(core::Save& save) {
    const QString request = session.RequestInfo.RequestNum;
    QList<com::Variant> report;
    // The texts follow the order of reportFields, and empty ones are kept, so the index of each
    // value is fixed.
    for (const com::Variant& v : reportFields().values(*this)) report << vb::Trim(v.toText());
    const QString option = QString::number(selectedOption());
    // Builds one stored row by position: request, key, culture, isolate, the three marks and the
    // option make 8 values, and the 13 others bring it to 21. An antibiotic without a mark is sent
    // too, with three empty texts.
    const auto sendRow = [&](const QString& key, const QString& s, const QString& i, const QString& r) {
        QList<com::Variant> values = {request, key, report[0], report[1], s, i, r, option};
        values << report.mid(2);
        save.call(QStringLiteral("LAB_Save_ResultMicrobiology"), values);
    };
    // The old rows go before the new ones are written, so an antibiotic that is no longer in a
    // panel does not linger in the result.
    core::query(session.connection(), kDeleteRows, {request});
    int rows = 0;
    for (int n = 1; n <= 8; ++n) {
        controls::FlexGrid& g = panel(n);
        const int last = g.Rows() - 1;
        // Starts below the heading row, whose texts would otherwise be sent as an antibiotic.
        for (int r = g.FixedRows(); r <= last; ++r) {
            if (vb::Trim(g.TextMatrix(r, kKeyCol)).isEmpty()) continue;  // the blank row of an empty panel
            // A mark is sent as the character in the cell and an unmarked cell as an empty text.
            // Print_Result and Fill_Results test the stored marks for being blank or not, and not
            // for a certain letter.
            sendRow(g.TextMatrix(r, kKeyCol), g.TextMatrix(r, 6), g.TextMatrix(r, 7), g.TextMatrix(r, 8));
            ++rows;
        }
    }
    if (rows == 0) sendRow(QString(), QString(), QString(), QString());
    controls::FlexGrid& added = gridOf(*this, QStringLiteral("grdAdd"));
    // Row 0 is the empty row the hidden grid starts with, so the added antibiotics begin at 1.
    // Each call sends the request and the five cells that cmdSelectAnti_Click stored, and with
    // nothing added the loop does not run.
    for (int r = 1; r < added.Rows(); ++r) {
        QList<com::Variant> values = {request};
        for (int c = 0; c < 5; ++c) values << added.TextMatrix(r, c);
        save.call(QStringLiteral("LABORATORY..LAB_Save_ResultMicrobiologyAdd"), values);
    }
}

// The template follows the saved result: with marks the result with growth; without, the final
// report when it has one, else the preliminary one.
void frmMicrobiology::Print_Result() {
    const QString request = session.RequestInfo.RequestNum;
    const com::Array header = {request, QStringLiteral("2"), QString(), QString(), QString()};
    // Asks the database and not the controls, so changes that are not yet saved have no influence
    // on the choice of template.
    const ado::Recordset rs =
        core::call(kGetResult, {request, QStringLiteral("2"), QString(), QString(), QString()});
    QString finalText, marks;
    // Without a stored record both texts stay empty, and the choice below falls to the preliminary
    // template.
    if (rs.RecordCount() > 0) {
        finalText = vb::Trim(core::fieldText(rs, "FinalReport"));
        for (const char* c : {"ResultS", "ResultI", "ResultR"}) marks += vb::Trim(core::fieldText(rs, c));
    }
    core::ReportCall call{.caption = QStringLiteral("Microbiology")};
    // Marks are tested first, so a result that has both marks and a final text prints as one with
    // growth. That template takes the request alone, while the other two take the same five values
    // as the query above.
    if (!marks.isEmpty()) {
        call.templateName = QStringLiteral("\\LabPrint_Microbiology.rpt");
        call.parameters = {request};
    } else {
        call.templateName = finalText.isEmpty() ? QStringLiteral("\\LabPrint_PreMicro.rpt")
                                                : QStringLiteral("\\LabPrint_FinalMicro.rpt");
        call.parameters = header;
    }
    core::runReport(call);
}

}  // namespace microbiology
