#pragma once
// The text box: a line edit, or a plain text edit when MultiLine.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/controls/Control.h"

namespace controls {

class TextBox : public ui::Control {
public:
    TextBox(QWidget* parent, bool multiLine);

    QString Text() const;
    void setText(const QString& text);  // raises Change when the text changes
    int SelStart() const;
    void setSelStart(int start);  // clears the selection, as the runtime does
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);  // 0: no limit
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    bool MultiLine() const { return edit_ == nullptr; }
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);

    QLineEdit* lineEdit() const { return edit_; }
    QPlainTextEdit* textEdit() const { return multi_; }

protected:
    void applyDesign(const ui::Props& props) override;

private:
    void enforceMaxLength();
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    int maxLength_ = 0;
    bool locked_ = false;
    int alignment_ = 0;
};

}  // namespace controls
