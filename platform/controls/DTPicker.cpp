/*
 * Builds the runtime's date picker on QDateTimeEdit and wraps it in a control that passes its
 * events to the window. Picker format strings are translated by toQtFormat() and put in place by
 * applyFormat(), which the constructor and both format setters go through. Dates set by setValue()
 * pass under the settingValue_ flag, so that they raise no Change. Key presses go to KeyDown and
 * KeyPress first, which may alter or discard them before Qt sees them. The calendar popup is
 * watched from the first mouse or key press that finds one.
 */
#include "platform/controls/DTPicker.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/controls/KeyCodes.h"
#include "platform/controls/UpDown.h"
#include "platform/vb/Error.h"

namespace controls {

namespace {

// One set of formats serves all pickers. A picker reads it in applyFormat(), so a later change
// shows in an existing picker once its format is applied again.
DTPicker::WorkstationFormats& formats() {
    static DTPicker::WorkstationFormats instance;
    return instance;
}

const QDateTime earliest(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime latest(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);

// The picker keeps its date-time without a time zone, so no local clock change can move it.
QDateTime toEditValue(vb::Date value) { return QDateTime(value.date(), value.time(), Qt::UTC); }

}  // namespace

void DTPicker::setWorkstationFormats(const WorkstationFormats& workstation) { formats() = workstation; }
const DTPicker::WorkstationFormats& DTPicker::workstationFormats() { return formats(); }

QString DTPicker::toQtFormat(const QString& pickerFormat) {
    QString out;
    for (qsizetype i = 0; i < pickerFormat.size();) {
        const QChar ch = pickerFormat[i];
        if (ch == u'\'') {  // quoted text, '' inside it is one quote
            const qsizetype end = pickerFormat.indexOf(u'\'', i + 1);
            const QString literal = pickerFormat.mid(i + 1, end < 0 ? -1 : end - i - 1);
            // An empty literal is the pair '' that stands for one quote. A quote without a partner
            // takes the rest of the text, and the output closes it.
            out += literal.isEmpty() ? QStringLiteral("''") : u'\'' + literal + u'\'';
            i = end < 0 ? pickerFormat.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pickerFormat.size() && pickerFormat[i + run] == ch) ++run;
        const QString token(run, ch);
        switch (ch.unicode()) {
            case 'd':
                out += token.left(4);
                break;
            case 'M':
                out += token.left(4);
                break;
            case 'y':
                // Qt knows just yy and yyyy, so y gives yy and yyy gives yyyy.
                out += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
                break;
            case 'h':
            case 'H':
            case 'm':
            case 's':
                out += token.left(2);
                break;
            case 't':
                out += QStringLiteral("AP");
                break;
            default:
                if (ch.isLetter()) {
                    // Qt would read some of these letters as sections of its own, z as
                    // milliseconds for one, so they are quoted to show as plain text.
                    out += u'\'' + token + u'\'';
                } else {
                    out += token;
                }
        }
        i += run;
    }
    return out;
}

DTPicker::DTPicker(QWidget* parent, DTPickerFormat format, const QString& customFormat)
    : QDateTimeEdit(parent), format_(format), customFormat_(customFormat) {
    setTimeSpec(Qt::UTC);
    setDateTimeRange(earliest, latest);
    setCalendarPopup(true);
    // With tracking on, dateTimeChanged comes while the user types, not just when the edit ends.
    setKeyboardTracking(true);
    applyFormat();
    settingValue_ = true;
    setDateTime(toEditValue(vb::Now()));
    settingValue_ = false;
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!settingValue_ && Change) raiseEvent(this, Change);
    });
    lineEdit()->installEventFilter(this);
}

// A click on a section selects it, as the picker does, so the digits typed next replace it (Qt
// would only place the cursor inside the section and refuse the digits).
bool DTPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return QDateTimeEdit::eventFilter(watched, event);
}

vb::Date DTPicker::Value() const {
    const QDateTime dt = dateTime();
    return vb::Date::fromParts(dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                               dt.time().minute(), dt.time().second());
}

void DTPicker::setValue(vb::Date value) {
    const QDateTime dt = toEditValue(value);
    // Qt would silently move a date outside the range to the nearest limit; here 1600-12-31 raises
    // the error instead and the old value stays.
    if (!dt.isValid() || dt < earliest || dt > latest)
        vb::raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    settingValue_ = true;
    setDateTime(dt);
    settingValue_ = false;
}

// Null, or a text that is no date, raises its error in toDate(), before the picker changes.
void DTPicker::setValue(const com::Variant& value) { setValue(value.toDate()); }

void DTPicker::setFormat(DTPickerFormat format) {
    format_ = format;
    applyFormat();
}

void DTPicker::setCustomFormat(const QString& format) {
    customFormat_ = format;
    applyFormat();
}

void DTPicker::setUpDown(bool upDown) {
    upDown_ = upDown;
    setCalendarPopup(!upDown);
}

