/*
 * Builds the urinalysis window from one flat list of controls and moves texts between those
 * controls, the saved result row and the save procedure. Form_Load sets up the frame, the pick
 * lists and the reagents, then the focus order. Fill_Results shows a saved row through the field
 * map or, when the request has none, only the reference ranges for the patient's sex.
 * sendOwnStatements reads the same boxes back by name and index, so hidden boxes and pickers carry
 * values just as visible ones do. The index tables at the top tie placing, focus order and range
 * columns together and have to change together.
 */
#include "windows/microscopy/frmUrinalysis.h"

#include <cmath>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/PickLists.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "suite/combo2002.h"
#include "windows/microscopy/frmUrinalysisRefRange.h"

namespace microscopy {

namespace {

// Indexes run from 0, so xCbo ends at 20, xcboHPF at 10 and xcboRR at 9. The counts drive the
// layout, the field map and the value list of the save: one more hpf box would take ordinal 44 in
// the field map, where the ranges start.
constexpr int kFindings = 21;
constexpr int kHpfBoxes = 11;
constexpr int kRanges = 10;
constexpr int kWidth = 15870, kHeight = 7500;
constexpr int kBox = 315;

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight);

// Entry i labels xCbo(i), so this order is that of the saved findings, not that on the screen.
const char* const kCaptions[kFindings] = {
    "Color : ",
    "Transparency : ",
    "pH : ",
    "Spec. Gravity : ",
    "Leukocyte : ",
    "Nitrite : ",
    "Urobilinogen : ",
    "Glucose : ",
    "Protein: ",
    "Blood : ",
    "Ketone: ",
    "Bilirubin : ",
    "Casts : ",
    "RBC : ",
    "Epithelial Cells : ",
    "Amorphous Materials : ",
    "Crystals : ",
    "Bacteria : ",
    "Mucus Threads: ",
    "Yeast Cells : ",
    "Pus Cells : ",
};

// Where each finding stands: its frame and its row there (the microscopic frame has two columns).
struct Place {
    // The frame's name with its index in brackets, exactly as the frame is declared in design().
    const char* frame;
    // 0 is the left column and 1 the right one, 7620 further on; only fraSub(5) uses 1.
    int column;
    int row;
};
// Crystals, xCbo(16), is column 1, row 3 of fraSub(5): left 240 + 7620 = 7860, top 480 + 3 * 600 =
// 2280, and its combo starts at 7860 + 2760 = 10620.
const Place kPlaces[kFindings] = {
    {"fraSub(0)", 0, 0}, {"fraSub(0)", 0, 1}, {"fraSub(0)", 0, 2}, {"fraSub(0)", 0, 3}, {"fraSub(0)", 0, 4},
    {"fraSub(0)", 0, 5}, {"fraSub(1)", 0, 0}, {"fraSub(1)", 0, 1}, {"fraSub(1)", 0, 2}, {"fraSub(1)", 0, 3},
    {"fraSub(1)", 0, 4}, {"fraSub(1)", 0, 5}, {"fraSub(5)", 1, 2}, {"fraSub(5)", 0, 0}, {"fraSub(5)", 0, 2},
    {"fraSub(5)", 0, 3}, {"fraSub(5)", 1, 3}, {"fraSub(5)", 0, 4}, {"fraSub(5)", 1, 0}, {"fraSub(5)", 1, 1},
    {"fraSub(5)", 0, 1},
};

// The focus order of the findings after xCbo(11).
const int kMicroscopicOrder[] = {13, 20, 14, 15, 17, 18, 19, 12, 16};

// Nine captions for eleven boxes: xcboHPF(9) and xcboHPF(10) stand in another frame and get no
// label.
const char* const kHpfCaptions[9] = {"RBC : ",         "PUS Cells : ",     "Epithelial Cells : ",
                                     "Renal Cells : ", "Mucus Threads : ", "Bacteria : ",
                                     "Others : ",      "WBC : ",           "CAST : "};
// The hpf box beside each of the reference-range boxes 5 to 9.
const int kRangeBeside[5] = {7, 0, 2, 8, 5};

// The columns of the reference-range table filling xcboRR(i), male and female.
struct RangeColumns {
    // The number n in the field name RefRange<n>, not an ordinal in the row.
    int male;
    int female;
};
// Boxes 0 to 4 take columns 11 to 20, the /ul rows of the range editor, and boxes 5 to 9 take
// columns 1 to 10, the /hpf rows. Box 5 stands beside the WBC count and reads RefRange3 for a male
// and RefRange4 for a female, which is the editor's row "WBC ( /hpf )". A changed row order in the
// editor has to be followed here.
const RangeColumns kRangeColumns[kRanges] = {{13, 14}, {11, 12}, {17, 18}, {19, 20}, {15, 16},
                                             {3, 4},   {1, 2},   {7, 8},   {9, 10},  {5, 6}};

// These three build the name of one control array element, such as xCbo(13). They share one
// signature because texts() takes them as function pointers.
QString cbo(int i) { return QStringLiteral("xCbo(%1)").arg(i); }
QString hpf(int i) { return QStringLiteral("xcboHPF(%1)").arg(i); }
QString range(int i) { return QStringLiteral("xcboRR(%1)").arg(i); }

// Containers are linked by name only, so a frame that is renamed here must be renamed in each
// entry that names it, and in kPlaces.
ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    const ui::Events enter = core::enterMovesOn();
    const f::ButtonStyle buttons = f::flatButtons;
    auto label = [](QString name, int index, QString caption, int left, int top, int width, QString container,
                    bool visible = true) {
        return ui::Entry(std::move(name), index, ui::Label,
                         {.caption = std::move(caption),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = 255,
                          .container = std::move(container),
                          .visible = visible,
                          .fontBold = true});
    };
    auto frame = [](QString name, int index, QString caption, ui::Props props) {
        props.caption = std::move(caption);
        props.fontBold = true;
        return ui::Entry(std::move(name), index, ui::Frame, std::move(props));
    };
    ui::Design d = {
        {"Frame5", ui::Frame, {.left = 0, .top = 0, .width = kWidth, .height = 960}},
        label("lblLabels", 0, "  Sample Number", 120, 180, 1800, "Frame5"),
        f::sampleNumber({.left = 120, .top = 480, .width = 1800, .height = kBox, .container = "Frame5"}),
        label("lblLabels", 1, "Method: ", 2040, 180, 1200, "Frame5"),
        f::method({.left = 2040, .top = 480, .width = 3600, .height = kBox, .container = "Frame5"}),
    };
    // The three picker pairs and Frame1 share one spot and start hidden. Fill_Results still sets
    // them, and the save sends the received, LRA and released times from them, so they can't be
    // dropped as unused.
    f::add(d, f::pickerPair(DatePair::Submitted, {.left = 11400,
                                                  .top = 60,
                                                  .container = "Frame5",
                                                  .label = 2,
                                                  .caption = "  Date Received",
                                                  .visible = false}));
    f::add(d, f::pickerPair(DatePair::LRA, {.left = 11400,
                                            .top = 60,
                                            .container = "Frame5",
                                            .label = 3,
                                            .caption = "LRA Logbook Time",
                                            .visible = false}));
    f::add(d, f::pickerPair(DatePair::Finished, {.left = 11400,
                                                 .top = 60,
                                                 .container = "Frame5",
                                                 .label = 4,
                                                 .caption = "  Date Released",
                                                 .visible = false}));
    d.push_back(frame("Frame1", -1, "Date \\ Time Reported",
                      {.left = 11400,
                       .top = 60,
                       .width = 3300,
                       .height = 840,
                       .container = "Frame5",
                       .visible = false,
                       .enabled = false}));
    d.push_back(f::datePicker(
        DatePair::Report, {.left = 120, .top = 360, .width = 1500, .height = kBox, .container = "Frame1"}));
    d.push_back(f::timePicker(
        DatePair::Report, {.left = 1650, .top = 360, .width = 1530, .height = kBox, .container = "Frame1"}));

