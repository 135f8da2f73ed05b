#pragma once
// The editor of the twenty urinalysis reference ranges: the male and the female range of five
// microscopic analytes, per high-power field and per microlitre, one row of the reference-range
// table. Update saves all twenty as typed and closes; Exit closes without saving.
#include "platform/ui/Form.h"

namespace core {
class Session;
}

namespace microscopy {

class frmUrinalysisRefRange : public ui::Form {
    Q_OBJECT
public:
    explicit frmUrinalysisRefRange(core::Session& session);

    void Form_Load() override;
    void cmdUpdate_Click();
    void cmdExit_Click();

private:
    core::Session& session_;
};

}  // namespace microscopy
