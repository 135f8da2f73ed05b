#pragma once
// The acid-fast smear window: three pages, the first (specimen, takes, interpretation, legends)
// switched off when it loads; the submission dates, visual appearance and reading of the
// specimens, the laboratory diagnosis, remarks and method, saved as one statement of 22 texts
// and read back partly by column name and partly by position.
#include "windows/reagents/ReagentPanel.h"

namespace microbiology {

class frmAfb : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmAfb(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

    void txtResult_Change(int Index);

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace microbiology
