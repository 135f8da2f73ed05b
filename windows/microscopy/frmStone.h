#pragma once
// The urinary stone analysis window: ten findings picked from pick lists, the remarks and the
// method, the received and released dates; saved through Lab_Save_StoneAnalysis with the simple
// controller. An apostrophe stays an apostrophe here.
#include "core/SavingWindow.h"

namespace microscopy {

class frmStone : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmStone(core::Session& session);

    void Fill_Results() override;
    // fraMedTech of the window is enabled exactly for a user who is not a clerk.
    void MT_Rights(ui::Form& window);
    void Print_Result() override;

    void Form_Load() override;

private:
    void Init_Stone_Form();
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microscopy
