/*
 * Lays out the Gram stain window from constant tables and moves fifteen texts between its boxes
 * and one stored row. The position of an entry in kBoxes ties everything together: it is the index
 * of the txtResult box, the source of its column name and its place among the saved values.
 * Fill_Results and sendOwnStatements share the one map that fields() builds, so reading and saving
 * cannot drift apart. A function key pressed in a box goes through kPhrases, which also supplies
 * the legend beside the boxes, so what is shown and what is typed come from the same entry.
 */
#include "windows/microbiology/frmGramStain.h"

#include <array>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "windows/microbiology/MicrobiologyLayout.h"

namespace microbiology {

namespace {

constexpr ui::Color kBand = 0x00C00000;  // RGB(0, 0, 192)
constexpr ui::Color kWhite = 0x00FFFFFF;

constexpr int kWidth = 15000, kHeight = 7560;
constexpr int kTabTop = 1200, kTabHeight = 6000, kTabWidth = 11400;
constexpr int kBoxLeft = 2640, kBoxWidth = 4680, kBox = 315;

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight, false);

// The boxes with their tab, label and top, and the column each is read from.
struct Box {
    // Tab the box sits on: 0 for Part 1, 1 for Part 2. It also selects the left edge and width in
    // design().
    int page;
    const char* label;
    int top;
    const char* column;
};
// The order here is the order of the saved values, so moving an entry sends its text in another
// position. The column names do not follow the labels: "Epithelial cells / lpf" is read from Pus1,
// while Epithelial1 holds "Gram - Positive Rods". Match an entry by its row here and not by the
// sound of its column.
constexpr std::array<Box, 15> kBoxes = {{
    {0, "Specimen Source ", 900, "Specimen"},
    {0, "Gram Stain Result ", 1290, "Result"},
    {0, "Epithelial cells / lpf ", 2520, "Pus1"},
    {0, "Pus cells / lpf ", 2910, "Pus2"},
    {0, "Gram - Positive Rods ", 3300, "Epithelial1"},
    {0, "Gram - Negative Rods ", 3690, "Epithelial2"},
    {0, "In Clusters ", 4440, "Organism"},
    {0, "In Pairs ", 4830, "Seen"},
    {0, "In Chains ", 5220, "AFB"},
    {0, "COCCOBACILLI ", 5610, "Smear"},
    {1, "REMARKS ", 2160, "KOH"},
    {1, "OTHERS ", 1770, "Remarks"},
    {1, "Gram Positive Yeast Like Cells", 600, "Result2"},
    {1, "Hyphae", 990, "Result3"},
    {1, "Gram Negative Diplococci", 1380, "Result4"},
}};
constexpr int kResultHeight = 900;  // box 1, the only multi-line one

// The function keys' legend and phrases, F1 first.
struct Phrase {
    const char* legend;
    const char* text;
};
// Indexed by key code minus F1, so the order is the key assignment: F3 gives entry 2, "+". The
// limit in txtResult_KeyDown is written as F1 + 8 and has to change along with the number of
// entries.
constexpr std::array<Phrase, 9> kPhrases = {{
    {" No Micro-organisms seen", "NO MICRO-ORGANISMS SEEN"},
    {" No Gram-Negative Diplococci seen", "NO GRAM-NEGATIVE DIPLOCOCCI SEEN"},
    {" +", "+"},
    {" ++", "++"},
    {" +++", "+++"},
    {" ++++", "++++"},
    {"Presence of intracellular and extracellular gram negative diploccoci",
     "PRESENCE OF INTRACELLULAR AND EXTRACELLULAR GRAM NEGATIVE DIPLOCCOCI"},
    {"Rare", "RARE"},
    {"Few", "FEW"},
}};

QString box(int i) { return QStringLiteral("txtResult(%1)").arg(i); }
// The first tab's page goes by the bare control name and the second carries its index, so the two
// cannot be built by one pattern.
QString page(int p) { return p == 0 ? QStringLiteral("tabGram") : QStringLiteral("tabGram(1)"); }

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    using W = frmGramStain;
    ui::Design d = datesHeader(kWidth);
    d.push_back({"tabGram",
                 ui::SSTab,
                 {.left = 120,
                  .top = kTabTop,
                  .width = kTabWidth,
                  .height = kTabHeight,
                  .items = {"Part 1", "Part 2"},
                  .fontBold = true}});
    // The coloured bands of Part 1: a blank one above box 2, and the cocci heading above box 6.
    d.push_back({"lblBand",
                 0,
                 ui::Label,
                 {.left = 240,
                  .top = 2220,
                  .width = kBoxLeft + kBoxWidth - 240,
                  .height = 255,
                  .container = "tabGram",
                  .backColor = kBand}});
    d.push_back({"lblBand",
                 1,
                 ui::Label,
                 {.caption = "GRAM - POSITIVE COCCI",
                  .left = 240,
                  .top = 4080,
                  .width = kBoxLeft + kBoxWidth - 240,
                  .height = 285,
                  .container = "tabGram",
                  .alignment = 2,
                  .fontBold = true,
                  .foreColor = kWhite,
                  .backColor = kBand}});
    // One set of handlers serves all fifteen boxes, the multi-line one included; the box index
    // passed to txtResult_KeyDown tells them apart.
    const ui::Events boxEvents{.KeyDown = &W::txtResult_KeyDown,
                               .KeyPress = [](int& KeyAscii) { core::Enter_As_Tab(KeyAscii); }};
    for (int i = 0; i < int(kBoxes.size()); ++i) {
        const Box& b = kBoxes[size_t(i)];
        // Part 2 has longer labels and no legend beside it, so its boxes start further right and
        // run wider: 11400 - 3360 = 8040 from 3120 ends at 11160, 240 short of the tab's edge. The
        // label width follows from the same left value, which leaves a gap of 60 before the box.
        const int left = b.page == 0 ? kBoxLeft : 3120;
        const int width = b.page == 0 ? kBoxWidth : kTabWidth - 3360;
        d.push_back({"lblResult",
                     i,
                     ui::Label,
                     {.caption = b.label,
                      .left = 240,
                      .top = b.top + 30,
                      .width = left - 300,
                      .height = 255,
                      .container = page(b.page),
                      .fontBold = true}});
        d.push_back({"txtResult",
                     i,
                     ui::TextBox,
                     {.left = left,
                      .top = b.top,
                      .width = width,
                      .height = i == 1 ? kResultHeight : kBox,
                      .container = page(b.page),
                      .multiLine = i == 1},
                     boxEvents});
    }
    // The function keys' legend, beside the boxes of Part 1.
    d.push_back({"fraLegend",
                 ui::Frame,
                 {.caption = "SHORTCUT KEYS",
                  .left = kBoxLeft + kBoxWidth + 180,
                  .top = 480,
                  .width = kTabWidth - kBoxLeft - kBoxWidth - 300,
                  .height = 5460,
                  .container = "tabGram",
                  .fontBold = true}});
    // Running top of the legend rows, needed because the rows differ in height. F1 stands at 300
    // and each plain row takes 255 + 180 = 435, so F7 stands at 2910; its tall row puts F8 at 2910
    // + 675 + 180 = 3765.
    int top = 300;
    for (int k = 0; k < int(kPhrases.size()); ++k) {
        // Entry 6, the F7 phrase, is too long for one line and gets a taller label. The index is
        // fixed here, so it must move if the phrases are reordered.
        const int height = k == 6 ? 675 : 255;
        d.push_back(core::frame::boldLabel("lblKey", k, QStringLiteral("F%1").arg(k + 1), 120, top, 420,
                                           "fraLegend"));
        d.push_back({"lblPhrase",
                     k,
                     ui::Label,
                     {.caption = kPhrases[size_t(k)].legend,
                      .left = 600,
                      .top = top,
                      .width = kTabWidth - kBoxLeft - kBoxWidth - 1020,
                      .height = height,
                      .container = "fraLegend"}});
        top += height + 180;
    }
    f::add(d, buttonPanel(11640, kTabTop));
    return d;
}

