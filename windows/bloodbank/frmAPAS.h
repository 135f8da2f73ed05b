#pragma once
// The antiphospholipid antibody panel: the lupus anticoagulant assays (APTT with mixing, kaolin
// clotting time, DRVVT screen with its ratio) on one tab and the anticardiolipin antibodies with
// the remarks on the other. Every value is typed, digits and the decimal point only; the legend of
// the ratio and the normal ranges are fixed captions.
#include "windows/reagents/ReagentPanel.h"

namespace bloodbank {

class frmAPAS : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmAPAS(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

    void txtResult_KeyDown(int Index, int& KeyCode, int Shift);
    void txtResult_KeyPress(int Index, int& KeyAscii);
    void sstbMain_Click(int PreviousTab);

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace bloodbank
