// Every window's profile against the lists the window tables give, window by window.
#include <gtest/gtest.h>

#include <QSet>
#include <functional>

#include "core/SavingWindow.h"
#include "platform/vb/Error.h"

using core::Family;
using core::WindowProfile;

namespace {

// Collects the names of all windows whose profile passes the test. A plain function pointer is
// enough here because the lambdas in the rows capture nothing. The result is a set, so a window
// listed twice in the profiles would not show; the count of 27 further down covers that.
QSet<QString> windowsWhere(bool (*test)(const WindowProfile&)) {
    QSet<QString> out;
    for (const WindowProfile& p : core::windowProfiles()) {
        if (test(p)) out.insert(p.window);
    }
    return out;
}

// Turns a literal list of names into a set, so the order in which a row lists its windows does not
// matter.
QSet<QString> setOf(std::initializer_list<const char*> names) {
    QSet<QString> out;
    for (const char* n : names) out.insert(n);
    return out;
}

// Every row is a complete list, compared as a whole set: a window missing from it fails just like
// one too many. A new window therefore has to be added to each row whose condition it meets.
// frmAPTT, for example, stands in family A, Save prints, last edit, stock posting, Save sets
// SaveClicked and the viewer-flag row.
TEST(WindowProfiles, MatchTheWindowTables) {
    struct Row {
        const char* what;
        bool (*test)(const WindowProfile&);
        QSet<QString> windows;
    };
    // Rows that test a negated flag list the exceptions. frmMyFormat appears in no row of this
    // table, and that pins it as well: its readsVerifyMode and logbookAndVerification must be
    // true, or it would turn up in one of the negated rows.
    const Row rows[] = {
        {"family A", [](const WindowProfile& p) { return p.family == Family::A; },
         setOf({"frmWithCutOff", "frmHistopath", "frmAfb", "frmAPTT", "frmSemenAnalysis", "frmPapsmear",
                "frmCS"})},
        {"family B", [](const WindowProfile& p) { return p.family == Family::B; },
         setOf({"frmCrossmatching", "frmUrinalysis", "frmFecalysis"})},
        {"family C", [](const WindowProfile& p) { return p.family == Family::C; },
         setOf({"frmBodyFluid", "frmNVExams"})},
        {"family D", [](const WindowProfile& p) { return p.family == Family::D; },
         setOf({"frmWithNormalValues"})},
        {"family E", [](const WindowProfile& p) { return p.family == Family::E; }, setOf({"frmTyphidot"})},
        {"family F", [](const WindowProfile& p) { return p.family == Family::F; },
         setOf({"frmSpermCount", "frmStone", "frmStool", "frmABG", "frmNormalRange", "frmANAPanel",
                "frmGramStain", "frmMicrobiology", "frmTB", "frmPap_Smear", "frmSpecificFormat"})},
        {"family G", [](const WindowProfile& p) { return p.family == Family::G; }, setOf({"frmAPAS"})},
        {"Save prints",
         [](const WindowProfile& p) {
             // The whole pair is compared, verify flag first and print flag second. A window whose
             // Save both verified and printed would drop out of this row, not stay in it.
             return p.save == core::ButtonFlags{false, true};
         },
         setOf({"frmWithCutOff", "frmWithNormalValues", "frmHistopath", "frmPapsmear", "frmPap_Smear",
                "frmAfb", "frmCrossmatching", "frmAPTT", "frmTyphidot", "frmUrinalysis", "frmCS",
                "frmFecalysis"})},
        {"Print does not verify",
         [](const WindowProfile& p) {
             // This is the same pair for the Print button, so the two windows listed print without
             // verifying. Any other window must differ from it in at least one flag.
             return p.print == core::ButtonFlags{false, true};
         },
         setOf({"frmBodyFluid", "frmNVExams"})},
        {"verify mode not read", [](const WindowProfile& p) { return !p.readsVerifyMode; },
         setOf({"frmCrossmatching", "frmTyphidot", "frmSemenAnalysis", "frmAPAS", "frmUrinalysis",
                "frmFecalysis"})},
        {"finished date fifth",
         [](const WindowProfile& p) { return p.secondDate == core::SecondLogbookDate::Finished; },
         setOf({"frmStool", "frmABG", "frmNormalRange", "frmANAPanel", "frmGramStain", "frmMicrobiology",
                "frmTB"})},
        {"logbook from the header", [](const WindowProfile& p) { return p.logbookFromHeader; },
         setOf({"frmWithCutOff", "frmSpecificFormat", "frmNVExams"})},
        {"last edit", [](const WindowProfile& p) { return p.lastEdit; },
         setOf({"frmAfb", "frmCrossmatching", "frmAPTT", "frmTyphidot"})},
        {"stock posting", [](const WindowProfile& p) { return p.stockPosting; },
         setOf({"frmWithCutOff", "frmSemenAnalysis", "frmUrinalysis", "frmFecalysis", "frmGramStain",
                "frmAfb", "frmCrossmatching", "frmAPTT", "frmTyphidot", "frmAPAS", "frmWithNormalValues"})},
        {"no logbook or verification", [](const WindowProfile& p) { return !p.logbookAndVerification; },
         setOf({"frmWithNormalValues"})},
        {"failure: description alone",
         [](const WindowProfile& p) { return p.failure == core::FailureMessage::Description; },
         setOf({"frmGramStain"})},
        {"Save sets SaveClicked", [](const WindowProfile& p) { return p.saveSetsSaveClicked; },
         setOf({"frmAfb", "frmAPTT", "frmTyphidot"})},
        {"unload clears the viewer flags", [](const WindowProfile& p) { return p.unloadClearsViewerFlags; },
         setOf({"frmAfb", "frmCrossmatching", "frmAPTT", "frmTyphidot", "frmNVExams", "frmUrinalysis",
                "frmFecalysis"})},
    };
    for (const Row& r : rows) {
        // The row's label goes into each failure message. Since the comparison is an EXPECT, the
        // loop carries on and one run reports every row that disagrees.
        SCOPED_TRACE(r.what);
        const QSet<QString> got = windowsWhere(r.test);
        // On failure the names actually found are printed. They come from a hash set, so their
        // order can change from run to run.
        EXPECT_EQ(got, r.windows) << QStringList(got.values()).join(", ").toStdString();
    }
}

TEST(WindowProfiles, SampleNumberAndSeventhValueByWindow) {
    // frmHistopath reads its sample number from a control of its own and fills the seventh logbook
    // value from txtDoctorID. The two Pap smear windows share txtCytology and send a null there
    // instead.
    EXPECT_EQ(core::windowProfile("frmHistopath").sampleNumber, "txtHistopathNum");
    EXPECT_EQ(core::windowProfile("frmHistopath").seventh, core::SeventhLogbookValue::Control);
    EXPECT_EQ(core::windowProfile("frmHistopath").seventhControl, "txtDoctorID");
    for (const char* w : {"frmPapsmear", "frmPap_Smear"}) {
        EXPECT_EQ(core::windowProfile(w).sampleNumber, "txtCytology");
        EXPECT_EQ(core::windowProfile(w).seventh, core::SeventhLogbookValue::Null);
    }
    // The families account for every profile: 7 in A, 3 in B, 2 in C, 1 each in D, E and G, 11 in
    // F, and frmMyFormat with none, which makes 27. With all those names present, this size leaves
    // no room for a duplicate or an unlisted window.
    EXPECT_EQ(core::windowProfiles().size(), 27u);
    for (const WindowProfile& p : core::windowProfiles()) {
        // No window departs from this: the Verify button verifies and does not print, so it needs
        // no row in the tables.
        EXPECT_EQ(p.verify, (core::ButtonFlags{true, false})) << p.window.toStdString();
    }
    // An unknown name must raise an error and not yield some default profile. The check relies on
    // frmBethesda staying out of the profiles.
    EXPECT_THROW(core::windowProfile("frmBethesda"), vb::Error);
}

}  // namespace

