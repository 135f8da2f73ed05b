/*
 * Builds the single table of save and frame settings that saving windows look up by name. The
 * first lookup fills a static vector, with each row stating only what differs from the defaults in
 * WindowProfile; after that the table is read-only and the same rows are handed out by reference.
 * windowProfile() walks it for an exact name and raises an error when there is none, so a saving
 * window needs its row here before it can ask for its profile. Rows are grouped by laboratory
 * section, but the lookup does not depend on their order.
 */
#include "core/WindowProfiles.h"

#include "platform/vb/Error.h"

namespace core {

namespace {

// The pair is (Verify, Print). Save defaults to {false, false}, so a row with savePrints makes the
// Save button print too, still without verifying.
constexpr ButtonFlags savePrints{false, true};
// Same values as savePrints, but used to replace the Print button's default {true, true}: printing
// from such a window then passes Verify as false.
constexpr ButtonFlags printOnly{false, true};

// Rows use designated initializers, which C++ accepts only in the order the fields are declared in
// WindowProfile; a new field has to be placed in a row accordingly. A field left out takes its
// default from the struct, so changing a default there changes every row that doesn't name it.
std::vector<WindowProfile> makeProfiles() {
    using F = Family;
    using D2 = SecondLogbookDate;
    using S7 = SeventhLogbookValue;
    using E = SampleEnter;
    using C = NewResultClock;
    std::vector<WindowProfile> p;
    // The returned reference points into the vector and is good only until the next add, which may
    // move the rows to new storage. The calls below ignore it.
    auto add = [&p](WindowProfile w) -> WindowProfile& { return p.emplace_back(std::move(w)); };
    // Of the LRA pair only the time is listed, so in windows using this list Enter in dtLRADate is
    // not handled by the frame.
    const QStringList fivePickers = {"dtSubmitted", "dtSubmittedTime", "dtLRATime", "dtFinishedDate",
                                     "dtFinishedTime"};
    // Holds dtFinishedDate but not dtFinishedTime, so Enter moves on from the finished date and
    // not from the finished time.
    const QStringList receivedReleasedLRA = {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtLRADate",
                                             "dtLRATime"};
    const QStringList receivedLRA = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"};

    // Cut-off and pre-formatted panels.
    add({.window = "frmWithCutOff",
         .family = F::A,
         .save = savePrints,
         .logbookFromHeader = true,
         .stockPosting = true,
         .ctrlI = false,  // its own Ctrl+I handler
         .clock = C::WorkstationUnlessSaved});
    // With printOnly the three buttons pass: Save {false, false}, Verify {true, false}, Print
    // {false, true}. Only Verify asks for verification here.
    add({.window = "frmNVExams",
         .family = F::C,
         .print = printOnly,
         .logbookFromHeader = true,
         .unloadClearsViewerFlags = true,
         .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime"},
         .clock = C::ServerPerPickerInFill,
         .minuteTimes = {"dtSubmittedTime", "dtLRATime", "dtFinishedTime", "dtReportTime"}});
    add({.window = "frmSpecificFormat",
         .family = F::F,
         .logbookFromHeader = true,
         .ctrlI = false,
         .clock = C::None});
    // Nearly every frame variant is switched off by name, because leaving a field out would bring
    // its default back: without the empty enterPickers the six standard pickers would get the
    // Enter handler. With apostrophe and ctrlI both false, previewsKeys() is false as well.
    add({.window = "frmMyFormat",
         .family = F::None,
         .apostrophe = false,
         .ctrlI = false,
         .sampleEnter = E::None,
         .sampleCheck = false,
         .enterPickers = {},
         .methodEnter = false,
         .rightsAtLoad = false,
         .clock = C::None});

    // Clinical microscopy and body fluids.
    add({.window = "frmBodyFluid",
         .family = F::C,
         .print = printOnly,
         .sampleFocus = "dtSubmittedTime",
         .enterPickers = fivePickers,
         .pickerChecks = true,
         .clock = C::ServerAtLoad,
         .minuteTimes = {"dtFinishedTime"},
         .releasesConnSet = true,
         .resetsRowCounter = true,
         .releasesRecordsets = true});
    // resultSummary makes the save delete and rewrite the request's summary, so it belongs only on
    // windows whose own statements are followed by a new one.
    add({.window = "frmSpermCount",
         .family = F::F,
         .sampleFocus = "dtSubmittedTime",
         .enterPickers = fivePickers,
         .pickerChecks = true,
         .clock = C::ServerAtLoad,
         .minuteTimes = {"dtSubmittedTime", "dtLRATime", "dtFinishedTime", "dtReportTime"},
         .releasesConnSet = true,
         .resetsRowCounter = true,
         .releasesRecordsets = true,
         .resultSummary = true});
    // Turning apostrophe off does not stop key preview: ctrlI keeps its default of true, so
    // previewsKeys() still returns true.
    add({.window = "frmStone",
         .family = F::F,
         .apostrophe = false,
         .sampleFocus = "dtSubmittedTime",
         .enterPickers = {},
         .clock = C::ServerAtLoad,
         .minuteTimes = {"dtFinishedTime"},
         .releasesConnSet = true,
         .resetsRowCounter = true,
         .releasesRecordsets = true});
    add({.window = "frmStool",
         .family = F::F,
         .secondDate = D2::Finished,
         .sampleEnter = E::Check,
         .sampleWord = "ACCESSION NUMBER",
         .enterPickers = {"dtSubmitted", "dtSubmittedTime"},
         .methodEnter = false,
         .clock = C::ServerAtLoadAndInFill,
         .releasesConnSet = true});
    add({.window = "frmSemenAnalysis",
         .family = F::A,
         .readsVerifyMode = false,
         .stockPosting = true,
         .sampleFocus = "dtSubmittedTime",
         .enterPickers = fivePickers,
         .clock = C::ServerAtLoadAndInFill,
         .minuteTimes = {"dtSubmittedTime", "dtLRATime", "dtFinishedTime", "dtReportTime", "dtTimeExamined"},
         .releasesConnSet = true,
         .resetsRowCounter = true,
         .releasesRecordsets = true});
    add({.window = "frmUrinalysis",
         .family = F::B,
         .save = savePrints,
         .readsVerifyMode = false,
         .stockPosting = true,
         .unloadClearsViewerFlags = true,
         .sampleFocus = "dtSubmittedTime",
         .enterPickers = fivePickers,
         .pickerChecks = true,
         .clock = C::ServerAtLoad,
         .releasesConnSet = true,
         .resetsRowCounter = true,
         .releasesRecordsets = true,
         .resultSummary = true});
    add({.window = "frmFecalysis",
         .family = F::B,
         .save = savePrints,
         .readsVerifyMode = false,
         .stockPosting = true,
         .unloadClearsViewerFlags = true,
         .sampleWord = "ACCESSION NUMBER",
         .sampleFocus = "dtSubmittedTime",
         .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"},
         .pickerChecks = true,
         .methodEnter = false,
         .clock = C::WorkstationAtLoad,
         .releasesConnSet = true,
         .resetsRowCounter = true});

    // Microbiology.
    add({.window = "frmGramStain",
         .family = F::F,
         .secondDate = D2::Finished,
         .stockPosting = true,
         .failure = FailureMessage::Description,
         .sampleEnter = E::Check,
         .enterPickers = receivedReleasedLRA,
         .methodEnter = false,
         .clock = C::WorkstationAtLoad,
         .releasesConnSet = true});
    // Both windows get identical rows; a setting meant for only one of them means taking it out of
    // the loop.
    for (const char* name : {"frmTB", "frmMicrobiology"})
        add({.window = name,
             .family = F::F,
             .secondDate = D2::Finished,
             .apostrophe = false,
             .sampleEnter = E::None,
             .sampleCheck = false,
             .enterPickers = {},
             .methodEnter = false,
             .clock = C::WorkstationAtLoad});
    // Rows that set saveSetsSaveClicked also set unloadClearsViewerFlags, so the SaveClicked
    // raised by the Save button is cleared when the window unloads. Keep the two together.
    add({.window = "frmAfb",
         .family = F::A,
         .save = savePrints,
         .lastEdit = true,
         .stockPosting = true,
         .saveSetsSaveClicked = true,
         .unloadClearsViewerFlags = true,
         .sampleEnter = E::CheckThenTab,
         .enterPickers = receivedReleasedLRA,
         .methodEnter = false,
         .clock = C::ServerInFill,
         .releasesConnSet = true});
    // enterPickers is not named, so the six default pickers keep their Enter handler.
    add({.window = "frmCS",
         .family = F::A,
         .save = savePrints,
         .sampleFocus = "",  // the filled box hands the focus to no picker
         .pickerChecks = true,
         .clock = C::ServerAtLoad,
         .minuteTimes = {"dtFinishedTime"}});

    // Surgical pathology and cytology.
    add({.window = "frmHistopath",
         .family = F::A,
         .save = savePrints,
         .sampleNumber = "txtHistopathNum",
         .seventh = S7::Control,
         .seventhControl = "txtDoctorID",
         .sampleWord = "HISTOPATH NUMBER",
         .sampleFocus = "dtSubmittedTime",
         .enterPickers = receivedLRA,
         .pickerChecks = true,
         .methodEnter = false,
         .clock = C::ServerAtLoadAndInFill});
    add({.window = "frmPapsmear",
         .family = F::A,
         .save = savePrints,
         .sampleNumber = "txtCytology",
         .seventh = S7::Null,
         .apostrophe = false,
         .sampleCheck = false,
         .enterPickers = receivedLRA,
         .methodEnter = false,
         .minuteTimes = {"dtReportTime", "dtSubmittedTime", "dtLRATime"}});
    // Differs from frmPapsmear in family and in ctrlI. Family F makes fullForm() false, where A
    // makes it true, and with both key flags off previewsKeys() is false.
    add({.window = "frmPap_Smear",
         .family = F::F,
         .save = savePrints,
         .sampleNumber = "txtCytology",
         .seventh = S7::Null,
         .apostrophe = false,
         .ctrlI = false,
         .sampleCheck = false,
         .enterPickers = receivedLRA,
         .methodEnter = false,
         .minuteTimes = {"dtReportTime", "dtSubmittedTime", "dtLRATime"}});

    // Blood bank, coagulation, serology and blood gas.
    add({.window = "frmCrossmatching",
         .family = F::B,
         .save = savePrints,
         .readsVerifyMode = false,
         .lastEdit = true,
         .stockPosting = true,
         .unloadClearsViewerFlags = true,
         .sampleEnter = E::CheckThenTab,
         .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime"},
         .methodEnter = false,
         .releasesConnSet = true});
    // minuteTimes and enterPickers are independent: dtFinishedTime is set to the minute here
    // although it has no Enter handler.
    add({.window = "frmAPTT",
         .family = F::A,
         .save = savePrints,
         .lastEdit = true,
         .stockPosting = true,
         .saveSetsSaveClicked = true,
         .unloadClearsViewerFlags = true,
         .sampleEnter = E::CheckThenTab,
         .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate"},
         .methodEnter = false,
         .minuteTimes = {"dtReportTime", "dtLRATime", "dtSubmittedTime", "dtFinishedTime"},
         .releasesConnSet = true});
    // E is the last family that fullForm() accepts, as it tests family <= Family::E. Reordering
    // the enum would change the answer for rows like this one.
    add({.window = "frmTyphidot",
         .family = F::E,
         .save = savePrints,
         .readsVerifyMode = false,
         .lastEdit = true,
         .stockPosting = true,
         .saveSetsSaveClicked = true,
         .unloadClearsViewerFlags = true,
         .sampleEnter = E::CheckThenTab,
         .enterPickers = receivedReleasedLRA,
         .methodEnter = false,
         .minuteTimes = {"dtReportTime", "dtLRATime", "dtSubmittedTime", "dtFinishedTime"},
         .releasesConnSet = true});
    add({.window = "frmABG",
         .family = F::F,
         .secondDate = D2::Finished,
         .sampleEnter = E::Check,
         .sampleWord = "ACCESSION NUMBER",
         .enterPickers = {"dtSubmitted", "dtSubmittedTime"},
         .methodEnter = false,
         .clock = C::ServerAtLoadAndInFill,
         .releasesConnSet = true});
    // The only row whose Enter list includes the report pickers; the default list stops at the
    // finished pair.
    add({.window = "frmAPAS",
         .family = F::G,
         .readsVerifyMode = false,
         .stockPosting = true,
         .sampleFocus = "dtSubmittedTime",
         .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate",
                          "dtFinishedTime", "dtReportDate", "dtReportTime"},
         .pickerChecks = true,
         .clock = C::ServerAtLoadAndInFill,
         .minuteTimes = {"dtReportTime", "dtLRATime", "dtSubmittedTime", "dtFinishedTime"},
         .releasesConnSet = true,
         .releasesRecordsets = true});

