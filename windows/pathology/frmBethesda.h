#pragma once
// The format chooser of a Pap smear: the Bethesda checklist or the free-text surgical pathology
// report. Use opens the chosen window for the same request as the dispatch opens a window, and
// the chooser closes when that window has closed.
#include "core/ResultWindow.h"

namespace pathology {

class frmBethesda : public core::ResultWindow {
    Q_OBJECT
public:
    explicit frmBethesda(core::Session& session);

    void Fill_Results() override {}
    void cmdUse_Click();
};

}  // namespace pathology
