/*
 * Puts twelve result layouts into one window as overlapping frames and shows one of them, chosen
 * by session.RequestInfo.intResult. Three tables indexed or keyed by that number drive the rest:
 * resultArea() draws the controls, savedColumns() ties database columns to controls, and kReports
 * names the printout. Form_Load() shows the layout the host asked for; Fill_Results() may replace
 * it with the one stored in the saved row and writes it back to the session, so that saving and
 * printing follow it. A new layout needs an entry in each of the three tables, under the same
 * index.
 */
#include "windows/numeric/frmNormalRange.h"

#include <array>
#include <utility>
#include <vector>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Strings.h"

namespace numeric {

namespace {

constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kBlue = 0x00C00000;  // RGB(0, 0, 192)

// The result area: twelve frames in one place below the header, the fields on rows, in three
// columns (label, result, normal range).
constexpr int kSubLeft = 120, kSubTop = FixedFieldWindow::resultTop, kSubWidth = 8400, kSubHeight = 3600,
              kTallHeight = 4620;
// The three columns span 240 to 2760, 2880 to 4560 and 4800 to 8160 twips, so they stay inside the
// frame width of 8400 without touching.
constexpr int kLabelLeft = 240, kLabelWidth = 2520;
constexpr int kResultLeft = 2880, kResultWidth = 1680;
constexpr int kRangeLeft = 4800, kRangeWidth = 3360;
constexpr int kBoxHeight = 315, kLineHeight = 225;
constexpr int kHeadingTop = 240;
// Rows are 480 twips apart below the headings: row 0 is at 600, row 1 at 1080 and row 4 at 2520.
constexpr int rowTop(int row) { return 600 + row * 480; }

// Gives both the name of a layout's frame and the container its controls are placed in, so the two
// agree.
QString sub(int layout) { return QStringLiteral("fraSub(%1)").arg(layout); }

}  // namespace

namespace {

// A layout's report and the report viewer's title.
struct LayoutReport {
    const char* file;
    const char* title;
};
// The position in this table is the layout index, and its size is the number of layouts that
// hasLayout() and showLayout() work with.
constexpr std::array<LayoutReport, 12> kReports = {{
    {"\\ProthrombinTime.rpt", "Prothrombin Time"},
    {"\\CoombsTest.rpt", "Coomb's Test"},
    {"\\BleedingClottingTime.rpt", "Bleeding and Clotting Time"},
    {"\\NormalRange.rpt", "Normal Range"},
    {"\\NormalRange.rpt", "Normal Range"},
    {"\\NormalRange.rpt", "Normal Range"},
    {"\\NormalRange.rpt", "Normal Range"},
    {"\\NormalRangePanel.rpt", "Normal Range"},
    {"\\NormalRangePanel.rpt", "Normal Range"},
    {"\\NormalRangePanel.rpt", "Normal Range"},
    {"\\NormalRangePanel.rpt", "Normal Range"},
    {"\\NormalRangePanel.rpt", "Normal Range"},
}};

// Guards each use of the index as a table position, since the number comes from the session or
// from a saved row.
bool hasLayout(int layout) { return layout >= 0 && layout < int(kReports.size()); }

// The saved result, one row per request: the save sends the request number, then these columns
// in this order, and the load reads them back into the same controls. A column carries the
// trimmed text of its control in the layouts listed and the empty text in every other layout;
// FormType carries the layout index.
struct SavedColumn {
    const char* column;
    std::vector<std::pair<int, const char*>> fields;  // layout, control
};
// The order here is the parameter order of the save statement: 22 columns after the request number
// make its 23 values. An empty field list marks FormType, which is filled from the layout index
// and not from a control. Patient is the one column with different controls in different layouts;
// the other columns have a single control each, and Fill_Results() relies on that by taking the
// first entry.
const std::vector<SavedColumn>& savedColumns() {
    static const std::vector<SavedColumn> columns = {
        {"Patient",
         {{0, "txtResult(1)"},
          {1, "txtResult(14)"},
          {3, "txtResult(21)"},
          {4, "txtResult(23)"},
          {5, "txtResult(24)"},
          {6, "txtResult(12)"},
          {7, "txtResult(10)"},
          {11, "txtResult(39)"}}},
        {"Control", {{0, "txtResult(2)"}}},
        {"Activity", {{0, "txtResult(3)"}}},
        {"INR", {{0, "txtResult(4)"}}},
        {"Report", {{0, "txtResult(0)"}}},
        {"Direct", {{1, "cboDirect"}}},
        {"Indirect", {{1, "cboIndirect"}}},
        {"Bleeding", {{2, "txtResult(18)"}}},
        {"Clotting", {{2, "txtResult(19)"}}},
        {"FormType", {}},
        {"TUptake", {{8, "txtResult(11)"}}},
        {"T3", {{8, "txtResult(13)"}}},
        {"T4", {{8, "txtResult(20)"}}},
        {"FTI", {{8, "txtResult(25)"}}},
        {"PBI", {{8, "txtResult(27)"}}},
        {"TSH", {{8, "txtResult(29)"}}},
        {"FT4", {{8, "txtResult(31)"}}},
        {"LH", {{9, "txtResult(38)"}}},
        {"FSH", {{9, "txtResult(37)"}}},
        {"Prolactin", {{9, "txtResult(36)"}}},
        {"TotalPSA", {{10, "txtResult(32)"}}},
        {"FreePSA", {{10, "txtResult(34)"}}},
    };
    return columns;
}

bool isPatient(const SavedColumn& c) { return QLatin1String(c.column) == QLatin1String("Patient"); }

// Gives the control that feeds a column in one layout, or null if the layout has none. Patient
// gives txtResult(21) in layout 3 and null in layout 2, which has no patient field. Callers must
// test for null.
const char* fieldOf(const SavedColumn& c, int layout) {
    for (const auto& [l, control] : c.fields)
        if (l == layout) return control;
    return nullptr;
}

// The design of the result area, layout by layout.
ui::Design resultArea() {
    const ui::Events enter = core::enterMovesOn();
    ui::Design d;
    // The label number runs on through all layouts, because the labels share one control array and
    // each index may be used once.
    int nextLabel = 40;  // lblLabels(9) and (30) to (32) are the header's
    auto frame = [&](int layout, int height = kSubHeight) {
        d.emplace_back("fraSub", layout, ui::Frame,
                       ui::Props{.left = kSubLeft, .top = kSubTop, .width = kSubWidth, .height = height});
    };
    auto label = [&](int layout, const QString& caption, int left, int top, int width, bool bold = false) {
        d.emplace_back("lblLabels", nextLabel++, ui::Label,
                       ui::Props{.caption = caption,
                                 .left = left,
                                 .top = top,
                                 .width = width,
                                 .height = kLineHeight + 30,
                                 .container = sub(layout),
                                 .fontBold = bold});
    };
    // Layout 7 passes its own heading and position, as its table of normal values needs more width
    // than the usual range column.
    auto headings = [&](int layout, const char* range = "NORMAL RANGE", int rangeLeft = kRangeLeft) {
        label(layout, "RESULT", kResultLeft, kHeadingTop, kResultWidth, true);
        label(layout, range, rangeLeft, kHeadingTop, kRangeWidth, true);
    };
    auto rowLabel = [&](int layout, const QString& caption, int top) {
        label(layout, caption, kLabelLeft, top + 45, kLabelWidth, true);
    };
    // Text box numbers are given by hand, not counted, because savedColumns() refers to them by
    // name. Changing one here without changing it there cuts the field off from its column.
    auto entry = [&](int layout, int index, int top, int left = kResultLeft, int width = kResultWidth) {
        d.emplace_back(
            "txtResult", index, ui::TextBox,
            ui::Props{
                .left = left, .top = top, .width = width, .height = kBoxHeight, .container = sub(layout)},
            enter);
    };
    // A reference text: a box with its preset text, never saved, passed over by Tab.
    auto reference = [&](int layout, int index, const QString& text, int top, int lines = 1,
                         bool locked = false) {
        // A box of two lines is 315 + 375 = 690 twips high, more than the row distance of 480, so
        // the row under it has to stay empty. Reference boxes share the txtResult array with the
        // entry fields, so their numbers must differ from those too.
        d.emplace_back("txtResult", index, ui::TextBox,
                       ui::Props{.text = text,
                                 .left = kRangeLeft,
                                 .top = top,
                                 .width = kRangeWidth,
                                 .height = kBoxHeight + (lines - 1) * 375,
                                 .container = sub(layout),
                                 .locked = locked,
                                 .tabStop = false,
                                 .multiLine = lines > 1},
                       enter);
    };
    // A row of one value with its normal range in a box.
    auto single = [&](int layout, const QString& caption, int index, int row, int rangeIndex,
                      const QString& range, int lines = 1) {
        // The label, entry and range of a row share one top, so a row can be moved by changing its
        // row number alone.
        rowLabel(layout, caption, rowTop(row));
        entry(layout, index, rowTop(row));
        reference(layout, rangeIndex, range, rowTop(row), lines);
    };
    // Reference lines as labels, one under the other.
    auto rangeLines = [&](int layout, const QStringList& texts, int top, int left = kRangeLeft,
                          int width = kRangeWidth) {
        // Lines follow each other at 225 twips; six lines starting at 645 end with one at 1770.
        for (const QString& text : texts) {
            label(layout, text, left, top, width);
            top += kLineHeight;
        }
    };

    // 0: prothrombin time.
    frame(0);
    d.emplace_back("lblLabels", nextLabel++, ui::Label,
                   ui::Props{.caption = "Report",
                             .left = kLabelLeft,
                             .top = kHeadingTop,
                             .width = 1080,
                             .height = kBoxHeight,
                             .container = sub(0),
                             .alignment = 2,
                             .fontBold = true,
                             .foreColor = kWhite,
                             .backColor = kBlue});
    // The report line runs from 1440 over 8400 - 240 - 1200 - 240 = 6720 twips, which leaves a
    // margin of 240 at the right edge of the frame.
    entry(0, 0, kHeadingTop, kLabelLeft + 1200, kSubWidth - kLabelLeft - 1200 - 240);
    {
        // The shift equals one row, so the headings move from 240 to 720 and the values use rows 1
        // to 4 in place of 0 to 3.
        const int shift = 480;  // the column headings and rows sit below the report line
        label(0, "RESULT", kResultLeft, kHeadingTop + shift, kResultWidth, true);
        label(0, "NORMAL RANGE", kRangeLeft, kHeadingTop + shift, kRangeWidth, true);
        single(0, "Patient", 1, 1, 5, "12 - 14 seconds");
        single(0, "Control", 2, 2, 6, "10 - 14 seconds (verify)");
        single(0, "% Activity", 3, 3, 7, "70 - 120%");
        single(0, "INR", 4, 4, 8, "< 1.2");
    }

    // 1: Coombs test; the patient box is hidden but saved.
    frame(1);
    headings(1);
    for (const auto& [caption, combo, row, index] :
         {std::tuple{"DIRECT COOMB'S TEST", "cboDirect", 0, 15},
          std::tuple{"INDIRECT COOMB'S TEST", "cboIndirect", 1, 17}}) {
        rowLabel(1, caption, rowTop(row));
        // Both combo boxes have names of their own and no index, matching the entries for Direct
        // and Indirect in savedColumns().
        d.emplace_back(combo, ui::ComboBox,
                       ui::Props{.left = kResultLeft,
                                 .top = rowTop(row),
                                 .width = kResultWidth,
                                 .height = kBoxHeight,
                                 .container = sub(1),
                                 .items = {"NEGATIVE", "POSITIVE"}});
        reference(1, index, "NEGATIVE", rowTop(row), 1, true);
    }
    d.emplace_back("lblLabels", nextLabel++, ui::Label,
                   ui::Props{.caption = "PATIENT",
                             .left = kLabelLeft,
                             .top = rowTop(2) + 45,
                             .width = kLabelWidth,
                             .height = kLineHeight + 30,
                             .container = sub(1),
                             .visible = false,
                             .fontBold = true});
    // The box is created although it is invisible, because savedColumns() names it as the patient
    // control of layout 1, and both load and save look it up by that name.
    d.emplace_back("txtResult", 14, ui::TextBox,
                   ui::Props{.left = kResultLeft,
                             .top = rowTop(2),
                             .width = kResultWidth,
                             .height = kBoxHeight,
                             .container = sub(1),
                             .visible = false},
                   enter);

    // 2: bleeding and clotting time.
    frame(2);
    headings(2);
    single(2, "PATIENT'S BLEEDING TIME", 18, 0, 22,
           "1-7 min (Ivy Method)        \n2.3 min - 9.5 min (Simplate)", 2);
    // Row 2, not row 1: the two-line range above reaches from 600 to 1290 and would cover a box at
    // 1080.
    single(2, "PATIENT'S CLOTTING TIME", 19, 2, 16, "7-15 min (Lee-White Method)");

    // 3 to 6: one value with its normal range.
    frame(3);
    headings(3);
    single(3, "Patient", 21, 0, 26, "Adult: 0 - 200 IU/ml\n6 - 14 yrs.: 0 - 250 IU/ml", 2);
    frame(4);
    headings(4);
    single(4, "Patient", 23, 0, 28, "3% - 6%");
    frame(5);
    headings(5);
    single(5, "Patient", 24, 0, 30, "0 - 31.3 U/ml");
    frame(6);
    headings(6);
    single(6, "Patient", 12, 0, 9, "0.00 - 15.00 ng/ml");

    // 7: HCG, with normal values by weeks, months and trimester.
    frame(7);
    headings(7, "NORMAL VALUES :", 4320);
    rowLabel(7, "B- HCG", rowTop(0));
    entry(7, 10, rowTop(0));
    label(7, "mIU/ml", kResultLeft + kResultWidth + 60, rowTop(0) + 45, 660);
    {
        const std::array<std::array<const char*, 3>, 8> table = {{
            {"0 - 1", "weeks", "0 - 50"},
            {"1 - 2", "weeks", "40 - 300"},
            {"2 - 3", "weeks", "100 - 1,000"},
            {"3 - 4", "weeks", "500 - 6,000"},
            {"1 - 2", "months", "5,000 - 6,000"},
            {"2 - 3", "months", "10,000 - 100,000"},
            {"2nd", "trimester =", "3,000 - 50,000"},
            {"3rd", "trimester =", "1,000 - 50,000"},
        }};
        // The lines are 270 twips apart; the eighth stands at 1080 + 7 * 270 = 2970 and ends at
        // 3225, inside the frame height of 3600.
        int top = rowTop(1);
        for (const auto& [span, unit, value] : table) {
            label(7, span, 4320, top, 540);
            label(7, unit, 4920, top, 1020);
            label(7, value, 6000, top, 1440);
            label(7, "mIU/ml", 7500, top, 660);
            top += kLineHeight + 45;
        }
    }

    // 8: thyroid panel; the subscripts stand beside their labels.
    frame(8);
    headings(8);
    {
        const std::array<std::tuple<const char*, int, const char*>, 7> rows = {{
            {"T-Uptake", 11, "0.72     -     1.24   units"},
            {"Total T", 13, "0.8       -     2.0     ng/ml"},
            {"Total T", 20, "4.66     -     9.32   ug/dl"},
            {"FTI", 25, "5.0       -     12.0   ug/dl"},
            {"PBI", 27, "4.0       -     8.0     ug/dl"},
            {"TSH", 29, "0.25     -     5.0     uIU/ml"},
            {"FT", 31, "0.71     -    1.85    ng/dl"},
        }};
        int top = rowTop(0);
        for (const auto& [caption, index, range] : rows) {
            rowLabel(8, caption, top);
            entry(8, index, top);
            label(8, range, kRangeLeft, top + 45, kRangeWidth);
            // Seven rows do not fit at the usual distance: the last would start at 3480 and end at
            // 3795, below the frame's 3600. At 420 it starts at 3120 and ends at 3435.
            top += 420;
        }
        // The row argument counts in the steps of 420 used above, so that distance has to be
        // changed in both places. Row 1 puts the subscript at 600 + 420 + 150 = 1170, slightly
        // below its label's text.
        auto subscript = [&](const char* name, const char* caption, int left, int row) {
            d.emplace_back(name, ui::Label,
                           ui::Props{.caption = caption,
                                     .left = left,
                                     .top = rowTop(0) + row * 420 + 150,
                                     .width = 150,
                                     .height = 195,
                                     .container = sub(8),
                                     .fontSize = 6,
                                     .fontBold = true});
        };
        subscript("Label1", "3", kLabelLeft + 570, 1);
        subscript("Label2", "4", kLabelLeft + 570, 2);
        subscript("Label3", "4", kLabelLeft + 270, 6);
    }

    // 9: LH, FSH and prolactin, in a taller frame.
    frame(9, kTallHeight);
    headings(9);
    {
        int top = rowTop(0);
        const std::array<std::tuple<const char*, int, QStringList>, 3> rows = {{
            {"LH",
             38,
             {"Male                        : 2 - 12             mIU/ml",
              "Female                    :", "  Follicular Phase     : 1 - 18             mIU/ml",
              "  Mid-Cycle Peak     : 24 - 105         mIU/ml",
              "  Luteal Phase         : 2 - 13             mIU/ml",
              "  Post Menopausal  : 15 - 62           mIU/ml"}},
            {"FSH",
             37,
             {"Male                        : 1 - 8               mIU/ml",
              "Female                    :", "  Follicular Phase     : 4 - 13             mIU/ml",
              "  Mid-Cycle Peak     : 5 - 22             mIU/ml",
              "  Luteal Phase         : 2 - 13             mIU/ml",
              "  Post Menopausal  : 20 - 138         mIU/ml"}},
            {"PROLACTIN",
             36,
             {"Male                        : 1.61 - 18.77  ng/ml",
              "Female                    : 1.39 - 24.20  ng/ml"}},
        }};
        for (const auto& [caption, index, ranges] : rows) {
            rowLabel(9, caption, top);
            entry(9, index, top);
            rangeLines(9, ranges, top + 45);
            // The next row depends on how many range lines this one has: six lines take 6 * 225 +
            // 240 = 1590 twips, so adding a line moves the rows below it down.
            top += int(ranges.size()) * kLineHeight + 240;
        }
    }

    // 10: PSA.
    frame(10);
    headings(10);
    single(10, "TOTAL PSA", 32, 0, 33, "0.00 - 4.00 ng/ml");
    single(10, "FREE PSA", 34, 1, 35, "0.000 - 0.934 ng/ml");

    // 11: one value with the adult ranges below it, too wide for the range column.
    frame(11);
    label(11, "RESULT", kResultLeft, kHeadingTop, kResultWidth, true);
    rowLabel(11, "PATIENT", rowTop(0));
    entry(11, 39, rowTop(0));
    label(11, "NORMAL RANGE", kLabelLeft, rowTop(1) + 45, kLabelWidth, true);
    // The lines start at 1080 + 45 + 225 + 75 = 1425, below their heading, and use nearly the
    // whole frame, from 480 over 7680 twips.
    rangeLines(
        11,
        {"ADULT MALES (18-30 YRS.) : 18.7 - 323.0 ng/ml", "ADULT MALES (31-60 YRS.) : 16.4 - 293.9 ng/ml",
         "ADULT FEMALES (PREMENOPAUSAL) : 6.9 - 282.5 ng/ml",
         "ADULT FEMALES (POSTMENOPAUSAL) : 14.0 - 233.1 ng/ml"},
        rowTop(1) + 45 + kLineHeight + 75, kLabelLeft + 240, kSubWidth - kLabelLeft - 480);
    return d;
}

}  // namespace

// The height is taken from the tallest layout, 1920 + 4620 + 120 = 6660, so the window need not
// change its size when another layout is shown.
frmNormalRange::frmNormalRange(core::Session& session)
    : FixedFieldWindow(
          session, "frmNormalRange",
          {.releasedCaption = "Date Released", .sampleFields = true, .height = kSubTop + kTallHeight + 120},
          resultArea()) {}

// The base load runs first, and the visibility of the header fields and result frames is set after
// it. Layouts 0 and 3 are the ones that show the sample fields.
void frmNormalRange::Form_Load() {
    loadFrame();
    const int layout = session.RequestInfo.intResult;
    for (const QString& name : sampleFields()) control(name).setVisible(layout == 0 || layout == 3);
    showLayout(layout);
}

// Hides eleven frames and shows one, which is needed because all twelve lie in the same place. It
// changes visibility only; text in a hidden frame stays.
void frmNormalRange::showLayout(int layout) {
    for (int i = 0; i < int(kReports.size()); ++i) control(sub(i)).setVisible(i == layout);
}

// A saved result brings its own layout; the header fields stay as the host's layout set them.
void frmNormalRange::Fill_Results() {
    // The header is loaded even if no result has been saved yet. In that case the layout and the
    // boxes stay as Form_Load() and the design left them.
    core::Load_Result_Header();
    const ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..Lab_GetResultNormalRange"), {session.RequestInfo.RequestNum});
    if (rs.RecordCount() > 0) {
        // A row saved without a layout reads as layout 0, as a NULL number reads as 0.
        const com::Variant formType = rs("FormType");
        // A reference, not a copy: the assignment below changes the session's layout, so save(),
        // sendOwnStatements() and Print_Result() later work with the layout of the saved row and
        // not with the one the host passed.
        int16_t& layout = session.RequestInfo.intResult;
        layout = formType.isNull() ? int16_t(0) : formType.toInteger();
        showLayout(layout);
        for (const SavedColumn& c : savedColumns()) {
            if (c.fields.empty()) continue;  // the layout, read above
            // The patient value goes to the new layout's patient field; every other value to its
            // one field, whatever the layout.
            const char* field = isPatient(c) ? fieldOf(c, layout) : c.fields.front().second;
            // The field is null when the saved layout has no patient box, as in layouts 2, 8, 9
            // and 10, and the value is then passed over. The other values are written even into
            // hidden frames, where the next save ignores them.
            if (field) core::setControlText(*this, field, core::fieldText(rs, c.column));
        }
    }
}

// A layout index the window has no frame for saves nothing, so no save is reported that stored
// no result.
bool frmNormalRange::save() {
    // The check stands before the base save, so a refused layout leads to a message and a false
    // result and no statement is sent.
    const int layout = session.RequestInfo.intResult;
    if (!hasLayout(layout)) {
        ui::MsgBox(QStringLiteral("This examination has no result layout (layout %1).").arg(layout),
                   ui::vbInformation);
        return false;
    }
    return SavingWindow::save();
}

// Sends the same number of values whatever the layout, because the procedure takes them by
// position. In layout 2 these are the request number, the two times from txtResult(18) and
// txtResult(19) in their places, "2" for FormType and empty texts for the rest. Leaving out a
// value that does not apply would shift those after it into wrong columns.
void frmNormalRange::sendOwnStatements(core::Save& save) {
    const int layout = session.RequestInfo.intResult;
    QList<com::Variant> values = {session.RequestInfo.RequestNum};
    for (const SavedColumn& c : savedColumns()) {
        if (c.fields.empty()) {
            values << QString::number(layout);
        } else if (const char* field = fieldOf(c, layout)) {
            // The text is read from the control at this moment, so it includes edits made since
            // the result was loaded.
            values << vb::Trim(core::controlText(*this, field));
        } else {
            values << QString();
        }
    }
    save.call(QStringLiteral("LAB_Save_ResultNormalRange"), values);
}

void frmNormalRange::Print_Result() {
    const int layout = session.RequestInfo.intResult;
    // Without this test an unknown layout would index past the end of kReports. Nothing is printed
    // then, and no message appears.
    if (!hasLayout(layout)) return;
    const LayoutReport& report = kReports[size_t(layout)];
    core::runReport({.templateName = QString::fromLatin1(report.file),
                     .parameters = {session.RequestInfo.RequestNum},
                     .caption = QString::fromLatin1(report.title)});
}

}  // namespace numeric
