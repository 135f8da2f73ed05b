/*
 * Lays a single line editor over a flex grid's current cell and keeps the two in step. An event
 * filter on both widgets turns keys, double clicks and focus changes into calls to openEditor and
 * closeEditor. While an entry is open, editRow_ and editCol_ name its cell and textAtOpen_ holds
 * the cell's earlier text, against which closeEditor decides whether to raise AfterEdit. Code that
 * moves the current cell or removes the edited one closes the editor first.
 */
#include "suite/EntryGrid.h"

#include <QKeyEvent>

#include "platform/ui/Form.h"

namespace suite {

// Keys of the grid (a character or F2 opens the editor) and of the editor (Enter, Up and Down
// close it and move on, Escape puts the text back), and the editor losing the focus.
class EditorKeys : public QObject {
public:
    EditorKeys(EntryGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {}

protected:
    // One filter serves both widgets. Returning true consumes the event; false lets the widget
    // handle it as usual.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == grid_.editor_) return editorEvent(e);
        if (e->type() == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::MouseButtonDblClick && grid_.takesEntry(grid_.Row(), grid_.Col())) {
            grid_.openEditor(grid_.TextMatrix(grid_.Row(), grid_.Col()));
            return true;
        }
        return false;
    }

private:
    bool gridKey(QKeyEvent* e) {
        if (!grid_.takesEntry(grid_.Row(), grid_.Col())) return false;
        if (e->key() == Qt::Key_F2) {
            grid_.openEditor(grid_.TextMatrix(grid_.Row(), grid_.Col()));
            return true;
        }
        const QString text = e->text();
        // The print test leaves out control characters such as Return and Backspace, and Ctrl or
        // Alt combinations stay available as shortcuts.
        const bool typed = text.size() == 1 && text[0].isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!typed) return false;
        grid_.openEditor(text);
        return true;
    }

    bool editorEvent(QEvent* e) {
        if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Another window taking the focus (a message box, a picker) leaves the editor open.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) grid_.closeEditor();
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                // The row is read before closing, because an AfterEdit handler may move the
                // current cell. On the last row the cell stays where it is.
                const int32_t row = grid_.Row();
                grid_.closeEditor();
                if (grid_.moveDownOnEnter_ && row + 1 < grid_.Rows()) grid_.grid()->setRow(row + 1);
                grid_.grid()->setFocus(Qt::OtherFocusReason);
                return true;
            }
            case Qt::Key_Up:
            case Qt::Key_Down: {
                // Closing comes first, so AfterEdit is raised while the edited cell is still the
                // current one.
                grid_.closeEditor();
                grid_.grid()->setFocus(Qt::OtherFocusReason);
                grid_.grid()->navigateByKey(key->key());
                return true;
            }
            case Qt::Key_Escape:
                grid_.editor_->setText(grid_.textAtOpen_);
                grid_.closeEditor();
                grid_.grid()->setFocus(Qt::OtherFocusReason);
                return false;  // the window's Cancel button still sees it
            default:
                return false;
        }
    }

    EntryGrid& grid_;
};

// As a child of the viewport, the editor is clipped to the cell area and takes viewport
// coordinates.
EntryGrid::EntryGrid(QWidget* parent) : FlexGridControl(parent), editor_(new QLineEdit(grid()->viewport())) {
    editor_->setFrame(false);
    editor_->hide();
    auto* keys = new EditorKeys(*this, grid());
    grid()->installEventFilter(keys);
    editor_->installEventFilter(keys);
    // textEdited fires for the user's typing but not for setText, so setTextMatrix can refresh the
    // open editor without being called back.
    QObject::connect(editor_, &QLineEdit::textEdited, editor_, [this](const QString& text) {
        if (editRow_ >= 0 && editRow_ < Rows() && editCol_ < Cols())
            grid()->setTextMatrix(editRow_, editCol_, text);
    });
    // A click on another cell, or scrolling, ends the entry in the cell being left.
    const auto previous = grid()->LeaveCell;
    // The handler already installed is kept and runs after the entry has been closed.
    grid()->LeaveCell = [this, previous] {
        closeEditor();
        if (previous) previous();
    };
    const auto scrolled = grid()->Scroll;
    // Scrolling keeps the entry open and moves the editor along with its cell.
    grid()->Scroll = [this, scrolled] {
        if (editing()) placeEditor();
        if (scrolled) scrolled();
    };
}