    // A child picks its tab through the container name: plain sstbMain is the first tab,
    // sstbMain(1) the second and sstbMain(2) the third.
    d.push_back({"sstbMain",
                 ui::SSTab,
                 {.left = 120,
                  .top = 1080,
                  .width = kWidth - 240,
                  .height = 5160,
                  .items = {"Screen &1", "Screen &2", "Screen &3"},
                  .fontBold = true}});
    // Screen 1: the physical and the chemical examination, six findings each.
    d.push_back({"fraMain",
                 ui::Frame,
                 {.left = 120,
                  .top = 480,
                  .width = kWidth - 480,
                  .height = 4560,
                  .container = "sstbMain",
                  .borderStyle = 0}});
    d.push_back(frame("fraSub", 0, "PHYSICAL EXAMINATION",
                      {.left = 120, .top = 120, .width = 7440, .height = 4320, .container = "fraMain"}));
    d.push_back(frame("fraSub", 1, "CHEMICAL EXAMINATION",
                      {.left = 7710, .top = 120, .width = 7440, .height = 4320, .container = "fraMain"}));
    // Screen 2: the microscopic examination in two columns, and the hidden hpf panel.
    d.push_back(frame("fraSub", 5, "MICROSCOPIC EXAMINATION",
                      {.left = 120,
                       .top = 480,
                       .width = kWidth - 480,
                       .height = 4560,
                       .container = "sstbMain(1)",
                       .borderStyle = 0}));
    // This panel starts at the same corner of the same tab as fraSub(5). Its boxes are filled and
    // saved even while the panel is hidden.
    d.push_back(frame("fraSub", 2, "MICROSCOPIC EXAMINATION ( /hpf )",
                      {.left = 120,
                       .top = 480,
                       .width = 7440,
                       .height = 4440,
                       .container = "sstbMain(1)",
                       .visible = false}));
    d.push_back({"cmdUpdateRefRange",
                 ui::Button,
                 {.caption = "Update Urinalysis Reference Range",
                  .left = 7800,
                  .top = 4560,
                  .width = 3600,
                  .height = 435,
                  .container = "sstbMain(1)",
                  .visible = false},
                 {.Click = &frmUrinalysis::cmdUpdateRefRange_Click}});
    // Screen 3: the remarks, and two hidden frames.
    d.push_back(
        frame("Frame6", -1, "REMARKS",
              {.left = 120, .top = 480, .width = kWidth - 480, .height = 4560, .container = "sstbMain(2)"}));
    // A plain multi-line text box despite the prefix of its name; its text is the field result22
    // of the saved row.
    d.push_back({"rtfComments",
                 ui::TextBox,
                 {.left = 120,
                  .top = 300,
                  .width = kWidth - 720,
                  .height = 4140,
                  .container = "Frame6",
                  .multiLine = true}});
    d.push_back(frame("Frame2", 0, "CASTS",
                      {.left = 120,
                       .top = 480,
                       .width = 3000,
                       .height = 1200,
                       .container = "sstbMain(2)",
                       .visible = false}));
    d.push_back(frame("Frame2", 1, "CRYSTALS",
                      {.left = 3240,
                       .top = 480,
                       .width = 3000,
                       .height = 1200,
                       .container = "sstbMain(2)",
                       .visible = false}));

