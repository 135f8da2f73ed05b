/*
 * Lays out, loads, saves and prints the blood-gas result window. The numbered txtResults boxes tie
 * the parts together: the design creates them, the field map pairs them with the saved row's
 * columns, and loading, saving and tab order address them by the same index. Form_Load puts the
 * normal values in place and sets the tab order, Fill_Results shows a saved row or new dates, and
 * sendOwnStatements sends the window's values through the save it is given.
 */
#include "windows/bloodbank/frmABG.h"

#include <array>

#include "core/Database.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "windows/bloodbank/SavedResult.h"

namespace bloodbank {

namespace {

constexpr ui::Color kTinted = 0x00E0FFFF;  // RGB(255, 255, 224)

constexpr int kWidth = 11595, kHeight = 5580;
constexpr int kBox = 315;
// The comments frame and the button column are both placed from this. The column starts at 9240 +
// 120 = 9360 and its 2100 wide frame ends at 11460, inside the form's 11595.
constexpr int kLeftWidth = 9240;  // the frames, left of the button column

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight, false);

// Builds the name under which one element of the control array is found, for example
// "txtResults(15)" for the normal PH value.
QString box(int i) { return QStringLiteral("txtResults(%1)").arg(i); }

// The findings at sampling (boxes 0 to 7) and the blood-gas rows (actual 8 to 14, normal 15 to 21).
constexpr std::array<const char*, 8> kFindings = {" BP",   " HR",   " PR",     " WEIGHT",
                                                  " TEMP", " FI02", " O2FLOW", " SITE"};
constexpr std::array<const char*, 7> kRows = {" PH", " PCO2", " PO2", " HCO2", " BE", " O2Sat", " O2CT"};
constexpr std::array<const char*, 7> kNormals = {
    "7.35 - 7.45", "35 - 45 mmHg", "80 - 100 mmHg", "21 - 28 mmHg", "O+/-2 mmol/L", "97%", "17 - 21 ml/dl"};
// One box for each entry of kNormals, 15 + 7 - 1 = 21; the design, the defaults and the tab order
// all count on this range.
constexpr int kFirstNormal = 15, kLastNormal = 21;

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    const ui::Events enter = core::enterMovesOn();
    auto label = [](const QString& name, int index, const char* text, int left, int top, int width,
                    const char* container, bool heading = false) {
        return caption(name, index, text, {left, top, width, container},
                       heading ? Look::Heading : Look::Bold);
    };
    // The index is more than a position on the form: the field map and the defaults procedure use
    // the same number, so renumbering a box changes which value is saved or loaded into it. Normal
    // values are centred and tinted to set them apart from the actual ones.
    auto result = [&](int index, int left, int top, int width, const char* container, const char* text = "",
                      bool normal = false) {
        return ui::Entry("txtResults", index, ui::TextBox,
                         {.text = text,
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = kBox,
                          .container = container,
                          .alignment = normal ? 2 : 0,
                          .backColor = normal ? std::optional<ui::Color>(kTinted) : std::nullopt},
                         enter);
    };
    ui::Design d = {
        {"fraResultDate",
         ui::Frame,
         {.caption = "Date \\ Time Reported",
          .left = 120,
          .top = 60,
          .width = 3240,
          .height = 720,
          .fontBold = true}},
    };
    f::add(d, f::pickerPair(DatePair::Report,
                            {.left = 120, .top = 30, .container = "fraResultDate", .labelGap = 240}));
    d.push_back({"lblLabels",
                 0,
                 ui::Label,
                 {.caption = "Sample  Number",
                  .left = 3480,
                  .top = 150,
                  .width = 1800,
                  .height = 255,
                  .fontBold = true}});
    d.push_back(f::sampleNumber({.left = 3480, .top = 420, .width = 1800, .height = kBox}));
    f::add(d, f::pickerPair(DatePair::Submitted, {.left = 5400, .top = 150, .label = 1}));
    // This pair is hidden but must exist, since Fill_Results sets it and the save sends its date
    // and time.
    f::add(d, f::pickerPair(DatePair::Finished, {.left = 5400, .top = 480, .label = 2, .visible = false}));

