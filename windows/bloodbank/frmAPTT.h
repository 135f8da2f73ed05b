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

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void txtAccNum_Validate(bool& Cancel);
    void txtAccNum_KeyPress(int& KeyAscii);
    void cmdExam_Click(int Index);

private:
    void sendOwnStatements(core::Save& save) override;
    void Form_Unload(int& Cancel) override;
};

}  // namespace bloodbank
