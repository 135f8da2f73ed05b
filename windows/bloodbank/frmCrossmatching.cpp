/*
 * Handles crossmatching and ABO/Rh typing in one window. design() puts the two frames on the same
 * place, and typingLayout() decides in Form_Load which is hidden and in Fill_Results whether the
 * donor unit's dates are read. Most result boxes have a pick list beside them whose choice is
 * copied into the box; the box, not the list, is what is loaded and saved. Reading goes through
 * fields(), while sendOwnStatements writes out its own order by hand, so a new box has to be added
 * in both. Boxes of the hidden frame are loaded and saved as well.
 */
#include "windows/bloodbank/frmCrossmatching.h"

#include <array>

#include "core/Database.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/ResultKeys.h"
#include "core/Save.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "core/WindowUtilities.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Forms2CheckBox.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Format.h"
#include "windows/bloodbank/SavedResult.h"

namespace bloodbank {

namespace {

constexpr int kWidth = 15870, kHeight = 8145;
constexpr int kBox = 315;
// field() makes a box this much narrower than its list; a smaller value would cover the arrow the
// user clicks.
constexpr int kButton = 300;  // the part of a pick list that shows beside its box

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight, false);

QString box(int i) { return QStringLiteral("txtResult(%1)").arg(i); }

// Used for the phases, the autocontrols and the typing reactions: whatever itemsOf does not single
// out by name gets this list.
const QStringList kGrades = {"4+", "3+", "2+", "1+", "0", "No Agglutination &/or Hemolysis", "N/A"};
const QStringList kInterpretations = {"COMPATIBLE",        "INCOMPATIBLE",      "INCOMPATIBLE (1+)",
                                      "INCOMPATIBLE (2+)", "INCOMPATIBLE (3+)", "INCOMPATIBLE (4+)"};
const QStringList kComponents = {"WHOLE BLOOD",   "PLATELET CONCENTRATE", "CRYOPRECIPITATE",
                                 "CRYOSUPERNATE", "WASHED RBC",           "PACKED RBC",
                                 "PLASMA",        "FRESH FROZEN PLASMA",  "LEUKOREDUCED PRBC"};

// The blood-type text: the ABO group between double quotes, " Rh: ", the Rh word.
QString bloodType(const QString& abo, const QString& rh) {
    // The result for "AB" and "NEGATIVE" is "AB" Rh: NEGATIVE with the quotes included, 17
    // characters, which fits the 20 that txtBloodType accepts.
    return QStringLiteral("\"%1\" Rh: %2").arg(abo, rh);
}

// Eight texts, both Rh words for one group before the next group, in the same form that bloodType
// gives the patient's type.
QStringList donorTypes() {
    QStringList types;
    for (const char* abo : {"A", "B", "O", "AB"})
        for (const char* rh : {"POSITIVE", "NEGATIVE"}) types << bloodType(abo, rh);
    return types;
}

// The boxes with a pick list, each list by name.
struct PickList {
    // The index in txtResult. It also selects the handler in listEvents, so it has to stay below
    // 28.
    int box;
    // The list control's own name, used both to create it and to find it again on a click.
    const char* list;
};
// Boxes 2, 3, 5 and 10 are missing because they are free text: volume, serial number, source and
// tubing number. Box 27 has its list in kLastPickList below.
constexpr std::array<PickList, 23> kPickLists = {{
    {0, "cboDonor"},  {1, "cboComponent"}, {4, "cboMajor"},    {6, "cboMin1"},    {7, "cboMaj1"},
    {8, "cboMaj2"},   {9, "cboMaj3"},      {11, "cboMin2"},    {12, "cboMin3"},   {13, "cboAntiA"},
    {14, "cboAntiB"}, {15, "cboAntiD"},    {16, "cboACells"},  {17, "cboBCells"}, {18, "cboAuto1"},
    {19, "cboAuto2"}, {20, "cboAuto3"},    {21, "cboMinorCM"}, {22, "cboMaj4"},   {23, "cboMaj5"},
    {24, "cboMin4"},  {25, "cboMin5"},     {26, "cboAuto4"},
}};
// Kept apart from the table, so a search for a box's list has to look here too, as listOf does.
constexpr PickList kLastPickList = {27, "cboAuto5"};

// The name decides the choices. A list added to the table without a case here is filled with the
// grades.
QStringList itemsOf(const char* list) {
    const QString name = QString::fromLatin1(list);
    if (name == QLatin1String("cboDonor")) return donorTypes();
    if (name == QLatin1String("cboComponent")) return kComponents;
    if (name == QLatin1String("cboMajor") || name == QLatin1String("cboMinorCM")) return kInterpretations;
    return kGrades;
}

// A pick list's events: Click fills its box; Enter in the donor, component and major lists moves
// to box 0, 1 and 4.
template <int... Boxes>
ui::Events listEventsOf(int index, std::integer_sequence<int, Boxes...>) {
    // The Click handler is not told which list raised it, so there is one instance of
    // pickList_Click per box number. The number is known only at run time here, so it is compared
    // with 0 to 27 in turn and the matching instance is stored; an index outside that range gets
    // no Click handler.
    ui::Events e;
    ((index == Boxes ? (void)(e.Click = &frmCrossmatching::pickList_Click<Boxes>) : (void)0), ...);
    if (index == 0) e.KeyPress = &frmCrossmatching::pickList_KeyPress<0>;
    if (index == 1) e.KeyPress = &frmCrossmatching::pickList_KeyPress<1>;
    if (index == 4) e.KeyPress = &frmCrossmatching::pickList_KeyPress<4>;
    return e;
}
// 28 is one more than the highest box number, 27. A pick list on a box 28 would need this raised,
// or its clicks would do nothing.
ui::Events listEvents(int index) { return listEventsOf(index, std::make_integer_sequence<int, 28>()); }

// Gives null for a box without a pick list. field() tests for that; pickListClick does not, so it
// must be called just with boxes that have one.
const char* listOf(int index) {
    for (const PickList& p : kPickLists)
        if (p.box == index) return p.list;
    return index == kLastPickList.box ? kLastPickList.list : nullptr;
}

}  // namespace

