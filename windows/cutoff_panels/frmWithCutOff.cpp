/*
 * Shows, fills and saves results on one grid that takes a different shape for cut-off, ANA,
 * threshold, short-form and Widal examinations. The request's form type, value type and code
 * choose a layout once at load, and that choice steers the loader, the procedure that saves and
 * the movement of the cursor. Except for Widal, the loaders add one grid row per record and keep
 * each row's request in a parallel list, which the save reads by row number, so the two must stay
 * in step. Widal is a fixed table of titres saved as one statement. The examination code
 * separately decides the legends and what the function keys write.
 */
#include "windows/cutoff_panels/frmWithCutOff.h"

#include <QSet>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "suite/GridEntry.h"

namespace cutoff_panels {

namespace {

using W = frmWithCutOff;
using L = frmWithCutOff::Layout;

constexpr ui::Color darkGrey = 0x808080;
constexpr ui::Color lightGreen = 0xC0FFC0;
constexpr ui::Color white = 0xFFFFFF;

// The reagent panel: label and combo under the header, posted once per saved row.
const reagents::PanelConfig reagentPanel{
    .labelIndex = 19,
    .label = {120, 630, 2220, 270},  // the framed caption needs 18 pixels
    .combo = {2400, 630, 2760, 315},
    .posting = reagents::Posting::PerRow,
};

using ui::at;
using ui::captioned;
using ui::coloured;
using ui::hidden;

ui::Props borderless(ui::Props p) {
    p.borderStyle = 0;
    return p;
}

// One layout of the grid: its shape, widths, centred and read-only columns and headings. The
// read-only marks listed after the headings are made after them.
struct GridLayout {
    // Setup_Grid reads one width for each column, so widths needs at least cols entries. Headings
    // may be fewer; the columns beyond them keep the heading they had.
    int32_t cols;
    int32_t rows;
    int32_t fixedCols;
    std::vector<int32_t> widths;
    std::vector<int32_t> centred;
    std::vector<int32_t> readOnlyBefore;
    std::vector<int32_t> readOnlyAfter;
    QStringList headings;
};

// The value type matters only for the cut-off layout, where "A" changes the last visible heading
// to "Index Value". The layouts are static, so the returned reference stays valid after the call.
const GridLayout& gridLayout(L layout, const QString& valueType) {
    // Column 5 has width 0 and is read-only: appendRows puts the row's request there, out of the
    // user's sight. The same holds for the index, ANA, threshold and short-form layouts.
    static const GridLayout cutOff{
        6,         2,   2,  {1000, 4300, 3050, 3050, 3050, 0},
        {2, 3, 4}, {5}, {}, {"Code", "Exam", "Result", "Interpretation", "Cut-Off Value"}};
    static const GridLayout index{
        6,         2,   2,  {1000, 4300, 3050, 3050, 3050, 0},
        {2, 3, 4}, {5}, {}, {"Code", "Exam", "Result", "Interpretation", "Index Value"}};
    // Column 4 is locked as well, after the headings are written, and has width 0, so the ratio in
    // column 2 and the result in column 3 are the cells in use.
    static const GridLayout ana{6,         2,   2,   {15000, 15000, 15000, 15000, 0, 0},
                                {2, 3, 4}, {5}, {4}, {"Code", "Exam", "Ratio", "Result", ""}};
    // The only layout with seven columns. Column 4 is filled by Get_Threshold_Value and column 5
    // still holds the request.
    static const GridLayout threshold{
        7,         2,   2,  {500, 2000, 2000, 2000, 3000, 0, 0},
        {2, 3, 4}, {5}, {}, {"Code", "Exam", "Patient's Value", "Interpretation", "Threshold Value"}};
    // The unit in column 3 comes from the loader and is locked along with the request in column 5.
    static const GridLayout shortForm{6,      2,      2,  {500, 3000, 2700, 1000, 2500, 0},
                                      {2, 3}, {5, 3}, {}, {"Code", "Exam", "Result", "Unit", "Remarks"}};
    // Here column 5 is a real titre, 1:320, not a request. The five rows are the heading and the
    // four antigens, and widalCells counts on exactly this shape.
    static const GridLayout widal{6,
                                  5,
                                  1,
                                  {2000, 1500, 1500, 1500, 1500, 1500},
                                  {1, 2, 3, 4, 5},
                                  {},
                                  {},
                                  {"ANTIGEN", "1:20", "1:40", "1:80", "1:160", "1:320"}};
    switch (layout) {
        case L::CutOff:
            return valueType == QLatin1String("A") ? index : cutOff;
        case L::AnaProfile:
            return ana;
        case L::Threshold:
            return threshold;
        case L::ShortForm:
            return shortForm;
        default:
            return widal;
    }
}

// The order fixes which grid row an antigen has, and through widalCells the places where its
// titres are saved; reordering the names would put old results beside the wrong antigen.
const QStringList antigens = {QStringLiteral("Typhoid \"O\""), QStringLiteral("Typhoid \"H\""),
                              QStringLiteral("ParaTyphoid \"A\""), QStringLiteral("ParaTyphoid \"B\"")};

// The function-key legend: the key label and the text label of F1 to F6.
struct LegendKey {
    // Both numbers are indexes into the control array Label1, which the ratio legend shares.
    int keyLabel;
    const char* keyCaption;
    int textLabel;
    const char* text;
};
// The label indexes do not follow the key order: F4 uses 6 and 7, F5 uses 8 and 10. Code that
// needs a key's labels therefore goes through this table.
constexpr LegendKey legendKeys[6] = {{1, "F1 = ", 0, "POSITIVE"},      {2, "F2 =", 4, "NEGATIVE"},
                                     {3, "F3 =", 5, "REACTIVE"},       {6, "F4 = ", 7, "NON - REACTIVE"},
                                     {8, "F5 =", 10, "INDETERMINATE"}, {9, "F6 =", 11, "EQUIVOCAL"}};

// The quick results of F1 to F6 by examination code, with the interpretation some also write.
struct QuickResult {
    // A null interpretation means the key writes the result alone and leaves the interpretation
    // column as it is.
    const char* result;
    const char* interpretation;
};
struct CodeKeys {
    const char* code;
    // Entry 0 is F1; a list shorter than six leaves the remaining function keys without a quick
    // result.
    std::vector<QuickResult> keys;  // F1 onwards
};
// Form_KeyDown falls back to the last entry for a code without its own list, so an added code has
// to go before it. The captions shown to the user are set apart from this table, in setLegends,
// and must be changed with it.
const std::vector<CodeKeys>& codeKeys() {
    static const std::vector<CodeKeys> table = {
        {"32",
         {{"< 200 iu/mL", "NEGATIVE"},
          {"400 iu/mL", "POSITIVE"},
          {"600 iu/mL", "POSITIVE"},
          {"800 iu/mL", "POSITIVE"},
          {"1000 iu/mL", "POSITIVE"}}},
        {"37", {{"POSITIVE", "> 0.1 ng/mL"}, {"NEGATIVE", "< 0.1 ng/mL"}}},
        {"39",
         {{"POSITIVE", nullptr},
          {"NEGATIVE", nullptr},
          {"TRACE", nullptr},
          {"1+", nullptr},
          {"2+", nullptr},
          {"3+", nullptr}}},
        {"",
         {{"POSITIVE", nullptr},
          {"NEGATIVE", nullptr},
          {"REACTIVE", nullptr},
          {"NON-REACTIVE", nullptr},
          {"INDETERMINATE", nullptr},
          {"EQUIVOCAL", nullptr}}},
    };
    return table;
}

// ADO raises an error when a recordset that is already closed is closed again, hence the test.
void closeIfOpen(ado::Recordset& rs) {
    if (rs.State() == ado::adStateOpen) rs.Close();
}

// A column converted directly, so NULL raises.
QString strict(const ado::Recordset& rs, const QString& column) { return vb::CStr(rs(column)); }

// A number typed into a cell, rounded to two decimals as "#####.00" shows it; none for a text
// that is not a number.
std::optional<double> twoDecimals(const QString& value) {
    // Goes through text and back so that comparisons see the number as displayed: 1.004 becomes
    // "1.00" and then exactly 1.0, and 0.996 becomes 1.0 too. A text such as "<0.5" is not numeric
    // and gives no value.
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty() || !vb::IsNumeric(com::Variant(trimmed))) return std::nullopt;
    return vb::CDbl(com::Variant(vb::Format(com::Variant(vb::CDbl(com::Variant(trimmed))), "#####.00")));
}

bool is(const QString& value, const char* text) { return value == QLatin1String(text); }

}  // namespace

