#pragma once
// The typhoid dot test window: one coded IgM/IgG result, typed or put in with F1 to F4, each of
// which also writes its fixed interpretation. The dispatch opens it through its one shared
// instance; every load starts from the design and resets the window's values, so nothing of one
// request reaches the next.
#include "windows/reagents/ReagentPanel.h"

namespace bloodbank {

class frmTyphidot : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmTyphidot(core::Session& session);

    void Form_Load() override;
    void Print_Result() override;
    void Fill_Results() override;

    // F1 to F4 in the result box.
    void txtResult_KeyDown(int Index, int& KeyCode, int Shift);

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace bloodbank
