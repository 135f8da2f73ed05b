/*
 * Implements a tab strip with one page widget per tab. SSTab holds the tabs, the shown index and
 * the strip geometry in twips; SSTabWidget paints from that state in pixels and sends clicks,
 * arrow keys and access keys back to it. User input goes through tabChoosable and then setTab,
 * which lays out the pages before raising Click. Changes to the tab count, tab height, rows or
 * visibility end in relayout(), which places the pages and grabs the access keys again.
 */
#include "platform/controls/SSTab.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <algorithm>

#include "platform/ui/Constants.h"
#include "platform/ui/Form.h"
#include "platform/vb/Error.h"

namespace controls {

namespace {
using ui::twipsPerPixel;
int px(int twips) { return twips / twipsPerPixel; }
}  // namespace

// The widget: paints the strip and the page frame, takes the clicks, keys and access keys. The
// pages are its children, each covering the whole control but masked below the strip, so the
// controls on them keep the coordinates the design gives while the tabs stay clickable.
class SSTabWidget : public QWidget {
public:
    SSTabWidget(QWidget* parent, SSTab& tab) : QWidget(parent), tab_(tab) { setFocusPolicy(Qt::StrongFocus); }

    void regrabShortcuts() {
        for (int id : shortcuts_) releaseShortcut(id);
        shortcuts_.clear();
        for (int i = 0; i < tab_.Tabs(); ++i) {
            const QKeySequence key = QKeySequence::mnemonic(tab_.TabCaption(i));
            // Tabs without an access key store 0, so a position in shortcuts_ equals the tab
            // index; event() relies on that.
            shortcuts_.push_back(key.isEmpty() ? 0 : grabShortcut(key));
        }
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut) {
            const int id = static_cast<QShortcutEvent*>(e)->shortcutId();
            const auto it = std::find(shortcuts_.begin(), shortcuts_.end(), id);
            const int index = static_cast<int>(it - shortcuts_.begin());
            if (it != shortcuts_.end() && tab_.tabChoosable(index)) {
                // Focus goes to the strip so that the arrow keys work after an access key.
                setFocus(Qt::ShortcutFocusReason);
                tab_.choose(index);
            }
            return true;
        }
        return QWidget::event(e);
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        // The height is cut to whole pixels before multiplying by the rows. relayout() must use
        // the same formula, or the page masks would not meet the strip.
        const int strip = tab_.rows() * px(tab_.TabHeight());
        // The page: a raised panel under the strip.
        const QColor pageColor = palette().color(QPalette::Window).lighter(103);
        const QRect page(0, strip, width() - 1, height() - strip - 1);
        painter.fillRect(page, pageColor);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(page);
        auto paintTab = [&](int i) {
            const QRect r = tab_.tabRect(i);
            // A hidden tab has an empty rectangle and is skipped.
            if (r.isEmpty()) return;
            const bool shown = i == tab_.Tab();
            const int row = tab_.TabHeight() > 0 ? r.top() / tab_.TabHeight() : 0;
            QStyleOptionTab option;
            option.initFrom(this);
            // Whole rows of whole pixels, so the row next to the page ends on the page's top border.
            // The tab shown reaches over that border in the page's color, open onto its page.
            option.rect = QRect(px(r.left()), row * px(tab_.TabHeight()), px(r.width()),
                                px(tab_.TabHeight()) + (shown ? 1 : 0));
            option.text = tab_.TabCaption(i);
            option.shape = QTabBar::RoundedNorth;
            option.position = QStyleOptionTab::Middle;
            if (shown) {
                option.state |= QStyle::State_Selected;
                option.palette.setColor(QPalette::Window, pageColor);
            }
            if (!tab_.TabEnabled(i) || !isEnabled()) {
                option.state &= ~QStyle::State_Enabled;
                option.palette.setCurrentColorGroup(QPalette::Disabled);
            }
            if (shown && hasFocus()) option.state |= QStyle::State_HasFocus;
            // A style may paint past the tab (Fusion fills a band below the tab shown, counting on
            // a tab bar's edge to cut it off): each tab stays within its own rectangle.
            painter.save();
            painter.setClipRect(option.rect);
            painter.drawControl(QStyle::CE_TabBarTab, option);
            painter.restore();
        };
        // The shown tab is painted last, so that its extra pixel covers the page's border.
        for (int i = 0; i < tab_.Tabs(); ++i)
            if (i != tab_.Tab()) paintTab(i);
        if (tab_.Tab() < tab_.Tabs()) paintTab(tab_.Tab());
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const int index = tab_.tabAt(e->position().toPoint());
        // tabAt gives -1 for a press outside the tabs.
        if (index >= 0 && tab_.tabChoosable(index)) tab_.choose(index);
    }