// The starting remarks of a new result with code "59"; Form_Load uses a saved header's remarks
// instead when there is one.
const QString frmWithCutOff::anaRemark = QStringLiteral(
    "For the diagnosis of SLE, dsDNA antibodies are considered to be the most  specific markers. Sm "
    "antibodies occur also in SLE patients as specific marker with prevalence of 20 - 30%. U1-snRNP "
    "antibodies are prominent marker in patients with Mixed Connective Tissue Diseases (MCTD). SS-A/Ro and "
    "SS-B/La antibodies are invoked in Sjogren`s Syndrome (SS). Scl-70 antibodies and Centromere "
    "antibodies are frequently associated with Scleroderma. Centromere antibodies occur with a very high "
    "incidence in patients with CREST Syndrome. The JO-1 antigen is the most prominent target of "
    "antibodies in patients with Poly- and Dermatomyositis.");

ui::Design frmWithCutOff::design() {
    namespace f = core::frame;
    const QString hdr = QStringLiteral("fraMethod");
    const QString body = QStringLiteral("Frame3");
    const QString keys = QStringLiteral("fraCommonCodes");
    const QString legend = QStringLiteral("frLegend");
    const QString bar = QStringLiteral("Frame4");
    // Label1 is shared by the key legend, with indexes 0 to 11, and the ratio legend, with indexes
    // from 12 to 23. An added label needs an index used by neither.
    const auto label = [](QString name, int index, QString caption, ui::Props p) {
        return ui::Entry(std::move(name), index, ui::Label, captioned(std::move(caption), std::move(p)));
    };
    const auto hdrLabel = [&](int index, QString caption, ui::Props p) {
        return label("lblLabels", index, std::move(caption), coloured(std::move(p), darkGrey, white));
    };
    // Makes the date and time picker of one pair, both hidden. They still matter although never
    // seen, because the saves read their dates from them.
    const auto pickers = [&](core::DatePair pair, int dateLeft, int timeLeft, int top) {
        return ui::Design{f::datePicker(pair, hidden(at(dateLeft, top, 1440, 315, hdr))),
                          f::timePicker(pair, hidden(at(timeLeft, top, 1440, 315, hdr)))};
    };
    // Takes the function that makes the button, so the three buttons share size, style and frame.
    // The exit button's function has a different parameter list and is therefore called on its own
    // below.
    const auto button = [&](ui::Entry (*make)(const f::ButtonStyle&, ui::Props), int left) {
        ui::Props p = at(left, 4440, 1500, 1395, bar);
        p.style = 1;
        return make(f::flatButtons, p);
    };
    const auto keyLabel = [&](int index, const char* caption, int left, int top, int width) {
        ui::Props p = at(left, top, width, 255, keys);
        p.fontBold = true;
        return label("Label1", index, QString::fromLatin1(caption), p);
    };
    const auto legendLabel = [&](int index, const char* caption, int left, int top, int width) {
        return label("Label1", index, QString::fromLatin1(caption), at(left, top, width, 255, legend));
    };

    ui::Design d = {
        // The header: method and sample number; the pickers and the certificate number are never seen.
        {"fraMethod", ui::Frame, borderless(coloured(at(0, 0, 15855, 735), darkGrey))},
        hdrLabel(4, "Method", at(240, 240, 945, 270, hdr)),
        f::method(at(1110, 225, 3675, 295, hdr)),
        hdrLabel(30, "  Sample Number", at(10320, 195, 1935, 285, hdr)),
        f::sampleNumber([&] {
            ui::Props p = at(12260, 175, 3315, 295, hdr);
            // Puts the sample number first in the tab order.
            p.tabIndex = 0;
            return p;
        }()),
        hdrLabel(31, "  Date Received", hidden(at(10320, 495, 1935, 315, hdr))),
        hdrLabel(9, "  Date Released", hidden(at(10320, 820, 1935, 315, hdr))),
        hdrLabel(32, "LRA Logbook Time", hidden(at(120, 930, 1785, 225, hdr))),
        label("Label2", 1, "Proficiency Cert. No.", at(4710, 1350, 1500, 255, hdr)),
        {"txtProfNum", ui::TextBox, at(6240, 1320, 1935, 295, hdr)},

        // The buttons' frame lies under the body, which covers all but its buttons.
        {"Frame4", ui::Frame, borderless(at(0, 720, 15855, 6285))},
        button(&f::verifyButton, 4680),
        button(&f::printButton, 6240),
        button(&f::saveButton, 7800),
        [&] {
            ui::Props p = at(9360, 4440, 1500, 1395, bar);
            p.style = 1;
            return f::exitButton(1, f::flatButtons, p, false);
        }(),

        // The body: the grid, the legends and the remarks.
        {"Frame3", ui::Frame, borderless(coloured(at(360, 840, 15135, 4215), lightGreen))},
        {"Frame1", ui::Frame, at(120, 120, 14805, 2895, body)},
        {"grdEntry", ui::GridEntry, [&] {
             ui::Props p = at(120, 120, 14475, 2535, "Frame1");
             p.fontName = QStringLiteral("Arial");
             p.fontSize = 9.75;
             return p;
         }(), {.KeyDown = &W::grdEntry_KeyDown, .KeyPress = &W::grdEntry_KeyPress}},
        {"frLegend", ui::Frame,
         hidden(captioned("Interpretation of Ratio", coloured(at(4560, 1560, 10005, 1245, body), lightGreen)))},
        legendLabel(22, "( - )", 240, 300, 900),
        legendLabel(19, "NEGATIVE", 1260, 300, 2400),
        legendLabel(14, "< 1.0", 3780, 300, 1800),
        legendLabel(21, "( +/- )", 240, 600, 900),
        legendLabel(15, "EQUIVOCAL", 1260, 600, 2400),
        legendLabel(13, "1.0 to 1.4", 3780, 600, 1800),
        legendLabel(20, "( + )", 240, 900, 900),
        legendLabel(23, "POSITIVE", 1260, 900, 2400),
        legendLabel(12, "> 1.4", 3780, 900, 1800),
        {"fraCommonCodes", ui::Frame, captioned("Common Codes", at(120, 3120, 8565, 930, body))},
        {"Frame2", ui::Frame, captioned("Note/Remarks", at(8760, 3120, 6165, 930, body))},
        {"txtRemarks", ui::RichTextBox, [&] {
             ui::Props p = at(120, 240, 5925, 585, "Frame2");
             p.multiLine = true;
             return p;
         }(),
         {.GotFocus = &W::txtRemarks_GotFocus, .LostFocus = &W::txtRemarks_LostFocus}},

        {"fraAll", ui::Frame, hidden(at(720, 5640, 2715, 1095))},
        f::medTechFrame(at(120, 120, 2475, 855, "fraAll")),
    };
    // Added after the list because each call yields two entries. The pairs must all exist before
    // Form_Load runs, which sets them by name.
    f::add(d, pickers(core::DatePair::Submitted, 12240, 13680, 495));
    f::add(d, pickers(core::DatePair::LRA, 12240, 13680, 820));
    f::add(d, pickers(core::DatePair::Finished, 1920, 3480, 600));
    // The function-key legend: F1 to F3 on the first line, F4 to F6 on the second.
    for (int i = 0; i < 6; ++i) {
        const LegendKey& k = legendKeys[i];
        // Three keys to a line, 2820 apart: F5 has i = 4, so it stands at left 120 + 1 * 2820 =
        // 2940 on the second line. Its text starts 540 further on, at 3480, and the third text
        // ends at 8520, just inside the frame's 8565.
        const int left = 120 + (i % 3) * 2820, top = i < 3 ? 270 : 570;
        d.push_back(keyLabel(k.keyLabel, k.keyCaption, left, top, 540));
        d.push_back(
            label("Label1", k.textLabel, QString::fromLatin1(k.text), at(left + 540, top, 2220, 255, keys)));
    }
    return d;
}