namespace {

// The frame's variants of every window against the window tables: keys, the sample-number
// check, the picker checks, the clock of a new result and the clean-up on unload.
TEST(WindowProfiles, FrameVariantsMatchTheWindowTables) {
    using core::NewResultClock;
    using core::SampleEnter;
    struct Row {
        const char* what;
        // This has to be a std::function and not a function pointer as in the earlier table,
        // because the tests built by enter and clock carry a captured value. It is also why
        // windowsWhere cannot be used here.
        std::function<bool(const WindowProfile&)> test;
        QSet<QString> windows;
    };
    // Builds the test for one enum value. The value is captured by copy, since the returned lambda
    // is called long after the parameter e is gone.
    auto enter = [](SampleEnter e) { return [e](const WindowProfile& p) { return p.sampleEnter == e; }; };
    auto clock = [](NewResultClock c) { return [c](const WindowProfile& p) { return p.clock == c; }; };
    // The clock rows exclude one another, because a profile holds a single clock value. Together
    // they name 25 of the 27 windows; frmMyFormat and frmSpecificFormat are in none, so their
    // clock must be something other than the six values tested. Likewise, a window in none of the
    // three Enter rows must have yet another SampleEnter value.
    const Row rows[] = {
        {"no apostrophe rule", [](const WindowProfile& p) { return !p.apostrophe; },
         setOf({"frmMyFormat", "frmStone", "frmTB", "frmMicrobiology", "frmPapsmear", "frmPap_Smear"})},
        {"no shared Ctrl+I", [](const WindowProfile& p) { return !p.ctrlI; },
         setOf({"frmWithCutOff", "frmSpecificFormat", "frmMyFormat", "frmPap_Smear"})},
        {"Enter runs the check only", enter(SampleEnter::Check),
         setOf({"frmStool", "frmGramStain", "frmABG"})},
        {"Enter runs the check, then Tab", enter(SampleEnter::CheckThenTab),
         setOf({"frmAfb", "frmCrossmatching", "frmAPTT", "frmTyphidot"})},
        {"Enter is the window's own or nothing", enter(SampleEnter::None),
         setOf({"frmMyFormat", "frmTB", "frmMicrobiology"})},
        {"no shared check", [](const WindowProfile& p) { return !p.sampleCheck; },
         setOf({"frmMyFormat", "frmTB", "frmMicrobiology", "frmPapsmear", "frmPap_Smear"})},
        {"ACCESSION NUMBER", [](const WindowProfile& p) { return p.sampleWord == "ACCESSION NUMBER"; },
         setOf({"frmStool", "frmFecalysis", "frmABG"})},
        {"HISTOPATH NUMBER", [](const WindowProfile& p) { return p.sampleWord == "HISTOPATH NUMBER"; },
         setOf({"frmHistopath"})},
        {"on to dtSubmittedTime", [](const WindowProfile& p) { return p.sampleFocus == "dtSubmittedTime"; },
         setOf({"frmBodyFluid", "frmSpermCount", "frmStone", "frmSemenAnalysis", "frmUrinalysis",
                "frmFecalysis", "frmAPAS", "frmHistopath"})},
        {"picker checks", [](const WindowProfile& p) { return p.pickerChecks; },
         setOf({"frmBodyFluid", "frmSpermCount", "frmUrinalysis", "frmFecalysis", "frmAPAS", "frmHistopath",
                "frmCS"})},
        {"no rights at load", [](const WindowProfile& p) { return !p.rightsAtLoad; }, setOf({"frmMyFormat"})},
        {"workstation clock at load", clock(NewResultClock::WorkstationAtLoad),
         setOf(
             {"frmFecalysis", "frmGramStain", "frmTB", "frmMicrobiology", "frmNormalRange", "frmANAPanel"})},
        {"server clock at load", clock(NewResultClock::ServerAtLoad),
         setOf({"frmBodyFluid", "frmSpermCount", "frmStone", "frmUrinalysis", "frmCS"})},
        {"server clock in Fill_Results", clock(NewResultClock::ServerInFill),
         setOf({"frmAfb", "frmPapsmear", "frmPap_Smear", "frmCrossmatching", "frmAPTT", "frmTyphidot"})},
        {"server clock at load and in Fill_Results", clock(NewResultClock::ServerAtLoadAndInFill),
         setOf({"frmHistopath", "frmABG", "frmAPAS", "frmStool", "frmSemenAnalysis"})},
        {"server clock per picker in Fill_Results", clock(NewResultClock::ServerPerPickerInFill),
         setOf({"frmNVExams"})},
        {"workstation clock unless saved", clock(NewResultClock::WorkstationUnlessSaved),
         setOf({"frmWithCutOff", "frmWithNormalValues"})},
        {"ConnSet released on unload", [](const WindowProfile& p) { return p.releasesConnSet; },
         setOf({"frmBodyFluid", "frmSpermCount", "frmStone", "frmStool", "frmSemenAnalysis", "frmUrinalysis",
                "frmFecalysis", "frmGramStain", "frmAfb", "frmABG", "frmCrossmatching", "frmAPTT",
                "frmTyphidot", "frmAPAS", "frmNormalRange", "frmANAPanel"})},
        {"row counter reset on unload", [](const WindowProfile& p) { return p.resetsRowCounter; },
         setOf({"frmBodyFluid", "frmSpermCount", "frmStone", "frmSemenAnalysis", "frmUrinalysis",
                "frmFecalysis"})},
        {"own recordsets released on unload", [](const WindowProfile& p) { return p.releasesRecordsets; },
         setOf(
             {"frmBodyFluid", "frmSpermCount", "frmStone", "frmSemenAnalysis", "frmUrinalysis", "frmAPAS"})},
        {"result summary rewritten", [](const WindowProfile& p) { return p.resultSummary; },
         setOf({"frmSpermCount", "frmUrinalysis"})},
        {"no Enter in txtMethod", [](const WindowProfile& p) { return !p.methodEnter; },
         setOf({"frmMyFormat", "frmStool", "frmFecalysis", "frmGramStain", "frmTB", "frmMicrobiology",
                "frmAfb", "frmHistopath", "frmPapsmear", "frmPap_Smear", "frmCrossmatching", "frmAPTT",
                "frmTyphidot", "frmABG"})},
        {"buttons do nothing", [](const WindowProfile& p) { return p.family == Family::None; },
         setOf({"frmMyFormat"})},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The set is built anew for each row, so windows found for one condition cannot leak into
        // the next.
        QSet<QString> got;
        for (const WindowProfile& p : core::windowProfiles())
            if (r.test(p)) got.insert(p.window);
        EXPECT_EQ(got, r.windows) << QStringList(got.values()).join(", ").toStdString();
    }
    // The pickers whose Enter moves on, where a window's table names them.
    EXPECT_EQ(core::windowProfile("frmFecalysis").enterPickers,
              QStringList({"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"}));
    // An empty list is a valid setting and means that no picker of this window is named as moving
    // on with Enter.
    EXPECT_TRUE(core::windowProfile("frmStone").enterPickers.isEmpty());
    // These are lists and not sets, so the order of the pickers is checked along with their names.
    EXPECT_EQ(core::windowProfile("frmAPTT").enterPickers,
              QStringList({"dtSubmitted", "dtSubmittedTime", "dtFinishedDate"}));
    // For the last two windows only the number of entries is checked. Swapping one name for
    // another would pass here, while adding or removing one would not.
    EXPECT_EQ(core::windowProfile("frmAPAS").enterPickers.size(), 8);
    EXPECT_EQ(core::windowProfile("frmSemenAnalysis").minuteTimes.size(), 5);
}

}  // namespace