    // Declared in their focus order, which Tab then follows.
    QList<int> findings;
    for (int i = 0; i <= 11; ++i) findings << i;
    // This walks down the left column and then the right one: 13, 20, 14, 15, 17, then 18, 19, 12,
    // 16. Plain index order would jump back and forth between the columns.
    for (int i : kMicroscopicOrder) findings << i;
    for (int i : findings) {
        const Place& p = kPlaces[i];
        const int left = 240 + p.column * 7620, top = 480 + p.row * 600;
        // The finding labels take indexes 20 to 40 of lblLabels, clear of the header labels 0 to
        // 4.
        d.push_back(label("lblLabels", 20 + i, kCaptions[i], left, top + 45, 2700, p.frame));
        d.push_back({"xCbo",
                     i,
                     ui::combo2002,
                     {.left = left + 2760, .top = top, .width = 4200, .height = kBox, .container = p.frame},
                     {.KeyDown = &frmUrinalysis::xCbo_KeyDown}});
    }
    const ui::Events hpfKeys{.KeyPress = &frmUrinalysis::xcboHPF_KeyPress};
    for (int i = 0; i < 9; ++i) {
        const int top = 360 + i * 420;
        d.push_back(label("lblHPF", i, kHpfCaptions[i], 240, top + 45, 2400, "fraSub(2)"));
        d.push_back({"xcboHPF",
                     i,
                     ui::TextBox,
                     {.left = 2700, .top = top, .width = 1800, .height = kBox, .container = "fraSub(2)"},
                     hpfKeys});
    }
    // These two take counts per microlitre: Return in box 9 fills box 7, and Return in box 10
    // fills box 8. They open a row at the foot of fraSub(5), at 240 and 2160, which the first five
    // range boxes continue from 4080 at the same step of 1920.
    for (int i : {9, 10})
        d.push_back({"xcboHPF",
                     i,
                     ui::TextBox,
                     {.left = 240 + (i - 9) * 1920,
                      .top = 3960,
                      .width = 1800,
                      .height = kBox,
                      .container = "fraSub(5)",
                      .visible = false},
                     hpfKeys});
    // Disabled, so the user can't type here: the text comes from the range table or the saved row
    // and goes out again with the save.
    for (int i = 0; i < 5; ++i)
        d.push_back({"xcboRR",
                     i,
                     ui::TextBox,
                     {.left = 4080 + i * 1920,
                      .top = 3960,
                      .width = 1800,
                      .height = kBox,
                      .container = "fraSub(5)",
                      .visible = false,
                      .enabled = false}});
    // xcboRR(5) belongs beside box 7, so its top is 360 + 7 * 420 = 3300, the same as that box
    // gets in the hpf loop. A new row step there has to be repeated here.
    for (int i = 5; i < kRanges; ++i)
        d.push_back({"xcboRR",
                     i,
                     ui::TextBox,
                     {.left = 4620,
                      .top = 360 + kRangeBeside[i - 5] * 420,
                      .width = 2640,
                      .height = kBox,
                      .container = "fraSub(2)",
                      .enabled = false}});