frmWithCutOff::frmWithCutOff(core::Session& session)
    : ReagentWindow(session, QStringLiteral("frmWithCutOff"),
                    {.caption = "Laboratory Result",
                     .width = 15885,
                     .height = 7470,
                     .borderStyle = 0,
                     .controlBox = false,
                     .keyPreview = true},
                    design(), reagentPanel) {}

frmWithCutOff::~frmWithCutOff() = default;

suite::GridEntry& frmWithCutOff::grid() { return control<suite::GridEntry>(QStringLiteral("grdEntry")); }

// ---- Layouts --------------------------------------------------------------------------------

frmWithCutOff::Layout frmWithCutOff::layoutFor(const QString& formType, const QString& valueType,
                                               const QString& code) {
    // Form type "P" leaves the choice to the value type; the other form types decide alone. So "P"
    // with "A" gives the cut-off layout, and code "59" turns that same family into the ANA profile
    // but has no effect on "I", "D" or "W". A pair that fits nothing gives Designed.
    const bool p = is(formType, "P");
    if (is(formType, "5") || (p && (is(valueType, "5") || is(valueType, "A") || is(valueType, "V"))))
        return is(code, "59") ? L::AnaProfile : L::CutOff;
    if (is(formType, "I") || (p && is(valueType, "I"))) return L::Threshold;
    if (is(formType, "D") || (p && is(valueType, "D"))) return L::ShortForm;
    if (is(formType, "W")) return L::Widal;
    return L::Designed;
}

