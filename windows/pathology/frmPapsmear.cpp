/*
 * Shows a checklist of 47 boxes with three free texts, loads it from one stored row and saves it
 * through one procedure call. The boxes are a single control array: a box's index picks its
 * caption, its position through placeOf() and its place in the stored text. The checklist and the
 * three texts are each kept as one string joined with a bar, so the text boxes' handlers keep the
 * bar out of what the user enters. Fill_Results and sendOwnStatements mirror each other and have
 * to agree on that form.
 */
#include "windows/pathology/frmPapsmear.h"

#include "core/Database.h"
#include "core/DigitText.h"
#include "core/FieldMap.h"
#include "core/PickerPairs.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"

namespace pathology {

using core::DatePair;
using core::PairTime;

namespace {

// The widths follow from one another: 120 + 15690 + 120 = 15930 for the form, and 15690 - 240 =
// 15450 for a frame across a whole page.
constexpr int kWidth = 15930, kHeight = 7500;
// kBoxes sizes the caption array, the loop that makes the boxes and the checklist text in both
// directions; kTexts does the same for the three texts.
constexpr int kBoxes = 47, kTexts = 3;
constexpr int kRow = 210;          // a checklist row
constexpr int kPageWidth = 15690;  // the tab control's
constexpr int kFrameWidth = kPageWidth - 120 - 120;
// The same bar separates the digits and the texts. With another character, rows already saved
// would no longer split, and txtLMP_KeyPress, which names the bar itself, would have to change
// too.
const QChar kJoin = u'|';

using W = frmPapsmear;

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight);

// The order here is the stored order, so a caption put in the middle would shift the meaning of
// each later digit in saved rows. The last two show how to add one: they are 45 and 46, though
// placeOf() puts them under the organisms, 22 to 26. Adjacent literals without a comma make one
// caption, as in box 32; a comma left out elsewhere would merge two boxes' captions and leave the
// last one null.
const char* const kCaptions[kBoxes] = {
    "Cervical",
    "Vaginal",
    "Conventional Papsmear",
    "Others:",
    "Liquid Based",
    "Satisfactory for Evaluation",
    "Unsatisfactory for Evaluation",
    "Specimen rejected/not processed:",
    "Specimen processed and examined but unsatisfactory for evaluation of epithelial abnormality bec. of :",
    "Negative for Intraepithelial Lesion or Malignancy",
    "Non-neoplastic findings (optional)",
    "Non-neoplastic cellular variations",
    "Squamous metaplasia",
    "Keratotic changes",
    "Tubal metaplasia",
    "Atropy",
    "Pregnancy-associated changes",
    "Reactive Cellular changes associated with:",
    "Inflammation (includes atypical repair)",
    "Radiation",
    "Intrauterine Contraceptive Device (IUD)",
    "Glandular cells status post hysterectomy",
    "Organisms:",
    "Shift in flora suggestive of bacterial vaginosis",
    "Trichomonas vaginalis",
    "Fungal organisms morphologically consistent with Candida spp.",
    "Bacteria morphologically consistent with Actinomyces spp.",
    "Squamous cell",
    "Atypical squamous cells",
    "of undetermined significance (ASC-US)",
    "cannot exclude HSIL (ASC-H)",
    "Low-grade squamous intraepithelial lesion (HSIL) encompassing: HPV/mild dysplasia/CIN 1",
    "High-grade squamous intraepithelial lesion (HSIL) encompassing: moderate and severe dysplasia CIS/CIN 2 "
    "and CIN 3",
    "with features suspicoius for invasion",
    "Squamous cell carcinoma",
    "Glandular Cell",
    "Atypical glandular cells of undetermined significance",
    "Adenocarcinoma",
    "Endocervical",
    "Endometrial",
    "Extrauterine",
    "Not otherwise specified",
    "Other malignant neoplasm:",
    "Endometrial cells (in a woman) aged >/=  45 years",
    "Specify if  \"negative for squamous intraepithelial lesion\"",
    "Cellular changes consistent with cytomegalovirus",
    "Cellular changes consistent with herpes simplex Virus",
};

// Where each box stands: its frame, its indent (left offset in the frame), its top and width.
struct Place {
    const char* frame;
    int indent;
    int top;
    int width;
};

// Each table below is indexed from the first box of its range, so a new box needs its table
// extended as well. `i` has to be 0 to 46; nothing here checks it.
Place placeOf(int i) {
    if (i <= 4) {  // the specimen: two columns, the method's row between
        static const Place specimen[] = {{"fraSpecimen", 240, 240, 2400},
                                         {"fraSpecimen", 2760, 240, 1680},
                                         {"fraSpecimen", 240, 740, 2460},
                                         {"fraSpecimen", 240, 1020, 1080},
                                         {"fraSpecimen", 2760, 740, 1680}};
        return specimen[i];
    }
    if (i <= 8) {  // the adequacy, each reason's text below its box
        // The gaps leave room for the reasons: box 7 ends at 630 + 210 = 840, where its text
        // begins, and that text ends at 840 + 255 = 1095, just above box 8 at 1110.
        static const int tops[] = {210, 420, 630, 1110};
        const int indent = i <= 6 ? 240 : 360;
        return {"fraAdequacy", indent, tops[i - 5], 10890 - indent - 120};
    }
    static const int interpretation[] = {240, 480, 720, 960, 960, 960, 960, 960, 480, 960, 960, 960, 480};
    if (i <= 21) {
        // Box 12, for example, takes interpretation[3] = 960 as its indent, 225 + 3 * 210 = 855 as
        // its top and 5330 - 960 - 60 = 4310 as its width, so it ends 60 short of the organisms'
        // column.
        const int indent = interpretation[i - 9];
        return {"fraInterpretation", indent, 225 + (i - 9) * kRow, 5330 - indent - 60};
    }
    auto right = [](const char* frame, int indent, int row, int top0) {
        // The width runs to 120 before the frame's right edge. Box 23 is row 1: top 225 + 210 =
        // 435, width 15450 - 5400 - 120 = 9930.
        return Place{frame, indent, top0 + row * kRow, kFrameWidth - indent - 120};
    };
    if (i <= 26) return right("fraInterpretation", i == 22 ? 5330 : 5400, i - 22, 225);
    // This test has to come before the epithelial tables: the glandular one has ten entries, for
    // boxes 35 to 44, and 45 would read past its end. Taking 40 away gives rows 5 and 6, right
    // below box 26 in row 4.
    if (i >= 45) return right("fraInterpretation", 5400, i - 40, 225);
    // The epithelial abnormalities: the squamous column, then the glandular one to the right of
    // its lower rows (the two long squamous lines above it take the whole width).
    static const int squamous[] = {360, 480, 720, 720, 480, 480, 720, 360};
    if (i <= 34) {
        const int indent = squamous[i - 27];
        // Boxes 31 and 32 stand at 1230 and 1470, and the second ends at 1680, above the glandular
        // column's first row at 1710, so they can run across it. Box 33 shares the row at 1710 and
        // has to stop at 6780, 60 before that column.
        const bool wide = i == 31 || i == 32;
        return {"fraEpithelial", indent, 270 + (i - 27) * 240,
                wide ? kFrameWidth - indent - 120 : 6840 - indent - 60};
    }
    static const int glandular[] = {6840, 7080, 7440, 7560, 7560, 7560, 7560, 6960, 7200, 7440};
    // 1710 is the seventh squamous row, 270 + 6 * 240, so the rows of the two columns line up.
    return {"fraEpithelial", glandular[i - 35], 1710 + (i - 35) * 240, kFrameWidth - glandular[i - 35] - 120};
}

ui::Entry frame(const char* name, const char* caption, int left, int top, int width, int height,
                const QString& page) {
    return {name,
            ui::Frame,
            {.caption = caption,
             .left = left,
             .top = top,
             .width = width,
             .height = height,
             .container = page,
             .fontBold = true}};
}

ui::Design design() {
    namespace f = core::frame;
    const QString page0 = QStringLiteral("sstbPapSmear"), page1 = QStringLiteral("sstbPapSmear(1)"),
                  page2 = QStringLiteral("sstbPapSmear(2)");
    ui::Design d;
    f::add(d, doctorFrame(Doctor::Physician, {.caption = "Attending Physician", .left = 120, .top = 60}));
    d.push_back({"lblLabels",
                 0,
                 ui::Label,
                 {.caption = "  Cytology No.",
                  .left = 5640,
                  .top = 60,
                  .width = 2000,
                  .height = 255,
                  .fontBold = true}});
    d.push_back(f::sampleNumber({.left = 5640, .top = 330, .width = 2000, .height = 315, .tabIndex = 0},
                                QStringLiteral("txtCytology")));
    f::add(d, f::pickerPair(DatePair::Submitted,
                            {.left = 7800, .top = 60, .label = 1, .caption = "  Date Received"}));
    f::add(d, f::pickerPair(DatePair::LRA,
                            {.left = 11100, .top = 60, .label = 2, .caption = "  Date Released"}));
    // This runs while the list holds only the entries made so far. The cytology number has tab
    // index 0, and the date controls take 1 onwards in the order they were added; entries pushed
    // later get no number here.
    int order = 1;
    for (ui::Entry& e : d)
        if (e.name.startsWith(QLatin1String("dt"))) e.props.tabIndex = order++;
    d.push_back({"sstbPapSmear",
                 ui::SSTab,
                 {.left = 120,
                  .top = 780,
                  .width = kPageWidth,
                  .height = 5160,
                  .items = {"Screen &1", "Screen &2", "Screen &3", "&4. Remarks"},
                  .fontBold = true}});
    d.push_back(frame("fraSpecimen", "Specimen", 120, 420, 4560, 1620, page0));
    d.push_back(frame("fraAdequacy", "Specimen Adequacy", 4800, 420, 10890, 1620, page0));
    d.push_back(frame("fraInterpretation", "Interpretation Result", 120, 2100, kFrameWidth, 3000, page0));
    d.push_back(frame("fraEpithelial", "Epithelial Cell Abnormalities", 120, 420, kFrameWidth, 4620, page1));
    d.push_back({"lblMethod",
                 ui::Label,
                 {.caption = "Method:",
                  .left = 240,
                  .top = 500,
                  .width = 1200,
                  .height = 210,
                  .container = "fraSpecimen"}});
    // Each specimen text follows the last box of its part in the focus order: the "Others:" text
    // closes the specimen, the two reasons follow their boxes.
    const ui::Events texts{.Change = &W::txtLMP_Change, .KeyPress = &W::txtLMP_KeyPress};
    // The index is the text's place in the saved string: 0 the other specimen, 1 the reason for a
    // rejected one, 2 the reason for an unsatisfactory one. Each needs both handlers, since a bar
    // in one text would shift the texts after it when the string is split.
    const ui::Entry specimenTexts[kTexts] = {
        {"txtLMP",
         0,
         ui::TextBox,
         {.left = 1380, .top = 1000, .width = 3060, .height = 255, .container = "fraSpecimen"},
         texts},
        {"txtLMP",
         1,
         ui::TextBox,
         {.left = 600, .top = 840, .width = 6000, .height = 255, .container = "fraAdequacy"},
         texts},
        {"txtLMP",
         2,
         ui::TextBox,
         {.left = 600, .top = 1320, .width = 6000, .height = 255, .container = "fraAdequacy"},
         texts}};
    for (int i = 0; i < kBoxes; ++i) {
        const Place p = placeOf(i);
        d.push_back({"chkPaps",
                     i,
                     ui::CheckBox,
                     {.caption = kCaptions[i],
                      .left = p.indent,
                      .top = p.top,
                      .width = p.width,
                      .height = kRow,
                      .container = p.frame}});
        if (i == 4) d.push_back(specimenTexts[0]);
        if (i == 7) d.push_back(specimenTexts[1]);
        if (i == 8) d.push_back(specimenTexts[2]);
    }
    d.push_back(frame("fraRemarks", "Comments/Remarks/Recommendations:", 120, 420, kFrameWidth, 4620, page2));
    d.push_back({"txtRemarks",
                 ui::TextBox,
                 {.left = 120,
                  .top = 270,
                  .width = kFrameWidth - 240,
                  .height = 4230,
                  .container = "fraRemarks",
                  .multiLine = true}});
    // Hidden, still filled, saved and printed.
    f::add(d,
           doctorFrame(Doctor::Reader,
                       {.caption = "Reader", .left = 120, .top = 420, .container = page0, .visible = false}));
    f::add(d, doctorFrame(Doctor::Resident, {.caption = "Resident Pathologist",
                                             .left = 120,
                                             .top = 1200,
                                             .container = page0,
                                             .visible = false}));
    f::add(d, reportedFrame(5640, 420, page0));
    const f::ButtonStyle flat{&ui::FlatButton, f::Captions::Flat};
    // Each button is 1500 wide with a gap of 120, so the lefts rise by 1620: 120, 1740, 3360,
    // 4980, then 6600 for the frame. The top of 6000 is 60 below the tab control's end at 780 +
    // 5160 = 5940.
    auto button = [](int left) {
        return ui::Props{.left = left, .top = 6000, .width = 1500, .height = 1395, .fontBold = true};
    };
    d.push_back(f::verifyButton(flat, button(120)));
    d.push_back(f::printButton(flat, button(1740)));
    d.push_back(f::saveButton(flat, button(3360)));
    d.push_back(f::exitButton(0, flat, button(4980), false));
    // Verify and Print stand on the form itself in this window, not inside this frame, so hiding
    // it takes neither away.
    ui::Entry medTech = f::medTechFrame({.left = 6600, .top = 6000, .width = 1500, .height = 1395});
    medTech.props.visible = false;
    d.push_back(medTech);
    return d;
}

QString lmp(int i) { return QStringLiteral("txtLMP(%1)").arg(i); }

}  // namespace

