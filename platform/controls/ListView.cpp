/*
 * Wraps a QTreeWidget as a flat table whose rows are paired with ListItem objects held in items_.
 * The tree owns the rows and the view owns the ListItems, and lookups match the two by row pointer
 * rather than by position in items_. Column 0 holds an item's text, and sub-item i sits in tree
 * column i, so valid sub-items depend on how many headers exist. Mouse events on the viewport pass
 * through a filter that turns them into Click and DblClick.
 */
#include "platform/controls/ListView.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "platform/ui/Constants.h"
#include "platform/vb/Error.h"

namespace controls {

namespace {
[[noreturn]] void refuse() {
    vb::raise(vb::errInvalidPropertyValue, vb::errorText(vb::errInvalidPropertyValue));
}
[[noreturn]] void outOfBounds() { vb::raise(35600, QStringLiteral("Index out of bounds")); }

// Clicks on the list's area, items or not, raise the list's Click and DblClick.
class ClickWatcher : public QObject {
public:
    ClickWatcher(QObject* parent, std::function<void(bool)> clicked)
        : QObject(parent), clicked_(std::move(clicked)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A double click arrives as release, double click, release. The flag swallows that
            // second release, so the handlers see Click, DblClick and no further Click.
            if (!afterDouble_) clicked_(false);
            afterDouble_ = false;
        }
        if (e->type() == QEvent::MouseButtonDblClick) {
            afterDouble_ = true;
            clicked_(true);
        }
        // Returning false lets the tree handle the event too, so the selection still follows the
        // mouse.
        return false;
    }

private:
    std::function<void(bool)> clicked_;
    bool afterDouble_ = false;
};
}  // namespace

QString ListItem::Text() const { return item_->text(0); }
void ListItem::setText(const QString& text) { item_->setText(0, text); }

QString ListItem::SubItems(int i) const {
    // With 3 headers, 1 and 2 pass. With no headers the bound is 1, so every index is refused.
    if (i < 1 || i >= std::max(1, view_.columnHeaderCount())) refuse();
    return item_->text(i);
}

void ListItem::setSubItems(int i, const QString& text) {
    if (i < 1 || i >= std::max(1, view_.columnHeaderCount())) refuse();
    item_->setText(i, text);
}

int ListItem::Index() const { return view_.tree()->indexOfTopLevelItem(item_) + 1; }
bool ListItem::Selected() const { return item_->isSelected(); }
void ListItem::setSelected(bool selected) {
    if (selected) {
        // Goes through the view so that the tree's current item moves as well, since
        // SelectedItem() reads that.
        view_.setSelectedItem(const_cast<ListItem*>(this));
    } else {
        item_->setSelected(false);
    }
}

std::unique_ptr<ui::Control> makeListView(QWidget* parent, const ui::Props&) {
    return std::make_unique<ListView>(parent);
}

ListView::ListView(QWidget* parent) : Control(new QTreeWidget(parent)) {
    QTreeWidget* t = tree();
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setItemsExpandable(false);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setAllColumnsShowFocus(true);
    // A new QTreeWidget already has one column. Starting from 0 makes the first heading land in
    // column 0.
    t->setColumnCount(0);
    t->header()->setStretchLastSection(false);
    t->header()->setSectionsMovable(false);
    t->viewport()->installEventFilter(new ClickWatcher(t, [this](bool twice) {
        if (twice) {
            raise(&ui::Events::DblClick);
        } else {
            raise(&ui::Events::Click);
        }
    }));
}

ListView::~ListView() = default;

void ListView::applyDesign(const ui::Props& props) {
    Control::applyDesign(props);
    // Width 4800 with 2 headings gives 2400 twips each. The lower bound of 1 avoids a division by
    // zero when the design names no headings.
    const int share = Width() / std::max<int>(1, static_cast<int>(props.items.size()));
    for (const QString& heading : props.items) addColumnHeader(heading, share);
}

void ListView::addColumnHeader(const QString& text, int widthTwips) {
    QTreeWidget* t = tree();
    const int column = t->columnCount();
    QStringList labels;
    // setHeaderLabels replaces the whole header row, so the existing texts are gathered first and
    // the new one is appended.
    for (int c = 0; c < column; ++c) labels << t->headerItem()->text(c);
    labels << text;
    t->setColumnCount(column + 1);
    t->setHeaderLabels(labels);
    t->setColumnWidth(column, (widthTwips < 0 ? defaultColumnWidth : widthTwips) / ui::twipsPerPixel);
}

int ListView::columnHeaderCount() const { return tree()->columnCount(); }

QString ListView::columnHeaderText(int index) const {
    if (index < 1 || index > columnHeaderCount()) outOfBounds();
    return tree()->headerItem()->text(index - 1);
}

int ListView::columnHeaderWidth(int index) const {
    if (index < 1 || index > columnHeaderCount()) outOfBounds();
    return tree()->columnWidth(index - 1) * ui::twipsPerPixel;
}

void ListView::clearColumnHeaders() { tree()->setColumnCount(0); }

ListItem& ListView::addItem(const QString& text) {
    auto* row = new QTreeWidgetItem(tree());
    row->setText(0, text);
    // Holding ListItems through unique_ptr keeps references given out earlier valid when the
    // vector grows.
    items_.push_back(std::make_unique<ListItem>(*this, row));
    if (items_.size() == 1) setSelectedItem(items_.back().get());
    return *items_.back();
}

ListItem& ListView::item(int index) {
    if (index < 1 || index > itemCount()) outOfBounds();
    QTreeWidgetItem* row = tree()->topLevelItem(index - 1);
    // The index counts rows in the tree, so the matching ListItem is found through its row
    // pointer.
    for (auto& i : items_)
        if (i->item() == row) return *i;
    outOfBounds();
}

void ListView::clearItems() {
    // This deletes the rows, and the ListItems pointing to them go next. References obtained from
    // addItem or item() must not be used afterwards.
    tree()->clear();
    items_.clear();
}

ListItem* ListView::SelectedItem() {
    QTreeWidgetItem* current = tree()->currentItem();
    for (auto& i : items_)
        if (i->item() == current) return i.get();
    return nullptr;
}

void ListView::setSelectedItem(ListItem* item) {
    if (!item) {
        tree()->clearSelection();
        return;
    }
    tree()->setCurrentItem(item->item());
    item->item()->setSelected(true);
}

}  // namespace controls