void frmWithCutOff::Setup_Grid() {
    const core::RequestInfo& rq = session.RequestInfo;
    // Kept for the window's life: the loaders, Save_Entries and the key handlers all read it, so
    // this must run before them.
    layout_ = layoutFor(rq.FormType, rq.ValueType, rq.Code);
    // Designed leaves the grid with the shape it was created with, and Fill_Results then loads no
    // rows.
    if (layout_ != L::Designed) {
        const GridLayout& g = gridLayout(layout_, rq.ValueType);
        suite::GridEntry& grd = grid();
        grd.setCols(g.cols);
        grd.setRows(g.rows);
        grd.setFixedCols(g.fixedCols);
        for (int32_t c = 0; c < g.cols; ++c) grd.setColWidth(c, g.widths[size_t(c)]);
        for (int32_t c : g.centred) grd.setColAlignment(c, 4);
        for (int32_t c : g.readOnlyBefore) grd.LockColumn(c, true);
        for (int32_t c = 0; c < g.headings.size(); ++c) grd.setTextMatrix(0, c, g.headings[c]);
        // A second pass, for columns whose heading has to be in place before they are closed.
        for (int32_t c : g.readOnlyAfter) grd.LockColumn(c, true);
        if (layout_ == L::Widal)
            for (int32_t r = 0; r < antigens.size(); ++r) grd.setTextMatrix(r + 1, 0, antigens[r]);
    }
    // Outside the test, since the legends depend on the code and are wanted even where the grid
    // keeps its own shape.
    setLegends();
}

// The legends follow the examination code alone.
void frmWithCutOff::setLegends() {
    // Codes not named below keep the captions from the design. Only what is shown changes here;
    // what a key writes comes from codeKeys.
    const QString& code = session.RequestInfo.Code;
    // Takes the key's place from 0 for F1 to 5 for F6, not a label index.
    const auto keyText = [this](int key, const QString& text) {
        control<controls::Label>(QStringLiteral("Label1(%1)").arg(legendKeys[key].textLabel))
            .setCaption(text);
    };
    // Hides the key's name along with its text, so that no "F6 =" is left standing alone.
    const auto hideKey = [this](int key) {
        control(QStringLiteral("Label1(%1)").arg(legendKeys[key].keyLabel)).setVisible(false);
        control(QStringLiteral("Label1(%1)").arg(legendKeys[key].textLabel)).setVisible(false);
    };
    if (is(code, "59")) {
        // The ratio legend replaces the key legend, as Form_KeyDown gives the function keys no
        // action for this code.
        control("frLegend").setVisible(true);
        control("fraCommonCodes").setVisible(false);
    } else if (is(code, "32")) {
        // The same five results in the same order as the "32" entry of codeKeys, so each caption
        // tells what its key writes. F6 has no entry there and is hidden.
        const char* texts[] = {"< 200 iu/mL", "400 iu/mL", "600 iu/mL", "800 iu/mL", "1000 iu/mL"};
        for (int k = 0; k < 5; ++k) keyText(k, QString::fromLatin1(texts[k]));
        hideKey(5);
    } else if (is(code, "37")) {
        keyText(0, QStringLiteral("POSITIVE"));
        keyText(1, QStringLiteral("NEGATIVE"));
        // This code has two quick results, so F3 to F6 disappear.
        for (int k = 2; k < 6; ++k) hideKey(k);
    } else if (is(code, "88")) {
        // Form_KeyDown answers only Enter for this code, so there are no keys to explain.
        control("fraCommonCodes").setVisible(false);
    } else if (is(code, "39")) {
        const char* texts[] = {"POSTIVE", "NEGATIVE", "TRACE", "1+", "2+", "3+"};
        for (int k = 0; k < 6; ++k) keyText(k, QString::fromLatin1(texts[k]));
    }
}

// ---- Loading --------------------------------------------------------------------------------

void frmWithCutOff::Form_Load() {
    // The grid gets its shape before a loader can write to it, and the reagents are loaded last,
    // once the header fields are settled.
    loadFrame();
    Setup_Grid();
    // A saved header fills the header fields whatever the modes; without one the result is new.
    if (core::Load_Result_Header()) {
        fillHeaderFields();
    } else {
        // Edit or verify mode without a saved header: a new result's clock, as the frame gives
        // every other new result.
        if (session.HostSettings.EditMode || session.HostSettings.VerifyMode) {
            // Read once, so the three pairs carry the same moment; reading the clock for each
            // could put a date and its time on different sides of midnight.
            const vb::Date now = vb::Now();
            for (const auto& [date, time] :
                 {std::pair{"dtSubmitted", "dtSubmittedTime"}, std::pair{"dtLRADate", "dtLRATime"},
                  std::pair{"dtFinishedDate", "dtFinishedTime"}}) {
                control<controls::DTPickerControl>(date).picker()->setValue(now.datePart());
                control<controls::DTPickerControl>(time).picker()->setValue(now.timePart());
            }
        }
        control<controls::RichTextBoxControl>("txtRemarks")
            .box()
            ->setText(is(session.RequestInfo.Code, "59") ? anaRemark : QString());
        // A new result starts without a sample number, so none is carried into the save from
        // elsewhere.
        control<controls::TextBox>("txtAccNum").setText({});
    }
    Load_Reagents();
}

// Each stored date-time is split over two pickers, the day in one and the clock in the other; the
// save joins them again through dateTimeValue. The method is not set here, since Fill_Results
// writes it.
void frmWithCutOff::fillHeaderFields() {
    const core::ResultHeader& h = session.ResultHeader;
    for (const auto& [date, time, value] : {std::tuple{"dtSubmitted", "dtSubmittedTime", h.samplesubmitted},
                                            std::tuple{"dtLRADate", "dtLRATime", h.lratime},
                                            std::tuple{"dtFinishedDate", "dtFinishedTime", h.DateFinished}}) {
        control<controls::DTPickerControl>(date).picker()->setValue(vb::Format(value, "mm/dd/yyyy"));
        control<controls::DTPickerControl>(time).picker()->setValue(vb::Format(value, "HH:mm:ss AM/PM"));
    }
    control<controls::RichTextBoxControl>("txtRemarks").box()->setText(h.Remarks);
    control<controls::TextBox>("txtAccNum").setText(h.AccessionNum);
}

