/*
 * Checks a rich text box that behaves like a classic text field: line ends, selection, key
 * handlers, length limit, locking and focus. Each test builds a window with two boxes, gives the
 * first one the focus, sends keys to it or sets its properties, and then compares the text and the
 * recorded events. Typed characters pass KeyDown and then KeyPress before they reach the text, and
 * a resulting change is reported through Change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input.h"
#include "platform/controls/RichTextBox.h"

using controls::RichTextBox;
using testing::ElementsAre;

namespace {

// The window is declared first because both boxes take its address as their parent. Members are
// destroyed in reverse order, so the boxes detach from the window before it goes; in the other
// order the window would delete children that are members.
struct Box {
    QWidget window;
    RichTextBox box{&window};
    RichTextBox other{&window};
    QStringList events;
    Box() {
        box.setGeometry(0, 0, 200, 60);
        other.setGeometry(0, 70, 200, 60);
        window.show();
        box.setFocus();
        box.Change = [this] { events << "Change " + box.Text(); };
    }
};

}  // namespace

TEST(RichTextBox, TextEndsLinesWithCrLfAndSelectionCountsThem) {
    Box b;
    // The lone line feed after "cd" becomes a full CR LF. Both characters count in positions: in
    // "ab\r\ncd" the letter c is at 4, and the five characters from 1 are b, CR, LF, c and d.
    b.box.setText("ab\r\ncd\nef");
    EXPECT_EQ(b.box.Text(), "ab\r\ncd\r\nef");
    b.box.setSelStart(4);
    b.box.setSelLength(2);
    EXPECT_EQ(b.box.SelStart(), 4);
    EXPECT_EQ(b.box.SelLength(), 2);
    EXPECT_EQ(b.box.SelText(), "cd");
    b.box.setSelStart(1);
    b.box.setSelLength(5);
    EXPECT_EQ(b.box.SelText(), "b\r\ncd");
    // Replacing the selection leaves the caret behind the new text, at 2 after "aX", with nothing
    // selected.
    b.box.setSelText("X");
    EXPECT_EQ(b.box.Text(), "aX\r\nef");
    EXPECT_EQ(b.box.SelStart(), 2);
    EXPECT_EQ(b.box.SelLength(), 0);
}

TEST(RichTextBox, SelStartPastTheEndGoesToTheEndAndEmptiesTheSelection) {
    Box b;
    b.box.setText("abc");
    b.box.setSelStart(0);
    b.box.setSelLength(3);
    b.box.setSelStart(10);
    EXPECT_EQ(b.box.SelStart(), 3);
    EXPECT_EQ(b.box.SelLength(), 0);
}

TEST(RichTextBox, TypedCharactersGoThroughKeyPress) {
    struct Case {
        const char* what;
        // The handler gets the character code by reference, and what it leaves there is what the
        // box inserts; 0 inserts nothing.
        std::function<void(int&)> handler;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {"no handler", {}, "a'b", "a'b"},
        {"apostrophe becomes a backquote",
         [](int& k) {
             if (k == '\'') k = '`';
         },
         "a'b", "a`b"},
        {"a cleared character is dropped",
         [](int& k) {
             if (k == 'b') k = 0;
         },
         "abc", "ac"},
        {"upper case",
         [](int& k) {
             // Lower-case letters lie 32 above their capitals, so 97 for "a" becomes 65 for "A";
             // the digit is outside the range and stays.
             if (k >= 'a' && k <= 'z') k -= 32;
         },
         "ab1", "AB1"},
    };
    for (const auto& c : cases) {
        Box b;
        // The first case assigns an empty function, so typing has to work without a handler.
        b.box.KeyPress = c.handler;
        input::type(&b.box, c.typed);
        EXPECT_EQ(b.box.Text(), c.text) << c.what;
    }
}

// Clearing 37 cancels Left, so the caret stays at the end and Z is appended. Home, code 36, is let
// through and moves the caret to the start, where the cancelled Delete, code 46, would otherwise
// remove the "a". Only Z types a character, so only Z reaches KeyPress.
TEST(RichTextBox, KeyDownComesFirstAndAClearedKeyCodeStopsAKeyThatTypesNothing) {
    Box b;
    b.box.setText("abc");
    b.box.setSelStart(3);
    QStringList keys;
    b.box.KeyDown = [&](int& keyCode, int shift) {
        keys << QString("KeyDown %1 %2").arg(keyCode).arg(shift);
        if (keyCode == 37 || keyCode == 46) keyCode = 0;
    };
    b.box.KeyPress = [&](int& keyAscii) { keys << QString("KeyPress %1").arg(keyAscii); };
    input::key(&b.box, Qt::Key_Left);
    input::type(&b.box, "Z");
    input::key(&b.box, Qt::Key_Home);
    input::key(&b.box, Qt::Key_Delete);
    EXPECT_THAT(keys,
                ElementsAre("KeyDown 37 0", "KeyDown 90 1", "KeyPress 90", "KeyDown 36 0", "KeyDown 46 0"));
    EXPECT_EQ(b.box.Text(), "abcZ");
}

TEST(RichTextBox, BackspaceAndDeleteEdit) {
    Box b;
    b.box.setText("abcd");
    // With the caret between b and c, Backspace takes the b and Delete takes the c.
    b.box.setSelStart(2);
    input::key(&b.box, Qt::Key_Backspace);
    input::key(&b.box, Qt::Key_Delete);
    EXPECT_EQ(b.box.Text(), "ad");
}

TEST(RichTextBox, MaxLengthLimitsTypingButNotCode) {
    Box b;
    b.box.setMaxLength(3);
    input::type(&b.box, "abcde");
    EXPECT_EQ(b.box.Text(), "abc");
    // The box is full at three characters; selecting one makes room for the one that replaces it.
    b.box.setSelStart(0);
    b.box.setSelLength(1);
    input::type(&b.box, "Z");
    EXPECT_EQ(b.box.Text(), "Zbc") << "typing over a selection replaces it";
    b.box.setText("longer than three");
    EXPECT_EQ(b.box.Text(), "longer than three");
}

TEST(RichTextBox, LockedTakesNoTypingButKeepsItsSelection) {
    Box b;
    b.box.setText("fixed");
    b.box.setLocked(true);
    // Setting the text has already raised a Change, so the record is emptied before the keys that
    // must raise none.
    b.events.clear();
    input::type(&b.box, "x");
    input::key(&b.box, Qt::Key_Return);
    input::key(&b.box, Qt::Key_Backspace);
    EXPECT_EQ(b.box.Text(), "fixed");
    EXPECT_TRUE(b.events.isEmpty());
    b.box.setSelStart(1);
    b.box.setSelLength(3);
    EXPECT_EQ(b.box.SelText(), "ixe");
}

TEST(RichTextBox, EnterBreaksTheLineOnlyWhenMultiLine) {
    for (bool multiLine : {true, false}) {
        Box b;
        b.box.setMultiLine(multiLine);
        input::type(&b.box, "a");
        input::key(&b.box, Qt::Key_Return);
        input::type(&b.box, "b");
        EXPECT_EQ(b.box.Text(), multiLine ? "a\r\nb" : "ab") << multiLine;
    }
}

TEST(RichTextBox, ChangeIsRaisedWhenTheTextChangesByTypingOrCode) {
    Box b;
    b.box.setText("a");
    // Setting the same text again raises nothing, which is why the list below starts with a single
    // "Change a".
    b.box.setText("a");
    b.box.setSelStart(1);
    input::type(&b.box, "b");
    EXPECT_THAT(b.events, ElementsAre("Change a", "Change ab"));
}

TEST(RichTextBox, TabMovesTheFocusAndRaisesLostAndGotFocus) {
    Box b;
    QStringList focus;
    b.box.LostFocus = [&] { focus << "box lost"; };
    b.other.GotFocus = [&] { focus << "other got"; };
    // Qt gives keyboard focus to a widget only in the active window, so the window is made active
    // before the focus is set and Tab is sent.
    QApplication::setActiveWindow(&b.window);
    b.box.setFocus();
    input::key(&b.box, Qt::Key_Tab);
    EXPECT_EQ(b.box.Text(), "");
    EXPECT_TRUE(b.other.hasFocus());
    EXPECT_THAT(focus, ElementsAre("box lost", "other got"));
}
