#pragma once
// The date and time picker: a full date-time Value edited section by section, shown in the
// workstation's short or long date or time format, or in a custom format ("MM/dd/yyyy",
// "hh:mm tt": d dd ddd dddd, M MM MMM MMMM, yy yyyy, h hh (12-hour), H HH, m mm, s ss, t tt for
// AM/PM, text in single quotes). Date pickers drop a calendar down; UpDown pickers step the
// section under the cursor with arrow buttons instead.
#include <QDateTimeEdit>
#include <cstdint>
#include <functional>

#include "platform/com/Variant.h"
#include "platform/controls/Control.h"
#include "platform/vb/Date.h"

namespace controls {

enum DTPickerFormat : int16_t { dtpLongDate = 0, dtpShortDate = 1, dtpTime = 2, dtpCustom = 3 };

class DTPicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DTPicker(QWidget* parent = nullptr, DTPickerFormat format = dtpShortDate,
                      const QString& customFormat = {});

    // The value, date and time together. Setting it from a Variant or a text converts it with
    // CDate's rules; a value before 1/1/1601 or after 12/31/9999 is refused (error 380).
    vb::Date Value() const;
    void setValue(vb::Date value);
    void setValue(const com::Variant& value);
    void setValue(const QString& text) { setValue(com::Variant(text)); }

    DTPickerFormat Format() const { return format_; }
    void setFormat(DTPickerFormat format);
    QString CustomFormat() const { return customFormat_; }
    void setCustomFormat(const QString& format);
    bool UpDown() const { return upDown_; }
    void setUpDown(bool upDown);
    bool Enabled() const { return isEnabled(); }
    QString Text() const { return text(); }  // the value as shown

    // The workstation's formats, in the picker's own syntax (United States English by default:
    // "M/d/yyyy", "dddd, MMMM dd, yyyy", "h:mm:ss tt"). Pickers created later show them.
    struct WorkstationFormats {
        QString shortDate = QStringLiteral("M/d/yyyy");
        QString longDate = QStringLiteral("dddd, MMMM dd, yyyy");
        QString time = QStringLiteral("h:mm:ss tt");
    };
    static void setWorkstationFormats(const WorkstationFormats& formats);
    static const WorkstationFormats& workstationFormats();

    // A format in the picker's syntax as the equivalent Qt display format.
    static QString toQtFormat(const QString& pickerFormat);

    // Events; Change is raised when the user changes the value, DropDown when the calendar drops
    // down (by the mouse or the keyboard) and CloseUp when it closes. Validate is raised by the
    // window before the focus leaves the picker.
    std::function<void()> Change, Click, DropDown, CloseUp;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(bool& Cancel)> Validate;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Tab leaves the picker for the next control, as in the runtime; the arrow keys move between
    // its sections.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFormat();
    void watchCalendar();

    DTPickerFormat format_ = dtpShortDate;
    QString customFormat_;
    bool upDown_ = false;
    bool settingValue_ = false;
    bool watchingCalendar_ = false;
};

// The picker as a control of a window's design table. The design's format is "short date"
// (or empty), "long date", "time" (an up-down time picker) or a custom format.
class DTPickerControl : public ui::Control {
public:
    // The picker starts in the design's format, so it lays out its sections once.
    DTPickerControl(QWidget* parent, const ui::Props& props);
    DTPicker* picker() const { return static_cast<DTPicker*>(widget()); }

protected:
    void applyDesign(const ui::Props& props) override;
};
std::unique_ptr<ui::Control> makeDTPicker(QWidget* parent, const ui::Props& props);

}  // namespace controls

namespace ui {
inline constexpr Kind DatePicker{"DTPicker", &controls::makeDTPicker};
}  // namespace ui
