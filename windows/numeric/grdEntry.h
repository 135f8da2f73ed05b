#pragma once
// The cell-entry grid: a flex grid with a floating editor, a text box that the control lays over
// the current cell of the columns the host enables, with a "..." button or a spinner at its right
// end. Per-column tables (columns 0 to 100) say whether a column takes the editor, which key
// filter it applies and which kind of editor it shows. The control only edits its text box: the
// host reads Text and writes TextMatrix when it wants a value in the grid.
//
// Design tables place it as ui::grdEntry or, under the outside control's name, ui::LabEntry:
//   {"grdEntry", ui::LabEntry, {.left = 120, .top = 600, .width = 9000, .height = 3000},
//    {.KeyDown = &frmX::grdEntry_KeyDown, .Change = &frmX::grdEntry_Change}},
#include <QPointer>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/com/Variant.h"
#include "platform/controls/Control.h"
#include "windows/numeric/PropertyBag.h"

class QLineEdit;
class QPushButton;
class QKeyEvent;
class QFocusEvent;

namespace controls {
class FlexGrid;
class UpDown;
}  // namespace controls

namespace numeric {

class grdEntry : public ui::Control {
public:
    static constexpr int lastTableColumn = 100;
    static constexpr int gridLeft = -60;  // twips, the grid's fixed place in the control
    static constexpr int gridTop = -30;
    static constexpr int buttonWidth = 285;
    static constexpr int spinnerWidth = 255;
    static constexpr ui::Color designBackColor = 5515500;  // the editor's colours at creation
    static constexpr ui::Color savedBackColor = 12971774;  // the saved settings' default
    static constexpr ui::Color white = 16777215;

    // Key filters of columnformat and editor kinds of columnControl.
    enum KeyFilter : int32_t { filterDigits = 0, filterUpperCase = 1, filterDigitsAndPoint = 2 };
    enum EditorKind : int32_t { editorButton = 0, editorSpinner = 1, editorPlain = 2 };

    explicit grdEntry(QWidget* parent);
    ~grdEntry() override;

    // Per-column tables, write only; a column outside 0 to 100 raises error 9 and changes nothing.
    void EnableColumn(int16_t intCol, bool blnEnable);
    void columnformat(int16_t intCol, int32_t dblDataformat);
    void columnControl(int16_t intCol, int32_t dblcontrol);

    // The grid's shape and cells. Writing a member marks the saved settings as changed under its
    // name (PropertyChanged); writing col or Row then runs the enter step.
    void AddItem(const QString& Item, const com::Variant& Index = com::Variant(com::Missing));
    void Clear();
    int32_t FixedCols() const;
    void setFixedCols(int32_t New_FixedCols);
    int32_t FixedRows() const;
    void setFixedRows(int32_t New_FixedRows);
    QString FormatString() const;
    void setFormatString(const QString& New_FormatString);
    int32_t Rows() const;
    void setRows(int32_t New_Rows);
    QString TextMatrix(int32_t Row, int32_t col) const;
    void setTextMatrix(int32_t Row, int32_t col, const QString& New_TextMatrix);
    int32_t Bands() const;
    int32_t Cols() const;
    void setCols(int32_t New_Cols);
    int32_t col() const;
    void setCol(int32_t New_Cols);
    int32_t Row() const;
    void setRow(int32_t New_Rows);
    int32_t ColWidth(int32_t Index) const;
    void setColWidth(int32_t Index, int32_t New_ColWidth);
    QString Text() const;  // the editor's text
    void setText(const QString& New_Text);
    int32_t Increment() const;  // the spinner's
    void setIncrement(int32_t New_Increment);
    void setColAlignment(int32_t col, int16_t Alignment);
    ui::Color BackColor_TextEntry() const;
    void setBackColor_TextEntry(ui::Color oTextBackColor);
    ui::Color ForeColor() const;  // the editor's
    void setForeColor(ui::Color oForeColor);

    // The saved settings: written and read in their fixed order, each applied as it is read.
    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);
    // Called with the saved setting's name after a member marked it as changed.
    std::function<void(const QString&)> PropertyChanged;

    // The steps the control runs on its own notifications, named as the control's handlers.
    void grdEntry_EnterCell();
    void grdEntry_LeaveCell();
    void grdEntry_GotFocus();
    int16_t Find_Next_Enabled_Column(int16_t intStart);

    // The constituents and their places in the control's coordinates, in twips.
    controls::FlexGrid* grid() const { return grid_; }
    QLineEdit* txtEntry() const { return txt_; }
    QPushButton* cmdEntry() const { return cmd_; }
    controls::UpDown* upDown() const { return spin_; }
    QRect placement(const QWidget* part) const;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    class Surface;
    class Watcher;
    friend class Surface;
    friend class Watcher;

    struct Column {
        bool enabled = false;
        int32_t format = filterDigits;
        int32_t kind = editorButton;
    };
    struct Part {
        QWidget* widget;
        QRect twips;
    };

    // Runs code called from Qt inside the window's error boundary (directly while being built).
    void guarded(const std::function<void()>& code);
    Column column(int32_t c) const;
    Column& tableEntry(int16_t c);
    void marked(const QString& name);
    void place(Part& part, int left, int top, int width, int height);
    Part& partOf(const QWidget* widget);
    const Part& partOf(const QWidget* widget) const;
    void fitGrid();
    void makeFirstCellCurrent();
    void setEditorText(const QString& text);
    void hideEditor(bool alsoButton, bool alsoSpinner);
    void focusGridQuietly();

    // Qt's notifications, turned into the control's steps and events.
    void shown();
    bool routeKey(QWidget* receiver, QKeyEvent* event);
    void txtEntry_KeyDown(int KeyCode);
    int applyKeyFilter(int KeyAscii) const;
    void focusIn(QWidget* receiver, QFocusEvent* event);
    void UpDown_DownClick();
    void UpDown_UpClick();

    Surface* surface_;
    controls::FlexGrid* grid_;
    QLineEdit* txt_;
    QPushButton* cmd_;
    controls::UpDown* spin_;
    Watcher* watcher_;
    std::array<Part, 4> parts_;
    std::array<Column, lastTableColumn + 1> columns_{};
    int32_t spinShown_ = 0;  // the spinner's value as the control last left it
    int ownFocusMoves_ = 0;  // focus moves the steps make themselves
    bool focusLeftEditor_ = false;
    bool attached_ = false;
};

std::unique_ptr<ui::Control> makeGrdEntry(QWidget* parent, const ui::Props& props);

}  // namespace numeric

namespace ui {
// The control under its own name and under the outside control's, which has the same members.
inline constexpr Kind grdEntry{"grdEntry", &numeric::makeGrdEntry};
inline constexpr Kind LabEntry{"Pomrail.LabEntry", &numeric::makeGrdEntry};
}  // namespace ui