    d.push_back({"fraPhysical",
                 ui::Frame,
                 {.caption = "P&HYSICAL EXAMINATION",
                  .left = 120,
                  .top = 900,
                  .width = 4440,
                  .height = 1800,
                  .fontBold = true}});
    for (int i = 0; i < 8; ++i) {
        // Four findings go in each column. Box 5, for example, is in column 1, row 1, at left 120
        // + 2160 = 2280 and top 300 + 360 = 660, with its text box 960 further right.
        const int column = i < 4 ? 0 : 1, row = i % 4;
        const int left = 120 + column * 2160, top = 300 + row * 360;
        d.push_back(label("lblFindings", i, kFindings[size_t(i)], left, top + 30, 900, "fraPhysical"));
        d.push_back(result(i, left + 960, top, i == 7 ? 1200 : 1080, "fraPhysical"));  // the site is wider
    }
    d.push_back({"fraGas",
                 ui::Frame,
                 {.caption = "MICROSCOPIC EXAMINATION",
                  .left = 4680,
                  .top = 900,
                  .width = 4560,
                  .height = 3120,
                  .fontBold = true}});
    d.push_back(label("lblHeadings", 0, "PARAMETERS", 120, 270, 1260, "fraGas", true));
    d.push_back(label("lblHeadings", 1, "ACTUAL", 1440, 270, 1320, "fraGas", true));
    d.push_back(label("lblHeadings", 2, "NORMAL VALUE", 2820, 270, 1620, "fraGas", true));
    for (int i = 0; i < 7; ++i) {
        const int top = 600 + i * 360;
        d.push_back(label("lblRows", i, kRows[size_t(i)], 120, top + 30, 1260, "fraGas"));
        // Row i holds the actual value in box 8 + i and its normal value in box 15 + i, so PH uses
        // boxes 8 and 15, and O2CT boxes 14 and 21.
        d.push_back(result(8 + i, 1440, top, 1320, "fraGas"));
        d.push_back(result(kFirstNormal + i, 2820, top, 1620, "fraGas", kNormals[size_t(i)], true));
    }
    d.push_back({"fraDoctor",
                 ui::Frame,
                 {.caption = "SIGNATORY DOCTOR",
                  .left = 120,
                  .top = 2760,
                  .width = 4440,
                  .height = 660,
                  .fontBold = true}});
    d.push_back(result(22, 120, 270, 4200, "fraDoctor"));
    f::add(
        d,
        {
            {"fraComments",
             ui::Frame,
             {.caption = "COMMENTS",
              .left = 120,
              .top = 4080,
              .width = kLeftWidth - 120,
              .height = 1380,
              .fontBold = true}},
            {"rtfComments",
             ui::RichTextBox,
             {.left = 120, .top = 270, .width = kLeftWidth - 360, .height = 990, .container = "fraComments"}},
        });
    f::add(d, buttonColumn(kLeftWidth + 120, 4800));
    return d;
}

// The saved fields in the save's order: boxes 0 to 18 at ordinals 1 to 19, boxes 19 to 22 at 21
// to 24 (20 holds the comments), then the comments by name.
const core::FieldMap& fields() {
    // Built once on first use and shared by loading and saving, so both directions keep the same
    // pairing. The order matters as well, because the save passes these values by position. The
    // split between boxes 18 and 19 cuts through the normal values, which run from 15 to 21.
    static const core::FieldMap map = core::FieldMap{{"txtAccNum", "AccessionNum"}}
                                          .group("txtResults", 0, 18, 1)
                                          .group("txtResults", 19, 22, 21)
                                          .add({"rtfComments", "result20"});
    return map;
}

}  // namespace

