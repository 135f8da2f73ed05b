/*
 * Stores text in a QPlainTextEdit with single line feeds and hands it out with CR LF, converting
 * selection positions between the two counts. Keys are offered to KeyDown and KeyPress before they
 * act, and typed characters and pasted text end in insertTyped, which applies MaxLength. Text set
 * by the program skips that limit. RichTextBoxControl puts the box in a window's design table and
 * forwards its Change.
 */
#include "platform/controls/RichTextBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "platform/controls/KeyCodes.h"

namespace controls {

namespace {

const QString crlf = QStringLiteral("\r\n");

QString toDocumentText(QString text) {
    // The pair must go first: replacing lone CRs first would turn one CR LF into two line breaks.
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString now = Text();
        // textChanged can fire with the text unchanged, so only a real difference raises Change.
        // lastText_ is updated before the handler runs, so a handler that sets the text again is
        // compared with the current text.
        if (now == lastText_) return;
        lastText_ = now;
        if (Change) raiseEvent(this, Change);
    });
}

QString RichTextBox::Text() const {
    QString text = toPlainText();
    text.replace(u'\n', crlf);
    return text;
}

void RichTextBox::setText(const QString& text) { setPlainText(toDocumentText(text)); }

// The document counts a line break as one character, Text as two.
int32_t RichTextBox::toTextPosition(int documentPosition) const {
    const QString plain = toPlainText();
    const int end = std::min<int>(documentPosition, static_cast<int>(plain.size()));
    // In "ab", line break, "cd", document position 3 (before c) has one break before it and
    // becomes 4.
    return documentPosition + static_cast<int32_t>(QStringView(plain).left(end).count(u'\n'));
}

int RichTextBox::toDocumentPosition(int32_t textPosition) const {
    const QString plain = toPlainText();
    int32_t counted = 0;
    int position = 0;
    for (; position < plain.size(); ++position) {
        const int32_t width = plain[position] == u'\n' ? 2 : 1;
        // A position between CR and LF falls back to before the break: in the same text, 3 gives
        // document position 2. Positions past the end give the end.
        if (counted + width > textPosition) break;
        counted += width;
    }
    return position;
}

int32_t RichTextBox::SelStart() const { return toTextPosition(textCursor().selectionStart()); }

void RichTextBox::setSelStart(int32_t start) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(toDocumentPosition(std::max(0, start)));
    setTextCursor(cursor);
}

int32_t RichTextBox::SelLength() const {
    const QTextCursor cursor = textCursor();
    // Both ends are converted before subtracting, so a selected line break counts as 2.
    return toTextPosition(cursor.selectionEnd()) - toTextPosition(cursor.selectionStart());
}

void RichTextBox::setSelLength(int32_t length) {
    QTextCursor cursor = textCursor();
    const int32_t start = toTextPosition(cursor.selectionStart());
    // Moving without KeepAnchor drops the old selection and sets the anchor at its start; the next
    // move extends from there.
    cursor.setPosition(cursor.selectionStart());
    cursor.setPosition(toDocumentPosition(start + std::max(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::SelText() const {
    QString text = textCursor().selectedText();
    // Qt's selectedText marks line breaks with the paragraph separator, not a line feed.
    text.replace(QChar::ParagraphSeparator, crlf);
    return text;
}

void RichTextBox::setSelText(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.insertText(toDocumentText(text));
    // textCursor() returns a copy, so the caret moves only once the cursor is set back.
    setTextCursor(cursor);
}

void RichTextBox::setLocked(bool locked) {
    locked_ = locked;
    setReadOnly(locked);
    // setReadOnly sets interaction flags of its own, so this must come after it to keep selection
    // by keyboard.
    if (locked) setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void RichTextBox::setMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(multiLine ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(multiLine ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int32_t RichTextBox::roomLeft() const {
    if (maxLength_ <= 0) return -1;
    // Selected text counts as free because typing replaces it: limit 10, 10 characters, 3 selected
    // leaves 3. Text already over the limit gives 0, as a negative result would read as no limit.
    return std::max(0, maxLength_ - (static_cast<int32_t>(Text().size()) - SelLength()));
}

void RichTextBox::insertTyped(const QString& text) {
    const int32_t room = roomLeft();
    const QString fitting = room < 0 ? text : text.left(room);
    // When nothing fits, returning here also keeps the selection from being deleted.
    if (fitting.isEmpty()) return;
    QTextCursor cursor = textCursor();
    cursor.insertText(fitting);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// KeyDown, then KeyPress for a key that types a character (Backspace and Enter included). A
// handler that clears KeyCode stops a key that types nothing (arrows, Delete); one that clears
// KeyAscii stops the character, and a changed KeyAscii is the character typed.
void RichTextBox::keyPressEvent(QKeyEvent* event) {
    int keyCode = vbKeyCode(*event);
    // The handlers change the codes by reference, so the originals are kept to tell a cleared key
    // from one that had no code.
    const int originalCode = keyCode;
    if (keyCode != 0 && KeyDown) {
        const int shift = vbShift(event->modifiers());
        raiseEvent(this, [&] { KeyDown(keyCode, shift); });
    }
    int keyAscii = vbKeyAscii(*event);
    const int typed = keyAscii;
    if (keyAscii != 0 && KeyPress) raiseEvent(this, [&] { KeyPress(keyAscii); });
    event->accept();
    if (typed != 0 && keyAscii == 0) return;
    if (keyAscii == 0) {
        if (originalCode != 0 && keyCode == 0) return;
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return;
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Codes below 32 other than Enter go on, so shortcuts such as copy still work in a locked box.
    if (isReadOnly() && (keyAscii >= 32 || keyAscii == 13)) return;
    if (keyAscii == 13) {
        if (multiLine_) insertTyped(QStringLiteral("\n"));
        return;
    }
    if (keyAscii == 27) {
        event->ignore();  // Escape belongs to the window
        return;
    }
    if (keyAscii < 32) {  // Backspace and the Ctrl shortcuts
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Inserted from keyAscii rather than the event, so a handler that changes 97 to 65 makes an
    // "A" appear.
    insertTyped(QString(QChar(keyAscii)));
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (GotFocus) raiseEvent(this, GotFocus);
}

void RichTextBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (LostFocus) raiseEvent(this, LostFocus);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    QString text = toDocumentText(source->text());
    // Line breaks are already single characters here, so each becomes one space in a single-line
    // box.
    if (!multiLine_) text.replace(u'\n', u' ');
    insertTyped(text);
}

std::unique_ptr<ui::Control> makeRichTextBox(QWidget* parent, const ui::Props&) {
    return std::make_unique<RichTextBoxControl>(parent);
}

// Key and focus events reach the window's handlers through the runtime; the box raises Change.
RichTextBoxControl::RichTextBoxControl(QWidget* parent) : Control(new RichTextBox(parent)) {
    box()->Change = [this] { raise(&ui::Events::Change); };
}

void RichTextBoxControl::applyDesign(const ui::Props& props) {
    Control::applyDesign(props);
    box()->setMultiLine(props.multiLine);
    box()->setLocked(props.locked);
    box()->setMaxLength(props.maxLength);
    // Not cut to MaxLength, because setText bypasses insertTyped.
    box()->setText(props.text);
}

}  // namespace controls
