// The tab control on a small window: pages placed through the design table, the shown tab, tabs
// switched off, the strip's rows, and what the user can choose.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "platform/controls/Kinds.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Form.h"
#include "platform/vb/Error.h"
#include "support/UserScript.h"

using controls::SSTab;
using controls::TextBox;
using testing::ElementsAre;

namespace {

// Three text boxes share the same place on three different pages: the container "sstbMain(n)"
// names page n, counted from 0. The design opens page 1, so txtRBC is the box in sight at first.
// txtAccNum stands outside the tabs and can hold on to the focus.
class frmTabs : public ui::Form {
public:
    frmTabs()
        : Form("frmTabs", {.caption = "Tabs", .width = 9000, .height = 6000},
               {
                   {"txtAccNum",
                    ui::TextBox,
                    {.left = 120, .top = 120, .width = 2000},
                    {.Validate = &frmTabs::txtAccNum_Validate}},
                   {"sstbMain",
                    ui::SSTab,
                    {.left = 120,
                     .top = 600,
                     .width = 8400,
                     .height = 4800,
                     .items = {"Screen &1", "Screen &2", "&Remarks"},
                     .value = 1,
                     .tabHeight = 520},
                    {.Click = &frmTabs::sstbMain_Click}},
                   {"txtColor",
                    ui::TextBox,
                    {.left = 240, .top = 720, .width = 2000, .container = "sstbMain(0)"}},
                   {"txtRBC",
                    ui::TextBox,
                    {.text = "0-2", .left = 240, .top = 720, .width = 2000, .container = "sstbMain(1)"}},
                   {"txtRemarks",
                    ui::TextBox,
                    {.left = 240, .top = 720, .width = 4000, .container = "sstbMain(2)"}},
               }) {}

    QStringList log;
    // A test sets this to make txtAccNum_Validate cancel, so that the field refuses to give up the
    // focus.
    bool refuseToLeave = false;
    // Tab() already returns the new tab when Click arrives; the old one is known only from the
    // argument.
    void sstbMain_Click(int PreviousTab) {
        log << QString("Click %1 -> %2").arg(PreviousTab).arg(tabs().Tab());
    }
    void txtAccNum_Validate(bool& Cancel) { Cancel = refuseToLeave; }

