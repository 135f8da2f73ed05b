// The result windows of this build, one line per window: its name and how it is made. A window
// of the dispatch table that is not listed here is reported as not available.
#include "core/ResultWindow.h"
#include "windows/bloodbank/frmABG.h"
#include "windows/bloodbank/frmAPAS.h"
#include "windows/bloodbank/frmAPTT.h"
#include "windows/bloodbank/frmCrossmatching.h"
#include "windows/bloodbank/frmTyphidot.h"
#include "windows/cutoff_panels/frmMyFormat.h"
#include "windows/cutoff_panels/frmNVExams.h"
#include "windows/cutoff_panels/frmSpecificFormat.h"
#include "windows/cutoff_panels/frmWithCutOff.h"
#include "windows/microbiology/frmAfb.h"
#include "windows/microbiology/frmCS.h"
#include "windows/microbiology/frmGramStain.h"
#include "windows/microbiology/frmMicrobiology.h"
#include "windows/microbiology/frmTB.h"
#include "windows/microscopy/frmBodyFluid.h"
#include "windows/microscopy/frmFecalysis.h"
#include "windows/microscopy/frmSemenAnalysis.h"
#include "windows/microscopy/frmSpermCount.h"
#include "windows/microscopy/frmStone.h"
#include "windows/microscopy/frmStool.h"
#include "windows/microscopy/frmUrinalysis.h"
#include "windows/numeric/frmANAPanel.h"
#include "windows/numeric/frmNormalRange.h"
#include "windows/numeric/frmWithNormalValues.h"
#include "windows/pathology/frmBethesda.h"
#include "windows/pathology/frmHistopath.h"
#include "windows/pathology/frmPap_Smear.h"
#include "windows/pathology/frmPapsmear.h"

namespace core {

namespace {
// The window's type is fixed at compile time and the lambda captures nothing, so a factory can be
// kept and called as often as needed; each call makes a new window. W needs a constructor that
// takes a Session&. The session is handed on by reference, not copied, so it has to outlive a
// window that keeps it, as frmABG does.
template <class W>
WindowFactory make() {
    return [](Session& s) { return std::make_shared<W>(s); };
}
}  // namespace

// This stores factories and creates no window, so it needs no session. The compiler does not
// compare the name with the class: a line that pairs a name with the wrong window still builds and
// opens that window. A new window needs its include above and a line here.
void registerWindows(WindowRegistry& registry) {
    registry.add("frmNormalRange", make<numeric::frmNormalRange>());
    registry.add("frmANAPanel", make<numeric::frmANAPanel>());
    registry.add("frmWithNormalValues", make<numeric::frmWithNormalValues>());
    registry.add("frmAPTT", make<bloodbank::frmAPTT>());
    registry.add("frmTyphidot", make<bloodbank::frmTyphidot>());
    registry.add("frmABG", make<bloodbank::frmABG>());
    registry.add("frmAPAS", make<bloodbank::frmAPAS>());
    registry.add("frmCrossmatching", make<bloodbank::frmCrossmatching>());
    registry.add("frmWithCutOff", make<cutoff_panels::frmWithCutOff>());
    registry.add("frmSpecificFormat", make<cutoff_panels::frmSpecificFormat>());
    registry.add("frmMyFormat", make<cutoff_panels::frmMyFormat>());
    registry.add("frmNVExams", make<cutoff_panels::frmNVExams>());
    // The lines are not grouped by folder, so the namespace has to be checked for each: this
    // window is from microscopy, the next one from microbiology.
    registry.add("frmStone", make<microscopy::frmStone>());
    registry.add("frmGramStain", make<microbiology::frmGramStain>());
    registry.add("frmUrinalysis", make<microscopy::frmUrinalysis>());
    registry.add("frmFecalysis", make<microscopy::frmFecalysis>());
    registry.add("frmTB", make<microbiology::frmTB>());
    registry.add("frmMicrobiology", make<microbiology::frmMicrobiology>());
    registry.add("frmCS", make<microbiology::frmCS>());
    registry.add("frmAfb", make<microbiology::frmAfb>());
    registry.add("frmStool", make<microscopy::frmStool>());
    registry.add("frmBodyFluid", make<microscopy::frmBodyFluid>());
    registry.add("frmSemenAnalysis", make<microscopy::frmSemenAnalysis>());
    // No format code leads here: opened by name (core::openRequestIn).
    registry.add("frmSpermCount", make<microscopy::frmSpermCount>());
    registry.add("frmHistopath", make<pathology::frmHistopath>());
    registry.add("frmBethesda", make<pathology::frmBethesda>());
    // This name and the next differ by an underscore and a capital letter, yet they stand for two
    // separate classes with separate headers; keep each name with its own class.
    registry.add("frmPapsmear", make<pathology::frmPapsmear>());
    registry.add("frmPap_Smear", make<pathology::frmPap_Smear>());
}

}  // namespace core