void frmWithCutOff::Fill_Results() {
    const core::RequestInfo& rq = session.RequestInfo;
    // The request's method is a default: it is written first so that a saved one, from the cut-off
    // rows or the Widal header, can replace it.
    control<controls::TextBox>("txtMethod").setText(rq.Method);
    // appendRows only adds to this list. Entries left from before would shift it against the grid,
    // and rows would be saved under the wrong request.
    rowRequests_.clear();
    switch (layout_) {
        case L::CutOff:
        case L::AnaProfile:
        case L::Threshold:
            Load_CutOff_Result();
            break;
        case L::ShortForm:
            Load_ShortForm_Result();
            break;
        case L::Widal:
            Load_Widal_Result();
            break;
        case L::Designed:
            break;
    }
    // Runs when the rows are in place, whichever loader was used.
    Check_Charged_Reagent();
}

// Each returned row goes into the grid's last row, which is then added again; the spare last
// row is removed at the end, so n rows give n data rows. `columns` names the column of each grid
// column (none: the cell stays empty); the last one is the row's request.
void frmWithCutOff::appendRows(ado::Recordset& rs, const std::array<const char*, 6>& columns, bool strictly,
                               const std::function<void()>& perRow) {
    // Relies on the grid having just its one empty data row, as Setup_Grid leaves it. Record n
    // then lands in grid row n and its request in entry n - 1 of rowRequests_, the pairing
    // Save_Entries depends on.
    suite::GridEntry& g = grid();
    // Noted before the loop, because afterwards the recordset is at its end whether or not it had
    // records.
    const bool any = !rs.Eof();
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t r = g.Rows() - 1;
        for (int32_t c = 0; c < 6; ++c) {
            if (!columns[size_t(c)]) continue;
            const QString column = QString::fromLatin1(columns[size_t(c)]);
            // The strict form raises on NULL and stops the load; the other leaves the conversion
            // to fieldText.
            g.setTextMatrix(r, c, strictly ? strict(rs, column) : core::fieldText(rs, column));
        }
        // Taken back from column 5, so the list holds the same text as the hidden cell.
        rowRequests_.push_back(g.TextMatrix(r, 5));
        // Called while the recordset still stands on this record, so the callback can read further
        // columns from it.
        if (perRow) perRow();
        g.setRows(g.Rows() + 1);
    }
    // Two records take the grid from two rows to four, and this brings it back to three: the
    // heading and two results. Without records nothing was added and the empty row stays.
    if (any) g.setRows(g.Rows() - 1);
    closeIfOpen(rs);
}

void frmWithCutOff::Load_CutOff_Result() {
    ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..Lab_GetResultWithCutOff"), {session.RequestInfo.RequestNum});
    // No saved result means a new one, so the request's examinations are listed instead.
    if (rs.RecordCount() == 0) return Load_New_Exams();
    appendRows(rs, {"ItemID", "ExamName", "PatientValue", "CutOffValue", "Result", "RequestNum"}, false, [&] {
        // Written again for each record into a single text box, so the last record's method and
        // certificate number are the ones that stay.
        control<controls::TextBox>("txtMethod").setText(core::fieldText(rs, "Method"));
        control<controls::TextBox>("txtProfNum").setText(core::fieldText(rs, "ProfNum"));
    });
}

void frmWithCutOff::Load_ShortForm_Result() {
    const QString entryMode = QString::number(session.HostSettings.EntryMode);
    ado::Recordset rs = core::call(QStringLiteral("LABORATORY..Lab_FormMaker_GetResult_ShortForm"),
                                   {session.RequestInfo.RequestNum, entryMode});
    // As with the cut-off results, an unsaved request falls back to its list of examinations.
    if (rs.RecordCount() == 0) return Load_New_Exams();
    appendRows(rs, {"ExamId", "Exam", "Result", "Unit", "Remarks", "RequestNum"}, false);
}

// A new result: the request's examinations with their units, columns 2 and 4 empty; a NULL in
// any of its columns raises.
void frmWithCutOff::Load_New_Exams() {
    const QString entryMode = QString::number(session.HostSettings.EntryMode);
    ado::Recordset rs =
        core::call(QStringLiteral("Lab_FormMaker_FillExams"), {session.RequestInfo.RequestNum, entryMode});
    // "Lab#" supplies the request of each row, so new rows can be saved by the same path as loaded
    // ones.
    appendRows(rs, {"ExamId", "Exam", nullptr, "Unit", nullptr, "Lab#"}, true);
}

// The Widal titres, row by row (the antigens) and column by column (the dilutions), at positions
// 1 to 19 and 21 of the saved row; position 20 holds the remarks. The load and the save read it.
static const core::FieldMap& widalCells() {
    // Built once and shared by all windows of this type. That works because each accessor is
    // handed the window it should act on and keeps only its row and column.
    static const core::FieldMap map = [] {
        core::FieldMap m;
        int position = 1;
        for (int32_t r = 1; r <= 4; ++r)
            for (int32_t c = 1; c <= 5; ++c, ++position) {
                // The first three antigens take 1 to 15 and the fourth takes 16 to 19; its last
                // titre, 1:320, would fall on 20 and moves to 21.
                if (position == 20) ++position;
                const auto grid = [](ui::Form& w) -> suite::GridEntry& {
                    return w.control<suite::GridEntry>(QStringLiteral("grdEntry"));
                };
                m.add(core::Field(
                    core::FieldAccess{[=](ui::Form& w) { return com::Variant(grid(w).TextMatrix(r, c)); },
                                      [=](ui::Form& w, const com::Variant& v) {
                                          // A titre that was saved as NULL shows as an empty cell;
                                          // converting it with CStr would raise.
                                          grid(w).setTextMatrix(r, c, v.isNull() ? QString() : vb::CStr(v));
                                      }},
                    core::Column(position)));
            }
        return m;
    }();
    return map;
}

