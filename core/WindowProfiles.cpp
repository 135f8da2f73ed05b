#include "core/WindowProfiles.h"

#include "platform/vb/Error.h"

namespace core {

namespace {

constexpr ButtonFlags savePrints{false, true};
constexpr ButtonFlags printOnly{false, true};

std::vector<WindowProfile> makeProfiles() {
    using F = Family;
    using D2 = SecondLogbookDate;
    using S7 = SeventhLogbookValue;
    std::vector<WindowProfile> p;
    auto add = [&p](WindowProfile w) -> WindowProfile& { return p.emplace_back(std::move(w)); };

    add({.window = "frmWithCutOff",
         .family = F::A,
         .save = savePrints,
         .logbookFromHeader = true,
         .stockPosting = true});
    add({.window = "frmHistopath",
         .family = F::A,
         .save = savePrints,
         .sampleNumber = "txtHistopathNum",
         .seventh = S7::Control,
         .seventhControl = "txtDoctorID"});
    add({.window = "frmAfb",
         .family = F::A,
         .save = savePrints,
         .lastEdit = true,
         .stockPosting = true,
         .saveSetsSaveClicked = true,
         .unloadClearsViewerFlags = true});
    add({.window = "frmAPTT",
         .family = F::A,
         .save = savePrints,
         .lastEdit = true,
         .stockPosting = true,
         .saveSetsSaveClicked = true,
         .unloadClearsViewerFlags = true});
    add({.window = "frmSemenAnalysis", .family = F::A, .readsVerifyMode = false, .stockPosting = true});
    add({.window = "frmPapsmear",
         .family = F::A,
         .save = savePrints,
         .sampleNumber = "txtCytology",
         .seventh = S7::Null});
    add({.window = "frmCS", .family = F::A, .save = savePrints});

    add({.window = "frmCrossmatching",
         .family = F::B,
         .save = savePrints,
         .readsVerifyMode = false,
         .lastEdit = true,
         .stockPosting = true,
         .unloadClearsViewerFlags = true});
    add({.window = "frmUrinalysis",
         .family = F::B,
         .save = savePrints,
         .readsVerifyMode = false,
         .stockPosting = true,
         .unloadClearsViewerFlags = true});
    add({.window = "frmFecalysis",
         .family = F::B,
         .save = savePrints,
         .readsVerifyMode = false,
         .stockPosting = true,
         .unloadClearsViewerFlags = true});

    add({.window = "frmBodyFluid", .family = F::C, .print = printOnly});
    add({.window = "frmNVExams",
         .family = F::C,
         .print = printOnly,
         .logbookFromHeader = true,
         .unloadClearsViewerFlags = true});

    add({.window = "frmWithNormalValues",
         .family = F::D,
         .save = savePrints,
         .logbookAndVerification = false,
         .stockPosting = true,
         .failure = FailureMessage::ErrorPrefix});

    add({.window = "frmTyphidot",
         .family = F::E,
         .save = savePrints,
         .readsVerifyMode = false,
         .lastEdit = true,
         .stockPosting = true,
         .saveSetsSaveClicked = true,
         .unloadClearsViewerFlags = true});

    for (const char* name : {"frmSpermCount", "frmStone"}) add({.window = name, .family = F::F});
    for (const char* name :
         {"frmStool", "frmABG", "frmNormalRange", "frmANAPanel", "frmMicrobiology", "frmTB"})
        add({.window = name, .family = F::F, .secondDate = D2::Finished});
    add({.window = "frmGramStain",
         .family = F::F,
         .secondDate = D2::Finished,
         .stockPosting = true,
         .failure = FailureMessage::Description});
    add({.window = "frmPap_Smear",
         .family = F::F,
         .save = savePrints,
         .sampleNumber = "txtCytology",
         .seventh = S7::Null});
    add({.window = "frmSpecificFormat", .family = F::F, .logbookFromHeader = true});

    add({.window = "frmAPAS", .family = F::G, .readsVerifyMode = false, .stockPosting = true});
    return p;
}

}  // namespace

const std::vector<WindowProfile>& windowProfiles() {
    static const std::vector<WindowProfile> profiles = makeProfiles();
    return profiles;
}

const WindowProfile& windowProfile(const QString& window) {
    for (const WindowProfile& p : windowProfiles()) {
        if (p.window == window) return p;
    }
    vb::raise(vb::errCantCreate, QStringLiteral("The window %1 has no save profile.").arg(window));
}

}  // namespace core