    void keyPressEvent(QKeyEvent* e) override {
        if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
            tab_.chooseNeighbour(e->key() == Qt::Key_Left ? -1 : 1);
            return;
        }
        QWidget::keyPressEvent(e);
    }

    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        // The pages are not in a layout, so they must be fitted to the new size here.
        tab_.relayout();
    }

private:
    SSTab& tab_;
    std::vector<int> shortcuts_;
};

std::unique_ptr<ui::Control> makeSSTab(QWidget* parent, const ui::Props&) {
    return std::make_unique<SSTab>(parent);
}

// The widget is built before SSTab's own members exist, so its constructor may only store the
// reference. setTabs(3) then creates the tabs and pages.
SSTab::SSTab(QWidget* parent) : Control(new SSTabWidget(parent, *this)) { setTabs(3); }

void SSTab::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    tabHeight_ = p.tabHeight > 0 ? p.tabHeight : defaultTabHeight;
    // 0 puts all tabs in one row.
    tabsPerRow_ = std::max(0, p.tabsPerRow);
    if (!p.items.isEmpty()) {
        setTabs(static_cast<int>(p.items.size()));
        for (int i = 0; i < Tabs(); ++i) tabs_[i].caption = p.items[i];
    }
    // Assigned directly rather than through setTab, so applying the design raises no Click.
    tab_ = std::clamp(p.value, 0, Tabs() - 1);
    relayout();
}

void SSTab::checkTab(int tab) const {
    // Must run before tabs_ or pages_ is indexed with a caller's number, as the vectors do not
    // check it themselves.
    if (tab < 0 || tab >= Tabs()) vb::raise(381, vb::errorText(381));
}

void SSTab::setTabs(int count) {
    if (count < 1) vb::raise(vb::errInvalidPropertyValue, vb::errorText(vb::errInvalidPropertyValue));
    const int old = Tabs();
    tabs_.resize(count);
    for (int i = old; i < count; ++i) tabs_[i].caption = QStringLiteral("Tab %1").arg(i);
    // Pages are only added, never removed. Going from 5 tabs to 3 keeps pages 3 and 4 hidden with
    // their contents, and raising the count again reuses them under fresh captions.
    while (static_cast<int>(pages_.size()) < count) {
        auto* page = new QWidget(widget());
        page->setFocusPolicy(Qt::NoFocus);
        page->hide();
        pages_.push_back(page);
    }
    // Keeps the shown index inside the new count; relayout() then shows that page.
    tab_ = std::min(tab_, count - 1);
    relayout();
}

void SSTab::setTab(int tab) {
    if (tab < 0 || tab >= Tabs())
        vb::raise(vb::errInvalidPropertyValue, vb::errorText(vb::errInvalidPropertyValue));
    // Choosing the tab already shown raises no Click.
    if (tab == tab_) return;
    const int previous = tab_;
    tab_ = tab;
    // The new page is in place before the handler runs, so the handler sees the new state and gets
    // the old index as its argument.
    relayout();
    // The handler takes PreviousTab where a group member's takes its index.
    const auto& click = design().events.Click;
    if (live() && click) form().runGuarded([&] { click(form(), previous); });
}

void SSTab::choose(int tab) {
    // The check for enabled and visible tabs is made here for user input; setTab itself checks
    // only the range.
    if (tabChoosable(tab)) setTab(tab);
}

void SSTab::chooseNeighbour(int step) {
    // Skips tabs that cannot be chosen and stops at the ends without wrapping: from tab 0 with tab
    // 1 disabled, a step of 1 reaches tab 2.
    for (int i = tab_ + step; i >= 0 && i < Tabs(); i += step) {
        if (tabChoosable(i)) {
            setTab(i);
            return;
        }
    }
}

bool SSTab::TabEnabled(int tab) const {
    checkTab(tab);
    return tabs_[tab].enabled;
}

void SSTab::setTabEnabled(int tab, bool enabled) {
    checkTab(tab);
    tabs_[tab].enabled = enabled;
    widget()->update();
}

bool SSTab::TabVisible(int tab) const {
    checkTab(tab);
    return tabs_[tab].visible;
}