void frmWithCutOff::Load_Widal_Result() {
    ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..lab_getresulthcodes"), {session.RequestInfo.RequestNum});
    // Nothing saved yet: the titres stay empty, and the header fields keep what Form_Load and
    // Fill_Results gave them.
    if (rs.RecordCount() == 0) {
        closeIfOpen(rs);
        return;
    }
    // The method, the sample number and the release date below are read from the session's header,
    // so it has to be loaded first. The remarks, the received date and the logbook time come from
    // the result row itself.
    core::Load_Result_Header();
    widalCells().fill(*this, rs);
    const core::ResultHeader& h = session.ResultHeader;
    control<controls::TextBox>("txtMethod").setText(h.Method);
    control<controls::TextBox>("txtAccNum").setText(h.AccessionNum);
    // The place that widalCells leaves out.
    control<controls::RichTextBoxControl>("txtRemarks").box()->setText(core::fieldText(rs, "result20"));
    const auto picker = [this](const char* name) {
        return control<controls::DTPickerControl>(name).picker();
    };
    // Without a stored date the two pickers keep the value they already show.
    if (const com::Variant submitted = rs("samplesubmitted"); !submitted.isNull()) {
        picker("dtSubmitted")->setValue(submitted);
        picker("dtSubmittedTime")->setValue(submitted);
    }
    const com::Variant saved = rs("lratime");
    // A row without a logbook time gets the server's date rather than that of this computer.
    const vb::Date lra = saved.isNull() ? core::Get_ServerDate() : saved.toDate();
    picker("dtLRADate")->setValue(vb::Format(lra, "mm/dd/yyyy"));
    picker("dtLRATime")->setValue(vb::Format(lra, "HH:mm AM/PM"));
    picker("dtFinishedDate")->setValue(vb::Format(h.DateFinished, "mm/dd/yyyy"));
    picker("dtFinishedTime")->setValue(vb::Format(h.DateFinished, "HH:mm AM/PM"));
    closeIfOpen(rs);
}

// Asks the database with the examination code in column 0 and the patient's value in column 2, so
// the value must be in the grid before the call.
void frmWithCutOff::Get_Threshold_Value(int16_t& Row) {
    suite::GridEntry& g = grid();
    ado::Recordset rs =
        core::call(QStringLiteral("Lab_FormMaker_ThresholdValue"),
                   {session.RequestInfo.RequestNum, QString::number(session.HostSettings.EntryMode),
                    g.TextMatrix(Row, 2), g.TextMatrix(Row, 0)});
    // With several records the last one stays in the cell; with none, the cell keeps its earlier
    // value.
    for (; !rs.Eof(); rs.MoveNext()) g.setTextMatrix(Row, 4, core::fieldText(rs, "TValue"));
    closeIfOpen(rs);
}

// ---- Saving ---------------------------------------------------------------------------------

bool frmWithCutOff::save() { return is(session.RequestInfo.FormType, "W") ? Save_Widal() : Save_Entries(); }

// Empty because both saves hand their statements to run() themselves.
void frmWithCutOff::sendOwnStatements(core::Save& save) { (void)save; }

// Only the rows' save works from the header record; the Widal save reads its controls.
void frmWithCutOff::copyHeader(core::Save& save) {
    // Save_Entries takes its dates, remarks and sample number from the record filled here, so an
    // edit in the window reaches the database only through this copy. The method and the
    // certificate number are read straight from their text boxes.
    if (is(session.RequestInfo.FormType, "W")) return;
    core::ResultHeader& h = session.ResultHeader;
    h.Remarks = control<controls::RichTextBoxControl>("txtRemarks").box()->Text();
    h.samplesubmitted = save.dateTimeValue(core::DatePair::Submitted);
    h.lratime = save.dateTimeValue(core::DatePair::LRA);
    h.DateFinished = save.dateTimeValue(core::DatePair::Finished);
    h.AccessionNum = control<controls::TextBox>("txtAccNum").Text();
}

