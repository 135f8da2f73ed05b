#pragma once
// The surgical pathology and cytology window: the report as plain-text sections on tabs (the
// third tab switched off), the histopathology number as the sample number, the request's reader,
// physician and resident, and a report that carries whether the press verified.
#include "windows/pathology/DoctorWindow.h"

namespace pathology {

class frmHistopath : public DoctorWindow {
    Q_OBJECT
public:
    explicit frmHistopath(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

    void txtHistopathNum_KeyPress(int& KeyAscii);
    void txtPhysician_GotFocus();
    void TabMain_Click(int PreviousTab);
    void rtfHistory_KeyDown(int& KeyCode, int Shift);
    void rtfGross_KeyDown(int& KeyCode, int Shift);
    void cmdLupus_Click();
    void cmdSupplement_Click();

private:
    void sendOwnStatements(core::Save& save) override;
    void nextTab(int& KeyCode);
};

}  // namespace pathology
