#pragma once
// The body fluid window: the physical characteristics of up to six bottles, the total and
// differential cell counts, the remarks; saved through Lab_Save_BodyFluids. Its pickers are
// hidden. A request whose results came from the haematology instrument only prints.
#include "core/SavingWindow.h"

namespace microscopy {

class frmBodyFluid : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmBodyFluid(core::Session& session);

    void Fill_Results() override;
    void Print_Result() override;

    void Form_Load() override;

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microscopy