bool frmWithCutOff::Save_Entries() {
    const core::RequestInfo& rq = session.RequestInfo;
    const bool profile = is(rq.FormType, "P");
    // Chooses the procedure: these three layouts go to Lab_SaveWithCutOff, the others to the
    // individual-result procedure.
    const bool cutOffFamily = layout_ == L::CutOff || layout_ == L::AnaProfile || layout_ == L::Threshold;
    suite::GridEntry& g = grid();

    // The rows to save: those with an examination and a request, each under the request its
    // loader gave it (a profile's rows under the request being worked on).
    struct Row {
        // The grid row's number is kept with the request because skipped rows would otherwise make
        // it differ from the place in the list.
        int32_t k;
        QString request;
    };
    std::vector<Row> rows;
    for (int32_t k = 1; k < g.Rows(); ++k) {
        // Row k has its request in entry k - 1, so a row beyond what the loader recorded gets an
        // empty request and is passed over instead of reading outside the list.
        const QString request = profile                            ? rq.RequestNum
                                : rowRequests_.size() >= size_t(k) ? rowRequests_[size_t(k - 1)]
                                                                   : QString();
        if (g.TextMatrix(k, 0).trimmed().isEmpty() || request.trimmed().isEmpty()) continue;
        rows.push_back({k, request});
    }
    // Tested before the save starts, so no transaction is opened for an empty list.
    if (rows.empty()) {
        ui::MsgBox(QStringLiteral("There is no examination to save."), ui::vbInformation,
                   QStringLiteral("Incomplete Data"));
        return false;
    }

    return core::Save(*this).run([&](core::Save& s) {
        const core::ResultHeader& h = session.ResultHeader;
        const QString method = control<controls::TextBox>("txtMethod").Text();
        // The requests already met, each once and in the order of their first row. Rows under A, A
        // and B give two verify-mode checks, three logbook calls, and at the end one verification
        // for A and one for B.
        QStringList written;
        for (const Row& row : rows) {
            const int32_t k = row.k;
            // In verify mode a request is verified only when its logbook row was there before
            // this save: the check runs at its first row, before the logbook step.
            if (!written.contains(row.request)) s.verifyModePass(row.request);
            s.logbook(row.request);
            if (cutOffFamily) {
                // The number sent is the grid row, not a running count: if row 2 is skipped, rows
                // 1 and 3 are sent as 1 and 3.
                s.call(QStringLiteral("Laboratory..Lab_SaveWithCutOff"),
                       {h.AccessionNum, core::logbookDateTime(h.samplesubmitted),
                        core::logbookDateTime(h.lratime), row.request, g.TextMatrix(k, 0), rq.FormType,
                        g.TextMatrix(k, 1), g.TextMatrix(k, 2), g.TextMatrix(k, 3), g.TextMatrix(k, 4),
                        h.Remarks, QString::number(k), control<controls::TextBox>("txtProfNum").Text(),
                        method, core::logbookDateTime(h.DateFinished)});
            } else {
                QList<com::Variant> v;
                // The procedure's values go by place: the unit is the 4th, the result the 6th, the
                // row number the 19th, the examination code the 20th and the row's own remarks the
                // 21st. With the release date at the end the list has 23 values, so the empty
                // texts between them must stay.
                v << row.request << QString() << QString() << g.TextMatrix(k, 3) << QString()
                  << g.TextMatrix(k, 2);
                for (int i = 7; i <= 13; ++i) v << QString();
                v << h.Remarks << h.AccessionNum << core::logbookDateTime(h.samplesubmitted)
                  << core::logbookDateTime(h.lratime) << QString() << QString::number(k) << g.TextMatrix(k, 0)
                  << g.TextMatrix(k, 4) << method << core::logbookDateTime(h.DateFinished);
                s.call(QStringLiteral("Lab_PellocDLL_SaveIndividualResultEntries"), v);
            }
            // Marked only after the row's statements, so the check above runs for the first row of
            // a request and not for later ones.
            if (!written.contains(row.request)) written << row.request;
            // Once for each saved row, as the panel's PerRow posting says, and within the same
            // save, so the stock use belongs to the rows it was posted for.
            Post_Reagent_Use(s);
        }
        // Waits until all rows are written, so a request spread over several rows is not verified
        // while some are still missing.
        for (const QString& request : written) s.verifyOnRequest(request);
    });
}

// One statement for the whole titre table, in one transaction with its logbook row,
// verification and stock posting.
bool frmWithCutOff::Save_Widal() {
    return core::Save(*this).run([this](core::Save& s) {
        const QString& request = session.RequestInfo.RequestNum;
        // Read from the controls, because copyHeader leaves the session's header untouched for
        // this form type.
        const QString sampleNumber = control<controls::TextBox>("txtAccNum").Text();
        const QString method = control<controls::TextBox>("txtMethod").Text();
        // Before the logbook call, for the reason given in Save_Entries: afterwards the row would
        // be there in any case.
        s.verifyModePass(request);
        // This form passes the dates and sample number to the logbook itself, since the header
        // record does not hold what is now in the window.
        s.logbook(request, {s.dateTimeValue(core::DatePair::Submitted), s.dateTimeValue(core::DatePair::LRA),
                            sampleNumber, std::nullopt});
        QList<com::Variant> v = {request, s.dateTime(core::DatePair::Submitted),
                                 s.dateTime(core::DatePair::LRA), sampleNumber};
        // The titres come in the order of widalCells, which is also how they are loaded. Four
        // values stand before them and four after, 28 in all, with the method sent on both sides
        // of the remarks.
        v << widalCells().values(*this) << method
          << control<controls::RichTextBoxControl>("txtRemarks").box()->Text() << method
          << s.dateTime(core::DatePair::Finished);
        s.call(QStringLiteral("Lab_Save_Widal"), v);
        s.verifyOnRequest(request);
        // Posted once, as the whole table is a single statement.
        Post_Reagent_Use(s);
    });
}

// ---- Buttons and printing -------------------------------------------------------------------

void frmWithCutOff::Print_Result() {
    const core::RequestInfo& rq = session.RequestInfo;
    const QString& f = rq.FormType;
    const QString& v = rq.ValueType;
    com::Array params{session.HospitalInfo.HospAddress, rq.RequestNum};
    QString name;
    // Has to come first, because the next test also accepts "P" with "5" and would choose the
    // general cut-off report for code "59".
    if (is(f, "P") && is(v, "5") && is(rq.Code, "59")) {
        name = QStringLiteral("\\LabPrint_Ana Profile.rpt");
    } else if (is(f, "5") || is(f, "I") || (is(f, "P") && (is(v, "5") || is(v, "I") || is(v, "A")))) {
        name = QStringLiteral("\\LabPrint_WithCutOff.RPT");
    } else if (is(f, "D") || (is(f, "P") && is(v, "D"))) {
        name = QStringLiteral("\\LabPrint_ShortFormWIthRemark.RPT");
        // Only the short-form report takes the entry mode, as a third parameter after the hospital
        // address and the request.
        params.push_back(QString::number(session.HostSettings.EntryMode));
    } else if (is(f, "W")) {
        name = QStringLiteral("\\LabPrint_Widal.RPT");
    } else if (is(f, "P") && is(v, "V")) {
        name = QStringLiteral("\\LabPrint_HIV.RPT");
    }
    core::runReport(
        {.templateName = name, .parameters = params, .caption = QStringLiteral("Laboratory Result")});
}

// ---- Keys and interpretations ---------------------------------------------------------------

