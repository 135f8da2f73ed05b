#include "windows/numeric/grdEntry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <limits>

#include "platform/controls/FlexGrid.h"
#include "platform/controls/UpDown.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyRouter.h"
#include "platform/vb/Error.h"

namespace numeric {

namespace {

constexpr int px(int twips) { return twips / ui::twipsPerPixel; }

QColor toQColor(ui::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
ui::Color fromQColor(const QColor& c) {
    return ui::Color(c.red()) | (ui::Color(c.green()) << 8) | (ui::Color(c.blue()) << 16);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The decimal number a text begins with, read with every space ignored and stopping at the first
// character that cannot continue the number (a tab or line break among them); 0 when the text
// begins with none.
double leadingNumber(const QString& text) {
    QString s;
    for (QChar c : text)
        if (c != u' ') s += c;
    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) number += s[i++];
    int digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++digits) number += s[i];
    if (i < s.size() && s[i] == u'.') {
        number += s[i++];
        for (; i < s.size() && isDigit(s[i]); ++i, ++digits) number += s[i];
    }
    if (digits == 0) return 0;
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exponent += s[j++];
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j) exponent += s[j];
            number += exponent;
        }
    }
    return number.toDouble();
}

// A whole number, halves going to the even neighbour.
int32_t wholeNumber(double value) {
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
        vb::raise(vb::errOverflow);
    return static_cast<int32_t>(rounded);
}

}  // namespace

// The control's own surface: its size drives the grid's, and showing it runs the show steps.
class grdEntry::Surface : public QWidget {
public:
    explicit Surface(QWidget* parent) : QWidget(parent) {}
    grdEntry* owner = nullptr;
    QSize sizeHint() const override { return {320, 160}; }

protected:
    void resizeEvent(QResizeEvent*) override {
        if (owner) owner->guarded([this] { owner->fitGrid(); });
    }
    void showEvent(QShowEvent* event) override {
        if (owner && !event->spontaneous()) owner->guarded([this] { owner->shown(); });
    }
};

// Sees the keys and focus changes of the constituents before the window's key handling does, so
// that the control raises its key events in its own order (KeyDown, navigation, KeyPress, key
// filter) and the grid's typed characters raise nothing.
class grdEntry::Watcher : public QObject {
public:
    explicit Watcher(grdEntry* owner) : owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (watched == owner_->txt_ || watched == owner_->grid_)
                    return owner_->routeKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
                return false;
            case QEvent::FocusOut:
                if (watched == owner_->txt_) owner_->focusLeftEditor_ = true;
                return deliverFocus(watched, event);
            case QEvent::FocusIn:
                if (watched->isWidgetType())
                    owner_->focusIn(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event));
                return deliverFocus(watched, event);
            default:
                return false;
        }
    }

private:
    // The control raises no GotFocus or LostFocus of its own: its constituents' focus changes go
    // straight to them, unseen by the window's focus events.
    bool deliverFocus(QObject* watched, QEvent* event) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w == owner_->surface_ || !owner_->surface_->isAncestorOf(w)) return false;
        static_cast<QObject*>(w)->event(event);
        return true;
    }

    grdEntry* owner_;
};

std::unique_ptr<ui::Control> makeGrdEntry(QWidget* parent, const ui::Props&) {
    return std::make_unique<grdEntry>(parent);
}

