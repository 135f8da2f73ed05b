#pragma once
// The stool examination window: the macroscopic and microscopic findings on pick lists, the ova
// and parasites result and other findings, the received and released dates; saved through
// Lab_Save_StoolExam with the simple controller.
#include "core/SavingWindow.h"

namespace microscopy {

class frmStool : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmStool(core::Session& session);

    void Print_Result() override;
    void Fill_Results() override;

    void Form_Load() override;

private:
    void Init_Stool_Form();
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microscopy
