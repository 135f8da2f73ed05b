/*
 * Builds the stool examination window, fills it from a saved result, saves it and prints it.
 * Loading runs the frame's load first and the pick lists after it. Fill_Results takes the findings
 * through the field map but sets the three date pairs itself, and it hands over to
 * Fill_NewResultDates when the request has no saved row. The save puts its own four leading values
 * in front of the mapped ones, so the order of that list and the order of the map together make up
 * the procedure's arguments.
 */
#include "windows/microscopy/frmStool.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/PickLists.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "suite/combo2002.h"

namespace microscopy {

namespace {

// Six of these belong to the macroscopic frame and two to the microscopic one. The layout loops
// write out 6 and 8 themselves, so a change here has to be carried into them.
constexpr int kFindings = 8;

const ui::FormProps kProps = core::frame::borderlessForm(11595, 5490);

// Indexes 0 to 5 are the macroscopic findings, and 6 and 7 the microscopic ones. The index also
// decides the combo, the tab position and the saved ordinal.
const char* const kFindingCaptions[kFindings] = {"Color",     "Consistency", "Blood",   "Mucus",
                                                 "Parasites", "Occ. Blood",  "RBC/hpf", "WBC/hpf"};

ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    // Adds one caption and its combo to the given frame. All the numbers follow from i: finding 6
    // gets label 16, combo xCbo(6) and tab index 13. The caption sits 30 lower than the combo
    // beside it.
    auto finding = [&](ui::Design& d, int i, const QString& container, int top) {
        d.push_back(f::boldLabel("lblLabels", 10 + i, kFindingCaptions[i], 120, top + 30, 1500, container));
        d.push_back({"xCbo",
                     i,
                     ui::combo2002,
                     {.left = 1680,
                      .top = top,
                      .width = 2850,
                      .height = 315,
                      .container = container,
                      .tabIndex = 7 + i},
                     core::enterMovesOn()});
    };
    ui::Design d = {
        {"fraDates", ui::Frame, {.left = 120, .top = 60, .width = 9600, .height = 1560}},
        f::boldLabel("lblLabels", 0, "Sample Number", 120, 180, 1800, "fraDates"),
        f::sampleNumber(
            {.left = 120, .top = 450, .width = 1800, .height = 315, .container = "fraDates", .tabIndex = 0}),
    };
    f::add(d,
           f::pickerPair(
               DatePair::Submitted,
               {.left = 2100, .top = 180, .container = "fraDates", .label = 1, .caption = "Date Recieved"}));
    f::add(d, f::pickerPair(DatePair::Finished,
                            {.left = 5340, .top = 180, .container = "fraDates", .label = 2}));
    d.push_back({"fraResultDate",
                 ui::Frame,
                 {.caption = "Date \\ Time Reported",
                  .left = 120,
                  .top = 840,
                  .width = 3330,
                  .height = 645,
                  .container = "fraDates"}});
    // The reported moment is shown as saved; no save carries it, so it cannot be changed here.
    ui::Design report =
        f::pickerPair(DatePair::Report, {.left = 120, .top = 0, .container = "fraResultDate"});
    for (ui::Entry& e : report) e.props.enabled = false;
    f::add(d, report);
    // The sample number has tab index 0 and the findings start at 7, which leaves 1 to 6 for the
    // pickers. They are numbered in the order they were added, Submitted, Finished and then
    // Report, so this loop has to run after the last pair has joined the design. The kind is
    // recognised by its address, not by a name.
    int tab = 1;
    for (ui::Entry& e : d)
        if (e.kind == &ui::DatePicker) e.props.tabIndex = tab++;

    d.push_back({"fraSub",
                 0,
                 ui::Frame,
                 {.caption = "MACROSCOPIC", .left = 120, .top = 1680, .width = 4680, .height = 2700}});
    // The sixth row starts at 300 + 390 * 5 = 2250 and ends at 2565, inside the frame's height of
    // 2700.
    for (int i = 0; i < 6; ++i) finding(d, i, "fraSub(0)", 300 + 390 * i);
    d.push_back({"fraSub",
                 1,
                 ui::Frame,
                 {.caption = "MICROSCOPIC", .left = 4920, .top = 1680, .width = 4800, .height = 2700}});
    // Subtracting 6 starts the rows again at the top of the second frame: finding 6 is at 300 and
    // finding 7 at 690. That one ends at 1005, just above the next caption at 1080.
    for (int i = 6; i < 8; ++i) finding(d, i, "fraSub(1)", 300 + 390 * (i - 6));
    // The doubled ampersand shows as a single one; a lone ampersand in a caption would be taken as
    // the mark of an access key.
    d.push_back(f::boldLabel("lblLabels", 20, "Ova && Parasites", 120, 1080, 2400, "fraSub(1)"));
    // Enter moves on from the result without leaving a line break in it.
    d.push_back({"txtResult",
                 ui::TextBox,
                 {.left = 120,
                  .top = 1350,
                  .width = 4560,
                  .height = 1200,
                  .container = "fraSub(1)",
                  .tabIndex = 15,
                  .multiLine = true},
                 core::enterMovesOn()});
    d.push_back({"fraOthers",
                 ui::Frame,
                 {.caption = "OTHERS : ", .left = 120, .top = 4440, .width = 9600, .height = 960}});
    // Last in the explicit tab order, after the ova and parasites at 15. Unlike that box, it is
    // not given the handler that makes Enter move on.
    d.push_back({"rtfOthers",
                 ui::TextBox,
                 {.left = 120,
                  .top = 240,
                  .width = 9360,
                  .height = 630,
                  .container = "fraOthers",
                  .tabIndex = 16,
                  .multiLine = true}});