// A custom format without text shows the short date, as the picker does before one is given.
void DTPicker::applyFormat() {
    QString pickerFormat;
    switch (format_) {
        case dtpLongDate:
            pickerFormat = formats().longDate;
            break;
        case dtpTime:
            pickerFormat = formats().time;
            break;
        case dtpCustom:
            pickerFormat = customFormat_.isEmpty() ? formats().shortDate : customFormat_;
            break;
        default:
            pickerFormat = formats().shortDate;
            break;
    }
    const QString qtFormat = toQtFormat(pickerFormat);
    if (qtFormat == displayFormat()) return;  // the same sections: nothing to re-parse
    // Read before the format changes and put back after it, under the flag so that the putting
    // back raises no Change.
    const vb::Date kept = Value();
    setDisplayFormat(qtFormat);
    settingValue_ = true;
    setDateTime(toEditValue(kept));  // a format without date sections keeps the date
    settingValue_ = false;
}

namespace {
// Reports the calendar's showing and hiding.
class CalendarWatcher : public QObject {
public:
    CalendarWatcher(DTPicker& picker, QObject* parent) : QObject(parent), picker_(picker) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show && picker_.DropDown) raiseEvent(&picker_, picker_.DropDown);
        if (e->type() == QEvent::Hide && picker_.CloseUp) raiseEvent(&picker_, picker_.CloseUp);
        return false;
    }

private:
    DTPicker& picker_;
};
}  // namespace

// The calendar is made when it first drops down; the watcher joins it just before.
void DTPicker::watchCalendar() {
    if (watchingCalendar_ || !calendarPopup()) return;
    // calendarWidget() makes the calendar on its first call and gives null for a format without
    // date sections; the flag then stays false and the next press tries again. Once set, it
    // prevents a second watcher, which would raise DropDown and CloseUp twice. The popup owns the
    // watcher.
    if (QCalendarWidget* calendar = calendarWidget()) {
        QWidget* popup = calendar->window();
        popup->installEventFilter(new CalendarWatcher(*this, popup));
        watchingCalendar_ = true;
    }
}

void DTPicker::mousePressEvent(QMouseEvent* event) {
    // Comes before the base call, which may open the calendar; any later and the first DropDown
    // would be missed.
    watchCalendar();
    QDateTimeEdit::mousePressEvent(event);
}

// Both handlers can change the code they are given. KeyPress follows even when KeyDown has set its
// code to 0, as the two results are judged afterwards. The event is accepted before those checks,
// so a discarded key does not travel on to the parent widget.
void DTPicker::keyPressEvent(QKeyEvent* event) {
    watchCalendar();
    int keyCode = vbKeyCode(*event);
    if (keyCode != 0 && KeyDown) {
        const int shift = vbShift(event->modifiers());
        raiseEvent(this, [&] { KeyDown(keyCode, shift); });
    }
    int keyAscii = vbKeyAscii(*event);
    const int typed = keyAscii;
    if (keyAscii != 0 && KeyPress) raiseEvent(this, [&] { KeyPress(keyAscii); });
    event->accept();
    if (keyCode == 0 && vbKeyCode(*event) != 0) return;  // the handler took the key
    if (typed != 0 && keyAscii == 0) return;             // the handler discarded the character
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QDateTimeEdit::keyPressEvent(event);
        event->accept();  // Enter presses no button of the window
        return;
    }
    if (keyAscii != typed && keyAscii >= 32) {
        // The replacement carries text alone, with key 0: if KeyPress turns 97 into 65, the edit
        // field receives A.
        QKeyEvent changed(event->type(), 0, event->modifiers(), QString(QChar(keyAscii)));
        QDateTimeEdit::keyPressEvent(&changed);
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void DTPicker::mouseReleaseEvent(QMouseEvent* event) {
    QDateTimeEdit::mouseReleaseEvent(event);
    if (Click) raiseEvent(this, Click);
}

namespace {
// The picker format a design's Format names, with its custom text.
std::pair<DTPickerFormat, QString> designFormat(const QString& text) {
    // Just the comparison ignores case and outer spaces. A custom text is returned untouched,
    // because MM is the month and mm the minutes.
    const QString format = text.trimmed().toLower();
    if (format.isEmpty() || format == u"short date") return {dtpShortDate, {}};
    if (format == u"long date") return {dtpLongDate, {}};
    if (format == u"time") return {dtpTime, {}};
    return {dtpCustom, text};
}
}  // namespace

std::unique_ptr<ui::Control> makeDTPicker(QWidget* parent, const ui::Props& props) {
    return std::make_unique<DTPickerControl>(parent, props);
}

// Key and focus events reach the window's handlers through the runtime; the picker raises the rest.
DTPickerControl::DTPickerControl(QWidget* parent, const ui::Props& props)
    : Control(new DTPicker(parent, designFormat(props.format).first, designFormat(props.format).second)) {
    // Connected after the picker is built, so its starting value reaches no handler.
    picker()->Change = [this] { raise(&ui::Events::Change); };
    picker()->Click = [this] { raise(&ui::Events::Click); };
    picker()->DropDown = [this] { raise(&ui::Events::DropDown); };
    picker()->CloseUp = [this] { raise(&ui::Events::CloseUp); };
}

void DTPickerControl::applyDesign(const ui::Props& props) {
    Control::applyDesign(props);
    const auto [format, custom] = designFormat(props.format);
    if (format == dtpCustom) picker()->setCustomFormat(custom);
    picker()->setFormat(format);
    // A time has no day to choose, so arrows replace the calendar.
    if (format == dtpTime) picker()->setUpDown(true);
}

}  // namespace controls
