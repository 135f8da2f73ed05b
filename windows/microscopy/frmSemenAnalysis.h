#pragma once
// The semen analysis window: the collection (site, times, days of abstinence), six pick-list
// physical findings, the sperm concentration and count, the 24-hour motility table, the
// morphology and remarks, and the reagent panel; one Lab_Save_SemenAnalysis with three times of
// their own, then the verification and the stock posting. Every successful save prints.
#include "windows/reagents/ReagentPanel.h"

namespace microscopy {

class frmSemenAnalysis : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmSemenAnalysis(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

    void Init_Semen_Form();
    void sstbMain_Click(int PreviousTab);

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microscopy