grdEntry::grdEntry(QWidget* parent) : Control(new Surface(parent)) {
    surface_ = static_cast<Surface*>(widget());
    grid_ = new controls::FlexGrid(surface_);
    txt_ = new QLineEdit(surface_);
    cmd_ = new QPushButton(QStringLiteral("..."), surface_);
    spin_ = new controls::UpDown(surface_);
    watcher_ = new Watcher(this);
    parts_ = {Part{grid_, {}}, Part{txt_, {}}, Part{cmd_, {}}, Part{spin_, {}}};

    // Design values of the constituents: a grid of 9 rows and 2 columns with one fixed of each,
    // a borderless centred editor, a flat bold button, a spinner; all but the grid hidden.
    grid_->setRows(9);
    grid_->setCols(2);
    place(partOf(grid_), gridLeft, gridTop, 0, 0);
    txt_->setFrame(false);
    txt_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    txt_->setAutoFillBackground(true);
    txt_->hide();
    setBackColor_TextEntry(designBackColor);
    setForeColor(white);
    QFont buttonFont(QStringLiteral("Times New Roman"));
    buttonFont.setPixelSize(ui::fontPixels(9.75));
    buttonFont.setBold(true);
    cmd_->setFont(buttonFont);
    cmd_->setFlat(true);
    cmd_->setAutoFillBackground(true);  // flat, yet it covers the cell text beneath it
    cmd_->setAutoDefault(false);
    cmd_->setDefault(false);
    cmd_->setFocusPolicy(Qt::NoFocus);
    cmd_->hide();
    spin_->setMax(32767);
    spin_->setMin(0);
    spin_->setFocusPolicy(Qt::NoFocus);
    spin_->hide();
    place(partOf(cmd_), 0, 0, buttonWidth, 0);
    place(partOf(spin_), 0, 0, spinnerWidth, 0);

    // The control takes the focus through its grid.
    surface_->setFocusPolicy(Qt::StrongFocus);
    surface_->setFocusProxy(grid_);

    grid_->Click = [this] { raise(&ui::Events::Click); };
    grid_->MouseDown = [this](int& button, int& shift, float& x, float& y) {
        raise(&ui::Events::MouseDown, button, shift, x, y);
    };
    grid_->RowColChange = [this] { raise(&ui::Events::RowColChange); };
    grid_->EnterCell = [this] { guarded([this] { grdEntry_EnterCell(); }); };
    grid_->LeaveCell = [this] { guarded([this] { grdEntry_LeaveCell(); }); };
    grid_->Scroll = [this] {
        guarded([this] {
            if (txt_->hasFocus()) focusGridQuietly();
            txt_->hide();
            cmd_->hide();
        });
    };
    QObject::connect(txt_, &QLineEdit::textChanged, watcher_, [this] { raise(&ui::Events::Change); });
    QObject::connect(cmd_, &QPushButton::clicked, watcher_, [this] { raise(&ui::Events::ButtonClick); });
    spin_->DownClick = [this] { guarded([this] { UpDown_DownClick(); }); };
    spin_->UpClick = [this] { guarded([this] { UpDown_UpClick(); }); };

    surface_->owner = this;
    qApp->installEventFilter(watcher_);
}

grdEntry::~grdEntry() {
    // The widgets outlive this object until Qt deletes them: nothing may call back into it.
    surface_->owner = nullptr;
    delete watcher_;
    grid_->Click = grid_->RowColChange = grid_->EnterCell = grid_->LeaveCell = grid_->Scroll = nullptr;
    grid_->MouseDown = nullptr;
    spin_->DownClick = spin_->UpClick = nullptr;
}

void grdEntry::guarded(const std::function<void()>& code) {
    if (attached_) {
        form().runGuarded(code);
    } else {
        code();
    }
}

// Creation, then the saved settings the design table gives (missing ones load their defaults).
void grdEntry::applyDesign(const ui::Props& props) {
    attached_ = true;
    ui::Props own = props;
    own.backColor.reset();
    own.foreColor.reset();
    Control::applyDesign(own);

    fitGrid();
    makeFirstCellCurrent();
    grdEntry_EnterCell();

    PropertyBag bag;
    if (props.rows > 0 || props.cols > 0) {
        bag.WriteProperty("FixedCols", props.fixedCols);
        bag.WriteProperty("FixedRows", props.fixedRows);
    }
    if (props.rows > 0) bag.WriteProperty("Rows", props.rows);
    if (props.cols > 0) bag.WriteProperty("Cols", props.cols);
    if (!props.text.isEmpty()) bag.WriteProperty("Text", props.text);
    if (props.backColor) bag.WriteProperty("BkgColor_txtEntry", static_cast<int32_t>(*props.backColor));
    if (props.foreColor) bag.WriteProperty("ForeColor", static_cast<int32_t>(*props.foreColor));
    ReadProperties(bag);
}

// ---- per-column tables ----

grdEntry::Column grdEntry::column(int32_t c) const {
    // Columns past the tables' end take no editor.
    if (c < 0 || c > lastTableColumn) return {};
    return columns_[static_cast<size_t>(c)];
}

grdEntry::Column& grdEntry::tableEntry(int16_t c) {
    if (c < 0 || c > lastTableColumn) vb::raise(vb::errSubscript);
    return columns_[static_cast<size_t>(c)];
}

void grdEntry::EnableColumn(int16_t intCol, bool blnEnable) { tableEntry(intCol).enabled = blnEnable; }
void grdEntry::columnformat(int16_t intCol, int32_t dblDataformat) {
    tableEntry(intCol).format = dblDataformat;
}
void grdEntry::columnControl(int16_t intCol, int32_t dblcontrol) { tableEntry(intCol).kind = dblcontrol; }

