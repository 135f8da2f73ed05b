#pragma once
// The urinalysis window: 21 pick-list findings on three tabs (physical and chemical, microscopic,
// remarks), the method, and a hidden panel of counts per high-power field with the reference
// ranges of the patient's sex, which every save stores with the result. The save deletes and
// rewrites the request's result summary around Lab_Save_Urinalysis and posts the reagent use.
#include <QString>

#include "windows/reagents/ReagentPanel.h"

namespace microscopy {

// A count per microlitre as a count per high-power field: the number at the start of the text
// (read leniently, 0 when there is none) times 0.18, rounded half to even, as decimal text.
QString perHpf(const QString& perMicrolitre);

// Whether the patient's sex takes the female ranges: "FEMALE" in any case, blanks around it.
bool takesFemaleRanges(const QString& sex);

class frmUrinalysis : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmUrinalysis(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

    void Init_Urinalysis_Form();
    void Load_Reference_Ranges(QString& sex);

    void xcboHPF_KeyPress(int Index, int& KeyAscii);
    void xCbo_KeyDown(int Index, int& KeyCode, int Shift);
    void cmdUpdateRefRange_Click();

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microscopy