namespace {

// The two layouts are both created here, one over the other, and so are the hidden controls that
// the save reads. Nothing here depends on the request; the choice is made later in Form_Load.
ui::Design design() {
    namespace f = core::frame;
    using core::DatePair;
    using W = frmCrossmatching;
    const f::ButtonStyle buttons{&ui::FlatButton, f::Captions::Flat};
    auto label = [](const QString& name, int index, const QString& text, int left, int top, int width,
                    const QString& container, bool heading = false) {
        return caption(name, index, text, {left, top, width, container},
                       heading ? Look::Heading : Look::Bold);
    };
    ui::Design d;
    // A box with its pick list lying under it, only the list's button showing at its right end.
    auto field = [&](int index, int left, int top, int width, const QString& container) {
        // List and box get the same left and top. With a width of 3000 the list keeps 3000 and the
        // box shrinks to 2700, which leaves the list's last 300 to click on. A box without a list
        // keeps the full width.
        if (const char* list = listOf(index)) {
            d.push_back({list,
                         ui::ComboBox,
                         {.left = left,
                          .top = top,
                          .width = width,
                          .height = kBox,
                          .container = container,
                          .items = itemsOf(list)},
                         listEvents(index)});
            width -= kButton;
        }
        d.push_back({"txtResult",
                     index,
                     ui::TextBox,
                     {.left = left, .top = top, .width = width, .height = kBox, .container = container},
                     {.KeyPress = &W::txtResult_KeyPress}});
    };
    d.push_back(label("lblLabels", 0, "  Sample Number", 120, 150, 1800, ""));
    d.push_back(f::sampleNumber({.left = 120, .top = 420, .width = 1800, .height = kBox}));
    f::add(d, f::pickerPair(DatePair::Submitted,
                            {.left = 2040, .top = 150, .label = 1, .caption = "  Date Received"}));
    f::add(d, f::pickerPair(DatePair::Finished,
                            {.left = 5220, .top = 150, .label = 2, .caption = "  Date Released"}));
    // Hidden but needed: the LRA date-time is loaded into this pair and saved from it.
    f::add(d, f::pickerPair(DatePair::LRA, {.left = 5220, .top = 480, .visible = false}));
    // The method is not shown in this window, yet Fill_Results sets this box from the request and
    // the save reads it.
    d.push_back(f::method({.left = 2040, .top = 780, .width = 1800, .height = kBox, .visible = false}));

    d.push_back({"SSTab1",
                 ui::SSTab,
                 {.left = 120,
                  .top = 1140,
                  .width = kWidth - 240,
                  .height = 5700,
                  .items = {"Blood Typing/Crossmatching  Details", "Remarks"},
                  .value = 0,
                  .fontBold = true}});
    d.push_back({"fraRemarks",
                 ui::Frame,
                 {.caption = "Remarks",
                  .left = 240,
                  .top = 480,
                  .width = kWidth - 720,
                  .height = 5040,
                  .container = "SSTab1(1)",
                  .fontBold = true}});
    d.push_back(
        {"rtfRemarks",
         ui::RichTextBox,
         {.left = 120, .top = 270, .width = kWidth - 960, .height = 4650, .container = "fraRemarks"}});

    // The patient's blood type.
    d.push_back({"fraSub",
                 0,
                 ui::Frame,
                 {.caption = "Patient's Blood Type",
                  .left = 240,
                  .top = 480,
                  .width = 4200,
                  .height = 2040,
                  .container = "SSTab1",
                  .fontBold = true}});
    d.push_back(label("lblBlood", 0, "ABO Group:", 120, 330, 1140, "fraSub(0)"));
    // Both lists share one handler, which builds the text anew from the two of them, so it does
    // not matter which is chosen first.
    d.push_back({"cboABOGroup",
                 ui::ComboBox,
                 {.left = 1320,
                  .top = 300,
                  .width = 1200,
                  .height = kBox,
                  .container = "fraSub(0)",
                  .items = {"A", "B", "O", "AB"}},
                 {.Click = &W::bloodGroup_Click}});
    d.push_back(label("lblBlood", 1, "Rh Group:", 120, 750, 1140, "fraSub(0)"));
    d.push_back({"cboRhGroup",
                 ui::ComboBox,
                 {.left = 1320,
                  .top = 720,
                  .width = 1800,
                  .height = kBox,
                  .container = "fraSub(0)",
                  .items = {"POSITIVE", "NEGATIVE"}},
                 {.Click = &W::bloodGroup_Click}});
    // Can be typed in as well as filled from the two lists; a later choice in either list replaces
    // what was typed.
    d.push_back({"txtBloodType",
                 ui::TextBox,
                 {.left = 120,
                  .top = 1260,
                  .width = 3960,
                  .height = kBox,
                  .container = "fraSub(0)",
                  .maxLength = 20,
                  .alignment = 2,
                  .fontBold = true},
                 {.KeyPress = &W::txtBloodType_KeyPress}});

    // The crossmatch: the donor unit's details and the phases' grades.
    const QString xm = QStringLiteral("fraCrossmatch(1)");
    // Lies at 4560, 480, just where fraBloodTyping lies; Form_Load hides one of the two.
    d.push_back({"fraCrossmatch",
                 1,
                 ui::Frame,
                 {.left = 4560, .top = 480, .width = 10830, .height = 5100, .container = "SSTab1"}});
    d.push_back(label("lblDetails", 0, "Crossmatching Details ", 120, 150, 10590, xm, true));
    // Index, caption, left and top. The index is the box number and so also decides whether
    // field() adds a list: 0 and 1 get one, the other four do not.
    const std::array<std::tuple<int, const char*, int, int>, 6> details = {{
        {0, "Donor's Blood Type : ", 120, 480},
        {1, "Blood Component : ", 120, 840},
        {2, "Volume / Amount : ", 120, 1200},
        {3, "Donor's Serial No. : ", 120, 1560},
        {5, "Source : ", 5400, 480},
        {10, "Tubing No. : ", 5400, 840},
    }};
    for (const auto& [index, caption, left, top] : details) {
        d.push_back(label("lblDetail", index, caption, left, top + 30, 2040, xm));
        field(index, left + 2100, top, 3000, xm);
    }
    d.push_back(label("lblDetail", 30, "Date of Extraction : ", 5400, 1230, 2040, xm));
    // The text is what gets loaded and saved; the picker beside it is a means of entering a date.
    // The box can therefore be left empty, or hold something other than the picker's date.
    d.push_back({"txtExtraction",
                 ui::TextBox,
                 {.left = 7500, .top = 1200, .width = 1500, .height = kBox, .container = xm}});
    // DropDown runs the same handler as Change, so opening the calendar already writes the date it
    // shows into the text, before a day is picked.
    d.push_back(
        {"DTextractionDate",
         ui::DatePicker,
         {.left = 9060, .top = 1200, .width = 1500, .height = kBox, .container = xm, .format = "MM/dd/yyyy"},
         {.Change = &W::DTextractionDate_Change,
          .KeyDown = &W::DTextractionDate_KeyDown,
          .DropDown = &W::DTextractionDate_Change}});
    d.push_back(label("lblDetail", 31, "Date of Expiration : ", 5400, 1590, 2040, xm));
    d.push_back({"txtExpiration",
                 ui::TextBox,
                 {.left = 7500, .top = 1560, .width = 1500, .height = kBox, .container = xm}});
    d.push_back(
        {"dtExpirationDate",
         ui::DatePicker,
         {.left = 9060, .top = 1560, .width = 1500, .height = kBox, .container = xm, .format = "MM/dd/yyyy"},
         {.Change = &W::dtExpirationDate_Change,
          .KeyDown = &W::dtExpirationDate_KeyDown,
          .DropDown = &W::dtExpirationDate_Change}});

    d.push_back({"Phase",
                 ui::Frame,
                 {.caption = "Crossmatching",
                  .left = 120,
                  .top = 2040,
                  .width = 10590,
                  .height = 2940,
                  .container = xm,
                  .fontBold = true}});
    // Columns are 2640 apart and the fields 2400 wide, which leaves 240 between them.
    const int columns[3] = {2760, 5400, 8040};
    d.push_back(label("lblPhase", 0, "MAJOR", columns[0], 300, 2400, "Phase", true));
    d.push_back(label("lblPhase", 1, "MINOR", columns[1], 300, 2400, "Phase", true));
    d.push_back(label("lblPhase", 2, "AUTOCONTROL", columns[2], 300, 2400, "Phase", true));
    // Each row: its label and its boxes in the MAJOR, MINOR and AUTOCONTROL columns (-1: none).
    const std::array<std::tuple<const char*, std::array<int, 3>>, 6> rows = {{
        {" Saline Phase :  ", {7, 6, 18}},
        {" Thermo Phase (37 ) : ", {8, 11, 19}},
        {" AHG Phase :  ", {9, 12, 20}},
        {"NaCl :  ", {22, 24, 26}},
        {"LISS :  ", {23, 25, 27}},
        {"INTERPRETATION :   ", {4, 21, -1}},
    }};
    // The label's index is the row number, and Form_Load renames lblPhaseRow(5), the
    // interpretation row, by it; inserting or moving a row means changing it there as well. Row 5
    // stands at 630 + 5 * 360 = 2430.
    for (size_t r = 0; r < rows.size(); ++r) {
        const int top = 630 + int(r) * 360;
        d.push_back(label("lblPhaseRow", int(r), std::get<0>(rows[r]), 120, top + 30, 2580, "Phase"));
        // The interpretation row has -1 under AUTOCONTROL, so no field is made there.
        for (int c = 0; c < 3; ++c)
            if (const int index = std::get<1>(rows[r])[size_t(c)]; index >= 0)
                field(index, columns[c], top, 2400, "Phase");
    }
    // A small raised "o" that serves as the degree sign in the gap of "(37 )". It sits at 960, a
    // little above the label of row 1 at 990 + 30 = 1020, and has to move with that row.
    d.push_back({"lblDegree",
                 ui::Label,
                 {.caption = "o",
                  .left = 1710,
                  .top = 960,
                  .width = 120,
                  .height = 150,
                  .container = "Phase",
                  .fontSize = 6}});
    // Not visible, but phaseFlag reads these three boxes for the save, so they cannot be left out.
    for (const auto& [i, name, caption] :
         {std::tuple{0, "chkSaline", "Saline Phase"}, std::tuple{1, "chkAlbum", "Albumin Phase"},
          std::tuple{2, "chkGlobu", "Globulin Phase"}})
        d.push_back({name,
                     ui::Forms2CheckBox,
                     {.caption = caption,
                      .left = 120 + i * 1800,
                      .top = 2700,
                      .width = 1680,
                      .height = 195,
                      .container = "Phase",
                      .visible = false}});

    // The ABO/Rh typing: the forward and reverse grades.
    const QString typing = QStringLiteral("fraBloodTyping");
    // Shares its place with fraCrossmatch(1) but is shorter, 2400 against 5100.
    d.push_back({"fraBloodTyping",
                 ui::Frame,
                 {.caption = "Agglutination Grading Reactions",
                  .left = 4560,
                  .top = 480,
                  .width = 10830,
                  .height = 2400,
                  .container = "SSTab1",
                  .fontBold = true}});
    d.push_back(label("lblTyping", 0, "FORWARD", 1560, 300, 3000, typing, true));
    d.push_back(label("lblTyping", 1, "REVERSE", 6600, 300, 3000, typing, true));
    // The index is the box number again. Boxes 13 to 17 have pick lists, so they are 2700 wide
    // within fields of 3000.
    const std::array<std::tuple<int, const char*, int, int>, 5> grades = {{
        {13, "ANTI A :  ", 120, 660},
        {14, " ANTI B : ", 120, 1020},
        {15, "ANTI D :  ", 120, 1380},
        {16, " A Cells :   ", 5160, 660},
        {17, " B Cells :   ", 5160, 1020},
    }};
    for (const auto& [index, caption, left, top] : grades) {
        d.push_back(label("lblGrade", index, caption, left, top + 30, 1380, typing));
        field(index, left + 1440, top, 3000, typing);
    }

    f::add(d,
           {
               f::verifyButton(buttons,
                               {.left = 120, .top = 6960, .width = 1500, .height = 1035, .fontBold = true}),
               f::printButton(buttons,
                              {.left = 1740, .top = 6960, .width = 1500, .height = 1035, .fontBold = true}),
               f::saveButton(buttons,
                             {.left = 3360, .top = 6960, .width = 1500, .height = 1035, .fontBold = true}),
               f::exitButton(0, buttons,
                             {.left = 4980, .top = 6960, .width = 1500, .height = 1035, .fontBold = true},
                             false),
               f::medTechFrame({.left = 6600, .top = 6960, .width = 1500, .height = 1035, .visible = false}),
           });
    return d;
}

}  // namespace

