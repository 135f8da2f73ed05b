/*
 * Builds a result window in two stages: a fixed design of template controls goes to the base
 * class, and Form_Load then shapes those templates to the examination. Build_MyFormat drives the
 * second stage: read the markup, parse titles, parse items, show tabs, load control instances,
 * place them. The order matters, because the later steps read the counts and texts that parsing
 * left in markup_, and placing looks up instances that loading has created. The helpers in the
 * unnamed namespaces hold the design tables and the row placement shared by the first two tab
 * pages.
 */
#include "windows/cutoff_panels/frmMyFormat.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/Runtime.h"

namespace cutoff_panels {

namespace {

// These four have equal red, green and blue parts, so the byte order of a colour does not matter
// for them.
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kGrey = 0x00808080;
constexpr ui::Color kLightGrey = 0x00E0E0E0;
constexpr ui::Color kSilver = 0x00C0C0C0;

// Must agree with the five entries in the items of tabResult, since Show_Tabs addresses pages 0 to
// kTabs - 1.
constexpr int kTabs = 5;
constexpr int kRowGap = 20;         // between two rows of the text-box layouts
// The long-text boxes are 795 high in the design, so a step of 1250 leaves 455 between two of
// them.
constexpr int kLongRowStep = 1250;  // from one row of the long-text layout to the next
constexpr int kPageTop = 600;       // a page's frames stand below the row of tabs

// Standard command buttons with the standard captions; the window saves nothing, so they are
// disabled and say why.
const core::frame::ButtonStyle kButtons{&ui::Button, core::frame::Captions::Standard};
const QString kViewOnly = QStringLiteral("This result format is for viewing only: it is not saved.");

// Props of a control inside fraHeader; left and top are measured from that frame's corner, not
// from the window's.
ui::Props header(int left, int top, int width, int height) {
    return {.left = left, .top = top, .width = width, .height = height, .container = "fraHeader"};
}

ui::Design headerDesign() {
    namespace f = core::frame;
    using core::DatePair;
    // A frame is listed ahead of the controls that name it as their container, here and in the
    // lists below. Keep that order when adding entries.
    ui::Design d = {
        {"fraHeader", ui::Frame, {.left = 60, .top = 0, .width = 12555, .height = 960}},
        {"lblLabels",
         0,
         ui::Label,
         {.caption = "Sample Number",
          .left = 120,
          .top = 180,
          .width = 1500,
          .height = 255,
          .container = "fraHeader",
          .fontBold = true}},
        f::sampleNumber(header(120, 450, 1500, 315)),
    };
    f::add(d, f::pickerPair(DatePair::Submitted,
                            {.left = 1740, .top = 180, .container = "fraHeader", .label = 1}));
    f::add(d, f::pickerPair(DatePair::Finished,
                            {.left = 4920, .top = 180, .container = "fraHeader", .label = 2}));
    // The LRA pair has the same place as the Finished pair, left 4920 and top 180, and starts
    // hidden so that the two do not cover each other.
    f::add(d,
           f::pickerPair(DatePair::LRA,
                         {.left = 4920, .top = 180, .container = "fraHeader", .label = 3, .visible = false}));
    // The two Report pickers that follow sit in this frame, so their left values of 90 and 1680
    // count from its edge.
    d.push_back({"fraReport",
                 ui::Frame,
                 {.caption = "Date \\ Time Reported",
                  .left = 8100,
                  .top = 90,
                  .width = 3300,
                  .height = 780,
                  .container = "fraHeader",
                  .enabled = false}});
    d.push_back(f::datePicker(
        DatePair::Report, {.left = 90, .top = 330, .width = 1500, .height = 315, .container = "fraReport"}));
    d.push_back(
        f::timePicker(DatePair::Report,
                      {.left = 1680, .top = 330, .width = 1530, .height = 315, .container = "fraReport"}));
    d.push_back({"lblLabels",
                 4,
                 ui::Label,
                 {.caption = "Method",
                  .left = 11520,
                  .top = 180,
                  .width = 840,
                  .height = 255,
                  .container = "fraHeader",
                  .fontBold = true}});
    d.push_back(f::method(header(11520, 450, 840, 315)));
    return d;
}

ui::Props cell(int left, int top, int width, int height, const char* container) {
    return {.left = left, .top = top, .width = width, .height = height, .container = container};
}

// The template rows of the five-tab control: the text-box and long-text layouts on page 0, the
// second text-box layout on page 1.
ui::Design tabDesign() {
    ui::Design d = {
        {"fmeMain", ui::Frame, {.left = 60, .top = 1020, .width = 10455, .height = 4800}},
        {"tabResult",
         ui::SSTab,
         {.left = 60,
          .top = 60,
          .width = 10335,
          .height = 4680,
          .container = "fmeMain",
          .items = {"Tab 0", "Tab 1", "Tab 2", "Tab 3", "Tab 4"},
          .tabsPerRow = 7,
          .tabHeight = 520}},
        {"fmeResultTextbox", ui::Frame, cell(60, kPageTop, 10155, 4020, "tabResult")},
    };
    // Left edges and widths of the three columns, with 15 between neighbours: 60 + 2715 = 2775 and
    // the next starts at 2790; 2790 + 3765 = 6555 and the last starts at 6570. The row templates
    // repeat these numbers, so a changed column must be changed there too.
    const int titleLeft[] = {60, 2790, 6570}, titleWidth[] = {2715, 3765, 3435};
    for (int i = 0; i < 3; ++i) {
        ui::Props p = cell(titleLeft[i], 150, titleWidth[i], 345, "fmeResultTextbox");
        p.alignment = 2;
        p.fontName = "Arial";
        p.fontSize = 9;
        p.foreColor = kWhite;
        p.backColor = kGrey;
        d.emplace_back("lblTitle", i, ui::Label, p);
    }
    // Row 0 starts at 510, just under the titles, which end at 150 + 345 = 495. placeRows takes
    // the place and size of the further rows from these instance 0 templates.
    ui::Props label = cell(60, 510, 2715, 345, "fmeResultTextbox");
    label.alignment = 2;
    label.backColor = kLightGrey;
    label.borderStyle = 1;
    d.emplace_back("lblResult", 0, ui::Label, label);
    ui::Props box = cell(2790, 510, 3765, 345, "fmeResultTextbox");
    box.fontName = "Arial";
    box.fontSize = 9;
    d.emplace_back("txtResult", 0, ui::TextBox, box);
    // The same props moved to the third column serve the second value box, which keeps its font
    // and height equal to the first.
    box.left = 6570;
    box.width = 3435;
    d.emplace_back("txtResultNValue", 0, ui::TextBox, box);

    // This frame and fmeResultTextbox share the same corner of page 0. Arrange_Items therefore
    // shows one and hides the other.
    d.push_back({"fmResultLong", ui::Frame, cell(60, kPageTop, 10125, 3915, "tabResult")});
    ui::Props longLabel = cell(60, 150, 2475, 795, "fmResultLong");
    longLabel.fontName = "Arial";
    longLabel.fontSize = 9.75;
    longLabel.backColor = kSilver;
    longLabel.borderStyle = 1;
    d.emplace_back("lblLResult", 0, ui::Label, longLabel);
    ui::Props longBox = cell(2550, 150, 7515, 795, "fmResultLong");
    longBox.multiLine = true;
    longBox.fontName = "Verdana";
    longBox.fontSize = 9;
    d.emplace_back("txtLResult", 0, ui::TextBox, longBox);

    // The container "tabResult(1)" means page 1 of the tab control, while the plain name used
    // above means page 0.
    d.push_back({"fmeResultTextBoxT2", ui::Frame, cell(60, kPageTop, 10155, 4020, "tabResult(1)")});
    // From left to right the titles of page 1 carry the indexes 5, 4 and 3, so the leftmost is
    // lblTitleT2(5) and there is no lblTitleT2(0).
    const int t2Index[] = {5, 4, 3};
    for (int i = 0; i < 3; ++i)
        d.emplace_back("lblTitleT2", t2Index[i], ui::Label,
                       cell(titleLeft[i], 150, titleWidth[i], 345, "fmeResultTextBoxT2"));
    d.emplace_back("lblResultT2", 0, ui::Label, cell(60, 510, 2715, 345, "fmeResultTextBoxT2"));
    // The value boxes of page 1 start hidden. placeRows makes the txtResultT2 instances visible
    // once they stand in their rows.
    ui::Props hidden = cell(2790, 510, 3765, 345, "fmeResultTextBoxT2");
    hidden.visible = false;
    d.emplace_back("txtResultT2", 0, ui::TextBox, hidden);
    hidden.left = 6570;
    hidden.width = 3435;
    d.emplace_back("txtResultNValueT2", 0, ui::TextBox, hidden);
    return d;
}

ui::Design buttonDesign() {
    namespace f = core::frame;
    // Gives Save, Verify and Print one size, the disabled state and the tooltip with the reason.
    // Exit is built from its own props and so stays enabled.
    auto button = [](int left, int top, const char* container) {
        return ui::Props{.left = left,
                         .top = top,
                         .width = 1920,
                         .height = 615,
                         .container = container,
                         .enabled = false,
                         .toolTipText = kViewOnly};
    };
    ui::Design d = {
        f::saveButton(kButtons, button(10620, 1080, "")),
        f::medTechFrame({.left = 10560, .top = 1860, .width = 2040, .height = 1500}),
        f::verifyButton(kButtons, button(60, 240, "fraMedTech")),
        f::printButton(kButtons, button(60, 810, "fraMedTech")),
        f::exitButton(1, kButtons, {.left = 10620, .top = 5100, .width = 1920, .height = 615}),
    };
    return d;
}

ui::Design design() {
    ui::Design d = headerDesign();
    core::frame::add(d, tabDesign());
    core::frame::add(d, buttonDesign());
    return d;
}

}  // namespace

frmMyFormat::frmMyFormat(core::Session& session)
    : SavingWindow(
          session, "frmMyFormat",
          {.width = 12675, .height = 5880, .startUpPosition = 0, .borderStyle = 0, .controlBox = false},
          design()) {}

void frmMyFormat::Form_Load() { Build_MyFormat(); }

void frmMyFormat::Fill_Results() {
    core::Load_Result_Header();
    core::call(QStringLiteral("LABORATORY..lab_getresulthcodes"), {session.RequestInfo.RequestNum});
}

void frmMyFormat::Build_MyFormat() {
    // Starts from an empty parse result, so that nothing of an earlier load is left in the counts
    // when the markup is missing or shorter.
    markup_ = MyFormatMarkup();
    const ado::Recordset rs = core::query(
        QStringLiteral("select ResultFormat from LABORATORY..tbLab_BuildMyFormat where ResultCode = ?"),
        {session.RequestInfo.Code});
    // Without a row for the code FormatMarkup keeps its initial value, and the steps below run all
    // the same.
    if (rs.RecordCount() > 0) markup_.FormatMarkup = core::fieldText(rs, "ResultFormat");

    auto& tabs = control<controls::SSTab>("tabResult");
    // Number of title labels in the design: the highest index is 2, so 3. It becomes 0 if the
    // group is empty, as highestIndex then gives -1.
    const int titles = highestIndex("lblTitle") + 1;
    // Both callbacks get a position counted from 1, while controls and tabs count from 0. Title 1
    // goes to lblTitle(0); a fourth title finds no label and is dropped. Captions for tabs that do
    // not exist or are not visible are dropped in the same way.
    markup_.Parse_Titles(
        [&](int j, const QString& title) {
            if (j <= titles)
                control<controls::Label>(QStringLiteral("lblTitle(%1)").arg(j - 1)).setCaption(title);
        },
        [&](int j, const QString& caption) {
            if (j <= tabs.Tabs() && tabs.TabVisible(j - 1)) tabs.setTabCaption(j - 1, caption);
        });
    markup_.Parse_Items();
    Show_Tabs();
    // Loading must come before placing: Arrange_Items works up to the highest index it finds
    // loaded.
    Load_Item_Controls();
    Arrange_Items();
    // Reported last, when whatever could be parsed already stands in the window.
    if (!markup_.problem.isEmpty())
        ui::MsgBox(QStringLiteral("The result layout of examination %1 could not be read in full: %2. "
                                  "Only what could be read is shown.")
                       .arg(session.RequestInfo.Code, markup_.problem),
                   ui::vbInformation, QStringLiteral("Result Layout"));
}

// A tab beyond the markup's "<TAB>" items is hidden: the user cannot open it, and the page shown
// (page 0) stays in view.
void frmMyFormat::Show_Tabs() {
    auto& tabs = control<controls::SSTab>("tabResult");
    for (int i = 0; i < kTabs; ++i) {
        // With a TabCount of 2, pages 0 and 1 are enabled and shown and pages 2 to 4 are hidden. A
        // TabCount above kTabs has no further effect, as the loop ends at the fifth page.
        if (i < markup_.TabCount) {
            tabs.setTabEnabled(i, true);
            tabs.setTabVisible(i, true);
        } else {
            tabs.setTabVisible(i, false);
        }
    }
}

void frmMyFormat::loadInstance(const QString& group, int index) {
    if (!hasControl(QStringLiteral("%1(%2)").arg(group).arg(index))) Load(group, index);
}

// Starts at 1 because instance 0 comes from the design. A `last` of 4 therefore gives five
// instances, 0 to 4, and a `last` of 0 loads nothing. Placing decides how many of them are shown.
void frmMyFormat::loadRows(const QString& box, const QString& label, int last) {
    for (int i = 1; i <= last; ++i) {
        loadInstance(box, i);
        loadInstance(label, i);
    }
}

// Takes the last member as the highest, so it relies on group() returning its members in index
// order. The -1 for an empty group makes loops of the form k <= highest run zero times.
int frmMyFormat::highestIndex(const QString& group) {
    const std::vector<ui::Control*> members = this->group(group);
    return members.empty() ? -1 : members.back()->Index();
}

void frmMyFormat::Load_Item_Controls() {
    const MyFormatMarkup& m = markup_;
    // Text-box frames take precedence: when the markup has both kinds, the long-text rows are not
    // loaded. Arrange_Items chooses by the same test, and the two must stay in step.
    if (m.FrameTextCount >= 1) {
        for (int g = 1; g <= m.TabCount; ++g) {
            if (g == 1) {
                loadRows("txtResult", "lblResult", m.ItemsPerGroup[1]);
                // The second value column is loaded only for a group of two or more columns, and
                // its instances are counted by ColumnsPerGroup, not by items: 3 columns load
                // indexes 1 to 3.
                if (m.ColumnsPerGroup[1] >= 2)
                    for (int i = 1; i <= m.ColumnsPerGroup[1]; ++i) loadInstance("txtResultNValue", i);
            } else if (g == 2) {
                loadRows("txtResultT2", "lblResultT2", m.ItemsPerGroup[2]);
                if (m.ColumnsPerGroup[2] >= 2)
                    for (int i = 1; i <= m.ColumnsPerGroup[2]; ++i) loadInstance("txtResultNValueT2", i);
            }
        }
    } else if (m.FrameTextLongCount >= 1) {
        // One set of instances for the field items of every group, whatever the number of tabs.
        loadRows("txtLResult", "lblLResult", m.ItemCount);
    }
}

void frmMyFormat::Arrange_Items() {
    // Without a text-box frame the long-text layout is used. With neither kind the method returns
    // and the frames keep the visibility they had.
    if (markup_.FrameTextCount < 1) {
        if (markup_.FrameTextLongCount < 1) return;
        control("fmResultLong").setVisible(true);
        control("fmeResultTextbox").setVisible(false);
        Place_Long_Text_Items();
        return;
    }
    // Groups 1 and 2 have templates, on pages 0 and 1. A higher group passes through the loop
    // without effect.
    for (int g = 1; g <= markup_.TabCount; ++g) {
        if (g == 1) {
            control("fmResultLong").setVisible(false);
            control("fmeResultTextbox").setVisible(true);
            Place_Text_Items();
            if (markup_.ColumnsPerGroup[1] > 1) {
                Place_NValue_Items();
            } else {
                // A single-column group has no use for the third column, so its title and its
                // template box are hidden.
                control("lblTitle(2)").setVisible(false);
                control("txtResultNValue(0)").setVisible(false);
            }
        } else if (g == 2) {
            control("fmeResultTextBoxT2").setVisible(true);
            Place_Text_Items_T2();
        }
    }
}

namespace {

// Rows k = 0 to the highest loaded index below `rows`, each a label (caption from `captions`) and
// a box, from the top of box 0 down, the box's height plus kRowGap apart.
void placeRows(ui::Form& w, const QString& label, const QString& box, int highest, int rows,
               const std::array<QString, MyFormatMarkup::kSlots>& captions) {
    // Instance 0 is both the model for the other rows and row 0 itself. It is moved to the place
    // it already has, so its left, width and height stay valid as the model through the whole
    // loop.
    ui::Control& label0 = w.control(label + "(0)");
    ui::Control& box0 = w.control(box + "(0)");
    int top = box0.Top();
    // Stops at whichever ends first, the loaded instances or the lines of the group. With box 0 at
    // top 510 and 345 high, the rows stand at 510, 875 and 1240.
    for (int k = 0; k <= highest && k < rows; ++k) {
        auto& l = w.control<controls::Label>(QStringLiteral("%1(%2)").arg(label).arg(k));
        // The caption array has kSlots entries; a row beyond them gets an empty caption instead of
        // a read past the end.
        l.setCaption(k < MyFormatMarkup::kSlots ? captions[size_t(k)] : QString());
        l.Move(label0.Left(), top, label0.Width());
        l.setVisible(true);
        ui::Control& b = w.control(QStringLiteral("%1(%2)").arg(box).arg(k));
        b.Move(box0.Left(), top, box0.Width(), box0.Height());
        b.setVisible(true);
        top += box0.Height() + kRowGap;
    }
}

}  // namespace

void frmMyFormat::Place_Text_Items() {
    placeRows(*this, "lblResult", "txtResult", highestIndex("txtResult"), markup_.LinesPerGroup[1],
              markup_.GroupItems1);
}

void frmMyFormat::Place_Text_Items_T2() {
    placeRows(*this, "lblResultT2", "txtResultT2", highestIndex("txtResultT2"), markup_.LinesPerGroup[2],
              markup_.GroupItems2);
}

void frmMyFormat::Place_NValue_Items() {
    ui::Control& box0 = control("txtResultNValue(0)");
    // The design's top of row 0. With the height of 345 set below and the gap of 20, the boxes
    // stand at 510, 875 and 1240, level with the rows that placeRows lays out in the design's
    // sizes.
    int top = 510;
    const int highest = highestIndex("txtResultNValue");
    for (int k = 0; k <= highest && k < markup_.ColumnCount; ++k) {
        ui::Control& b = control(QStringLiteral("txtResultNValue(%1)").arg(k));
        b.Move(box0.Left(), top, box0.Width(), 345);
        b.setVisible(true);
        top += box0.Height() + kRowGap;
    }
}

// Rows from LineCount on have no line of their own: their labels stand at the last row's place
// and their boxes in a column of their own to the right, as the layout has always shown them.
void frmMyFormat::Place_Long_Text_Items() {
    ui::Control& label0 = control("lblLResult(0)");
    ui::Control& box0 = control("txtLResult(0)");
    // Two running positions: `top` for rows with a line of their own, `extraTop` for the boxes of
    // the surplus rows. Both start at the frame's upper edge, not at the design's 150.
    int top = 0, extraTop = 0;
    const int highest = highestIndex("txtLResult");
    for (int k = 0; k <= highest; ++k) {
        auto& l = control<controls::Label>(QStringLiteral("lblLResult(%1)").arg(k));
        l.setCaption(k < MyFormatMarkup::kSlots ? markup_.GroupItems1[size_t(k)] : QString());
        l.Move(label0.Left(), top, label0.Width());
        l.setVisible(true);
        ui::Control& b = control(QStringLiteral("txtLResult(%1)").arg(k));
        // With a LineCount of 2 and four instances, rows 0 and 1 stand at 0 and 1250. Labels 2 and
        // 3 then both stand at 2500, while their boxes go to tops 0 and 1250 at left 2550 + 5000 =
        // 7550.
        if (k < markup_.LineCount) {
            b.Move(box0.Left(), top, box0.Width(), box0.Height());
            top += kLongRowStep;
        } else {
            b.Move(box0.Left() + 5000, extraTop, box0.Width(), box0.Height());
            extraTop += kLongRowStep;
        }
        b.setVisible(true);
    }
}

}  // namespace cutoff_panels
