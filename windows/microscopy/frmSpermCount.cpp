/*
 * Builds the sperm count window, loads a saved result into it, sends the result to the database
 * and prints it. The layout is a list of control entries handed to the SavingWindow constructor,
 * and one field map ties control names to result columns. Fill_Results reads through that map and
 * sendOwnStatements writes through the same one, so a field keeps its place both ways. The summary
 * is put together from the control texts, not from a database row, so it reflects what stands in
 * the window when it is asked for.
 */
#include "windows/microscopy/frmSpermCount.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/SavedHeader.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Constants.h"

namespace microscopy {

namespace {

// Shared by the captions, the layout loop, the field map and the summary loop, so a change here
// also changes which ordinals are loaded and saved.
constexpr int kFindings = 12;
constexpr int kPerColumn = 6;
// Blue sits in the highest of the three colour bytes and red in the lowest, so 0x00800000 is a
// dark blue, not a dark red.
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kDarkBlue = 0x00800000;

const char* const kFindingCaptions[kFindings] = {
    "Color",        "Odor",       "Viscosity",   "Volume",   "Motility",    "Total Cell Count",
    "Normal Cells", "Dead Cells", "Double Head", "Pin Head", "Long Tailed", "Amorphous Forms",
};

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    // The header stands hidden with all it holds: its values are loaded and saved all the same.
    ui::Design d = {
        {"fraHeader", ui::Frame, hidden(ui::at(120, 60, 9540, 1500))},
        f::boldLabel("lblLabels", 0, "Sample Number", 120, 180, 1800, "fraHeader"),
        hidden(f::sampleNumber(ui::at(120, 450, 1800, 315, "fraHeader"))),
        {"fraResultDate", ui::Frame,
         ui::captioned("Date \\ Time Reported", ui::at(2040, 120, 3330, 705, "fraHeader"))},
    };
    f::add(d, f::pickerPair(DatePair::Report, {.left = 120, .top = 30, .container = "fraResultDate"}));
    f::add(
        d,
        f::pickerPair(
            DatePair::Submitted,
            {.left = 5580, .top = 120, .container = "fraHeader", .label = 1, .caption = "Sample Submitted"}));
    f::add(d,
           f::pickerPair(
               DatePair::Finished,
               {.left = 5580, .top = 780, .container = "fraHeader", .label = 2, .caption = "Time Finished"}));
    // Hidden by its own flag as well as by its frame, so showing fraHeader alone would not bring
    // this pair into view.
    f::add(d,
           f::pickerPair(DatePair::LRA,
                         {.left = 2040, .top = 870, .container = "fraHeader", .label = 3, .visible = false}));

    d.push_back(f::boldLabel("lblLabels", 4, "Method", 120, 165, 900));
    d.push_back(f::method(ui::at(1080, 120, 3600, 315)));

    // The hidden header covers tops 60 to 1560, and both the method row and this frame, from 600
    // down, lie in that same area; showing the header would make them overlap.
    d.push_back({"fraResults", ui::Frame, ui::at(120, 600, 9540, 2580)});
    // Fills the left column first, then the right. Finding 7 gets left 4860 and top 180 + 390 * 1
    // = 570, with its text box at 4860 + 1920 = 6780. The sixth row ends at 2130 + 315 = 2445,
    // inside the frame's height of 2580.
    for (int i = 0; i < kFindings; ++i) {
        const int left = i < kPerColumn ? 120 : 4860;
        const int top = 180 + 390 * (i % kPerColumn);
        ui::Entry caption = f::boldLabel("lblResult", i, kFindingCaptions[i], left, top, 1860, "fraResults");
        caption.props = ui::coloured(caption.props, kDarkBlue, kWhite);
        caption.props.height = 315;
        d.push_back(caption);
        d.push_back({"txtResult", i, ui::TextBox, ui::at(left + 1920, top, 2580, 315, "fraResults"),
                     core::enterMovesOn()});
    }
    d.push_back({"fraRemarks", ui::Frame, ui::captioned("REMARKS", ui::at(120, 3240, 9540, 1410))});
    d.push_back({"rtfComments", ui::TextBox, [] {
                     ui::Props p = ui::at(120, 270, 9300, 1020, "fraRemarks");
                     p.multiLine = true;
                     return p;
                 }()});

    d.push_back(f::medTechFrame(ui::at(9840, 60, 1860, 1500)));
    d.push_back(f::verifyButton(f::standardButtons, ui::at(60, 240, 1740, 555, "fraMedTech")));
    d.push_back(f::printButton(f::standardButtons, ui::at(60, 840, 1740, 555, "fraMedTech")));
    d.push_back(f::saveButton(f::flatButtons, ui::at(9900, 1680, 1740, 615)));
    d.push_back(f::exitButton(1, f::flatButtons, ui::at(9900, 4035, 1740, 615)));
    return d;
}

// The saved fields in the save's order: the sample number, the twelve findings at ordinals 1 to
// 12, the remarks.
const core::FieldMap& fields() {
    // Built once, on the first call. The group pairs index i with ordinal i + 1, so txtResult(0)
    // goes with 1 and txtResult(11) with 12, while the remarks go by their column name.
    static const core::FieldMap map = core::FieldMap{{"txtAccNum", "AccessionNum"}}
                                          .group("txtResult", 0, kFindings - 1, 1)
                                          .add({"rtfComments", "Result20"});
    return map;
}

}  // namespace

frmSpermCount::frmSpermCount(core::Session& session)
    : SavingWindow(session, "frmSpermCount", core::frame::borderlessForm(11820, 4770), design()) {}

void frmSpermCount::Fill_Results() {
    ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..lab_getresulthcodes"), {session.RequestInfo.RequestNum});
    // With no saved row the controls keep what they already hold.
    if (rs.RecordCount() == 0) return;
    fields().fill(*this, rs);
    core::fillSavedHeader(*this, rs);
}

QString frmSpermCount::resultSummaryText() {
    QString summary;
    // A finding of blanks alone is skipped, but a kept one goes in untrimmed. With "White" in
    // finding 0, "2 ml" in finding 3 and no remarks, the result is "Color=White; Volume=2 ml;
    // Remarks: ; ". The captions are read from the labels, so a changed caption changes the
    // summary too.
    for (int i = 0; i < kFindings; ++i) {
        const QString text = core::controlText(*this, QStringLiteral("txtResult(%1)").arg(i));
        if (text.trimmed().isEmpty()) continue;
        summary += core::controlText(*this, QStringLiteral("lblResult(%1)").arg(i)) + QLatin1Char('=') +
                   text + QStringLiteral("; ");
    }
    return summary + QStringLiteral("Remarks: ") + core::controlText(*this, QStringLiteral("rtfComments")) +
           QStringLiteral("; ");
}

// The mode, the request, the received and LRA date-times, the sample number, the twelve findings,
// the remarks, the method and the release, untrimmed.
void frmSpermCount::sendOwnStatements(core::Save& save) {
    save.call(QStringLiteral("Laboratory..Lab_Save_SpermCount"), core::savedResultValues(save, fields()));
}

void frmSpermCount::Print_Result() {
    setMousePointer(ui::vbHourglass);
    // The parameters are given without names, so their order, address and then request number, has
    // to match what the report template expects.
    core::runReport({.templateName = QStringLiteral("\\LabPrint_SpermCount.RPT"),
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum}});
    setMousePointer(ui::vbDefault);
}

}  // namespace microscopy