QString frmWithCutOff::valueInterpretation(const QString& value) {
    // The rounded number is compared, which makes the exact test for 1.0 workable: 1.004 counts as
    // 1.00 and is EQUIVOCAL, 1.01 is REACTIVE and 0.99 is NON - REACTIVE.
    const std::optional<double> r = twoDecimals(value);
    if (!r) return {};
    if (*r == 1.0) return QStringLiteral("EQUIVOCAL");
    return *r < 1.0 ? QStringLiteral("NON - REACTIVE") : QStringLiteral("REACTIVE");
}

QString frmWithCutOff::ratioInterpretation(const QString& ratio, bool& changes) {
    // Set for any ratio, so a text that is no number returns an empty word and the caller clears
    // the old interpretation with it.
    changes = true;
    const std::optional<double> r = twoDecimals(ratio);
    if (!r) return {};
    if (*r < 1.0) return QStringLiteral("NEGATIVE");
    // The upper limit belongs to EQUIVOCAL. After rounding, 1.404 is 1.40 and still EQUIVOCAL,
    // while 1.41 is POSITIVE.
    return *r <= 1.4 ? QStringLiteral("EQUIVOCAL") : QStringLiteral("POSITIVE");
}

void frmWithCutOff::quickResult(const QString& result, const QString& interpretation) {
    suite::GridEntry& g = grid();
    // The result goes into the cell being edited, wherever the cursor is, while the interpretation
    // goes to column 3 of the current row.
    g.setEditText(result);
    if (interpretation.isEmpty()) return;
    const int32_t r = g.Row();
    g.setTextMatrix(r, 3, interpretation);
}

void frmWithCutOff::Form_KeyDown(int& KeyCode, int Shift) {
    const QString& code = session.RequestInfo.Code;
    // Code "59" has no quick results; its interpretation comes from the ratio, in
    // grdEntry_KeyDown.
    if (is(code, "59")) return;
    if (is(code, "88")) {
        if (KeyCode != 13) return;
        suite::GridEntry& g = grid();
        const int32_t r = g.Row();
        const QString word = valueInterpretation(g.TextMatrix(r, 2));
        // A value that is not a number leaves the present interpretation alone, unlike the ratio
        // of code "59", which clears it.
        if (!word.isEmpty()) g.setTextMatrix(r, 3, word);
        return;
    }
    const std::vector<CodeKeys>& table = codeKeys();
    // Starts with the general list, the last in the table, and is replaced only when the code has
    // a list of its own.
    const CodeKeys* keys = &table.back();
    for (const CodeKeys& c : table)
        if (code == QLatin1String(c.code)) keys = &c;
    // 112 is F1. With code "32", F2 arrives as 113, gives index 1 and writes "400 iu/mL" with
    // "POSITIVE". Code "37" has two entries, so F3, 114, is outside the range and does nothing.
    if (KeyCode >= 112 && KeyCode < 112 + int(keys->keys.size())) {
        const QuickResult& q = keys->keys[size_t(KeyCode - 112)];
        quickResult(QString::fromLatin1(q.result),
                    q.interpretation ? QString::fromLatin1(q.interpretation) : QString());
    } else if (keys == &table.back() && KeyCode == 73 && (Shift & ui::vbCtrlMask)) {
        QString idNum = session.RequestInfo.IdNum, user = session.HostSettings.EmployeeCode;
        QString hospNum = session.RequestInfo.HospNum, csNumber;
        core::Show_ResultViewer(idNum, user, hospNum, csNumber);
    }
}

int32_t frmWithCutOff::lastEntryColumn() {
    // The column where Enter moves on to the next row: 4 for the short form, 5 for Widal and 4
    // otherwise. Threshold has seven columns, so counting back from its end would not give the
    // same column.
    switch (layout_) {
        case L::ShortForm:
            return grid().Cols() - 2;
        case L::Widal:
            return grid().Cols() - 1;
        default:
            return 4;
    }
}

void frmWithCutOff::grdEntry_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    suite::GridEntry& g = grid();
    // Fixed before the cursor can move, so the lookups below work on the row the key was pressed
    // in.
    int16_t row = static_cast<int16_t>(g.Row());
    if (KeyCode == 13) {
        // Looked up before the cursor goes to the next row, so the row just completed gets its
        // threshold.
        if (layout_ == L::Threshold) Get_Threshold_Value(row);
        // Enter in the last row stays there, and no row is added.
        if (g.Row() < g.Rows() - 1 && g.Col() == lastEntryColumn()) {
            // Widal has one fixed column and the other layouts two, so the cursor is set to the
            // last fixed column, just before the first entry cell.
            g.setCol(layout_ == L::Widal ? 0 : 1);
            g.setRow(g.Row() + 1);
        }
        // Enter stops here, so the ratio of code "59" is interpreted on the other keys only.
        return;
    }
    if (is(session.RequestInfo.Code, "59")) {
        bool changes = false;
        // Uses the text the grid holds at the moment the key goes down.
        const QString word = ratioInterpretation(g.TextMatrix(row, 2), changes);
        if (changes) g.setTextMatrix(row, 3, word);
    } else if (layout_ == L::Threshold) {
        // Each key other than Enter also asks the database for the threshold in this layout.
        Get_Threshold_Value(row);
    }
}

void frmWithCutOff::grdEntry_KeyPress(int& KeyAscii) {
    // Only the ratio column of code "59" is limited to numbers; the other cells must accept words
    // such as POSITIVE.
    if (!is(session.RequestInfo.Code, "59") || grid().Col() != 2) return;
    int16_t key = static_cast<int16_t>(KeyAscii);
    QString allowed = QStringLiteral("1234567890.");
    bool backspace = true;
    // The filter's answer replaces the typed key. It is given the digits, the full stop and leave
    // to pass backspace, without which a wrong digit could not be deleted.
    KeyAscii = core::Filter_Key(key, allowed, backspace);
}

// ---- Header fields --------------------------------------------------------------------------

void frmWithCutOff::txtRemarks_GotFocus() { control("txtRemarks").setHeight(945); }
void frmWithCutOff::txtRemarks_LostFocus() { control("txtRemarks").setHeight(945); }

}  // namespace cutoff_panels
