#pragma once
// A small window holding the cell-entry grid between a text box and an Exit button, logging every
// event the grid raises with the current cell ("EnterCell 2,8"). Hosts' handlers may change the
// by-reference arguments through the hooks; the LeaveCell and RowColChange hooks run once.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <functional>
#include <utility>

#include "platform/controls/CommandButton.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Form.h"
#include "support/UserScript.h"
#include "windows/numeric/grdEntry.h"

class frmGridHost : public ui::Form {
public:
    explicit frmGridHost(const ui::Kind& kind = ui::LabEntry, ui::Props gridProps = defaultGrid())
        : Form("frmGridHost", {.caption = "Grid", .width = 9000, .height = 4500}, design(kind, gridProps)) {}

    static ui::Props defaultGrid() { return {.left = 120, .top = 600, .width = 8400, .height = 3000}; }

    static ui::Design design(const ui::Kind& kind, const ui::Props& gridProps) {
        return {
            {"txtBefore", ui::TextBox, {.left = 120, .top = 120, .width = 1500}},
            {"grdEntry",
             kind,
             gridProps,
             {.Click = &frmGridHost::grdEntry_Click,
              .Change = &frmGridHost::grdEntry_Change,
              .GotFocus = &frmGridHost::grdEntry_GotFocus,
              .KeyDown = &frmGridHost::grdEntry_KeyDown,
              .KeyPress = &frmGridHost::grdEntry_KeyPress,
              .MouseDown = &frmGridHost::grdEntry_MouseDown,
              .RowColChange = &frmGridHost::grdEntry_RowColChange,
              .EnterCell = &frmGridHost::grdEntry_EnterCell,
              .LeaveCell = &frmGridHost::grdEntry_LeaveCell,
              .UpClick = &frmGridHost::grdEntry_UpClick,
              .DownClick = &frmGridHost::grdEntry_DownClick,
              .ButtonClick = &frmGridHost::grdEntry_ButtonClick,
              .Show = &frmGridHost::grdEntry_Show}},
            {"cmdExit",
             ui::Button,
             {.caption = "E&xit", .left = 7200, .top = 3900, .width = 1200, .height = 375}},
        };
    }

    numeric::grdEntry& grid() { return control<numeric::grdEntry>("grdEntry"); }

    QStringList log;
    std::function<void(int& KeyCode)> onKeyDown;
    std::function<void(int& KeyAscii)> onKeyPress;
    std::function<void()> onLeaveCell, onRowColChange;

    // Events without arguments, logged with the current cell.
    void grdEntry_Click() { note("Click"); }
    void grdEntry_GotFocus() { note("GotFocus"); }
    void grdEntry_RowColChange() {
        note("RowColChange");
        if (onRowColChange) std::exchange(onRowColChange, nullptr)();
    }
    void grdEntry_EnterCell() { note("EnterCell"); }
    void grdEntry_LeaveCell() {
        note("LeaveCell");
        if (onLeaveCell) std::exchange(onLeaveCell, nullptr)();
    }
    void grdEntry_UpClick() { note("UpClick"); }
    void grdEntry_DownClick() { note("DownClick"); }
    void grdEntry_ButtonClick() { note("ButtonClick"); }
    void grdEntry_Show() { note("Show"); }
    void note(const char* name) { log << QString("%1 %2").arg(name, cell()); }

    void grdEntry_Change() { log << QString("Change \"%1\"").arg(grid().Text()); }
    void grdEntry_KeyDown(int& KeyCode, int) {
        log << QString("KeyDown %1").arg(KeyCode);
        if (onKeyDown) onKeyDown(KeyCode);
    }
    void grdEntry_KeyPress(int& KeyAscii) {
        log << QString("KeyPress %1").arg(KeyAscii);
        if (onKeyPress) onKeyPress(KeyAscii);
    }
    void grdEntry_MouseDown(int Button, int, float, float) { log << QString("MouseDown %1").arg(Button); }

    QString cell() {
        if (!hasControl("grdEntry")) return {};
        return QString("%1,%2").arg(grid().Row()).arg(grid().col());
    }
};

namespace gridtest {

// Shows the window, runs the body while it is shown, then closes it.
template <class F>
void whileShown(frmGridHost& w, F body) {
    User user;
    user.onShown("frmGridHost", [&](ui::Form&, User& u) {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        body(u);
        w.Unload();
    });
    w.Show();
    EXPECT_TRUE(user.unexpected().empty());
}

// Keys typed at whatever holds the window's focus, one real key event each.
inline void typeKeys(ui::Form& form, const QString& text) {
    for (QChar c : text) {
        QTest::keyClick(form.windowHandle(), c.toLatin1());
        User::settle();
    }
}

inline void press(ui::Form& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    User::settle();
}

// A key as the desktop's keyboard delivers it, with the text it carries (Delete carries the
// DEL character), sent to the focused widget.
inline void sendKey(int key, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (QWidget* now = QApplication::focusWidget()) QApplication::sendEvent(now, &up);
    User::settle();
}

inline void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    User::settle();
}

inline bool editorShown(numeric::grdEntry& g) { return g.txtEntry()->isVisible(); }

}  // namespace gridtest
