#pragma once
// The fecalysis window: the physical, chemical and microscopic findings with the parasites-or-ova
// result and remarks on the first tab, the amoeba findings on a second tab that is switched off
// (its values still load and save), the reagent panel, and one Lab_Save_Fecalysis after the
// verification and the stock posting.
#include "windows/reagents/ReagentPanel.h"

namespace microscopy {

class frmFecalysis : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmFecalysis(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

    void Init_Fecalysis_Form();

    void xCbo_KeyDown(int Index, int& KeyCode, int Shift);
    void txtResult_KeyDown(int& KeyCode, int Shift);

private:
    bool save() override;
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microscopy