// ---- members ----

void grdEntry::marked(const QString& name) {
    if (PropertyChanged) PropertyChanged(name);
}

void grdEntry::AddItem(const QString& Item, const com::Variant& Index) {
    (void)Index;  // the row always goes at the end
    grid_->AddItem(Item);
}

void grdEntry::Clear() {
    grid_->Clear();
    hideEditor(true, true);
}

int32_t grdEntry::FixedCols() const { return grid_->FixedCols(); }
void grdEntry::setFixedCols(int32_t New_FixedCols) {
    grid_->setFixedCols(New_FixedCols);
    marked("FixedCols");
}
int32_t grdEntry::FixedRows() const { return grid_->FixedRows(); }
void grdEntry::setFixedRows(int32_t New_FixedRows) {
    grid_->setFixedRows(New_FixedRows);
    marked("FixedRows");
}
QString grdEntry::FormatString() const { return grid_->FormatString(); }
void grdEntry::setFormatString(const QString& New_FormatString) {
    grid_->setFormatString(New_FormatString);
    marked("FormatString");
}
int32_t grdEntry::Rows() const { return grid_->Rows(); }
void grdEntry::setRows(int32_t New_Rows) {
    grid_->setRows(New_Rows);
    marked("Rows");
}
QString grdEntry::TextMatrix(int32_t Row, int32_t col) const { return grid_->TextMatrix(Row, col); }
void grdEntry::setTextMatrix(int32_t Row, int32_t col, const QString& New_TextMatrix) {
    grid_->setTextMatrix(Row, col, New_TextMatrix);
    marked("TextMatrix");
}
int32_t grdEntry::Bands() const { return grid_->Bands(); }
int32_t grdEntry::Cols() const { return grid_->Cols(); }
void grdEntry::setCols(int32_t New_Cols) {
    grid_->setCols(New_Cols);
    marked("Cols");
}
int32_t grdEntry::col() const { return grid_->Col(); }
void grdEntry::setCol(int32_t New_Cols) {
    grid_->setCol(New_Cols);
    marked("Col");
    grdEntry_EnterCell();
}
int32_t grdEntry::Row() const { return grid_->Row(); }
void grdEntry::setRow(int32_t New_Rows) {
    grid_->setRow(New_Rows);
    marked("Row");
    grdEntry_EnterCell();
}
int32_t grdEntry::ColWidth(int32_t Index) const { return grid_->ColWidth(Index); }
void grdEntry::setColWidth(int32_t Index, int32_t New_ColWidth) {
    grid_->setColWidth(Index, New_ColWidth);
    marked("ColWidth");
}
QString grdEntry::Text() const { return txt_->text(); }
void grdEntry::setText(const QString& New_Text) {
    setEditorText(New_Text);
    marked("Text");
}
int32_t grdEntry::Increment() const { return spin_->Increment(); }
void grdEntry::setIncrement(int32_t New_Increment) {
    spin_->setIncrement(New_Increment);
    marked("Increment");
}
void grdEntry::setColAlignment(int32_t col, int16_t Alignment) { grid_->setColAlignment(col, Alignment); }

ui::Color grdEntry::BackColor_TextEntry() const { return fromQColor(txt_->palette().color(QPalette::Base)); }
void grdEntry::setBackColor_TextEntry(ui::Color oTextBackColor) {
    QPalette p = txt_->palette();
    p.setColor(QPalette::Base, toQColor(oTextBackColor));
    p.setColor(QPalette::Window, toQColor(oTextBackColor));
    txt_->setPalette(p);
    marked("BkgColor_txtEntry");
}
ui::Color grdEntry::ForeColor() const { return fromQColor(txt_->palette().color(QPalette::Text)); }
void grdEntry::setForeColor(ui::Color oForeColor) {
    QPalette p = txt_->palette();
    p.setColor(QPalette::Text, toQColor(oForeColor));
    txt_->setPalette(p);
    marked("ForeColor");
}

// ---- saved settings ----