const reagents::PanelConfig kPanel = {
    .label = {240, 480, 2340, 285}, .combo = {kBoxLeft, 450, kBoxWidth, kBox}, .container = "tabGram"};

// Each box's column, in the save's order.
const core::FieldMap& fields() {
    // Built once, on the first call, and shared by all later windows. It holds control names and
    // not controls, so it does not depend on a particular window being open.
    static const core::FieldMap map = [] {
        core::FieldMap m;
        for (int i = 0; i < int(kBoxes.size()); ++i) m.add({box(i), kBoxes[size_t(i)].column});
        return m;
    }();
    return map;
}

}  // namespace

frmGramStain::frmGramStain(core::Session& session)
    : ReagentWindow(session, "frmGramStain", kProps, design(), kPanel) {}

void frmGramStain::Form_Load() {
    // The frame is loaded before the reagents and the tab order, both of which work on the
    // window's controls.
    loadFrame();
    Load_Reagents();
    QStringList order = {"cmdExam(1)"};
    // On Part 2 the tab order follows the screen and not the index: boxes 12, 13, 14, 11 and 10
    // have the tops 600, 990, 1380, 1770 and 2160.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 11, 10}) order << box(i);
    order << QStringList{"cmdVerify",       "cmdPrint",       "cmdSave",   "dtReportDate", "dtReportTime",
                         "txtAccNum",       "dtLRADate",      "dtLRATime", "dtSubmitted",  "dtFinishedDate",
                         "dtSubmittedTime", "dtFinishedTime", "tabGram",   "cboReagent"};
    // A control's place in the list is its tab index, so cmdExam(1) gets 0, the boxes 1 to 15 and
    // cmdVerify 16. A name inserted in the list shifts those after it.
    for (int i = 0; i < order.size(); ++i) control(order[i]).setTabIndex(i);
}