    SSTab& tabs() { return control<SSTab>("sstbMain"); }
    // Asks whether the widget would be seen if the form were on screen, so it also works for a
    // form that has not been shown. It is false for a control whose page is not the current one,
    // even if its own Visible is true.
    bool shown(const char* name) { return control(name).widget()->isVisibleTo(this); }
};

// Turns a thrown vb::Error into its number so that a refusal can be compared in one line; 0 stands
// for no error.
int errorOf(const std::function<void()>& code) {
    try {
        code();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

// Design positions are in twips, 15 to a pixel, so 240 by 720 twips is pixel 16 by 48. The 720 is
// measured from the control's top edge and therefore includes the 520 twips of the tab strip.
TEST(SSTab, TheDesignPlacesControlsOnPagesAndShowsItsFirstTab) {
    frmTabs w;
    SSTab& tabs = w.tabs();
    EXPECT_EQ(tabs.Tabs(), 3);
    EXPECT_EQ(tabs.Tab(), 1);
    EXPECT_EQ(tabs.TabCaption(2), "&Remarks");
    EXPECT_EQ(tabs.TabHeight(), 520);
    EXPECT_EQ(w.control("txtRBC").widget()->parentWidget(), tabs.page(1));
    // A position on a page counts from the tab control's corner, tabs included.
    EXPECT_EQ(w.control("txtRBC").widget()->mapTo(tabs.widget(), QPoint(0, 0)), QPoint(240 / 15, 720 / 15));
    EXPECT_TRUE(w.shown("txtRBC"));
    EXPECT_FALSE(w.shown("txtColor"));
    EXPECT_TRUE(w.log.isEmpty());  // the design's tab raises no Click
}

TEST(SSTab, ANamedPageTheControlDoesNotHaveFailsTheLoad) {
    // Two captions make pages 0 and 1, so "sstbMain(2)" names a page that does not exist. Building
    // the form succeeds; the error comes from Load.
    ui::Form w("frmBad", {.width = 3000, .height = 3000},
               {{"sstbMain", ui::SSTab, {.width = 2000, .height = 2000, .items = {"One", "Two"}}},
                {"txtX", ui::TextBox, {.container = "sstbMain(2)"}}});
    EXPECT_EQ(errorOf([&] { w.Load(); }), 730);
}

TEST(SSTab, CodeShowsAnyPageAndRaisesClickWithThePreviousTab) {
    frmTabs w;
    SSTab& tabs = w.tabs();
    tabs.setTab(0);
    tabs.setTab(0);  // no change, no Click
    tabs.setTabVisible(2, false);
    tabs.setTab(2);  // a switched-off page can still be shown by code
    EXPECT_THAT(w.log, ElementsAre("Click 1 -> 0", "Click 0 -> 2"));
    EXPECT_TRUE(w.shown("txtRemarks"));
    EXPECT_FALSE(w.shown("txtColor"));
    // An unknown tab is refused with 380 when it is to be shown, but with 381 when it is the index
    // of a per-tab property, as in the two lines below.
    EXPECT_EQ(errorOf([&] { tabs.setTab(3); }), 380);
    EXPECT_EQ(errorOf([&] { tabs.setTabCaption(5, "Tab 5"); }), 381);
    EXPECT_EQ(errorOf([&] { (void)tabs.TabEnabled(-1); }), 381);
}

TEST(SSTab, ASwitchedOffPageKeepsItsControlsAndValuesUntilTheWindowIsLoadedAgain) {
    frmTabs w;
    // Page 0 is shown first, so the tab switched off next is not the current one.
    w.tabs().setTab(0);
    w.tabs().setTabEnabled(1, false);
    auto& rbc = w.control<TextBox>("txtRBC");
    EXPECT_EQ(rbc.Text(), "0-2");
    rbc.setText("3-5");
    EXPECT_EQ(w.control<TextBox>("txtRBC").Text(), "3-5");
    EXPECT_TRUE(rbc.Visible());  // its own Visible stays; the page is out of sight
    EXPECT_FALSE(w.shown("txtRBC"));

    // Unloading discards the "3-5" and the disabled tab. Asking for a control afterwards gives the
    // design's state again. The control is fetched anew because the reference rbc belongs to the
    // time before the unload.
    w.Unload();
    EXPECT_EQ(w.control<TextBox>("txtRBC").Text(), "0-2");
    EXPECT_TRUE(w.tabs().TabEnabled(1));
    EXPECT_EQ(w.tabs().Tab(), 1);
}

TEST(SSTab, WithEveryTabSwitchedOffThePageShownStays) {
    frmTabs w;
    w.tabs().setTab(0);
    // The loop begins with the tab that is being shown. Hiding it, and then the others, must leave
    // page 0 in sight, since in the end there is no visible tab to move to.
    for (int i = 0; i < 3; ++i) w.tabs().setTabVisible(i, false);
    EXPECT_TRUE(w.shown("txtColor"));
    // A hidden tab has an empty rectangle, so it takes no space in the strip.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.tabs().tabRect(i).isEmpty());
}

TEST(SSTab, TabsFillRowsOfTabsPerRowWithTheShownTabsRowNextToThePageAndHiddenTabsLeaveNoGap) {
    ui::Form w("frmRows", {.width = 9000, .height = 6000},
               {{"tabResult",
                 ui::SSTab,
                 {.width = 6000,
                  .height = 4000,
                  .items = {"Tab 0", "Tab 1", "Tab 2", "Tab 3", "Tab 4"},
                  .tabsPerRow = 3,
                  .tabHeight = 400}}});
    // Three tabs per row make each 6000 / 3 = 2000 twips wide. Tabs 0, 1 and 2 form one row, 3 and
    // 4 the other. Tabs 1 and 4 are both second in their row, so both start at x 2000.
    auto& tabs = w.control<SSTab>("tabResult");
    // The row of the tab shown (tab 0) lies next to the page, below the other row.
    EXPECT_EQ(tabs.tabRect(1), QRect(2000, 400, 2000, 400));
    EXPECT_EQ(tabs.tabRect(4), QRect(2000, 0, 2000, 400));
    // Showing tab 4 brings its row down to y 400, next to the page, and sends the row of tab 1 up
    // to y 0.
    tabs.setTab(4);
    EXPECT_EQ(tabs.tabRect(1), QRect(2000, 0, 2000, 400));
    EXPECT_EQ(tabs.tabRect(4), QRect(2000, 400, 2000, 400));
    // Without tab 0 the rows are filled again as 1, 2, 3 and then 4, so tabs 1 and 4 each move to
    // the start of a row.
    tabs.setTabVisible(0, false);
    EXPECT_EQ(tabs.tabRect(1), QRect(0, 0, 2000, 400));
    EXPECT_EQ(tabs.tabRect(4), QRect(0, 400, 2000, 400));
    // All four visible tabs now fit in one row. The width is still divided by seven, 6000 / 7 =
    // 857 in whole twips, and tab 4, the fourth visible one, starts at 3 * 857 = 2571.
    tabs.setTabsPerRow(7);
    EXPECT_EQ(tabs.tabRect(4), QRect(3 * (6000 / 7), 0, 6000 / 7, 400));
    EXPECT_EQ(errorOf([&] { tabs.setTabsPerRow(0); }), 380);
}

// The script starts on tab 1 and notes the current tab after its steps. The tab changes three
// times: the press goes to 2, the first Left back to 1, and Alt+R to 2 again. The attempts on the
// disabled tab 0 add no Click to the log.
TEST(SSTab, TheUserChoosesOnlyTabsThatAreSwitchedOn) {
    frmTabs w;
    User user;
    QStringList shown;
    user.onShown("frmTabs", [&](ui::Form& f, User& u) {
        auto& tabs = w.tabs();
        tabs.setTabEnabled(0, false);
        u.pressTab(tabs, 0);  // disabled: nothing happens
        shown << QString::number(tabs.Tab());
        u.pressTab(tabs, 2);
        shown << QString::number(tabs.Tab());
        u.key(tabs, Qt::Key_Left);  // skips the disabled tab 0: stays on 1
        u.key(tabs, Qt::Key_Left);
        shown << QString::number(tabs.Tab());
        u.key(f, Qt::Key_R, Qt::AltModifier);  // the access key of "&Remarks"
        shown << QString::number(tabs.Tab());
        u.key(f, Qt::Key_1, Qt::AltModifier);  // "Screen &1" is disabled
        shown << QString::number(tabs.Tab());
        w.Unload();
    });
    w.Show();
    EXPECT_THAT(shown, ElementsAre("1", "2", "1", "2", "2"));
    EXPECT_THAT(w.log, ElementsAre("Click 1 -> 2", "Click 2 -> 1", "Click 1 -> 2"));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

TEST(SSTab, AFieldThatRefusesToLetTheFocusGoKeepsTheTabShown) {
    frmTabs w;
    User user;
    // No tab has the number -1, so the check after Show also fails if the script did not run.
    int tab = -1;
    user.onShown("frmTabs", [&](ui::Form&, User& u) {
        // The field needs the focus before the refusal is switched on, because Validate is raised
        // when the focus is about to leave it. The press on tab 2 is then cancelled before the tab
        // changes.
        u.focus(w.control("txtAccNum"));
        w.refuseToLeave = true;
        u.pressTab(w.tabs(), 2);
        tab = w.tabs().Tab();
        // The refusal is lifted before the window is unloaded.
        w.refuseToLeave = false;
        w.Unload();
    });
    w.Show();
    EXPECT_EQ(tab, 1);
    EXPECT_TRUE(w.log.isEmpty());
}

// Compares pixels of the drawn control for several strip layouts. The page's own colour is the
// reference: below the shown tab there must be no line between tab and page, while a neighbouring
// tab in the same row must be cut off by the page's border.
TEST(SSTab, TheTabShownOpensOntoItsPageAndLeavesThePageItsOwnColorBelowIt) {
    const struct {
        int tabHeight, tabsPerRow, shown;
    } cases[] = {
        {520, 0, 1},  // one row, tall tabs
        {0, 0, 0},    // the default height
        {400, 2, 2},  // two rows, the shown tab's row moved next to the page
        {520, 1, 2},  // three rows of one tab
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.tabHeight << " twips, " << c.tabsPerRow << " a row, tab " << c.shown);
        ui::Form w("frmPlainTabs", {.width = 9000, .height = 6000},
                   {{"sstbMain",
                     ui::SSTab,
                     {.width = 8400,
                      .height = 4800,
                      .items = {"Screen &1", "Screen &2", "&Remarks"},
                      .value = c.shown,
                      .tabsPerRow = c.tabsPerRow,
                      .tabHeight = c.tabHeight}}});
        auto& tabs = w.control<SSTab>("sstbMain");
        // QWidget::grab renders the widget into a pixmap, so the form need not be shown.
        const QImage image = tabs.widget()->grab().toImage();
        // A design height of 0 selects the default height. The height in pixels is rounded down,
        // for example 520 / 15 = 34.
        const int tabTwips = c.tabHeight > 0 ? c.tabHeight : SSTab::defaultTabHeight, tabPx = tabTwips / 15;
        // Three tabs need three rows at one per row and two rows at two per row; otherwise they
        // fit in one.
        const int rows = c.tabsPerRow == 1 ? 3 : c.tabsPerRow == 2 ? 2 : 1;
        const int strip = rows * tabPx;
        // The sample is taken near the bottom right corner, far from the strip and inside the
        // page's edge.
        const QRgb page = image.pixel(image.width() - 10, image.height() - 10);
        const auto middleOf = [&](int tab) { return tabs.tabRect(tab).center().x() / 15; };
        // Under the shown tab, from the page's top edge down past a tab's height, only the page.
        for (int y = strip; y < strip + 2 * tabPx; ++y) {
            ASSERT_EQ(image.pixel(middleOf(c.shown), y), page) << "y " << y;
        }
        // Under a tab not shown in the row next to the page, the page keeps its border.
        for (int i = 0; i < 3; ++i) {
            // Only the row next to the page touches its border, and that row starts rows - 1 tab
            // heights down: with two rows of 400 twips its top is at 400, and 400 / 400 = 1.
            if (i != c.shown && tabs.tabRect(i).top() / tabTwips == rows - 1) {
                EXPECT_NE(image.pixel(middleOf(i), strip), page) << "tab " << i;
            }
        }
    }
}