    // The buttons, and the hidden frame with the second print button and the clerk frame.
    d.push_back({"Frame3", ui::Frame, {.left = 0, .top = 6300, .width = kWidth, .height = 1200}});
    auto button = [](int left) {
        return ui::Props{
            .left = left, .top = 180, .width = 1800, .height = 900, .container = "Frame3", .fontBold = true};
    };
    d.push_back(f::verifyButton(buttons, button(120)));
    d.push_back(f::printButton(buttons, button(2040)));
    d.push_back(f::saveButton(buttons, button(3960)));
    d.push_back(f::exitButton(0, buttons, button(5880), false));
    d.push_back(
        {"Frame4", ui::Frame, {.left = 8040, .top = 6360, .width = 3600, .height = 1020, .visible = false}});
    d.push_back(
        f::savePrintButton({.left = 120, .top = 240, .width = 1500, .height = 615, .container = "Frame4"}));
    d.push_back(
        f::medTechFrame({.left = 1740, .top = 120, .width = 1740, .height = 840, .container = "Frame4"}));
    return d;
}

const reagents::PanelConfig kPanel = {.label = {5880, 165, 2400, 285}, .combo = {5880, 480, 4800, kBox}};

// The saved row: the findings at ordinals 1 to 21, the hpf boxes at 33 to 43 and the ranges at 44
// to 53; the remarks by name.
const core::FieldMap& fields() {
    // Built on the first call and shared afterwards. The last number of a group is the ordinal of
    // its first box, so xcboHPF(10) is at 33 + 10 = 43, directly before xcboRR(0) at 44.
    static const core::FieldMap map = core::FieldMap{}
                                          .group("xCbo", 0, kFindings - 1, 1)
                                          .add({"rtfComments", "result22"})
                                          .group("xcboHPF", 0, kHpfBoxes - 1, 33)
                                          .group("xcboRR", 0, kRanges - 1, 44);
    return map;
}