// The saved header is refreshed but not shown; an error shows its description alone and ends the
// filling, and the window still opens.
void frmGramStain::Fill_Results() {
    try {
        core::Load_Result_Header();
        const ado::Recordset rs = core::call(QStringLiteral("LABORATORY..Lab_GetResultGramStain"),
                                             {session.RequestInfo.RequestNum});
        // A request without a stored result leaves the boxes as they are and skips the reagent
        // check below.
        if (rs.RecordCount() == 0) return;
        fields().fill(*this, rs);
        // Runs after the boxes are filled and only for a request that has a stored result.
        Check_Charged_Reagent();
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description(), ui::vbExclamation);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromUtf8(e.what()), ui::vbExclamation);
    }
}

// The request, then the fifteen texts in box order, each trimmed.
void frmGramStain::sendOwnStatements(core::Save& save) {
    // The values are matched by position: the request number first, then one text per kBoxes
    // entry, sixteen in all. An empty box still sends its empty text, which keeps the later ones
    // in place.
    QList<com::Variant> values = {session.RequestInfo.RequestNum};
    for (const com::Variant& v : fields().values(*this)) values << vb::Trim(v.toText());
    save.call(QStringLiteral("LAB_Save_GramStain"), values);
}

void frmGramStain::Print_Result() {
    core::runReport({.templateName = QStringLiteral("\\GramStain.rpt"),
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = QStringLiteral("GRAM STAIN")});
}

// F1 to F9 replace the box's whole text with their phrase.
void frmGramStain::txtResult_KeyDown(int Index, int& KeyCode, int Shift) {
    (void)Shift;
    // Other keys pass through untouched, so normal typing and F10 upwards keep their usual effect.
    if (KeyCode < ui::vbKeyF1 || KeyCode > ui::vbKeyF1 + 8) return;
    control<controls::TextBox>(box(Index))
        .setText(QString::fromLatin1(kPhrases[size_t(KeyCode - ui::vbKeyF1)].text));
    // Zero marks the key as handled, so that it has no further effect after the phrase is in the
    // box.
    KeyCode = 0;
}

}  // namespace microbiology