void grdEntry::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("FixedCols", FixedCols(), 1);
    bag.WriteProperty("FixedRows", FixedRows(), 1);
    bag.WriteProperty("FormatString", FormatString(), QString());
    bag.WriteProperty("Rows", Rows(), 9);
    bag.WriteProperty("TextMatrix0", grid_->Text(), QString());
    bag.WriteProperty("Cols", Cols(), 9);
    bag.WriteProperty("Col", col(), 1);
    bag.WriteProperty("Row", Row(), 1);
    bag.WriteProperty("ColWidth0", ColWidth(0), 0);
    bag.WriteProperty("Text", Text(), QString());
    bag.WriteProperty("Increment", Increment(), 1);
    bag.WriteProperty("BkgColor_txtEntry", static_cast<int32_t>(BackColor_TextEntry()),
                      static_cast<int32_t>(savedBackColor));
    bag.WriteProperty("ForeColor", static_cast<int32_t>(ForeColor()), static_cast<int32_t>(white));
}

// Each value is applied as it is read; the cell text lands in whatever cell is current then.
void grdEntry::ReadProperties(const PropertyBag& bag) {
    grid_->setFixedCols(bag.ReadProperty("FixedCols", 1).toLong());
    grid_->setFixedRows(bag.ReadProperty("FixedRows", 1).toLong());
    grid_->setFormatString(bag.ReadProperty("FormatString", QString()).toString());
    grid_->setRows(bag.ReadProperty("Rows", 9).toLong());
    grid_->setText(bag.ReadProperty("TextMatrix0", QString()).toString());
    grid_->setCols(bag.ReadProperty("Cols", 9).toLong());
    grid_->setCol(bag.ReadProperty("Col", 1).toLong());
    grid_->setRow(bag.ReadProperty("Row", 1).toLong());
    grid_->setColWidth(0, bag.ReadProperty("ColWidth0", 0).toLong());
    grdEntry_EnterCell();
    setEditorText(bag.ReadProperty("Text", QString()).toString());
    spin_->setIncrement(bag.ReadProperty("Increment", 1).toLong());
    setBackColor_TextEntry(static_cast<ui::Color>(
        bag.ReadProperty("BkgColor_txtEntry", static_cast<int32_t>(savedBackColor)).toLong()));
    setForeColor(static_cast<ui::Color>(bag.ReadProperty("ForeColor", static_cast<int32_t>(white)).toLong()));
}

// ---- geometry ----

grdEntry::Part& grdEntry::partOf(const QWidget* widget) {
    for (Part& p : parts_)
        if (p.widget == widget) return p;
    vb::raise(vb::errInvalidCall);
}

const grdEntry::Part& grdEntry::partOf(const QWidget* widget) const {
    return const_cast<grdEntry*>(this)->partOf(widget);
}

QRect grdEntry::placement(const QWidget* part) const { return partOf(part).twips; }

void grdEntry::place(Part& part, int left, int top, int width, int height) {
    part.twips = QRect(left, top, width, height);
    part.widget->setGeometry(px(left), px(top), std::max(1, px(width)), std::max(1, px(height)));
}

void grdEntry::fitGrid() { place(partOf(grid_), gridLeft, gridTop, Width(), Height()); }

void grdEntry::makeFirstCellCurrent() {
    grid_->setCol(1);
    grid_->setRow(1);
}

void grdEntry::shown() {
    raise(&ui::Events::Show);
    fitGrid();
    makeFirstCellCurrent();
    grdEntry_EnterCell();
}

// ---- editor ----

void grdEntry::setEditorText(const QString& text) {
    if (text != txt_->text()) txt_->setText(text);
}

// Moves the focus to the grid as part of a step: not the grid receiving the focus from outside.
void grdEntry::focusGridQuietly() {
    ++ownFocusMoves_;
    grid_->setFocus(Qt::OtherFocusReason);
    --ownFocusMoves_;
}

// Hiding the focused editor would send the focus on to the next control: it goes to the grid.
void grdEntry::hideEditor(bool alsoButton, bool alsoSpinner) {
    if (txt_->hasFocus()) focusGridQuietly();
    txt_->hide();
    if (alsoButton) cmd_->hide();
    if (alsoSpinner) spin_->hide();
}

