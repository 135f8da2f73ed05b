#pragma once
// The list view in report view (MSComctlLib.ListView): column headers, and items each with its
// text in the first column and sub-items in the others. ListItems and ColumnHeaders count from 1.
// The first item added to an empty list becomes the selected one, so SelectedItem names an item
// whenever the list has any. A click raises Click, a double click DblClick; keys reach the window's
// handlers through the runtime (Enter, Up, Down), and Up and Down move the selection.
//
//   {"lstBacteria", ui::ListView, {.left = 120, .top = 900, .width = 4800, .height = 2400,
//                                  .items = {"Code", "Description"}}, {.DblClick = ...}}
// The design's items are the column headers, sharing the width.
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"

namespace controls {

class ListView;

class ListItem {
public:
    ListItem(ListView& view, QTreeWidgetItem* item) : view_(view), item_(item) {}
    QString Text() const;
    void setText(const QString& text);
    // Sub-item i (1 to the column count less one) is the text of column i + 1; error 380 outside.
    QString SubItems(int i) const;
    void setSubItems(int i, const QString& text);
    int Index() const;  // from 1
    bool Selected() const;
    void setSelected(bool selected);
    QTreeWidgetItem* item() const { return item_; }

private:
    ListView& view_;
    QTreeWidgetItem* item_;
};

class ListView : public ui::Control {
public:
    explicit ListView(QWidget* parent);
    ~ListView() override;

    static constexpr int defaultColumnWidth = 1440;  // twips

    // Column headers: Add gives the header's text and width in twips (-1: the default width).
    void addColumnHeader(const QString& text, int widthTwips = -1);
    int columnHeaderCount() const;
    QString columnHeaderText(int index) const;  // from 1
    int columnHeaderWidth(int index) const;     // twips
    void clearColumnHeaders();

    // Items.
    ListItem& addItem(const QString& text);
    int itemCount() const { return static_cast<int>(items_.size()); }
    ListItem& item(int index);  // from 1; error 35600 outside
    void clearItems();
    // The selected item, nullptr when there is none (the list is empty).
    ListItem* SelectedItem();
    void setSelectedItem(ListItem* item);

    QTreeWidget* tree() const { return static_cast<QTreeWidget*>(widget()); }

protected:
    void applyDesign(const ui::Props& props) override;

private:
    friend class ListItem;
    std::vector<std::unique_ptr<ListItem>> items_;
};

std::unique_ptr<ui::Control> makeListView(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind ListView{"MSComctlLib.ListView", &controls::makeListView};
}  // namespace ui
