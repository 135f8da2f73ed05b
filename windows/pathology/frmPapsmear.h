#pragma once
// The Pap smear window in the Bethesda format: a checklist of 47 findings on three tabs (the
// fourth switched off), stored as 47 digits joined by "|"; the three specimen texts, stored
// joined by "|"; the remarks; the cytology number as the sample number. Only the format chooser
// opens it. The controls of an older layout, which took no part in the result, are not built.
#include "windows/pathology/DoctorWindow.h"

namespace pathology {

class frmPapsmear : public DoctorWindow {
    Q_OBJECT
public:
    explicit frmPapsmear(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;  // the window's Print_Report

    void txtLMP_KeyPress(int Index, int& KeyAscii);
    void txtLMP_Change(int Index);

private:
    void copyHeader(core::Save& save) override { copyCytologyHeader(save); }
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace pathology