frmABG::frmABG(core::Session& session) : SavingWindow(session, "frmABG", kProps, design()) {}

// The defaults are loaded here, box by box, and the tab order is set last, once the controls are
// there.
void frmABG::Form_Load() {
    loadFrame();
    Load_ABG_Defaults();
    QStringList order = {"txtAccNum", "dtSubmitted", "dtSubmittedTime", "dtReportDate", "dtReportTime"};
    // Box 3 (weight) comes before box 2 (PR), so Tab does not follow the numbering here.
    for (int i : {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) order << box(i);
    order << "rtfComments" << box(22) << "cmdSave"
          << "cmdExam(1)"
          << "cmdPrint"
          << "cmdVerify";
    // The normal values rarely need typing, so they come after the buttons: 26 names precede them,
    // which gives them tab indices 26 to 32.
    for (int i = kFirstNormal; i <= kLastNormal; ++i) order << box(i);
    orderTabs(*this, order);
}

// Each normal value from the database, box by box; a box without a row keeps its design text.
void frmABG::Load_ABG_Defaults() {
    // Seven calls, one per box, with the box index sent as text: "15" asks for the normal PH
    // value. If a row comes back, its value replaces the design text even when it is empty.
    for (int i = kFirstNormal; i <= kLastNormal; ++i) {
        ado::Recordset rs = core::call(QStringLiteral("Lab_Load_ABGValues"),
                                       {QStringLiteral("1"), QString::number(i), QString()});
        if (rs.RecordCount() > 0) control<controls::TextBox>(box(i)).setText(rs("ResultValue").toText());
    }
}

void frmABG::Fill_Results() {
    ado::Recordset rs = savedResult(session);
    // A request without a saved row gets its dates for a new result, and the boxes keep what they
    // already show.
    if (rs.RecordCount() == 0) return Fill_NewResultDates();
    using core::DatePair;
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate");
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    core::setPickerPair(*this, DatePair::Finished, rs, "lratime");
    // The map includes boxes 15 to 21, so a saved result brings back the normal values stored with
    // it.
    fields().fill(*this, rs);
}

// The mode, then the request, the received and release date-times, the saved fields, and the
// report's date and time as the report pickers hold them.
void frmABG::sendOwnStatements(core::Save& save) {
    // Date and time come from two separate pickers, so each contributes just its own part; the
    // date picker's time and the time picker's date are dropped.
    const vb::Date reportDate =
        control<controls::DTPickerControl>("dtReportDate").picker()->Value().datePart();
    const vb::Date reportTime =
        control<controls::DTPickerControl>("dtReportTime").picker()->Value().timePart();
    // The procedure takes its values by position. These four come first, then the 25 mapped
    // fields, then the report's date and time, 31 in all; a field added to the map shifts
    // everything after it.
    QList<com::Variant> values = {save.mode(), session.RequestInfo.RequestNum,
                                  save.dateTime(core::DatePair::Submitted),
                                  save.dateTime(core::DatePair::Finished)};
    // The report's time goes out as text on a twelve-hour clock, so 14:05 is sent as "02:05:00
    // PM".
    values << fields().values(*this) << vb::storedDateTime(reportDate)
           << vb::Format(com::Variant(reportTime), QStringLiteral("hh:mm:ss AM/PM"));
    save.call(QStringLiteral("Laboratory..Lab_Save_ABG"), values);
}

// The viewer's caption stays "Urine Wright Result", as callers know it.
void frmABG::Print_Result() {
    const core::HospitalInfo& h = session.HospitalInfo;
    // The report is handed the request number and not the contents of the boxes, so edits that
    // have not been saved are not passed to it.
    core::runReport({.templateName = "\\LabPrint_abg.RPT",
                     .parameters = {h.HospTitle, h.HospAddress, session.RequestInfo.RequestNum},
                     .caption = "Urine Wright Result"});
}

}  // namespace bloodbank