void grdEntry::grdEntry_EnterCell() {
    raise(&ui::Events::EnterCell);
    const Column c = column(grid_->Col());
    if (!c.enabled) {
        hideEditor(true, true);
        return;
    }
    const int left = gridLeft + grid_->CellLeft();
    const int top = gridTop + grid_->CellTop();
    const int width = grid_->CellWidth();
    const int height = grid_->CellHeight();
    const QString cellText = grid_->Text();
    Part& txt = partOf(txt_);
    Part& cmd = partOf(cmd_);
    Part& spin = partOf(spin_);
    switch (c.kind) {
        case editorSpinner: {
            cmd_->hide();
            spin_->show();
            place(spin, spin.twips.left(), top, spinnerWidth, spin.twips.height());
            setEditorText(cellText.isEmpty() ? QStringLiteral("1") : cellText);
            const QString shown = txt_->text();
            spin_->setValue(shown.isEmpty() ? 1 : wholeNumber(leadingNumber(shown)));
            spinShown_ = spin_->Value();
            place(txt, left, top, width - spinnerWidth, height);
            place(spin, left + width - spinnerWidth, top, spinnerWidth, height);
            break;
        }
        case editorPlain:
            cmd_->hide();
            spin_->hide();
            setEditorText(cellText);
            place(txt, left, top, width, height);
            break;
        default:
            cmd_->show();
            spin_->hide();
            place(cmd, cmd.twips.left(), top, buttonWidth, height);
            place(txt, left, top, width - buttonWidth, height);
            setEditorText(cellText);
            place(cmd, left + width - buttonWidth, top, buttonWidth, height);
            break;
    }
    txt_->show();
    txt_->raise();
    txt_->setSelection(0, static_cast<int>(txt_->text().size()));
    ++ownFocusMoves_;
    txt_->setFocus(Qt::OtherFocusReason);
    --ownFocusMoves_;
}

void grdEntry::grdEntry_LeaveCell() {
    raise(&ui::Events::LeaveCell);
    if (txt_->hasFocus()) focusGridQuietly();
    txt_->hide();
    focusGridQuietly();
}

// The focus arrived in the grid from outside the control: the column stays, row 1 becomes current.
void grdEntry::grdEntry_GotFocus() {
    grid_->setCol(grid_->Col());
    grid_->setRow(1);
    grdEntry_EnterCell();
}

// A move of the focus inside the control (the steps' own hand-offs, or the user going from the
// editor to the grid) is not the control receiving the focus, so the current row never resets.
void grdEntry::focusIn(QWidget* receiver, QFocusEvent* event) {
    const bool fromEditor = std::exchange(focusLeftEditor_, false);
    if (receiver != grid_ || !live() || ownFocusMoves_ > 0 || fromEditor) return;
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    guarded([this] { grdEntry_GotFocus(); });
}

int16_t grdEntry::Find_Next_Enabled_Column(int16_t intStart) {
    const int32_t cols = grid_->Cols();
    for (int32_t c = intStart; c < cols; ++c)
        if (column(c).enabled) return static_cast<int16_t>(c);
    if (grid_->Row() < grid_->Rows() - 1) grid_->setRow(grid_->Row() + 1);
    for (int32_t c = 0; c < cols; ++c)
        if (column(c).enabled) return static_cast<int16_t>(c);
    return 0;
}

// The conditions test the cell that is current when the key arrives; each move then steps from
// the cell current at that moment, which the host's LeaveCell or RowColChange may have changed.
void grdEntry::txtEntry_KeyDown(int KeyCode) {
    const int32_t row = grid_->Row(), c = grid_->Col();
    const int32_t rows = grid_->Rows(), cols = grid_->Cols();
    switch (KeyCode) {
        case ui::vbKeyUp:
            if (row > 1) {
                grdEntry_LeaveCell();
                grid_->setRow(grid_->Row() - 1);
                grdEntry_EnterCell();
            }
            break;
        case ui::vbKeyDown:
            if (row < rows - 1) {
                grdEntry_LeaveCell();
                grid_->setRow(grid_->Row() + 1);
                grdEntry_EnterCell();
            }
            break;
        case ui::vbKeyLeft:
            if (c > 1) {
                grdEntry_LeaveCell();
                grid_->setCol(grid_->Col() - 1);
                grdEntry_EnterCell();
            }
            break;
        case ui::vbKeyRight:
            if (c < cols - 1) {
                grdEntry_LeaveCell();
                grid_->setCol(grid_->Col() + 1);
                grdEntry_EnterCell();
            }
            break;
        case ui::vbKeyReturn:
            if (c < cols - 1) {
                const int16_t next = Find_Next_Enabled_Column(static_cast<int16_t>(c + 1));
                grid_->setCol(next);
                raise(&ui::Events::RowColChange);
                grdEntry_LeaveCell();
                grdEntry_EnterCell();
            } else if (row < rows - 1) {
                grdEntry_LeaveCell();
                raise(&ui::Events::RowColChange);
                grid_->setRow(grid_->Row() + 1);
                grid_->setCol(Find_Next_Enabled_Column(0));
                grdEntry_EnterCell();
            }
            break;
        default:
            break;
    }
}

