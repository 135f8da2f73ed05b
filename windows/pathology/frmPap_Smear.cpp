/*
 * Lays out a two-tab smear window in code, fills it from a stored result and sends it back to the
 * database. One table, fields(), ties controls and groups of controls to their columns, and both
 * loading and saving go through it. The dates stay outside that table, since each fills a pair of
 * pickers, and the doctors are set from the request at load, not from the saved row. Digit texts
 * hang on the order of the controls, so an index is part of the stored format and not only of the
 * layout. Printing passes on the request number and a logbook ID, not what the controls show.
 */
#include "windows/pathology/frmPap_Smear.h"

#include "core/Database.h"
#include "core/DigitText.h"
#include "core/FieldMap.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"

namespace pathology {

namespace {

// The sizes fit each other: the tab control spans 60 to 9855, the technologist's frame starts 60
// further on at 9915 and ends at 11535, which leaves 60 of the width. In height, 60 + 5595 leaves
// 60 of 5715. A wider tab control needs the button lefts and kWidth moved with it.
constexpr int kWidth = 11595, kHeight = 5715;
constexpr int kRow = 240;  // a box's row in its frame
// The first page goes by the bare name of the tab control; the second adds its index, 1, in
// parentheses.
const QString kPage0 = QStringLiteral("sstbPapSmear"), kPage1 = QStringLiteral("sstbPapSmear(1)");

ui::Entry frame(const char* name, const char* caption, ui::Props place) {
    place.caption = caption;
    return {name, ui::Frame, place};
}

ui::Entry label(const char* name, int index, const char* caption, ui::Props place) {
    place.caption = caption;
    return {name, index, ui::Label, place};
}

// multiLine comes from the argument alone: a value set in `place` is overwritten, so a box of
// several lines passes true as the third argument, as txtClinical does.
ui::Entry text(const char* name, ui::Props place, bool multiLine = false) {
    place.multiLine = multiLine;
    return {name, ui::TextBox, place};
}

// A box or an option of a group, `height` high.
ui::Entry member(const char* group, int index, const ui::Kind& kind, const char* caption, int left, int top,
                 int width, const char* container, bool chosen = false, int height = kRow) {
    return {group,
            index,
            kind,
            {.caption = caption,
             .left = left,
             .top = top,
             .width = width,
             .height = height,
             .container = container,
             .value = chosen ? 1 : 0}};
}

// The boxes of a group one under the other from `top`, `step` apart.
void column(ui::Design& d, const char* group, int first, const QStringList& captions, int left, int top,
            int width, const char* container, int step = kRow) {
    // The step is also each box's height, so rows touch without overlapping. The organisms use
    // 210: six rows from 240 end at 240 + 6 * 210 = 1500, inside their frame of 1560, where the
    // usual 240 would end at 1680 and run over its edge.
    for (int i = 0; i < captions.size(); ++i)
        d.push_back(member(group, first + i, ui::CheckBox, qPrintable(captions[i]), left, top + i * step,
                           width, container, false, step));
}

// "Screen 1": the three doctors, the dates with the cytology number, the patient data.
void screen1(ui::Design& d) {
    namespace f = core::frame;
    using core::DatePair;
    f::add(d,
           doctorFrame(Doctor::Reader, {.caption = "Reader", .left = 120, .top = 600, .container = kPage0}));
    f::add(d, doctorFrame(Doctor::Physician,
                          {.caption = "Attending Physician", .left = 120, .top = 1320, .container = kPage0}));
    f::add(d,
           doctorFrame(Doctor::Resident,
                       {.caption = "Resident Pathologist", .left = 120, .top = 2040, .container = kPage0}));
    // A frame is entered before the controls that name it as their container; fraPatient,
    // fraPregnant and fraClinical below keep the same order.
    d.push_back(frame("fraDates", "",
                      {.left = 5640, .top = 600, .width = 3960, .height = 2100, .container = kPage0}));
    f::add(d, f::pickerPair(DatePair::Submitted,
                            {.left = 120, .top = 180, .container = "fraDates", .label = 31}));
    f::add(d,
           f::pickerPair(
               DatePair::LRA,
               {.left = 120, .top = 840, .container = "fraDates", .label = 32, .caption = "Date Released"}));
    // The indexes of Label1 do not follow the screen: 0 is the cytology number, 1 L.M.P., 2
    // Gravida and 3 Para. A further label needs an index of its own.
    d.push_back(label("Label1", 0, "Cytology No.",
                      {.left = 120, .top = 1590, .width = 1200, .height = 255, .container = "fraDates"}));
    // The name given here is the one fields() uses for CytologyNum, so the two change together.
    d.push_back(
        f::sampleNumber({.left = 1380, .top = 1530, .width = 2400, .height = 315, .container = "fraDates"},
                        QStringLiteral("txtCytology")));
    f::add(d, reportedFrame(5640, 1320, kPage0));  // hidden, still filled

    d.push_back(frame("fraPatient", "",
                      {.left = 120, .top = 2820, .width = 9480, .height = 2640, .container = kPage0}));
    d.push_back(label("Label1", 2, "Gravida",
                      {.left = 120, .top = 330, .width = 840, .height = 255, .container = "fraPatient"}));
    d.push_back(text("txtGravida",
                     {.left = 960, .top = 300, .width = 1200, .height = 315, .container = "fraPatient"}));
    d.push_back(label("Label1", 3, "Para",
                      {.left = 2400, .top = 330, .width = 600, .height = 255, .container = "fraPatient"}));
    d.push_back(
        text("txtPara", {.left = 3000, .top = 300, .width = 1200, .height = 315, .container = "fraPatient"}));
    d.push_back(label("Label1", 1, "L.M.P.",
                      {.left = 4440, .top = 330, .width = 720, .height = 255, .container = "fraPatient"}));
    d.push_back(
        text("txtLMP", {.left = 5160, .top = 300, .width = 1800, .height = 315, .container = "fraPatient"}));
    d.push_back(frame("fraPregnant", "Pregnant",
                      {.left = 7200, .top = 120, .width = 2280, .height = 600, .container = "fraPatient"}));
    // Index 0 has to stay the yes option, because yesNo() reads this one alone and stores 1 when
    // it is chosen.
    d.push_back(member("optPregnant", 0, ui::OptionButton, "Yes", 120, 270, 900, "fraPregnant"));
    d.push_back(member("optPregnant", 1, ui::OptionButton, "No", 1200, 270, 900, "fraPregnant", true));
    d.push_back(frame("fraClinical", "Clinical Comments :",
                      {.left = 120, .top = 840, .width = 9240, .height = 1680, .container = "fraPatient"}));
    d.push_back(text("txtClinical",
                     {.left = 120, .top = 270, .width = 9000, .height = 1290, .container = "fraClinical"},
                     true));
}

// "Screen 2": the smear's groups of boxes and options.
void screen2(ui::Design& d) {
    using ui::CheckBox;
    using ui::OptionButton;
    d.push_back(frame("fraAdequacy", "ADEQUACY OF SMEAR",
                      {.left = 120, .top = 600, .width = 4560, .height = 1140, .container = kPage1}));
    // Satisfactory is index 0 and so is stored as 1 in the Smear column. The text below it goes to
    // SmearRemarks whichever option is chosen.
    d.push_back(member("optCondition", 0, OptionButton, "Satisfactory", 120, 240, 1680, "fraAdequacy", true));
    d.push_back(member("optCondition", 1, OptionButton, "Unsatisfactory", 1920, 240, 1920, "fraAdequacy"));
    d.push_back(text("txtUnsatisfactory",
                     {.left = 120, .top = 540, .width = 4320, .height = 480, .container = "fraAdequacy"},
                     true));

    d.push_back(frame("fraGeneral", "GENERAL CATEGORIZATION",
                      {.left = 4800, .top = 600, .width = 4920, .height = 1140, .container = kPage1}));
    const char* general[] = {"Negative for intraepithelial lesion or malignancy", "Benign Cellular Changes",
                             "Epithelial Cell Abnormality"};
    // The first category starts chosen, but Fill_Results clears it again when the request has no
    // saved result, so the user has to pick one.
    for (int i = 0; i < 3; ++i)
        d.push_back(member("optGeneral", i, OptionButton, general[i], 120, 240 + i * 270, 4620, "fraGeneral",
                           i == 0));

    d.push_back(frame("fraBenign", "Benign Cellular Changes",
                      {.left = 120, .top = 1800, .width = 4560, .height = 1560, .container = kPage1}));
    // The group runs down the left column as 0 to 4 and goes on down the right one as 5 to 8, so
    // "Absent" is the sixth digit stored although it stands beside the first. A box can be moved
    // on the screen freely; giving it another index changes what saved results mean.
    column(d, "chkBenign", 0,
           {"Present", "Metaplasia", "Reactive/Inflammatory", "IUD-Related", "Multinucleated Giant Cells"},
           120, 240, 2640, "fraBenign");
    column(d, "chkBenign", 5, {"Absent", "Reparative", "Radiation", "Atrophic"}, 2880, 240, 1560,
           "fraBenign");

    d.push_back(frame("fraInflammation", "INFLAMMATION",
                      {.left = 4800, .top = 1800, .width = 1920, .height = 1560, .container = kPage1}));
    d.push_back(member("optInflame", 0, OptionButton, "Present", 120, 240, 1680, "fraInflammation"));
    d.push_back(member("optInflame", 1, OptionButton, "Absent", 120, 480, 1680, "fraInflammation", true));
    // The severities are check boxes of a group of their own, set in under the two options;
    // groups() joins them with the options into one stored text.
    column(d, "chkPresent", 0, {"Mild", "Moderate", "Severe"}, 360, 720, 1440, "fraInflammation");

    d.push_back(frame("fraOrganism", "ORGANISMS PRESENT",
                      {.left = 6780, .top = 1800, .width = 2940, .height = 1560, .container = kPage1}));
    column(d, "chkOrganism", 0,
           {"Lactobacilli", "Monilia", "Intracellular diplococci", "Trichomonas", "Gardnerella", "Others"},
           120, 240, 2640, "fraOrganism", 210);

    d.push_back(frame("fraEpith", "Epithelial Cell Abnormalities",
                      {.left = 120, .top = 3420, .width = 6600, .height = 2040, .container = kPage1}));
    d.push_back(member("optEpith", 0, OptionButton, "Present", 120, 240, 1200, "fraEpith"));
    d.push_back(member("optEpith", 1, OptionButton, "Absent", 1440, 240, 1200, "fraEpith", true));
    d.push_back(frame("fraSquamous", "SQUAMOUS CELL",
                      {.left = 120, .top = 540, .width = 2520, .height = 1380, .container = "fraEpith"}));
    column(d, "chkSquamous", 0,
           {"ASCUS", "LGSIL - HPV and CIN I", "HGSIL - CIN 2 and 3, CIS", "Squamous Cell Carcinoma"}, 120,
           240, 2340, "fraSquamous");
    d.push_back(frame("fraGlandular", "GLANDULAR CELL",
                      {.left = 2700, .top = 540, .width = 3780, .height = 1380, .container = "fraEpith"}));
    column(d, "chkGlandular", 0,
           {"Glandular Cells in a Postmenopausal woman", "AGCUS", "Endocervical Adenocarcinoma",
            "Endometrial Adenocarcinoma"},
           120, 240, 3600, "fraGlandular");

    d.push_back(frame("fraHormonal", "HORMONAL EVALUATION",
                      {.left = 6780, .top = 3420, .width = 2940, .height = 1080, .container = kPage1}));
    d.push_back(label("lblLabels", 0, "MI",
                      {.left = 120, .top = 270, .width = 360, .height = 255, .container = "fraHormonal"}));
    d.push_back(
        text("txtMI", {.left = 480, .top = 240, .width = 2340, .height = 285, .container = "fraHormonal"}));
    d.push_back(member("optHormonal", 0, OptionButton, "Compatible w/ Age and History", 120, 540, 2700,
                       "fraHormonal", true));
    d.push_back(member("optHormonal", 1, OptionButton, "Incompatible w/ Age and History", 120, 780, 2700,
                       "fraHormonal"));

    d.push_back(frame("fraRemarks", "REMARKS AND RECOMMENDATIONS:",
                      {.left = 6780, .top = 4560, .width = 2940, .height = 900, .container = kPage1}));
    d.push_back(text("txtRemarks",
                     {.left = 120, .top = 240, .width = 2700, .height = 570, .container = "fraRemarks"},
                     true));
}

ui::Design design() {
    namespace f = core::frame;
    // The tab control is the first entry, since the frames of both screens name its pages as their
    // containers. A third screen would need an item here as well as a container name with index 2.
    ui::Design d = {{"sstbPapSmear",
                     ui::SSTab,
                     {.left = 60,
                      .top = 60,
                      .width = 9795,
                      .height = 5595,
                      .items = {"Screen 1", "Screen 2"},
                      .fontName = "Arial",
                      .fontSize = 9.75,
                      .tabHeight = 520}}};
    screen1(d);
    screen2(d);
    // The buttons at the right of the tabs: Verify and Print for a technologist only.
    d.push_back(f::medTechFrame({.left = 9915, .top = 60, .width = 1620, .height = 2100}));
    // Places inside fraMedTech count from the frame, not from the form: left 45 there is 9915 + 45
    // = 9960 on the form, the left of Save and Exit, so the four buttons line up. The second
    // button's top is 240 + 855 + 60 = 1155.
    auto inFrame = [](int top) {
        return ui::Props{.left = 45, .top = top, .width = 1530, .height = 855, .container = "fraMedTech"};
    };
    d.push_back(f::verifyButton(f::standardButtons, inFrame(240)));
    d.push_back(f::printButton(f::standardButtons, inFrame(1155)));
    const f::ButtonStyle flat{&ui::FlatButton, f::Captions::Flat};
    d.push_back(f::saveButton(flat, {.left = 9960, .top = 2280, .width = 1530, .height = 855}));
    d.push_back(f::exitButton(1, flat, {.left = 9960, .top = 3240, .width = 1530, .height = 855}));
    return d;
}

// A yes/no pair stored as 1 or 0: option 0 is yes; a column that is anything but true chooses
// option 1.
core::FieldAccess yesNo(const QString& group) {
    const QString yes = group + QStringLiteral("(0)"), no = group + QStringLiteral("(1)");
    return {.read =
                [yes](ui::Form& w) {
                    // The yes option alone is asked, so a pair with neither option chosen is saved
                    // as 0, the same as no.
                    return com::Variant(w.control<controls::OptionButton>(yes).Value() ? QStringLiteral("1")
                                                                                       : QStringLiteral("0"));
                },
            .write =
                [yes, no](ui::Form& w, const com::Variant& v) {
                    // The tests run from left to right, so null and text that is not a number are
                    // turned away before toBool() is asked. A stored 1 chooses yes; 0, null or a
                    // word chooses no.
                    const bool chosen = !v.isNull() && v.isNumeric() && v.toBool();
                    w.control<controls::OptionButton>(chosen ? yes : no).setValue(true);
                }};
}

// A text box saved trimmed.
core::FieldAccess trimmed(const QString& box) {
    // Trimming happens on the way out only: a stored text with blanks around it is shown as it is
    // and loses them at the next save.
    return {.read = [box](ui::Form& w) { return com::Variant(core::controlText(w, box).trimmed()); },
            .write = [box](ui::Form& w, const com::Variant& v) { core::setControlText(w, box, v.toText()); }};
}

// The six groups kept as digit texts, one digit per box or option in index order, by their columns.
struct Group {
    const char* column;
    QStringList controls;
};
const std::vector<Group>& groups() {
    using core::groupMembers;
    // Each list's order is the digit order. Inflammation has five digits, for Present, Absent,
    // Mild, Moderate and Severe, so a present, moderate one is 1, 0, 0, 1, 0. The counts must
    // match the boxes the design makes: the 9 of Benign are its columns of 5 and 4.
    static const std::vector<Group> all = {
        {"Benign", groupMembers("chkBenign", 9)},
        {"Inflammation", groupMembers("optInflame", 2) + groupMembers("chkPresent", 3)},
        {"Organism", groupMembers("chkOrganism", 6)},
        {"Category", groupMembers("optGeneral", 3)},
        {"Squamous", groupMembers("chkSquamous", 4)},
        {"Glandular", groupMembers("chkGlandular", 4)},
    };
    return all;
}

// `i` is a position in groups(), 0 to 5, and is not checked. Reordering that list changes which
// column each group(i) in the map stands for, and with it the order of the saved values.
core::Field group(int i) { return {core::digitTextField(groups()[i].controls), groups()[i].column}; }

// The saved result's fields, in the save's order (its values 2 to 19).
const core::FieldMap& fields() {
    // Built once and shared by the windows of this class, which is why the accessors are handed
    // the form at each call instead of holding one. The rows are saved by position, so moving a
    // row here moves its value in the procedure call too. Epithelial stands between group(3), the
    // category, and group(4), the squamous boxes.
    static const core::FieldMap map = {
        {"txtCytology", "CytologyNum"},
        {yesNo("optPregnant"), "Pregnant"},
        {trimmed("txtGravida"), "Gravida"},
        {trimmed("txtPara"), "Para"},
        {trimmed("txtLMP"), "LMP"},
        {trimmed("txtClinical"), "ClinicalComments"},
        {yesNo("optCondition"), "Smear"},
        {trimmed("txtUnsatisfactory"), "SmearRemarks"},
        group(0),
        group(1),
        group(2),
        group(3),
        {yesNo("optEpith"), "Epithelial"},
        group(4),
        group(5),
        {trimmed("txtMI"), "MI"},
        {yesNo("optHormonal"), "Hormonal"},
        {"txtRemarks", "Remarks"},
    };
    return map;
}

}  // namespace

frmPap_Smear::frmPap_Smear(core::Session& session)
    : DoctorWindow(session, "frmPap_Smear", core::frame::borderlessForm(kWidth, kHeight, false), design(),
                   false) {}

void frmPap_Smear::Form_Load() {
    loadFrame();
    // Tabs count from 0, so the window opens on "Screen 2", the smear's findings, and not on the
    // patient data.
    control<controls::SSTab>("sstbPapSmear").setTab(1);
    doctorsFromRequest();
}

void frmPap_Smear::Fill_Results() {
    using core::DatePair;
    const ado::Recordset rs =
        core::call("LABORATORY..Lab_Get_ResultPapsmear", {session.RequestInfo.RequestNum});
    if (rs.RecordCount() == 0) {
        // A new result: the server's clock, every box clear and no option chosen in the groups.
        Fill_NewResultDates();
        // The list of zeros takes its length from the group, so each control gets one. This also
        // undoes the options the design starts with for inflammation and category. The four yes/no
        // pairs are not in groups() and keep theirs: not pregnant, satisfactory, absent and
        // compatible.
        for (const Group& g : groups())
            core::setDigitValues(*this, g.controls, QList<int>(g.controls.size(), 0));
        return;
    }
    // The map fills everything but the dates; those follow one by one, because a single column has
    // to be spread over a pair of pickers.
    fields().fill(*this, rs);
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate", core::PairTime::ToMinute);
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    core::setPickerPair(*this, DatePair::LRA, rs, "lratime");
}

// The request, the saved fields, the reader, the received and released date-times, the
// physician's code and name and the resident. The texts of the groups are built anew at every
// save, so a second save after a failed one sends them once.
void frmPap_Smear::sendOwnStatements(core::Save& save) {
    using core::DatePair;
    // The procedure takes 25 values by position: the request, the 18 of fields(), then the six
    // added below. A row added to the map would push the reader from place 20 to 21 and the rest
    // after it.
    QList<com::Variant> values = {session.RequestInfo.RequestNum};
    values << fields().values(*this);
    values << core::controlText(*this, "txtDoctorID") << save.dateTime(DatePair::Submitted)
           << save.dateTime(DatePair::LRA) << core::controlText(*this, "txtPhysicianID")
           << core::controlText(*this, "txtPhysician") << core::controlText(*this, "txtResidentID");
    save.call(QStringLiteral("Laboratory..Lab_Save_ResultPapsmear"), values);
}

// The report takes the request and the patient's logbook ID.
void frmPap_Smear::Print_Result() {
    const QString request = session.RequestInfo.RequestNum;
    // The ID is looked up only while LogbookId is blank, and is then kept in the window for later
    // prints. If the request has no logbook row it stays blank, and the report runs with it all
    // the same.
    if (LogbookId.trimmed().isEmpty()) {
        const ado::Recordset rs = core::query(core::statements::logbookCheck, {request.trimmed()});
        if (rs.RecordCount() > 0) LogbookId = core::fieldText(rs, "IdNum");
    }
    core::runReport({.templateName = "\\LabPrint_PapsmearVRQ.RPT",
                     .parameters = {request, LogbookId},
                     .caption = "Department of Laboratory Medicine"});
}

}  // namespace pathology