    // Numeric results.
    add({.window = "frmWithNormalValues",
         .family = F::D,
         .save = savePrints,
         .logbookAndVerification = false,
         .stockPosting = true,
         .failure = FailureMessage::ErrorPrefix,
         .clock = C::WorkstationUnlessSaved});
    for (const char* name : {"frmNormalRange", "frmANAPanel"})
        add({.window = name,
             .family = F::F,
             .secondDate = D2::Finished,
             .enterPickers = {"dtLRADate", "dtLRATime", "dtSubmitted", "dtSubmittedTime", "dtFinishedDate"},
             .clock = C::WorkstationAtLoad,
             .releasesConnSet = true});
    return p;
}

}  // namespace

// The local static is built on the first call, and C++ guarantees that this happens once even with
// several threads. The vector is const and lives until the program ends, so references to its rows
// stay valid and may be kept.
const std::vector<WindowProfile>& windowProfiles() {
    static const std::vector<WindowProfile> profiles = makeProfiles();
    return profiles;
}

const WindowProfile& windowProfile(const QString& window) {
    // The loop variable must stay a reference, because the function returns it; a copy would be
    // gone by the time the caller used it.
    for (const WindowProfile& p : windowProfiles()) {
        // The comparison is case-sensitive and the first match wins, so a second row with the same
        // name would never be found.
        if (p.window == window) return p;
    }
    // No return follows, so this relies on raise leaving by an exception; the caller never gets a
    // default profile for an unknown name.
    vb::raise(vb::errCantCreate, QStringLiteral("The window %1 has no save profile.").arg(window));
}

}  // namespace core
