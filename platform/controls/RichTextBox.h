#pragma once
// The rich text box, used as plain text: Text (lines end with CR LF), the selection (SelStart,
// SelLength and SelText, counted in Text's characters), Locked, MaxLength and MultiLine, with
// the box's key, change and focus events. Tab moves the focus on.
#include <QPlainTextEdit>
#include <cstdint>
#include <functional>

#include "platform/controls/Control.h"

namespace controls {

class RichTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString Text() const;
    void setText(const QString& text);
    int32_t SelStart() const;
    void setSelStart(int32_t start);  // also empties the selection
    int32_t SelLength() const;
    void setSelLength(int32_t length);
    QString SelText() const;
    void setSelText(const QString& text);  // replaces the selection, the caret after it

    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    int32_t MaxLength() const { return maxLength_; }  // 0: no limit; limits what the user types
    void setMaxLength(int32_t maxLength) { maxLength_ = maxLength; }
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    bool Enabled() const { return isEnabled(); }

    std::function<void()> Change, GotFocus, LostFocus;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int32_t toTextPosition(int documentPosition) const;
    int toDocumentPosition(int32_t textPosition) const;
    int32_t roomLeft() const;  // characters the user may still add, -1 without a limit
    void insertTyped(const QString& text);

    bool locked_ = false, multiLine_ = true;
    int32_t maxLength_ = 0;
    QString lastText_;
};

// The rich text box as a control of a window's design table.
class RichTextBoxControl : public ui::Control {
public:
    explicit RichTextBoxControl(QWidget* parent);
    RichTextBox* box() const { return static_cast<RichTextBox*>(widget()); }

protected:
    void applyDesign(const ui::Props& props) override;
};
std::unique_ptr<ui::Control> makeRichTextBox(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind RichTextBox{"RichTextBox", &controls::makeRichTextBox};
}  // namespace ui
