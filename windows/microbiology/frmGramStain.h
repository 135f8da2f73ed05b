#pragma once
// The Gram stain window: fifteen free-text findings on two tabs, filled by hand or by the function
// keys' phrases, with the reagent panel; saved as one statement of the fifteen texts.
#include "windows/reagents/ReagentPanel.h"

namespace microbiology {

class frmGramStain : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmGramStain(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

    void txtResult_KeyDown(int Index, int& KeyCode, int Shift);

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microbiology