frmPapsmear::frmPapsmear(core::Session& session)
    : DoctorWindow(session, "frmPapsmear", kProps, design(), true) {}

void frmPapsmear::Form_Load() {
    loadFrame();
    auto& tabs = control<controls::SSTab>("sstbPapSmear");
    tabs.setTab(0);
    // Index 3 is the fourth tab. The remarks box stands on the third page, so it can still be
    // reached with this tab off.
    tabs.setTabEnabled(3, false);
    doctorsFromRequest();
}

void frmPapsmear::Fill_Results() {
    const ado::Recordset rs =
        core::call("LABORATORY..Lab_GetResultPapsmear", {session.RequestInfo.RequestNum});
    // Without a saved row only the dates are set; the boxes and texts keep what they already show.
    if (rs.RecordCount() == 0) return Fill_NewResultDates();
    core::setControlText(*this, "txtCytology", core::fieldText(rs, "CytologyNum"));
    core::setPickerPair(*this, DatePair::Report, rs, "ResultDate", PairTime::ToMinute);
    core::setPickerPair(*this, DatePair::Submitted, rs, "samplesubmitted");
    core::setPickerPair(*this, DatePair::LRA, rs, "lratime");
    core::setControlText(*this, "txtRemarks", core::fieldText(rs, "Remarks"));
    // The Specimen column holds the whole checklist, all 47 digits with bars between them, and not
    // just the specimen boxes 0 to 4.
    core::setCheckValues(*this, "chkPaps", core::splitDigits(core::fieldText(rs, "Specimen"), kBoxes, kJoin));
    // A stored "scar||blood" gives "scar", an empty text and "blood". The loop stops at the
    // shorter of the two counts: with fewer parts the remaining boxes stay as they are, and parts
    // after the third are left out.
    const QStringList parts = core::fieldText(rs, "SpAdequacy").split(kJoin);
    for (int i = 0; i < kTexts && i < parts.size(); ++i) core::setControlText(*this, lmp(i), parts[i]);
}

