/*
 * Lays out the TB result window and moves one saved result between its controls and the database.
 * The layout is built in code as a list of control entries, and one field map ties controls to
 * columns. Loading fills the controls through that map by column name, while saving reads them
 * through the same map in its fixed order, so control names, array sizes and map order have to
 * stay in step. Printing goes back to the stored record and ignores what is on screen.
 */
#include "windows/microbiology/frmTB.h"

#include <array>

#include "core/CheckGroupCode.h"
#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Loaders.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Strings.h"
#include "windows/microbiology/MicrobiologyLayout.h"

namespace microbiology {

namespace {

constexpr int kWidth = 15000, kHeight = 8400;
// The tab control ends at 1200 + 7080 = 8280, 120 short of the form height, and with its left of
// 120 it ends at 11520 across, 120 before the button panel at 11640.
constexpr int kTabTop = 1200, kTabHeight = 7080, kTabWidth = 11400;
constexpr int kBox = 315;

const ui::FormProps kProps = core::frame::borderlessForm(kWidth, kHeight, false);

// The drugs, top to bottom, with their option pairs.
struct Drug {
    const char* caption;
    // Name of a two-button control array: index 0 is Resistant, index 1 is Sensitive.
    const char* pair;
    // Column of the stored result that holds this drug's code.
    const char* column;
};
// The order here sets the screen row, the picDrug index and the place in the save: the five drugs
// are values 8 to 12 of the field map. Moving an entry therefore also moves its argument to the
// save procedure.
constexpr std::array<Drug, 5> kDrugs = {{
    {"Streptomycin", "optStrep", "Streptomycin"},
    {"Isoniazid", "optIso", "Isoniazid"},
    {"Rifampicin", "optRif", "Rifampicin"},
    {"Etambutol", "optEtam", "Etambutol"},
    {"Pyrazinamide", "optPyra", "Pyrazinamide"},
}};

// Gives the name of one control array element, so "optStrep" and 1 become "optStrep(1)".
QString member(const QString& group, int i) {
    return QStringLiteral("%1(%2)").arg(group, QString::number(i));
}

ui::Design design() {
    // Controls naming this container sit on the second page, TB Result; those naming plain
    // "SSTab1" sit on the first.
    const QString result = QStringLiteral("SSTab1(1)");
    ui::Design d = datesHeader(kWidth);
    int labels = 0;  // the captions of the result pages, lblTB(0) onwards
    // Each call takes the next lblTB index, so a caption inserted midway renumbers all those after
    // it.
    auto label = [&labels](const char* caption, int left, int top, int width, const QString& container,
                           bool bold = true) {
        // The helper builds a bold label; the weight is then set again so that captions passing
        // false come out plain.
        ui::Entry e = core::frame::boldLabel("lblTB", labels++, caption, left, top, width, container);
        e.props.fontBold = bold;
        return e;
    };
    d.push_back({"SSTab1",
                 ui::SSTab,
                 {.left = 120,
                  .top = kTabTop,
                  .width = kTabWidth,
                  .height = kTabHeight,
                  .items = {"TB Preliminary Report", "TB Result"},
                  .value = 1,
                  .fontBold = true}});
    d.push_back(label("  RESULT :", 240, 600, 2400, "SSTab1"));
    d.push_back({"txtPreReport",
                 ui::TextBox,
                 {.left = 240,
                  .top = 900,
                  .width = kTabWidth - 480,
                  .height = kTabHeight - 1080,
                  .container = "SSTab1",
                  .multiLine = true}});

    d.push_back(label("Specimen", 240, 630, 1440, result));
    d.push_back({"txtSpecimen",
                 ui::TextBox,
                 {.left = 1800, .top = 600, .width = 3600, .height = kBox, .container = result}});
    d.push_back(label("AFB SMEAR", 5640, 630, 1440, result));
    d.push_back({"cboAFB",
                 ui::ComboBox,
                 {.left = 7200,
                  .top = 600,
                  .width = 3000,
                  .height = kBox,
                  .container = result,
                  .items = {"No AFB seen", "1+", "2+", "3+"}}});
    d.push_back(label("Culture", 240, 1080, 2400, result));
    d.push_back(label("  Conventional:  (Lowenstein Jensen)", 240, 1380, 4200, result));
    d.push_back(label("MGIT 960: (BD)", 5640, 1380, 3000, result));
    const char* lj[] = {"Positive for M. TB", "Positive for MOTT"};
    // The two boxes are read and written as one field, so this count has to match the 2 given for
    // chkLJ in the field map.
    for (int i = 0; i < 2; ++i)
        d.push_back({"chkLJ",
                     i,
                     ui::CheckBox,
                     {.caption = lj[i],
                      .left = 480,
                      .top = 1680 + 300 * i,
                      .width = 4000,
                      .height = 285,
                      .container = result}});
    const char* mgit[] = {"No growth after 8 weeks of culture", "No growth after 42 days of culture",
                          "Positive for Acid Fast Bacilli"};
    // Three boxes at 1680, 1980 and 2280; the last ends at 2565, just above the days and hours row
    // at 2610. The count matches the 3 given for chkMGIT in the field map.
    for (int i = 0; i < 3; ++i)
        d.push_back({"chkMGIT",
                     i,
                     ui::CheckBox,
                     {.caption = mgit[i],
                      .left = 5880,
                      .top = 1680 + 300 * i,
                      .width = 5280,
                      .height = 285,
                      .container = result}});
    // Five entries from here read as one line: After, the days box, days, the hours box, hours of
    // culture.
    d.push_back(label("After", 5880, 2640, 600, result, false));
    d.push_back({"txtDays",
                 ui::TextBox,
                 {.left = 6480, .top = 2610, .width = 900, .height = kBox, .container = result}});
    d.push_back(label("days", 7440, 2640, 600, result, false));
    d.push_back({"txtHrs",
                 ui::TextBox,
                 {.left = 8100, .top = 2610, .width = 900, .height = kBox, .container = result}});
    d.push_back(label("hours of culture", 9060, 2640, 1800, result, false));
    d.push_back(label("IDENTIFICATION", 240, 2400, 2400, result));
    const char* id[] = {"M. Tuberculosis", "MOTT"};
    for (int i = 0; i < 2; ++i)
        d.push_back({"chkID",
                     i,
                     ui::CheckBox,
                     {.caption = id[i],
                      .left = 480,
                      .top = 2700 + 300 * i,
                      .width = 4000,
                      .height = 285,
                      .container = result}});
    d.push_back(label("DRUG SUSCEPTIBILITY", 240, 3480, 3000, result));
    d.push_back(label("Drug", 480, 3780, 2280, result));
    d.push_back(label("Resistant", 2880, 3780, 1380, result));
    d.push_back(label("Sensitive", 4380, 3780, 1380, result));
    // One row for each drug, 390 apart: tops run 4080, 4470, 4860, 5250 and 5640. The boxes are
    // 345 high, which leaves a gap of 45.
    for (int k = 0; k < int(kDrugs.size()); ++k) {
        const Drug& drug = kDrugs[size_t(k)];
        const int top = 4080 + 390 * k;
        // Every drug gets its own picture box because option buttons in one container exclude each
        // other. With a shared container, choosing a value for one drug would clear the choice for
        // another.
        const QString box = QStringLiteral("picDrug(%1)").arg(k);
        d.push_back(label(drug.caption, 480, top + 45, 2280, result, false));
        d.push_back({"picDrug",
                     k,
                     ui::PictureBox,
                     {.left = 2880,
                      .top = top,
                      .width = 2880,
                      .height = 345,
                      .container = result,
                      .borderStyle = 0}});
        // Positions are relative to the picture box at 2880, so the buttons land at 3300 and 4800,
        // under the Resistant and Sensitive headings. Resistant starts selected, so a drug left
        // untouched is saved as "0".
        for (int i = 0; i < 2; ++i)
            d.push_back({drug.pair,
                         i,
                         ui::OptionButton,
                         {.left = 420 + 1500 * i,
                          .top = 45,
                          .width = 285,
                          .height = 255,
                          .container = box,
                          .value = i == 0 ? 1 : 0}});
    }
    d.push_back(label("  Others :", 6120, 3480, 2400, result));
    d.push_back({"txtOthers",
                 ui::TextBox,
                 {.left = 6120,
                  .top = 3780,
                  .width = kTabWidth - 6360,
                  .height = 2100,
                  .container = result,
                  .multiLine = true}});
    core::frame::add(d, buttonPanel(11640, kTabTop));
    return d;
}

// A drug's pair as one field: "0" when Resistant is selected, "1" otherwise; a stored "1" selects
// Sensitive, and anything else (an empty or unknown code) Resistant.
core::FieldAccess drugField(const QString& pair) {
    // Both lambdas copy the pair name, since the map keeps them long after this call has returned.
    return {.read =
                [pair](ui::Form& w) {
                    return com::Variant(w.control<controls::OptionButton>(member(pair, 0)).Value()
                                            ? QStringLiteral("0")
                                            : QStringLiteral("1"));
                },
            .write =
                [pair](ui::Form& w, const com::Variant& v) {
                    // Blanks around the code are ignored, so " 1 " selects Sensitive, but "01" is
                    // a different text and selects Resistant.
                    const bool sensitive = vb::Trim(v.toText()) == QLatin1String("1");
                    // Only the chosen button is switched on; its partner goes off because the two
                    // share a container.
                    w.control<controls::OptionButton>(member(pair, sensitive ? 1 : 0)).setValue(true);
                }};
}

// The stored result in the save's order after the request; each field comes back by its column.
const core::FieldMap& fields() {
    // Built once on first use and shared by all windows of this type. It holds no window state:
    // the form is handed in at each fill or read.
    static const core::FieldMap map = [] {
        core::FieldMap m{{"txtSpecimen", "Specimen"},
                         {"cboAFB", "AFBSmear"},
                         {core::checkGroupField("chkLJ", 2), "Conventional"},
                         {core::checkGroupField("chkMGIT", 3), "MGIT"},
                         {"txtDays", "Days"},
                         {"txtHrs", "Hours"},
                         {core::checkGroupField("chkID", 2), "Identification"}};
        // The drugs go in between Identification and Others, and that position is part of the
        // save's argument order.
        for (const Drug& drug : kDrugs) m.add({drugField(drug.pair), drug.column});
        m.add({"txtOthers", "Others"}).add({"txtPreReport", "PreReport"});
        return m;
    }();
    return map;
}

// Used for both loading and printing, so both see the same stored record.
const QString kGetResult = QStringLiteral("LABORATORY..Lab_GetResultTB");

}  // namespace

frmTB::frmTB(core::Session& session) : SavingWindow(session, "frmTB", kProps, design()) {}

// Shows only the header part; the result fields are filled by Fill_Results, which calls this
// first.
void frmTB::GetResult() { showSavedHeader(*this); }

void frmTB::Fill_Results() {
    GetResult();
    const ado::Recordset rs = core::call(kGetResult, {session.RequestInfo.RequestNum});
    // Without a stored result the map is not applied, and the controls keep the values they
    // already have.
    if (rs.RecordCount() > 0) fields().fill(*this, rs);
}

// The request, then the 14 values of the map, each trimmed.
void frmTB::sendOwnStatements(core::Save& save) {
    // The request number has to come first and is passed as it is; the map's values follow by
    // position, not by name.
    QList<com::Variant> values = {session.RequestInfo.RequestNum};
    // Every value is sent as text, days and hours included, with no numeric check here.
    for (const com::Variant& v : fields().values(*this)) values << vb::Trim(v.toText());
    save.call(QStringLiteral("LABORATORY..LAB_Save_ResultTB"), values);
}

// The specimen flag: empty without a saved result, "1" when its specimen is blank, "2" otherwise.
void frmTB::Print_Result() {
    // Reads the stored result afresh, so edits not yet saved do not affect the flag.
    const ado::Recordset rs = core::call(kGetResult, {session.RequestInfo.RequestNum});
    QString flag;
    // With no row the flag stays empty; a specimen of only spaces is trimmed to nothing and gives
    // "1".
    if (rs.RecordCount() > 0)
        flag =
            vb::Trim(core::fieldText(rs, "Specimen")).isEmpty() ? QStringLiteral("1") : QStringLiteral("2");
    core::runReport({.templateName = QStringLiteral("\\LabPrint_TB.rpt"),
                     .parameters = {session.RequestInfo.RequestNum, flag},
                     .caption = QStringLiteral("TB RESULT")});
}

}  // namespace microbiology