// Gives one text per index, empty boxes included. The save passes values by position, so leaving
// out an empty box would shift all that follow.
QList<com::Variant> texts(ui::Form& w, QString (*name)(int), int count) {
    QList<com::Variant> out;
    for (int i = 0; i < count; ++i) out << core::controlText(w, name(i));
    return out;
}

}  // namespace

QString perHpf(const QString& perMicrolitre) {
    // "25" gives 4.5 and so 4, while "75" gives 13.5 and so 14; std::round would turn the first
    // into 5.
    const double count = std::nearbyint(vb::Val(perMicrolitre) * 0.18);  // ties to even
    // A text of "-1" gives -0.18, which rounds to negative zero; the integer cast drops that sign.
    return QString::number(static_cast<long long>(count));               // never "-0"
}

// Any other text, an empty one or a bare "F" included, takes the male ranges.
bool takesFemaleRanges(const QString& sex) { return vb::UCase(vb::Trim(sex)) == QLatin1String("FEMALE"); }

// The base class gets the finished control list and the reagent panel's layout; the pick lists and
// reagents are loaded later, in Form_Load.
frmUrinalysis::frmUrinalysis(core::Session& session)
    : ReagentWindow(session, "frmUrinalysis", kProps, design(), kPanel) {}

void frmUrinalysis::Form_Load() {
    loadFrame();  // the clerk rule and the server's clock for every picker
    Init_Urinalysis_Form();
    control<controls::SSTab>("sstbMain").setTab(0);
    Load_Reagents();
    // The findings first, the microscopic ones in their reading order, then the remarks; the
    // header fields and the buttons follow.
    QStringList order;
    // Repeats the order in which design() declares the findings, so the two have to change
    // together. The 12 + 9 findings and the remarks take tab indexes 0 to 21.
    for (int i = 0; i <= 11; ++i) order << cbo(i);
    for (int i : kMicroscopicOrder) order << cbo(i);
    order << "rtfComments";
    for (int i = 0; i < order.size(); ++i) control(order[i]).setTabIndex(i);
}

void frmUrinalysis::Init_Urinalysis_Form() {
    // Clearing the texts is requested for each request code except 106.
    core::Load_PickLists(session, *this,
                         {.count = kFindings,
                          .procedure = "Lab_Load_UrinalysisValues",
                          .clearText = session.RequestInfo.Code != QLatin1String("106")});
}

void frmUrinalysis::Fill_Results() {
    // The method box further down takes its text from session.ResultHeader and not from the row
    // read next, so the header is loaded first.
    core::Load_Result_Header();
    ado::Recordset rs = core::call("LABORATORY..lab_getresulthcodes", {session.RequestInfo.RequestNum});
    // Without a saved row only the range boxes are filled; the pickers, the sample number, the
    // method and the reagent check are passed over.
    if (rs.RecordCount() == 0) {
        QString sex = session.RequestInfo.Sex;
        return Load_Reference_Ranges(sex);
    }
    using core::DatePair;
    // The ranges come back with the saved row, so an older result shows the ranges it was stored
    // with even after the table has changed, until the range editor is opened from this window.
    fields().fill(*this, rs);
    core::setControlText(*this, "txtAccNum", core::fieldText(rs, "AccessionNum"));
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate");
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    // A row without an LRA time shows the server's current time instead, and a later save sends
    // what the picker then holds.
    const auto lra = core::fieldDate(rs, "lratime");
    // The LRA time as "HH:mm AM/PM": to the minute.
    core::setPickerPair(*this, DatePair::LRA, lra ? *lra : core::Get_ServerDate(), core::PairTime::ToMinute);
    core::setPickerPair(*this, DatePair::Finished, rs, "result24");
    core::setControlText(*this, "txtMethod", session.ResultHeader.Method);
    Check_Charged_Reagent();
}

