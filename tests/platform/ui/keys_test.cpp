// Typed keys in a window's text boxes as the desktop's keyboard delivers them: Delete with its
// DEL text, and characters of every script, against the windows' character filters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "platform/controls/CommandButton.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Form.h"
#include "support/UserScript.h"

namespace {

// Three fields with the filters windows put on their text boxes: digits only, upper case, and a
// dollar typed as the euro (the code page's 128).
class frmEntry : public ui::Form {
public:
    frmEntry()
        : Form("frmEntry", {.caption = "Entry", .width = 4000, .height = 2500, .keyPreview = true},
               {
                   {"txtDigits",
                    ui::TextBox,
                    {.left = 120, .top = 120, .width = 1500},
                    {.KeyDown = &frmEntry::txt_KeyDown, .KeyPress = &frmEntry::txtDigits_KeyPress}},
                   {"txtUpper",
                    ui::TextBox,
                    {.left = 120, .top = 600, .width = 1500},
                    {.KeyDown = &frmEntry::txt_KeyDown, .KeyPress = &frmEntry::txtUpper_KeyPress}},
                   {"txtPrice",
                    ui::TextBox,
                    {.left = 120, .top = 1080, .width = 1500},
                    {.KeyDown = &frmEntry::txt_KeyDown, .KeyPress = &frmEntry::txtPrice_KeyPress}},
                   {"cmdExit",
                    ui::Button,
                    {.caption = "E&xit", .left = 2000, .top = 1800, .width = 1200, .cancel = true},
                    {.Click = &frmEntry::cmdExit_Click}},
               }) {}

    QList<int> keyPresses;  // KeyAscii as the fields' handlers received it
    QList<int> previewed;   // KeyAscii as the window's handler received it
    int deleteDowns = 0;

    void Form_KeyPress(int& KeyAscii) override { previewed << KeyAscii; }
    void txt_KeyDown(int& KeyCode, int Shift) {
        (void)Shift;
        if (KeyCode == ui::vbKeyDelete) ++deleteDowns;
    }
    void txtDigits_KeyPress(int& KeyAscii) {
        keyPresses << KeyAscii;
        if (KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    }
    void txtUpper_KeyPress(int& KeyAscii) {
        keyPresses << KeyAscii;
        KeyAscii = static_cast<int>(QChar::toUpper(static_cast<char32_t>(KeyAscii)));
    }
    void txtPrice_KeyPress(int& KeyAscii) {
        keyPresses << KeyAscii;
        if (KeyAscii == '$') KeyAscii = 128;
    }
    void cmdExit_Click() { Unload(); }
};

// A key with the text the desktop's keyboard sends with it, to the focused widget.
void sendKey(int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    if (QWidget* focus = QApplication::focusWidget()) QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (QWidget* focus = QApplication::focusWidget()) QApplication::sendEvent(focus, &up);
    User::settle();
}

// "[" is Home, "~" is Delete (with the DEL text), "<" is Backspace; any other character is typed
// with the key Qt gives it (its upper case).
void typeKeys(const QString& keys) {
    for (char32_t c : keys.toUcs4()) {
        if (c == U'[') {
            sendKey(Qt::Key_Home, {});
        } else if (c == U'~') {
            sendKey(Qt::Key_Delete, QString(QChar(0x7f)));
        } else if (c == U'<') {
            sendKey(Qt::Key_Backspace, QString(QChar(8)));
        } else {
            const QString text = QString::fromUcs4(&c, 1);
            sendKey(text.size() == 1 ? text[0].toUpper().unicode() : int(Qt::Key_unknown), text);
        }
    }
}

struct TypedCase {
    const char* what;
    const char* field;
    const char* keys;
    const char* text;       // the field's text afterwards
    QList<int> keyPresses;  // the KeyAscii the field's handler saw, in order
    int deleteDowns;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.what; }

class TypedKeys : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedKeys, MeetTheFieldsFilter) {
    const TypedCase& c = GetParam();
    frmEntry w;
    User user;
    QString text;
    user.onShown("frmEntry", [&](ui::Form& f, User& u) {
        u.focus(f.control(c.field));
        typeKeys(QString::fromUtf8(c.keys));
        text = f.control<controls::TextBox>(c.field).Text();
        u.press(f.control("cmdExit"));
    });
    w.Show();
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(w.keyPresses, c.keyPresses);
    // Key preview sees the same characters first.
    EXPECT_EQ(w.previewed, c.keyPresses);
    EXPECT_EQ(w.deleteDowns, c.deleteDowns);
    EXPECT_TRUE(user.unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Form, TypedKeys,
    ::testing::Values(
        TypedCase{"DigitsPassDelete", "txtDigits", "12[~", "2", {'1', '2'}, 1},
        TypedCase{"DeleteAtTheEndDeletesNothing", "txtDigits", "12~", "12", {'1', '2'}, 1},
        TypedCase{"DigitsPassBackspaceAndDelete", "txtDigits", "123<[~", "2", {'1', '2', '3', 8}, 1},
        TypedCase{"UpperCasePassesDelete", "txtUpper", "ab[~", "B", {'a', 'b'}, 1},
        TypedCase{
            "DigitsRefuseLettersOfEveryScript", "txtDigits", "1яα€2", "12", {'1', 0x44F, 0x3B1, 128, '2'}, 0},
        TypedCase{
            "DigitsRefuseCharactersBeyondTheBasicPlane", "txtDigits", "1😀2", "12", {'1', 0x1F600, '2'}, 0},
        TypedCase{"UpperCaseRaisesLettersOfEveryScript", "txtUpper", "яα", "ЯΑ", {0x44F, 0x3B1}, 0},
        TypedCase{"EuroIsTheCodePagesCode", "txtUpper", "€", "€", {128}, 0},
        TypedCase{"ChangedToTheCodePagesCodeTypesItsCharacter", "txtPrice", "5$", "5€", {'5', '$'}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