bool EntryGrid::takesEntry(int32_t row, int32_t col) const {
    return row >= grid()->FixedRows() && col >= grid()->FixedCols() && !locked_.contains(col) &&
           grid()->isEnabled();
}

void EntryGrid::openEditor(const QString& text) {
    editRow_ = Row();
    editCol_ = Col();
    // Saved before the cell is overwritten below. Typing 5 on a cell holding "12" keeps "12" here
    // and puts "5" in the cell, so closing raises AfterEdit; F2 without a change raises nothing.
    textAtOpen_ = TextMatrix(editRow_, editCol_);
    editor_->setFont(grid()->font());
    editor_->setText(text);
    grid()->setTextMatrix(editRow_, editCol_, text);
    placeEditor();
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    // The cursor goes behind the text with nothing selected, so the next character is added after
    // the one that opened the editor.
    editor_->end(false);
}

void EntryGrid::placeEditor() {
    const int px = ui::twipsPerPixel;
    const int frame = grid()->frameWidth();
    // Cell positions come in twips and are divided down to pixels. The frame width is taken off
    // because the viewport starts inside the frame: at 15 twips a pixel and a frame of 1, a left
    // of 1500 gives 99.
    editor_->setGeometry(grid()->CellLeft() / px - frame, grid()->CellTop() / px - frame,
                         grid()->CellWidth() / px - 1, grid()->CellHeight() / px - 1);
}

void EntryGrid::closeEditor() {
    if (!editing()) return;
    // Asked before hiding, which takes the focus away. If the user has already gone to another
    // control, the focus is not pulled back.
    const bool refocus = editor_->hasFocus();
    editor_->hide();
    if (refocus) grid()->setFocus(Qt::OtherFocusReason);
    const int32_t row = editRow_, col = editCol_;
    // Cleared before AfterEdit is raised, so a handler finds no entry in progress and may move the
    // cell.
    editRow_ = editCol_ = -1;
    if (row < Rows() && col < Cols() && TextMatrix(row, col) != textAtOpen_) raise(&ui::Events::AfterEdit);
}

void EntryGrid::setRows(int32_t rows) {
    // Closing before the shrink lets AfterEdit see the row while it still exists. Going from 5
    // rows to 3 closes an entry in row 3 but leaves one in row 2 open.
    if (editing() && editRow_ >= rows) closeEditor();
    grid()->setRows(rows);
}

void EntryGrid::setCols(int32_t cols) {
    if (editing() && editCol_ >= cols) closeEditor();
    grid()->setCols(cols);
}

void EntryGrid::setTextMatrix(int32_t row, int32_t col, const QString& text) {
    grid()->setTextMatrix(row, col, text);
    if (editing() && row == editRow_ && col == editCol_) editor_->setText(text);
}

void EntryGrid::setRow(int32_t row) {
    closeEditor();
    grid()->setRow(row);
}

void EntryGrid::setCol(int32_t col) {
    closeEditor();
    grid()->setCol(col);
}

QString EntryGrid::EditText() const { return editing() ? editor_->text() : TextMatrix(Row(), Col()); }

void EntryGrid::setEditText(const QString& text) {
    if (editing()) editor_->setText(text);
    // An open entry writes to the cell it began in; otherwise the current cell is written.
    grid()->setTextMatrix(editing() ? editRow_ : Row(), editing() ? editCol_ : Col(), text);
}

void EntryGrid::LockColumn(int32_t col, bool locked) {
    if (locked) {
        locked_.insert(col);
        if (editing() && editCol_ == col) closeEditor();
    } else {
        locked_.remove(col);
    }
}

}  // namespace suite
