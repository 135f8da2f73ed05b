#pragma once
// The arterial blood gas window: the findings at sampling, the seven blood-gas values beside their
// normal values (loaded one by one from the database when the window opens, editable like every
// box), the comments and the signatory doctor. The release date-time sits in hidden pickers and
// is stored in the LRA place.
#include "core/SavingWindow.h"

namespace bloodbank {

class frmABG : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmABG(core::Session& session);

    void Form_Load() override;
    void Print_Result() override;
    void Fill_Results() override;

private:
    void Load_ABG_Defaults();
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace bloodbank