namespace {

const reagents::PanelConfig kPanel = {.label = {8400, 150, 2400, 285}, .combo = {8400, 420, 4200, kBox}};

// The saved fields read back: boxes 0 to 17 at ordinals 1 to 18, boxes 18 to 27 as Result30 to
// Result39, the remarks by name.
const core::FieldMap& fields() {
    // Built once, on the first call. Boxes 0 to 17 are read by position, box i at ordinal i + 1,
    // while the later boxes go by name: box 18 becomes "Result30" and box 27 "Result39" through i
    // + 12. This map serves reading alone; the save has its own order.
    static const core::FieldMap map = [] {
        core::FieldMap m{{"txtAccNum", "AccessionNum"}};
        m.group("txtResult", 0, 17, 1).add({"rtfRemarks", "result20"});
        for (int i = 18; i <= 27; ++i) m.add({box(i), QStringLiteral("Result%1").arg(i + 12)});
        return m;
    }();
    return map;
}

// Both values must match. Form_Load and Fill_Results ask the same question here, so the frame
// shown and the fields loaded agree.
bool typingLayout(const core::RequestInfo& r) {
    return r.ValueType == QLatin1String("2") && r.FormType == QLatin1String("X");
}

// The procedure receives the flags as text, "1" for a ticked box and "0" for an empty one.
QString phaseFlag(ui::Form& w, const char* box) {
    return w.control<controls::Forms2CheckBox>(box).Value() ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

frmCrossmatching::frmCrossmatching(core::Session& session)
    : ReagentWindow(session, "frmCrossmatching", kProps, design(), kPanel) {}

void frmCrossmatching::Form_Load() {
    loadFrame();
    core::Resize_Form(QStringLiteral("frmCrossmatching"));
    const bool typing = typingLayout(session.RequestInfo);
    // The frame that does not belong to the layout is hidden, not removed, so its boxes can still
    // be found by name and saved.
    control(typing ? "fraCrossmatch(1)" : "fraBloodTyping").setVisible(false);
    Load_Reagents();
    // For this code the interpretation row is called "Result: " and box 6, the minor saline phase,
    // cannot be typed in.
    if (session.RequestInfo.Code == QLatin1String("3")) {
        control<controls::Label>("lblPhaseRow(5)").setCaption(QStringLiteral("Result: "));
        control(box(6)).setEnabled(false);
    }
    QStringList order = {"txtAccNum"};
    // Boxes of the visible frame alone are put in the order. In the crossmatch layout it runs from
    // the source and the donor's details to the major column and ends at box 4, the major
    // interpretation.
    if (typing) {
        for (int i : {13, 14, 16, 17}) order << box(i);
    } else {
        for (int i : {5, 0, 1, 2, 3, 10}) order << box(i);
        order << "txtExtraction"
              << "txtExpiration";
        for (int i : {7, 8, 9, 4}) order << box(i);
    }
    orderTabs(*this, order);
}

void frmCrossmatching::Fill_Results() {
    // Set before the record is looked at, so that the patient's blood type also shows for a
    // request with no result yet. It comes from the request, not from the saved record.
    control<controls::TextBox>("txtBloodType").setText(session.RequestInfo.BloodType);
    ado::Recordset rs = savedResult(session);
    using core::DatePair;
    if (rs.RecordCount() == 0) {
        Fill_NewResultDates();
        // Read after Fill_NewResultDates, so that the two unit dates start from the received date
        // as that call leaves it.
        const vb::Date today = control<controls::DTPickerControl>("dtSubmitted").picker()->Value();
        for (const char* name : {"DTextractionDate", "dtExpirationDate"})
            control<controls::DTPickerControl>(name).picker()->setValue(today);
        return;
    }
    fields().fill(*this, rs);
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    core::setPickerPair(*this, DatePair::LRA, rs, "lratime");
    control<controls::TextBox>("txtMethod").setText(session.RequestInfo.Method);
    core::setPickerPair(*this, DatePair::Finished, rs, "DateFinished");
    // The typing layout has no donor unit, so its dates and component list are left alone.
    if (!typingLayout(session.RequestInfo)) {
        // The pickers are set before the texts on purpose: their Change handlers write into those
        // same boxes, and in the other order could replace the saved dates with today's. The
        // pickers show the current date, not the saved one.
        for (const char* name : {"DTextractionDate", "dtExpirationDate"})
            control<controls::DTPickerControl>(name).picker()->setValue(vb::Now());
        control<controls::TextBox>("txtExtraction").setText(core::fieldText(rs, "result22"));
        control<controls::TextBox>("txtExpiration").setText(core::fieldText(rs, "result26"));
        // Brings the list in line with the loaded box 1; the other pick lists are not set from
        // their boxes here.
        control<controls::ComboBox>("cboComponent").setText(control<controls::TextBox>(box(1)).Text());
    }
    Check_Charged_Reagent();
}

// Replaces the box's whole text with the choice. listOf must find a list for the index, which
// holds for the indexes that listEvents wires to a box with a list.
void frmCrossmatching::pickListClick(int index) {
    control<controls::TextBox>(box(index))
        .setText(control<controls::ComboBox>(QString::fromLatin1(listOf(index))).Text());
}

// Tells the caller whether the key was Enter and has been dealt with; for other keys the focus
// stays and the result is false.
bool frmCrossmatching::focusOnEnter(int KeyAscii, int index) {
    if (KeyAscii != ui::vbKeyReturn) return false;
    control(box(index)).SetFocus();
    return true;
}

// Enter in the major interpretation goes to the component list; in any other box, on.
void frmCrossmatching::txtResult_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    // Zeroing the key uses it up here, so the box does not also receive the Enter.
    KeyAscii = 0;
    // Box 4 is the last in the crossmatch tab order, so the focus is sent back to the component
    // list instead of on.
    if (Index == 4) {
        control("cboComponent").SetFocus();
    } else {
        ui::SendKeys(QStringLiteral("{TAB}"));
    }
}

// Typed in upper case; Enter moves on.
void frmCrossmatching::txtBloodType_KeyPress(int& KeyAscii) {
    // Enter is handed on before the conversion below and does not reach it.
    if (KeyAscii == ui::vbKeyReturn) return core::Enter_As_Tab(KeyAscii);
    // A typed "a", code 97, becomes 65, "A"; digits, quotes and Backspace have no upper case and
    // pass unchanged.
    KeyAscii = QChar(KeyAscii).toUpper().unicode();
}

// Uses whatever the two lists hold at that moment. With "A" chosen and the Rh list still empty,
// the box shows "A" Rh: with nothing after it until the second choice completes it.
void frmCrossmatching::bloodGroup_Click() {
    control<controls::TextBox>("txtBloodType")
        .setText(bloodType(control<controls::ComboBox>("cboABOGroup").Text(),
                           control<controls::ComboBox>("cboRhGroup").Text()));
}

void frmCrossmatching::DTextractionDate_Change() {
    // Copies the picker's day into the text that is saved. In this Format pattern mm stands for
    // the month, whereas the picker's own format in design() writes it as MM.
    const vb::Date d = control<controls::DTPickerControl>("DTextractionDate").picker()->Value();
    control<controls::TextBox>("txtExtraction")
        .setText(vb::Format(com::Variant(d), QStringLiteral("mm/dd/yyyy")));
}

void frmCrossmatching::dtExpirationDate_Change() {
    const vb::Date d = control<controls::DTPickerControl>("dtExpirationDate").picker()->Value();
    control<controls::TextBox>("txtExpiration")
        .setText(vb::Format(com::Variant(d), QStringLiteral("mm/dd/yyyy")));
}

void frmCrossmatching::DTextractionDate_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    // Enter leaves the picker for the text beside it, where the date can be corrected or cleared
    // by hand.
    if (KeyCode == ui::vbKeyReturn) control("txtExtraction").SetFocus();
}