// The mode, the request, the cytology number, the checklist and the specimen texts among four
// empty texts, the report date-time, the remarks, the received and released date-times, and the
// reader, the physician's code and name and the resident.
void frmPapsmear::sendOwnStatements(core::Save& save) {
    QStringList texts;
    // Empty texts are taken too, so the joined string has two bars whatever is filled in. If only
    // the second box holds "clotted", "|clotted|" is saved, and splitting it puts the word back in
    // box 1.
    for (int i = 0; i < kTexts; ++i) texts << core::controlText(*this, lmp(i));
    const QString empty;
    // Seventeen values go by position. The empty ones at places 4, 7, 8 and 9 hold those places:
    // without one of them, each later value would land in the parameter before its own. The
    // checklist at 5 and the texts at 6 are what Fill_Results reads back as Specimen and
    // SpAdequacy.
    const QList<com::Variant> values = {save.mode(),
                                        session.RequestInfo.RequestNum,
                                        core::controlText(*this, "txtCytology"),
                                        empty,
                                        core::joinDigits(core::checkValues(*this, "chkPaps", kBoxes), kJoin),
                                        texts.join(kJoin),
                                        empty,
                                        empty,
                                        empty,
                                        save.dateTime(DatePair::Report),
                                        core::controlText(*this, "txtRemarks"),
                                        save.dateTime(DatePair::Submitted),
                                        save.dateTime(DatePair::LRA),
                                        core::controlText(*this, "txtDoctorID"),
                                        core::controlText(*this, "txtPhysicianID"),
                                        core::controlText(*this, "txtPhysician"),
                                        core::controlText(*this, "txtResidentID")};
    save.call(QStringLiteral("Laboratory..Lab_Save_Papsmear"), values);
}