void frmUrinalysis::Load_Reference_Ranges(QString& sex) {
    ado::Recordset rs;
    try {
        // A failed query or an empty table leaves the range boxes as they were, without a message,
        // so the window can still be used for entry.
        rs = core::query(QStringLiteral("select * from Laboratory..tbLabUrinalysis_RefRange"));
    } catch (const vb::Error&) {
        return;
    }
    if (rs.RecordCount() == 0) return;
    const bool female = takesFemaleRanges(sex);
    for (int i = 0; i < kRanges; ++i) {
        // For a female patient box 6 reads RefRange2, and for a male one RefRange1.
        const int column = female ? kRangeColumns[i].female : kRangeColumns[i].male;
        // One try per box: a failure on one column leaves that box alone, and the loop goes on to
        // fill the rest.
        try {
            core::setControlText(*this, range(i),
                                 core::fieldText(rs, QStringLiteral("RefRange%1").arg(column)));
        } catch (const vb::Error&) {
            // a failing step is passed over
        }
    }
}

// The conversion waits for Return: typing in box 9 or 10 changes nothing else until then, and
// Return replaces whatever box 7 or 8 held. The other boxes only move the focus on.
void frmUrinalysis::xcboHPF_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    if (Index == 9) core::setControlText(*this, hpf(7), perHpf(core::controlText(*this, hpf(9))));
    if (Index == 10) core::setControlText(*this, hpf(8), perHpf(core::controlText(*this, hpf(10))));
    // Zero swallows the Return, so the box doesn't handle it as well; the focus moves through the
    // Tab key sent next.
    KeyAscii = 0;
    ui::SendKeys(QStringLiteral("{TAB}"));
}

// Return moves on as Tab does; other keys go through to the combo untouched.
void frmUrinalysis::xCbo_KeyDown(int Index, int& KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode != ui::vbKeyReturn) return;
    try {
        if (Index == 13) control<controls::SSTab>("sstbMain").setTab(1);
        ui::SendKeys(QStringLiteral("{TAB}"));
    } catch (const vb::Error&) {
        // the key handler ignores failures
    }
}

// The editor saves the ranges itself; whichever button closed it, the ranges of the patient's sex
// are read again, also over a saved result's.
void frmUrinalysis::cmdUpdateRefRange_Click() {
    // The editor lives on this stack frame, which works because a modal Show returns only after
    // the dialog has closed.
    frmUrinalysisRefRange editor(session);
    editor.Show(ui::vbModal);
    // Load_Reference_Ranges takes a non-const reference, so it is given a local copy and can't
    // alter the session's text.
    QString sex = session.RequestInfo.Sex;
    Load_Reference_Ranges(sex);
}

// The request, the received and LRA date-times, the sample number, the findings, the remarks, the
// method, the release, the hpf boxes, an empty text, the ranges and an empty text: 51 texts.
void frmUrinalysis::sendOwnStatements(core::Save& save) {
    using core::DatePair;
    // The procedure's values go by position: findings at 5 to 25, remarks 26, method 27, release
    // 28, hpf boxes 29 to 39, an empty text 40, ranges 41 to 50, an empty text 51. This is not the
    // numbering of the field map, so a new field needs a place in both.
    QList<com::Variant> values = {session.RequestInfo.RequestNum, save.dateTime(DatePair::Submitted),
                                  save.dateTime(DatePair::LRA), core::controlText(*this, "txtAccNum")};
    values << texts(*this, cbo, kFindings) << core::controlText(*this, "rtfComments")
           << core::controlText(*this, "txtMethod") << save.dateTime(DatePair::Finished)
           << texts(*this, hpf, kHpfBoxes) << QString() << texts(*this, range, kRanges) << QString();
    save.call(QStringLiteral("Laboratory..Lab_Save_Urinalysis"), values);
}

void frmUrinalysis::Print_Result() {
    // The report is given the hospital address and the request number but none of the texts on the
    // screen, so unsaved edits are not passed to it.
    core::runReport({.templateName = "\\LabPrint_Urinalysis.RPT",
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = session.RequestInfo.ExamName});
}

}  // namespace microscopy
