/*
 * Puts one text box interface over two Qt widgets. The constructor sets either edit_ or multi_ and
 * leaves the other null, and the methods choose their branch by that. Qt's textChanged signal
 * drives Change, so typing and setText raise it by the same path. The line edit holds to the
 * length limit itself, while the plain text edit is cut back by enforceMaxLength after a change.
 */
#include "platform/controls/TextBox.h"

#include "platform/controls/Kinds.h"

namespace controls {

std::unique_ptr<ui::Control> makeTextBox(QWidget* parent, const ui::Props& props) {
    return std::make_unique<TextBox>(parent, props.multiLine);
}

namespace {
QWidget* makeEdit(QWidget* parent, bool multiLine) {
    if (multiLine) return new QPlainTextEdit(parent);
    return new QLineEdit(parent);
}
}  // namespace

TextBox::TextBox(QWidget* parent, bool multiLine) : Control(makeEdit(parent, multiLine)) {
    if (multiLine) {
        multi_ = static_cast<QPlainTextEdit*>(widget());
        multi_->setTabChangesFocus(true);
        QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
            enforceMaxLength();
            raise(&ui::Events::Change);
        });
    } else {
        edit_ = static_cast<QLineEdit*>(widget());
        QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { raise(&ui::Events::Change); });
    }
}

void TextBox::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    setMaxLength(p.maxLength);
    setLocked(p.locked);
    setAlignment(p.alignment);
    if (edit_ && !p.passwordChar.isEmpty()) edit_->setEchoMode(QLineEdit::Password);
    // The text goes in last, so that the limit set above already cuts it.
    setText(p.text);
}

QString TextBox::Text() const { return edit_ ? edit_->text() : multi_->toPlainText(); }

void TextBox::setText(const QString& text) {
    const QString t = maxLength_ > 0 ? text.left(maxLength_) : text;
    // The cut text is compared: with a limit of 3, setting "abcdef" over "abc" returns here.
    // Without this, setPlainText would signal a change even for equal text.
    if (t == Text()) return;
    if (edit_) {
        edit_->setText(t);
    } else {
        multi_->setPlainText(t);
    }
}

int TextBox::SelStart() const {
    // A line edit reports -1 as its selection start when nothing is selected, so the cursor
    // position answers instead.
    if (edit_) return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    return multi_->textCursor().selectionStart();
}

void TextBox::setSelStart(int start) {
    start = std::clamp(start, 0, static_cast<int>(Text().size()));
    if (edit_) {
        edit_->setCursorPosition(start);
    } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        multi_->setTextCursor(c);
    }
}

int TextBox::SelLength() const {
    if (edit_) return edit_->selectedText().size();
    const QTextCursor c = multi_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextBox::setSelLength(int length) {
    const int start = SelStart();
    // With 10 characters and a start of 7, a length of 5 becomes 3.
    length = std::clamp(length, 0, static_cast<int>(Text().size()) - start);
    if (edit_) {
        edit_->setSelection(start, length);
    } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        multi_->setTextCursor(c);
    }
}

QString TextBox::SelText() const { return Text().mid(SelStart(), SelLength()); }

void TextBox::setMaxLength(int length) {
    maxLength_ = std::max(0, length);
    // 32767 is the line edit's own default; passing 0 on would let no text in.
    if (edit_) edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    enforceMaxLength();
}

void TextBox::enforceMaxLength() {
    if (!multi_ || maxLength_ <= 0) return;
    const QString t = multi_->toPlainText();
    if (t.size() > maxLength_) {
        // This signals textChanged, which calls this method again; the text fits by then, so the
        // nested call stops at the size test.
        multi_->setPlainText(t.left(maxLength_));
        // Replacing the text puts the cursor at the start, so it is moved back to where typing
        // goes on.
        multi_->moveCursor(QTextCursor::End);
    }
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
    if (edit_) {
        edit_->setReadOnly(locked);
    } else {
        multi_->setReadOnly(locked);
    }
}

void TextBox::setAlignment(int alignment) {
    alignment_ = alignment;
    const Qt::Alignment a = alignment == 1   ? Qt::AlignRight
                            : alignment == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
    if (edit_) edit_->setAlignment(a | Qt::AlignVCenter);
}

}  // namespace controls