    d.push_back({"fraAll", ui::Frame, {.left = 9780, .top = 60, .width = 1800, .height = 2520}});
    // Nested in fraAll, so its position counts from that frame, and the two buttons below count
    // from this one in turn. Exit names no container and is placed on the form itself.
    d.push_back(
        f::medTechFrame({.left = 60, .top = 120, .width = 1680, .height = 1500, .container = "fraAll"}));
    d.push_back(
        f::verifyButton(f::standardButtons,
                        {.left = 60, .top = 240, .width = 1560, .height = 555, .container = "fraMedTech"}));
    d.push_back(
        f::printButton(f::standardButtons,
                       {.left = 60, .top = 840, .width = 1560, .height = 555, .container = "fraMedTech"}));
    d.push_back(f::saveButton(
        f::standardButtons, {.left = 60, .top = 1740, .width = 1635, .height = 615, .container = "fraAll"}));
    d.push_back(
        f::exitButton(1, f::standardButtons, {.left = 9840, .top = 4785, .width = 1635, .height = 615}));
    return d;
}

// The saved fields in the save's order: the sample number, the eight findings at ordinals 1 to
// 8, the ova and parasites at 9, the other findings.
const core::FieldMap& fields() {
    // The eight combos take ordinals 1 to 8, so 9 is the next free one for txtResult. Adding a
    // ninth combo would collide with it unless that number moves as well.
    static const core::FieldMap map = core::FieldMap{{"txtAccNum", "AccessionNum"}}
                                          .group("xCbo", 0, kFindings - 1, 1)
                                          .add({"txtResult", 9})
                                          .add({"rtfOthers", "Result20"});
    return map;
}

}  // namespace

frmStool::frmStool(core::Session& session) : SavingWindow(session, "frmStool", kProps, design()) {}

void frmStool::Form_Load() {
    // The frame's load has to come first, since the set-up after it relies on the pickers already
    // being filled.
    loadFrame();
    Init_Stool_Form();
}

// The pickers already hold the server's time (the frame's load); the combos get their lists and
// keep their texts.
void frmStool::Init_Stool_Form() {
    // clearText is left at its default here, whereas the stone window sets it according to the
    // request code.
    core::Load_PickLists(session, *this,
                         {.count = kFindings, .procedure = QStringLiteral("Lab_Load_FecalysisValues")});
}

void frmStool::Fill_Results() {
    ado::Recordset rs =
        core::call(QStringLiteral("LABORATORY..Lab_GetResultHcodes"), {session.RequestInfo.RequestNum});
    // A request without a saved row ends here, before the field map or the saved dates are read.
    if (rs.RecordCount() == 0) return Fill_NewResultDates();
    using core::DatePair;
    fields().fill(*this, rs);
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate");
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    // The Finished pair is loaded from the column "lratime", although the pair and the column have
    // different names. This window has no LRA pair of its own.
    core::setPickerPair(*this, DatePair::Finished, rs, "lratime");
}

// The mode, the request, the received and released date-times, the sample number, the eight
// findings, the ova and parasites and the other findings.
void frmStool::sendOwnStatements(core::Save& save) {
    using core::DatePair;
    // The values carry no names, so their places tell them apart: four here, then the mapped
    // fields, which are the sample number, eight findings, the ova and parasites and the other
    // findings. The list is built by hand because this window has no method field to send.
    QList<com::Variant> values = {save.mode(), session.RequestInfo.RequestNum,
                                  save.dateTime(DatePair::Submitted), save.dateTime(DatePair::Finished)};
    values << fields().values(*this);
    save.call(QStringLiteral("Laboratory..Lab_Save_StoolExam"), values);
}

void frmStool::Print_Result() {
    // This report takes three parameters, with the hospital title ahead of the address and the
    // request number; the sperm count and stone reports are given just the last two.
    core::runReport({.templateName = QStringLiteral("\\LabPrint_StoolExam.RPT"),
                     .parameters = {session.HospitalInfo.HospTitle, session.HospitalInfo.HospAddress,
                                    session.RequestInfo.RequestNum},
                     .caption = QStringLiteral("CYA Result")});
}

}  // namespace microscopy