int grdEntry::applyKeyFilter(int KeyAscii) const {
    if (KeyAscii < 32) return KeyAscii;
    switch (column(grid_->Col()).format) {
        case filterDigits:
            return KeyAscii < 128 && QStringLiteral("1234567890").contains(QChar(KeyAscii)) ? KeyAscii : 0;
        case filterUpperCase:
            return static_cast<int>(QChar::toUpper(static_cast<char32_t>(KeyAscii)));
        case filterDigitsAndPoint:
            return KeyAscii < 128 && QStringLiteral("1234567890.").contains(QChar(KeyAscii)) ? KeyAscii : 0;
        default:
            return KeyAscii;
    }
}

// A key in the editor or the grid, in the window runtime's order: key preview and KeyDown (with
// the editor's navigation after it), key preview and KeyPress (the editor's only, then its key
// filter), then the window's own keys. The key then reaches the constituent directly, so the
// window's key handling does not raise the events a second time.
bool grdEntry::routeKey(QWidget* receiver, QKeyEvent* e) {
    if (!live() || !form().loaded()) return false;
    ui::Form& f = form();
    QPointer<QWidget> alive(surface_);
    const auto gone = [&] { return !alive || !f.loaded(); };
    const bool inEditor = receiver == txt_;
    bool moved = false;

    int code = ui::KeyRouter::keyCode(e->key());
    const int shift = ui::KeyRouter::shiftMask(e->modifiers());
    if (code) {
        if (f.KeyPreview()) f.runGuarded([&] { f.Form_KeyDown(code, shift); });
        if (!gone() && code) raise(&ui::Events::KeyDown, code, shift);
        if (gone() || code == 0) return true;
        if (inEditor) {
            const int32_t row = grid_->Row(), c = grid_->Col();
            f.runGuarded([&] { txtEntry_KeyDown(code); });
            if (gone()) return true;
            moved = grid_->Row() != row || grid_->Col() != c;
        }
    }

    // A character of any script is typed as the window's text boxes type it, so that the column's
    // key filter sees it.
    int ascii = ui::KeyRouter::keyAscii(e->text());
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ascii = 13;
    if (e->key() == Qt::Key_Escape) ascii = 27;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) ascii = 0;
    // Delete is no character, though the desktop's keyboard sends it with the DEL text: no key
    // filter may eat it.
    if (e->key() == Qt::Key_Delete) ascii = 0;
    if (ascii && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        const int typed = ascii;
        if (f.KeyPreview()) f.runGuarded([&] { f.Form_KeyPress(ascii); });
        if (gone()) return true;
        if (inEditor && ascii) {
            raise(&ui::Events::KeyPress, ascii);
            if (gone()) return true;
            ascii = applyKeyFilter(ascii);
        }
        if (ascii == 0) return true;
        if (ascii != typed) {
            if (inEditor && ascii >= 32) txt_->insert(ui::KeyRouter::character(ascii));
            return true;
        }
    }

    switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            const bool forward = e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
            ui::Control* target = f.nextInTabOrder(surface_, forward);
            if (target && target != this && f.validateFocusMove(target))
                target->focusWidget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        case Qt::Key_Escape:
            if (ui::Control* cancel = f.cancelButton()) {
                cancel->press();
                return true;
            }
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (moved) return true;  // the new cell's text stays selected
            break;
        default:
            break;
    }
    static_cast<QObject*>(receiver)->event(e);
    return true;
}

// ---- spinner ----
// The spinner moves its own value before it reports an arrow; the control puts the value back
// first, so that each arrow steps once, by the control's own rules.

void grdEntry::UpDown_DownClick() {
    spin_->setValue(spinShown_);
    raise(&ui::Events::DownClick);
    const int32_t value = spin_->Value(), step = spin_->Increment();
    if (value == spin_->Min()) spin_->setMin(value - step);
    if (value != 0) spin_->setValue(value - step);
    spinShown_ = spin_->Value();
    setEditorText(QString::number(spin_->Value()));
}

void grdEntry::UpDown_UpClick() {
    spin_->setValue(spinShown_);
    raise(&ui::Events::UpClick);
    const int32_t value = spin_->Value(), step = spin_->Increment();
    if (value == spin_->Max()) spin_->setMax(value + step);
    spin_->setValue(value + step);
    spinShown_ = spin_->Value();
    setEditorText(QString::number(spin_->Value()));
}

}  // namespace numeric
