#pragma once
// The coagulation timing window: the control's and the patient's times and, by examination code,
// the INR with the percent activity (codes "84" and "516") or the time with mixing (code "207",
// outside the ValueType "1" layout). The method and the seven timing boxes are one group of eight
// results, saved as one list and read back partly by column name and partly by position.
#include "windows/reagents/ReagentPanel.h"

namespace bloodbank {

class frmAPTT : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmAPTT(core::Session& session);

    void Form_Load() override;
    void Print_Result() override;
    void Fill_Results() override;

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace bloodbank
