/*
 * Builds the design entries that result windows share, such as pickers, buttons, the sample number
 * and the remarks box, and implements the SavingWindow handlers those entries are bound to. The
 * handlers are common to the windows, and the profile decides at run time what each one does.
 * Dates flow from a clock or the session's ResultHeader into the pickers, and copyHeaderControls
 * carries them back into ResultHeader. Controls are found by name, so the names used in the
 * entries and in the handlers must agree.
 */
#include "core/WindowFrame.h"

#include "core/Database.h"
#include "core/Loaders.h"
#include "core/PickerPairs.h"
#include "core/ResultKeys.h"
#include "core/SampleNumberCheck.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "core/WindowUtilities.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"

namespace core {

namespace frame {

namespace {

using W = SavingWindow;

constexpr int kRemarksHeight = 315, kRemarksFocused = 2000;
constexpr ui::Color kToolTipYellow = 0xE1FFFF;

// What sets one pair of pickers apart: its two control names, its caption and the key handler of
// each picker.
struct PairNames {
    const char* date;
    const char* time;
    const char* caption;
    void (W::*dateKey)(int&, int);
    void (W::*timeKey)(int&, int);
};

// The single source of the pair's names for both the design entries and the lookups at run time. A
// new pair needs a case here and two key handlers.
PairNames namesOf(DatePair pair) {
    switch (pair) {
        case DatePair::Submitted:
            return {"dtSubmitted", "dtSubmittedTime", "Date Received", &W::dtSubmitted_KeyDown,
                    &W::dtSubmittedTime_KeyDown};
        case DatePair::LRA:
            return {"dtLRADate", "dtLRATime", "LRA Logbook Time", &W::dtLRADate_KeyDown,
                    &W::dtLRATime_KeyDown};
        case DatePair::Finished:
            return {"dtFinishedDate", "dtFinishedTime", "Date Released", &W::dtFinishedDate_KeyDown,
                    &W::dtFinishedTime_KeyDown};
        case DatePair::Report:
            return {"dtReportDate", "dtReportTime", "Date \\ Time Reported", &W::dtReportDate_KeyDown,
                    &W::dtReportTime_KeyDown};
    }
    // Reached only by a value outside the four pairs; it yields empty names and no handlers.
    return {"", "", "", nullptr, nullptr};
}

// An empty text counts as not given, so a caller can replace a default but cannot ask for a blank
// caption.
ui::Props withDefaults(ui::Props p, const QString& caption, const QString& toolTip) {
    if (p.caption.isEmpty()) p.caption = caption;
    if (p.toolTipText.isEmpty()) p.toolTipText = toolTip;
    return p;
}

}  // namespace

const ButtonStyle flatButtons{&ui::FlatButton, Captions::Flat};
const ButtonStyle standardButtons{&ui::Button, Captions::Standard};

void add(ui::Design& design, const ui::Design& more) {
    design.insert(design.end(), more.begin(), more.end());
}

ui::Entry boldLabel(const QString& name, int index, const QString& caption, int left, int top, int width,
                    const QString& container) {
    return ui::Entry(name, index, ui::Label,
                     {.caption = caption,
                      .left = left,
                      .top = top,
                      .width = width,
                      .height = 255,
                      .container = container,
                      .fontBold = true});
}

ui::FormProps borderlessForm(int width, int height, bool keyPreview) {
    return {.width = width,
            .height = height,
            .startUpPosition = 0,
            .borderStyle = 0,
            .controlBox = false,
            .keyPreview = keyPreview,
            .fontName = "Arial"};
}

// A maxLength of 0 counts as not given and becomes 15. The profile decides whether the two bound
// handlers check the number and what Enter does.
ui::Entry sampleNumber(ui::Props props, const QString& name) {
    if (props.maxLength == 0) props.maxLength = 15;
    return ui::Entry(name, ui::TextBox, std::move(props),
                     {.Validate = &W::txtAccNum_Validate, .KeyPress = &W::txtAccNum_KeyPress});
}

QString datePickerName(DatePair pair) { return QString::fromLatin1(namesOf(pair).date); }
QString timePickerName(DatePair pair) { return QString::fromLatin1(namesOf(pair).time); }
QString pairCaption(DatePair pair) { return QString::fromLatin1(namesOf(pair).caption); }

ui::Entry datePicker(DatePair pair, ui::Props props) {
    // The report date picker is left without a format when the caller gives none; the other three
    // get the fixed one.
    if (props.format.isEmpty() && pair != DatePair::Report) props.format = QStringLiteral("MM/dd/yyyy");
    return ui::Entry(datePickerName(pair), ui::DatePicker, std::move(props),
                     {.KeyDown = namesOf(pair).dateKey});
}

ui::Entry timePicker(DatePair pair, ui::Props props) {
    if (props.format.isEmpty()) props.format = QStringLiteral("time");
    ui::Events events{.KeyDown = namesOf(pair).timeKey};
    // Only these two time pickers are checked against the reported moment, so only they get a
    // Validate handler.
    if (pair == DatePair::LRA) events.Validate = &W::dtLRATime_Validate;
    if (pair == DatePair::Submitted) events.Validate = &W::dtSubmittedTime_Validate;
    return ui::Entry(timePickerName(pair), ui::DatePicker, std::move(props), std::move(events));
}

ui::Design pickerPair(DatePair pair, const PairPlace& place) {
    ui::Design d;
    const int height = 315;
    // A negative label index means a pair without a label.
    if (place.label >= 0) {
        d.emplace_back("lblLabels", place.label, ui::Label,
                       ui::Props{.caption = place.caption.isEmpty() ? pairCaption(pair) : place.caption,
                                 .left = place.left,
                                 .top = place.top,
                                 .width = place.labelWidth,
                                 .height = 255,
                                 .container = place.container,
                                 .visible = place.visible,
                                 .fontBold = true});
    }
    // The gap is added even when there is no label, so a caller without one sets labelGap to 0 to
    // have the pickers start at place.top.
    const int top = place.top + place.labelGap;
    d.push_back(datePicker(pair, {.left = place.left,
                                  .top = top,
                                  .width = place.dateWidth,
                                  .height = height,
                                  .container = place.container,
                                  .visible = place.visible}));
    // The time picker follows the date picker on the same line: left 100, dateWidth 1500 and
    // timeGap 50 put it at 1650.
    d.push_back(timePicker(pair, {.left = place.left + place.dateWidth + place.timeGap,
                                  .top = top,
                                  .width = place.timeWidth,
                                  .height = height,
                                  .container = place.container,
                                  .visible = place.visible}));
    return d;
}

ui::Entry method(ui::Props props) {
    return ui::Entry("txtMethod", ui::TextBox, std::move(props), {.KeyDown = &W::txtMethod_KeyDown});
}

// Height, colour and multiLine replace whatever the caller passed. The starting height is the one
// txtRemarks_Shrink restores, so the box looks the same before and after it has had the focus.
ui::Entry growingRemarks(ui::Props props) {
    props.height = kRemarksHeight;
    props.backColor = kToolTipYellow;
    props.multiLine = true;
    return ui::Entry("txtRemarks", ui::RichTextBox, std::move(props),
                     {.GotFocus = &W::txtRemarks_Grow, .LostFocus = &W::txtRemarks_Shrink});
}

ui::Entry medTechFrame(ui::Props props) {
    if (props.caption.isEmpty()) props.caption = QStringLiteral("For Med Tech");
    // The frame starts disabled whatever the caller passed.
    props.enabled = false;
    return ui::Entry("fraMedTech", ui::Frame, std::move(props));
}

ui::Entry saveButton(const ButtonStyle& style, ui::Props props) {
    const QString tip = style.toolTips ? QStringLiteral("For Clerk") : QString();
    return ui::Entry("cmdSave", *style.kind, withDefaults(std::move(props), QStringLiteral("&Save"), tip),
                     {.Click = &W::cmdSave_Click});
}

ui::Entry verifyButton(const ButtonStyle& style, ui::Props props) {
    const bool flat = style.captions == Captions::Flat;
    const QString tip = !style.toolTips ? QString()
                        : flat          ? QStringLiteral("For Clerk")
                                        : QStringLiteral("For Med Tech");
    // The standard caption doubles the second ampersand so that it shows as a character; a single
    // one would mark an access key.
    const QString caption = flat ? QStringLiteral("&Verify & Save") : QStringLiteral("&Verify && Save");
    return ui::Entry("cmdVerify", *style.kind, withDefaults(std::move(props), caption, tip),
                     {.Click = &W::cmdVerify_Click});
}

ui::Entry printButton(const ButtonStyle& style, ui::Props props) {
    const bool flat = style.captions == Captions::Flat;
    const QString tip = !style.toolTips ? QString()
                        : flat          ? QStringLiteral("For Clerk")
                                        : QStringLiteral("For Med Tech");
    const QString caption =
        flat ? QStringLiteral("&Verify,Save,Print") : QStringLiteral("Verify, Save && &Print ");
    return ui::Entry("cmdPrint", *style.kind, withDefaults(std::move(props), caption, tip),
                     {.Click = &W::cmdPrint_Click});
}

ui::Entry savePrintButton(ui::Props props) {
    if (props.caption.isEmpty()) props.caption = QStringLiteral("&Save && Print");
    // The button starts hidden even if the caller asks for it visible, so a window that offers it
    // has to show it at run time.
    props.visible = false;
    return ui::Entry("cmdSavePrint", ui::Button, std::move(props), {.Click = &W::cmdSavePrint_Click});
}

ui::Entry exitButton(int index, const ButtonStyle& style, ui::Props props, bool cancel) {
    if (props.caption.isEmpty()) props.caption = QStringLiteral("E&xit");
    props.cancel = cancel;
    // Without this, moving to the exit button would run the Validate handler of the control being
    // left, and a refused sample number or time would keep the user from leaving the window.
    props.causesValidation = false;
    return ui::Entry("cmdExam", index, *style.kind, std::move(props), {.Click = &W::cmdExam_Click});
}

ui::Design buttons(const ButtonStyle& style, const ButtonColumn& column) {
    // Rows count from 0 down the column: with top 1000 and step 400 the three buttons stand at
    // 1000, 1400 and 1800.
    auto at = [&](int row) {
        return ui::Props{.left = column.left,
                         .top = column.top + row * column.step,
                         .width = column.width,
                         .height = column.height,
                         .container = column.container};
    };
    return {saveButton(style, at(0)), verifyButton(style, at(1)), printButton(style, at(2))};
}

}  // namespace frame

// ---------------------------------------------------------------------------------------------
// The frame's default handlers, as the window's profile sets them.

void SavingWindow::loadFrame() {
    const WindowProfile& p = profile();
    // Key preview lets Form_KeyDown and Form_KeyPress see a key before the focused control does.
    // Either the design or the profile can turn it on, and neither can turn off what the other
    // asked for.
    setKeyPreview(designProps().keyPreview || p.previewsKeys());
    if (p.rightsAtLoad) Apply_MT_Rights(*this);
    switch (p.clock) {
        case NewResultClock::WorkstationAtLoad:
            setPickers(false);
            break;
        case NewResultClock::WorkstationUnlessSaved:
            // In edit or verify mode the pickers are left alone here, so the workstation's clock
            // does not stand in for a saved result's dates.
            if (!session.HostSettings.EditMode && !session.HostSettings.VerifyMode) setPickers(false);
            break;
        case NewResultClock::ServerAtLoad:
        // ServerAtLoadAndInFill is served twice: here, and again when the window calls
        // Fill_NewResultDates.
        case NewResultClock::ServerAtLoadAndInFill:
            setPickers(true);
            break;
        case NewResultClock::None:
        // The two fill-only clocks set nothing at load; their pickers keep the design's values
        // until Fill_NewResultDates runs.
        case NewResultClock::ServerInFill:
        case NewResultClock::ServerPerPickerInFill:
            break;
    }
}

namespace {

// The window's pickers in the order the default dates set them.
constexpr const char* kDatePickers[] = {"dtReportDate", "dtLRADate", "dtSubmitted", "dtFinishedDate"};
constexpr const char* kTimePickers[] = {"dtReportTime", "dtLRATime", "dtSubmittedTime", "dtFinishedTime",
                                        "dtTimeExamined"};

// Rebuilds the time from its hour and minute, so 15:20:45 becomes 15:20:00.
vb::Date toMinute(vb::Date time) { return vb::TimeSerial(vb::Hour(time), vb::Minute(time), 0); }

}  // namespace

// Each picker takes the moment as its own text form gives it back: a date picker the date, a time
// picker the time of day (to the minute where the profile says so).
void SavingWindow::setPickersFrom(const std::function<vb::Date()>& now) {
    const WindowProfile& p = profile();
    // The clock function runs once for each picker the window has, up to nine times, so a live
    // clock can give neighbouring pickers slightly different moments. A caller that needs one
    // moment throughout passes a function returning a fixed value, as Fill_NewResultDates does.
    // Names the window lacks are skipped before the clock is read.
    for (const char* name : kDatePickers) {
        if (!hasControl(name)) continue;
        control<controls::DTPickerControl>(name).picker()->setValue(now().datePart());
    }
    for (const char* name : kTimePickers) {
        if (!hasControl(name)) continue;
        const vb::Date time = now().timePart();
        // Trimming applies by picker name, so one window can keep seconds in some time pickers and
        // drop them in others.
        control<controls::DTPickerControl>(name).picker()->setValue(
            p.minuteTimes.contains(QLatin1String(name)) ? toMinute(time) : time);
    }
}

void SavingWindow::setPickers(bool fromServer) {
    if (fromServer) return setPickersFrom([] { return Get_ServerDate(); });
    setPickersFrom([] { return vb::Now(); });
}

void SavingWindow::setPickersFromHeader() {
    const ResultHeader& h = session.ResultHeader;
    // dtTimeExamined belongs to none of these pairs, so a saved header does not set it.
    const std::pair<DatePair, vb::Date> pairs[] = {{DatePair::Submitted, h.samplesubmitted},
                                                   {DatePair::LRA, h.lratime},
                                                   {DatePair::Finished, h.DateFinished},
                                                   {DatePair::Report, h.ResultDate}};
    // The windows that read a saved header have each pair whole or not at all.
    for (const auto& [pair, value] : pairs)
        if (hasControl(frame::datePickerName(pair)) && hasControl(frame::timePickerName(pair)))
            setPickerPair(*this, pair, value, PairTime::TimeOfDay);
}

void SavingWindow::Fill_NewResultDates() {
    const NewResultClock clock = profile().clock;
    // This clock asks the server anew for each picker, unlike the single query below.
    if (clock == NewResultClock::ServerPerPickerInFill) return setPickers(true);
    // With the remaining clocks the call does nothing, so a window may call it without looking at
    // its profile first.
    if (clock != NewResultClock::ServerInFill && clock != NewResultClock::ServerAtLoadAndInFill) return;
    // One query supplies all the pickers. The value is captured by copy, so the date pickers and
    // the time pickers agree even when the fill runs across midnight.
    const vb::Date today =
        query(session.connection(), QStringLiteral("Select getdate() as DateToday"))("DateToday").toDate();
    setPickersFrom([today] { return today; });
}

void SavingWindow::Form_KeyDown(int& KeyCode, int Shift) {
    // Key codes name the key and not the character, so the capital letter matches with or without
    // Shift. The mask tests Ctrl alone, and Ctrl with further modifiers passes too.
    if (!profile().ctrlI || KeyCode != 'I' || !(Shift & ui::vbCtrlMask)) return;
    // Clearing the code uses up the key, so the focused control does not act on it as well.
    KeyCode = 0;
    QString csNumber;
    Show_ResultViewer(session.RequestInfo.IdNum, session.HostSettings.EmployeeCode,
                      session.RequestInfo.HospNum, csNumber);
}

void SavingWindow::Form_KeyPress(int& KeyAscii) {
    if (profile().apostrophe) Preview_KeyPress(KeyAscii);
}

void SavingWindow::txtAccNum_KeyPress(int& KeyAscii) {
    // Other keys go through to the box unchanged.
    if (KeyAscii != ui::vbKeyReturn) return;
    bool cancel = false;
    switch (profile().sampleEnter) {
        case SampleEnter::None:
            return;
        case SampleEnter::Tab:
            // No check is made here; it is left to the box's Validate event when the Tab moves the
            // focus away.
            break;
        case SampleEnter::Check:
            // Enter is used up and the number checked on the spot. No Tab is sent, so any move of
            // the focus is left to the check itself.
            KeyAscii = 0;
            txtAccNum_Validate(cancel);
            return;
        case SampleEnter::CheckThenTab:
            // A refused box keeps the focus: no Tab follows, so the message shows once.
            txtAccNum_Validate(cancel);
            if (cancel) {
                KeyAscii = 0;
                return;
            }
            break;
    }
    // Enter is replaced by a Tab: the key is cleared for the box, and the keystroke sent instead
    // moves to the next control.
    KeyAscii = 0;
    ui::SendKeys(QStringLiteral("{TAB}"));
}

// A blank box is refused; a filled one gives the focus to the profile's picker when it shows.
void SavingWindow::txtAccNum_Validate(bool& Cancel) {
    const WindowProfile& p = profile();
    // With sampleCheck off, Cancel stays as it came in, so CheckThenTab goes straight on to its
    // Tab.
    if (p.sampleCheck) Check_SampleNumber(*this, Cancel, p.sampleNumber, p.sampleWord, p.sampleFocus);
}

// Shared by the eight key handlers below, each passing its own control's name. Enter acts as Tab
// only in the pickers the profile lists; elsewhere, and for other keys, nothing happens.
void SavingWindow::pickerEnter(const QString& picker, int& KeyCode) {
    if (KeyCode != ui::vbKeyReturn || !profile().enterPickers.contains(picker)) return;
    ui::SendKeys(QStringLiteral("{TAB}"));
}

void SavingWindow::dtSubmitted_KeyDown(int& KeyCode, int) {
    pickerEnter(QStringLiteral("dtSubmitted"), KeyCode);
}
void SavingWindow::dtSubmittedTime_KeyDown(int& KeyCode, int) {
    pickerEnter(QStringLiteral("dtSubmittedTime"), KeyCode);
}
void SavingWindow::dtLRADate_KeyDown(int& KeyCode, int) { pickerEnter(QStringLiteral("dtLRADate"), KeyCode); }
void SavingWindow::dtLRATime_KeyDown(int& KeyCode, int) { pickerEnter(QStringLiteral("dtLRATime"), KeyCode); }
void SavingWindow::dtFinishedDate_KeyDown(int& KeyCode, int) {
    pickerEnter(QStringLiteral("dtFinishedDate"), KeyCode);
}
void SavingWindow::dtFinishedTime_KeyDown(int& KeyCode, int) {
    pickerEnter(QStringLiteral("dtFinishedTime"), KeyCode);
}
void SavingWindow::dtReportDate_KeyDown(int& KeyCode, int) {
    pickerEnter(QStringLiteral("dtReportDate"), KeyCode);
}
void SavingWindow::dtReportTime_KeyDown(int& KeyCode, int) {
    pickerEnter(QStringLiteral("dtReportTime"), KeyCode);
}

namespace {

// The picker checks: a time picker holding exactly the reported moment was left untouched.
void checkAgainstReport(SavingWindow& w, const char* picker, const QString& message, bool& Cancel) {
    // The check needs both report pickers; a window lacking either accepts the time without a
    // message.
    if (!w.profile().pickerChecks || !w.hasControl("dtReportDate") || !w.hasControl("dtReportTime")) return;
    auto value = [&w](const char* name) {
        return w.control<controls::DTPickerControl>(name).picker()->Value();
    };
    // A serial counts days, with the time of day as the fraction: day 45296 and noon, 0.5, add up
    // to 45296.5. The comparison is exact, so a value even one second away is accepted.
    const double reported = value("dtReportDate").serial() + value("dtReportTime").serial();
    if (value(picker).serial() != reported) return;
    ui::MsgBox(message, ui::vbInformation, QStringLiteral("Message"));
    // Refusing keeps the focus in the time picker until its value differs from the reported
    // moment.
    Cancel = true;
}

}  // namespace

void SavingWindow::dtLRATime_Validate(bool& Cancel) {
    checkAgainstReport(*this, "dtLRATime", QStringLiteral("Please input the time Recorded in LRA Logbook."),
                       Cancel);
}

void SavingWindow::dtSubmittedTime_Validate(bool& Cancel) {
    checkAgainstReport(*this, "dtSubmittedTime", QStringLiteral("Please input the sample submitted time."),
                       Cancel);
}

void SavingWindow::copyHeaderControls() {
    ResultHeader& h = session.ResultHeader;
    // No control is tested for here, unlike in setPickersFromHeader, so a window calling this must
    // have all six pickers and the three boxes. ResultDate is not copied and keeps the value it
    // had.
    h.samplesubmitted = pickerPairValue(*this, "dtSubmitted", "dtSubmittedTime");
    h.lratime = pickerPairValue(*this, "dtLRADate", "dtLRATime");
    h.DateFinished = pickerPairValue(*this, "dtFinishedDate", "dtFinishedTime");
    h.AccessionNum = control<controls::TextBox>("txtAccNum").Text();
    h.Remarks = control<controls::RichTextBoxControl>("txtRemarks").box()->Text();
    h.Method = control<controls::TextBox>("txtMethod").Text();
}

void SavingWindow::txtRemarks_Grow() { control("txtRemarks").setHeight(frame::kRemarksFocused); }
void SavingWindow::txtRemarks_Shrink() { control("txtRemarks").setHeight(frame::kRemarksHeight); }

void SavingWindow::txtMethod_KeyDown(int& KeyCode, int) {
    // KeyCode is only read; the Tab is sent in addition to the key.
    if (KeyCode == ui::vbKeyReturn && profile().methodEnter) ui::SendKeys(QStringLiteral("{TAB}"));
}

void SavingWindow::cmdExam_Click(int Index) {
    (void)Index;
    // Unloading leads to Form_Unload, where the profile's clean-up is done.
    Unload();
}

void SavingWindow::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Cancel is left untouched, so this clean-up does not stop the unload. A window overriding
    // Form_Unload has to call it, or the steps below are skipped.
    const WindowProfile& p = profile();
    if (p.unloadClearsViewerFlags) {
        // These flags belong to the session and outlive the window; left set, SaveClicked from
        // this window would still be seen by the next one.
        session.WindowFlags.ViewerVerified = false;
        session.WindowFlags.SaveClicked = false;
    }
    if (p.resetsRowCounter) RowCounter = 0;
    // Only the session's own reference is dropped here, and connSettings creates a new object when
    // next asked.
    if (p.releasesConnSet) session.ConnSet.reset();
    if (p.releasesRecordsets) releaseRecordsets();
}

}  // namespace core
