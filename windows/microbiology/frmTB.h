#pragma once
// The TB culture window: the preliminary report; the smear grade; the Lowenstein Jensen, MGIT and
// identification check boxes, each group stored as a digit string; days and hours of culture; the
// five drugs' resistant or sensitive options; other findings. Saved as one statement of 15 values.
#include "core/SavingWindow.h"

namespace microbiology {

class frmTB : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmTB(core::Session& session);

    void Fill_Results() override;
    void GetResult();
    void Print_Result() override;

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microbiology