void frmPapsmear::Print_Result() {
    const core::Session& s = session;
    setMousePointer(ui::vbHourglass);
    // The report is given session values and the request number, nothing from the controls. The
    // pathologist is the request's, not the text of the hidden reader frame.
    core::runReport(
        {.templateName = "\\LabPrint_Papsmear.RPT",
         .parameters = {s.HospitalInfo.HospTitle, s.HospitalInfo.HospAddress, s.HostSettings.EmployeeName,
                        s.RequestInfo.Pathologist, s.RequestInfo.RequestNum},
         .caption = "Department of Laboratory Medicine"});
    setMousePointer(ui::vbDefault);
}

// "|" joins the three texts in the stored result, so none of them may hold one: it is not typed,
// and a pasted one is taken out.
void frmPapsmear::txtLMP_KeyPress(int, int& KeyAscii) {
    // KeyAscii is a reference, and setting it to 0 cancels the key; other keys pass unchanged. The
    // index goes unused because the rule is the same for the three boxes.
    if (KeyAscii == '|') KeyAscii = 0;
}

void frmPapsmear::txtLMP_Change(int Index) {
    auto& box = control<controls::TextBox>(lmp(Index));
    // Setting the text can raise Change again; the test ends that, since no bar is left the second
    // time. All bars go at once: "a|b|c" becomes "abc".
    if (box.Text().contains(kJoin)) box.setText(QString(box.Text()).remove(kJoin));
}

}  // namespace pathology