void SSTab::setTabVisible(int tab, bool visible) {
    checkTab(tab);
    tabs_[tab].visible = visible;
    // Hiding or showing a tab can change the number of rows and so the strip's height, which a
    // repaint alone would not pass on to the pages.
    relayout();
}

QString SSTab::TabCaption(int tab) const {
    checkTab(tab);
    return tabs_[tab].caption;
}

void SSTab::setTabCaption(int tab, const QString& caption) {
    checkTab(tab);
    tabs_[tab].caption = caption;
    // The new caption may carry a different access key.
    static_cast<SSTabWidget*>(widget())->regrabShortcuts();
    widget()->update();
}

void SSTab::setTabHeight(int twips) {
    if (twips < 0) vb::raise(vb::errInvalidPropertyValue, vb::errorText(vb::errInvalidPropertyValue));
    tabHeight_ = twips;
    relayout();
}

void SSTab::setTabsPerRow(int count) {
    if (count < 1) vb::raise(vb::errInvalidPropertyValue, vb::errorText(vb::errInvalidPropertyValue));
    tabsPerRow_ = count;
    relayout();
}

bool SSTab::tabChoosable(int tab) const {
    return tab >= 0 && tab < Tabs() && tabs_[tab].enabled && tabs_[tab].visible;
}

int SSTab::rows() const {
    const int shown =
        static_cast<int>(std::count_if(tabs_.begin(), tabs_.end(), [](auto& t) { return t.visible; }));
    const int perRow = tabsPerRow_ > 0 ? tabsPerRow_ : std::max(1, Tabs());
    // Rounds up: 7 visible tabs at 3 per row give (7 + 2) / 3 = 3 rows. The strip keeps one row
    // even when no tab is visible.
    return std::max(1, (shown + perRow - 1) / perRow);
}

// Visible tabs in order, perRow to a row, each an equal share of the width. The row holding the
// shown tab lies next to the page; the others keep their order above it, as on a card index.
QRect SSTab::tabRect(int tab) const {
    checkTab(tab);
    if (!tabs_[tab].visible) return {};
    const auto slotOf = [this](int t) {
        int slot = 0;
        // Hidden tabs take no slot: with tab 1 hidden, tab 2 moves to slot 1.
        for (int i = 0; i < t; ++i)
            if (tabs_[i].visible) ++slot;
        return slot;
    };
    const int perRow = tabsPerRow_ > 0 ? tabsPerRow_ : std::max(1, Tabs());
    const int width = Width() / perRow;
    const int slot = slotOf(tab), count = rows();
    // If the shown tab is hidden, the last row counts as its row, which leaves the rows in their
    // natural order.
    const int shownRow = tab_ < Tabs() && tabs_[tab_].visible ? slotOf(tab_) / perRow : count - 1;
    // Rotates the rows so that the shown one comes out as count - 1. With 3 rows and the shown tab
    // in row 0, rows 0, 1 and 2 land at 2, 0 and 1. Adding 2 * count keeps the left side of %
    // positive.
    const int row = (slot / perRow - shownRow + 2 * count - 1) % count;
    return QRect((slot % perRow) * width, row * tabHeight_, width, tabHeight_);
}

int SSTab::tabAt(const QPoint& pos) const {
    // Mouse positions are in pixels, while tabRect works in twips.
    const QPoint twips = pos * twipsPerPixel;
    for (int i = 0; i < Tabs(); ++i)
        if (tabRect(i).contains(twips)) return i;
    return -1;
}

QWidget* SSTab::page(int tab) const {
    checkTab(tab);
    return pages_[tab];
}

QWidget* SSTab::containerWidget(int page) const {
    // A negative page number stands for the first page. The test against Tabs() keeps spare pages
    // from being handed out.
    const int index = page < 0 ? 0 : page;
    return index < Tabs() ? pages_[index] : nullptr;
}

void SSTab::relayout() {
    QWidget* w = widget();
    if (!w) return;
    const QRect all(0, 0, w->width(), w->height());
    const int strip = rows() * px(tabHeight_);
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setGeometry(all);
        // The mask is at least one pixel high because Qt takes an empty mask as no mask, and the
        // page would then cover the tabs.
        pages_[i]->setMask(QRegion(0, strip, all.width(), std::max(1, all.height() - strip)));
        // Spare pages have indexes past the last tab, so they never match tab_ and stay hidden.
        pages_[i]->setVisible(static_cast<int>(i) == tab_);
    }
    static_cast<SSTabWidget*>(w)->regrabShortcuts();
    w->update();
}

}  // namespace controls
