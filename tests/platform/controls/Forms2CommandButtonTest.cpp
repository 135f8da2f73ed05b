/*
 * Drives a stand-alone forms-package button with synthetic mouse and key events and counts how
 * often its Click callback runs. The first test walks a table of inputs, the second repeats a
 * click and a key on a disabled button, and the last reads properties back without any input. The
 * buttons are built directly, without a form or design table, so the callback is assigned by hand
 * before the input is sent.
 */
#include <gtest/gtest.h>

#include "input.h"
#include "platform/controls/Forms2CommandButton.h"

using controls::Forms2CommandButton;

TEST(Forms2CommandButton, ClickSpaceAndEnterPressItAndOtherKeysDoNot) {
    struct Case {
        const char* what;
        std::function<void(Forms2CommandButton&)> action;
        int clicks;
    };
    const Case cases[] = {
        {"mouse click", [](Forms2CommandButton& b) { input::click(&b, b.rect().center()); }, 1},
        {"space", [](Forms2CommandButton& b) { input::key(&b, Qt::Key_Space, Qt::NoModifier, " "); }, 1},
        {"enter", [](Forms2CommandButton& b) { input::key(&b, Qt::Key_Return); }, 1},
        {"keypad enter", [](Forms2CommandButton& b) { input::key(&b, Qt::Key_Enter, Qt::KeypadModifier); },
         1},
        {"a letter", [](Forms2CommandButton& b) { input::key(&b, Qt::Key_A, Qt::NoModifier, "a"); }, 0},
        {"escape", [](Forms2CommandButton& b) { input::key(&b, Qt::Key_Escape); }, 0},
    };
    // A new button and a new counter for each row keep a press in one case from counting in the
    // next.
    for (const auto& c : cases) {
        Forms2CommandButton button;
        button.setCaption("&Save");
        button.resize(80, 25);
        button.show();
        button.setFocus();
        int clicks = 0;
        button.Click = [&] { ++clicks; };
        c.action(button);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST(Forms2CommandButton, ADisabledButtonIsNotPressed) {
    Forms2CommandButton button;
    button.resize(80, 25);
    button.show();
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    button.setEnabled(false);
    input::click(&button, button.rect().center());
    input::key(&button, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.Enabled());
}

TEST(Forms2CommandButton, CaptionAndVisibleReadBack) {
    QWidget window;
    Forms2CommandButton button(&window);
    button.setCaption("E&xit");
    EXPECT_EQ(button.Caption(), "E&xit");
    // QWidget::isVisible would be false here because the parent window is not shown; Visible
    // answers for the button's own setting.
    EXPECT_TRUE(button.Visible()) << "visible even while its window is not shown yet";
    button.setVisible(false);
    EXPECT_FALSE(button.Visible());
    EXPECT_FALSE(button.autoDefault());
    EXPECT_FALSE(button.isDefault());
}