void frmCrossmatching::dtExpirationDate_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    // The same step for the expiration date; keys other than Enter stay with the picker.
    if (KeyCode == ui::vbKeyReturn) control("txtExpiration").SetFocus();
}

// The mode, then the request, the received and LRA date-times, the sample number, boxes 0 to 21,
// an empty text, the remarks, the method, the blood type, the release, the extraction and
// expiration texts, the three phase flags and boxes 22 to 27.
void frmCrossmatching::sendOwnStatements(core::Save& save) {
    auto text = [this](const QString& name) { return core::controlText(*this, name); };
    // Built by hand instead of from fields(), because the procedure takes the boxes in two runs
    // with other values between them. The list has no names, so a value's position decides where
    // it is stored.
    QList<com::Variant> values = {save.mode(), session.RequestInfo.RequestNum,
                                  save.dateTime(core::DatePair::Submitted),
                                  save.dateTime(core::DatePair::LRA), text("txtAccNum")};
    // Covers the boxes of both layouts, the hidden one included. With the five values before them
    // they fill positions 6 to 27.
    for (int i = 0; i <= 21; ++i) values << text(box(i));
    // The empty text holds position 28. Without it the remarks and whatever follows would move up
    // by one and land in the wrong parameters.
    values << QString() << text("rtfRemarks") << text("txtMethod") << text("txtBloodType")
           << save.dateTime(core::DatePair::Finished) << text("txtExtraction") << text("txtExpiration")
           << phaseFlag(*this, "chkSaline") << phaseFlag(*this, "chkAlbum") << phaseFlag(*this, "chkGlobu");
    // The NaCl and LISS rows go last, at positions 38 to 43, apart from the other phases; boxes
    // 22, 24 and 26 are NaCl, and 23, 25 and 27 are LISS.
    for (int i = 22; i <= 27; ++i) values << text(box(i));
    save.call(QStringLiteral("Laboratory..Lab_Save_Crossmatching"), values);
}

void frmCrossmatching::Print_Result() {
    // Both layouts print through this one template; the request number tells the report which
    // result to take.
    core::runReport({.templateName = "\\LabPrint_Crossmatch.RPT",
                     .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                     .caption = session.RequestInfo.ExamName});
}

}  // namespace bloodbank
