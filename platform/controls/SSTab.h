#pragma once
// The tabbed dialog (TabDlg.SSTab): Tabs pages shown one at a time under a strip of tabs, laid out
// TabsPerRow to a row, each row TabHeight twips high and each tab an equal share of the width; the
// row holding the shown tab lies next to the page.
//
// Tab is the page shown. TabEnabled(i) and TabVisible(i) switch single tabs off: the user cannot
// choose a tab that is disabled or hidden, while its page keeps its controls and their values
// (they still load and save). Code may still show any page (Tab = i), and switching tabs off never
// moves the page shown, so with every tab off the page shown stays (page 0 unless set otherwise).
//
// A design table places a control on a page by naming the page as its container:
//   {"sstbMain", ui::SSTab, {.left = 120, .top = 1200, .width = 9000, .height = 5000,
//                            .items = {"Screen &1", "Screen &2"}, .value = 0, .tabHeight = 520}},
//   {"fraSub", 5, ui::Frame, {.caption = "MICROSCOPIC", .left = 120, .top = 600, .container =
//   "sstbMain(1)"}},
// A control's position on a page is relative to the tab control's own top-left corner, tabs
// included, as the design tool gives it; the plain name ("sstbMain") is page 0. The items are the captions
// (their count is Tabs), value is the tab shown first, tabsPerRow 0 puts every tab in one row, tabHeight 0 is
// the default height.
//
// Click(PreviousTab) is raised whenever the page shown changes, by the user or by code. A tab
// control is never a member of a group, so its Click handler receives PreviousTab in the place
// where a group member's handler receives its index: `void sstbMain_Click(int PreviousTab)`.
// Left and Right while the control has the focus, and a tab's access key, choose the
// neighbouring or the named tab.
#include <QWidget>
#include <vector>

#include "platform/controls/Control.h"

namespace controls {

class SSTab : public ui::Control {
public:
    static constexpr int defaultTabHeight = 350;  // twips

    explicit SSTab(QWidget* parent);

    int Tabs() const { return static_cast<int>(tabs_.size()); }
    void setTabs(int count);  // at least 1; a page dropped keeps its controls, out of sight
    int Tab() const { return tab_; }
    void setTab(int tab);  // 0 to Tabs - 1, else error 380
    bool TabEnabled(int tab) const;
    void setTabEnabled(int tab, bool enabled);
    bool TabVisible(int tab) const;
    void setTabVisible(int tab, bool visible);
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    int TabHeight() const { return tabHeight_; }
    void setTabHeight(int twips);
    int TabsPerRow() const { return tabsPerRow_; }
    void setTabsPerRow(int count);

    // Whether the user can choose the tab (enabled and visible).
    bool tabChoosable(int tab) const;
    // The tab's rectangle in the strip, in twips from the control's top-left corner; empty for a
    // hidden tab.
    QRect tabRect(int tab) const;
    // The page widget holding the controls of a tab.
    QWidget* page(int tab) const;

    QWidget* containerWidget(int page) const override;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    friend class SSTabWidget;
    struct TabState {
        QString caption;
        bool enabled = true;
        bool visible = true;
    };
    void checkTab(int tab) const;
    void choose(int tab);  // the user's choice: only a choosable tab
    void chooseNeighbour(int step);
    int rows() const;
    int tabAt(const QPoint& px) const;
    void relayout();

    std::vector<TabState> tabs_;
    std::vector<QWidget*> pages_;  // one per tab ever made; owned by the widget
    int tab_ = 0;
    int tabHeight_ = defaultTabHeight;
    int tabsPerRow_ = 0;  // 0: every tab in one row
};

std::unique_ptr<ui::Control> makeSSTab(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind SSTab{"TabDlg.SSTab", &controls::makeSSTab};
}  // namespace ui
