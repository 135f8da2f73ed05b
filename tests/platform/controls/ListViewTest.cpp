// The list view in report view: headers, items with sub-items, the selected item, clicks and keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include "platform/controls/Kinds.h"
#include "platform/controls/ListView.h"
#include "platform/ui/Form.h"
#include "platform/vb/Error.h"
#include "support/UserScript.h"

using controls::ListView;
using testing::ElementsAre;

namespace {

// For a list view the design's items are the column headers, not rows, so the list starts with two
// columns and no items. The handlers write the selection into the log as it stands when the event
// arrives, which lets the tests check order and selection together.
class frmList : public ui::Form {
public:
    frmList()
        : Form("frmList", {.caption = "Bacteria", .width = 6000, .height = 4000},
               {{"txtBacteria", ui::TextBox, {.left = 120, .top = 120, .width = 3000}},
                {"lstBacteria",
                 ui::ListView,
                 {.left = 120, .top = 600, .width = 4800, .height = 2400, .items = {"Code", "Description"}},
                 {.Click = &frmList::lstBacteria_Click,
                  .DblClick = &frmList::lstBacteria_DblClick,
                  .KeyDown = &frmList::lstBacteria_KeyDown}}}) {}

    QStringList log;
    ListView& list() { return control<ListView>("lstBacteria"); }
    // SelectedItem is null while the list is empty, so it is tested before use. SubItems(1) is the
    // second column, the description.
    QString selected() { return list().SelectedItem() ? list().SelectedItem()->SubItems(1) : "(none)"; }
    void lstBacteria_Click() { log << "Click " + selected(); }
    void lstBacteria_DblClick() { log << "DblClick " + selected(); }
    // 13 is the key code of Enter; other keys, such as the arrows, leave no trace in the log.
    void lstBacteria_KeyDown(int& KeyCode, int) {
        if (KeyCode == 13) log << "Enter " + selected();
    }
    // Clearing first lets a test call this on a list that already has items. The order matters to
    // the tests: B03 becomes item 1, B02 item 2 and B01 item 3.
    void fill() {
        list().clearItems();
        for (auto [code, name] : {std::pair{"B03", "Staphylococcus aureus"},
                                  {"B02", "Escherichia coli"},
                                  {"B01", "Klebsiella pneumoniae"}})
            list().addItem(code).setSubItems(1, name);
    }
};

// Gives the number of the vb::Error that the code throws, or 0 if it throws nothing. Other
// exception types pass through and fail the test.
int errorOf(const std::function<void()>& code) {
    try {
        code();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(ListView, ItemsCarryTheirTextAndSubItemsUnderTheDesignsHeaders) {
    frmList w;
    ListView& list = w.list();
    EXPECT_EQ(list.columnHeaderCount(), 2);
    EXPECT_EQ(list.columnHeaderText(2), "Description");
    // Two headers share the list's 4800 twips, 2400 each.
    EXPECT_EQ(list.columnHeaderWidth(1), 2400);  // the design's headers share the width
    EXPECT_EQ(list.SelectedItem(), nullptr);
    w.fill();
    EXPECT_EQ(list.itemCount(), 3);
    EXPECT_EQ(list.item(2).Text(), "B02");
    EXPECT_EQ(list.item(2).SubItems(1), "Escherichia coli");
    EXPECT_EQ(list.item(3).Index(), 3);
    EXPECT_EQ(list.SelectedItem()->Text(), "B03");  // the first item added is selected
    list.item(3).setSelected(true);
    EXPECT_EQ(list.SelectedItem()->Text(), "B01");
    // Items count from 1, so with three items 4 is the first index out of range.
    EXPECT_EQ(errorOf([&] { list.item(4); }), 35600);
    // Two headers leave room for one sub-item beside the item's own text; index 2 has no column.
    EXPECT_EQ(errorOf([&] { list.item(1).setSubItems(2, "x"); }), 380);
    list.clearItems();
    EXPECT_EQ(list.itemCount(), 0);
    EXPECT_EQ(list.SelectedItem(), nullptr);
}

// Filling selects B03, Down moves to B02 and Enter logs it. The press then lands on empty space,
// which still raises Click and leaves B02 selected.
TEST(ListView, TheUserPicksByClickDoubleClickAndEnterAndMovesWithTheArrows) {
    frmList w;
    User user;
    user.onShown("frmList", [&](ui::Form& f, User& u) {
        w.fill();
        u.key(w.list(), Qt::Key_Down);
        u.key(w.list(), Qt::Key_Return);
        u.press(w.list());  // the middle of the list: empty space below the items
        f.Unload();
    });
    w.Show();
    EXPECT_THAT(w.log, ElementsAre("Enter Escherichia coli", "Click Escherichia coli"));
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join("\n").toStdString();
}

TEST(ListView, ADoubleClickOnAnItemSelectsItAndRaisesOneClickThenDblClick) {
    frmList w;
    w.Load();
    w.show();
    w.fill();
    QTreeWidget* tree = w.list().tree();
    // The item's rectangle is in viewport coordinates, so the events below go to the viewport and
    // not to the tree itself.
    const QPoint onThird = tree->visualItemRect(tree->topLevelItem(2)).center();
    // Qt reports a double click as press, release, double click, release. The second release must
    // not raise another Click.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                      QEvent::MouseButtonRelease}) {
        // The button state of a Qt mouse event excludes the button just released, so a release
        // carries no held button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(onThird), QPointF(tree->viewport()->mapToGlobal(onThird)), Qt::LeftButton,
                      held, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &e);
    }
    EXPECT_THAT(w.log, ElementsAre("Click Klebsiella pneumoniae", "DblClick Klebsiella pneumoniae"));
}
